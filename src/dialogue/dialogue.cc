#include "dialogue/dialogue.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "conversion/fraction.h"
#include "conversion/short_fraction.h"
#include "conversion/split.h"

namespace {

// The instructions, and the empty line ahead of the prompt. The prompt is a text of its own, for
// the line editor to show and to redraw.
constexpr std::string_view kInstructions =
    "\nIns un n. usando il . come indicat.dec. e ( ) per la parte periodica"
    "\nEs.:  5.34(567)  5:intero  34:antiperiodo  567:periodo\n\n";

constexpr std::string_view kPrompt = "numero ? ";

constexpr std::string_view kMenu =
    "\n\n*   Space   *         Altro numero\n"
    "*   Altro tasto   *     Fine\n";

// What stands in place of the fraction line when the number text is malformed: a fraction of
// its characters would equal nothing that was typed.
constexpr std::string_view kInvalidNotice =
    "\n\nNumero non valido: usare cifre, il . decimale e ( ) per la parte periodica";

constexpr int kSpaceKey = 32;

// Numbers of up to this many characters are answered in one piece of text, from values in
// machine words, where their digits fit.
constexpr std::size_t kShortNumber = 64;

// The answer to a short number, gathered before it goes to the console in one piece: labels,
// components of at most kShortNumber characters each, and a fraction line whose numbers have
// at most 20 characters and whose denominators at most kShortNumber + 1.
// Most pieces are a few characters long: they are copied a word at a time, without a call,
// into room that has some to spare behind the text, in the console's own output buffer.
class ShortText {
 public:
  /// The most an answer to a short number takes, and some to spare.
  static constexpr std::size_t kRoom = 1024 + 16;

  explicit ShortText(char* room) : data_(room) {}

  void write(std::string_view text) {
    char* to = data_ + size_;
    const char* from = text.data();
    const std::size_t n = text.size();
    if (n >= 8 && n <= 16) {
      // Two words that overlap in the middle: no byte outside the text is read.
      copy_word<std::uint64_t>(to, from);
      copy_word<std::uint64_t>(to + n - 8, from + n - 8);
    } else if (n >= 4 && n < 8) {
      copy_word<std::uint32_t>(to, from);
      copy_word<std::uint32_t>(to + n - 4, from + n - 4);
    } else if (n > 0 && n < 4) {
      to[0] = from[0];
      to[n / 2] = from[n / 2];
      to[n - 1] = from[n - 1];
    } else if (n > 16) {
      std::memcpy(to, from, n);
    }
    size_ += n;
  }

  void write_repeated(char c, std::size_t count) {
    if (count <= kSpare) {
      std::memset(data_ + size_, c, kSpare);
    } else {
      std::memset(data_ + size_, c, count);
    }
    size_ += count;
  }

  /// `magnitude` in plain decimal, two digits a step from the right.
  void write_number(std::uint64_t magnitude) {
    static constexpr char kPairs[] =
        "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243444546474849"
        "5051525354555657585960616263646566676869707172737475767778798081828384858687888990919293949596979899";
    char digits[20];
    char* first = digits + sizeof digits;
    while (magnitude >= 100) {
      const std::size_t pair = static_cast<std::size_t>(magnitude % 100) * 2;
      magnitude /= 100;
      *--first = kPairs[pair + 1];
      *--first = kPairs[pair];
    }
    if (magnitude >= 10) {
      *--first = kPairs[magnitude * 2 + 1];
      *--first = kPairs[magnitude * 2];
    } else {
      *--first = static_cast<char>('0' + magnitude);
    }
    write(std::string_view(first, static_cast<std::size_t>(digits + sizeof digits - first)));
  }

  std::size_t size() const { return size_; }

 private:
  template <typename Word>
  static void copy_word(char* to, const char* from) {
    Word word;
    std::memcpy(&word, from, sizeof word);
    std::memcpy(to, &word, sizeof word);
  }

