// The answer as text, the one writer of the lines the dialogue and the command line show.
#ifndef FRAZIONE_DIALOGUE_ANSWER_TEXT_H_
#define FRAZIONE_DIALOGUE_ANSWER_TEXT_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "console/console.h"
#include "dialogue/answer.h"

/// Told of an answer's lines as they are written: each piece of their text, and the end of each
/// line before its line feed goes out.
class LineWatcher {
 public:
  virtual ~LineWatcher() = default;
  virtual void write(std::string_view piece) = 0;
  virtual void write_repeated(char c, std::size_t count) = 0;
  virtual void end_line() = 0;
};

/// Writes `answer`'s lines: its three components, then its fraction line, its decimal line or,
/// where there is none, the notice that says why, and with -r the line of the fraction in lowest
/// terms; no line feed ahead or behind. The explanation is not among them. Of an expression,
/// the lines ahead of its steps (expression_text.h).
void write_answer_lines(Console& console, const Answer& answer);
/// The same, with `watcher` told of them; the last line has not ended when it returns. A short
/// answer, gathered in place, is not told.
void write_answer_lines(Console& console, const Answer& answer, LineWatcher& watcher);

/// The last of those lines, without its line feeds, when it has at most `most` characters;
/// empty otherwise.
std::string last_answer_line(const Answer& answer, std::size_t most);

/// How long the decimal of a fraction answer is as the program writes it,
/// integer.antiperiod(period), or what stands in its place past a limit, without writing a long
/// decimal out again.
std::size_t decimal_text_length(const Answer& answer);

#endif  // FRAZIONE_DIALOGUE_ANSWER_TEXT_H_
