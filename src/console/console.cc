#include "console/console.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

namespace {

// Large blocks keep the number of system calls small on long lines and long sessions. Output goes
// out a mebibyte at a time, and before every wait where a person may be reading.
constexpr std::size_t kBlockSize = std::size_t{128} * 1024;
constexpr std::size_t kOutputSize = std::size_t{1} << 20;
// A long line is read into itself this much at least at a time.
constexpr std::size_t kLongLineRead = std::size_t{1} << 20;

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

void InputBuffer::append(const char* bytes, std::size_t count) {
  room();
  if (count > room_size()) data_.resize(end_ + count);
  if (count > 0) std::memcpy(data_.data() + end_, bytes, count);
  end_ += count;
}

Console::Console(std::unique_ptr<ByteStreams> streams, std::unique_ptr<Keyboard> keyboard,
                 std::unique_ptr<LineEditor> editor, std::unique_ptr<MathDisplay> display)
    : streams_(std::move(streams)),
      keyboard_(std::move(keyboard)),
      editor_(std::move(editor)),
      display_(std::move(display)),
      output_(kOutputSize) {}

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
  if (count >= output_.size()) {
    // A long run fills the emptied buffer once and goes out from it again and again: a
    // denominator of millions of nines and zeros costs little more than its writes.
    flush();
    std::memset(output_.data(), c, output_.size());
    for (; count >= output_.size(); count -= output_.size()) {
      streams_->write(output_.data(), output_.size());
    }
  }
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

// The text goes out first, so the display sets the numbers below the line that gives them.
void Console::show_fraction(const FractionNumbers& fraction) {
  if (display_ == nullptr) return;
  flush();
  display_->show_fraction(fraction);
}

void Console::show_decimal(const DecimalNumbers& decimal) {
  if (display_ == nullptr) return;
  flush();
  display_->show_decimal(decimal);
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

void Console::LineBuffer::append_without_cr(const char* text, std::size_t size) {
  std::memcpy(room(size), text, size);
  commit(size);
}

char* Console::LineBuffer::room(std::size_t size) {
  if (size > block_.capacity() - size_) block_.reserve(size_ + size, size_);
  return block_.data() + size_;
}

void Console::LineBuffer::commit(std::size_t count) {
  char* begin = block_.data() + size_;
  char* end = begin + count;
  char* kept = static_cast<char*>(std::memchr(begin, '\r', count));
  if (kept == nullptr) {
    size_ += count;
    return;
  }
  // Carriage returns are rare: the bytes behind the first one move up over it and any others.
  for (const char* from = kept; from < end; ++from) {
    if (*from != '\r') *kept++ = *from;
  }
  size_ = static_cast<std::size_t>(kept - block_.data());
}

void Console::LineBuffer::assign(const char* text) {
  clear();
  append_without_cr(text, std::strlen(text));
}

bool Console::read_line_with_editor(std::string_view prompt, LineText& line) {
  flush();
  char* edited = editor_->read_line(std::string(prompt).c_str(), input_);
  if (edited == nullptr) {
    input_over_ = true;
    line = {};
    return false;
  }
  editor_->add_history(edited);
  try {
    line_.assign(edited);
  } catch (...) {
    std::free(edited);
    throw;
  }
  std::free(edited);
  line = line_.text();
  return true;
}

// Once a line is long, its next blocks are read straight into it, without a copy through the
// input buffer; what comes behind its line feed goes back there.
Console::LineRead Console::read_into_line() {
  if (input_over_) return LineRead::kOver;
  char* room = line_.room(kLongLineRead);
  const long got = streams_->read(room, line_.room_size());
  if (got <= 0) {
    input_over_ = true;
    return LineRead::kOver;
  }
  const std::size_t count = static_cast<std::size_t>(got);
  const void* newline = std::memchr(room, '\n', count);
  const std::size_t taken =
      newline != nullptr ? static_cast<std::size_t>(static_cast<const char*>(newline) - room) : count;
  if (newline != nullptr) {
    const std::size_t behind = count - taken - 1;
    input_.append(room + taken + 1, behind);
  }
  line_.commit(taken);
  return newline != nullptr ? LineRead::kEnded : LineRead::kMore;
}

bool Console::read_line(std::string_view prompt, LineText& line) {
  if (editor_ != nullptr && !input_over_ && editor_->fits(prompt)) {
    return read_line_with_editor(prompt, line);
  }
  write(prompt);
  if (watched()) flush();
  line_.clear();
  for (;;) {
    if (input_.pending().empty()) {
      const LineRead read = line_.size() >= kBlockSize ? read_into_line()
                            : fill_input()              ? LineRead::kMore
                                                        : LineRead::kOver;
      line = line_.text();
      // Carriage returns are not counted: a line of them alone before the end is no line.
      if (read == LineRead::kOver) return line.size > 0;
      if (read == LineRead::kEnded) return true;
      if (input_.pending().empty()) continue;
    }
    const std::string_view pending = input_.pending();
    const std::size_t newline = pending.find('\n');
    const std::size_t size = newline != std::string_view::npos ? newline : pending.size();
    if (newline != std::string_view::npos && line_.size() == 0 &&
        pending.substr(0, size).find('\r') == std::string_view::npos) {
      // A whole line in the input buffer, as most are: it is handed out where it stands.
      line = {input_.pending_data(), size};
      input_.take(size + 1);
      return true;
    }
    line_.append_without_cr(pending.data(), size);
    input_.take(newline != std::string_view::npos ? size + 1 : size);
    if (newline != std::string_view::npos) {
      line = line_.text();
      return true;
    }
  }
}

int Console::read_key() {
  // Bytes that a line read took beyond its line were typed ahead: they come first.
  if (input_.pending().empty() && keyboard_ != nullptr) {
    const KeyPress key = keyboard_->read_key([this] { flush(); });
    if (key.stray) input_.append(&*key.stray, 1);
    return key.code;
  }
  if (watched()) flush();
  if (input_.pending().empty() && !fill_input()) return kNoKey;
  const char byte = input_.pending().front();
  input_.take(1);
  return static_cast<unsigned char>(byte);
}
