// The program's door to the outside world: standard output, lines from standard input, and
// single keys. The console is built from parts that it is given: the byte streams, and, where a
// person sits at a terminal, a keyboard and a line editor. Buffering, line assembly and the
// bytes typed ahead are the console's own, the same everywhere; each platform, and each test,
// brings its parts.
#ifndef FRAZIONE_CONSOLE_CONSOLE_H_
#define FRAZIONE_CONSOLE_CONSOLE_H_

#include <cstddef>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "console/growing_block.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

/// A line the console has read: the console's own copy, which the caller may change in place
/// until the next read of a line or a key. Behind its last byte stand at least
/// `kReadableBehind` more that may be read, of no meaning, so that a short line can be read a
/// fixed width at a time.
struct LineText {
  static constexpr std::size_t kReadableBehind = 128;
  char* data = nullptr;
  std::size_t size = 0;
  std::string_view view() const { return {data, size}; }
};

/// Drops every carriage return from the `size` bytes at `text`, moving the others up, as a line
/// read does; gives how many bytes are left.
std::size_t drop_carriage_returns(char* text, std::size_t size);

/// The bytes read from standard input and not yet taken: the one place that holds what was typed
/// ahead, for the line read, the key read and the line editor alike.
class InputBuffer {
 public:
  /// A buffer of `size` bytes to start with, at least one; it grows as bytes are put behind the
  /// pending ones.
  explicit InputBuffer(std::size_t size);
  /// The bytes not yet taken.
  std::string_view pending() const { return {data_.get() + begin_, end_ - begin_}; }
  /// The first of them, to be changed in place.
  char* pending_data() { return data_.get() + begin_; }
  /// Takes the first `count` pending bytes.
  void take(std::size_t count) { begin_ += count; }
  /// Room for at least one more byte behind the pending ones, the more the better: fill some of
  /// it and `add` how much. `room_size` tells how much there is once `room` has made it.
  char* room();
  std::size_t room_size() const { return size_ - end_; }
  void add(std::size_t count) { end_ += count; }
  /// Puts `count` bytes behind the pending ones.
  void append(const char* bytes, std::size_t count);

 private:
  void grow(std::size_t size);

  // Not zeroed: every byte is read in before its value is used (the bytes behind a line's end
  // are looked at only under a mask), and a page never touched costs nothing at start-up. The
  // bytes behind its end are those a line text may have read behind it.
  std::unique_ptr<char[]> data_;
  std::size_t size_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
};

/// What the console throws when standard output cannot be written: the program cannot go on.
class OutputError final : public std::exception {
 public:
  const char* what() const noexcept override { return "output cannot be written"; }
};

/// What the console throws when standard input cannot be read: the program cannot go on, since
/// taking a broken stream for the end of the input would end a session as if it were complete.
class InputError final : public std::exception {
 public:
  const char* what() const noexcept override { return "input cannot be read"; }
};

/// Standard input and standard output as byte streams.
class ByteStreams {
 public:
  virtual ~ByteStreams() = default;
  /// Reads up to `size` bytes of standard input; the count, 0 at the end, or -1 on an error.
  virtual long read(char* buffer, std::size_t size) = 0;
  /// Writes all of `data` to standard output; false if it could not.
  virtual bool write(const char* data, std::size_t size) = 0;
  /// Whether standard output is a terminal, where a person may be reading it as it comes.
  virtual bool output_is_terminal() const = 0;
  /// The width of that terminal in columns, as it is now, or 0 where there is none or it does
  /// not tell.
  virtual std::size_t terminal_width() const { return 0; }
};

/// What a key read gives: the key's code, and a byte that was read with it but belongs to no key
/// (the first byte of a key typed behind it), for the next read.
struct KeyPress {
  int code;
  std::optional<char> stray;
};

/// The keyboard of the terminal that standard input is.
class Keyboard {
 public:
  virtual ~Keyboard() = default;
  /// Waits for one key, without echo and without Enter, and gives its character code, 0 to 255,
  /// with 0 for a key that has none (an arrow, a function key), or `Console::kNoKey` when no key
  /// can be had. Calls `show` once the terminal is ready for the key, so that what it shows
  /// (the menu) is seen only when a key pressed at once is neither echoed nor lost.
  virtual KeyPress read_key(const std::function<void()>& show) = 0;
};

