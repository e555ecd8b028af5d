#include "console/console.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

InputBuffer::InputBuffer(std::size_t size)
    : data_(new char[std::max(size, std::size_t{1}) + LineText::kReadableBehind]),
      size_(std::max(size, std::size_t{1})) {}

void InputBuffer::grow(std::size_t size) {
  std::unique_ptr<char[]> grown(new char[size + LineText::kReadableBehind]);
  std::memcpy(grown.get(), data_.get(), end_);
  data_ = std::move(grown);
  size_ = size;
}

char* InputBuffer::room() {
  if (begin_ == end_) {
    begin_ = 0;
    end_ = 0;
  } else if (end_ == size_) {
    std::memmove(data_.get(), data_.get() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
    if (end_ == size_) grow(2 * size_);
  }
  return data_.get() + end_;
}

void InputBuffer::append(const char* bytes, std::size_t count) {
  room();
  if (count > room_size()) grow(end_ + count);
  if (count > 0) std::memcpy(data_.get() + end_, bytes, count);
  end_ += count;
}

Console::Console(std::unique_ptr<ByteStreams> streams, std::unique_ptr<Keyboard> keyboard,
                 std::unique_ptr<LineEditor> editor,
                 const ConsoleSizes& sizes)
    : streams_(std::move(streams)),
      keyboard_(std::move(keyboard)),
      editor_(std::move(editor)),
      watched_(keyboard_ != nullptr || editor_ != nullptr || streams_->output_is_terminal()),
      input_(sizes.input),
      long_line_from_(std::max(sizes.input, std::size_t{1})),
      long_line_read_(std::max(sizes.long_line_read, std::size_t{1})),
      output_size_(std::max(sizes.output, kLeastOutputSize)),
      output_(new char[output_size_]) {}

Console::~Console() = default;

void Console::write_out(const char* data, std::size_t size) {
  if (!streams_->write(data, size)) throw OutputError();
}

void Console::write_long(std::string_view text) {
  if (text.empty()) return;
  flush();
  if (text.size() >= output_size_) {
    // A long piece goes out as it is, without a copy through the buffer.
    write_out(text.data(), text.size());
    return;
  }
  std::memcpy(output_.get(), text.data(), text.size());
  output_used_ = text.size();
}

void Console::write_repeated_long(char c, std::size_t count) {
  if (count >= output_size_) {
    // A long run fills the emptied buffer once and goes out from it again and again: a
    // denominator of millions of nines and zeros costs little more than its writes.
    flush();
    std::memset(output_.get(), c, output_size_);
    for (; count >= output_size_; count -= output_size_) {
      write_out(output_.get(), output_size_);
    }
  }
  while (count > 0) {
    if (output_used_ == output_size_) flush();
    const std::size_t part = std::min(count, output_size_ - output_used_);
    std::memset(output_.get() + output_used_, c, part);
    output_used_ += part;
    count -= part;
  }
}

void Console::flush() {
  const std::size_t used = output_used_;
  output_used_ = 0;
  if (used > 0) write_out(output_.get(), used);
}

// A read that fails is no end of input: taken for one, it would close a session that was cut
// short as if it were complete. Either way nothing more is read.
long Console::read_input(char* buffer, std::size_t size) {
  const long got = streams_->read(buffer, size);
  if (got <= 0) input_over_ = true;
  if (got < 0) throw InputError();
  return got;
}

bool Console::fill_input() {
  if (input_over_) return false;
  char* room = input_.room();
  const long got = read_input(room, input_.room_size());
  if (got == 0) return false;
  input_.add(static_cast<std::size_t>(got));
  return true;
}

void LineBuffer::append(const char* text, std::size_t size) {
  std::memcpy(room(size), text, size);
  commit(size);
}

char* LineBuffer::room(std::size_t size) {
  if (size > block_.capacity() - size_) block_.reserve(size_ + size, size_);
  return block_.data() + size_;
}

std::size_t drop_carriage_returns(char* text, std::size_t size) {
  char* kept = static_cast<char*>(std::memchr(text, '\r', size));
  if (kept == nullptr) return size;
  // Carriage returns are rare: the bytes behind the first one move up over it and any others.
  for (const char* from = kept; from < text + size; ++from) {
    if (*from != '\r') *kept++ = *from;
  }
  return static_cast<std::size_t>(kept - text);
}

void LineBuffer::commit(std::size_t count) {
  size_ += drop_carriage_returns(block_.data() + size_, count);
}

bool Console::read_line_with_editor(std::string_view prompt, LineText& line) {
  flush();
  line_.clear();
  if (!editor_->read_line(std::string(prompt).c_str(), input_, line_)) {
    input_over_ = true;
    line = {};
    return false;
  }
  line = line_.text();
  // The history holds the number as read, without the carriage returns that were typed.
  editor_->add_history(line.view());
  return true;
}

// Once a line is long, its next blocks are read straight into it, without a copy through the
// input buffer; what comes behind its line feed goes back there.
Console::LineRead Console::read_into_line() {
  if (input_over_) return LineRead::kOver;
  char* room = line_.room(long_line_read_);
  const long got = read_input(room, line_.room_size());
  if (got == 0) return LineRead::kOver;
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

// `stop` is where the pending bytes, when there are any, have their first line feed or carriage
// return: they have been scanned once already.
bool Console::read_line_plainly(LineText& line, std::size_t stop) {
  line_.clear();
  bool scanned = !input_.pending().empty();
  for (;;) {
    if (input_.pending().empty()) {
      const LineRead read = line_.size() >= long_line_from_ ? read_into_line()
                            : fill_input()              ? LineRead::kMore
                                                        : LineRead::kOver;
      // Carriage returns are not counted: a line of them alone before the end is no line.
      if (read == LineRead::kOver && line_.size() == 0) {
        line = {};
        return false;
      }
      if (read != LineRead::kMore) {
        line = line_.text();
        return true;
      }
      if (input_.pending().empty()) continue;
    }
    const std::string_view pending = input_.pending();
    if (!scanned) stop = line_stop(pending);
    scanned = false;
    if (line_.size() == 0 && take_whole_line(pending, stop, line)) return true;
    const std::size_t newline = stop < pending.size() ? pending.find('\n', stop) : std::string_view::npos;
    const std::size_t size = newline != std::string_view::npos ? newline : pending.size();
    line_.append(pending.data(), size);
    input_.take(newline != std::string_view::npos ? size + 1 : size);
    if (newline != std::string_view::npos) {
      line = line_.text();
      return true;
    }
  }
}

int Console::read_key_waiting() {
  // Once the end of input has been read, at a terminal too, no key is waited for: the input is
  // over.
  if (keyboard_ != nullptr && !input_over_) {
    const KeyPress key = keyboard_->read_key([this] { flush(); });
    if (key.stray) input_.append(&*key.stray, 1);
    return key.code;
  }
  if (watched_) flush();
  if (!fill_input()) return kNoKey;
  return take_key();
}
