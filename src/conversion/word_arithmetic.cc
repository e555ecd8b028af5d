#include "conversion/word_arithmetic.h"

#include <iterator>
#include <limits>
#include <vector>

std::string_view without_leading_zeros(std::string_view digits) {
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string_view::npos ? std::string_view() : digits.substr(first);
}

std::uint64_t word_of(std::string_view digits) {
  std::uint64_t value = 0;
  for (char c : digits) value = value * 10 + static_cast<std::uint64_t>(c - '0');
  return value;
}

std::pair<std::string, std::uint64_t> divide_by_word(std::string_view digits, std::uint64_t divisor) {
  std::size_t chunk = 1;
  while (chunk + 1 < std::size(kPowersOfTen) &&
         kPowersOfTen[chunk + 1] <= std::numeric_limits<std::uint64_t>::max() / divisor) {
    ++chunk;
  }
  std::string quotient(digits.size(), '0');
  std::uint64_t rest = 0;
  std::size_t size = digits.size() % chunk;
  if (size == 0) size = chunk;
  for (std::size_t begin = 0; begin < digits.size(); begin += size, size = chunk) {
    // rest < divisor and divisor * 10^size <= 2^64, so this stays below 2^64.
    const std::uint64_t current = rest * kPowersOfTen[size] + word_of(digits.substr(begin, size));
    std::uint64_t part = current / divisor;
    rest = current % divisor;
    for (std::size_t k = size; k > 0; --k, part /= 10) {
      quotient[begin + k - 1] = static_cast<char>('0' + part % 10);
    }
  }
  const std::size_t first = quotient.find_first_not_of('0');
  return {first == std::string::npos ? "0" : quotient.substr(first), rest};
}

int take_factor(std::uint64_t& value, std::uint64_t factor) {
  int count = 0;
  for (; value % factor == 0; value /= factor) ++count;
  return count;
}

std::size_t take_fives(BigInteger& value, std::size_t cap) {
  std::vector<std::pair<BigInteger, std::size_t>> ladder;
  std::size_t count = 0;
  BigInteger power = 5;
  for (std::size_t step = 1; count + step <= cap && value % power == 0; step *= 2) {
    value /= power;
    count += step;
    ladder.emplace_back(power, step);
    power *= power;
  }
  for (auto rung = ladder.rbegin(); rung != ladder.rend(); ++rung) {
    while (count + rung->second <= cap && value % rung->first == 0) {
      value /= rung->first;
      count += rung->second;
    }
  }
  return count;
}
