// The built program in each language: how the environment and --lingua choose it, what the
// comma means in it, and whole sessions in it, written out by hand from the rules and the
// language's catalog.
//
// Usage: language_tests [--crlf] PROGRAM [ARGS...]; --crlf takes CR LF line ends on output as
// line feeds.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "language_sessions.h"
#include "run_program.h"
#include "sessions_en.h"
#include "sessions_es.h"
#include "sessions_pt.h"

namespace {

std::vector<std::string> program;
bool crlf = false;  // the program ends its lines with CR LF, as the Windows build does

RunResult run(const std::vector<std::string>& environment, const std::vector<std::string>& arguments,
              const std::string& input = "") {
  std::vector<std::string> command = program;
  command.insert(command.end(), arguments.begin(), arguments.end());
  RunOptions options;
  options.environment = environment;
  RunResult result = run_program(command, input, options);
  if (crlf) {
    std::string out;
    for (std::size_t i = 0; i < result.out.size(); ++i) {
      if (result.out[i] != '\r' || i + 1 == result.out.size() || result.out[i + 1] != '\n') {
        out += result.out[i];
      }
    }
    result.out = out;
  }
  return result;
}

// The answer to 7/12 in each language: its component lines, its decimal line and separator.
const std::string kItalian =
    "Intero : 0\nAntiperiodo : 58\nPeriodo : 3\n\nNumero decimale = 7/12 = 0.58(3)\n";
const std::string kSpanish =
    "Parte entera: 0\nAnteperíodo: 58\nPeríodo: 3\n\nNúmero decimal = 7/12 = 0,58(3)\n";
const std::string kSpanishWithPoint =
    "Parte entera: 0\nAnteperíodo: 58\nPeríodo: 3\n\nNúmero decimal = 7/12 = 0.58(3)\n";
const std::string kPortuguese =
    "Parte inteira: 0\nAntiperíodo: 58\nPeríodo: 3\n\nNúmero decimal = 7/12 = 0,58(3)\n";
const std::string kEnglish =
    "Integer part: 0\nNon-recurring part: 58\nRecurring part: 3\n\nDecimal = 7/12 = 0.58(3)\n";

struct Choice {
  const char* name;
  std::vector<std::string> environment;
  std::vector<std::string> options;
  const std::string& answer;
};

const Choice kChoices[] = {
    {"no variable", {}, {}, kItalian},
    {"LANG alone", {"LANG=es_ES.UTF-8"}, {}, kSpanish},
    {"LC_MESSAGES alone", {"LC_MESSAGES=pt_BR.UTF-8"}, {}, kPortuguese},
    {"LC_ALL alone", {"LC_ALL=en_GB.UTF-8"}, {}, kEnglish},
    {"LANGUAGE alone", {"LANGUAGE=es"}, {}, kSpanish},
    {"LC_ALL over LC_MESSAGES", {"LC_ALL=es_ES.UTF-8", "LC_MESSAGES=en_US.UTF-8"}, {}, kSpanish},
    {"LC_MESSAGES over LANG", {"LC_MESSAGES=en_US.UTF-8", "LANG=es_ES.UTF-8"}, {}, kEnglish},
    {"LANGUAGE over LC_ALL", {"LANGUAGE=en", "LC_ALL=es_ES.UTF-8"}, {}, kEnglish},
    {"the first of LANGUAGE's that is known", {"LANGUAGE=fr:de_DE:pt_BR:es"}, {}, kPortuguese},
    {"an empty LANGUAGE counts for nothing", {"LANGUAGE=", "LANG=pt_BR.UTF-8"}, {}, kPortuguese},
    {"an unknown LANGUAGE leaves the locale", {"LANGUAGE=fr", "LANG=es_ES.UTF-8"}, {}, kSpanish},
    {"an unknown language", {"LANG=fr_FR.UTF-8"}, {}, kItalian},
    {"C", {"LANG=C"}, {}, kItalian},
    {"C.UTF-8", {"LC_ALL=C.UTF-8"}, {}, kItalian},
    {"POSIX", {"LC_MESSAGES=POSIX"}, {}, kItalian},
    {"C over LANG", {"LC_ALL=C", "LANG=es_ES.UTF-8"}, {}, kItalian},
    {"LANGUAGE with C", {"LANGUAGE=es", "LC_ALL=C"}, {}, kSpanish},
    {"a territory that writes the point", {"LANG=es_MX.UTF-8"}, {}, kSpanishWithPoint},
    {"Latin America as one territory", {"LANGUAGE=es_419"}, {}, kSpanishWithPoint},
    {"a territory that writes the comma", {"LANG=es_AR.UTF-8"}, {}, kSpanish},
    {"LANGUAGE's language in the locale's territory", {"LANGUAGE=es", "LANG=es_MX.UTF-8"}, {}, kSpanishWithPoint},
    {"--lingua over the environment", {"LANG=es_ES.UTF-8"}, {"--lingua=en"}, kEnglish},
    {"--lingua with a territory", {}, {"--lingua=es_MX"}, kSpanishWithPoint},
    {"--lingua as a browser writes it", {}, {"--lingua=pt-BR"}, kPortuguese},
    {"--lingua=it over LANG", {"LANG=pt_BR.UTF-8"}, {"--lingua=it"}, kItalian},
};

// The answer to 7/12 in each choice's language. Under wine standard error is wine's too, and
// is not looked at.
void expect_answers(const Choice* begin, const Choice* end) {
  for (const Choice* choice = begin; choice != end; ++choice) {
    SCOPED_TRACE(choice->name);
    std::vector<std::string> arguments = choice->options;
    arguments.emplace_back("7/12");
    const RunResult result = run(choice->environment, arguments);
    EXPECT_EQ(result.out, choice->answer);
    if (!crlf) {
      EXPECT_EQ(result.err, "");
    }
    EXPECT_EQ(result.exit_status, 0);
  }
}

TEST(Language, ChosenByTheEnvironmentAndTheCommandLine) {
  expect_answers(std::begin(kChoices), std::end(kChoices));
}

// Windows has no language variables: the program follows the user's interface language, which
// wine takes from LC_ALL, with no locale installed. On Linux LC_ALL chooses the same languages, so
// the table holds for both builds.
TEST(Language, ChosenByLcAllAsWineGivesItToWindows) {
  const Choice choices[] = {
      {"Italian", {"LC_ALL=it_IT.UTF-8"}, {}, kItalian},
      {"Spanish", {"LC_ALL=es_ES.UTF-8"}, {}, kSpanish},
      {"Mexico's Spanish", {"LC_ALL=es_MX.UTF-8"}, {}, kSpanishWithPoint},
      {"Brazil's Portuguese", {"LC_ALL=pt_BR.UTF-8"}, {}, kPortuguese},
      {"British English", {"LC_ALL=en_GB.UTF-8"}, {}, kEnglish},
      {"American English", {"LC_ALL=en_US.UTF-8"}, {}, kEnglish},
      {"a language the program has not", {"LC_ALL=fr_FR.UTF-8"}, {}, kItalian},
      {"--lingua over it", {"LC_ALL=en_GB.UTF-8"}, {"--lingua=pt"}, kPortuguese},
  };
  expect_answers(std::begin(choices), std::end(choices));
  const RunResult refused = run({"LC_ALL=en_US.UTF-8"}, {"1,234"});
  EXPECT_EQ(refused.out,
            "Integer part: 1,234\nNon-recurring part:  \nRecurring part:  \n\n"
            "Invalid number: here a comma separates thousands. Type numbers without commas, with "
            "the point for decimals, as in 1234 or 5.34(567)\n");
  EXPECT_EQ(refused.exit_status, 1);
}

TEST(Language, AnUnknownOneIsAWrongCommandLineInTheEnvironmentsLanguage) {
  RunResult result = run({}, {"--lingua=fr", "7/12"});
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "frazione: lingua sconosciuta 'fr'; le lingue sono it, es, pt, en\n");
  EXPECT_EQ(result.exit_status, 2);
  result = run({"LANGUAGE=en"}, {"--lingua=", "7/12"});
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "frazione: unknown language ''; the languages are it, es, pt, en\n");
  EXPECT_EQ(result.exit_status, 2);
}

