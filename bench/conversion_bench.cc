// The conversion alone, from the number text to the pieces of the fraction line, on numbers with
// 10^3 to 10^7 digits in both the antiperiod and the period. Bytes per second are bytes of the
// number text: a flat rate across the sizes is linear growth.
#include <benchmark/benchmark.h>

#include <string>

#include "conversion/fraction.h"
#include "conversion/split.h"

namespace {

void BM_Conversion(benchmark::State& state) {
  const std::size_t digits = static_cast<std::size_t>(state.range(0));
  const std::string numero =
      "0." + std::string(digits, '1') + "(" + std::string(digits, '7') + ")";
  std::size_t written = 0;
  for (auto _ : state) {
    const std::string_view integer = intero(numero);
    const std::string_view antiper = antiperiodo(numero);
    const std::string_view period = periodo(numero);
    const Frazione frazione(integer, antiper, period);
    const bool valido = ben_formato(numero);
    for (std::string_view pezzo : riga_frazione(frazione)) written += pezzo.size();
    benchmark::DoNotOptimize(valido);
    benchmark::DoNotOptimize(written);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * numero.size()));
}
BENCHMARK(BM_Conversion)->RangeMultiplier(10)->Range(1000, 10000000)->Unit(benchmark::kMillisecond);

// A short number, as most users type them: the cost of one cycle's conversion.
void BM_ShortNumber(benchmark::State& state) {
  const std::string numero = "12.3(45)";
  for (auto _ : state) {
    const Frazione frazione(intero(numero), antiperiodo(numero), periodo(numero));
    const Pezzi pezzi = riga_frazione(frazione);
    benchmark::DoNotOptimize(pezzi.begin());
  }
}
BENCHMARK(BM_ShortNumber);

}  // namespace

BENCHMARK_MAIN();
