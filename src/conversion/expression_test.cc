/*
 * Checks what read_expression makes of a typed line, without working out its value. Its flag tells
 * whether the comma is a decimal separator, and the default Limits set how deep and how long a
 * line may be. Refused lines are checked by fault and place, accepted ones by having no fault or
 * by their operands, piece by piece.
 */
#include "conversion/expression.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct FaultCase {
  std::string line;
  std::size_t place;  // counted in characters from 1
  ExpressionFault fault;
  bool meant;         // whether the line was meant as an expression
};

// An unclosed bracket is reported where it opens, a mismatched or unopened one where it closes:
// "[1 + (2 x 3]" fails at its 12th character, the "]". A missing operand at the end is placed one
// past the last character, so "2 +" gives 4 and the empty line gives 1. Spaces can decide the last
// column: "5 % 2" counts as meant, "5%2" does not.
const FaultCase kFaults[] = {
    {"(1 + 2", 1, ExpressionFault::kUnclosedBracket, true},
    {"[1 + (2 x 3]", 12, ExpressionFault::kMismatchedBracket, true},
    {"{1 + 2)", 7, ExpressionFault::kMismatchedBracket, true},
    {"1 + 2)", 6, ExpressionFault::kUnopenedBracket, true},
    {"1 + 0.(3", 7, ExpressionFault::kUnclosedBracket, true},
    {"2 +", 4, ExpressionFault::kMissingOperand, true},
    {"2 + x 3", 5, ExpressionFault::kMissingOperand, true},
    {"3x - 1", 4, ExpressionFault::kMissingOperand, true},
    {"2 : + 3", 5, ExpressionFault::kMissingOperand, true},
    {"()", 2, ExpressionFault::kMissingOperand, true},
    {"1//2", 3, ExpressionFault::kMissingOperand, true},
    {"2(3)", 2, ExpressionFault::kSideBySide, true},
    {"1.2 (6)", 5, ExpressionFault::kSideBySide, true},
    {"(1 + 2)(3)", 8, ExpressionFault::kSideBySide, true},
    {"2 3", 3, ExpressionFault::kSideBySide, false},
    {"2 x y", 5, ExpressionFault::kUnknownSign, true},
    {"1e5", 2, ExpressionFault::kUnknownSign, false},
    {"2 x é", 5, ExpressionFault::kUnknownSign, true},
    {"2^0.5", 3, ExpressionFault::kBadExponent, true},
    {"2^(1/2)", 4, ExpressionFault::kBadExponent, true},
    {"2^(1 + 1)", 3, ExpressionFault::kBadExponent, true},
    {"2^", 3, ExpressionFault::kMissingOperand, true},
    {"1.2.3 + 1", 1, ExpressionFault::kBadNumber, true},
    {"1 + 1.2.3", 5, ExpressionFault::kBadNumber, true},
    {"1 + 1.(2 + 3)", 7, ExpressionFault::kUnclosedBracket, true},
    {"a + 1", 1, ExpressionFault::kUnknownSign, true},
    {"5 % 2", 3, ExpressionFault::kUnknownSign, true},
    {"5%2", 2, ExpressionFault::kUnknownSign, false},
    {"1 + .", 5, ExpressionFault::kBadNumber, true},
    {"1 + 0.1234...", 5, ExpressionFault::kBadNumber, true},
    {"abc", 1, ExpressionFault::kUnknownSign, false},
    {"-", 2, ExpressionFault::kMissingOperand, false},
    {"", 1, ExpressionFault::kMissingOperand, false},
};

TEST(ReadExpression, EveryFaultAndWhereItIs) {
  for (const FaultCase& c : kFaults) {
    // The loop goes on after a failed check, so the trace tells which line it was.
    SCOPED_TRACE('"' + c.line + '"');
    const ExpressionReading reading = read_expression(c.line, true, Limits());
    EXPECT_EQ(reading.fault, c.fault);
    // The reader's offset starts at 0 and the table's place at 1, hence the added 1.
    EXPECT_EQ(character_count(c.line, reading.fault_at) + 1, c.place);
    EXPECT_EQ(reading.looks_like_expression, c.meant);
  }
}

