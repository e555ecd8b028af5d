// The built program in a pseudo-terminal, typed at as a person would: line editing at the
// prompt, single keys at the menu, signals, and the terminal's settings left as they were.
//
// Usage: terminal_tests PROGRAM STOP_SHIM, where STOP_SHIM is the library built from
// stop_after_restore.cc.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "expected.h"
#include "pseudo_terminal.h"
#include "test_support.h"

namespace {

std::vector<std::string> program;
std::string stop_shim;

// The line editor the program was built with: "readline", "libedit" or "none".
const std::string kLineEditor = FRAZIONE_LINE_EDITOR_IN_USE;

const std::string kMenuEnd = "Fine\r\n";

// Waits until the prompt shows for the `times`th time and, where there is a line editor, until
// it has taken the terminal: keys typed before that would meet the terminal's own line editing.
bool wait_for_prompt(Terminal& terminal, int times = 1) {
  return terminal.wait_for("numero ? ", times) &&
         (kLineEditor == "none" || terminal.wait_for_single_keys());
}

// Waits for the next prompt, types `number` and Enter, and waits for the menu behind it.
bool answer(Terminal& terminal, const std::string& number) {
  const int menus = terminal.count(kMenuEnd);
  if (!wait_for_prompt(terminal, terminal.count("numero ? ") + 1)) return false;
  terminal.type(number + "\r");
  return terminal.wait_for(kMenuEnd, menus + 1);
}

// How every session here must end: through `signal_number`, or with status 0 when it is 0; the
// terminal's settings as they were, `left_for_the_shell` bytes typed ahead for the shell (-1: not
// looked at), and nothing on standard error.
void expect_end(Terminal& terminal, int signal_number = 0, int left_for_the_shell = 0) {
  const int status = terminal.wait_for_end();
  if (signal_number == 0) {
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
  } else {
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number)
        << "wait status " << status;
  }
  EXPECT_TRUE(terminal.settings_unchanged());
  if (left_for_the_shell >= 0) {
    EXPECT_EQ(terminal.pending_input(), left_for_the_shell);
  }
  EXPECT_EQ(terminal.errors(), "");
}

// Ctrl-Z, with the terminal's settings given back while the program is stopped, then fg, with
// the program taking single keys again (at the menu, or in the line editor).
void stop_and_continue(Terminal& terminal) {
  terminal.type("\x1a");
  ASSERT_TRUE(terminal.wait_until_stopped());
  EXPECT_TRUE(terminal.settings_unchanged());
  ASSERT_TRUE(terminal.resume());
  ASSERT_TRUE(terminal.wait_for_single_keys());
}

