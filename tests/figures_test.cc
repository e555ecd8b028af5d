// The README gives the size limits as figures: they must be the program's own.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "conversion/limits.h"

namespace {

// 10001000 as 10,001,000, as the README writes figures.
std::string with_commas(std::size_t value) {
  std::string digits = std::to_string(value);
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return digits;
}

// The README with every run of blanks and line ends made one space, so that a sentence may wrap
// anywhere.
std::string readme_text() {
  std::ifstream file(FRAZIONE_SOURCE_DIR "/README.md");
  std::ostringstream text;
  text << file.rdbuf();
  std::string flat;
  for (const char c : text.str()) {
    const bool blank = c == ' ' || c == '\n' || c == '\t';
    if (!blank) {
      flat += c;
    } else if (!flat.empty() && flat.back() != ' ') {
      flat += ' ';
    }
  }
  return flat;
}

TEST(Figures, TheReadmeGivesTheLimitsOfEveryBuild) {
  const std::string readme = readme_text();
  ASSERT_FALSE(readme.empty());
  for (const std::string& sentence :
       {"up to " + with_commas(kGmpMostDigits) + " digits with GNU MP",
        with_commas(kPortableMostDigits) + " digits with the portable integers of the Windows build",
        "and " + with_commas(kPageMostDigits) + " on the page",
        "Past " + with_commas(kPageMostDigits) + " digits the page",
        "at most " + with_commas(kGmpExpressionDigits) + " digits (with GNU MP; " +
            with_commas(kPortableExpressionDigits) + " with the portable integers, " +
            with_commas(kPageExpressionDigits) + " on the page)"}) {
    EXPECT_NE(readme.find(sentence), std::string::npos) << sentence;
  }
}

}  // namespace