  static constexpr std::size_t kSpare = 16;
  char* data_;
  std::size_t size_ = 0;
};

template <typename Out>
void write_value(Out& out, DecimalView value) {
  if (value.negative) out.write("-");
  out.write(is_zero(value) ? std::string_view("0") : value.digits);
}

void write_value(ShortText& out, bool negative, std::uint64_t magnitude) {
  if (negative && magnitude > 0) out.write("-");
  out.write_number(magnitude);
}

template <typename Out>
void write_denominator(Out& out, Denominator denominator) {
  if (denominator.nines > 0) {
    out.write_repeated('9', denominator.nines);
  } else {
    out.write("1");
  }
  out.write_repeated('0', denominator.zeros);
}

// The numbers of a fraction line, from the values of any length...
struct LongNumbers {
  const Fraction& fraction;
  bool has_period() const { return fraction.has_period; }
  Denominator denominator() const { return fraction.val_denom; }
  template <typename Out>
  void whole(Out& out) const { write_value(out, fraction.val_tutto); }
  template <typename Out>
  void head(Out& out) const { write_value(out, fraction.val_sott); }
  template <typename Out>
  void numerator(Out& out) const {
    difference(fraction.val_tutto, fraction.val_sott, [&out](std::string_view piece) { out.write(piece); });
  }
};

// ... and from those in machine words.
struct ShortNumbers {
  const ShortFraction& fraction;
  bool has_period() const { return fraction.has_period; }
  Denominator denominator() const { return fraction.val_denom; }
  template <typename Out>
  void whole(Out& out) const { write_value(out, fraction.negative, fraction.val_tutto); }
  template <typename Out>
  void head(Out& out) const { write_value(out, fraction.negative, fraction.val_sott); }
  template <typename Out>
  void numerator(Out& out) const {
    write_value(out, fraction.negative, fraction.val_tutto - fraction.val_sott);
  }
};

template <typename Out>
void write_components(Out& out, std::string_view integer, std::string_view antiper,
                      std::string_view period) {
  out.write("Intero : ");
  out.write(integer);
  out.write("\nAntiperiodo : ");
  out.write(antiper);
  out.write("\nPeriodo : ");
  out.write(period);
}

// "Frazione generatrice = (T-S)/D = N/D" with a period, "Frazione generatrice = (S)/D" without,
// behind two line feeds and with none at the end. Without a period the numerator is the integer
// and antiperiod digits alone, which also holds for a period of zeros: 1.5(0) is (15)/10.
template <typename Out, typename Numbers>
void write_fraction_line(Out& out, const Numbers& numbers) {
  out.write("\n\nFrazione generatrice = (");
  if (numbers.has_period()) {
    numbers.whole(out);
    out.write("-");
    numbers.head(out);
    out.write(")/");
    write_denominator(out, numbers.denominator());
    out.write(" = ");
    numbers.numerator(out);
  } else {
    numbers.head(out);
    out.write(")");
  }
  out.write("/");
  write_denominator(out, numbers.denominator());
}

}  // namespace

bool write_answer(Console& console, LineText line) {
  const std::string_view ins = number_text(line.view());
  if (ins.size() <= kShortNumber) {
    if (const std::optional<ShortNumber> number = read_short_number(ins)) {
      ShortText text(console.claim(ShortText::kRoom));
      write_components(text, number->integer, number->antiper, number->period);
      write_fraction_line(text, ShortNumbers{number->fraction});
      console.commit(text.size());
      return true;
    }
  }
  const std::string_view integer = intero(ins);
  const std::string_view antiper = antiperiodo(ins);
  const std::string_view period = periodo(ins);
  const bool well_formed = is_well_formed(ins);
  write_components(console, integer, antiper, period);
  if (well_formed) {
    // The component lines are out: the digits may now be joined in the line itself.
    write_fraction_line(console, LongNumbers{fraction_in_place(line.data, ins.size())});
  } else {
    console.write(kInvalidNotice);
  }
  return well_formed;
}

void run_dialogue(Console& console) {
  LineText line;
  for (;;) {
    console.write(kInstructions);
    if (!console.read_line(kPrompt, line)) {
      // Input is over: end the prompt's line and stop.
      console.write("\n");
      return;
    }
    console.write("\n");
    write_answer(console, line);
    console.write(kMenu);
    if (console.read_key() != kSpaceKey) return;
  }
}

bool answer_numbers(Console& console, const std::vector<std::string_view>& numbers) {
  bool all_well_formed = true;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) console.write("\n");
    std::string line(numbers[i]);
    all_well_formed = write_answer(console, {&line[0], line.size()}) && all_well_formed;
    console.write("\n");
  }
  return all_well_formed;
}