bool ends_with(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

using test_support::TempFile;
using test_support::TempFolder;

TEST(Terminal, NumberIsEchoedAndTheKeyIsNot) {
  Terminal terminal(program);
  ASSERT_TRUE(answer(terminal, "5.34(567)"));
  terminal.type("q");
  expect_end(terminal);
  // The prompt is followed by the number as the terminal echoed it, then by the program's own
  // line feed; nothing follows the menu.
  const std::string cycle =
      expected::cycle("5", "34", "567", "(534567-534)/99900 = 534033/99900");
  const std::string start = expected::kInstructions + expected::kPrompt;
  EXPECT_EQ(terminal.screen(), on_screen(start) + "5.34(567)\r\n" +
                                   on_screen(cycle.substr(start.size())));
}

// The explanation at a terminal 60 columns wide: broken only where it had a space, each step on
// lines of its own no wider than the window.
TEST(Terminal, TheExplanationIsWrappedAtWordsToTheWindow) {
  TerminalOptions options;
  options.columns = 60;
  std::vector<std::string> command = program;
  command.push_back("-s");
  Terminal terminal(command, options);
  ASSERT_TRUE(answer(terminal, "7/12"));
  terminal.type("q");
  expect_end(terminal);
  // The steps, a line each.
  const std::string steps = expected::kExplanation712 + "\n";
  const std::string& screen = terminal.screen();
  std::size_t at = screen.find("Riduzione: ");
  ASSERT_NE(at, std::string::npos) << screen;
  std::istringstream lines(steps);
  for (std::string step; std::getline(lines, step);) {
    SCOPED_TRACE(step);
    std::string shown;
    while (shown.size() < step.size()) {
      const std::size_t end = screen.find("\r\n", at);
      ASSERT_NE(end, std::string::npos) << screen;
      const std::string line = screen.substr(at, end - at);
      EXPECT_LE(line.size(), 60u) << line;
      EXPECT_FALSE(line.empty() || line.front() == ' ' || line.back() == ' ') << '"' << line << '"';
      shown += (shown.empty() ? "" : " ") + line;
      at = end + 2;
    }
    EXPECT_EQ(shown, step);
  }
}

TEST(Terminal, LineEditingAtThePrompt) {
  Terminal terminal(program);
  ASSERT_TRUE(wait_for_prompt(terminal));
  terminal.type("5.9\x7f" "34(567)\r");  // 9 typed, then erased with the erase key
  ASSERT_TRUE(terminal.wait_for(kMenuEnd));
  EXPECT_NE(terminal.screen().find("Antiperiodo : 34\r\n"), std::string::npos);
  terminal.type("q");
  expect_end(terminal);
}

TEST(Terminal, SpaceStartsANewCycleAndCtrlDAtThePromptEnds) {
  Terminal terminal(program);
  ASSERT_TRUE(answer(terminal, "1.2(3)"));
  terminal.type(" ");
  ASSERT_TRUE(wait_for_prompt(terminal, 2));
  terminal.type("\x04");
  expect_end(terminal);
  // libedit shows the Ctrl-D it ends on; the terminal's own line input and Readline do not.
  EXPECT_TRUE(ends_with(terminal.screen(), kLineEditor == "libedit" ? "numero ? ^D\r\n"
                                                                    : "numero ? \r\n"));
}

struct KeyCase {
  const char* name;
  std::string keys;
  bool utf8;               // the terminal sends UTF-8
  int left_for_the_shell;  // bytes typed behind the key, which the program must not take
};

// Each ends the program and takes its whole key, and no more.
const KeyCase kEndingKeys[] = {
    {"arrow up", "\x1b[A", false, 0},
    {"arrow in application mode", "\x1bOB", false, 0},
    {"F1", "\x1bOP", false, 0},
    {"F5", "\x1b[15~", false, 0},
    {"Linux console F1", "\x1b[[A", false, 0},
    {"ctrl arrow", "\x1b[1;5C", false, 0},
    {"Escape", "\x1b", false, 0},
    {"Enter", "\r", false, 0},
    {"letter", "x", false, 0},
    {"letter, then a command typed ahead", "xls\r", false, 3},
    {"two-byte character", "\xc3\xa8", true, 0},
    {"three-byte character", "\xe2\x82\xac", true, 0},
    {"two-byte character, then a command typed ahead", "\xc3\xa8ls\r", true, 3},
    {"Latin-1 character, then a command typed ahead", "\xe8ls\r", false, 3},
    {"cut UTF-8 character, then a command typed ahead", "\xe8ls\r", true, 2},
};

TEST(Terminal, EveryOtherKeyEndsWithNothingOfItLeftBehind) {
  for (const KeyCase& c : kEndingKeys) {
    SCOPED_TRACE(c.name);
    TerminalOptions options;
    options.utf8 = c.utf8;
    Terminal terminal(program, options);
    ASSERT_TRUE(answer(terminal, "5"));
    terminal.type(c.keys);
    expect_end(terminal, 0, c.left_for_the_shell);
    EXPECT_TRUE(ends_with(terminal.screen(), kMenuEnd));
  }
}

// Where a signal finds the program: at the menu's key wait, at an empty prompt, or with a number
// half typed.
enum class Place { kMenu, kPrompt, kEditing };

const char* name_of(Place place) {
  return place == Place::kMenu ? "at the menu" : place == Place::kPrompt ? "at the prompt"
                                                                         : "while editing";
}

// Starts the program and brings it to `place`; false if it did not get there.
bool bring_to(Terminal& terminal, Place place) {
  if (place == Place::kMenu) return answer(terminal, "5");
  if (!wait_for_prompt(terminal)) return false;
  if (place == Place::kPrompt) return true;
  terminal.type("12.5");
  return terminal.wait_for("numero ? 12.5");
}

struct EndingSignal {
  int number;
  const char* key;  // the key that sends it, or nullptr to send it as another process would
};

// Every signal whose default action ends the process, from the keyboard or from outside, and the
// faults among them as a crash would raise them.
const EndingSignal kEndingSignals[] = {
    {SIGINT, "\x03"}, {SIGQUIT, "\x1c"}, {SIGTERM, nullptr}, {SIGHUP, nullptr},
    {SIGALRM, nullptr}, {SIGUSR1, nullptr}, {SIGUSR2, nullptr}, {SIGPIPE, nullptr},
    {SIGXCPU, nullptr}, {SIGXFSZ, nullptr}, {SIGVTALRM, nullptr}, {SIGPROF, nullptr},
#if defined(SIGPOLL)
    {SIGPOLL, nullptr},
#endif
#if defined(SIGPWR)
    {SIGPWR, nullptr},
#endif
    {SIGABRT, nullptr}, {SIGSEGV, nullptr}, {SIGFPE, nullptr}, {SIGBUS, nullptr},
    {SIGILL, nullptr}, {SIGTRAP, nullptr}, {SIGSYS, nullptr},
};

// Each ends the program through the signal itself, as the shell sees it, with the terminal's
// settings put back first.
TEST(Terminal, EveryEndingSignalPutsTheTerminalBackFirst) {
  std::vector<EndingSignal> signals(std::begin(kEndingSignals), std::end(kEndingSignals));
  for (int real_time : {SIGRTMIN, SIGRTMIN + 3, SIGRTMAX}) signals.push_back({real_time, nullptr});
  for (Place place : {Place::kMenu, Place::kPrompt, Place::kEditing}) {
    for (const EndingSignal& signal : signals) {
      SCOPED_TRACE(std::string(name_of(place)) + ", " + strsignal(signal.number));
      TerminalOptions options;
      // The sanitizers' own handlers of the faults would report them as crashes of their own.
      options.environment.push_back(
          "ASAN_OPTIONS=handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:"
          "handle_abort=0");
      Terminal terminal(program, options);
      ASSERT_TRUE(bring_to(terminal, place));
      if (signal.key != nullptr) {
        terminal.type(signal.key);
      } else {
        terminal.send_signal(signal.number);
      }
      // Without an editor, digits typed without Enter stay in the terminal's line, for the shell.
      expect_end(terminal, signal.number, place == Place::kEditing && kLineEditor == "none" ? -1 : 0);
    }
  }
}

// Ctrl-Z, then bg: the job in the background must not take the terminal; it stops as soon as
// it tries (SIGTTOU), and goes on once it is in the foreground again.
TEST(Terminal, InTheBackgroundAfterCtrlZTheJobStopsAndLeavesTheTerminalAlone) {
  for (Place place : {Place::kMenu, Place::kEditing}) {
    if (place == Place::kEditing && kLineEditor == "none") continue;
    SCOPED_TRACE(name_of(place));
    TerminalOptions options;
    options.job_control = true;
    Terminal terminal(program, options);
    ASSERT_TRUE(bring_to(terminal, place));
    terminal.type("\x1a");
    ASSERT_EQ(terminal.wait_until_stopped(), SIGTSTP);
    ASSERT_TRUE(terminal.resume_in_background());
    EXPECT_EQ(terminal.wait_until_stopped(), SIGTTOU);
    EXPECT_TRUE(terminal.settings_unchanged());
    // A second time, as a user may try bg again.
    ASSERT_TRUE(terminal.resume_in_background());
    EXPECT_EQ(terminal.wait_until_stopped(), SIGTTOU);
    EXPECT_TRUE(terminal.settings_unchanged());
    ASSERT_TRUE(terminal.resume());
    ASSERT_TRUE(terminal.wait_for_single_keys());
    terminal.type(place == Place::kMenu ? "q" : "(3)\rq");
    expect_end(terminal);
  }
}

// kill %1 on a stopped job: SIGTERM and SIGCONT together end it at once, as they end cat.
TEST(Terminal, KillEndsAStoppedJobAtOnce) {
  for (Place place : {Place::kMenu, Place::kPrompt, Place::kEditing}) {
    SCOPED_TRACE(name_of(place));
    TerminalOptions options;
    options.job_control = true;
    options.time_limit_ms = 3000;
    Terminal terminal(program, options);
    ASSERT_TRUE(bring_to(terminal, place));
    terminal.type("\x1a");
    ASSERT_EQ(terminal.wait_until_stopped(), SIGTSTP);
    ASSERT_TRUE(terminal.kill_job());
    const int status = terminal.wait_for_end();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGTERM) << "wait status " << status;
    EXPECT_TRUE(terminal.settings_unchanged());
    EXPECT_EQ(terminal.errors(), "");
  }
}

