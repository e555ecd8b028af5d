// A number of at most 64 characters read in one scan, for the many short numbers a session may
// bring: which of its bytes are digits, zeros or markers, as the bits of 64-bit masks, its
// digits joined, and only the numerator of its generating fraction computed, by a subtraction of
// the digits themselves, eight a step; its other terms are its own digits. It answers what the
// general reading (split.h, decimal_to_fraction.h) answers for the same text, which a fuzz
// target holds it to.
#ifndef FRAZIONE_CONVERSION_SHORT_NUMBER_H_
#define FRAZIONE_CONVERSION_SHORT_NUMBER_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

/// A well-formed number text of at most `kLongest` characters, with no blank ahead or behind,
/// read by `read_short_number`. Every place is counted in `text`, where the number is copied,
/// with room behind for loads and copies of a fixed width.
struct ShortNumber {
  static constexpr std::size_t kLongest = 64;
  /// The room behind `text` and `joined`, which loads and copies of a fixed width may read.
  static constexpr std::size_t kSpare = 64;
  /// The "0"s ahead of `joined`'s digits, which a step of the subtraction that begins ahead of
  /// them reads.
  static constexpr std::size_t kLead = 64;

  /// The text, and behind it zeros: one more than the room, for the antiperiod's place behind
  /// a "." that is not there.
  char text[kLongest + 1 + kSpare];
  /// The digits of the integer part, the antiperiod and the period, joined, behind `kLead` zeros:
  /// the digits of the number written with all its digits, whose first `head_digits` are those
  /// of the number written with the digits ahead of the period.
  char joined[kLead + kLongest + kSpare];
  std::size_t size;
  bool negative;                   ///< a "-" stands ahead
  std::size_t integer_end;         ///< the end of the integer text: its "." or the text's end
  bool has_point;                  ///< a "." (or a "," read as one) was typed
  bool has_opening;                ///< a "(" was typed behind it
  std::size_t antiperiod_at;       ///< where the antiperiod's digits begin, with a "."
  std::size_t antiperiod_digits;
  std::size_t period_at;           ///< where the period's digits begin, with a "("
  std::size_t period_digits;
  bool zero_integer;               ///< the integer digits are all zeros, or none
  bool has_period;                 ///< a period was typed and is not all zeros
  std::size_t head_digits;         ///< the integer and antiperiod digits
  std::size_t all_digits;          ///< and with the period's
  /// The first digit of `joined` that is not a zero, counted from its first digit; `all_digits`
  /// when there is none. The whole number's value and the head's have no digit ahead of it.
  std::size_t first_significant;
  /// With a period, the numerator's digits, the whole number's value less the head's, which end
  /// where the whole number's do in `joined`, at `kLead + all_digits`; its first that is not a
  /// zero is at `numerator_at`.
  char numerator[kLead + kLongest + kSpare];
  std::size_t numerator_at;
};

/// Reads `text` into `number` when it is a number that `ShortNumber` holds: at most `kLongest`
/// characters, no blank, and well formed as `read_shape` describes it (a "," is a "." unless
/// `comma_is_point` is false); false otherwise, with `number` in no useful state.
bool read_short_number(std::string_view text, bool comma_is_point, ShortNumber& number);

/// Copies `size` bytes, at most 64, from `from` to `to`, which both have room for 64: 32 at once,
/// as most pieces need, whatever `size` is, and 32 more for a longer one.
inline void copy_piece(char* to, const char* from, std::size_t size) {
  std::memcpy(to, from, 32);
  if (size > 32) std::memcpy(to + 32, from + 32, 32);
}

#endif  // FRAZIONE_CONVERSION_SHORT_NUMBER_H_
