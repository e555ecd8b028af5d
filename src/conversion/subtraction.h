// The one subtraction the generating fraction needs: the number written with all its digits less
// the one written with the digits ahead of its period.
#ifndef FRAZIONE_CONVERSION_SUBTRACTION_H_
#define FRAZIONE_CONVERSION_SUBTRACTION_H_

#include <functional>
#include <string_view>

/// A view of the exact value of a whole number in the text it was read from: its sign, and its
/// digits without leading zeros, which view that text. Zero has no digits and is never negative.
struct DecimalView {
  bool negative = false;
  std::string_view digits;
};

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

#endif  // FRAZIONE_CONVERSION_SUBTRACTION_H_
