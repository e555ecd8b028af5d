#include "conversion/expression.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct FaultCase {
  std::string line;
  ExpressionFault fault;
  std::size_t place;  // counted in characters from 1
  bool meant;         // whether the line was meant as an expression
};

const FaultCase kFaults[] = {
    {"(1 + 2", ExpressionFault::kUnclosedBracket, 1, true},
    {"[1 + (2 x 3]", ExpressionFault::kMismatchedBracket, 12, true},
    {"{1 + 2)", ExpressionFault::kMismatchedBracket, 7, true},
    {"1 + 2)", ExpressionFault::kUnopenedBracket, 6, true},
    {"1 + 0.(3", ExpressionFault::kUnclosedBracket, 7, true},
    {"2 +", ExpressionFault::kMissingOperand, 4, true},
    {"2 + x 3", ExpressionFault::kMissingOperand, 5, true},
    {"3x - 1", ExpressionFault::kMissingOperand, 4, true},
    {"2 : + 3", ExpressionFault::kMissingOperand, 5, true},
    {"()", ExpressionFault::kMissingOperand, 2, true},
    {"1//2", ExpressionFault::kMissingOperand, 3, true},
    {"2(3)", ExpressionFault::kSideBySide, 2, true},
    {"1.2 (6)", ExpressionFault::kSideBySide, 5, true},
    {"(1 + 2)(3)", ExpressionFault::kSideBySide, 8, true},
    {"2 3", ExpressionFault::kSideBySide, 3, false},
    {"2 x y", ExpressionFault::kUnknownSign, 5, true},
    {"1e5", ExpressionFault::kUnknownSign, 2, false},
    {"2 x é", ExpressionFault::kUnknownSign, 5, true},
    {"2^0.5", ExpressionFault::kBadExponent, 3, true},
    {"2^(1/2)", ExpressionFault::kBadExponent, 4, true},
    {"2^(1 + 1)", ExpressionFault::kBadExponent, 3, true},
    {"2^", ExpressionFault::kMissingOperand, 3, true},
    {"1.2.3 + 1", ExpressionFault::kBadNumber, 1, true},
    {"1 + 1.2.3", ExpressionFault::kBadNumber, 5, true},
    {"1 + 1.(2 + 3)", ExpressionFault::kUnclosedBracket, 7, true},
    {"a + 1", ExpressionFault::kUnknownSign, 1, true},
    {"5 % 2", ExpressionFault::kUnknownSign, 3, true},
    {"5%2", ExpressionFault::kUnknownSign, 2, false},
    {"1 + .", ExpressionFault::kBadNumber, 5, true},
    {"1 + 0.1234...", ExpressionFault::kBadNumber, 5, true},
    {"abc", ExpressionFault::kUnknownSign, 1, false},
    {"-", ExpressionFault::kMissingOperand, 2, false},
    {"", ExpressionFault::kMissingOperand, 1, false},
};

TEST(ReadExpression, EveryFaultAndWhereItIs) {
  for (const FaultCase& c : kFaults) {
    SCOPED_TRACE('"' + c.line + '"');
    const ExpressionReading reading = read_expression(c.line, true, Limits());
    EXPECT_EQ(reading.fault, c.fault);
    EXPECT_EQ(character_count(c.line, reading.fault_at) + 1, c.place);
    EXPECT_EQ(reading.looks_like_expression, c.meant);
  }
}

// Where the comma separates thousands it is no separator, and so no part of a number.
TEST(ReadExpression, TheCommaOnlyWhereItIsTheSeparator) {
  EXPECT_EQ(read_expression("1,5 + 2", true, Limits()).fault, ExpressionFault::kNone);
  const ExpressionReading reading = read_expression("2 + 1,5", false, Limits());
  EXPECT_EQ(reading.fault, ExpressionFault::kUnknownSign);
  EXPECT_EQ(reading.fault_at, 5u);
}

// A line of brackets, signs or powers inside one another stops at the depth, however long it
// is, and so do too many operations: neither is read by going deeper in the reader's stack.
TEST(ReadExpression, DepthAndOperationsAreBounded) {
  const Limits limits;
  EXPECT_EQ(read_expression(std::string(100'000, '(') + "1", true, limits).fault, ExpressionFault::kTooDeep);
  EXPECT_EQ(read_expression(std::string(100'000, '-') + "1", true, limits).fault, ExpressionFault::kTooDeep);
  std::string tower = "2";
  for (int i = 0; i < 200; ++i) tower += "^2";
  EXPECT_EQ(read_expression(tower, true, limits).fault, ExpressionFault::kTooDeep);
  std::string nested = std::string(100, '(') + "1" + std::string(100, ')');
  EXPECT_EQ(read_expression(nested, true, limits).fault, ExpressionFault::kNone);
  std::string sum = "1";
  for (int i = 0; i < 1000; ++i) sum += "+1";
  EXPECT_EQ(read_expression(sum, true, limits).fault, ExpressionFault::kNone);
  sum += "+1";
  const ExpressionReading reading = read_expression(sum, true, limits);
  EXPECT_EQ(reading.fault, ExpressionFault::kTooManyOperations);
  EXPECT_EQ(reading.fault_at, sum.size() - 2);
}

// The operands as typed: a fraction typed as one, a decimal with its period, the notations.
TEST(ReadExpression, Operands) {
  const ExpressionReading reading = read_expression("007 + 3/04 : 1.2(6) - 0,75 + 0.2333... + 1.5/2", true, Limits());
  ASSERT_EQ(reading.fault, ExpressionFault::kNone);
  const auto& operands = reading.expression.operands;
  ASSERT_EQ(operands.size(), 7u);
  EXPECT_EQ(operands[0].kind, Operand::Kind::kInteger);
  EXPECT_EQ(operands[0].integer, "7");
  EXPECT_EQ(operands[1].kind, Operand::Kind::kFraction);
  EXPECT_EQ(operands[1].integer + "/" + operands[1].denominator, "3/04");
  EXPECT_EQ(operands[2].kind, Operand::Kind::kDecimal);
  EXPECT_EQ(operands[2].integer + "." + operands[2].antiperiod + "(" + operands[2].period + ")", "1.2(6)");
  EXPECT_TRUE(operands[2].has_period);
  EXPECT_EQ(operands[3].integer + "." + operands[3].antiperiod, "0.75");
  EXPECT_FALSE(operands[3].has_period);
  EXPECT_EQ(operands[4].notation, Notation::kDots);
  EXPECT_EQ(operands[4].antiperiod + "(" + operands[4].period + ")", "2(3)");
  // 1.5/2 is a decimal divided by 2: only integers make a fraction.
  EXPECT_EQ(operands[5].kind, Operand::Kind::kDecimal);
  EXPECT_EQ(operands[6].kind, Operand::Kind::kInteger);
}

}  // namespace
