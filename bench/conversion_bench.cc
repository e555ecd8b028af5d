// The conversion alone, from the number text to the values of its fraction, on numbers with
// 10^3 to 10^7 digits in both the antiperiod and the period. Bytes per second are bytes of the
// number text: a flat rate across the sizes is linear growth. Then the other way round, from a
// fraction to its decimal: long periods, and long denominators up to the limit.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "conversion/big_integer.h"
#include "conversion/fraction_to_decimal.h"
#include "conversion/decimal_to_fraction.h"
#include "conversion/limits.h"
#include "conversion/lowest_terms.h"
#include "conversion/split.h"
#include "test_support.h"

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
    write_numerator(fraction, [&written](std::string_view piece) { written += piece.size(); });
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
  std::string numero = "12.3(45)";
  for (auto _ : state) {
    const NumberShape shape = read_shape(numero);
    Fraction fraction;
    generating_fraction(&numero[0], shape, fraction);
    benchmark::DoNotOptimize(fraction);
  }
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

// Full-reptend primes: the whole period of 1/d, d - 1 digits. Items are period digits.
void BM_ReciprocalPeriod(benchmark::State& state) {
  const std::string denominator = std::to_string(state.range(0));
  std::size_t digits = 0;
  for (auto _ : state) {
    const DecimalExpansion decimal = decimal_expansion("1", denominator);
    digits = decimal.period.size();
    benchmark::DoNotOptimize(digits);
  }
  state.counters["period digits"] = static_cast<double>(digits);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * digits));
}
BENCHMARK(BM_ReciprocalPeriod)->Arg(1000193)->Arg(10000103)->Unit(benchmark::kMillisecond);

// A denominator of so many random digits, odd and not a multiple of five, whose period is
// astronomically long: the expansion runs to its limit, the longest an answer takes. The
// numerator is as long, so that the reduction's greatest common divisor is as costly as it gets.
void BM_LongDenominatorToTheLimit(benchmark::State& state) {
  const std::size_t size = static_cast<std::size_t>(state.range(0));
  std::mt19937_64 random(size);
  std::string denominator = test_support::random_digits(random, size);
  denominator.front() = '7';
  denominator.back() = '3';
  std::string numerator = denominator;
  numerator.front() = '6';
  std::size_t digits = 0;
  for (auto _ : state) {
    const DecimalExpansion decimal = decimal_expansion(numerator, denominator);
    digits = decimal.period.size();
    benchmark::DoNotOptimize(digits);
  }
  state.counters["period digits"] = static_cast<double>(digits);
  state.counters["limit"] = static_cast<double>(most_period_digits(size));
}
BENCHMARK(BM_LongDenominatorToTheLimit)
    ->Apply([](benchmark::internal::Benchmark* bench) {
      for (std::size_t size : {20, 100, 1000, 10000, 100000, 1000000}) {
        if (size < Limits{}.big_integer_digits) bench->Arg(static_cast<int64_t>(size));
      }
      bench->Arg(static_cast<int64_t>(Limits{}.big_integer_digits));
    })
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// A number with a period of so many random digits, 3.14(...), reduced to its lowest terms: the
// schoolbook numerator as the dialogue hands it over, one gcd of the period with its nines, then
// the division of both terms.
void BM_LowestTerms(benchmark::State& state) {
  const std::size_t size = static_cast<std::size_t>(state.range(0));
  std::mt19937_64 random(size);
  const std::string period = test_support::random_digits(random, size);
  std::string line = "3.14(" + period + ")";
  const Fraction fraction = fraction_in_place(&line[0], read_shape(line));
  std::string numerator;
  write_numerator(fraction, [&](std::string_view piece) { numerator += piece; });
  for (auto _ : state) {
    const std::optional<LowestTerms> reduced = lowest_terms(numerator, period, fraction.val_denom);
    benchmark::DoNotOptimize(reduced);
  }
}
BENCHMARK(BM_LowestTerms)
    ->Apply([](benchmark::internal::Benchmark* bench) {
      for (std::size_t size : {1000, 10000, 100000, 1000000, 10000000}) {
        if (size <= Limits{}.big_integer_digits) bench->Arg(static_cast<int64_t>(size));
      }
    })
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
