/*
 * Checks how a number text is cut into integer part, antiperiod and period, which texts are well
 * formed, and what is trimmed from the end of a line. The splitters are called in their
 * one-argument form, which scans the text anew for each component, and they must answer for
 * malformed texts too. Being well formed is a separate question: 5.3(4)7 splits into 5, 3 and 4
 * and yet is refused.
 */
#include "conversion/split.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The components returned for a row are views into its `numero` or into constant texts, so the row
// must outlive them.
struct SplitCase {
  std::string numero;
  std::string integer;
  std::string antiper;
  std::string period;
};

// " " is the one-space fallback of an absent antiperiod or period.
const SplitCase kSplitCases[] = {
    {"5.34(567)", "5", "34", "567"},
    {"1.2(3)", "1", "2", "3"},
    {"5", "5", " ", " "},
    {"5.34", "5", "34", " "},
    {".5", "0", "5", " "},
    {"5.", "5", "", " "},
    {"5.(3)", "5", "", "3"},
    {"0.(3)", "0", "", "3"},
    {".(3)", "0", "", "3"},
    {"00.5", "0", "5", " "},
    {"05.30", "05", "30", " "},
    {"-5.3", "-5", "3", " "},
    {"-0.5", "-0", "5", " "},
    {" -0.5", "-0", "5", " "},
    {"-.5", "-0", "5", " "},
    {"+0.5", "0", "5", " "},
    {"+5.3", "+5", "3", " "},
    {" 5.3", " 5", "3", " "},
    // Only a space and a tab are blanks ahead of the number: another control byte is a
    // character that is not a digit.
    {" \t-0.5", "-0", "5", " "},
    {"\v5.3", "0", "3", " "},
    {"\f-0.5", "0", "5", " "},
    {"5.3()", "5", "3", ""},
    {"5.3(", "5", "3", ""},
    {"5.3(4", "5", "3", "4"},
    {"5.3(4)7", "5", "3", "4"},
    {"5.3(04)", "5", "3", "04"},
    {"5.3(4(5)6)", "5", "3", "4(5"},
    {"5.3.4", "5", "3.4", " "},
    {"5(3).2", "5(3)", "2", "3"},
    {"5(3).2(4)", "5(3)", "2(4)", "3"},
    {"5.3)(4", "5", "3)", "4"},
    {"5.3)4(5)", "5", "3)4", "5)"},
    {"", "0", " ", " "},
    {"abc", "0", " ", " "},
    {"5a.3", "5a", "3", " "},
    {"a5.3", "0", "3", " "},
    {"0x5.1", "0", "1", " "},
    {"--5", "-0", " ", " "},
    {"123456789012345678", "123456789012345678", " ", " "},
    {"1234567890123456789", "1234567890123456789", " ", " "},
    {"2147483648.1", "2147483648", "1", " "},
    {"99999999999999999999999.1", "99999999999999999999999", "1", " "},
    // A "(" without a "." has an empty antiperiod, a ")" without a "(" an empty period.
    {"5(3)", "5(3)", "", "3"},
    {"(3)", "0", "", "3"},
    {"(", "0", "", ""},
    {"5.3)", "5", "3)", ""},
    {")", "0", " ", ""},
};

// Markers out of order show the rule best: in "5(3).2" the integer part runs to the "." and is
// "5(3)", the antiperiod finds no "(" behind the "." and runs to the end, and the period is still
// "3".
TEST(Split, EveryComponentOfTheTable) {
  for (const SplitCase& c : kSplitCases) {
    SCOPED_TRACE("numero: \"" + c.numero + "\"");
    EXPECT_EQ(intero(c.numero), c.integer);
    EXPECT_EQ(antiperiodo(c.numero), c.antiper);
    EXPECT_EQ(periodo(c.numero), c.period);
  }
}

TEST(Split, NoMarkerMeansTheWholeTextIsTheIntegerPart) {
  // Long enough to leave the byte-by-byte scan after 16 digits and go on in steps of 64 and then 8
  // bytes.
  const std::string lungo(100000, '7');
  EXPECT_EQ(intero(lungo), lungo);
  EXPECT_EQ(antiperiodo(lungo), " ");
  EXPECT_EQ(periodo(lungo), " ");
}

TEST(Split, NulAndHighBytesAreOrdinaryCharacters) {
  // The length is given because a string built from the literal alone would end at the NUL.
  const std::string numero("5\0.3\xff(4\x80)", 9);
  EXPECT_EQ(intero(numero), std::string("5\0", 2));
  EXPECT_EQ(antiperiodo(numero), "3\xff");
  EXPECT_EQ(periodo(numero), "4\x80");
}

TEST(WellFormed, TheAskedFormAndItsLenientVariantsOnly) {
  // Any group of digits may be empty and the closing ")" may be absent, so a lone sign and the
  // empty text pass too.
  for (const char* numero : {"5", "5.", ".5", "+5.3", "-5.(3)", "5.3(", "5.3(4", "5.3()", "",
                             " 5.3", "5.34(567)", "0.(9)", "-", "+", ".", ".(", "\t-12.0(0)",
                             " \t 5", "5,3", ",5", "-5,(3)", "5,34(567)"}) {
    EXPECT_TRUE(is_well_formed(numero)) << '"' << numero << '"';
  }
  // A "(" needs a "." ahead of it and a ")" needs a "(", which refuses "5(3)" and "5.3)". "5.3 "
  // fails for its trailing blank, which `number_text` takes off.
  for (const char* numero : {"5.3.4", "5(3).2", "5.3(4)7", "5a.3", "a5.3", "abc", "0x5.1", "5,3,4", "5.3,4", "5,,3",
                             "1e5", "5(3)", "--5", "5 .3", "5.3 ", "(3)", "5.3)", "5.3(4))",
                             "5.3((4)", "+-5", "- 5", ")", "\v5", "5\f", "\n5", "\r5", " \v5",
                             "5.3\n"}) {
    EXPECT_FALSE(is_well_formed(numero)) << '"' << numero << '"';
  }
}

// Blanks are a space and a tab: any other control byte is a character of the number.
TEST(NumberText, DropsTrailingBlanksOnly) {
  EXPECT_EQ(number_text("5.3 \t \t"), "5.3");
  // Trimming goes backwards and stops at the first character that is not a blank, so the space
  // ahead of the "\v" stays.
  EXPECT_EQ(number_text("5.3 \v"), "5.3 \v");
  EXPECT_EQ(number_text("5.3\f \t"), "5.3\f");
  // A line ending is not a blank: it stays, and would make the text malformed.
  EXPECT_EQ(number_text("5.3\r\n"), "5.3\r\n");
  EXPECT_EQ(number_text("  5.3"), "  5.3");
  EXPECT_EQ(number_text(" 5 .3 "), " 5 .3");
  // With nothing but blanks the trimming runs down to length 0 and stops there.
  EXPECT_EQ(number_text("   "), "");
  EXPECT_EQ(number_text(""), "");
}

}  // namespace