/// The line being read, which the console owns: a block that grows without copying what it
/// holds, so a line of any length costs about one write of each byte. Carriage returns are
/// dropped as bytes come in.
class LineBuffer {
 public:
  void clear() { size_ = 0; }
  /// Appends `size` bytes of `text`, without their carriage returns; throws std::bad_alloc when
  /// the memory cannot be had, as `room` does.
  void append(const char* text, std::size_t size);
  /// Room for at least `size` more bytes behind the line, to fill and then `commit`.
  char* room(std::size_t size);
  std::size_t room_size() const { return block_.capacity() - size_; }
  /// Adds the first `count` bytes of the room to the line, without their carriage returns.
  void commit(std::size_t count);
  std::size_t size() const { return size_; }
  /// The line, with the room behind it that a line text has; throws std::bad_alloc as `room`.
  LineText text() {
    room(LineText::kReadableBehind);
    return {block_.data(), size_};
  }

 private:
  GrowingBlock block_;
  std::size_t size_ = 0;
};

/// A line editor at the prompt: a library made for the job.
class LineEditor {
 public:
  virtual ~LineEditor() = default;
  /// Whether the terminal, as it is now, is wide enough to edit a line behind `prompt`.
  virtual bool fits(std::string_view prompt) = 0;
  /// Shows `prompt` and reads one line into `line`, which is empty, without its line feed; false
  /// at the end of input. The bytes pending in `typed_ahead` are read first, and what the editor
  /// reads beyond the line is left there.
  virtual bool read_line(const char* prompt, InputBuffer& typed_ahead, LineBuffer& line) = 0;
  /// Adds `line`, the line as the console read it, to this session's history, unless it is empty
  /// or repeats the newest entry.
  virtual void add_history(std::string_view line) = 0;
};

/// The sizes of the console's buffers. Large blocks keep the system calls few on long lines and
/// long sessions; tests take small ones, to put line ends on the edges cheaply.
struct ConsoleSizes {
  /// The input buffer, which is also the length from which a line is read straight into itself.
  std::size_t input = std::size_t{128} << 10;
  /// The output buffer: output goes out this much at a time, and before every wait where a
  /// person may be reading. Never less than `Console::kLeastOutputSize`.
  std::size_t output = std::size_t{1} << 20;
  /// How much, at least, a long line reads into itself at a time.
  std::size_t long_line_read = std::size_t{1} << 20;
};

/// The place of the first line feed or carriage return in `text`, or its size when it has
/// neither: one scan tells where a line ends and whether it has a carriage return to drop.
inline std::size_t line_stop(std::string_view text) {
  const char* const data = text.data();
  const std::size_t size = text.size();
  std::size_t i = 0;
#if defined(__SSE2__) && defined(__GNUC__)
  const __m128i feed = _mm_set1_epi8('\n');
  const __m128i carriage_return = _mm_set1_epi8('\r');
  for (; i + 16 <= size; i += 16) {
    __m128i bytes;
    std::memcpy(&bytes, data + i, sizeof bytes);
    const int stops = _mm_movemask_epi8(
        _mm_or_si128(_mm_cmpeq_epi8(bytes, feed), _mm_cmpeq_epi8(bytes, carriage_return)));
    if (stops != 0) return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(stops)));
  }
#endif
  while (i < size && data[i] != '\n' && data[i] != '\r') ++i;
  return i;
}

class Console final {
 public:
  /// The least output buffer, and the most that `claim` may ask for.
  static constexpr std::size_t kLeastOutputSize = 4096;

  /// What `read_key` gives when no key can be had: standard input has ended, or the keyboard
  /// gives no key.
  static constexpr int kNoKey = -1;

  /// A console over `streams`. With a `keyboard`, keys come from it rather than from standard
  /// input; with an `editor`, lines are typed through it. Output is written out before every wait when a person may be reading: when
  /// there is a keyboard or standard output is a terminal.
  explicit Console(std::unique_ptr<ByteStreams> streams, std::unique_ptr<Keyboard> keyboard = nullptr,
                   std::unique_ptr<LineEditor> editor = nullptr, const ConsoleSizes& sizes = {});
  ~Console();
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  /// Writes `text` to standard output through the output buffer. The first write to standard
  /// output that fails, here or in any call that writes out, throws OutputError.
  void write(std::string_view text) {
    // Most pieces are short and fit: they cost one copy. An empty view may have no data pointer
    // at all, which memcpy must not be given.
    if (text.size() <= output_size_ - output_used_ && !text.empty()) {
      std::memcpy(output_.get() + output_used_, text.data(), text.size());
      output_used_ += text.size();
    } else {
      write_long(text);
    }
  }

