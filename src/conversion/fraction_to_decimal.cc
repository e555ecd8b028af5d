#include "conversion/fraction_to_decimal.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <numeric>
#include <utility>
#include <vector>

#include "conversion/big_integer.h"
#include "conversion/word_arithmetic.h"

namespace {

using Word = std::uint64_t;

// The largest denominator whose remainders, times ten, still fit a word.
constexpr Word kMostWordDenominator = kMostWordDivisor;

// Every denominator of so many digits fits a word.
constexpr std::size_t kAlwaysWordDigits = 18;

// The antiperiod's length for a reduced denominator: the larger of its exponents of 2 and 5.
std::size_t antiperiod_length(Word denominator) {
  const int twos = take_factor(denominator, 2);
  return static_cast<std::size_t>(std::max(twos, take_factor(denominator, 5)));
}

constexpr Word kPowersOfTen[] = {1,
                                 10,
                                 100,
                                 1'000,
                                 10'000,
                                 100'000,
                                 1'000'000,
                                 10'000'000,
                                 100'000'000,
                                 1'000'000'000,
                                 10'000'000'000,
                                 100'000'000'000,
                                 1'000'000'000'000,
                                 10'000'000'000'000,
                                 100'000'000'000'000,
                                 1'000'000'000'000'000,
                                 10'000'000'000'000'000,
                                 100'000'000'000'000'000,
                                 1'000'000'000'000'000'000};
constexpr std::size_t kMostBlockDigits = std::size(kPowersOfTen) - 1;

// `value`, below 10^count, as exactly `count` digits, two at a time.
void write_block(Word value, std::size_t count, char* out) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  char* at = out + count;
  while (at - out >= 2) {
    const Word pair = value % 100;
    value /= 100;
    at -= 2;
    at[0] = kPairs[2 * pair];
    at[1] = kPairs[2 * pair + 1];
  }
  if (at > out) out[0] = static_cast<char>('0' + value);
}

// GCC and Clang have 128-bit integers on every target this program is built for.
__extension__ typedef unsigned __int128 Wide;

// Division by one divisor many times over, as a multiplication by its reciprocal: the estimate
// falls short of the quotient by at most two, which the remainder corrects.
class WordDivisor {
 public:
  explicit WordDivisor(Word divisor) : divisor_(divisor), reciprocal_(UINT64_MAX / divisor) {}
  Word divide(Word value, Word& remainder) const {
    Word quotient = static_cast<Word>((static_cast<Wide>(value) * reciprocal_) >> 64);
    remainder = value - quotient * divisor_;
    while (remainder >= divisor_) {
      remainder -= divisor_;
      ++quotient;
    }
    return quotient;
  }

 private:
  Word divisor_;
  Word reciprocal_;
};

