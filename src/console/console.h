// The program's door to the outside world: standard output, lines from standard input, and
// single keys. Buffering and line assembly are the same everywhere; what differs between
// platforms sits behind the protected hooks, which console-posix.cc and console-win32.cc fill in.
#ifndef FRAZIONE_CONSOLE_CONSOLE_H_
#define FRAZIONE_CONSOLE_CONSOLE_H_

#include <cstddef>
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
  void write(std::string_view text);

  /// Writes out everything the output buffer holds.
  void flush();

  /// Writes `prompt`, then reads one whole line of standard input, however long, into `line`,
  /// without its line feed and without any carriage return. Returns false, with `line` empty,
  /// when standard input has ended or failed before a character other than a carriage return was
  /// taken; a last line without a line feed is still a line.
  bool read_line(std::string_view prompt, std::string& line);

  /// Waits for one key and gives its character code, 0 to 255, with 0 for a key that has none
  /// (an arrow, a function key). From a terminal the key is read without echo and without Enter;
  /// otherwise it is the next byte of standard input. `kNoKey` at the end of input.
  int read_key();

 protected:
  /// `interactive`: a person is at the terminal, so output is flushed before every wait.
  /// `keyboard`: keys come from `read_keyboard` rather than from standard input.
  Console(bool interactive, bool keyboard);

  /// Reads up to `size` bytes of standard input; the count, 0 at the end, or -1 on an error.
  virtual long read_input(char* buffer, std::size_t size) = 0;
  /// Writes all of `data` to standard output; false if it could not.
  virtual bool write_output(const char* data, std::size_t size) = 0;
  /// One key from the terminal, as `read_key` describes it. It flushes the output itself, once
  /// the terminal is ready for the key, so that a key pressed as soon as the menu shows is
  /// neither echoed nor lost.
  virtual int read_keyboard() { return kNoKey; }

  /// Gives back a byte that `read_keyboard` read from standard input but that belongs to no key:
  /// the next read, of a line or of a key, takes it first.
  void unread(char byte);

 private:
  bool fill_input();

  bool interactive_;
  bool keyboard_;
  std::vector<char> input_;
  std::size_t input_begin_ = 0;
  std::size_t input_end_ = 0;
  bool input_over_ = false;
  std::vector<char> output_;
  std::size_t output_used_ = 0;
};

/// The console of this process: standard input, standard output and, when standard input is a
/// terminal, its keyboard.
std::unique_ptr<Console> open_system_console();

#endif  // FRAZIONE_CONSOLE_CONSOLE_H_
