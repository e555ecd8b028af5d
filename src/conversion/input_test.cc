#include "conversion/fraction_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FractionText, Fractions) {
  struct Case {
    std::string text;
    bool negative;
    std::string numerator, denominator;
  };
  const Case cases[] = {
      {"7/12", false, "7", "12"},
      {"19779/3700", false, "19779", "3700"},
      {"-7/12", true, "7", "12"},
      {"+3/4", false, "3", "4"},
      {"007/012", false, "007", "012"},
      {"0/5", false, "0", "5"},
      {"-0/5", true, "0", "5"},
      {"1/0", false, "1", "0"},
      {" \t\n\v\f\r-22/7", true, "22", "7"},
      {std::string(40, '9') + "/" + std::string(30, '1'), false, std::string(40, '9'),
       std::string(30, '1')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<FractionText> fraction = read_fraction_text(c.text);
    ASSERT_TRUE(fraction);
    EXPECT_EQ(fraction->negative, c.negative);
    EXPECT_EQ(fraction->numerator, c.numerator);
    EXPECT_EQ(fraction->denominator, c.denominator);
  }
}

TEST(FractionText, MalformedNeighbours) {
  const char* const texts[] = {
      "",      "/",     "1/",    "/2",   "1//2",  "1/2/3", "1.5/2", "1/2.5", "1 /2", "1/ 2",
      "1/2 ",  "+/2",   "-/2",   "+-1/2", "--1/2", "1/+2",  "1/-2",  "(1)/2", "1/2)",  "a/2",
      "1/2a",  "7",     "0.(3)", "1\\2",  "1/2\n",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(read_fraction_text(text));
  }
}

}  // namespace
