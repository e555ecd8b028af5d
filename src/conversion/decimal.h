// Exact decimal values read from text, and the one subtraction the fraction needs.
#ifndef FRAZIONE_CONVERSION_DECIMAL_H_
#define FRAZIONE_CONVERSION_DECIMAL_H_

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

/// A view of the exact value of a whole number in the text it was read from: its sign, and its
/// digits without leading zeros, which view that text. Zero has no digits and is never negative.
struct DecimalView {
  bool negative = false;
  std::string_view digits;
};

/// Whether `c` is white space that the number reader skips ahead of a number: space, tab, line
/// feed, vertical tab, form feed or carriage return.
bool is_white_space(char c);

/// The index of the first character at or after `from` in `text` that is not white space, or the
/// length of `text` when there is none.
std::size_t skip_white_space(std::string_view text, std::size_t from);

/// The index of the first character at or after `from` in `text` that is not a digit 0 to 9, or
/// the length of `text` when there is none.
std::size_t skip_digits(std::string_view text, std::size_t from);

/// The index of the first character at or after `from` in `text` that is not a "0", or the length
/// of `text` when there is none.
std::size_t skip_zeros(std::string_view text, std::size_t from);

/// The decimal value of `text`, read the way strtol reads base 10 but with no range limit:
/// leading white space is skipped, one "+" or "-" may follow directly ahead of the digits, and then
/// every digit up to the first character that is not one is read. A text with no digit there has
/// the value 0. The result views `text`.
DecimalView parse_decimal(std::string_view text);

/// Whether `value` is zero.
inline bool is_zero(DecimalView value) { return value.digits.empty(); }

/// Takes the pieces of a text, in order.
using PieceWriter = std::function<void(std::string_view)>;

/// `whole` minus `head`, exact, in plain decimal (a "-" directly ahead of a negative result, "0"
/// for zero), handed to `write` in pieces of up to 64 KiB, so that a result of millions of
/// digits is never held whole. `head` must be zero or of the same sign as `whole`, and no larger
/// in magnitude, as it is when its digits are `whole`'s digits with some taken off the end. The
/// cost is linear in the number of digits.
void difference(DecimalView whole, DecimalView head, const PieceWriter& write);

#endif  // FRAZIONE_CONVERSION_DECIMAL_H_
