#include "conversion/short_fraction.h"

#include "conversion/decimal.h"

namespace {

// 10^19 - 1 is the largest number of nineteen digits, and 64 bits hold it.
constexpr int kMostDigits = 19;

// The components' fallbacks, as the splitters give them.
constexpr std::string_view kZero = "0";
constexpr std::string_view kMinusZero = "-0";
constexpr std::string_view kVuoto = " ";

}  // namespace

std::optional<ShortNumber> read_short_number(std::string_view numero) {
  ShortNumber number;
  ShortFraction& fraction = number.fraction;
  const std::size_t size = numero.size();
  // Most numbers begin with their first digit.
  std::size_t i = size > 0 && numero[0] >= '0' && numero[0] <= '9' ? 0 : skip_white_space(numero, 0);
  if (i < size && (numero[i] == '+' || numero[i] == '-')) {
    fraction.negative = numero[i] == '-';
    ++i;
  }
  std::uint64_t value = 0;
  std::size_t count = 0;
  // Reads the digits from `i` on into `value`, and gives how many there were. More than 19 in
  // all may not fit: such a number takes the general route, leading zeros or not.
  auto digits = [&] {
    const std::size_t first = i;
    for (unsigned digit; i < size && (digit = static_cast<unsigned char>(numero[i]) - 48u) <= 9; ++i) {
      value = value * 10 + digit;
    }
    count += i - first;
    return i - first;
  };
  digits();
  const std::size_t dot = i;
  number.integer = value != 0 ? numero.substr(0, dot) : fraction.negative ? kMinusZero : kZero;
  number.antiper = kVuoto;
  number.period = kVuoto;
  if (i < size && numero[i] == '.') {
    const std::size_t antiper_begin = ++i;
    number.antiper = numero.substr(antiper_begin, digits());
    fraction.val_denom.zeros = number.antiper.size();
    fraction.val_sott = value;
    if (i < size && numero[i] == '(') {
      const std::size_t period_begin = ++i;
      number.period = numero.substr(period_begin, digits());
      // A period of zeros is none.
      for (char c : number.period) fraction.has_period = fraction.has_period || c != '0';
      if (fraction.has_period) fraction.val_denom.nines = number.period.size();
      if (i < size && numero[i] == ')') ++i;
    }
  } else {
    fraction.val_sott = value;
  }
  if (i != size || count > kMostDigits) return {};
  fraction.val_tutto = value;
  return number;
}