// The period of `rest` / `denominator`, whose remainders times ten fit a word, `rest` the first
// remainder behind the antiperiod: the digits up to that remainder's return, or the first
// `most` of them. One division gives as many digits as a word holds of the remainder times a
// power of ten. Whether the first remainder comes back among those digits is asked of the
// remainder the block starts with: it is one of the remainders that lead to the first in one,
// two, ... digits, worked out once, backwards. Those are the remainders of the period, which
// are the multiples of the denominator's twos and fives (`unit`) and, divided by it, a group in
// which ten times the remainder goes one digit on and the division by ten one digit back.
void expand_period_in_words(Word rest, Word denominator, std::size_t most, DecimalExpansion& out) {
  std::size_t block = 1;
  while (block < kMostBlockDigits && kPowersOfTen[block + 1] <= UINT64_MAX / denominator) ++block;
  Word odd = denominator;
  take_factor(odd, 2);
  take_factor(odd, 5);
  const Word unit = denominator / odd;
  // The inverse of `odd` modulo 10, so that u + odd * j is a multiple of ten for one j in 0..9.
  static constexpr unsigned kInverses[10] = {0, 1, 0, 7, 0, 0, 0, 3, 0, 9};
  const unsigned inverse = kInverses[odd % 10];
  Word before[kMostBlockDigits + 1];
  Word u = rest / unit;
  for (std::size_t t = 1; t <= block; ++t) {
    const unsigned j = static_cast<unsigned>((10 - u % 10) * inverse % 10);
    u = (u + odd * j) / 10;
    before[t] = u * unit;
  }
  // Most blocks start on none of those remainders: a bit for each of them, by its last bits,
  // says so at once.
  constexpr std::size_t kFilterBits = std::size_t{1} << 14;
  std::uint64_t filter[kFilterBits / 64] = {};
  for (std::size_t t = 1; t <= block; ++t) {
    filter[before[t] % kFilterBits / 64] |= std::uint64_t{1} << (before[t] % 64);
  }

  const WordDivisor divisor(denominator);
  const Word scale = kPowersOfTen[block];
  std::string& period = out.period;
  // The period is shorter than `odd`: room for it at once, and for the block that passes its
  // end, up to a size past which growing costs little beside the digits. The digits are written
  // in place, the string's length kept a step ahead of them within that room.
  constexpr Word kMostRoomAtOnce = Word{1} << 24;
  constexpr std::size_t kStep = std::size_t{1} << 16;
  period.reserve(static_cast<std::size_t>(std::min({Word{most}, odd, kMostRoomAtOnce})) + block);
  std::size_t size = 0;
  for (;;) {
    if (size + block > period.size()) {
      period.resize(std::min(std::max(size + block, period.capacity()), size + block + kStep));
    }
    char* const digits = &period[size];
    Word next = 0;
    write_block(divisor.divide(rest * scale, next), block, digits);
    std::size_t closes = 0;
    if ((filter[rest % kFilterBits / 64] >> (rest % 64) & 1) != 0) {
      for (std::size_t t = block; t >= 1; --t) {
        if (rest == before[t]) closes = t;
      }
    }
    const std::size_t taken = closes > 0 ? closes : block;
    if (size + taken > most) {
      period.resize(most);
      out.end = ExpansionEnd::kDigitLimit;
      return;
    }
    size += taken;
    if (closes > 0) {
      period.resize(size);
      return;
    }
    rest = next;
  }
}

// The digits behind the point of `rest` / `denominator`, whose remainders times ten fit a
// word: the antiperiod of the reduced fraction, digit by digit, then its period.
void expand_in_words(Word rest, Word denominator, std::size_t most, DecimalExpansion& out) {
  const Word divisor = std::gcd(rest, denominator);
  rest /= divisor;
  denominator /= divisor;
  const std::size_t a = antiperiod_length(denominator);
  out.antiperiod.reserve(a);
  for (std::size_t i = 0; i < a; ++i) {
    rest *= 10;
    out.antiperiod.push_back(static_cast<char>('0' + rest / denominator));
    rest %= denominator;
  }
  if (rest != 0) expand_period_in_words(rest, denominator, most, out);
}

// The exponent of 5 in `value`, at most `cap`.
std::size_t fives_in(BigInteger value, std::size_t cap) { return take_fives(value, cap); }

// A long denominator's digit costs a multiplication by ten and a subtraction of a multiple of
// it, so the digits it may take shrink as it grows.
std::size_t long_division_limit(std::size_t denominator_digits, const Limits& limits) {
  const std::uint64_t most = limits.long_division_budget / (denominator_digits + limits.digit_overhead);
  return static_cast<std::size_t>(std::min<std::uint64_t>(limits.period_digits, most));
}

// About the number of decimal digits of `value`, which is not zero, without writing them.
std::size_t digit_count(const BigInteger& value) {
  return static_cast<std::size_t>(static_cast<double>(boost::multiprecision::msb(value)) *
                                  0.30102999566398120) +
         1;
}

