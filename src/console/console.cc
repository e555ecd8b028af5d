#include "console/console.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <utility>

namespace {

// Large blocks keep the number of system calls small on long lines and long sessions.
constexpr std::size_t kBlockSize = std::size_t{128} * 1024;

}  // namespace

InputBuffer::InputBuffer() : data_(kBlockSize) {}

char* InputBuffer::room() {
  if (begin_ == end_) {
    begin_ = 0;
    end_ = 0;
  } else if (end_ == data_.size()) {
    std::memmove(data_.data(), data_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
    if (end_ == data_.size()) data_.resize(2 * data_.size());
  }
  return data_.data() + end_;
}

void InputBuffer::put(char byte) {
  *room() = byte;
  add(1);
}

Console::Console(std::unique_ptr<ByteStreams> streams, std::unique_ptr<Keyboard> keyboard,
                 std::unique_ptr<LineEditor> editor)
    : streams_(std::move(streams)),
      keyboard_(std::move(keyboard)),
      editor_(std::move(editor)),
      output_(kBlockSize) {}

Console::~Console() = default;

bool Console::watched() const {
  return keyboard_ != nullptr || editor_ != nullptr || streams_->output_is_terminal();
}

void Console::write_long(std::string_view text) {
  if (text.empty()) return;
  flush();
  if (text.size() >= output_.size()) {
    // A long piece goes out as it is, without a copy through the buffer.
    streams_->write(text.data(), text.size());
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
  if (output_used_ > 0) streams_->write(output_.data(), output_used_);
  output_used_ = 0;
}

bool Console::fill_input() {
  if (input_over_) return false;
  char* room = input_.room();
  const long got = streams_->read(room, input_.room_size());
  if (got <= 0) {
    // A read error ends the input just as its end does, so a broken stream cannot loop forever.
    input_over_ = true;
    return false;
  }
  input_.add(static_cast<std::size_t>(got));
  return true;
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
  char* edited = editor_->read_line(std::string(prompt).c_str(), input_);
  if (edited == nullptr) {
    input_over_ = true;
    line = {};
    return false;
  }
  editor_->add_history(edited);
  line_.adopt(edited);
  line = line_.view();
  return true;
}

bool Console::read_line(std::string_view prompt, std::string_view& line) {
  if (editor_ != nullptr && !input_over_ && editor_->fits(prompt)) {
    return read_line_with_editor(prompt, line);
  }
  write(prompt);
  if (watched()) flush();
  line_.clear();
  for (;;) {
    if (input_.pending().empty() && !fill_input()) {
      // Carriage returns are not counted: a line of them alone before the end is no line.
      line = line_.view();
      return !line.empty();
    }
    const std::string_view pending = input_.pending();
    const std::size_t newline = pending.find('\n');
    const std::size_t size = newline != std::string_view::npos ? newline : pending.size();
    line_.append_without_cr(pending.data(), size);
    input_.take(newline != std::string_view::npos ? size + 1 : size);
    if (newline != std::string_view::npos) {
      line = line_.view();
      return true;
    }
  }
}

int Console::read_key() {
  // Bytes that a line read took beyond its line were typed ahead: they come first.
  if (input_.pending().empty() && keyboard_ != nullptr) {
    const KeyPress key = keyboard_->read_key([this] { flush(); });
    if (key.stray) input_.put(*key.stray);
    return key.code;
  }
  if (watched()) flush();
  if (input_.pending().empty() && !fill_input()) return kNoKey;
  const char byte = input_.pending().front();
  input_.take(1);
  return static_cast<unsigned char>(byte);
}
