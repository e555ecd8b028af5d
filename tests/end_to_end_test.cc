// The built program, run as a user runs it in a pipe: whole standard output compared byte for
// byte, nothing on standard error, exit status 0.
//
// Usage: end_to_end_tests [--crlf] PROGRAM [ARGS...]; --crlf expects CR LF line ends on output,
// as a Windows build writes them.
#include <gtest/gtest.h>

#include <signal.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "dialogue_cases.h"
#include "expected.h"
#include "run_program.h"
#include "test_support.h"

namespace {

using expected::cycle;
using expected::kEndAtPrompt;
using expected::kInstructions;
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

TEST(EndToEnd, EverySessionOfTheTable) {
  for (const DialogueCase& c : dialogue_cases::kAll) {
    SCOPED_TRACE(c.name);
    const RunResult result = run_program(program, c.input);
    EXPECT_EQ(result.out, line_ends(c.output));
    expect_clean_end(result);
  }
}

// The answers to numbers given as arguments, written from the dialogue's rules.
const std::string kAnswer534 =
    "Intero : 5\nAntiperiodo : 34\nPeriodo : 567\n\n"
    "Frazione generatrice = (534567-534)/99900 = 534033/99900\n";
const std::string kAnswerMinusHalf =
    "Intero : -0\nAntiperiodo : 5\nPeriodo :  \n\nFrazione generatrice = (-5)/10\n";
const std::string kAnswerMinusThird =
    "Intero : -3\nAntiperiodo : \nPeriodo : 3\n\nFrazione generatrice = (-33--3)/9 = -30/9\n";
const std::string kAnswerMalformed =
    "Intero : 5\nAntiperiodo : 3.4\nPeriodo :  \n\n"
    "Numero non valido: usare cifre, il . decimale e ( ) per la parte periodica\n";
const std::string kAnswer21 =
    "Intero : 21\nAntiperiodo :  \nPeriodo :  \n\nFrazione generatrice = (21)/1\n";
const std::string kAnswer5 =
    "Intero : 5\nAntiperiodo :  \nPeriodo :  \n\nFrazione generatrice = (5)/1\n";
const std::string kWrongBogus =
    "frazione: opzione sconosciuta '--bogus'; 'frazione --help' spiega l'uso\n";
const std::string kUsageStart = "Uso: frazione [OPZIONE]... [NUMERO]...\n";
const std::string kAnswer534Reduced =
    "Intero : 5\nAntiperiodo : 34\nPeriodo : 567\n\n"
    "Frazione generatrice = (534567-534)/99900 = 534033/99900\n"
    "Ridotta ai minimi termini = 19779/3700\n";
const std::string kAnswerMinusHalfReduced =
    "Intero : -0\nAntiperiodo : 5\nPeriodo :  \n\nFrazione generatrice = (-5)/10\n"
    "Ridotta ai minimi termini = -1/2\n";
const std::string kAnswer19779 =
    "Intero : 5\nAntiperiodo : 34\nPeriodo : 567\n\nNumero decimale = 19779/3700 = 5.34(567)\n";
const std::string kAnswerZeroDenominator =
    "Intero : 5/0\nAntiperiodo :  \nPeriodo :  \n\n"
    "Frazione non valida: il denominatore e' 0, e per 0 non si puo' dividere\n";
const std::string kWrongX = "frazione: opzione sconosciuta '-x'; 'frazione --help' spiega l'uso\n";

struct ArgumentsCase {
  std::vector<std::string> arguments;
  std::string out;  // for --help, how it begins
  std::string err;
  int exit_status;
};

const ArgumentsCase kArgumentsCases[] = {
    {{"5.34(567)"}, kAnswer534, "", 0},
    {{"5.34(567)", "-0.5"}, kAnswer534 + "\n" + kAnswerMinusHalf, "", 0},
    {{"-3.(3)", "-.5"}, kAnswerMinusThird + "\n" + kAnswerMinusHalf, "", 0},
    {{"5.3.4", "5.34(567)"}, kAnswerMalformed + "\n" + kAnswer534, "", 1},
    {{"5.34(567)", "5.3.4"}, kAnswer534 + "\n" + kAnswerMalformed, "", 1},
    {{"--", "5.34(567)"}, kAnswer534, "", 0},
    // Carriage returns are dropped as from a line read, wherever they are.
    {{"2\r1"}, kAnswer21, "", 0},
    {{"\r5", "5\r\r"}, kAnswer5 + "\n" + kAnswer5, "", 0},
    {{"--version"}, "frazione " FRAZIONE_VERSION "\n", "", 0},
    {{"-V"}, "frazione " FRAZIONE_VERSION "\n", "", 0},
    {{"--help"}, kUsageStart, "", 0},
    {{"-h", "5"}, kUsageStart, "", 0},
    {{"--bogus"}, "", kWrongBogus, 2},
    {{"5.34(567)", "--bogus"}, "", kWrongBogus, 2},
    {{"-r", "5.34(567)"}, kAnswer534Reduced, "", 0},
    {{"5.34(567)", "--riduci", "-0.5"}, kAnswer534Reduced + "\n" + kAnswerMinusHalfReduced, "", 0},
    {{"-r", "5.3.4"}, kAnswerMalformed, "", 1},
    {{"-x", "5"}, "", kWrongX, 2},
    {{"-rx"}, "", kWrongX, 2},
    {{"19779/3700"}, kAnswer19779, "", 0},
    {{"-r", "-7/12"},
     "Intero : -0\nAntiperiodo : 58\nPeriodo : 3\n\nNumero decimale = -7/12 = -0.58(3)\n"
     "Ridotta ai minimi termini = -7/12\n", "", 0},
    {{"19779/3700", "5/0"}, kAnswer19779 + "\n" + kAnswerZeroDenominator, "", 1},
};

// Standard input holds a session that would answer other numbers, and more than a pipe holds:
// it must be left unread.
TEST(EndToEnd, NumbersAndOptionsOnTheCommandLine) {
  const std::string session = "7\n" + std::string(300000, ' ') + "q";
  for (const ArgumentsCase& c : kArgumentsCases) {
    std::vector<std::string> command = program;
    command.insert(command.end(), c.arguments.begin(), c.arguments.end());
    SCOPED_TRACE(command.back());
    const RunResult result = run_program(command, session);
    if (c.out == kUsageStart) {
      EXPECT_EQ(result.out.substr(0, line_ends(c.out).size()), line_ends(c.out));
      EXPECT_NE(result.out.find("--version"), std::string::npos);
      EXPECT_NE(result.out.find("5.34(567)"), std::string::npos);
    } else {
      EXPECT_EQ(result.out, line_ends(c.out));
    }
    EXPECT_EQ(result.err, line_ends(c.err));
    EXPECT_EQ(result.exit_status, c.exit_status);
    EXPECT_LT(result.input_taken, session.size());
  }
}

// The dialogue with both additions: the reduced line under the fraction, the explanation behind
// an empty line, then the menu.
TEST(EndToEnd, DialogueWithLowestTermsAndExplanation) {
  std::vector<std::string> command = program;
  command.push_back("-rs");
  const RunResult result = run_program(command, "2.5\nq");
  EXPECT_EQ(result.out, line_ends(cycle("2", "5", " ",
                                        "(25)/10\nRidotta ai minimi termini = 5/2\n\n" +
                                            expected::kExplanation25Reduced)));
  expect_clean_end(result);
}

using test_support::kPrimes;
using test_support::modulo;
using test_support::mul;
using test_support::power_of_ten;
using test_support::u64;

// Pulls the numbers out of "(T-S)/D = N/D".
struct Printed {
  std::string t, s, d, n, d2;
};

// False, with a failure that says where, when the line is not of that shape.
bool parse_fraction_line(const std::string& out, Printed& p) {
  std::size_t at = 0;
  auto take = [&](const std::string& until, std::string& piece) {
    const std::size_t end = out.find(until, at);
    if (end == std::string::npos) {
      ADD_FAILURE() << "no \"" << until << "\" in the fraction line";
      return false;
    }
    piece = out.substr(at, end - at);
    at = end + until.size();
    return true;
  };
  std::string before;
  return take("Frazione generatrice = (", before) && take("-", p.t) && take(")/", p.s) &&
         take(" = ", p.d) && take("/", p.n) && take(crlf ? "\r\n" : "\n", p.d2);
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
  Printed p;
  ASSERT_TRUE(parse_fraction_line(result.out, p));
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

using test_support::TempFile;

// Standard input the null device: no line, at once. On Windows the C runtime takes NUL for a
// terminal (a character device), and the program must ask the console instead; wine's NUL is not
// a character device, so there this only shows that the end comes.
TEST(EndToEnd, InputFromTheNullDevice) {
  RunOptions options;
  options.in.path = "/dev/null";
  const RunResult result = run_program(program, "", options);
  EXPECT_EQ(result.out, line_ends(kInstructions + kPrompt + kEndAtPrompt));
  expect_clean_end(result);
}

TEST(InputFromAFile, ReadsAsFromAPipe) {
  const TempFile file("1.2(3)\n 5\r\nq");
  RunOptions options;
  options.in.path = file.path();
  const RunResult result = run_program(program, "", options);
  EXPECT_EQ(result.out, line_ends(cycle("1", "2", "3", "(123-12)/90 = 111/90") +
                                  cycle("5", " ", " ", "(5)/1")));
  expect_clean_end(result);
}

// A long first line in a file far larger than memory: what the line needs is taken, not room for
// the whole file.
TEST(InputFromAFile, LargerThanMemory) {
  const std::string digits(200000, '4');
  const TempFile file(digits + "\nq");
  if (truncate(file.path(), std::int64_t{2} << 40) != 0) GTEST_SKIP() << "no sparse files here";
  RunOptions options;
  options.in.path = file.path();
  const RunResult result = run_program(program, "", options);
  EXPECT_TRUE(result.out == line_ends(cycle(digits, " ", " ", "(" + digits + ")/1")))
      << result.out.size() << " bytes of output";
  expect_clean_end(result);
}

// Standard input and output set to non-blocking by the parent, which starts reading and writing
// late: the program waits for its streams rather than taking "not ready" for their end.
TEST(NonBlockingStreams, NothingIsLostAndNothingEndsEarly) {
  std::string input = "5.34(567)\n";
  std::string output = cycle("5", "34", "567", "(534567-534)/99900 = 534033/99900");
  std::string session = output;
  for (int i = 1; i < 3000; ++i) {
    input += " 5.34(567)\n";
    session += output;
  }
  RunOptions options;
  options.nonblocking = true;
  options.delay_ms = 300;
  const RunResult result = run_program(program, input + "q", options);
  EXPECT_EQ(result.out.size(), line_ends(session).size());
  EXPECT_TRUE(result.out == line_ends(session));
  expect_clean_end(result);
}

// Whether the program runs under a sanitizer or another program (valgrind, wine), which needs
// far more address space of its own than a limit meant for the program leaves it.
bool runs_wrapped() {
#if defined(__SANITIZE_ADDRESS__)
  return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  return true;
#endif
#endif
  return program.size() > 1;
}

// A number too long for the memory the program may have: what was written still goes out, then
// one line on standard error says why the program stops, with the status 1.
TEST(OutOfMemory, WhatWasWrittenGoesOutThenOneLineSaysWhy) {
  if (runs_wrapped()) GTEST_SKIP() << "the memory limit leaves a wrapper no room";
  const std::string digits(30000000, '1');  // NOLINT(bugprone-string-constructor): meant
  RunOptions options;
  options.memory_limit = 60L << 20;
  const RunResult result = run_program(program, digits + "\nq", options);
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.err, "frazione: memoria esaurita\n");
  const std::string whole = cycle(digits, " ", " ", "(" + digits + ")/1");
  const std::string start = kInstructions + kPrompt;
  EXPECT_GE(result.out.size(), start.size());
  EXPECT_LT(result.out.size(), whole.size());
  EXPECT_TRUE(whole.compare(0, result.out.size(), result.out) == 0) << "not the start of the session";
}

// Memory that runs out inside GNU MP, as -r reduces 0.77...7(3) with ten million sevens: GNU MP
// cannot be unwound through, and the program ends there, with what was written out and the one
// line on standard error. The answer is computed whole before it is shown, so what was written is
// the start of the session up to the answer at most, and never a wrong line.
TEST(OutOfMemory, InsideTheBigIntegersOneLineSaysWhy) {
  if (runs_wrapped()) GTEST_SKIP() << "the memory limit leaves a wrapper no room";
  if (std::string(FRAZIONE_BIG_INTEGER_IN_USE) != "gmp") {
    GTEST_SKIP() << "the portable integers do not reduce so long a number";
  }
  const std::size_t n = 10000000;
  const std::string sevens(n, '7'), zeros(n, '0');
  std::vector<std::string> command = program;
  command.push_back("-r");
  RunOptions options;
  options.memory_limit = 60000L << 10;
  const RunResult result = run_program(command, "0." + sevens + "(3)\nq", options);
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.err, "frazione: memoria esaurita\n");
  // (77...73 - 77...7) / 900...0, and 77...73 - 77...7 = 699...96.
  const std::string fraction = kInstructions + kPrompt + "\nIntero : 0\nAntiperiodo : " + sevens +
                               "\nPeriodo : 3\n\nFrazione generatrice = (" + sevens + "3-" +
                               sevens + ")/9" + zeros + " = 6" + std::string(n - 1, '9') + "6/9" +
                               zeros;
  const std::string asked = kInstructions + kPrompt + "\n";
  ASSERT_GE(result.out.size(), asked.size());
  ASSERT_LE(result.out.size(), fraction.size());
  EXPECT_TRUE(fraction.compare(0, result.out.size(), result.out) == 0) << "not the start of the answer";
}