TEST(Language, TheUsageListsTheLanguages) {
  const RunResult result = run({}, {"--help"});
  EXPECT_NE(result.out.find("--lingua=LINGUA\n                 scrive in LINGUA, una tra it, es, pt, en;"),
            std::string::npos);
  EXPECT_EQ(result.exit_status, 0);
}

// Where the point is the decimal separator the comma separates thousands: 1,234 is never 1.234,
// and no notation is read through a comma. The components are read as a malformed number's are,
// the comma an ordinary character: a zero integer part shows as 0.
TEST(Language, TheCommaIsRefusedWhereItSeparatesThousands) {
  const std::string english_notice =
      "\n\nInvalid number: here a comma separates thousands. Type numbers without commas, with the "
      "point for decimals, as in 1234 or 5.34(567)\n";
  const std::string spanish_notice =
      "\n\nNúmero no válido: aquí la coma separa los miles. Para los decimales usa el punto, como en 5.34(567)\n";
  struct Refusal {
    std::vector<std::string> environment;
    std::string number;
    std::string answer;
  };
  const Refusal refusals[] = {
      {{"LANGUAGE=en"}, "1,234",
       "Integer part: 1,234\nNon-recurring part:  \nRecurring part:  " + english_notice},
      {{"LANGUAGE=en"}, "0,5833...",
       "Integer part: 0\nNon-recurring part: ..\nRecurring part:  " + english_notice},
      {{"LANGUAGE=en"}, "1,234.5",
       "Integer part: 1,234\nNon-recurring part: 5\nRecurring part:  " + english_notice},
      {{"LANG=es_MX.UTF-8"}, "0,(3)",
       "Parte entera: 0\nAnteperíodo: \nPeríodo: 3" + spanish_notice},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.number);
    const RunResult result = run(refusal.environment, {refusal.number});
    EXPECT_EQ(result.out, refusal.answer);
    EXPECT_EQ(result.exit_status, 1);
  }
}