TEST(Terminal, CtrlZAtTheMenuRestoresAndFgGoesOnWaiting) {
  TerminalOptions options;
  options.job_control = true;
  Terminal terminal(program, options);
  ASSERT_TRUE(answer(terminal, "5"));
  stop_and_continue(terminal);
  terminal.type("\x1b[B");
  expect_end(terminal);
  EXPECT_TRUE(ends_with(terminal.screen(), kMenuEnd));
}

// A Ctrl-Z that lands just after the key wait has given the terminal its settings back: after
// fg the program must not switch it to single keys again, nor leave it so when it ends.
TEST(Terminal, CtrlZRightAfterTheKeyWaitLeavesLineMode) {
  TempFile output;
  TerminalOptions options;
  options.job_control = true;
  options.output_file = output.path();
  options.environment.push_back("LD_PRELOAD=" + stop_shim);
  options.environment.push_back("ASAN_OPTIONS=verify_asan_link_order=0");
  Terminal terminal(program, options);
  terminal.type("5\r");
  ASSERT_TRUE(terminal.wait_for_single_keys());
  terminal.type("q");
  ASSERT_TRUE(terminal.wait_until_stopped());
  EXPECT_TRUE(terminal.settings_unchanged());
  ASSERT_TRUE(terminal.resume());
  expect_end(terminal);
  EXPECT_EQ(output.content(), expected::cycle("5", " ", " ", "(5)/1"));
}

