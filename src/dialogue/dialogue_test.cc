#include "dialogue/dialogue.h"

#include <gtest/gtest.h>

#include <string>

#include "expected.h"
#include "string_console.h"

namespace {

using expected::cycle;
using expected::kEndAtPrompt;
using expected::kPrompt;
using expected::malformed;

std::string run(const std::string& input) {
  StringConsole console(input, 5);
  dialogo(console);
  return console.output();
}

TEST(Dialogue, OneCycleEndsOnAnyKeyButSpace) {
  for (const std::string key : {"q", "\r", "\n", "\x1b", "0", "\xff", "\x7f"}) {
    EXPECT_EQ(run("5.34(567)\n" + key), cycle("5", "34", "567", "(534567-534)/99900 = 534033/99900"));
  }
  EXPECT_EQ(run(std::string("5\n\0", 3)), cycle("5", " ", " ", "(5)/1"));
}

TEST(Dialogue, SpaceStartsAFreshCycle) {
  EXPECT_EQ(run("1.2(3)\n 5\nq"),
            cycle("1", "2", "3", "(123-12)/90 = 111/90") + cycle("5", " ", " ", "(5)/1"));
}

TEST(Dialogue, EndOfInputAtThePromptAndAtTheKey) {
  EXPECT_EQ(run(""), kPrompt + kEndAtPrompt);
  EXPECT_EQ(run("5\n"), cycle("5", " ", " ", "(5)/1"));
  EXPECT_EQ(run("5\n "), cycle("5", " ", " ", "(5)/1") + kPrompt + kEndAtPrompt);
}

TEST(Dialogue, MalformedNumberGetsTheNoticeAndTheMenu) {
  EXPECT_EQ(run("5.3.4\n 5(3)\nq"), malformed("5", "3.4", " ") + malformed("5(3)", "", "3"));
}

TEST(Dialogue, TrailingBlanksAreNotPartOfTheNumber) {
  EXPECT_EQ(run("5.3 \t\r\nq"), cycle("5", "3", " ", "(53)/10"));
}

TEST(Dialogue, EnterAloneIsTheEmptyNumber) {
  EXPECT_EQ(run("\nq"), cycle("0", " ", " ", "(0)/1"));
}

}  // namespace
