// Numbers written with dots or marks, one per line, with what they are read as.
#include "conversion/notation.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct NotationCase {
  const char* text;
  Notation notation;
  NotationFault fault;
  const char* rewritten;  // in parentheses notation; "" when not read
};

constexpr Notation kOwn = Notation::kOwn, kDots = Notation::kDots, kMarks = Notation::kMarks;
constexpr NotationFault kNone = NotationFault::kNone, kUnknown = NotationFault::kPeriodUnknown,
                        kBad = NotationFault::kBadMarks;

// U+0305 (a line over), U+0304 (a macron), U+0307 (a dot above), in UTF-8.
#define LINE "\xCC\x85"
#define MACRON "\xCC\x84"
#define DOT "\xCC\x87"

const NotationCase kCases[] = {
    // Dots: the period is the run written at least twice at the end, the fewest digits ahead of it,
    // then the shortest.
    {"1,24333...", kDots, kNone, "1.24(3)"},
    {"0.252525\xE2\x80\xA6", kDots, kNone, "0.(25)"},
    {"0,12121...", kDots, kNone, "0.(12)"},
    {"0.33...", kDots, kNone, "0.(3)"},
    {"0.211211...", kDots, kNone, "0.(211)"},
    {"0.12222...", kDots, kNone, "0.1(2)"},
    {"-007.5833...", kDots, kNone, "-007.58(3)"},
    {"  +3.1414...", kDots, kNone, "  +3.(14)"},
    {".999...", kDots, kNone, ".(9)"},
    {"0.1234512345123...", kDots, kNone, "0.(12345)"},
    // Digits that repeat nothing: no guess.
    {"0,1234...", kDots, kUnknown, ""},
    {"0.3...", kDots, kUnknown, ""},
    {"0.34\xE2\x80\xA6", kDots, kUnknown, ""},
    // Dots elsewhere are no notation of these.
    {"33...", kOwn, kNone, ""},
    {"0.(3)...", kOwn, kNone, ""},
    {"0....", kOwn, kNone, ""},
    {"0.33..", kOwn, kNone, ""},
    {"0.33....", kOwn, kNone, ""},
    // Marks: a line or a macron over each digit of the period, a dot over its first and last.
    {"0,583" LINE, kMarks, kNone, "0.58(3)"},
    {"0,1" LINE "4" LINE, kMarks, kNone, "0.(14)"},
    {"0,1" MACRON "4" MACRON, kMarks, kNone, "0.(14)"},
    {"0.1" DOT "4" DOT, kMarks, kNone, "0.(14)"},
    {"0.1" DOT "23" DOT, kMarks, kNone, "0.(123)"},
    {"0.58" DOT, kMarks, kNone, "0.5(8)"},
    {"-05.3" LINE, kMarks, kNone, "-05.(3)"},
    {" 12,04" MACRON "5" MACRON, kMarks, kNone, " 12.0(45)"},
    // Marks that do not stand over one run at the end of the decimals.
    {"5" LINE ".3", kMarks, kBad, ""},
    {"5" LINE, kMarks, kBad, ""},
    {"0.1" LINE "2", kMarks, kBad, ""},
    {"0.1" LINE "2" "3" LINE, kMarks, kBad, ""},
    {"0.1" DOT "2" DOT "3" DOT, kMarks, kBad, ""},
    {"0.1" DOT "2", kMarks, kBad, ""},
    {"0.1" LINE "2" MACRON, kMarks, kBad, ""},
    {"0.3" LINE MACRON, kMarks, kBad, ""},
    {"0.3" LINE LINE, kMarks, kBad, ""},
    {"0.(3" LINE ")", kMarks, kBad, ""},
    {"0.3" LINE "(3)", kMarks, kBad, ""},
    {"0.3" LINE "...", kMarks, kBad, ""},
    // A mark over no digit, and broken UTF-8, are other bytes: the text stays what it is.
    {"0." LINE "5", kOwn, kNone, ""},
    {"-" LINE "5", kOwn, kNone, ""},
    {"0.5\xCC", kOwn, kNone, ""},
    {"0.5\xE2\x80", kOwn, kNone, ""},
    {"5,3,4", kOwn, kNone, ""},
    {"abc", kOwn, kNone, ""},
};

TEST(Notation, EachWritingAndWhatItIsReadAs) {
  for (const NotationCase& c : kCases) {
    SCOPED_TRACE(c.text);
    const NotationReading reading = read_notation(c.text);
    EXPECT_EQ(reading.notation, c.notation);
    EXPECT_EQ(reading.fault, c.fault);
    EXPECT_EQ(reading.rewritten, c.rewritten);
  }
}

// A long run behind the dots is read in one pass, not by trying every start and length.
TEST(Notation, ALongRunOfDigitsBehindDots) {
  const std::string digits = "1" + std::string(200000, '7') + "...";
  const NotationReading reading = read_notation("0." + digits);
  EXPECT_EQ(reading.rewritten, "0.1(7)");
}

}  // namespace
