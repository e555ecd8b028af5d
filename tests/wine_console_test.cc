// The Windows build under wine in a pseudo-terminal, where wine gives it a console of its own:
// the console's line input (with its recall of the previous line) and the key read by _getch.
// Wine draws the console with escape sequences of its own, so the screen is searched, not
// compared.
//
// Usage: wine_console_tests WINE PROGRAM.exe
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <string>
#include <vector>

#include "pseudo_terminal.h"

namespace {

std::vector<std::string> command;

TerminalOptions wine_options() {
  TerminalOptions options;
  options.time_limit_ms = 30000;  // wine starts slowly on a fresh prefix
  options.environment.push_back("WINEDEBUG=-all");
  return options;
}

int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++n;
  }
  return n;
}

TEST(WineConsole, SpaceUpRecallsAndAnArrowAtTheMenuEnds) {
  Terminal terminal(command, wine_options());
  // Wine switches the terminal to raw input once the program reads; typed before that, Enter
  // would be turned into a line feed by the terminal.
  ASSERT_TRUE(terminal.wait_for("numero ?"));
  ASSERT_TRUE(terminal.wait_for_single_keys());
  terminal.type("1.2(3)\r");
  ASSERT_TRUE(terminal.wait_for("Fine"));
  terminal.type(" ");
  ASSERT_TRUE(terminal.wait_for("numero ?", 2));
  terminal.type("\x1b[A");  // the console's line input recalls the line before
  ASSERT_TRUE(terminal.wait_for("1.2(3)", 2));
  terminal.type("\r");
  ASSERT_TRUE(terminal.wait_for("Fine", 2));
  terminal.type("\x1b[B");
  const int status = terminal.wait_for_end();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
  EXPECT_EQ(count(terminal.screen(), "Frazione generatrice = (123-12)/90 = 111/90"), 2);
  EXPECT_EQ(count(terminal.screen(), "numero ?"), 2);
}

TEST(WineConsole, CtrlCEndsTheProgram) {
  for (const std::string& before : {std::string(), std::string("5\r")}) {
    SCOPED_TRACE(before.empty() ? "at the prompt" : "at the menu");
    Terminal terminal(command, wine_options());
    ASSERT_TRUE(terminal.wait_for("numero ?"));
    ASSERT_TRUE(terminal.wait_for_single_keys());
    terminal.type(before);
    if (!before.empty()) {
      ASSERT_TRUE(terminal.wait_for("Fine"));
    }
    terminal.type("\x03");
    // How wine reports the end of a process on Ctrl-C is wine's: only the end is checked.
    EXPECT_NE(terminal.wait_for_end(), -1);
    EXPECT_EQ(count(terminal.screen(), "numero ?"), 1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: wine_console_tests WINE PROGRAM.exe\n");
    return 2;
  }
  command.assign(argv + 1, argv + argc);
  return RUN_ALL_TESTS();
}