// A key and Ctrl-Z in one burst at the menu: the key is not lost to the signal key, nor left for
// the shell while the program is stopped; it is the menu's key, and ends the program after fg.
TEST(Terminal, AKeyJustAheadOfCtrlZAtTheMenuIsKept) {
  TerminalOptions options;
  options.job_control = true;
  Terminal terminal(program, options);
  ASSERT_TRUE(answer(terminal, "5"));
  terminal.type("x\x1a");
  ASSERT_EQ(terminal.wait_until_stopped(), SIGTSTP);
  EXPECT_TRUE(terminal.settings_unchanged());
  EXPECT_EQ(terminal.pending_input(), 0);
  ASSERT_TRUE(terminal.resume());
  expect_end(terminal);
  EXPECT_TRUE(ends_with(terminal.screen(), kMenuEnd));
}

// Keys typed just ahead of Ctrl-C are dropped, as the terminal drops them on that key: they are
// not left for the shell.
TEST(Terminal, KeysJustAheadOfCtrlCAreNotLeftForTheShell) {
  Terminal terminal(program);
  ASSERT_TRUE(answer(terminal, "5"));
  terminal.type("ls\r\x03");
  expect_end(terminal, SIGINT);
}

TEST(Terminal, KeyTypedAheadIsTakenAtOnce) {
  Terminal terminal(program);
  ASSERT_TRUE(wait_for_prompt(terminal));
  terminal.type("5\r 6\rq");
  ASSERT_TRUE(terminal.wait_for("Periodo : ", 2));
  expect_end(terminal);
  EXPECT_NE(terminal.screen().find("Intero : 6"), std::string::npos);
}

TEST(Terminal, OutputToAFileKeyFromTheTerminal) {
  TempFile output;
  TerminalOptions options;
  options.output_file = output.path();
  Terminal terminal(program, options);
  terminal.type("1.2(3)\r");
  // The menu reaches the file before the key wait starts.
  bool menu_written = false;
  for (int tries = 0; tries < 1000 && !menu_written; ++tries) {
    menu_written = ends_with(output.content(), "Fine\n");
    if (!menu_written) usleep(10000);
  }
  EXPECT_TRUE(menu_written);
  terminal.type("q");
  expect_end(terminal);
  EXPECT_EQ(terminal.screen(), "1.2(3)\r\n");  // the terminal's echo, and nothing else
  EXPECT_EQ(output.content(), expected::cycle("1", "2", "3", "(123-12)/90 = 111/90"));
}

