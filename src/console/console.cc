#include "console/console.h"

#include <cstring>

namespace {

// Large blocks keep the number of system calls small on long lines and long sessions.
constexpr std::size_t kBlockSize = std::size_t{128} * 1024;

// Appends `text` to `line` without its carriage returns.
void append_without_cr(std::string& line, const char* text, std::size_t size) {
  const char* end = text + size;
  while (text < end) {
    const void* cr = std::memchr(text, '\r', static_cast<std::size_t>(end - text));
    const char* stop = cr != nullptr ? static_cast<const char*>(cr) : end;
    line.append(text, static_cast<std::size_t>(stop - text));
    text = cr != nullptr ? stop + 1 : end;
  }
}

}  // namespace

Console::Console(bool interactive, bool keyboard)
    : interactive_(interactive), keyboard_(keyboard), input_(kBlockSize), output_(kBlockSize) {}

void Console::write(std::string_view text) {
  // An empty view may have no data pointer at all, which memcpy must not be given.
  if (text.empty()) return;
  if (text.size() > output_.size() - output_used_) {
    flush();
    if (text.size() >= output_.size()) {
      // A long piece goes out as it is, without a copy through the buffer.
      write_output(text.data(), text.size());
      return;
    }
  }
  std::memcpy(output_.data() + output_used_, text.data(), text.size());
  output_used_ += text.size();
}

void Console::flush() {
  if (output_used_ > 0) write_output(output_.data(), output_used_);
  output_used_ = 0;
}

bool Console::fill_input() {
  if (input_over_) return false;
  const long got = read_input(input_.data(), input_.size());
  if (got <= 0) {
    // A read error ends the input just as its end does, so a broken stream cannot loop forever.
    input_over_ = true;
    return false;
  }
  input_begin_ = 0;
  input_end_ = static_cast<std::size_t>(got);
  return true;
}

void Console::unread(char byte) {
  // The keyboard is only read once the buffer is empty, so the byte is all it holds.
  input_[0] = byte;
  input_begin_ = 0;
  input_end_ = 1;
}

bool Console::read_line(std::string_view prompt, std::string& line) {
  write(prompt);
  if (interactive_) flush();
  line.clear();
  for (;;) {
    // Carriage returns are not counted: a line of them alone before the end is no line.
    if (input_begin_ == input_end_ && !fill_input()) return !line.empty();
    const char* begin = input_.data() + input_begin_;
    const std::size_t available = input_end_ - input_begin_;
    const void* newline = std::memchr(begin, '\n', available);
    if (newline != nullptr) {
      const std::size_t size = static_cast<std::size_t>(static_cast<const char*>(newline) - begin);
      append_without_cr(line, begin, size);
      input_begin_ += size + 1;
      return true;
    }
    append_without_cr(line, begin, available);
    input_begin_ = input_end_;
  }
}

int Console::read_key() {
  // Bytes that a line read took beyond its line were typed ahead: they come first.
  if (input_begin_ == input_end_ && keyboard_) return read_keyboard();
  if (interactive_) flush();
  if (input_begin_ == input_end_ && !fill_input()) return kNoKey;
  return static_cast<unsigned char>(input_[input_begin_++]);
}
