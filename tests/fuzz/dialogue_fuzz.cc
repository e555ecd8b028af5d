// Fuzzes the whole dialogue over a byte string of standard input, with the options that the first
// byte chooses: the output is made of whole cycles, one per line read, each with the notice
// exactly when its number is malformed and otherwise a fraction line that equals it and what the
// options add, and it ends as the input does.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "conversion/split.h"
#include "dialogue/answer_options.h"
#include "dialogue/dialogue.h"
#include "expected.h"
#include "notation_model.h"
#include "number_check.h"
#include "string_console.h"

namespace {

// On standard error, which holds nothing back: the abort would lose what a buffer holds.
[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first byte: -r in its lowest bit, -s in the next, and the size of the reads in the four
  // above them. The rest is standard input.
  const unsigned choice = size > 0 ? data[0] : 0;
  const AnswerOptions options{(choice & 1) != 0, (choice & 2) != 0};
  const std::size_t chunk = 1 + (choice >> 2) % 16;
  const std::string input = size > 0 ? std::string(reinterpret_cast<const char*>(data) + 1, size - 1)
                                     : std::string();
  for (std::size_t begin = 0; begin < input.size();) {
    std::size_t end = input.find('\n', begin);
    if (end == std::string::npos) end = input.size();
    std::string line = input.substr(begin, end - begin);
    line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
    std::size_t digits = 0;
    if (is_fraction_text(number_text(line), digits) && digits > kFuzzedDenominatorDigits) return 0;
    begin = end + 1;
  }
  // Reads in chunks of a size the input chooses, and small buffers, to put line ends on the edges
  // of the reads, of the input buffer and of the long-line path.
  StringConsole strings(input, chunk, false, false, kSmallBuffers);
  run_dialogue(strings.console, options);
  const std::string output = strings.output();

  // The cycles as the input makes them: a line (without carriage returns, up to a line feed or
  // the end), then one byte as the key. Carriage returns alone up to the end are no line.
  std::size_t in = 0, out = 0;
  for (;;) {
    const std::string start = expected::kInstructions + expected::kPrompt;
    if (output.compare(out, start.size(), start) != 0) fail("no prompt");
    out += start.size();
    if (input.find_first_not_of('\r', in) == std::string::npos) {
      if (output.substr(out) != expected::kEndAtPrompt) fail("wrong end at the prompt");
      return 0;
    }
    std::string line;
    while (in < input.size() && input[in] != '\n') {
      if (input[in] != '\r') line += input[in];
      ++in;
    }
    if (in < input.size()) ++in;
    std::string_view numero = number_text(line);
    std::size_t denominator_digits = 0;
    if (is_fraction_text(numero, denominator_digits)) {
      const std::size_t menu = output.find(expected::kMenu, out);
      if (menu == std::string::npos) fail("no menu");
      const std::string answer =
          check_fraction_answer(numero, std::string_view(output).substr(out, menu - out), options);
      if (!answer.empty()) fail(answer.c_str());
      out = menu + expected::kMenu.size();
      if (in == input.size() || input[in++] != ' ') {
        if (out != output.size()) fail("output after the last key");
        return 0;
      }
      continue;
    }
    // A number written with dots or marks is answered as it reads in parentheses, after a line
    // that says so for dots; one that cannot be read so has its own notice.
    const notation_model::Reading notation = notation_model::read(numero);
    const std::string_view notice = notation.period_unknown ? std::string_view(expected::kPeriodUnknownNotice)
                                    : notation.bad_marks    ? std::string_view(expected::kBadMarksNotice)
                                                            : std::string_view(expected::kInvalidNotice);
    if (!notation.rewritten.empty()) {
      if (notation.dots) {
        const std::string read_as = "\nLetto come " + notation_model::as_shown(notation.rewritten) +
                                    ": se il periodo e' un altro, scrivilo tra parentesi.";
        if (output.compare(out, read_as.size(), read_as) != 0) fail("no line that says how the dots were read");
        out += read_as.size();
      }
      numero = notation.rewritten;
    }
    if (!check_number(numero).empty()) fail(check_number(numero).c_str());
    // A line that is no number is perhaps an expression, whose answer the expression fuzzer
    // checks: here only that it is one, and that no number is taken for one.
    const std::string expression_head = "\nEspressione: ";
    if (output.compare(out, expression_head.size(), expression_head) == 0) {
      if (notation.rewritten.empty() && is_number_text(numero)) fail("a number answered as an expression");
      const std::size_t menu = output.find(expected::kMenu, out);
      if (menu == std::string::npos) fail("no menu");
      out = menu + expected::kMenu.size();
      if (in == input.size() || input[in++] != ' ') {
        if (out != output.size()) fail("output after the last key");
        return 0;
      }
      continue;
    }
    const std::string components = "\nIntero : " + std::string(intero(numero)) +
                                   "\nAntiperiodo : " + std::string(antiperiodo(numero)) +
                                   "\nPeriodo : " + std::string(periodo(numero));
    if (output.compare(out, components.size(), components) != 0) fail("wrong component lines");
    out += components.size();
    const std::size_t menu = output.find(expected::kMenu, out);
    if (menu == std::string::npos) fail("no menu");
    const std::string answer =
        check_answer(numero, std::string_view(output).substr(out, menu - out), options, notice);
    if (!answer.empty()) fail(answer.c_str());
    out = menu + expected::kMenu.size();
    if (in == input.size() || input[in++] != ' ') {
      if (out != output.size()) fail("output after the last key");
      return 0;
    }
  }
}
