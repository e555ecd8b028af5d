// The built program on the slave side of a pseudo-terminal of the test's own, typed at as a
// person would, with its standard error kept apart from the terminal.
#ifndef FRAZIONE_TESTS_PSEUDO_TERMINAL_H_
#define FRAZIONE_TESTS_PSEUDO_TERMINAL_H_

#include <sys/types.h>
#include <termios.h>

#include <string>
#include <vector>

struct TerminalOptions {
  /// When not empty, standard output goes to this file instead of the terminal.
  std::string output_file;
  /// The program runs as a job of a small shell, so that Ctrl-Z can stop it and `resume`
  /// continue it.
  bool job_control = false;
  /// The terminal's width, in columns.
  int columns = 80;
  /// When not empty, the program runs in this folder.
  std::string working_directory;
  /// When not 0, the program's address space is limited to this many bytes.
  long memory_limit = 0;
  /// The terminal is set to UTF-8 input (IUTF8), as terminals in a UTF-8 locale are.
  bool utf8 = false;
  /// How long a wait for the screen or for the end may take.
  long time_limit_ms = 10000;
  /// Variables added to the program's environment, as NAME=VALUE.
  std::vector<std::string> environment = {"TERM=xterm"};
};

class Terminal {
 public:
  /// Starts `command` (a program and its arguments) as the foreground job of a new session on a
  /// new pseudo-terminal. The test keeps the slave side open too, to look at its settings and its
  /// input queue.
  explicit Terminal(const std::vector<std::string>& command, const TerminalOptions& options = {});
  ~Terminal();
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  /// Types `keys` as they are.
  void type(const std::string& keys);
  /// Reads the screen until it holds `text` `times` times; false after the time limit without.
  bool wait_for(const std::string& text, int times = 1);
  /// Waits for the program to end; the raw wait status, or -1 after the time limit.
  int wait_for_end();

  /// With job control: waits until the shell reports the program stopped, and gives the signal
  /// that stopped it; 0 after the time limit without.
  int wait_until_stopped();
  /// With job control: continues the stopped program in the foreground, as `fg` does.
  bool resume();
  /// With job control: continues the stopped program in the background, as `bg` does.
  bool resume_in_background();
  /// With job control: ends the stopped program as `kill %1` does, with SIGTERM and SIGCONT.
  bool kill_job();
  /// Waits until the program has switched the terminal to single keys.
  bool wait_for_single_keys();
  void send_signal(int signal_number) const;
  /// Gives the terminal a new size, as resizing its window does; the program gets SIGWINCH.
  void resize(int rows, int columns) const;

  /// Everything the terminal has shown so far.
  const std::string& screen() const { return screen_; }
  /// How many times the screen holds `text` so far.
  int count(const std::string& text) const;
  /// Everything the program wrote to standard error so far.
  std::string errors();
  /// Bytes typed but read by nobody.
  int pending_input() const;
  bool settings_unchanged() const;

 private:
  bool in_line_mode() const;
  bool read_screen(int timeout_ms);

  int master_ = -1;
  int slave_ = -1;
  int errors_ = -1;
  int reports_ = -1;
  int commands_ = -1;
  pid_t pid_ = -1;
  long time_limit_ms_;
  struct termios before_;
  std::string screen_;
  std::string error_text_;
};

/// `text` as the terminal shows it: each line feed of the output becomes CR LF.
std::string on_screen(const std::string& text);

#endif  // FRAZIONE_TESTS_PSEUDO_TERMINAL_H_
