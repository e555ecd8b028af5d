// The built program, run as a user runs it in a pipe: whole standard output compared byte for
// byte, nothing on standard error, exit status 0.
//
// Usage: end_to_end_tests [--crlf] PROGRAM [ARGS...]; --crlf expects CR LF line ends on output,
// as a Windows build writes them.
#include <gtest/gtest.h>

#include <signal.h>

#include <cstdint>
#include <string>
#include <vector>

#include "expected.h"
#include "run_program.h"

namespace {

using expected::cycle;
using expected::kEndAtPrompt;
using expected::kPrompt;
using expected::malformed;

std::vector<std::string> program;
bool crlf = false;

std::string line_ends(std::string text) {
  if (!crlf) return text;
  std::string converted;
  for (char c : text) {
    if (c == '\n') converted += '\r';
    converted += c;
  }
  return converted;
}

// Nothing on standard error and the normal end, as every run here must give.
void expect_clean_end(const RunResult& result) {
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.exit_status, 0);
}

struct Case {
  const char* name;
  std::string input;
  std::string output;
};

const std::string k25 = "0.1234567890123456789012";  // 24 characters, and the line feed

const Case kCases[] = {
    {"one cycle", "5.34(567)\nq", cycle("5", "34", "567", "(534567-534)/99900 = 534033/99900")},
    {"Space joins cycles", "1.2(3)\n 5.34(567)\nq",
     cycle("1", "2", "3", "(123-12)/90 = 111/90") +
         cycle("5", "34", "567", "(534567-534)/99900 = 534033/99900")},
    {"input ends at the key", "0.(3)\n", cycle("0", "", "3", "(3-0)/9 = 3/9")},
    {"input ends at the prompt", "0.(3)\n ", cycle("0", "", "3", "(3-0)/9 = 3/9") + kPrompt + kEndAtPrompt},
    {"no input at all", "", kPrompt + kEndAtPrompt},
    {"CR LF lines", "1.25\r\n 1.2(3)\r\nq",
     cycle("1", "25", " ", "(125)/100") + cycle("1", "2", "3", "(123-12)/90 = 111/90")},
    {"last line without line feed", "5.3(4", cycle("5", "3", "4", "(534-53)/90 = 481/90")},
    {"last line without line feed, then Space", "7. ", cycle("7", "", " ", "(7)/1")},
    {"a 25-character line is one number", k25 + "\nq",
     cycle("0", "1234567890123456789012", " ",
           "(1234567890123456789012)/10000000000000000000000")},
    {"Enter alone", "\nq", cycle("0", " ", " ", "(0)/1")},
    {"trailing blanks", "5.3 \t\nq", cycle("5", "3", " ", "(53)/10")},
    {"leading blanks stay", "  5.3\nq", cycle("  5", "3", " ", "(53)/10")},
    {"negative with period", "-5.(3)\nq", cycle("-5", "", "3", "(-53--5)/9 = -48/9")},
    {"negative zero integer part", "-0.5\n -0.(3)\nq",
     cycle("-0", "5", " ", "(-5)/10") + cycle("-0", "", "3", "(-3-0)/9 = -3/9")},
    {"period of zeros", "1.5(0)\nq", cycle("1", "5", "0", "(15)/10")},
    {"beyond 64 bits", "12345678901234567890.5(3)\nq",
     cycle("12345678901234567890", "5", "3",
           "(1234567890123456789053-123456789012345678905)/90 = 1111111101111111110148/90")},
    {"malformed", "5.3.4\n 5(3)\n a5.3\nq",
     malformed("5", "3.4", " ") + malformed("5(3)", "", "3") + malformed("0", "3", " ")},
    {"malformed, then a good one", "1e5\n 2.(03)\nq",
     malformed("1e5", " ", " ") + cycle("2", "", "03", "(203-2)/99 = 201/99")},
    {"Enter ends it", "5\n\n 6\n", cycle("5", " ", " ", "(5)/1")},
};

TEST(EndToEnd, Table) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const RunResult result = run_program(program, c.input);
    EXPECT_EQ(result.out, line_ends(c.output));
    expect_clean_end(result);
  }
}

TEST(EndToEnd, ArgumentsAreIgnored) {
  std::vector<std::string> with_arguments = program;
  with_arguments.insert(with_arguments.end(), {"--help", "-x", "1.2(3)"});
  const RunResult result = run_program(with_arguments, "5\nq");
  EXPECT_EQ(result.out, line_ends(cycle("5", " ", " ", "(5)/1")));
  expect_clean_end(result);
}

// Arithmetic modulo a prime, for checking huge numbers without a big-number library.
using u64 = std::uint64_t;
constexpr u64 kPrimes[] = {4294967291, 1000000007, 998244353};  // products fit in 64 bits

u64 mul(u64 a, u64 b, u64 m) { return a * b % m; }

u64 modulo(const std::string& digits, u64 m) {
  u64 r = 0;
  for (char c : digits) r = (mul(r, 10, m) + static_cast<u64>(c - '0')) % m;
  return r;
}

u64 power_of_ten(std::size_t n, u64 m) {
  u64 r = 1, base = 10 % m;
  for (; n > 0; n >>= 1, base = mul(base, base, m)) {
    if ((n & 1) != 0) r = mul(r, base, m);
  }
  return r;
}

