// A console over strings, for tests: standard input is a fixed text handed out in chunks of a
// chosen size, and standard output is collected. Keys and lines can come from fakes of the
// keyboard and the line editor.
#ifndef FRAZIONE_TESTS_STRING_CONSOLE_H_
#define FRAZIONE_TESTS_STRING_CONSOLE_H_

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "console/console.h"

class StringStreams final : public ByteStreams {
 public:
  /// Input is `input`, given at most `chunk` bytes per read; after it, reads fail when
  /// `fail_at_end` is set and report the end otherwise.
  StringStreams(std::string input, std::size_t chunk, bool fail_at_end, bool output_is_terminal)
      : input_(std::move(input)),
        chunk_(chunk),
        fail_at_end_(fail_at_end),
        output_is_terminal_(output_is_terminal) {}

  long read(char* buffer, std::size_t size) override {
    written_at_reads.push_back(output.size());
    const std::size_t count = std::min({size, chunk_, input_.size() - position_});
    if (count == 0) {
      ++reads_after_end;
      return fail_at_end_ ? -1 : 0;
    }
    std::memcpy(buffer, input_.data() + position_, count);
    position_ += count;
    return static_cast<long>(count);
  }

  bool write(const char* data, std::size_t size) override {
    ++writes;
    if (refuse_writes) return false;
    output.append(data, size);
    return true;
  }

  bool output_is_terminal() const override { return output_is_terminal_; }

  /// Everything written out so far.
  std::string output;
  /// How much had been written out when each read began.
  std::vector<std::size_t> written_at_reads;
  int reads_after_end = 0;
  int writes = 0;
  /// Every write fails, as on a full disk.
  bool refuse_writes = false;

 private:
  std::string input_;
  std::size_t chunk_;
  bool fail_at_end_;
  bool output_is_terminal_;
  std::size_t position_ = 0;
};

/// Keys pressed in turn; what had been written out when each was asked for is kept.
class FakeKeyboard final : public Keyboard {
 public:
  explicit FakeKeyboard(std::vector<KeyPress> keys) : keys_(keys.begin(), keys.end()) {}

  KeyPress read_key(const std::function<void()>& show) override {
    show();
    ++waits;
    if (keys_.empty()) return {Console::kNoKey, {}};
    const KeyPress key = keys_.front();
    keys_.pop_front();
    return key;
  }

  int waits = 0;

 private:
  std::deque<KeyPress> keys_;
};

/// An editor that hands out its lines in turn, after taking `takes` bytes typed ahead for each.
class FakeEditor final : public LineEditor {
 public:
  struct Line {
    std::size_t takes;  ///< bytes typed ahead that the editor consumes first
    std::string text;
    std::string left;   ///< bytes it read beyond the line, left for the console
  };
  FakeEditor(std::vector<Line> lines, bool fits) : lines_(lines.begin(), lines.end()), fits_(fits) {}

  bool fits(std::string_view) override { return fits_; }

  bool read_line(const char* prompt, InputBuffer& typed_ahead, LineBuffer& text) override {
    prompts.emplace_back(prompt);
    if (lines_.empty()) return false;
    const Line line = lines_.front();
    lines_.pop_front();
    seen.emplace_back(typed_ahead.pending().substr(0, line.takes));
    typed_ahead.take(std::min(line.takes, typed_ahead.pending().size()));
    typed_ahead.append(line.left.data(), line.left.size());
    text.append(line.text.data(), line.text.size());
    return true;
  }

  void add_history(std::string_view line) override { history.emplace_back(line); }

  std::vector<std::string> prompts;
  std::vector<std::string> seen;  ///< the typed-ahead bytes each line consumed
  std::vector<std::string> history;

 private:
  std::deque<Line> lines_;
  bool fits_;
};

/// Buffers small enough that a few bytes of input reach every edge: the long-line switch, the
/// reads into the line and the output buffer's end.
inline const ConsoleSizes kSmallBuffers = {16, Console::kLeastOutputSize, 8};

/// A console over string streams, with its parts at hand for the test to look at.
struct StringConsole {
  explicit StringConsole(std::string input, std::size_t chunk = 1 << 20, bool fail_at_end = false,
                         bool output_is_terminal = false, const ConsoleSizes& sizes = {})
      : StringConsole(std::make_unique<StringStreams>(std::move(input), chunk, fail_at_end,
                                                      output_is_terminal),
                      nullptr, nullptr, sizes) {}
  StringConsole(std::unique_ptr<StringStreams> streams_part, std::unique_ptr<Keyboard> keyboard,
                std::unique_ptr<LineEditor> editor, const ConsoleSizes& sizes = {})
      : streams(*streams_part),
        console(std::move(streams_part), std::move(keyboard), std::move(editor), sizes) {}

  /// Everything written so far, flushed or not.
  std::string output() {
    console.flush();
    return streams.output;
  }

  StringStreams& streams;
  Console console;
};

#endif  // FRAZIONE_TESTS_STRING_CONSOLE_H_
