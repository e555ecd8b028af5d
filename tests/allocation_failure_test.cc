// The built program with each of its requests for memory failing in turn, through a preloaded
// allocator that refuses the one it is told to (failing_allocation.cc): whichever request
// fails, the program either says that memory ran out, in one line on standard error with the
// status 1 after a part of its answer, or gives its whole answer. Never a crash, an abort or
// another line.
//
// Usage: allocation_failure_tests ALLOCATOR PROGRAM
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "expected.h"
#include "run_program.h"

namespace {

using expected::kInstructions;
using expected::kMenu;
using expected::kPrompt;

std::string allocator_library;
std::string program;

// A number and a fraction that machine words answer, and a long one of each, whose lowest terms
// and decimal take GNU MP's gcd and division.
const std::string kOnes(30, '1'), kSevens(20, '7'), kThrees(30, '3');
const std::string kLongNumber = "0." + kOnes + "(" + kSevens + ")";
const std::string kLongFraction = "1/" + kThrees;
const std::string kPeriodOfTheLongFraction = std::string(29, '0') + "3";

// The three component lines and the line below them, with -r and -s.
const std::string kAnswers[] = {
    "Intero : 5\nAntiperiodo : 34\nPeriodo : 567\n\n"
    "Frazione generatrice = (534567-534)/99900 = 534033/99900\n"
    "Ridotta ai minimi termini = 19779/3700\n\n" +
        expected::kExplanation534Reduced,

    "Intero : 0\nAntiperiodo : 58\nPeriodo : 3\n\n"
    "Numero decimale = 7/12 = 0.58(3)\n"
    "Ridotta ai minimi termini = 7/12\n\n" +
        expected::kExplanation712,

    // 11...1 77...7 - 11...1 = 11...1 00...0 66...6, twenty ones, ten zeros and twenty sixes;
    // with the denominator of twenty nines and thirty zeros its gcd is twenty twos.
    "Intero : 0\nAntiperiodo : " + kOnes + "\nPeriodo : " + kSevens + "\n\n" +
        "Frazione generatrice = (" + kOnes + kSevens + "-" + kOnes + ")/" +
        std::string(20, '9') + std::string(30, '0') + " = " + std::string(20, '1') +
        std::string(10, '0') + std::string(20, '6') + "/" + std::string(20, '9') +
        std::string(30, '0') + "\n" + "Ridotta ai minimi termini = 5" + std::string(28, '0') +
        "3/45" + std::string(29, '0') + "\n\n" +
        "Il numero e' un decimale periodico misto: l'antiperiodo ha 30 cifre, il periodo 20 cifre.\n"
        "La frazione generatrice ha per numeratore il numero scritto senza punto e senza parentesi, meno il "
        "numero formato dalle cifre che vengono prima del periodo, e per denominatore tanti 9 quante sono le "
        "cifre del periodo, seguiti da tanti 0 quante sono le cifre dell'antiperiodo.\n"
        "Denominatore: un 9 per ciascuna delle 20 cifre del periodo, seguiti da uno 0 per ciascuna delle 30 "
        "cifre dell'antiperiodo.\n"
        "Perche': il numero moltiplicato per 1 seguito da 50 zeri (30 + 20, le cifre di antiperiodo e periodo) "
        "e il numero moltiplicato per 1 seguito da 30 zeri hanno lo stesso periodo; nella sottrazione il periodo "
        "si cancella, e cosi' il numero moltiplicato per il denominatore da' il numeratore.\n"
        "Riduzione: numeratore e denominatore divisi per " + std::string(20, '2') + ", il loro M.C.D.",

    // 1/33...3 = 3/99...9, thirty threes and thirty nines.
    "Intero : 0\nAntiperiodo : \nPeriodo : " + kPeriodOfTheLongFraction + "\n\n" +
        "Numero decimale = " + kLongFraction + " = 0.(" + kPeriodOfTheLongFraction + ")\n" +
        "Ridotta ai minimi termini = " + kLongFraction + "\n\n" +
        "Riduzione: M.C.D.(1, " + kThrees + ") = 1, quindi " + kLongFraction + " e' gia' ai minimi termini.\n" +
        kThrees + " ha piu' di 18 cifre e qui non si scompone in fattori primi: il fattore 2 non compare, il "
        "fattore 5 non compare, e tolti questi resta " + kThrees + "; quindi " + kLongFraction +
        " genera un numero decimale periodico semplice.\n"
        "Nella divisione per " + kThrees + " il resto non e' mai 0, perche' " + kThrees +
        " ha fattori diversi da 2 e da 5; i resti possibili sono solo " + std::string(29, '3') + "2 (da 1 a " +
        std::string(29, '3') + "2), quindi prima o poi un resto si ripete, e da li' si ripetono anche le cifre: il "
        "periodo ha 30 cifre.\n"
        "1 : " + kThrees + " = 0." + std::string(29, '0') + "3" + std::string(29, '0') + "...: il periodo " +
        kPeriodOfTheLongFraction + " si ripete senza fine.\n"
        "Quindi " + kLongFraction + " = 0.(" + kPeriodOfTheLongFraction + ")\n"
        "Verifica: 0.(" + kPeriodOfTheLongFraction + ") = (3-0)/" + std::string(30, '9') + " = 3/" +
        std::string(30, '9') + " = " + kLongFraction,
};

std::string dialogue_of_all() {
  std::string output;
  for (const std::string& answer : kAnswers) {
    output += kInstructions;
    output += kPrompt;
    output += "\n";
    output += answer;
    output += kMenu;
  }
  return output;
}

std::string arguments_of_all() {
  std::string output;
  for (const std::string& answer : kAnswers) {
    if (!output.empty()) output += "\n";
    output += answer;
    output += "\n";
  }
  return output;
}

struct Session {
  const char* name;
  std::vector<std::string> arguments;
  std::string input;
  std::string output;
};

const Session kSessions[] = {
    {"the dialogue",
     {"-rs"},
     "5.34(567)\n 7/12\n " + kLongNumber + "\n " + kLongFraction + "\nq",
     dialogue_of_all()},
    {"the command line", {"-rs", "5.34(567)", "7/12", kLongNumber, kLongFraction}, "", arguments_of_all()},
};

RunResult run_failing(const Session& session, const std::string& setting) {
  std::vector<std::string> command = {program};
  command.insert(command.end(), session.arguments.begin(), session.arguments.end());
  RunOptions options;
  options.environment = {"LD_PRELOAD=" + allocator_library, "FRAZIONE_FAIL_ALLOCATION=" + setting};
  return run_program(command, session.input, options);
}

// Whether the program runs under AddressSanitizer, whose own allocator the preloaded one would
// stand in front of.
bool under_address_sanitizer() {
#if defined(__SANITIZE_ADDRESS__)
  return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  return true;
#endif
#endif
  return false;
}

// Each request for memory of a whole session refused in turn: `refusing` gives the allocator's
// setting for the n-th request.
void refuse_each_request(const std::function<std::string(unsigned long)>& refusing) {
  for (const Session& session : kSessions) {
    SCOPED_TRACE(session.name);
    const RunResult counted = run_failing(session, "count");
    ASSERT_EQ(counted.exit_status, 0);
    ASSERT_EQ(counted.out, session.output);
    // The allocator's count alone, which says that it stood in front of the C library's.
    ASSERT_TRUE(counted.err.size() > 1 && counted.err.back() == '\n' &&
                counted.err.find_first_not_of("0123456789\n") == std::string::npos)
        << counted.err;
    const unsigned long requests = std::stoul(counted.err);
    for (unsigned long n = 1; n <= requests; ++n) {
      const std::string setting = refusing(n);
      SCOPED_TRACE("request " + setting + " of " + std::to_string(requests));
      const RunResult result = run_failing(session, setting);
      ASSERT_EQ(result.signal, 0) << result.err;
      if (result.exit_status == 0) {
        EXPECT_EQ(result.out, session.output);
        EXPECT_EQ(result.err, "");
      } else {
        EXPECT_EQ(result.exit_status, 1);
        EXPECT_EQ(result.err, "frazione: memoria esaurita\n");
        EXPECT_TRUE(session.output.compare(0, result.out.size(), result.out) == 0)
            << "not the start of the answer: " << result.out;
      }
    }
  }
}

TEST(AllocationFailure, EachRequestRefusedAlone) {
  if (under_address_sanitizer()) GTEST_SKIP() << "the sanitizer's allocator takes every request";
  refuse_each_request([](unsigned long n) { return std::to_string(n); });
}

// Memory that stays short: nothing the program asks for after the first refusal is given, the
// way out included.
TEST(AllocationFailure, EachRequestRefusedWithEveryOneAfterIt) {
  if (under_address_sanitizer()) GTEST_SKIP() << "the sanitizer's allocator takes every request";
  refuse_each_request([](unsigned long n) { return std::to_string(n) + "+"; });
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // CTest asks for the list of tests without naming the programs.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  if (argc != 3) {
    std::fprintf(stderr, "usage: allocation_failure_tests ALLOCATOR PROGRAM\n");
    return 2;
  }
  allocator_library = argv[1];
  program = argv[2];
  return RUN_ALL_TESTS();
}