// As in words, for a denominator too long for them, which may not be reduced: with g the
// greatest common divisor of `rest` and it, every remainder is g times the reduced fraction's,
// so the period closes at the same digit, and the reduced denominator's exponent of 2 is the
// denominator's less the one of 2 in `rest`, or none, and so for 5. The remainder times ten is
// compared with the nine multiples of the denominator rather than divided by it: the comparison
// is decided by the leading digits, and one subtraction remains.
void expand_in_big_integers(BigInteger rest, const BigInteger& denominator, const Limits& limits,
                            DecimalExpansion& out) {
  const std::size_t twos = boost::multiprecision::lsb(denominator);
  const std::size_t fives = fives_in(denominator, std::numeric_limits<std::size_t>::max());
  const std::size_t rest_twos = boost::multiprecision::lsb(rest);
  const std::size_t rest_fives = fives_in(rest, fives);
  const std::size_t a = std::max(twos > rest_twos ? twos - rest_twos : 0,
                                 fives > rest_fives ? fives - rest_fives : 0);
  if (a > limits.big_integer_digits) {
    out.end = ExpansionEnd::kSizeLimit;
    out.integer.clear();
    return;
  }
  if (a > 0) {
    rest *= power_of_ten(a);
    BigInteger digits;
    boost::multiprecision::divide_qr(BigInteger(rest), denominator, digits, rest);
    out.antiperiod = decimal_digits(digits);
    out.antiperiod.insert(0, a - out.antiperiod.size(), '0');
  }
  if (rest == 0) return;
  BigInteger multiples[10];
  for (unsigned k = 1; k < 10; ++k) multiples[k] = denominator * k;
  const BigInteger first = rest;
  const std::size_t most = long_division_limit(digit_count(denominator), limits);
  std::string& period = out.period;
  do {
    if (period.size() == most) {
      out.end = ExpansionEnd::kDigitLimit;
      return;
    }
    rest *= 10u;
    unsigned low = 0;
    unsigned high = 9;
    while (low < high) {
      const unsigned middle = (low + high + 1) / 2;
      if (multiples[middle] <= rest) {
        low = middle;
      } else {
        high = middle - 1;
      }
    }
    if (low > 0) rest -= multiples[low];
    period.push_back(static_cast<char>('0' + low));
  } while (rest != first);
}

}  // namespace

std::size_t most_period_digits(std::size_t denominator_digits, const Limits& limits) {
  return denominator_digits <= kAlwaysWordDigits ? limits.period_digits
                                                 : long_division_limit(denominator_digits, limits);
}

DecimalExpansion decimal_expansion(std::string_view numerator, std::string_view denominator,
                                   const Limits& limits) {
  numerator = without_leading_zeros(numerator);
  denominator = without_leading_zeros(denominator);
  DecimalExpansion out;
  if (denominator.size() <= kAlwaysWordDigits + 1 && word_of(denominator) <= kMostWordDenominator) {
    const Word d = word_of(denominator);
    if (d == 0) {
      out.end = ExpansionEnd::kZeroDenominator;
      return out;
    }
    auto [integer, rest] = divide_by_word(numerator, d);
    out.integer = std::move(integer);
    if (rest != 0) expand_in_words(rest, d, limits.period_digits, out);
    return out;
  }
  if (std::max(numerator.size(), denominator.size()) > limits.big_integer_digits) {
    out.end = ExpansionEnd::kSizeLimit;
    return out;
  }
  BigInteger d = big_integer(denominator);
  BigInteger integer;
  BigInteger rest;
  boost::multiprecision::divide_qr(big_integer(numerator), d, integer, rest);
  out.integer = decimal_digits(integer);
  if (rest == 0) return out;
  // In lowest terms the denominator may fit a word after all, and the remainders shrink with it;
  // but the greatest common divisor of two long numbers would take most of the time an answer
  // has, and without it the expansion is the same, only slower for each digit.
  if (denominator.size() <= limits.big_integer_digits / 10) {
    const BigInteger divisor = boost::multiprecision::gcd(rest, d);
    rest /= divisor;
    d /= divisor;
  }
  if (d <= kMostWordDenominator) {
    expand_in_words(static_cast<Word>(rest), static_cast<Word>(d), limits.period_digits, out);
  } else {
    expand_in_big_integers(std::move(rest), d, limits, out);
  }
  return out;
}
