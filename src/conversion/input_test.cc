#include "conversion/input.h"

#include <gtest/gtest.h>

#include <string>

#include "conversion/split.h"

namespace {

struct InputCase {
  std::string line;
  InputKind kind;
  // For a fraction, its parts as typed.
  bool negative = false;
  std::string numerator{}, denominator{};
};

const InputCase kCases[] = {
    // Fractions.
    {"7/12", InputKind::kFraction, false, "7", "12"},
    {"19779/3700", InputKind::kFraction, false, "19779", "3700"},
    {"-7/12", InputKind::kFraction, true, "7", "12"},
    {"+3/4", InputKind::kFraction, false, "3", "4"},
    {"007/012", InputKind::kFraction, false, "007", "012"},
    {"0/5", InputKind::kFraction, false, "0", "5"},
    {"-0/5", InputKind::kFraction, true, "0", "5"},
    {"1/0", InputKind::kFraction, false, "1", "0"},
    {" \t-22/7", InputKind::kFraction, true, "22", "7"},
    // Trailing blanks are no part of the number text, nor of a denominator.
    {"1/2 \t ", InputKind::kFraction, false, "1", "2"},
    {std::string(40, '9') + "/" + std::string(30, '1'), InputKind::kFraction, false,
     std::string(40, '9'), std::string(30, '1')},
    // Numbers, the empty one among them.
    {"5.34(567)", InputKind::kNumber},
    {"7", InputKind::kNumber},
    {"0.(3)", InputKind::kNumber},
    {" \t-0.(3) \t", InputKind::kNumber},
    {"", InputKind::kNumber},
    {" \t", InputKind::kNumber},
    // Neither: the neighbours of a fraction.
    {"/", InputKind::kMalformed},
    {"1/", InputKind::kMalformed},
    {"/2", InputKind::kMalformed},
    {"1//2", InputKind::kMalformed},
    {"1/2/3", InputKind::kMalformed},
    {"1.5/2", InputKind::kMalformed},
    {"1/2.5", InputKind::kMalformed},
    {"1 /2", InputKind::kMalformed},
    {"1/ 2", InputKind::kMalformed},
    {"+/2", InputKind::kMalformed},
    {"-/2", InputKind::kMalformed},
    {"+-1/2", InputKind::kMalformed},
    {"--1/2", InputKind::kMalformed},
    {"1/+2", InputKind::kMalformed},
    {"1/-2", InputKind::kMalformed},
    {"(1)/2", InputKind::kMalformed},
    {"1/2)", InputKind::kMalformed},
    {"1(2)/3", InputKind::kMalformed},
    {"a/2", InputKind::kMalformed},
    {"1/2a", InputKind::kMalformed},
    {"1\\2", InputKind::kMalformed},
    // Control bytes other than a space and a tab are no blanks: they make the line malformed.
    {"1/2\n", InputKind::kMalformed},
    {"\v1/2", InputKind::kMalformed},
    {"\v5", InputKind::kMalformed},
    {"5\f", InputKind::kMalformed},
    {"5\r", InputKind::kMalformed},
    // Neither: numbers out of form.
    {"5.3.4", InputKind::kMalformed},
    {"5 .3", InputKind::kMalformed},
    {"abc", InputKind::kMalformed},
};

const char* name_of(InputKind kind) {
  switch (kind) {
    case InputKind::kNumber:
      return "number";
    case InputKind::kFraction:
      return "fraction";
    case InputKind::kMalformed:
      return "malformed";
    case InputKind::kExpression:
      return "expression";
  }
  return "?";
}

TEST(ReadInput, KindOfEveryLineAndTheFractionsParts) {
  for (const InputCase& c : kCases) {
    SCOPED_TRACE('"' + c.line + '"');
    const Input input = read_input(c.line);
    EXPECT_STREQ(name_of(input.kind), name_of(c.kind));
    if (c.kind != InputKind::kFraction) continue;
    EXPECT_EQ(input.fraction.negative, c.negative);
    EXPECT_EQ(input.fraction.numerator, c.numerator);
    EXPECT_EQ(input.fraction.denominator, c.denominator);
  }
}

// Whatever the line is, its text and shape are the number's: a malformed line's components come
// from them as from the line without its trailing blanks.
TEST(ReadInput, TheNumberTextAndItsShape) {
  for (const char* line : {"5.34(567) \t", "5.3.4 ", "1/2\t", " -1/2 ", "5\f", "\v5.(3)", ""}) {
    SCOPED_TRACE('"' + std::string(line) + '"');
    const Input input = read_input(line);
    const std::string_view text = number_text(line);
    EXPECT_EQ(input.text, text);
    EXPECT_EQ(intero(input.text, input.shape), intero(text));
    EXPECT_EQ(antiperiodo(input.text, input.shape), antiperiodo(text));
    EXPECT_EQ(periodo(input.text, input.shape), periodo(text));
    EXPECT_EQ(input.shape.well_formed, is_well_formed(text));
  }
  const Input malformed = read_input("5.3.4 ");
  EXPECT_EQ(malformed.text, "5.3.4");
  EXPECT_EQ(intero(malformed.text, malformed.shape), "5");
  EXPECT_EQ(antiperiodo(malformed.text, malformed.shape), "3.4");
  EXPECT_EQ(periodo(malformed.text, malformed.shape), " ");
}

}  // namespace