// Where the comma separates thousands it is no separator, and so no part of a number.
TEST(ReadExpression, TheCommaOnlyWhereItIsTheSeparator) {
  EXPECT_EQ(read_expression("1,5 + 2", true, Limits()).fault, ExpressionFault::kNone);
  // The 1 is read as a whole number, so the fault falls on the comma itself, at offset 5.
  const ExpressionReading reading = read_expression("2 + 1,5", false, Limits());
  EXPECT_EQ(reading.fault, ExpressionFault::kUnknownSign);
  EXPECT_EQ(reading.fault_at, 5u);
}

// A line of brackets, signs or powers inside one another stops at the depth, however long it
// is, and so do too many operations: neither is read by going deeper in the reader's stack.
TEST(ReadExpression, DepthAndOperationsAreBounded) {
  const Limits limits;
  // These brackets are never closed either, so the depth has to be reported before the end of the
  // line is reached.
  EXPECT_EQ(read_expression(std::string(100'000, '(') + "1", true, limits).fault, ExpressionFault::kTooDeep);
  EXPECT_EQ(read_expression(std::string(100'000, '-') + "1", true, limits).fault, ExpressionFault::kTooDeep);
  std::string tower = "2";
  // 200 powers are far fewer than the 1000 additions accepted below, so it is their nesting that
  // stops the line.
  for (int i = 0; i < 200; ++i) tower += "^2";
  EXPECT_EQ(read_expression(tower, true, limits).fault, ExpressionFault::kTooDeep);
  std::string nested = std::string(100, '(') + "1" + std::string(100, ')');
  EXPECT_EQ(read_expression(nested, true, limits).fault, ExpressionFault::kNone);
  std::string sum = "1";
  // 1000 additions over 1001 operands are the most the default limit lets through; a changed
  // default needs a changed count here.
  for (int i = 0; i < 1000; ++i) sum += "+1";
  EXPECT_EQ(read_expression(sum, true, limits).fault, ExpressionFault::kNone);
  sum += "+1";
  const ExpressionReading reading = read_expression(sum, true, limits);
  EXPECT_EQ(reading.fault, ExpressionFault::kTooManyOperations);
  // The last two characters are "+1", so the fault is at the operator that goes over the limit,
  // not at its operand.
  EXPECT_EQ(reading.fault_at, sum.size() - 2);
}

// The operands as typed: a fraction typed as one, a decimal with its period, the notations.
TEST(ReadExpression, Operands) {
  const ExpressionReading reading = read_expression("007 + 3/04 : 1.2(6) - 0,75 + 0.2333... + 1.5/2", true, Limits());
  ASSERT_EQ(reading.fault, ExpressionFault::kNone);
  const auto& operands = reading.expression.operands;
  // Fatal on failure, because the checks below index up to operands[6].
  ASSERT_EQ(operands.size(), 7u);
  EXPECT_EQ(operands[0].kind, Operand::Kind::kInteger);
  // An integer loses its leading zeros, while the fraction's denominator below keeps its own, as
  // "04".
  EXPECT_EQ(operands[0].integer, "7");
  EXPECT_EQ(operands[1].kind, Operand::Kind::kFraction);
  EXPECT_EQ(operands[1].integer + "/" + operands[1].denominator, "3/04");
  EXPECT_EQ(operands[2].kind, Operand::Kind::kDecimal);
  EXPECT_EQ(operands[2].integer + "." + operands[2].antiperiod + "(" + operands[2].period + ")", "1.2(6)");
  EXPECT_TRUE(operands[2].has_period);
  EXPECT_EQ(operands[3].integer + "." + operands[3].antiperiod, "0.75");
  EXPECT_FALSE(operands[3].has_period);
  EXPECT_EQ(operands[4].notation, Notation::kDots);
  // With dots the repeated last digit becomes the period: 0.2333... has 2 before it and 3 as the
  // period.
  EXPECT_EQ(operands[4].antiperiod + "(" + operands[4].period + ")", "2(3)");
  // 1.5/2 is a decimal divided by 2: only integers make a fraction.
  EXPECT_EQ(operands[5].kind, Operand::Kind::kDecimal);
  EXPECT_EQ(operands[6].kind, Operand::Kind::kInteger);
}

}  // namespace
