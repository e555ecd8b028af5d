/*
 * The text is cut at its line feeds, and each piece is filled greedily, word by word, onto the end
 * of one output string that all the pieces share. Widths are counted in characters.
 */
#include "dialogue/wrapping.h"

namespace {

// Characters, not bytes: every byte but UTF-8's continuation bytes starts one.
std::size_t characters(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

void wrap_line(std::string_view line, std::size_t width, std::string& out) {
  std::size_t used = 0;  // characters on the line being filled
  bool first = true;
  while (!line.empty()) {
    const std::size_t space = line.find(' ');
    const std::string_view word = line.substr(0, space);
    line = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    const std::size_t length = characters(word);
    // The 1 is the space that would join the word. At width 7 "due" fits after "uno" (3 + 1 + 3),
    // but "tre" would make 11.
    if (!first && used + 1 + length > width) {
      out += '\n';
      used = 0;
    } else if (!first) {
      out += ' ';
      ++used;
    }
    out += word;
    used += length;
    first = false;
  }
}

}  // namespace

std::string wrapped(std::string_view text, std::size_t width) {
  std::string out;
  out.reserve(text.size());
  for (;;) {
    const std::size_t end = text.find('\n');
    wrap_line(text.substr(0, end), width, out);
    if (end == std::string_view::npos) return out;
    out += '\n';
    text.remove_prefix(end + 1);
  }
}
