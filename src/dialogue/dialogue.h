// The conversation with the user: one number per cycle, until a key other than Space.
#ifndef FRAZIONE_DIALOGUE_DIALOGUE_H_
#define FRAZIONE_DIALOGUE_DIALOGUE_H_

#include <string_view>
#include <vector>

#include "console/console.h"
#include "dialogue/answer_options.h"

/// Writes the answer to the number typed as `line`: its three component lines, then its
/// fraction line or, for a malformed number, the notice, and what `options` add to a fraction;
/// no line feed ahead or behind. The line's text is changed meanwhile. Returns whether the
/// number was well formed.
bool write_answer(Console& console, LineText line, AnswerOptions options = {});

/// Runs the dialogue on `console`: instructions and prompt, one number read, its three
/// components and its generating fraction, then the menu; Space starts another cycle, any other
/// key or the end of input ends it. Returns with all output handed to `console`, not flushed.
void run_dialogue(Console& console, AnswerOptions options = {});

/// Answers each of `numbers` in order as the dialogue does, with an empty line between two
/// answers and a line feed behind the last, and reads nothing. Returns whether every number was
/// well formed.
bool answer_numbers(Console& console, const std::vector<std::string_view>& numbers,
                    AnswerOptions options = {});

#endif  // FRAZIONE_DIALOGUE_DIALOGUE_H_