// The decimal that a period of nines equals is worked out, not typed: it too is written with the
// language's separator.
TEST(Language, TheDecimalAPeriodOfNinesEqualsHasTheSeparator) {
  const RunResult result = run({"LANGUAGE=pt"}, {"-s", "0,4(9)"});
  EXPECT_NE(result.out.find(" 0,4(9) = 0,5, "), std::string::npos) << result.out;
  EXPECT_NE(result.out.find(" = 0,5 = 0,4(9)\n"), std::string::npos) << result.out;
  EXPECT_EQ(result.out.find("0.5"), std::string::npos) << result.out;
}

TEST(Language, TheCommaAndThePointAreBothReadWhereTheCommaIsTheSeparator) {
  for (const char* language : {"LANGUAGE=es", "LANGUAGE=pt"}) {
    SCOPED_TRACE(language);
    const RunResult comma = run({language}, {"1,2(3)"});
    const RunResult point = run({language}, {"1.2(3)"});
    EXPECT_EQ(comma.out, point.out);
    EXPECT_NE(comma.out.find(" = (123-12)/90 = 111/90\n"), std::string::npos) << comma.out;
    EXPECT_EQ(comma.exit_status, 0);
  }
}

TEST(Language, EverySessionOfTheTables) {
  for (const auto* sessions : {&kSpanishSessions, &kPortugueseSessions, &kEnglishSessions}) {
    for (const LanguageSession& session : *sessions) {
      SCOPED_TRACE(session.name);
      const RunResult result = run(session.environment, session.arguments, session.input);
      EXPECT_EQ(result.out, session.output);
      EXPECT_EQ(result.exit_status, session.exit_status);
      // Only a wrong command line says something there, in one line (its words are tested on
      // their own).
      if (session.exit_status == 2) {
        EXPECT_EQ(result.err.rfind("frazione: ", 0), 0U) << result.err;
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
      } else {
        EXPECT_EQ(result.err, "");
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  int first = 1;
  if (first < argc && std::string(argv[first]) == "--crlf") {
    crlf = true;
    ++first;
  }
  program.assign(argv + first, argv + argc);
  return RUN_ALL_TESTS();
}
