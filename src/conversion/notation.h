// Numbers written as books and pages write them, beside the program's own 5.34(567): dots that
// say the period goes on (1.24333..., 0.252525 and the ellipsis character) and marks pasted from a
// page over the period's digits (a line over each of them, or a dot over the first and the
// last). Each is read into the program's own notation, which the reading of the line then reads
// as it reads any number. The decimal comma needs no rewriting: the reading takes it for the
// point.
#ifndef FRAZIONE_CONVERSION_NOTATION_H_
#define FRAZIONE_CONVERSION_NOTATION_H_

#include <string>
#include <string_view>

/// How a number was written.
enum class Notation {
  kOwn,    ///< the program's own: a period, if any, in parentheses
  kDots,   ///< digits written out and then "..." or U+2026: the period is read from the digits
  kMarks,  ///< combining marks over the period's digits
};

/// Why a text that looks like one of those notations is no number.
enum class NotationFault {
  kNone,
  kPeriodUnknown,  ///< dots behind digits that repeat no run: which digits repeat cannot be told
  kBadMarks,       ///< marks that do not stand over one run of digits at the end of the decimals
  kComma,          ///< a comma where the comma separates thousands: no notation is read then
};

struct NotationReading {
  Notation notation = Notation::kOwn;
  NotationFault fault = NotationFault::kNone;
  /// The number in the program's notation, no longer than the text: set when the text was read
  /// as dots or marks without a fault.
  std::string rewritten;
};

/// Whether the UTF-8 bytes at `at` in `text` are one of the marks read over a period's digits:
/// U+0304, U+0305 or U+0307.
bool is_period_mark_at(std::string_view text, std::size_t at);

/// `text`, a number text that the program's notation does not read, read as dots or marks. A
/// period read from dots is the run of digits written at least twice in a row at the end of the
/// decimals (its last turn may be cut short) that leaves the fewest digits ahead of it, and the
/// shortest such run: 1.24333... is 1.24(3), 0.211211... is 0.(211). Marks are U+0305 (a line
/// over) or U+0304 (a macron) on each digit of the period, or U+0307 (a dot above) on its first
/// and last digit, or on its only one. Anything else is `Notation::kOwn`: the text is what it was.
NotationReading read_notation(std::string_view text);

#endif  // FRAZIONE_CONVERSION_NOTATION_H_
