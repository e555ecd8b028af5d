// Finding the ends of blanks, digits and zeros in a number text, many bytes a step on long runs.
#ifndef FRAZIONE_CONVERSION_SCANNING_H_
#define FRAZIONE_CONVERSION_SCANNING_H_

#include <cstddef>
#include <string_view>

/// Whether `c` is a blank that may stand ahead of a number or behind it: a space or a tab. Every
/// other control byte is a character of the text like any other.
inline bool is_blank(char c) { return c == ' ' || c == '\t'; }

/// Whether `c` is a decimal digit, 0 to 9.
inline bool is_digit(char c) { return c >= '0' && c <= '9'; }

/// The index of the first character at or after `from` in `text` that is not a blank, or the
/// length of `text` when there is none.
std::size_t skip_blanks(std::string_view text, std::size_t from);

/// The index of the first character at or after `from` in `text` that is not a digit 0 to 9, or
/// the length of `text` when there is none.
std::size_t skip_digits(std::string_view text, std::size_t from);

/// The index of the first character at or after `from` in `text` that is not a "0", or the length
/// of `text` when there is none.
std::size_t skip_zeros(std::string_view text, std::size_t from);

#endif  // FRAZIONE_CONVERSION_SCANNING_H_