// The end of input behind a number typed without Enter, with the terminal's own line input
// (standard output redirected, in every build): the first Ctrl-D hands the line over, the second
// ends the input. The number is answered and the program ends, as it does at the end of a file,
// without waiting for a key that would be taken from the shell.
TEST(Terminal, EndOfInputAfterAPartLineEndsTheProgram) {
  TempFile output;
  TerminalOptions options;
  options.output_file = output.path();
  Terminal terminal(program, options);
  terminal.type("12\x04\x04");
  expect_end(terminal);
  EXPECT_EQ(output.content(), expected::cycle("12", " ", " ", "(12)/1"));
}

// The line editor, where there is one.

class LineEditor : public testing::Test {
 protected:
  void SetUp() override {
    if (kLineEditor == "none") GTEST_SKIP() << "built without a line editor";
  }
};

struct EditCase {
  const char* name;
  std::string keys;    // typed at the second prompt, after 1.2(3) at the first and Space
  std::string shown;   // a line of the second cycle's answer
};

const EditCase kEditCases[] = {
    {"Up recalls the number before", "\x1b[A\r", "Frazione generatrice = (123-12)/90 = 111/90"},
    {"Up twice stops at the oldest", "\x1b[A\x1b[A\r", "Frazione generatrice = (123-12)/90 = 111/90"},
    {"Up, then Down gives back the empty line", "\x1b[A\x1b[B\r", "Frazione generatrice = (0)/1"},
    {"Left, then a digit goes inside", "\x1b[A\x1b[D\x1b[D4\r", "Periodo : 43\r\n"},
    {"Ctrl-A, then a sign goes in front", "5.5\x01-\r", "Frazione generatrice = (-55)/10"},
    {"Home and End", "5.5\x1b[H-\x1b[F(3)\r", "Frazione generatrice = (-553--55)/90 = -498/90"},
    {"Backspace and Delete", "15.x5\x1b[D\x7f\x01\x1b[3~\r", "Frazione generatrice = (55)/10"},
    {"Ctrl-U clears, Ctrl-K cuts", "99\x15" "8.8(8)\x1b[D\x1b[D\x1b[D\x0b\r", "Intero : 8\r\n"},
    {"Ctrl-W erases a word", "1.5 2.5\x17\x17" "7\r", "Frazione generatrice = (7)/1"},
    {"Tab is a character of the number", "5\t.5\r", "Intero : 5\t\r\n"},
};

TEST_F(LineEditor, KeysEditTheLineAndWalkTheHistory) {
  for (const EditCase& c : kEditCases) {
    SCOPED_TRACE(c.name);
    Terminal terminal(program);
    ASSERT_TRUE(answer(terminal, "1.2(3)"));
    terminal.type(" ");
    ASSERT_TRUE(wait_for_prompt(terminal, 2));
    terminal.type(c.keys);
    ASSERT_TRUE(terminal.wait_for(kMenuEnd, 2));
    const std::string second = terminal.screen().substr(terminal.screen().rfind("numero ? "));
    EXPECT_NE(second.find(c.shown), std::string::npos) << second;
    terminal.type("q");
    expect_end(terminal);
  }
}

TEST_F(LineEditor, AnArrowAtAnEmptyPromptIsNoPartOfTheNumber) {
  Terminal terminal(program);
  ASSERT_TRUE(wait_for_prompt(terminal));
  terminal.type("\x1b[A\x1b[C7\r");
  ASSERT_TRUE(terminal.wait_for(kMenuEnd));
  EXPECT_NE(terminal.screen().find("Frazione generatrice = (7)/1"), std::string::npos);
  terminal.type("q");
  expect_end(terminal);
}