// Pulls the numbers out of "(T-S)/D = N/D".
struct Printed {
  std::string t, s, d, n, d2;
};

Printed parse_fraction_line(const std::string& out) {
  const std::string head = "Frazione generatrice = (";
  std::size_t at = out.find(head);
  EXPECT_NE(at, std::string::npos);
  at += head.size();
  auto take = [&](const std::string& until) {
    const std::size_t end = out.find(until, at);
    std::string piece = out.substr(at, end - at);
    at = end + until.size();
    return piece;
  };
  Printed p;
  p.t = take("-");
  p.s = take(")/");
  p.d = take(" = ");
  p.n = take("/");
  p.d2 = take(crlf ? "\r\n" : "\n");
  return p;
}

// 37.0415 followed by a period of 100,000 digits: the printed fraction must equal that number,
// checked by cross-multiplication modulo three primes, not by the program's own method.
TEST(EndToEnd, HundredThousandDigitPeriodIsExact) {
  std::string period;
  u64 state = 12345;
  for (int i = 0; i < 100000; ++i) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    period += static_cast<char>('0' + (state >> 33) % 10);
  }
  const std::string integer = "37", antiper = "0415";
  const RunResult result = run_program(program, integer + "." + antiper + "(" + period + ")\nq");
  expect_clean_end(result);
  const Printed p = parse_fraction_line(result.out);
  EXPECT_EQ(p.t, integer + antiper + period);
  EXPECT_EQ(p.s, integer + antiper);
  EXPECT_EQ(p.d, p.d2);
  ASSERT_FALSE(p.n.empty());
  EXPECT_NE(p.n[0], '0');
  for (u64 m : kPrimes) {
    // x = I + A / 10^a + P / (10^a (10^p - 1)), so x * 10^a (10^p - 1) = (I 10^a + A)(10^p - 1) + P.
    const u64 nines = (power_of_ten(period.size(), m) + m - 1) % m;
    const u64 scale = mul(power_of_ten(antiper.size(), m), nines, m);
    const u64 ahead = modulo(integer + antiper, m);
    const u64 x_scaled = (mul(ahead, nines, m) + modulo(period, m)) % m;
    EXPECT_EQ(mul(modulo(p.n, m), scale, m), mul(modulo(p.d, m), x_scaled, m)) << "mod " << m;
  }
}

// Hostile input and broken streams: no crash, nothing on standard error, status 0, and the
// output the rules give wherever there can be output.

TEST(Hostile, NulAndHighBytesInsideALine) {
  static const char kInput[] = "5\0.3\xff(4\x80)\n \xe8.\xc3\xa8\nq";
  const std::string input(kInput, sizeof kInput - 1);
  const RunResult result = run_program(program, input);
  EXPECT_EQ(result.out, line_ends(malformed(std::string("5\0", 2), "3\xff", "4\x80") +
                                  malformed("0", "\xc3\xa8", " ")));
  expect_clean_end(result);
}

TEST(Hostile, FiftyMegabyteLineOfJunk) {
  const std::size_t half = std::size_t{25} * 1000 * 1000;
  const std::string x(half, 'x'), y(half, 'y');  // NOLINT(bugprone-string-constructor): meant
  const RunResult result = run_program(program, x + ".(" + y + "\nq");
  EXPECT_TRUE(result.out == line_ends(malformed("0", "", y))) << "output of "
                                                               << result.out.size() << " bytes";
  expect_clean_end(result);
}

TEST(Hostile, InputThatCannotBeRead) {
  Redirection directory;
  directory.path = "/";
  Redirection closed;
  closed.closed = true;
  for (const Redirection& in : {directory, closed}) {
    SCOPED_TRACE(in.closed ? "standard input closed" : "standard input a directory");
    const RunResult result = run_program(program, "", in);
    EXPECT_EQ(result.out, line_ends(kPrompt + kEndAtPrompt));
    expect_clean_end(result);
  }
}

TEST(Hostile, OutputThatCannotBeWritten) {
  Redirection full;
  full.path = "/dev/full";
  Redirection closed;
  closed.closed = true;
  for (const Redirection& out : {full, closed}) {
    SCOPED_TRACE(out.closed ? "standard output closed" : "standard output /dev/full");
    // The dialogue goes on to its normal end: all three numbers are read, then the key. The
    // input is larger than a pipe holds, so a program that gave up early would leave some.
    const std::string input = "5\n " + std::string(300000, '1') + "\n 7\nq";
    const RunResult result = run_program(program, input, Redirection(), out);
    EXPECT_EQ(result.input_taken, input.size());
    expect_clean_end(result);
  }
}

TEST(Hostile, ReaderGoingAwayEndsTheProgramQuietly) {
  std::string input = "5";
  for (int i = 0; i < 20000; ++i) input += "\n 5";
  const RunResult result = run_program(program, input + "\nq", Redirection(), Redirection(), 1000);
  EXPECT_EQ(result.signal, SIGPIPE);
  EXPECT_EQ(result.err, "");
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  int first = 1;
  if (first < argc && std::string(argv[first]) == "--crlf") {
    crlf = true;
    ++first;
  }
  if (first >= argc) {
    std::printf("usage: end_to_end_tests [--crlf] PROGRAM [ARGS...]\n");
    return 2;
  }
  program.assign(argv + first, argv + argc);
  return RUN_ALL_TESTS();
}
