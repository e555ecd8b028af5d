#include "console/console.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "string_console.h"

namespace {

std::vector<std::string> all_lines(const std::string& input, std::size_t chunk,
                                   const ConsoleSizes& sizes = {}) {
  StringConsole strings(input, chunk, false, false, sizes);
  std::vector<std::string> lines;
  LineText line;
  while (strings.console.read_line("", line)) lines.emplace_back(line.view());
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

// Text in which a block lost, doubled or moved shows: no short period.
std::string digits(std::size_t size) {
  std::string text(size, '0');
  for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>('0' + (i * 7 + i / 10) % 10);
  return text;
}

// A line feed, a carriage return, or both, just before, on and just after each edge of the
// long-line path: the switch to reading the line into itself (at the input buffer's 16 bytes),
// the reads into the line (8 bytes at least), and the reads of every size.
TEST(ReadLine, LineEndsOnTheEdgesOfTheLongLinePath) {
  for (std::size_t length : {7, 8, 9, 15, 16, 17, 23, 24, 25, 31, 32, 33, 64}) {
    for (const char* end : {"\n", "\r\n", "\r\r\n", "\n\r"}) {
      for (std::size_t chunk : {1, 2, 7, 8, 9, 15, 16, 17, 1 << 20}) {
        const std::string line = digits(length);
        EXPECT_EQ(all_lines(line + end + "x\ny", chunk, kSmallBuffers),
                  (std::vector<std::string>{line, "x", "y"}))
            << length << " bytes, reads of " << chunk;
      }
    }
  }
}

TEST(ReadLine, CarriageReturnsOnTheEdgesOfTheLongLinePath) {
  const std::string line = digits(40);
  for (std::size_t at : {7, 8, 9, 15, 16, 17, 24, 32, 39, 40}) {
    for (std::size_t chunk : {1, 3, 8, 16, 17, 1 << 20}) {
      const std::string input = line.substr(0, at) + "\r" + line.substr(at) + "\n";
      EXPECT_EQ(all_lines(input, chunk, kSmallBuffers), (std::vector<std::string>{line}))
          << "a carriage return at " << at << ", reads of " << chunk;
    }
  }
}

// The same edges at the console's own sizes: the switch at its input buffer's size, where the
// line also moves from the heap to a mapping of its own, and the mapping's growth at 2 MiB.
TEST(ReadLine, LineEndsOnTheEdgesAtTheRealSizes) {
  const std::size_t kSwitch = ConsoleSizes{}.input;
  const std::size_t kGrowth = std::size_t{2} << 20;
  for (std::size_t length : {kSwitch - 1, kSwitch, kSwitch + 1, kGrowth - 1, kGrowth, kGrowth + 1}) {
    for (const char* end : {"\n", "\r\n"}) {
      for (std::size_t chunk : {std::size_t{4096}, kSwitch - 1, kSwitch, kSwitch + 1,
                                (std::size_t{1} << 20) + 3}) {
        const std::string line = digits(length);
        EXPECT_TRUE(all_lines(line + end + "x\n", chunk) == (std::vector<std::string>{line, "x"}))
            << length << " bytes, reads of " << chunk;
      }
    }
  }
}

// Behind every line handed out stand bytes that may be read, wherever the line was put
// together: in the input buffer, in the line across reads, read straight into itself, without
// its carriage returns, last without a line feed, or through the editor. Reading them is what
// the sanitizers check.
TEST(ReadLine, LeavesBytesThatMayBeReadBehindEveryLine) {
  auto bytes_behind = [](const LineText& line) {
    return std::string(line.data + line.size, LineText::kReadableBehind).size();
  };
  for (std::size_t length : {1, 7, 15, 16, 17, 40}) {
    for (const char* end : {"\n", "\r\n", "\r\r\n", ""}) {
      for (std::size_t chunk : {1, 3, 16, 1 << 20}) {
        for (const ConsoleSizes& sizes : {kSmallBuffers, ConsoleSizes{}}) {
          StringConsole strings(digits(length) + end, chunk, false, false, sizes);
          LineText line;
          ASSERT_TRUE(strings.console.read_line("", line));
          EXPECT_EQ(line.view(), digits(length));
          EXPECT_EQ(bytes_behind(line), LineText::kReadableBehind);
        }
      }
    }
  }
  StringConsole strings(std::make_unique<StringStreams>("", 1 << 20, false, true), nullptr,
                        std::make_unique<FakeEditor>(std::vector<FakeEditor::Line>{{0, "1.5", ""}}, true));
  LineText line;
  ASSERT_TRUE(strings.console.read_line("numero ? ", line));
  EXPECT_EQ(bytes_behind(line), LineText::kReadableBehind);
}

TEST(ReadLine, TakesAWholeLongLine) {
  const std::string long_line(1000000, '7');
  EXPECT_EQ(all_lines(long_line + "\r\nx\n", 4096), (std::vector<std::string>{long_line, "x"}));
}

TEST(ReadLine, WritesThePromptFirst) {
  StringConsole strings("5\n");
  LineText line;
  strings.console.write("a");
  ASSERT_TRUE(strings.console.read_line("numero ? ", line));
  EXPECT_EQ(strings.output(), "anumero ? ");
}

// A read that fails is an error wherever it comes, and not the end of the input: a line cut
// short by it is no line. Nothing is read after it.
struct ReadFailure {
  const char* name;
  std::string input;
  ConsoleSizes sizes;
  std::function<void(Console&)> reads;  // the reads that go well, before the one that fails
  std::function<void(Console&)> failing;
};

const auto kNoReads = [](Console&) {};
const auto kLine = [](Console& console) {
  LineText line;
  ASSERT_TRUE(console.read_line("", line));
  EXPECT_EQ(line.view(), "5");
};
const auto kLineAndSpace = [](Console& console) {
  kLine(console);
  EXPECT_EQ(console.read_key(), ' ');
};
const auto kReadLine = [](Console& console) {
  LineText line;
  console.read_line("", line);
};
const auto kReadKey = [](Console& console) { console.read_key(); };

const ReadFailure kReadFailures[] = {
    {"at the first prompt", "", {}, kNoReads, kReadLine},
    {"at the prompt after a line and Space", "5\n ", {}, kLineAndSpace, kReadLine},
    {"inside a last line without a line feed", "12", {}, kNoReads, kReadLine},
    {"inside a long line, read straight into it", digits(40), kSmallBuffers, kNoReads, kReadLine},
    {"at the key", "5\n", {}, kLine, kReadKey},
    {"at the key after one typed ahead", "5\n ", {}, kLineAndSpace, kReadKey},
};

TEST(ReadFailure, IsAnInputErrorAndTheLastRead) {
  for (const ReadFailure& c : kReadFailures) {
    SCOPED_TRACE(c.name);
    StringConsole strings(c.input, 1 << 20, /*fail_at_end=*/true, false, c.sizes);
    c.reads(strings.console);
    EXPECT_THROW(c.failing(strings.console), InputError);
    LineText line;
    EXPECT_FALSE(strings.console.read_line("", line));
    EXPECT_EQ(strings.console.read_key(), Console::kNoKey);
    EXPECT_EQ(strings.streams.reads_after_end, 1);
  }
}

TEST(ReadKey, IsTheNextByteOfTheInput) {
  StringConsole strings("1\n \xff" "2\n");
  LineText line;
  ASSERT_TRUE(strings.console.read_line("", line));
  EXPECT_EQ(strings.console.read_key(), ' ');
  EXPECT_EQ(strings.console.read_key(), 0xFF);
  ASSERT_TRUE(strings.console.read_line("", line));
  EXPECT_EQ(line.view(), "2");
  EXPECT_EQ(strings.console.read_key(), Console::kNoKey);
}

TEST(Write, KeepsOrderAcrossTheBufferAndLongPieces) {
  StringConsole strings("");
  const std::string long_piece(1 << 20, 'x');
  strings.console.write("a");
  strings.console.write(long_piece);
  strings.console.write("b");
  EXPECT_EQ(strings.output(), "a" + long_piece + "b");
}

TEST(Write, RepeatedCharactersAcrossTheBuffer) {
  StringConsole strings("");
  strings.console.write("a");
  strings.console.write_repeated('9', 300000);
  strings.console.write_repeated('0', 0);
  strings.console.write("b");
  EXPECT_EQ(strings.output(), "a" + std::string(300000, '9') + "b");
}

TEST(Write, EmptyPiecesWriteNothing) {
  StringConsole strings("");
  strings.console.write("a");
  strings.console.write(std::string_view());
  strings.console.write("");
  EXPECT_EQ(strings.output(), "a");
}

// Pieces that fit are gathered in the output buffer, which goes out when the next one would not
// fit: every write but the last carries a full buffer but for less than a piece, whatever size the
// buffer has.
TEST(Write, SmallPiecesAreGatheredIntoFewWrites) {
  const std::string piece = "12345";
  const std::size_t total = 10000 * piece.size();
  for (std::size_t size : {Console::kLeastOutputSize, std::size_t{10000}, ConsoleSizes{}.output}) {
    SCOPED_TRACE(size);
    ConsoleSizes sizes;
    sizes.output = size;
    StringConsole strings("", 1 << 20, false, false, sizes);
    for (std::size_t written = 0; written < total; written += piece.size()) {
      strings.console.write(piece);
    }
    EXPECT_EQ(strings.output().size(), total);
    const std::size_t least_carried = size - (piece.size() - 1);
    EXPECT_GE(strings.streams.writes, static_cast<int>((total + size - 1) / size));
    EXPECT_LE(strings.streams.writes, static_cast<int>((total + least_carried - 1) / least_carried));
  }
}

// Each way out to standard output reports a write that fails, the first time it fails.
TEST(Write, OutputThatCannotBeWrittenIsAnError) {
  const std::string long_piece(2 << 20, 'x');
  const std::function<void(Console&)> writes[] = {
      [](Console& console) { console.write("5"); console.flush(); },
      [&](Console& console) { console.write(long_piece); },
      [](Console& console) { console.write_repeated('9', 3 << 20); },
      [](Console& console) { console.write("menu"); console.read_key(); },
  };
  for (const auto& write : writes) {
    StringConsole strings("q", 1 << 20, false, /*output_is_terminal=*/true);
    strings.streams.refuse_writes = true;
    EXPECT_THROW(write(strings.console), OutputError);
    EXPECT_EQ(strings.streams.writes, 1);
  }
}

// The parts a console is given decide where keys and lines come from, and whether output goes
// out before each wait.

struct WatchCase {
  const char* name;
  bool keyboard;
  bool output_is_terminal;
  bool flushed_before_waits;
};

const WatchCase kWatchCases[] = {
    {"a pipe to a pipe", false, false, false},
    {"a pipe to a terminal", false, true, true},
    {"a terminal to a file", true, false, true},
};

TEST(Console, OutputGoesOutBeforeEachWaitWhenAPersonMayBeReading) {
  for (const WatchCase& c : kWatchCases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<Keyboard> keyboard;
    if (c.keyboard) keyboard = std::make_unique<FakeKeyboard>(std::vector<KeyPress>{{'q', {}}});
    StringConsole strings(std::make_unique<StringStreams>("5\n", 1, false, c.output_is_terminal),
                          std::move(keyboard), nullptr);
    LineText line;
    ASSERT_TRUE(strings.console.read_line("numero ? ", line));
    EXPECT_EQ(strings.streams.written_at_reads.front(), c.flushed_before_waits ? 9u : 0u);
    strings.console.write("menu");
    strings.console.read_key();
    EXPECT_EQ(strings.streams.output.size(), c.flushed_before_waits ? 13u : 0u);
  }
}

TEST(ReadKey, FromTheKeyboardOnceTypedAheadBytesAreTaken) {
  auto keyboard = std::make_unique<FakeKeyboard>(std::vector<KeyPress>{{0, {}}});
  FakeKeyboard& keys = *keyboard;
  StringConsole strings(std::make_unique<StringStreams>("5\n q", 1 << 20, false, false),
                        std::move(keyboard), nullptr);
  LineText line;
  ASSERT_TRUE(strings.console.read_line("", line));
  EXPECT_EQ(strings.console.read_key(), ' ');
  EXPECT_EQ(strings.console.read_key(), 'q');
  EXPECT_EQ(keys.waits, 0);
  EXPECT_EQ(strings.console.read_key(), 0);
  EXPECT_EQ(keys.waits, 1);
  EXPECT_EQ(strings.console.read_key(), Console::kNoKey);
}

// A last line without a line feed, ended by the end of input as Ctrl-D ends it at a terminal: the
// input is over, and no key is waited for.
TEST(ReadKey, NoneFromTheKeyboardOnceTheInputIsOver) {
  auto keyboard = std::make_unique<FakeKeyboard>(std::vector<KeyPress>{{' ', {}}});
  FakeKeyboard& keys = *keyboard;
  StringConsole strings(std::make_unique<StringStreams>("12", 1 << 20, false, true),
                        std::move(keyboard), nullptr);
  LineText line;
  ASSERT_TRUE(strings.console.read_line("", line));
  EXPECT_EQ(line.view(), "12");
  EXPECT_EQ(strings.console.read_key(), Console::kNoKey);
  EXPECT_EQ(keys.waits, 0);
}

// A byte the keyboard read with a key but that belongs to none, the first of a command typed
// behind the key, is the first byte of the next read.
TEST(ReadKey, AStrayByteComesNext) {
  auto keyboard = std::make_unique<FakeKeyboard>(std::vector<KeyPress>{{0xE8, 'l'}});
  StringConsole strings(std::make_unique<StringStreams>("s\n", 1 << 20, false, false),
                        std::move(keyboard), nullptr);
  EXPECT_EQ(strings.console.read_key(), 0xE8);
  LineText line;
  ASSERT_TRUE(strings.console.read_line("", line));
  EXPECT_EQ(line.view(), "ls");
}

// What the editor reads beyond its line is typed ahead: the key read takes it, and the editor
// gets the rest first for the next line.
TEST(ReadLine, ThroughTheEditorWithTheBytesTypedAhead) {
  auto editor = std::make_unique<FakeEditor>(
      std::vector<FakeEditor::Line>{{0, "1.5\r", " 2\n"}, {2, "2", ""}, {0, "2", ""}}, true);
  FakeEditor& edits = *editor;
  StringConsole strings(std::make_unique<StringStreams>("", 1 << 20, false, true), nullptr,
                        std::move(editor));
  strings.console.write("a");
  LineText line;
  ASSERT_TRUE(strings.console.read_line("numero ? ", line));
  EXPECT_EQ(line.view(), "1.5");  // without its carriage return
  EXPECT_EQ(strings.output(), "a");  // the editor shows the prompt itself
  EXPECT_EQ(strings.console.read_key(), ' ');
  ASSERT_TRUE(strings.console.read_line("numero ? ", line));
  EXPECT_EQ(line.view(), "2");
  ASSERT_TRUE(strings.console.read_line("numero ? ", line));
  EXPECT_FALSE(strings.console.read_line("numero ? ", line));
  EXPECT_FALSE(strings.console.read_line("numero ? ", line));
  EXPECT_EQ(edits.prompts, (std::vector<std::string>{"numero ? ", "numero ? ", "numero ? ",
                                                     "numero ? "}));
  EXPECT_EQ(edits.seen, (std::vector<std::string>{"", "2\n", ""}));
  EXPECT_EQ(edits.history, (std::vector<std::string>{"1.5", "2", "2"}));  // the lines as read
}

TEST(ReadLine, WithoutRoomForTheEditorTheLineIsReadPlainly) {
  auto editor = std::make_unique<FakeEditor>(std::vector<FakeEditor::Line>{{0, "9", ""}}, false);
  FakeEditor& edits = *editor;
  StringConsole strings(std::make_unique<StringStreams>("5\n", 1 << 20, false, true), nullptr,
                        std::move(editor));
  LineText line;
  ASSERT_TRUE(strings.console.read_line("numero ? ", line));
  EXPECT_EQ(line.view(), "5");
  EXPECT_EQ(strings.output(), "numero ? ");
  EXPECT_TRUE(edits.prompts.empty());
}

}  // namespace
