#include "conversion/notation.h"

#include <cstddef>
#include <vector>

#include "conversion/scanning.h"

namespace {

// The combining marks, each two bytes in UTF-8: 0xCC and one of these.
enum Mark : unsigned char { kNoMark = 0, kMacron = 0x84, kOverline = 0x85, kDotAbove = 0x87 };

// The mark whose UTF-8 bytes begin at `at`, if any.
Mark mark_at(std::string_view text, std::size_t at) {
  if (at + 1 >= text.size() || static_cast<unsigned char>(text[at]) != 0xCC) return kNoMark;
  const auto second = static_cast<unsigned char>(text[at + 1]);
  return second == kMacron || second == kOverline || second == kDotAbove ? static_cast<Mark>(second) : kNoMark;
}

bool holds_a_mark(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (is_period_mark_at(text, i)) return true;
  }
  return false;
}

// Where the period begins in `digits`, written out behind the point and followed by dots, and
// how long it is: the longest end of the digits that has a period of at most half its length,
// and then its shortest period. Read backwards, an end of the digits is a beginning, whose
// shortest period its prefix function gives: one pass. False when no end repeats.
bool period_from_dots(std::string_view digits, std::size_t& begin, std::size_t& length) {
  const std::size_t n = digits.size();
  std::vector<std::size_t> border(n, 0);  // of the reversed digits' prefixes
  for (std::size_t i = 1; i < n; ++i) {
    std::size_t k = border[i - 1];
    while (k > 0 && digits[n - 1 - i] != digits[n - 1 - k]) k = border[k - 1];
    if (digits[n - 1 - i] == digits[n - 1 - k]) ++k;
    border[i] = k;
  }
  for (std::size_t end = n; end >= 2; --end) {
    const std::size_t period = end - border[end - 1];
    if (2 * period <= end) {
      begin = n - end;
      length = period;
      return true;
    }
  }
  return false;
}

}  // namespace

bool is_period_mark_at(std::string_view text, std::size_t at) { return mark_at(text, at) != kNoMark; }

NotationReading read_notation(std::string_view text) {
  NotationReading reading;
  std::size_t i = skip_blanks(text, 0);
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  i = skip_digits(text, i);
  const std::string_view ahead = text.substr(0, i);
  if (i > 0 && is_digit(text[i - 1]) && mark_at(text, i) != kNoMark) {
    reading.notation = Notation::kMarks;
    reading.fault = NotationFault::kBadMarks;  // over the integer part
    return reading;
  }
  if (i == text.size() || (text[i] != '.' && text[i] != ',')) return reading;
  ++i;
  // The decimals, each with the marks over it.
  std::string digits;
  std::vector<Mark> marks;
  bool twice_marked = false;
  while (i < text.size() && is_digit(text[i])) {
    digits += text[i++];
    Mark mark = kNoMark;
    for (Mark next; (next = mark_at(text, i)) != kNoMark; i += 2) {
      if (mark != kNoMark) twice_marked = true;
      mark = next;
    }
    marks.push_back(mark);
  }
  const std::string_view rest = text.substr(i);
  std::size_t marked = 0;
  Mark kind = kNoMark;
  bool kinds_mixed = false;
  for (const Mark mark : marks) {
    if (mark == kNoMark) continue;
    ++marked;
    if (kind != kNoMark && mark != kind) kinds_mixed = true;
    kind = mark;
  }
  const bool dots = rest == "..." || rest == "\xE2\x80\xA6";
  if (marked == 0) {
    if (!rest.empty() && rest[0] == '(' && holds_a_mark(rest)) {
      reading.notation = Notation::kMarks;
      reading.fault = NotationFault::kBadMarks;  // with parentheses
      return reading;
    }
    if (!dots || digits.empty()) return reading;
    reading.notation = Notation::kDots;
    std::size_t begin = 0, length = 0;
    if (!period_from_dots(digits, begin, length)) {
      reading.fault = NotationFault::kPeriodUnknown;
      return reading;
    }
    reading.rewritten = std::string(ahead) + "." + digits.substr(0, begin) + "(" + digits.substr(begin, length) + ")";
    return reading;
  }
  reading.notation = Notation::kMarks;
  // The run of digits that the marks stand over: from the first marked to the last digit.
  std::size_t first = 0;
  while (marks[first] == kNoMark) ++first;
  bool one_run = marks.back() != kNoMark;
  if (kind == kDotAbove) {
    one_run = one_run && marked <= 2;
  } else {
    for (std::size_t k = first; k < marks.size(); ++k) one_run = one_run && marks[k] != kNoMark;
  }
  if (!rest.empty() || twice_marked || kinds_mixed || !one_run) {
    reading.fault = NotationFault::kBadMarks;
    return reading;
  }
  reading.rewritten = std::string(ahead) + "." + digits.substr(0, first) + "(" + digits.substr(first) + ")";
  return reading;
}
