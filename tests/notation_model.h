// Numbers written with dots or marks, read by the rules alone, by routes of their own: the
// digits' marks as a row of letters matched by patterns, and the period behind dots found by
// trying every start and length. For the tests and the fuzz targets.
#ifndef FRAZIONE_TESTS_NOTATION_MODEL_H_
#define FRAZIONE_TESTS_NOTATION_MODEL_H_

#include <cstddef>
#include <regex>
#include <string>
#include <string_view>

namespace notation_model {

struct Reading {
  bool dots = false;       ///< read from dots: the answer says how
  std::string rewritten;   ///< the number in parentheses notation; empty when not read
  bool period_unknown = false;
  bool bad_marks = false;
};

/// The start and length of the period that dots say goes on: the first start, then the shortest
/// length, such that the digits from there on repeat with that length and show two turns.
inline bool period_behind_dots(const std::string& digits, std::size_t& start, std::size_t& length) {
  const std::size_t n = digits.size();
  for (start = 0; start < n; ++start) {
    for (length = 1; start + 2 * length <= n; ++length) {
      bool repeats = true;
      for (std::size_t i = start; i + length < n && repeats; ++i) repeats = digits[i] == digits[i + length];
      if (repeats) return true;
    }
  }
  return false;
}

/// A number in parentheses notation as the program shows it: no blanks, no "+", the integer
/// without leading zeros ("0" for none), a "-" only ahead of a number other than zero.
inline std::string as_shown(const std::string& rewritten) {
  std::size_t i = rewritten.find_first_not_of(" \t");
  const bool minus = rewritten[i] == '-';
  if (rewritten[i] == '-' || rewritten[i] == '+') ++i;
  const std::size_t point = rewritten.find('.');
  const std::string integer = rewritten.substr(i, point - i);
  const std::size_t first = integer.find_first_not_of('0');
  const bool zero = rewritten.find_first_of("123456789") == std::string::npos;
  return (minus && !zero ? "-" : "") + (first == std::string::npos ? "0" : integer.substr(first)) +
         rewritten.substr(point);
}

inline Reading read(std::string_view text) {
  Reading reading;
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  // The mark letter of the two bytes at `at`: o (U+0305), m (U+0304), d (U+0307), or none.
  auto mark = [&](std::size_t at) -> char {
    if (at + 1 >= text.size() || text[at] != '\xCC') return 0;
    return text[at + 1] == '\x85' ? 'o' : text[at + 1] == '\x84' ? 'm' : text[at + 1] == '\x87' ? 'd' : 0;
  };
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  while (i < text.size() && digit(text[i])) ++i;
  const std::string ahead(text.substr(0, i));
  if (i > 0 && digit(text[i - 1]) && mark(i) != 0) {
    reading.bad_marks = true;
    return reading;
  }
  if (i == text.size() || (text[i] != '.' && text[i] != ',')) return reading;
  ++i;
  std::string digits, letters;  // a letter for each digit: its mark, ' ' for none, X for several
  while (i < text.size() && digit(text[i])) {
    digits += text[i++];
    char letter = ' ';
    for (; mark(i) != 0; i += 2) letter = letter == ' ' ? mark(i) : 'X';
    letters += letter;
  }
  const std::string rest(text.substr(i));
  const bool marked = letters.find_first_not_of(' ') != std::string::npos;
  if (!marked) {
    if (!rest.empty() && rest[0] == '(' && rest.find('\xCC') != std::string::npos) {
      reading.bad_marks = rest.find("\xCC\x85") != std::string::npos || rest.find("\xCC\x84") != std::string::npos ||
                          rest.find("\xCC\x87") != std::string::npos;
      if (reading.bad_marks) return reading;
    }
    if ((rest != "..." && rest != "\xE2\x80\xA6") || digits.empty()) return reading;
    reading.dots = true;
    std::size_t start = 0, length = 0;
    if (!period_behind_dots(digits, start, length)) {
      reading.period_unknown = true;
      return reading;
    }
    reading.rewritten = ahead + "." + digits.substr(0, start) + "(" + digits.substr(start, length) + ")";
    return reading;
  }
  static const std::regex kLines("( *)(o+|m+)");
  static const std::regex kDots("( *)d(?: *d)?");
  std::smatch m;
  if (!rest.empty() || !(std::regex_match(letters, m, kLines) || std::regex_match(letters, m, kDots))) {
    reading.bad_marks = true;
    return reading;
  }
  const std::size_t start = m[1].length();
  reading.rewritten = ahead + "." + digits.substr(0, start) + "(" + digits.substr(start) + ")";
  return reading;
}

}  // namespace notation_model

#endif  // FRAZIONE_TESTS_NOTATION_MODEL_H_
