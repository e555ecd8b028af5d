#include "dialogue/plural_rule.h"

#include <gtest/gtest.h>

namespace {

struct Form {
  const char* expression;
  unsigned long count;
  unsigned long form;
};

// Rules as catalogs write them, from two forms to four, each at the counts where it turns.
const Form kForms[] = {
    {"(n != 1)", 0, 1},
    {"(n != 1)", 1, 0},
    {"(n != 1)", 2, 1},
    {"(n > 1)", 0, 0},  // Brazilian Portuguese: 0 and 1 take the singular
    {"(n > 1)", 1, 0},
    {"(n > 1)", 2, 1},
    {"0", 7, 0},
    {"n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2", 1, 0},  // Polish
    {"n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2", 3, 1},
    {"n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2", 13, 2},
    {"n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2", 22, 1},
    {"n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2", 25, 2},
    {"(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)", 21, 0},  // Russian
    {"(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)", 11, 2},
    {"n==1 ? 0 : n==2 ? 1 : (n>2 && n<7) ? 2 : 3", 5, 2},  // a four-form rule, right to left
    {"!(n == 1)", 1, 0},
    {"!(n == 1)", 4, 1},
    {"(n - 1) * 2 / 2 <= 0 ? 0 : 1", 1, 0},
    {"(n - 1) * 2 / 2 <= 0 ? 0 : 1", 3, 1},
};

TEST(PluralRule, EachRuleGivesTheFormOfEachCount) {
  for (const Form& form : kForms) {
    SCOPED_TRACE(std::string(form.expression) + " at " + std::to_string(form.count));
    const auto rule = PluralRule::read(form.expression);
    ASSERT_TRUE(rule.has_value());
    EXPECT_EQ(rule->form(form.count), form.form);
  }
}

TEST(PluralRule, AnExpressionThatDoesNotParseIsNoRule) {
  for (const char* expression : {"", "n !=", "(n != 1", "n != 1)", "n ? 1", "m != 1", "n % 0", "n / (n - n)", "1 2"}) {
    SCOPED_TRACE(expression);
    EXPECT_FALSE(PluralRule::read(expression).has_value());
  }
}

TEST(PluralRule, TheHeaderGivesItsRuleAndTheDefaultWithoutOne) {
  const auto brazil = PluralRule::read_header(
      "Content-Type: text/plain; charset=UTF-8\nPlural-Forms: nplurals=2; plural=(n > 1);\n");
  ASSERT_TRUE(brazil.has_value());
  EXPECT_EQ(brazil->form(0), 0U);
  const auto none = PluralRule::read_header("Content-Type: text/plain; charset=UTF-8\n");
  ASSERT_TRUE(none.has_value());
  EXPECT_EQ(none->form(0), 1U);
  EXPECT_EQ(none->form(1), 0U);
  EXPECT_FALSE(PluralRule::read_header("Plural-Forms: nplurals=2; plural=(n >;\n").has_value());
  EXPECT_FALSE(PluralRule::read_header("Plural-Forms: nplurals=2;\n").has_value());
}

}  // namespace