// Memory so short that the program cannot even set up its console, under every limit from too
// little to load it to enough: it is either not started at all (the loader says so, status 127),
// or it says that memory ran out and ends with the status 1, or it answers in full. Never a
// crash.
TEST(OutOfMemory, AtStartUpOneLineSaysWhy) {
  if (runs_wrapped()) GTEST_SKIP() << "the memory limit leaves a wrapper no room";
  struct Run {
    std::vector<std::string> arguments;
    std::string input;
    std::string output;
  };
  const Run runs[] = {
      {{"-V"}, "", "frazione " FRAZIONE_VERSION "\n"},
      {{"5"}, "", "Intero : 5\nAntiperiodo :  \nPeriodo :  \n\nFrazione generatrice = (5)/1\n"},
      {{}, "5\nq", cycle("5", " ", " ", "(5)/1")},
  };
  for (const Run& run : runs) {
    int out_of_memory = 0;
    for (long limit = 2L << 20; limit <= 16L << 20; limit += 128L << 10) {
      std::vector<std::string> command = program;
      command.insert(command.end(), run.arguments.begin(), run.arguments.end());
      SCOPED_TRACE(command.back() + ", " + std::to_string(limit >> 10) + " KiB");
      RunOptions options;
      options.memory_limit = limit;
      const RunResult result = run_program(command, run.input, options);
      ASSERT_EQ(result.signal, 0) << result.err;
      if (result.exit_status == 127) {
        EXPECT_EQ(result.out, "");
      } else if (result.exit_status == 1) {
        ++out_of_memory;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "frazione: memoria esaurita\n");
      } else {
        EXPECT_EQ(result.exit_status, 0);
        EXPECT_EQ(result.out, run.output);
        EXPECT_EQ(result.err, "");
      }
    }
    EXPECT_GT(out_of_memory, 0) << "no limit ran the program out of memory";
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

// Input that cannot be read ends the program where the read fails, as output that cannot be
// written does: what was written goes out, one line on standard error says why, and the status
// is 1. A line cut short by the failure is not answered.
struct UnreadableInput {
  const char* name;
  std::string input;
  std::string output;
  Redirection in;
  bool fails_at_end = false;  // a socket that is reset once the input is taken
};

const std::string kCycle534 = cycle("5", "34", "567", "(534567-534)/99900 = 534033/99900");

const UnreadableInput kUnreadableInputs[] = {
    {"standard input a directory", "", kInstructions + kPrompt, {false, "/"}},
    {"standard input closed", "", kInstructions + kPrompt, {true, ""}},
    {"a reset at the first prompt", "", kInstructions + kPrompt, {}, true},
    {"a reset at the menu key", "5.34(567)\n", kCycle534, {}, true},
    {"a reset at the prompt after Space", "5.34(567)\n ", kCycle534 + kInstructions + kPrompt, {},
     true},
    {"a reset inside a line", "5.34(567)\n 12", kCycle534 + kInstructions + kPrompt, {}, true},
};

TEST(Hostile, InputThatCannotBeReadEndsTheProgram) {
  for (const UnreadableInput& c : kUnreadableInputs) {
    SCOPED_TRACE(c.name);
    RunOptions options;
    options.in = c.in;
    options.input_fails_at_end = c.fails_at_end;
    const RunResult result = run_program(program, c.input, options);
    EXPECT_EQ(result.out, line_ends(c.output));
    EXPECT_EQ(result.err, line_ends("frazione: impossibile leggere l'input\n"));
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.signal, 0);
  }
}

