// The program's door to the outside world: standard output, lines from standard input, and
// single keys. Buffering and line assembly are the same everywhere; what differs between
// platforms sits behind the protected hooks, which console-posix.cc and console-win32.cc fill in.
#ifndef FRAZIONE_CONSOLE_CONSOLE_H_
#define FRAZIONE_CONSOLE_CONSOLE_H_

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Console {
 public:
  /// What `read_key` gives when no key can be had: standard input has ended or failed.
  static constexpr int kNoKey = -1;

  virtual ~Console() = default;
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  /// Writes `text` to standard output through the output buffer. Output that cannot be written is
  /// dropped; the program goes on.
  void write(std::string_view text) {
    // Most pieces are short and fit: they cost one copy. An empty view may have no data pointer
    // at all, which memcpy must not be given.
    if (text.size() <= output_.size() - output_used_ && !text.empty()) {
      std::memcpy(output_.data() + output_used_, text.data(), text.size());
      output_used_ += text.size();
    } else {
      write_long(text);
    }
  }

  /// Writes `count` copies of `c`, as `write` does.
  void write_repeated(char c, std::size_t count) {
    if (count <= output_.size() - output_used_) {
      std::memset(output_.data() + output_used_, c, count);
      output_used_ += count;
    } else {
      write_repeated_long(c, count);
    }
  }

  /// Writes out everything the output buffer holds.
  void flush();

  /// Shows `prompt`, then reads one whole line of standard input, however long (through the line
  /// editor, where the console has one), and views it in `line` until the next read of a line,
  /// without its line feed and without any carriage return. Returns false, with `line` empty,
  /// when standard input has ended or failed before a character other than a carriage return was
  /// taken; a last line without a line feed is still a line.
  bool read_line(std::string_view prompt, std::string_view& line);

  /// Waits for one key and gives its character code, 0 to 255, with 0 for a key that has none
  /// (an arrow, a function key). From a terminal the key is read without echo and without Enter;
  /// otherwise it is the next byte of standard input. `kNoKey` at the end of input.
  int read_key();

 protected:
  /// `interactive`: a person is at the terminal, so output is flushed before every wait.
  /// `keyboard`: keys come from `read_keyboard` rather than from standard input.
  /// `editing`: lines come from `read_edited_line` rather than from standard input.
  Console(bool interactive, bool keyboard, bool editing = false);

  /// Reads up to `size` bytes of standard input; the count, 0 at the end, or -1 on an error.
  virtual long read_input(char* buffer, std::size_t size) = 0;
  /// Writes all of `data` to standard output; false if it could not.
  virtual bool write_output(const char* data, std::size_t size) = 0;
  /// One key from the terminal, as `read_key` describes it. It flushes the output itself, once
  /// the terminal is ready for the key, so that a key pressed as soon as the menu shows is
  /// neither echoed nor lost.
  virtual int read_keyboard() { return kNoKey; }

  /// One line from the terminal's line editor, with `prompt` shown in front of it: the line
  /// without its line feed, in a block from malloc that the console takes over, or nullptr at the
  /// end of input. `typed_ahead` holds the bytes of standard input already taken, which the
  /// editor reads first, and is left holding what it took beyond the line.
  virtual char* read_edited_line(const char* /*prompt*/, std::string& /*typed_ahead*/) {
    return nullptr;
  }

  /// Gives back a byte that `read_keyboard` read from standard input but that belongs to no key:
  /// the next read, of a line or of a key, takes it first.
  void unread(char byte);

 private:
  // The line being read. It grows with realloc, which moves a large block by remapping its pages
  // rather than by copying them, so a line of any length costs about one write of each byte.
  class LineBuffer {
   public:
    LineBuffer() = default;
    LineBuffer(const LineBuffer&) = delete;
    LineBuffer& operator=(const LineBuffer&) = delete;
    ~LineBuffer();
    void clear() { size_ = 0; }
    /// Takes over `text`, a line from malloc, in place of the line, without its carriage returns.
    void adopt(char* text);
    /// Appends `text` without its carriage returns.
    void append_without_cr(const char* text, std::size_t size);
    std::string_view view() const { return {data_, size_}; }

   private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
  };

  bool read_line_with_editor(std::string_view prompt, std::string_view& line);
  void write_long(std::string_view text);
  void write_repeated_long(char c, std::size_t count);
  bool fill_input();

  bool interactive_;
  bool keyboard_;
  bool editing_;
  std::vector<char> input_;
  std::size_t input_begin_ = 0;
  std::size_t input_end_ = 0;
  bool input_over_ = false;
  LineBuffer line_;
  std::vector<char> output_;
  std::size_t output_used_ = 0;
};

/// The console of this process: standard input, standard output and, when standard input is a
/// terminal, its keyboard.
std::unique_ptr<Console> open_system_console();

#endif  // FRAZIONE_CONSOLE_CONSOLE_H_