// A character outside ASCII makes the number malformed, and must not vanish from it on the way.
TEST_F(LineEditor, ACharacterOutsideAsciiIsNeverDropped) {
  Terminal terminal(program);
  ASSERT_TRUE(wait_for_prompt(terminal));
  terminal.type("5\xc3\xa8" "3.1\r");
  ASSERT_TRUE(terminal.wait_for(kMenuEnd));
  // Readline keeps the bytes as typed; libedit cannot, and shows each of them as "?".
  const std::string integer = kLineEditor == "libedit" ? "5??3" : "5\xc3\xa8" "3";
  EXPECT_NE(terminal.screen().find("Intero : " + integer + "\r\n"), std::string::npos);
  EXPECT_NE(terminal.screen().find("Numero non valido"), std::string::npos);
  EXPECT_EQ(terminal.screen().find("Frazione generatrice"), std::string::npos);
  terminal.type("q");
  expect_end(terminal);
}

TEST_F(LineEditor, TheHistoryKeepsNeitherEmptyLinesNorRepeats) {
  Terminal terminal(program);
  ASSERT_TRUE(answer(terminal, "1.(3)"));
  for (const char* number : {"2.(3)", "2.(3)", ""}) {
    terminal.type(" ");
    ASSERT_TRUE(answer(terminal, number));
  }
  // Up, Up: past the empty line and the repeat to the first number.
  terminal.type(" \x1b[A\x1b[A\r");
  ASSERT_TRUE(terminal.wait_for(kMenuEnd, 5));
  const std::string last = terminal.screen().substr(terminal.screen().rfind("numero ? "));
  EXPECT_NE(last.find("(13-1)/9 = 12/9"), std::string::npos) << last;
  terminal.type("q");
  expect_end(terminal);
}

TEST_F(LineEditor, ALongNumberTypedInOneGoArrivesWhole) {
  const std::string digits(20000, '6');
  Terminal terminal(program);
  ASSERT_TRUE(wait_for_prompt(terminal));
  terminal.type("0.(" + digits + ")\r");
  ASSERT_TRUE(terminal.wait_for(kMenuEnd));
  EXPECT_NE(terminal.screen().find("Frazione generatrice = (" + digits + "-0)/" +
                                   std::string(20000, '9') + " = " + digits + "/"),
            std::string::npos);
  terminal.type("q");
  expect_end(terminal);
}

TEST_F(LineEditor, AWindowResizeKeepsTheLine) {
  const std::string digits(150, '3');
  Terminal terminal(program);
  ASSERT_TRUE(wait_for_prompt(terminal));
  terminal.type("0.(" + digits);
  ASSERT_TRUE(terminal.wait_for(digits.substr(0, 60)));
  terminal.resize(24, 40);
  terminal.type("7)\r");
  ASSERT_TRUE(terminal.wait_for(kMenuEnd));
  EXPECT_NE(terminal.screen().find("Periodo : " + digits + "7\r\n"), std::string::npos);
  terminal.type("q");
  expect_end(terminal);
}

// Ctrl-Z and fg, again and again on the same line: each stop gives the shell its terminal as it
// was, and each fg takes up the line where it was, drawn anew, with no key lost.
TEST_F(LineEditor, CtrlZAndFgGiveBackTheLine) {
  TerminalOptions options;
  options.job_control = true;
  Terminal terminal(program, options);
  ASSERT_TRUE(wait_for_prompt(terminal));
  terminal.type("3.14");
  ASSERT_TRUE(terminal.wait_for("numero ? 3.14"));
  std::string line = "3.14";
  for (const char* keys : {"(", "1", ")"}) {
    stop_and_continue(terminal);
    terminal.type(keys);
    line += keys;
    ASSERT_TRUE(terminal.wait_for("numero ? " + line));
  }
  terminal.type("\r");
  ASSERT_TRUE(terminal.wait_for(kMenuEnd));
  EXPECT_NE(terminal.screen().find("(3141-314)/900 = 2827/900"), std::string::npos)
      << terminal.screen();
  EXPECT_GE(terminal.count("numero ? 3.14"), 4) << "the line is not drawn again after each fg";
  terminal.type("q");
  expect_end(terminal);
}

