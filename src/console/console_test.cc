#include "console/console.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "string_console.h"

namespace {

std::vector<std::string> all_lines(const std::string& input, std::size_t chunk) {
  StringConsole console(input, chunk);
  std::vector<std::string> lines;
  std::string_view line;
  while (console.read_line("", line)) lines.emplace_back(line);
  return lines;
}

struct LineCase {
  std::string input;
  std::vector<std::string> lines;
};

const LineCase kLineCases[] = {
    {"", {}},
    {"\n", {""}},
    {"5.3\n", {"5.3"}},
    {"5.3", {"5.3"}},
    {"5.3\r\n1.2\r\n", {"5.3", "1.2"}},
    {"5\r.\r3\n", {"5.3"}},
    // Carriage returns are not counted: alone before the end they are no line.
    {"\r", {}},
    {"\r\r\r", {}},
    {"5\n\r", {"5"}},
    {"\r\n", {""}},
    {"a\n\nb", {"a", "", "b"}},
    {"0.1234567890123456789012\n", {"0.1234567890123456789012"}},
    {std::string("5\0.3\n", 5), {std::string("5\0.3", 4)}},
};

// Every chunk size, down to one byte a read, puts line feeds and carriage returns on the edges
// of the blocks.
TEST(ReadLine, SameLinesWhateverTheReadSize) {
  for (const LineCase& c : kLineCases) {
    for (std::size_t chunk : {1, 2, 3, 7, 1 << 20}) {
      EXPECT_EQ(all_lines(c.input, chunk), c.lines) << "chunk " << chunk;
    }
  }
}

TEST(ReadLine, TakesAWholeLongLine) {
  const std::string long_line(1000000, '7');
  EXPECT_EQ(all_lines(long_line + "\r\nx\n", 4096), (std::vector<std::string>{long_line, "x"}));
}

TEST(ReadLine, WritesThePromptFirst) {
  StringConsole console("5\n");
  std::string_view line;
  console.write("a");
  ASSERT_TRUE(console.read_line("numero ? ", line));
  EXPECT_EQ(console.output(), "anumero ? ");
}

TEST(ReadLine, AnErrorEndsTheInputForGood) {
  StringConsole console("5\n", 1 << 20, /*fail_at_end=*/true);
  std::string_view line;
  EXPECT_TRUE(console.read_line("", line));
  EXPECT_FALSE(console.read_line("", line));
  EXPECT_FALSE(console.read_line("", line));
  EXPECT_EQ(console.read_key(), Console::kNoKey);
  EXPECT_EQ(console.reads_after_end, 1);
}

TEST(ReadKey, IsTheNextByteOfTheInput) {
  StringConsole console("1\n \xff" "2\n");
  std::string_view line;
  ASSERT_TRUE(console.read_line("", line));
  EXPECT_EQ(console.read_key(), ' ');
  EXPECT_EQ(console.read_key(), 0xFF);
  ASSERT_TRUE(console.read_line("", line));
  EXPECT_EQ(line, "2");
  EXPECT_EQ(console.read_key(), Console::kNoKey);
}

TEST(Write, KeepsOrderAcrossTheBufferAndLongPieces) {
  StringConsole console("");
  const std::string long_piece(1 << 20, 'x');
  console.write("a");
  console.write(long_piece);
  console.write("b");
  EXPECT_EQ(console.output(), "a" + long_piece + "b");
}

TEST(Write, RepeatedCharactersAcrossTheBuffer) {
  StringConsole console("");
  console.write("a");
  console.write_repeated('9', 300000);
  console.write_repeated('0', 0);
  console.write("b");
  EXPECT_EQ(console.output(), "a" + std::string(300000, '9') + "b");
}

TEST(Write, EmptyPiecesWriteNothing) {
  StringConsole console("");
  console.write("a");
  console.write(std::string_view());
  console.write("");
  EXPECT_EQ(console.output(), "a");
}

TEST(Write, SmallPiecesAreGatheredIntoFewWrites) {
  StringConsole console("");
  for (int i = 0; i < 10000; ++i) console.write("12345");
  console.flush();
  EXPECT_EQ(console.output().size(), 50000u);
  EXPECT_EQ(console.writes, 1);
}

}  // namespace
