// A console over strings, for tests: standard input is a fixed text handed out in chunks of a
// chosen size, and standard output is collected.
#ifndef FRAZIONE_TESTS_STRING_CONSOLE_H_
#define FRAZIONE_TESTS_STRING_CONSOLE_H_

#include <algorithm>
#include <cstring>
#include <string>

#include "console/console.h"

class StringConsole final : public Console {
 public:
  /// Input is `input`, given at most `chunk` bytes per read; after it, reads fail when
  /// `fail_at_end` is set and report the end otherwise.
  explicit StringConsole(std::string input, std::size_t chunk = 1 << 20, bool fail_at_end = false)
      : Console(false, false), input_(std::move(input)), chunk_(chunk), fail_at_end_(fail_at_end) {}

  /// Everything written so far, flushed or not.
  std::string output() {
    flush();
    return output_;
  }

  int reads_after_end = 0;
  int writes = 0;

 protected:
  long read_input(char* buffer, std::size_t size) override {
    const std::size_t count = std::min({size, chunk_, input_.size() - position_});
    if (count == 0) {
      ++reads_after_end;
      return fail_at_end_ ? -1 : 0;
    }
    std::memcpy(buffer, input_.data() + position_, count);
    position_ += count;
    return static_cast<long>(count);
  }

  bool write_output(const char* data, std::size_t size) override {
    ++writes;
    output_.append(data, size);
    return true;
  }

 private:
  std::string input_;
  std::size_t chunk_;
  bool fail_at_end_;
  std::size_t position_ = 0;
  std::string output_;
};

#endif  // FRAZIONE_TESTS_STRING_CONSOLE_H_
