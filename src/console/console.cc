#include "console/console.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// Large blocks keep the number of system calls small on long lines and long sessions.
constexpr std::size_t kBlockSize = std::size_t{128} * 1024;

}  // namespace

Console::Console(bool interactive, bool keyboard, bool editing)
    : interactive_(interactive),
      keyboard_(keyboard),
      editing_(editing),
      input_(kBlockSize),
      output_(kBlockSize) {}

void Console::write_long(std::string_view text) {
  if (text.empty()) return;
  flush();
  if (text.size() >= output_.size()) {
    // A long piece goes out as it is, without a copy through the buffer.
    write_output(text.data(), text.size());
    return;
  }
  std::memcpy(output_.data(), text.data(), text.size());
  output_used_ = text.size();
}

void Console::write_repeated_long(char c, std::size_t count) {
  while (count > 0) {
    if (output_used_ == output_.size()) flush();
    const std::size_t part = std::min(count, output_.size() - output_used_);
    std::memset(output_.data() + output_used_, c, part);
    output_used_ += part;
    count -= part;
  }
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

Console::LineBuffer::~LineBuffer() { std::free(data_); }

void Console::LineBuffer::append_without_cr(const char* text, std::size_t size) {
  if (size > capacity_ - size_) {
    const std::size_t capacity = std::max({size_ + size, 2 * capacity_, std::size_t{256}});
    void* grown = std::realloc(data_, capacity);
    if (grown == nullptr) throw std::bad_alloc();
    data_ = static_cast<char*>(grown);
    capacity_ = capacity;
  }
  const char* end = text + size;
  while (text < end) {
    const void* cr = std::memchr(text, '\r', static_cast<std::size_t>(end - text));
    const char* stop = cr != nullptr ? static_cast<const char*>(cr) : end;
    const std::size_t piece = static_cast<std::size_t>(stop - text);
    if (piece > 0) std::memcpy(data_ + size_, text, piece);
    size_ += piece;
    text = cr != nullptr ? stop + 1 : end;
  }
}

void Console::LineBuffer::adopt(char* text) {
  std::free(data_);
  data_ = text;
  size_ = std::strlen(text);
  capacity_ = size_;
  size_ = static_cast<std::size_t>(std::remove(data_, data_ + size_, '\r') - data_);
}

bool Console::read_line_with_editor(std::string_view prompt, std::string_view& line) {
  flush();
  // The editor reads what the input buffer holds first, and leaves there what it read beyond the
  // line, for the key read or the next line.
  std::string typed_ahead(input_.data() + input_begin_, input_end_ - input_begin_);
  char* edited = read_edited_line(std::string(prompt).c_str(), typed_ahead);
  if (typed_ahead.size() > input_.size()) input_.resize(typed_ahead.size());
  std::memcpy(input_.data(), typed_ahead.data(), typed_ahead.size());
  input_begin_ = 0;
  input_end_ = typed_ahead.size();
  if (edited == nullptr) {
    input_over_ = true;
    line = {};
    return false;
  }
  line_.adopt(edited);
  line = line_.view();
  return true;
}

bool Console::read_line(std::string_view prompt, std::string_view& line) {
  if (editing_ && !input_over_) return read_line_with_editor(prompt, line);
  write(prompt);
  if (interactive_) flush();
  line_.clear();
  for (;;) {
    if (input_begin_ == input_end_ && !fill_input()) {
      // Carriage returns are not counted: a line of them alone before the end is no line.
      line = line_.view();
      return !line.empty();
    }
    const char* begin = input_.data() + input_begin_;
    const std::size_t available = input_end_ - input_begin_;
    const void* newline = std::memchr(begin, '\n', available);
    const std::size_t size = newline != nullptr
                                 ? static_cast<std::size_t>(static_cast<const char*>(newline) - begin)
                                 : available;
    line_.append_without_cr(begin, size);
    input_begin_ += newline != nullptr ? size + 1 : size;
    if (newline != nullptr) {
      line = line_.view();
      return true;
    }
  }
}

int Console::read_key() {
  // Bytes that a line read took beyond its line were typed ahead: they come first.
  if (input_begin_ == input_end_ && keyboard_) return read_keyboard();
  if (interactive_) flush();
  if (input_begin_ == input_end_ && !fill_input()) return kNoKey;
  return static_cast<unsigned char>(input_[input_begin_++]);
}