// Keys and Ctrl-Z in one burst while a number is typed: after fg the line holds them.
TEST_F(LineEditor, KeysJustAheadOfCtrlZAreKept) {
  TerminalOptions options;
  options.job_control = true;
  Terminal terminal(program, options);
  ASSERT_TRUE(wait_for_prompt(terminal));
  terminal.type("7.5\x1a");
  ASSERT_EQ(terminal.wait_until_stopped(), SIGTSTP);
  EXPECT_TRUE(terminal.settings_unchanged());
  EXPECT_EQ(terminal.pending_input(), 0);
  ASSERT_TRUE(terminal.resume());
  ASSERT_TRUE(terminal.wait_for_single_keys());
  terminal.type("(3)\r");
  ASSERT_TRUE(terminal.wait_for(kMenuEnd));
  EXPECT_NE(terminal.screen().find("(753-75)/90 = 678/90"), std::string::npos) << terminal.screen();
  terminal.type("q");
  expect_end(terminal);
}

// A Ctrl-Z that lands just as the editor gives the terminal back to line mode, the line taken:
// the terminal stays in line mode, through the stop and after the program ends.
TEST_F(LineEditor, CtrlZRightAfterTheEditorGivesTheTerminalBack) {
  TerminalOptions options;
  options.job_control = true;
  options.environment.push_back("LD_PRELOAD=" + stop_shim);
  options.environment.push_back("ASAN_OPTIONS=verify_asan_link_order=0");
  Terminal terminal(program, options);
  ASSERT_TRUE(wait_for_prompt(terminal));
  terminal.type("5\r");
  ASSERT_EQ(terminal.wait_until_stopped(), SIGTSTP);
  EXPECT_TRUE(terminal.settings_unchanged());
  ASSERT_TRUE(terminal.resume());
  ASSERT_TRUE(terminal.wait_for(kMenuEnd));
  terminal.type("q");
  expect_end(terminal);
}

// In every locale, the C locale and one that is not installed among them, each byte typed is a
// byte of the line: "1è2" typed key by key is malformed, never 12.
TEST_F(LineEditor, EveryByteTypedReachesTheLineInEveryLocale) {
  const std::string integer = kLineEditor == "libedit" ? "1??2" : "1\xc3\xa8" "2";
  for (const char* locale : {"LC_ALL=C", "LC_ALL=POSIX", "LC_ALL=", "LC_ALL=xx_XX.UTF-8",
                             "LC_ALL=C.UTF-8"}) {
    SCOPED_TRACE(locale);
    TerminalOptions options;
    options.environment.insert(options.environment.end(), {"LANG=", "LC_CTYPE=", locale});
    Terminal terminal(program, options);
    ASSERT_TRUE(wait_for_prompt(terminal));
    for (const char* key : {"1", "\xc3\xa8", "2"}) {
      terminal.type(key);
      usleep(20000);
    }
    terminal.type("\r");
    ASSERT_TRUE(terminal.wait_for(kMenuEnd));
    EXPECT_NE(terminal.screen().find("Intero : " + integer + "\r\n"), std::string::npos);
    EXPECT_NE(terminal.screen().find("Numero non valido"), std::string::npos);
    terminal.type("q");
    expect_end(terminal);
  }
}

// A paste too long for the memory the program may have. The editor gives up in its own way
// (Readline says so on standard error and exits; libedit aborts): the terminal is put back all
// the same.
TEST_F(LineEditor, OutOfMemoryInTheEditorPutsTheTerminalBack) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the memory limit leaves the sanitizer no room";
#endif
  // libedit takes half a minute over a paste this long; its abort meets the same handler as the
  // SIGABRT of the signal table above.
  if (kLineEditor == "libedit") GTEST_SKIP() << "too slow with libedit";
  TerminalOptions options;
  options.memory_limit = 30L << 20;
  Terminal terminal(program, options);
  ASSERT_TRUE(wait_for_prompt(terminal));
  terminal.type("0.(" + std::string(3000000, '7') + ")\r");
  EXPECT_NE(terminal.wait_for_end(), -1);
  EXPECT_TRUE(terminal.settings_unchanged());
  if (kLineEditor == "readline") {
    EXPECT_NE(terminal.errors().find("out of virtual memory"), std::string::npos);
  }
}

