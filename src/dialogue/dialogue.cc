#include "dialogue/dialogue.h"

#include <string>
#include <string_view>

#include "dialogue/answer.h"
#include "dialogue/answer_display.h"
#include "dialogue/answer_text.h"
#include "dialogue/explanation.h"
#include "dialogue/expression_text.h"
#include "dialogue/short_answer.h"
#include "dialogue/texts.h"
#include "dialogue/wrapping.h"

namespace {

constexpr int kSpaceKey = 32;

}  // namespace

// The text and the display take turns, and the display shows below the text written so far:
// that text goes out before each of the display's steps.
bool write_answer(Console& console, LineText line, const AnswerSetting& setting) {
  const Answer answer = compute_answer(line.data, line.size, setting.options, setting.limits);
  Display* display = setting.display;
  if (display != nullptr) {
    FoldingWatcher watcher(console, *display, answer.limits);
    write_answer_lines(console, answer, watcher);
    watcher.end_line();
  } else {
    write_answer_lines(console, answer);
  }
  // The numbers a display sets and speaks are made once, and only for a display.
  const DisplayNumbers numbers = display != nullptr ? display_numbers(answer) : DisplayNumbers();
  if (display != nullptr) {
    console.flush();
    show_formulas(*display, answer, numbers);
  }
  if (answer.explained()) {
    console.write("\n\n");
    if (display != nullptr) {
      console.flush();
      display->begin_explanation(texts::kExplanationHeading);
    }
    // At a terminal the lines are broken between words; piped, each step stays one line.
    const std::size_t width = console.terminal_width();
    const std::string explanation =
        answer.kind() == InputKind::kExpression ? expression_steps(answer) : explanation_of(answer);
    console.write(width > 0 ? wrapped(explanation, width) : explanation);
    if (display != nullptr) {
      console.flush();
      display->end_explanation();
    }
  }
  // An expression's result comes last, behind its steps.
  write_expression_result(console, answer);
  if (display != nullptr) display->summarize(spoken_summary(answer, numbers));
  return answer.complete();
}

namespace {

// The instructions and the menu, which every cycle writes again, marked as such for a display.
void write_repeated(Console& console, Display* display, std::string_view text) {
  if (display == nullptr) {
    console.write(text);
    return;
  }
  console.flush();
  display->begin_repeated_text();
  console.write(text);
  console.flush();
  display->end_repeated_text();
}

}  // namespace

void run_dialogue(Console& console, const AnswerSetting& setting) {
  LineText line;
  // A short number with no option and no display, as most are, is answered on its own route.
  const bool plain = !setting.options.reduce && !setting.options.explain && setting.display == nullptr;
  ShortAnswer short_answer;
  // The texts of every cycle, looked up once in the language's catalog.
  const std::string_view instructions = texts::kInstructions;
  const std::string_view prompt = texts::kPrompt;
  const std::string_view menu = texts::kMenu;
  for (;;) {
    write_repeated(console, setting.display, instructions);
    if (!console.read_line(prompt, line)) {
      // Input is over: end the prompt's line and stop.
      console.write("\n");
      return;
    }
    // The line typed shows behind the prompt; the general route's answer joins its digits in place.
    if (setting.display != nullptr) {
      fold_typed_line(*setting.display, prompt, line.view(), setting.limits);
    }
    // The short answer begins with the line feed that ends the typed line, and ends with the
    // menu.
    if (!plain || !short_answer.write(console, line)) {
      console.write("\n");
      write_answer(console, line, setting);
      write_repeated(console, setting.display, menu);
    }
    if (console.read_key() != kSpaceKey) return;
  }
}

bool answer_numbers(Console& console, const std::vector<std::string_view>& numbers,
                    const AnswerSetting& setting) {
  bool all_complete = true;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) console.write("\n");
    // The same line as the dialogue would read: without carriage returns.
    std::string line(numbers[i]);
    line.resize(drop_carriage_returns(&line[0], line.size()));
    all_complete = write_answer(console, {&line[0], line.size()}, setting) && all_complete;
    console.write("\n");
  }
  return all_complete;
}
