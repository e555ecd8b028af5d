// The conversion alone, from the number text to the values of its fraction, on numbers with
// 10^3 to 10^7 digits in both the antiperiod and the period. Bytes per second are bytes of the
// number text: a flat rate across the sizes is linear growth.
#include <benchmark/benchmark.h>

#include <string>

#include "conversion/fraction.h"
#include "conversion/short_fraction.h"
#include "conversion/split.h"

namespace {

// The general route: the shape, the components, then the digits joined in place in the line, here
// a copy of the number, made outside the clock where it is long (stopping the clock costs more
// than copying a short one).
void convert(benchmark::State& state, const std::string& numero) {
  std::string line = numero;
  const bool long_number = numero.size() > 4096;
  for (auto _ : state) {
    if (long_number) state.PauseTiming();
    line.assign(numero);
    if (long_number) state.ResumeTiming();
    const NumberShape shape = read_shape(line);
    benchmark::DoNotOptimize(intero(line, shape));
    benchmark::DoNotOptimize(antiperiodo(line, shape));
    benchmark::DoNotOptimize(periodo(line, shape));
    benchmark::DoNotOptimize(shape.well_formed);
    const Fraction fraction = fraction_in_place(&line[0], shape);
    std::size_t written = 0;
    difference(fraction.val_tutto, fraction.val_sott,
               [&written](std::string_view piece) { written += piece.size(); });
    benchmark::DoNotOptimize(written);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * numero.size()));
}

void BM_Conversion(benchmark::State& state) {
  const std::size_t digits = static_cast<std::size_t>(state.range(0));
  convert(state, "0." + std::string(digits, '1') + "(" + std::string(digits, '7') + ")");
}
BENCHMARK(BM_Conversion)->RangeMultiplier(10)->Range(1000, 10000000)->Unit(benchmark::kMillisecond);

// A short number, as most users type them: the cost of one cycle's conversion, by the general
// route and by the machine words that the dialogue takes for it.
void BM_ShortNumber(benchmark::State& state) { convert(state, "12.3(45)"); }
BENCHMARK(BM_ShortNumber);

void BM_ShortNumberInWords(benchmark::State& state) {
  const std::string numero = "12.3(45)";
  for (auto _ : state) {
    const NumberShape shape = read_shape(numero);
    ShortNumber number;
    benchmark::DoNotOptimize(read_short_number(numero, shape, number));
    benchmark::DoNotOptimize(number);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * numero.size()));
}
BENCHMARK(BM_ShortNumberInWords);

// The one scan of a short number alone, which both routes begin with.
void BM_ShortNumberShape(benchmark::State& state) {
  const std::string numero = "12.3(45)";
  for (auto _ : state) {
    const NumberShape shape = read_shape(numero);
    benchmark::DoNotOptimize(shape);
  }
}
BENCHMARK(BM_ShortNumberShape);

}  // namespace

BENCHMARK_MAIN();