// No key completes anything: Esc * and Esc ? would offer the names of the files here.
TEST_F(LineEditor, NoKeyCompletesAFileName) {
  TempFolder folder;
  folder.make_file("1.5abc");
  folder.make_file("1.5xyz");
  for (const char* keys : {"\x1b*", "\x1b?", "\x1b/", "\t\t"}) {
    SCOPED_TRACE(keys + 1);
    TerminalOptions options;
    options.working_directory = folder.path();
    Terminal terminal(program, options);
    ASSERT_TRUE(wait_for_prompt(terminal));
    terminal.type(std::string("1.5") + keys + "\r");
    ASSERT_TRUE(terminal.wait_for(kMenuEnd));
    EXPECT_EQ(terminal.screen().find("abc"), std::string::npos) << terminal.screen();
    terminal.type("q");
    expect_end(terminal);
  }
}

// A window too narrow for the prompt and a line, on a terminal the editor has no description
// of: the number is still read, edited with the keys there are, and nothing crashes.
TEST_F(LineEditor, AWindowNarrowerThanThePrompt) {
  for (const char* term : {"TERM=dumb", "TERM=", "TERM=no-such-terminal"}) {
    for (int columns : {2, 3, 12}) {
      SCOPED_TRACE(std::string(term) + ", " + std::to_string(columns) + " columns");
      TerminalOptions options;
      options.environment = {term};
      options.columns = columns;
      Terminal terminal(program, options);
      ASSERT_TRUE(terminal.wait_for("numero ? "));
      terminal.type("123");
      usleep(20000);
      terminal.type("\x01\x1b[D\r");
      ASSERT_TRUE(terminal.wait_for(kMenuEnd));
      EXPECT_NE(terminal.screen().find("Intero : 123"), std::string::npos);
      terminal.type("q");
      expect_end(terminal);
    }
  }
}

// The editor reads the user's ~/.inputrc (or ~/.editrc) as it starts, which only the dialogue
// needs. Here those files are FIFOs that nobody writes: a program that opened one would wait.
TEST_F(LineEditor, StartsOnlyWithTheDialogue) {
  TempFolder home;
  const std::string inputrc = home.make_fifo(".inputrc");
  const std::string editrc = home.make_fifo(".editrc");
  TerminalOptions options;
  options.environment.insert(options.environment.end(), {std::string("HOME=") + home.path(),
                                                         "INPUTRC=" + inputrc, "EDITRC=" + editrc});
  options.time_limit_ms = 3000;
  for (const char* argument : {"-V", "-h", "5"}) {
    SCOPED_TRACE(argument);
    std::vector<std::string> command = program;
    command.emplace_back(argument);
    Terminal terminal(command, options);
    expect_end(terminal);
  }
  // The dialogue opens its file: the prompt comes once the file is written, here with nothing.
  Terminal terminal(program, options);
  int writer = -1;
  for (int tries = 0; tries < 300 && writer < 0; ++tries) {
    for (const std::string& fifo : {inputrc, editrc}) {
      if (writer < 0) writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    }
    if (writer < 0) usleep(10000);
  }
  ASSERT_GE(writer, 0) << "the dialogue did not open the editor's file";
  close(writer);
  ASSERT_TRUE(answer(terminal, "5"));
  terminal.type("q");
  expect_end(terminal);
}

TEST_F(LineEditor, WritesNoFile) {
  TempFolder home;
  TerminalOptions options;
  options.environment.push_back(std::string("HOME=") + home.path());
  {
    Terminal terminal(program, options);
    ASSERT_TRUE(answer(terminal, "1.2(3)"));
    terminal.type(" ");
    ASSERT_TRUE(answer(terminal, "\x1b[A"));
    terminal.type("q");
    expect_end(terminal);
  }
  EXPECT_EQ(home.entries(), 0u) << home.path() << " is not empty";
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // CTest asks for the list of tests without naming the program.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  if (argc != 3) {
    std::fprintf(stderr, "usage: terminal_tests PROGRAM STOP_SHIM\n");
    return 2;
  }
  // Absolute, for the tests that start it in a folder of their own.
  char* absolute = realpath(argv[1], nullptr);
  program = {absolute != nullptr ? absolute : argv[1]};
  std::free(absolute);
  stop_shim = argv[2];
  return RUN_ALL_TESTS();
}
