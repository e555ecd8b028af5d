// Fuzzes the reading and the working out of one line as an expression, within the program's own
// limits: it ends, within them, whatever the line (brackets and signs in thousands, powers past
// any size, long operands, many operations), and what it says holds together. A fault stands at
// a place in the line that fits it; the line read twice gives the same tree; it has the same
// value with the steps and without, or none either way when a part has none; and its answer's
// lines are written whole.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "conversion/expression.h"
#include "conversion/expression_value.h"
#include "dialogue/answer.h"
#include "dialogue/expression_text.h"
#include "string_console.h"

namespace {

// On standard error, which holds nothing back: the abort would lose what a buffer holds.
[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

bool same_operand(const Operand& a, const Operand& b) {
  return a.kind == b.kind && a.at == b.at && a.integer == b.integer && a.antiperiod == b.antiperiod &&
         a.period == b.period && a.denominator == b.denominator && a.has_period == b.has_period &&
         a.notation == b.notation;
}

bool same_node(const ExpressionNode& a, const ExpressionNode& b) {
  return a.kind == b.kind && a.operation == b.operation && a.negative == b.negative && a.bracket == b.bracket &&
         a.first == b.first && a.second == b.second;
}

bool same_reading(const ExpressionReading& a, const ExpressionReading& b) {
  if (a.fault != b.fault || a.fault_at != b.fault_at || a.looks_like_expression != b.looks_like_expression ||
      a.expression.root != b.expression.root || a.expression.operands.size() != b.expression.operands.size() ||
      a.expression.nodes.size() != b.expression.nodes.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.expression.operands.size(); ++i) {
    if (!same_operand(a.expression.operands[i], b.expression.operands[i])) return false;
  }
  for (std::size_t i = 0; i < a.expression.nodes.size(); ++i) {
    if (!same_node(a.expression.nodes[i], b.expression.nodes[i])) return false;
  }
  return true;
}

// Whether byte `at` continues a character of UTF-8 begun ahead of it; a stray continuation byte
// is a character of its own.
bool inside_character(std::string_view line, std::size_t at) {
  for (std::size_t back = 1; back <= 3 && back <= at; ++back) {
    const auto byte = static_cast<unsigned char>(line[at - back]);
    if ((byte & 0xC0) == 0x80) continue;
    const std::size_t size = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    return size > back;
  }
  return false;
}

// Where a fault was found: at the line's end only for an operand or an exponent missing there;
// otherwise at the first byte of a character of the kind the fault names.
void check_fault_place(std::string_view line, const ExpressionReading& reading) {
  const std::size_t at = reading.fault_at;
  if (at > line.size()) fail("a fault past the end of the line");
  if (at == line.size()) {
    if (reading.fault != ExpressionFault::kMissingOperand && reading.fault != ExpressionFault::kTooDeep) {
      fail("a fault at the end of the line that names a character");
    }
    return;
  }
  if (inside_character(line, at)) fail("a fault inside a character");
  const char c = line[at];
  const std::string_view closing = ")]}", opening = "([{";
  switch (reading.fault) {
    case ExpressionFault::kUnopenedBracket:
    case ExpressionFault::kMismatchedBracket:
      if (closing.find(c) == std::string_view::npos) fail("a bracket's fault not at a closing bracket");
      break;
    case ExpressionFault::kUnclosedBracket:
      if (opening.find(c) == std::string_view::npos) fail("an unclosed bracket's fault not at a bracket");
      break;
    case ExpressionFault::kUnknownSign:
      if ((c >= '0' && c <= '9') || c == ' ' || c == '\t' || std::string_view("+-x*:/^.").find(c) != std::string_view::npos ||
          opening.find(c) != std::string_view::npos || closing.find(c) != std::string_view::npos) {
        fail("an unknown sign that the reader knows");
      }
      break;
    case ExpressionFault::kBadNumber:
      if (!(c >= '0' && c <= '9') && c != '.' && c != ',') fail("a bad number's fault not at a number");
      break;
    default:
      break;
  }
}

// The tree refers only to what it holds, each node to nodes made before it.
void check_tree(const Expression& expression) {
  const std::size_t nodes = expression.nodes.size();
  if (nodes == 0 || expression.root != nodes - 1) fail("the root is not the last node made");
  for (std::size_t i = 0; i < nodes; ++i) {
    const ExpressionNode& node = expression.nodes[i];
    if (node.kind == ExpressionNode::Kind::kOperand) {
      if (node.first >= expression.operands.size()) fail("an operand node past the operands");
      continue;
    }
    if (node.first >= i || (node.kind == ExpressionNode::Kind::kOperation && node.second >= i)) {
      fail("a node whose child is not made ahead of it");
    }
  }
}

// A fault that says the expression has no value, rather than one too large to work out.
bool without_value(ValueFault fault) {
  return fault == ValueFault::kDivisionByZero || fault == ValueFault::kZeroToZero ||
         fault == ValueFault::kZeroToNegative || fault == ValueFault::kExponentNotInteger;
}

std::string text_of(const BigRational& value) {
  const BigInteger numerator = boost::multiprecision::numerator(value);
  const BigInteger denominator = boost::multiprecision::denominator(value);
  return numerator.str() + (denominator == 1 ? "" : "/" + denominator.str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first byte: whether a comma is a decimal separator in its lowest bit, -r in the next.
  // The rest is the line.
  const unsigned choice = size > 0 ? data[0] : 0;
  const bool comma_is_point = (choice & 1) != 0;
  const std::string line = size > 0 ? std::string(reinterpret_cast<const char*>(data) + 1, size - 1) : std::string();
  const Limits limits;

  const ExpressionReading reading = read_expression(line, comma_is_point, limits);
  if (!same_reading(reading, read_expression(line, comma_is_point, limits))) fail("read twice, the line differs");
  if (reading.fault != ExpressionFault::kNone) {
    check_fault_place(line, reading);
  } else {
    check_tree(reading.expression);
    const ExpressionValue plain = evaluate(reading.expression, false, limits);
    const ExpressionValue worked = evaluate(reading.expression, true, limits);
    if (plain.fault == ValueFault::kNone && worked.fault == ValueFault::kNone) {
      if (plain.result != worked.result) fail("the steps change the value");
      if (worked.steps.empty() && !worked.steps_cut) fail("no steps");
    } else if ((without_value(plain.fault) && worked.fault == ValueFault::kNone) ||
               (without_value(worked.fault) && plain.fault == ValueFault::kNone)) {
      fail("a value with the steps or without them, none the other way");
    }
  }

  // The answer as the dialogue gives it, with a decimal sought for a thousand digits at most:
  // the limits above already hold the expression's own work.
  Limits answer_limits;
  answer_limits.period_digits = 1000;
  std::string typed = line;
  const Answer answer = compute_answer(&typed[0], typed.size(), {(choice & 2) != 0, true}, answer_limits);
  if (!answer.expression) return 0;
  StringConsole out("");
  if (answer.expression->reading.fault != ExpressionFault::kNone) {
    if (expression_fault_line(answer).empty()) fail("no line for a malformed expression");
    return 0;
  }
  write_expression_lines(out.console, answer);
  const std::string lines = out.output();
  if (lines.rfind("Espressione: ", 0) != 0) fail("no line with the expression");
  const std::string steps = expression_steps(answer);
  if (answer.expression->value.fault == ValueFault::kNone) {
    if (steps.empty()) fail("no steps");
    const std::string result = last_expression_line(answer, static_cast<std::size_t>(-1));
    if (result.rfind("Risultato = " + text_of(answer.expression->value.result), 0) != 0) {
      fail("the result line does not give the result");
    }
  }
  return 0;
}
