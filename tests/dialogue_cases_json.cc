// Writes the session table as JSON for the page's tests in the browser: each case's name, input
// and output, with every byte a character of its own (U+0000 to U+00FF).
#include <cstdio>
#include <string>

#include "dialogue_cases.h"

namespace {

void write_string(const std::string& text) {
  std::putchar('"');
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      std::printf("\\%c", c);
    } else if (c < 0x20 || c > 0x7E) {
      std::printf("\\u%04x", c);
    } else {
      std::putchar(c);
    }
  }
  std::putchar('"');
}

}  // namespace

int main() {
  std::printf("[\n");
  bool first = true;
  for (const DialogueCase& c : dialogue_cases::kAll) {
    std::printf(first ? "  {\"name\": " : ",\n  {\"name\": ");
    first = false;
    write_string(c.name);
    std::printf(", \"input\": ");
    write_string(c.input);
    std::printf(", \"output\": ");
    write_string(c.output);
    std::printf("}");
  }
  std::printf("\n]\n");
  return 0;
}