// Output that cannot be written ends the program at the first write that fails, whatever was
// being written: one line on standard error says so, and the status is 1.
struct UnwritableOutput {
  const char* name;
  std::vector<std::string> arguments;
  Redirection out;
  std::string input;
  long close_output_after;  // the reader goes away after so many bytes, SIGPIPE ignored
};

const Redirection kPipe = {false, ""};
const Redirection kFull = {false, "/dev/full"};
const Redirection kClosed = {true, ""};
const std::string kLongSession = "5\n " + std::string(300000, '1') + "\n 7\nq";

std::string many_numbers() {
  std::string input = "5";
  for (int i = 0; i < 20000; ++i) input += "\n 5";
  return input + "\nq";
}

const UnwritableOutput kUnwritableOutputs[] = {
    {"a number on the command line to /dev/full", {"5"}, kFull, "", -1},
    {"the version to /dev/full", {"-V"}, kFull, "", -1},
    {"the usage to /dev/full", {"--help"}, kFull, "", -1},
    {"a short session to /dev/full", {}, kFull, "5\nq", -1},
    {"a long session to /dev/full", {}, kFull, kLongSession, -1},
    {"a number on the command line to a closed output", {"5"}, kClosed, "", -1},
    {"the version to a closed output", {"-V"}, kClosed, "", -1},
    {"a long session to a closed output", {}, kClosed, kLongSession, -1},
    {"a session to a reader that goes away", {}, kPipe, many_numbers(), 1000},
};