  /// Writes `count` copies of `c`, as `write` does.
  void write_repeated(char c, std::size_t count) {
    if (count <= output_size_ - output_used_) {
      std::memset(output_.get() + output_used_, c, count);
      output_used_ += count;
    } else {
      write_repeated_long(c, count);
    }
  }

  /// Room for `size` bytes, at most `kLeastOutputSize`, at the end of the output buffer: a piece
  /// of text can be gathered there in place and then handed on with `commit`, without a copy.
  char* claim(std::size_t size) {
    if (size > output_size_ - output_used_) flush();
    return output_.get() + output_used_;
  }

  /// Hands on the first `count` bytes of the room that `claim` gave, as `write` would.
  void commit(std::size_t count) { output_used_ += count; }

  /// Writes out everything the output buffer holds.
  void flush();

  /// Shows `prompt`, then reads one whole line of standard input, however long (through the line
  /// editor, where the console has one), and gives it in `line` until the next read of a line or
  /// a key, without its line feed and without any carriage return. Returns false, with `line` empty,
  /// when standard input has ended before a character other than a carriage return was taken; a
  /// last line without a line feed is still a line. A read of standard input that fails, here or
  /// in `read_key`, throws InputError, whatever was read of the line.
  bool read_line(std::string_view prompt, LineText& line) {
    if (editor_ != nullptr && !input_over_ && editor_->fits(prompt)) {
      return read_line_with_editor(prompt, line);
    }
    write(prompt);
    if (watched_) flush();
    // A whole line in the input buffer, as most are.
    const std::string_view pending = input_.pending();
    const std::size_t stop = line_stop(pending);
    if (take_whole_line(pending, stop, line)) return true;
    return read_line_plainly(line, stop);
  }

  /// Waits for one key and gives its character code, 0 to 255, with 0 for a key that has none
  /// (an arrow, a function key): from the keyboard where there is one, otherwise the next byte of
  /// standard input. Bytes typed ahead come first. `kNoKey` at the end of input; InputError when
  /// standard input cannot be read.
  int read_key() {
    // Bytes that a line read took beyond its line were typed ahead: they come first.
    if (input_.pending().empty()) return read_key_waiting();
    if (watched_) flush();
    return take_key();
  }

  /// The width of the terminal that standard output is, in columns, as it is now; 0 when it is
  /// none or does not tell, and on the page, which lays out its own text.
  std::size_t terminal_width() const { return streams_->terminal_width(); }

 private:
  enum class LineRead { kMore, kEnded, kOver };
  bool read_line_with_editor(std::string_view prompt, LineText& line);
  bool read_line_plainly(LineText& line, std::size_t stop);
  int read_key_waiting();
  // The pending bytes up to `stop`, where the scan for a line end stopped, handed out where they
  // stand when they are a whole line with no carriage return in it.
  bool take_whole_line(std::string_view pending, std::size_t stop, LineText& line) {
    if (stop >= pending.size() || pending[stop] != '\n') return false;
    line = {input_.pending_data(), stop};
    input_.take(stop + 1);
    return true;
  }
  int take_key() {
    const char byte = input_.pending().front();
    input_.take(1);
    return static_cast<unsigned char>(byte);
  }
  LineRead read_into_line();
  void write_long(std::string_view text);
  void write_repeated_long(char c, std::size_t count);
  void write_out(const char* data, std::size_t size);
  long read_input(char* buffer, std::size_t size);
  bool fill_input();

  std::unique_ptr<ByteStreams> streams_;
  std::unique_ptr<Keyboard> keyboard_;
  std::unique_ptr<LineEditor> editor_;
  // Whether a person may be reading the output as it comes, which the parts tell once: when
  // there is a keyboard or an editor, or standard output is a terminal.
  bool watched_;
  InputBuffer input_;
  // From this length on a line is read straight into itself.
  std::size_t long_line_from_;
  std::size_t long_line_read_;
  bool input_over_ = false;
  LineBuffer line_;
  // Not zeroed, as the input buffer.
  std::size_t output_size_;
  std::unique_ptr<char[]> output_;
  std::size_t output_used_ = 0;
};

/// The console of this process, with the parts that its standard streams call for: a keyboard
/// when standard input is a terminal, and a line editor when standard output is one too.
std::unique_ptr<Console> open_system_console();

#endif  // FRAZIONE_CONSOLE_CONSOLE_H_
