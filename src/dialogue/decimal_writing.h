// A decimal as the program writes it, integer.antiperiod(period) with the language's separator,
// or the words that stand in its place past a limit: for every writer of an answer's text.
#ifndef FRAZIONE_DIALOGUE_DECIMAL_WRITING_H_
#define FRAZIONE_DIALOGUE_DECIMAL_WRITING_H_

#include <string>
#include <string_view>

#include "conversion/fraction_to_decimal.h"
#include "conversion/limits.h"
#include "dialogue/language.h"
#include "dialogue/texts.h"

/// Writes `integer`, then the separator and `antiperiod` where it or `period` has digits, then
/// `period` between brackets where it has some, in pieces: a period of millions of digits is
/// never copied.
template <typename Out>
void write_decimal_digits(Out& out, std::string_view integer, std::string_view antiperiod, std::string_view period) {
  out.write(integer);
  if (!antiperiod.empty() || !period.empty()) {
    out.write(std::string_view(&current_language().separator, 1));
    out.write(antiperiod);
  }
  if (!period.empty()) {
    out.write("(");
    out.write(period);
    out.write(")");
  }
}

/// Writes `decimal`, its integer part written as `integer` (with its sign), or what stands in
/// its place where it was not found within `limits`; nothing for a zero denominator.
template <typename Out>
void write_expansion(Out& out, const DecimalExpansion& decimal, std::string_view integer, const Limits& limits) {
  switch (decimal.end) {
    case ExpansionEnd::kProved:
      write_decimal_digits(out, integer, decimal.antiperiod, decimal.period);
      break;
    case ExpansionEnd::kDigitLimit:
      out.write(fill(texts::kDecimalNotFound, {std::to_string(decimal.antiperiod.size() + decimal.period.size())}));
      break;
    case ExpansionEnd::kSizeLimit:
      out.write(fill(texts::kDecimalNotComputed, {std::to_string(limits.big_integer_digits)}));
      break;
    case ExpansionEnd::kZeroDenominator:
      break;
  }
}

#endif  // FRAZIONE_DIALOGUE_DECIMAL_WRITING_H_
