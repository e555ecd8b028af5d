// A display beside the text that sets an answer's numbers as mathematics and tells a screen
// reader what the answer is, as a web page can. What it shows is decided here, on the dialogue's
// side, from the answer: the display only sets the formulas and the words it is given.
#ifndef FRAZIONE_DIALOGUE_DISPLAY_H_
#define FRAZIONE_DIALOGUE_DISPLAY_H_

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// A part of an expression set as mathematics: a number, a fraction, a decimal, a sign or a
/// bracket, a row of parts (what a bracket holds, its brackets among them) or a power.
struct MathPiece {
  enum class Kind {
    kNumber,    ///< `text`: digits, a "-" ahead of a negative number
    kFraction,  ///< `numerator` (with its sign) over `denominator`
    kDecimal,   ///< `integer`, `antiperiod` and `period`, as a kDecimal formula has them
    kSign,      ///< `text`: an operation's sign or a bracket, as it is set
    kRow,       ///< `parts`
    kPower,     ///< `parts`: the base, then the exponent
  };
  Kind kind = Kind::kNumber;
  std::string text;
  std::string numerator;
  std::string denominator;
  std::string integer;
  std::string antiperiod;
  std::string period;
  std::vector<MathPiece> parts;
};

/// One formula of a chain that the display sets in a row, joined by "=". Numbers are decimal
/// text with a "-" ahead of a negative one.
struct Formula {
  enum class Kind {
    kFraction,  ///< `numerator` over `denominator`; with a `subtrahend`, the numerator is
                ///< `numerator` - `subtrahend`
    kWhole,     ///< `numerator` alone
    kDecimal,   ///< `integer`, then the language's separator and `antiperiod` unless both it
                ///< and `period` are empty, then `period` marked as the language marks it,
                ///< unless it is empty
    kExpression,  ///< `expression`, a row
  };
  Kind kind = Kind::kFraction;
  std::string_view numerator;
  std::string_view subtrahend;
  std::string_view denominator;
  std::string_view integer;
  std::string_view antiperiod;
  std::string_view period;
  const MathPiece* expression = nullptr;
};

/// Where a chain is set. In the place of the answer's line that says it in text (`in_line`), the
/// line `lines_back` lines before the one written last, behind that line's words ahead of the
/// chain (`label`): the display keeps the line, for copying and for a screen reader, and need
/// not show it. A chain that no one line says, an expression's, goes below the text shown so far.
struct ChainPlace {
  bool in_line = false;
  std::size_t lines_back = 0;
  std::string_view label;
};

/// A line of the transcript with too many digits to lay out at once, as the display shows it
/// until it is opened: its first and last digits and how many there are, in `shown`. The whole
/// line is the text written: `length` is how long it is as a page's script counts it (in UTF-16
/// code units), `digits` how many digits it has.
struct FoldedLine {
  std::string shown;
  std::size_t length = 0;
  std::size_t digits = 0;
};

class Display {
 public:
  virtual ~Display() = default;
  /// Sets `chain` where `place` says.
  virtual void show_formulas(const std::vector<Formula>& chain, const ChainPlace& place) = 0;
  /// What a screen reader is told of the answer shown last, once it is whole.
  virtual void summarize(std::string_view spoken) = 0;
  /// The text shown from here on explains the answer, until `end_explanation`: the display may
  /// fold it away under a heading that opens it (`heading`).
  virtual void begin_explanation(std::string_view heading) = 0;
  virtual void end_explanation() = 0;
  /// The text written from the next line on, until `end_repeated_text`, is the console's own
  /// that each cycle repeats, the instructions or the menu: the display may show it once.
  virtual void begin_repeated_text() = 0;
  /// The line begun last, empty, is the dialogue's again.
  virtual void end_repeated_text() = 0;
  /// The line written so far, whose end has not been written yet, is shown folded as `line` says.
  virtual void fold_line(const FoldedLine& line) = 0;
  /// The line typed last, which the display shows behind the prompt, is shown folded likewise.
  virtual void fold_typed_line(const FoldedLine& line) = 0;
};

/// The display of this process where it has one (the page), and null elsewhere.
std::unique_ptr<Display> open_system_display();

#endif  // FRAZIONE_DIALOGUE_DISPLAY_H_
