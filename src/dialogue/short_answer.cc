#include "dialogue/short_answer.h"

#include <cstring>

#include "dialogue/language.h"
#include "dialogue/short_text.h"
#include "dialogue/texts.h"

namespace {

// The widest copy: every piece of a short answer is at most this long.
constexpr std::size_t kWidth = ShortNumber::kSpare;

// The room the answer is written in: four labels, the three components, two terms of at most 64
// digits and the numerator, two denominators of at most 64 digits, the marks between, and one
// copy's width beyond the end.
static_assert(4 * kWidth + ShortNumber::kLongest + 5 * ShortNumber::kLongest + 16 + kWidth <= ShortText::kRoom,
              "a short answer fits its room");

// Text padded with blanks to a copy's width.
constexpr char kBlank[kWidth] = " ";
constexpr char kZero[kWidth] = "0";
constexpr char kMinusZero[kWidth] = "-0";

// `size` bytes from `from`, where a copy's width may be read, to `out`, which has room for it.
void put(char*& out, const char* from, std::size_t size) {
  copy_piece(out, from, size);
  out += size;
}

void put_char(char*& out, char c) { *out++ = c; }

void put_run(char*& out, char c, std::size_t count) {
  std::memset(out, c, 32);
  if (count > 32) std::memset(out + 32, c, 32);
  out += count;
}

// The digits `from` up to `to` of the joined digits, "0" when there are none, with a "-" ahead
// of a negative term that is not zero.
void put_term(char*& out, const ShortNumber& number, std::size_t to) {
  const std::size_t from = number.first_significant;
  if (from >= to) {
    put_char(out, '0');
    return;
  }
  if (number.negative) put_char(out, '-');
  put(out, number.joined + ShortNumber::kLead + from, to - from);
}

void put_denominator(char*& out, const ShortNumber& number) {
  if (number.has_period) {
    put_run(out, '9', number.period_digits);
  } else {
    put_char(out, '1');
  }
  put_run(out, '0', number.antiperiod_digits);
}

void put_numerator(char*& out, const ShortNumber& number) {
  if (number.negative) put_char(out, '-');
  put(out, number.numerator + number.numerator_at, ShortNumber::kLead + number.all_digits - number.numerator_at);
}

}  // namespace

bool ShortAnswer::set(Label& label, std::string_view text) {
  if (text.size() > kLabelRoom) return false;
  std::memcpy(label.text, text.data(), text.size());
  label.size = text.size();
  return true;
}

// The language's labels are looked up once, not for every number.
ShortAnswer::ShortAnswer()
    : comma_is_point_(current_language().comma_read),
      usable_(set(integer_, texts::kInteger) && set(antiperiod_, texts::kAntiperiod) &&
              set(period_, texts::kPeriod) &&
              set(fraction_, std::string(texts::kFractionLine) + "(")),
      number_() {}

#if defined(__GNUC__)
__attribute__((flatten))
#endif
bool ShortAnswer::write(Console& console, std::string_view line) {
  if (!usable_ || !read_short_number(line, comma_is_point_, number_)) return false;
  const ShortNumber& number = number_;
  char* const room = console.claim(ShortText::kRoom);
  char* out = room;
  put(out, integer_.text, integer_.size);
  if (number.zero_integer) {
    put(out, number.negative ? kMinusZero : kZero, number.negative ? 2 : 1);
  } else {
    put(out, number.text, number.integer_end);
  }
  put(out, antiperiod_.text, antiperiod_.size);
  if (number.has_point) {
    put(out, number.text + number.antiperiod_at, number.antiperiod_digits);
  } else {
    put(out, kBlank, 1);
  }
  put(out, period_.text, period_.size);
  if (number.has_opening) {
    put(out, number.text + number.period_at, number.period_digits);
  } else {
    put(out, kBlank, 1);
  }
  // "(T-S)/D = N/D" with a period, "(S)/D" without, as write_fraction_line writes them.
  put(out, fraction_.text, fraction_.size);
  if (number.has_period) {
    put_term(out, number, number.all_digits);
    put_char(out, '-');
    put_term(out, number, number.head_digits);
    put_char(out, ')');
    put_char(out, '/');
    put_denominator(out, number);
    put_char(out, ' ');
    put_char(out, '=');
    put_char(out, ' ');
    put_numerator(out, number);
  } else {
    put_term(out, number, number.head_digits);
    put_char(out, ')');
  }
  put_char(out, '/');
  put_denominator(out, number);
  console.commit(static_cast<std::size_t>(out - room));
  return true;
}
