/*
 * Feeds lines to a fresh history and compares what it keeps.
 */
#include "console/line_history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> after(const std::vector<std::string>& lines) {
  LineHistory history;
  for (const std::string& line : lines) history.add(line);
  return {history.entries().begin(), history.entries().end()};
}

TEST(LineHistory, NoEmptyLinesNoRepeatsTheNewestHundred) {
  // The empty line leaves no entry, so the second "1.2" still repeats the newest; the third
  // follows "3".
  EXPECT_EQ(after({"1.2", "", "1.2", "3", "1.2"}), (std::vector<std::string>{"1.2", "3", "1.2"}));
  std::vector<std::string> many;
  many.reserve(150);
  for (int i = 0; i < 150; ++i) many.push_back(std::to_string(i));
  const std::vector<std::string> kept = after(many);
  ASSERT_EQ(kept.size(), 100u);
  // Adding 100 to 149 pushed out 0 to 49.
  EXPECT_EQ(kept.front(), "50");
  EXPECT_EQ(kept.back(), "149");
}

}  // namespace
