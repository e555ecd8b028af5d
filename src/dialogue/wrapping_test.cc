#include "dialogue/wrapping.h"

#include <gtest/gtest.h>

namespace {

struct WrapCase {
  const char* text;
  std::size_t width;
  const char* lines;
};

const WrapCase kWrapCases[] = {
    {"", 10, ""},
    {"uno due tre", 11, "uno due tre"},
    {"uno due tre", 10, "uno due\ntre"},
    {"uno due tre", 7, "uno due\ntre"},
    {"uno due tre", 6, "uno\ndue\ntre"},
    {"1234567890123 x 10", 8, "1234567890123\nx 10"},  // a number wider than the line stays whole
    {"perche' e' cosi'", 9, "perche'\ne' cosi'"},
    {"perché è così", 8, "perché è\ncosì"},             // characters, not bytes
    {"a b\nc d e f", 3, "a b\nc d\ne f"},               // each line on its own
    {"a\n\nb", 5, "a\n\nb"},
};

TEST(Wrapping, BreaksBetweenWords) {
  for (const WrapCase& c : kWrapCases) {
    EXPECT_EQ(wrapped(c.text, c.width), c.lines) << c.text << " at " << c.width;
  }
}

}  // namespace
