// The answer to a short number as the dialogue shows it without options: its components, its
// fraction line and the menu written in one piece, straight from the number's reading
// (conversion/short_number.h), into the console's output buffer.
#ifndef FRAZIONE_DIALOGUE_SHORT_ANSWER_H_
#define FRAZIONE_DIALOGUE_SHORT_ANSWER_H_

#include <cstddef>
#include <string_view>

#include "console/console.h"
#include "conversion/short_number.h"

/// Writes the line feed that ends a typed line, then the same text as `write_answer_lines` for a
/// number of at most `kShortNumberLongest` characters and the menu behind it, in the language in
/// use when it was made. Every piece goes out a fixed width, into one room claimed of the console
/// for all of it.
class ShortAnswer {
 public:
  /// With the texts and the decimal point of the language in use.
  ShortAnswer();

  /// Writes the line feed, the answer to `line` and the menu and gives true when it is a short
  /// number; gives false, having written nothing, for any other line, which the general route
  /// answers.
  bool write(Console& console, LineText line);

 private:
  // A fixed text of the answer, in room for copies of 64 bytes.
  static constexpr std::size_t kLabelRoom = 128;
  struct Label {
    char text[kLabelRoom] = {};
    std::size_t size = 0;
  };
  static bool set(Label& label, std::string_view text, std::size_t most);

  Label integer_;  ///< behind the line feed that ends the typed line
  Label antiperiod_;
  Label period_;
  Label fraction_;  ///< with the "(" of its first term
  Label menu_;
  bool comma_is_point_;
  bool usable_;
  /// Kept here, where the next number's digits are read again.
  ShortDigits digits_;
};

#endif  // FRAZIONE_DIALOGUE_SHORT_ANSWER_H_
