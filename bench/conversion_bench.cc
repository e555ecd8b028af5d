// The conversion alone, from the number text to the values of its fraction, on numbers with
// 10^3 to 10^7 digits in both the antiperiod and the period. Bytes per second are bytes of the
// number text: a flat rate across the sizes is linear growth.
#include <benchmark/benchmark.h>

#include <string>

#include "conversion/fraction.h"
#include "conversion/split.h"

namespace {

void convert(benchmark::State& state, const std::string& numero) {
  for (auto _ : state) {
    const std::string_view integer = intero(numero);
    const std::string_view antiper = antiperiodo(numero);
    const std::string_view period = periodo(numero);
    const bool well_formed = is_well_formed(numero);
    benchmark::DoNotOptimize(well_formed);
    const Fraction fraction(integer, antiper, period);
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

// A short number, as most users type them: the cost of one cycle's conversion.
void BM_ShortNumber(benchmark::State& state) { convert(state, "12.3(45)"); }
BENCHMARK(BM_ShortNumber);

}  // namespace

BENCHMARK_MAIN();
