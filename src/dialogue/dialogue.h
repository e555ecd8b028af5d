// The conversation with the user: one number per cycle, until a key other than Space.
#ifndef FRAZIONE_DIALOGUE_DIALOGUE_H_
#define FRAZIONE_DIALOGUE_DIALOGUE_H_

#include <string_view>
#include <vector>

#include "console/console.h"
#include "conversion/limits.h"
#include "dialogue/answer_options.h"
#include "dialogue/display.h"

/// What every answer is shown with: the options, the limits it is computed within, and the
/// display that sets it as mathematics beside the text, where there is one.
struct AnswerSetting {
  AnswerOptions options;
  Limits limits;
  Display* display = nullptr;
};

/// Writes the answer to the line `line`: its three component lines, then its fraction line or,
/// for a malformed number, the notice, and what the options add; no line feed ahead or behind.
/// The line's text is changed meanwhile. Returns whether the line was answered in full: well
/// formed, and computed within the limits.
bool write_answer(Console& console, LineText line, const AnswerSetting& setting);
inline bool write_answer(Console& console, LineText line, AnswerOptions options = {}) {
  return write_answer(console, line, AnswerSetting{options, {}, nullptr});
}

/// Runs the dialogue on `console`: instructions and prompt, one number read, its three
/// components and its generating fraction, then the menu; Space starts another cycle, any other
/// key or the end of input ends it. Returns with all output handed to `console`, not flushed.
void run_dialogue(Console& console, const AnswerSetting& setting);
inline void run_dialogue(Console& console, AnswerOptions options = {}) {
  run_dialogue(console, AnswerSetting{options, {}, nullptr});
}

/// Answers each of `numbers` in order as the dialogue does, with an empty line between two
/// answers and a line feed behind the last, and reads nothing. Returns whether every number was
/// answered in full.
bool answer_numbers(Console& console, const std::vector<std::string_view>& numbers,
                    const AnswerSetting& setting);
inline bool answer_numbers(Console& console, const std::vector<std::string_view>& numbers,
                           AnswerOptions options = {}) {
  return answer_numbers(console, numbers, AnswerSetting{options, {}, nullptr});
}

#endif  // FRAZIONE_DIALOGUE_DIALOGUE_H_
