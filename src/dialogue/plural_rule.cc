#include "dialogue/plural_rule.h"

#include <cstddef>
#include <utility>

namespace {

// Evaluates the expression as it reads it, by recursive descent in C's order of precedence.
// Every count is worked out afresh: the expressions are a few dozen characters, and a form is
// asked for only where the explanation says a count.
class Evaluator {
 public:
  Evaluator(std::string_view text, unsigned long n) : text_(text), n_(n) {}

  std::optional<unsigned long> whole() {
    const unsigned long value = conditional();
    skip_blanks();
    if (failed_ || at_ != text_.size()) return std::nullopt;
    return value;
  }

 private:
  void skip_blanks() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n')) ++at_;
  }
  bool take(std::string_view token) {
    skip_blanks();
    if (text_.substr(at_, token.size()) != token) return false;
    at_ += token.size();
    return true;
  }

  unsigned long conditional() {
    const unsigned long condition = logical_or();
    if (!take("?")) return condition;
    const unsigned long if_true = conditional();
    if (!take(":")) failed_ = true;
    const unsigned long if_false = conditional();
    return condition != 0 ? if_true : if_false;
  }
  unsigned long logical_or() {
    unsigned long value = logical_and();
    while (take("||")) value = (logical_and() != 0) || value != 0 ? 1 : 0;
    return value;
  }
  unsigned long logical_and() {
    unsigned long value = equality();
    while (take("&&")) value = (equality() != 0) && value != 0 ? 1 : 0;
    return value;
  }
  unsigned long equality() {
    unsigned long value = relation();
    for (;;) {
      if (take("==")) {
        value = value == relation() ? 1 : 0;
      } else if (take("!=")) {
        value = value != relation() ? 1 : 0;
      } else {
        return value;
      }
    }
  }
  unsigned long relation() {
    unsigned long value = sum();
    for (;;) {
      if (take("<=")) {
        value = value <= sum() ? 1 : 0;
      } else if (take(">=")) {
        value = value >= sum() ? 1 : 0;
      } else if (take("<")) {
        value = value < sum() ? 1 : 0;
      } else if (take(">")) {
        value = value > sum() ? 1 : 0;
      } else {
        return value;
      }
    }
  }
  unsigned long sum() {
    unsigned long value = product();
    for (;;) {
      if (take("+")) {
        value += product();
      } else if (take("-")) {
        value -= product();
      } else {
        return value;
      }
    }
  }
  unsigned long product() {
    unsigned long value = negation();
    for (;;) {
      const bool times = take("*");
      const bool divided = !times && take("/");
      const bool remainder = !times && !divided && take("%");
      if (!times && !divided && !remainder) return value;
      const unsigned long operand = negation();
      if (times) {
        value *= operand;
      } else if (operand == 0) {
        failed_ = true;
      } else {
        value = divided ? value / operand : value % operand;
      }
    }
  }
  unsigned long negation() {
    // "!=" is an equality, not a negation.
    skip_blanks();
    if (at_ + 1 < text_.size() && text_[at_] == '!' && text_[at_ + 1] != '=') {
      ++at_;
      return negation() == 0 ? 1 : 0;
    }
    return primary();
  }
  unsigned long primary() {
    if (take("(")) {
      const unsigned long value = conditional();
      if (!take(")")) failed_ = true;
      return value;
    }
    if (take("n")) return n_;
    skip_blanks();
    const std::size_t begin = at_;
    unsigned long value = 0;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
      value = value * 10 + static_cast<unsigned long>(text_[at_] - '0');
      ++at_;
    }
    if (at_ == begin) failed_ = true;
    return value;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  unsigned long n_;
  bool failed_ = false;
};

}  // namespace

std::optional<PluralRule> PluralRule::read(std::string_view expression) {
  // A few counts stand for all: an expression that parses for them parses for every count, and
  // one that divides by zero does so for some of them in every rule a language has.
  for (const unsigned long count : {0UL, 1UL, 2UL, 5UL, 11UL, 21UL, 101UL, 1000000UL}) {
    if (!Evaluator(expression, count).whole()) return std::nullopt;
  }
  return PluralRule(std::string(expression));
}

std::optional<PluralRule> PluralRule::read_header(std::string_view header) {
  const std::size_t line = header.find("Plural-Forms:");
  if (line == std::string_view::npos) return PluralRule();
  const std::size_t plural = header.find("plural=", line);
  const std::size_t end = plural == std::string_view::npos ? plural : header.find(';', plural);
  if (end == std::string_view::npos) return std::nullopt;
  return read(header.substr(plural + 7, end - plural - 7));
}

unsigned long PluralRule::form(unsigned long count) const {
  return Evaluator(expression_, count).whole().value_or(0);
}
