#include "dialogue/short_answer.h"

#include <cstring>

#include "dialogue/language.h"
#include "dialogue/short_text.h"
#include "dialogue/texts.h"

namespace {

static_assert(kShortNumberReadBehind <= LineText::kReadableBehind,
              "a line may be read as a short number is");

// The widest copy: every piece of a short answer but the menu is at most this long.
constexpr std::size_t kWidth = 64;

// The most a fixed text of the answer may have, but the menu's.
constexpr std::size_t kLabel = 64;

// The room the answer is written in: four labels and the menu, the three components, two terms,
// the numerator and two denominators of at most 64 digits each, their signs and the marks
// between, and one copy's width beyond the end.
static_assert(4 * kLabel + 128 + kShortNumberLongest + 2 + 5 * kShortNumberLongest + 3 + 10 + kWidth <=
                  ShortText::kRoom,
              "a short answer fits its room");

// Texts in a copy's width of room.
constexpr char kBlank[kWidth] = " ";
constexpr char kZero[kWidth] = "0";
constexpr char kMinusZero[kWidth] = "-0";

// `size` bytes from `from`, where a copy's width may be read, to `out`, which has room for it.
void put(char*& out, const char* from, std::size_t size) {
  copy_piece(out, from, size);
  out += size;
}

void put_char(char*& out, char c) { *out++ = c; }

// A few marks in one store.
template <std::size_t kSize>
void put_marks(char*& out, const char (&marks)[kSize]) {
  std::memcpy(out, marks, kSize - 1);
  out += kSize - 1;
}

// A fixed text: one copy of 64 bytes or less, as a piece, and a second for a longer one.
template <typename Label>
void put_label(char*& out, const Label& label) {
  copy_piece(out, label.text, label.size);
  if (label.size > kWidth) copy_piece(out + kWidth, label.text + kWidth, label.size - kWidth);
  out += label.size;
}

void put_run(char*& out, char c, std::size_t count) {
  std::memset(out, c, 32);
  if (count > 32) std::memset(out + 32, c, 32);
  out += count;
}

// One nine a period digit, or a one without a period, then one zero an antiperiod digit.
void put_denominator(char*& out, bool has_period, std::size_t nines, std::size_t zeros) {
  if (has_period) {
    put_run(out, '9', nines);
  } else {
    put_char(out, '1');
  }
  put_run(out, '0', zeros);
}

}  // namespace

bool ShortAnswer::set(Label& label, std::string_view text, std::size_t most) {
  if (text.size() > most) return false;
  std::memcpy(label.text, text.data(), text.size());
  label.size = text.size();
  return true;
}

// The language's texts are looked up once, not for every number.
ShortAnswer::ShortAnswer()
    : comma_is_point_(current_language().comma_read),
      usable_(set(integer_, "\n" + std::string(texts::kInteger), kLabel) &&
              set(antiperiod_, texts::kAntiperiod, kLabel) && set(period_, texts::kPeriod, kLabel) &&
              set(fraction_, std::string(texts::kFractionLine) + "(", kLabel) &&
              set(menu_, texts::kMenu, kLabelRoom)) {}

// The joined digits are read only once the components are out, from the line: read back at once,
// from stores of other widths, they would stall the processor.
#if defined(__GNUC__)
__attribute__((flatten))
#endif
bool ShortAnswer::write(Console& console, LineText line) {
  ShortNumber number;
  if (!usable_ || !read_short_number(line.data, line.size, comma_is_point_, digits_, number)) return false;
  const char* const text = line.data;
  const bool negative = number.negative;
  const bool has_period = number.has_period;
  const std::size_t point = number.point;
  const std::size_t opening = number.opening;
  const std::size_t first = number.first_significant;
  char* const room = console.claim(ShortText::kRoom);
  char* out = room;
  put_label(out, integer_);
  if (first >= point) {
    put(out, negative ? kMinusZero : kZero, negative ? 2 : 1);
  } else {
    put(out, text, point);
  }
  put_label(out, antiperiod_);
  if (number.has_point) {
    put(out, text + point + 1, number.antiperiod_digits);
  } else {
    put(out, kBlank, 1);
  }
  put_label(out, period_);
  if (number.has_opening) {
    put(out, text + opening + 1, number.period_digits);
  } else {
    put(out, kBlank, 1);
  }
  // "(T-S)/D = N/D" with a period, "(S)/D" without, as write_fraction_line writes them: the whole
  // number and the head from their first significant digit, "0" for a head without one.
  put_label(out, fraction_);
  // The head is zero when no significant digit stands ahead of the "(" or the text's end.
  const bool zero_head = first >= opening;
  const char* const joined = digits_.joined + ShortDigits::kLead;
  const std::size_t from = number.first_joined;
  auto put_head = [&]() {
    if (zero_head) {
      put_char(out, '0');
      return;
    }
    if (negative) put_char(out, '-');
    put(out, joined + from, number.head_digits - from);
  };
  if (has_period) {
    if (negative) put_char(out, '-');
    put(out, joined + from, number.all_digits - from);
    put_char(out, '-');
    put_head();
    put_marks(out, ")/");
    put_denominator(out, true, number.period_digits, number.antiperiod_digits);
    put_marks(out, " = ");
    if (negative) put_char(out, '-');
    out += write_short_numerator(digits_, number, out);
  } else {
    put_head();
    put_char(out, ')');
  }
  put_char(out, '/');
  put_denominator(out, has_period, number.period_digits, number.antiperiod_digits);
  put_label(out, menu_);
  console.commit(static_cast<std::size_t>(out - room));
  return true;
}
