// The answer on a display: the one writer of the page's mathematics and of what a screen reader
// is told of an answer.
#ifndef FRAZIONE_DIALOGUE_ANSWER_DISPLAY_H_
#define FRAZIONE_DIALOGUE_ANSWER_DISPLAY_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "conversion/limits.h"
#include "dialogue/answer.h"
#include "dialogue/answer_text.h"
#include "dialogue/display.h"

/// An answer's numbers as decimal text, a "-" ahead of a negative one, made once for the display
/// to set and to speak: for a number (T - S)/D = N/D with a period, S/D without (`whole` empty);
/// for a fraction N/D. Then the fraction in lowest terms where it is shown. None (`set` false)
/// where the answer has no numbers to set or they are too long for it.
struct DisplayNumbers {
  bool set = false;
  std::string whole;
  std::string head;
  std::string numerator;
  std::string denominator;
  std::string reduced_numerator;
  std::string reduced_denominator;
  /// An expression's lines as read and with the fractions, set as rows (the second, empty when
  /// the answer has no such line), and its result's decimal.
  MathPiece expression;
  MathPiece with_fractions;
  std::string integer;
  std::string antiperiod;
  std::string period;
};
DisplayNumbers display_numbers(const Answer& answer);

/// Sets `answer`'s numbers on `display` as a chain of formulas, where it has them: (T - S)/D =
/// N/D or S/D, then the fraction in lowest terms where it is shown and differs; or a fraction,
/// the same in lowest terms, and its decimal.
void show_formulas(Display& display, const Answer& answer, const DisplayNumbers& numbers);

/// What a screen reader is told of `answer`: its numbers when they are short, otherwise how many
/// digits they have; without numbers to set, its last line when that is short.
std::string spoken_summary(const Answer& answer, const DisplayNumbers& numbers);

/// A line of text as it is written, piece by piece: whether it has more digits than a display
/// lays out whole (`Limits::folded_digits`), and how the display shows it folded. It keeps the
/// line's first and last digits alone, whatever its length.
class LineFold {
 public:
  explicit LineFold(const Limits& limits) : most_(limits.folded_digits) {}
  void write(std::string_view piece);
  /// `count` copies of `c`, a character of one byte.
  void write_repeated(char c, std::size_t count);
  /// The line written so far, folded when it has too many digits; the next line starts.
  std::optional<FoldedLine> end_line();

 private:
  void trim_tail();

  std::size_t most_;
  std::size_t length_ = 0;
  std::size_t digits_ = 0;
  std::string head_;  // up to the line's first digits
  std::size_t head_digits_ = 0;
  std::string tail_;  // from its last digits
  std::size_t tail_digits_ = 0;
};

/// The answer's lines as they are written, each with too many digits folded on `display`: the
/// text written so far goes out first, so that the display folds the line it has.
class FoldingWatcher final : public LineWatcher {
 public:
  FoldingWatcher(Console& console, Display& display, const Limits& limits)
      : console_(console), display_(display), fold_(limits) {}
  void write(std::string_view piece) override { fold_.write(piece); }
  void write_repeated(char c, std::size_t count) override { fold_.write_repeated(c, count); }
  void end_line() override;

 private:
  Console& console_;
  Display& display_;
  LineFold fold_;
};

/// Folds on `display` the line just typed, shown there behind `prompt`, when it has too many
/// digits.
void fold_typed_line(Display& display, std::string_view prompt, std::string_view line, const Limits& limits);

#endif  // FRAZIONE_DIALOGUE_ANSWER_DISPLAY_H_
