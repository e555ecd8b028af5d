#include "dialogue/short_answer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "string_console.h"

namespace {

// What the short route wrote for `number`, handed to it as the console hands out a line, with
// bytes behind it that may be read; "(general route)" when it left the number to that route.
std::string short_answer_to(const std::string& number) {
  StringConsole console("");
  std::string line = number;
  line.append(LineText::kReadableBehind, '(');
  ShortAnswer writer;
  if (!writer.write(console.console, {&line[0], number.size()})) return "(general route)";
  return console.output();
}

std::string answer(const std::string& integer, const std::string& antiperiod, const std::string& period,
                   const std::string& fraction) {
  return "\nIntero : " + integer + "\nAntiperiodo : " + antiperiod + "\nPeriodo : " + period +
         "\n\nFrazione generatrice = " + fraction +
         "\n\n*   Space   *         Altro numero\n*   Altro tasto   *     Fine\n";
}

struct Case {
  const char* number;
  std::string expected;
};

// The edges of the short route: parts missing or empty, signs, leading zeros, all nines, a
// numerator shorter than the whole number, and numbers across the widths of its steps, of 19,
// 20, 38 and 39 digits and of 16, 17, 48, 49 and 64 characters.
TEST(ShortAnswer, WritesTheComponentsAndTheFractionLine) {
  const Case cases[] = {
      {"12.3(45)", answer("12", "3", "45", "(12345-123)/990 = 12222/990")},
      {"-1.2(3)", answer("-1", "2", "3", "(-123--12)/90 = -111/90")},
      {"+0012.30(045)", answer("+0012", "30", "045", "(1230045-1230)/99900 = 1228815/99900")},
      {"007.0(5)", answer("007", "0", "5", "(705-70)/90 = 635/90")},
      {"-0.(3)", answer("-0", "", "3", "(-3-0)/9 = -3/9")},
      {"-0.5", answer("-0", "5", " ", "(-5)/10")},
      {"0.(9)", answer("0", "", "9", "(9-0)/9 = 9/9")},
      {"99999999.(9)", answer("99999999", "", "9", "(999999999-99999999)/9 = 900000000/9")},
      {"1.0(5)", answer("1", "0", "5", "(105-10)/90 = 95/90")},
      {"1.0000000000000000(1)",
       answer("1", "0000000000000000", "1",
              "(100000000000000001-10000000000000000)/90000000000000000 = 90000000000000001/90000000000000000")},
      {"1.5(00)", answer("1", "5", "00", "(15)/10")},
      {"1,5(3)", answer("1", "5", "3", "(153-15)/90 = 138/90")},
      {"5", answer("5", " ", " ", "(5)/1")},
      {"5.", answer("5", "", " ", "(5)/1")},
      {".5(", answer("0", "5", "", "(5)/10")},
      {"-.()", answer("-0", "", "", "(0)/1")},
      {"-", answer("-0", " ", " ", "(0)/1")},
      {"", answer("0", " ", " ", "(0)/1")},
      // 16 and 17, 48 and 49 characters: the edges of the scan's blocks.
      {"123456.1234(123)",
       answer("123456", "1234", "123", "(1234561234123-1234561234)/9990000 = 1233326672889/9990000")},
      {"-123456.1234(123)",
       answer("-123456", "1234", "123", "(-1234561234123--1234561234)/9990000 = -1233326672889/9990000")},
      {"123456789012345678.1234567890123456(12345678901)",
       answer("123456789012345678", "1234567890123456", "12345678901",
              "(123456789012345678123456789012345612345678901-1234567890123456781234567890123456)/"
              "999999999990000000000000000 = "
              "123456789011111110233333332231111044455555445/999999999990000000000000000")},
      {"123456789012345678.1234567890123456(123456789012)",
       answer("123456789012345678", "1234567890123456", "123456789012",
              "(1234567890123456781234567890123456123456789012-1234567890123456781234567890123456)/"
              "9999999999990000000000000000 = "
              "1234567890122222213344444433342221555566665556/9999999999990000000000000000")},
      {"1234567890.12345678(9)",
       answer("1234567890", "12345678", "9",
              "(1234567890123456789-123456789012345678)/900000000 = 1111111101111111111/900000000")},
      {"12345678901234567890.1(2)",
       answer("12345678901234567890", "1", "2",
              "(1234567890123456789012-123456789012345678901)/90 = 1111111101111111110111/90")},
      {"1234567890123.4567890123456(789012345678)",
       answer("1234567890123", "4567890123456", "789012345678",
              "(12345678901234567890123456789012345678-12345678901234567890123456)/"
              "9999999999990000000000000 = "
              "12345678901222222211222222221122222222/9999999999990000000000000")},
      {"1234567890123.4567890123456(7890123456789)",
       answer("1234567890123", "4567890123456", "7890123456789",
              "(123456789012345678901234567890123456789-12345678901234567890123456)/"
              "99999999999990000000000000 = "
              "123456789012333333222333333322233333333/99999999999990000000000000")},
      {"999999999999999999999999999999.999999999999999(9999999999999999)",
       answer("999999999999999999999999999999", "999999999999999", "9999999999999999",
              "(9999999999999999999999999999999999999999999999999999999999999-"
              "999999999999999999999999999999999999999999999)/9999999999999999000000000000000 = "
              "9999999999999999000000000000000000000000000000000000000000000/"
              "9999999999999999000000000000000")},
  };
  for (const Case& c : cases) EXPECT_EQ(short_answer_to(c.number), c.expected) << c.number;
}

// A line the short route does not read is left whole to the general one: too long, blanks
// around it, a fraction, or a form that is not a number's.
TEST(ShortAnswer, LeavesEveryOtherLineToTheGeneralRoute) {
  const std::string longest = "999999999999999999999999999999.999999999999999(9999999999999999)";
  const std::vector<std::string> lines = {"1" + longest, " 1.2", "1.2 ", "7/12", "1.2(3)4", "1.2.3", "(3)",
                                          "1.2)", "--1", "1-2", "abc", "0.(3) + 1"};
  for (const std::string& line : lines) {
    EXPECT_EQ(short_answer_to(line), "(general route)") << line;
  }
}

}  // namespace
