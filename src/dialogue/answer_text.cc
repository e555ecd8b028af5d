#include "dialogue/answer_text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>

#include "conversion/word_arithmetic.h"
#include "dialogue/decimal_writing.h"
#include "dialogue/expression_text.h"
#include "dialogue/language.h"
#include "dialogue/short_text.h"
#include "dialogue/texts.h"

namespace {

static_assert(ShortText::kRoom <= Console::kLeastOutputSize, "a short answer fits any console");

// A text of at most a given length, for a line that is shown only when it is short: once a write
// would pass the length, nothing more is kept.
class CappedText {
 public:
  explicit CappedText(std::size_t most) : most_(most) {}
  void write(std::string_view piece) {
    if (over_ || piece.size() > most_ - text_.size()) {
      over_ = true;
      return;
    }
    text_ += piece;
  }
  void write_repeated(char c, std::size_t count) {
    if (over_ || count > most_ - text_.size()) {
      over_ = true;
      return;
    }
    text_.append(count, c);
  }
  std::string text() const { return over_ ? std::string() : text_; }

 private:
  std::size_t most_;
  std::string text_;
  bool over_ = false;
};

template <typename Out>
void write_word(Out& out, std::uint64_t word) {
  char digits[20];
  const auto end = std::to_chars(digits, digits + sizeof digits, word).ptr;
  out.write(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void write_word(ShortText& out, std::uint64_t word) { out.write_number(word); }

template <typename Out>
void write_term(Out& out, const Term& term) {
  if (term.negative) out.write("-");
  if (term.in_word) {
    write_word(out, term.word);
  } else {
    out.write(term.is_zero() ? std::string_view("0") : term.digits);
  }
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

template <typename Out>
void write_numerator_to(Out& out, const Fraction& fraction) {
  if (fraction.val_tutto.in_word) {
    const std::uint64_t magnitude = fraction.val_tutto.word - fraction.val_sott.word;
    if (fraction.val_tutto.negative && magnitude > 0) out.write("-");
    write_word(out, magnitude);
    return;
  }
  write_numerator(fraction, [&out](std::string_view piece) { out.write(piece); });
}

template <typename Out>
void write_components(Out& out, const Components& components) {
  out.write(texts::kInteger);
  out.write(components.integer);
  out.write(texts::kAntiperiod);
  out.write(components.antiper);
  out.write(texts::kPeriod);
  out.write(components.period);
}

// "Frazione generatrice = (T-S)/D = N/D" with a period, "Frazione generatrice = (S)/D" without.
// Without a period the numerator is the integer and antiperiod digits alone, which also holds for
// a period of zeros: 1.5(0) is (15)/10.
template <typename Out>
void write_fraction_line(Out& out, const Fraction& fraction) {
  out.write(texts::kFractionLine);
  out.write("(");
  if (fraction.has_period) {
    write_term(out, fraction.val_tutto);
    out.write("-");
    write_term(out, fraction.val_sott);
    out.write(")/");
    write_denominator(out, fraction.val_denom);
    out.write(" = ");
    write_numerator_to(out, fraction);
  } else {
    write_term(out, fraction.val_sott);
    out.write(")");
  }
  out.write("/");
  write_denominator(out, fraction.val_denom);
}

template <typename Out>
void write_reduced_line(Out& out, const Answer& answer) {
  if (answer.reduction != Reduction::kFound) {
    out.write(fill(texts::kNotReduced, {std::to_string(answer.limits.big_integer_digits)}));
    return;
  }
  out.write(texts::kReducedLine);
  out.write(signed_numerator(answer_is_negative(answer), *answer.reduced));
  if (answer.reduced->denominator != "1") {
    out.write("/");
    out.write(answer.reduced->denominator);
  }
}

// The decimal of a fraction answer, in pieces: a period may have millions of digits, and it goes
// out as it stands in the answer, never copied into a text.
template <typename Out>
void write_decimal(Out& out, const Answer& answer) {
  write_expansion(out, answer.decimal->expansion, answer.decimal->integer, answer.limits);
}

template <typename Out>
void write_decimal_line(Out& out, const Answer& answer) {
  const DecimalAnswer& decimal = *answer.decimal;
  out.write(texts::kDecimalLine);
  if (decimal.negative) out.write("-");
  out.write(decimal.numerator);
  out.write("/");
  out.write(decimal.denominator);
  out.write(" = ");
  write_decimal(out, answer);
}

// What is wrong with a malformed number.
std::string_view malformed_notice(const Input& input) {
  switch (input.fault) {
    case NotationFault::kNone:
      break;
    case NotationFault::kPeriodUnknown:
      return texts::kPeriodUnknownNotice;
    case NotationFault::kBadMarks:
      return texts::kBadMarksNotice;
    case NotationFault::kComma:
      return texts::kCommaNotice;
  }
  return texts::kInvalidNotice;
}

// Every line but the components', in the order they are shown.
template <typename Out>
void write_result_lines(Out& out, const Answer& answer) {
  switch (answer.kind()) {
    case InputKind::kNumber:
      write_fraction_line(out, answer.number.fraction);
      break;
    case InputKind::kFraction:
      if (answer.decimal->expansion.end == ExpansionEnd::kZeroDenominator) {
        out.write(texts::kZeroDenominatorNotice);
        return;
      }
      write_decimal_line(out, answer);
      break;
    case InputKind::kMalformed:
      out.write(malformed_notice(answer.input));
      if (answer.expression) out.write(expression_fault_line(answer));
      return;
    case InputKind::kExpression:
      return;
  }
  if (answer.options.reduce) write_reduced_line(out, answer);
}

// A number whose terms are in machine words: its components and fraction line gathered in one
// piece in the console's output buffer, where they fit. Compiled in one piece, so that the text's
// length and room stay in registers rather than being read back from memory after every byte.
#if defined(__GNUC__)
__attribute__((flatten))
#endif
bool gather_short_answer(Console& console, const Components& components, const Fraction& fraction) {
  ShortText text(console.claim(ShortText::kRoom), ShortText::kRoom);
  write_components(text, components);
  write_fraction_line(text, fraction);
  if (!text.fits()) return false;
  console.commit(text.size());
  return true;
}

// The line that says how a number with dots was read, in the form the explanation writes it:
// its digits as they stand in the answer, since a long one's have been joined in the line.
template <typename Out>
void write_read_as(Out& out, const Answer& answer) {
  const Fraction& fraction = answer.number.fraction;
  const std::string_view typed = answer.number.typed_integer;
  const std::string_view integer = without_leading_zeros(typed.substr(std::min(typed.find_first_not_of("+-"), typed.size())));
  out.write(texts::kReadAs);
  if (answer_is_negative(answer)) out.write("-");
  out.write(integer.empty() ? kZero : integer);
  out.write(std::string_view(&current_language().separator, 1));
  out.write(fraction.antiper);
  out.write("(");
  out.write(fraction.period);
  out.write(")");
  out.write(texts::kReadAsEnd);
}

// The answer's lines, to `out`. A short number's are gathered where they will go out, in the
// console's output buffer, and handed to the console alone: none is long. One that did not fit,
// which has not been handed on, is written as any other.
template <typename Out>
void write_lines(Console& console, Out& out, const Answer& answer) {
  if (answer.kind() == InputKind::kExpression) {
    write_expression_lines(console, answer);
    return;
  }
  const Components components = components_of(answer);
  if (answer.input.notation == Notation::kDots && answer.kind() == InputKind::kNumber) {
    write_read_as(out, answer);
  }
  if (answer.kind() == InputKind::kNumber && answer.number.fraction.val_tutto.in_word &&
      answer.input.text.size() <= ShortText::kLongestNumber &&
      gather_short_answer(console, components, answer.number.fraction)) {
    if (answer.options.reduce) write_reduced_line(console, answer);
    return;
  }
  write_components(out, components);
  write_result_lines(out, answer);
}

// The console, with a watcher told of each piece written and of each line's end.
class WatchedConsole {
 public:
  WatchedConsole(Console& console, LineWatcher& watcher) : console_(console), watcher_(watcher) {}
  void write(std::string_view text) {
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
      piece(text.substr(0, end));
      watcher_.end_line();
      console_.write("\n");
      text.remove_prefix(end + 1);
    }
    piece(text);
  }
  void write_repeated(char c, std::size_t count) {
    watcher_.write_repeated(c, count);
    console_.write_repeated(c, count);
  }

 private:
  void piece(std::string_view text) {
    if (text.empty()) return;
    watcher_.write(text);
    console_.write(text);
  }
  Console& console_;
  LineWatcher& watcher_;
};

}  // namespace

std::size_t decimal_text_length(const Answer& answer) {
  const DecimalExpansion& decimal = answer.decimal->expansion;
  if (decimal.end != ExpansionEnd::kProved) {
    // The words that stand in its place are short: written out, they are counted.
    CappedText text(std::numeric_limits<std::size_t>::max());
    write_decimal(text, answer);
    return text.text().size();
  }
  return answer.decimal->integer.size() + (has_point(decimal) ? 1 + decimal.antiperiod.size() : 0) +
         (decimal.period.empty() ? 0 : 2 + decimal.period.size());
}

void write_answer_lines(Console& console, const Answer& answer) { write_lines(console, console, answer); }

void write_answer_lines(Console& console, const Answer& answer, LineWatcher& watcher) {
  WatchedConsole out{console, watcher};
  write_lines(console, out, answer);
}

std::string last_answer_line(const Answer& answer, std::size_t most) {
  CappedText line(most + 2);
  switch (answer.kind()) {
    case InputKind::kExpression:
      return last_expression_line(answer, most);
    case InputKind::kMalformed:
      line.write(malformed_notice(answer.input));
      break;
    case InputKind::kFraction: {
      const DecimalExpansion& decimal = answer.decimal->expansion;
      if (decimal.end == ExpansionEnd::kZeroDenominator) {
        line.write(texts::kZeroDenominatorNotice);
      } else if (answer.options.reduce) {
        write_reduced_line(line, answer);
      } else if (decimal_text_length(answer) <= most) {
        write_decimal_line(line, answer);
      }
      break;
    }
    case InputKind::kNumber: {
      // A fraction line holds each of its terms at least once: one that holds a long term is
      // long, and the subtraction is not worked out again to tell.
      const Fraction& fraction = answer.number.fraction;
      const Term& longest = fraction.has_period ? fraction.val_tutto : fraction.val_sott;
      if (answer.options.reduce) {
        write_reduced_line(line, answer);
      } else if (longest.in_word || longest.digits.size() <= most) {
        write_fraction_line(line, fraction);
      }
      break;
    }
  }
  const std::string written = line.text();
  const std::string_view text = texts::after_line_feeds(written);
  return text.size() <= most ? std::string(text) : std::string();
}