TEST(Hostile, OutputThatCannotBeWrittenEndsTheProgram) {
  for (const UnwritableOutput& c : kUnwritableOutputs) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> command = program;
    command.insert(command.end(), c.arguments.begin(), c.arguments.end());
    RunOptions options;
    options.out = c.out;
    options.close_output_after = c.close_output_after;
    options.ignore_sigpipe = true;
    const RunResult result = run_program(command, c.input, options);
    EXPECT_EQ(result.err, line_ends("frazione: impossibile scrivere l'output\n"));
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.signal, 0);
  }
}

TEST(Hostile, ReaderGoingAwayEndsTheProgramQuietly) {
  std::string input = "5";
  for (int i = 0; i < 20000; ++i) input += "\n 5";
  RunOptions options;
  options.close_output_after = 1000;
  const RunResult result = run_program(program, input + "\nq", options);
  EXPECT_EQ(result.signal, SIGPIPE);
  EXPECT_EQ(result.err, "");
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // CTest asks for the list of tests without naming the program.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  int first = 1;
  if (first < argc && std::string(argv[first]) == "--crlf") {
    crlf = true;
    ++first;
  }
  if (first >= argc) {
    std::fprintf(stderr, "usage: end_to_end_tests [--crlf] PROGRAM [ARGS...]\n");
    return 2;
  }
  program.assign(argv + first, argv + argc);
  return RUN_ALL_TESTS();
}
