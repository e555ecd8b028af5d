// The plural rule of a catalog: the C expression of its Plural-Forms header, such as
// "(n != 1)" or "(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)", which
// says which of a text's forms goes with a count.
#ifndef FRAZIONE_DIALOGUE_PLURAL_RULE_H_
#define FRAZIONE_DIALOGUE_PLURAL_RULE_H_

#include <optional>
#include <string>
#include <string_view>

class PluralRule {
 public:
  /// Italian's and English's rule: the first form for 1, the second for every other count.
  PluralRule() = default;
  /// The rule written in `expression`, in gettext's grammar (n, integers, parentheses, ! * / % +
  /// - < > <= >= == != && || and ?:); none when it does not parse or divides by zero.
  static std::optional<PluralRule> read(std::string_view expression);
  /// The rule of a catalog's header: its "plural=" up to the ";" in the Plural-Forms line; the
  /// default when the header has none.
  static std::optional<PluralRule> read_header(std::string_view header);
  /// Which form goes with `count`.
  unsigned long form(unsigned long count) const;

 private:
  explicit PluralRule(std::string expression) : expression_(std::move(expression)) {}
  std::string expression_ = "n != 1";
};

#endif  // FRAZIONE_DIALOGUE_PLURAL_RULE_H_
