// The line editor through the readline interface, which GNU Readline has and libedit imitates
// (FRAZIONE_LIBEDIT picks libedit's header).
#include <fcntl.h>
#include <stdio.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#if defined(FRAZIONE_LIBEDIT)
#include <editline/readline.h>
#else
#include <readline/history.h>
#include <readline/readline.h>
#endif

#include "console/io-posix.h"
#include "console/line_editor.h"
#include "console/line_history.h"
#include "console/terminal-posix.h"

namespace {

// Below this many columns beyond the prompt the line is read without the editor: Readline
// divides by zero when it scrolls a line sideways in a window narrower than that (as it does on
// a terminal it has no description of, TERM=dumb), and a line of a column or two can hardly be
// edited anyway.
constexpr int kLeastColumnsForTheLine = 4;

// The library asks for one byte at a time through `next_byte`, and a read for each of a pasted
// number's million digits would be most of the work. So whatever the terminal holds is read at
// once into the console's input buffer and handed out from there; what is left behind the line
// stays there for the next read. `section` is the terminal section of the line being edited.
struct Reading {
  InputBuffer* typed_ahead = nullptr;
  TerminalSection* section = nullptr;
  bool settings_checked = false;
} reading;

#if defined(FRAZIONE_LIBEDIT)
// libedit's raw settings leave out the NOFLSH that the terminal section put in, whatever its
// setty is told: it is put back once libedit has switched, so that keys typed just ahead of Ctrl-Z
// are not lost.
void keep_keys_on_signal_keys() {
  struct termios settings;
  if (tcgetattr(STDIN_FILENO, &settings) != 0 || (settings.c_lflag & NOFLSH) != 0) return;
  settings.c_lflag |= NOFLSH;
  tcsetattr(STDIN_FILENO, TCSANOW, &settings);
}
#endif

int next_byte(FILE*) {
#if defined(FRAZIONE_LIBEDIT)
  if (!reading.settings_checked) keep_keys_on_signal_keys();
  reading.settings_checked = true;
#endif
  InputBuffer& input = *reading.typed_ahead;
  if (input.pending().empty()) {
    if (!reading.section->wait_for_input(-1)) return EOF;
    char* room = input.room();
    const ssize_t got = read_some(STDIN_FILENO, room, input.room_size());
    if (got <= 0) return EOF;
    input.add(static_cast<std::size_t>(got));
  }
  int byte = static_cast<unsigned char>(input.pending().front());
  input.take(1);
#if defined(FRAZIONE_LIBEDIT)
  // libedit takes each byte for a character of its own and, in the program's C locale, drops
  // any above 0x7F from the line it hands back: "5è3.1" would come back as 53.1, a number that
  // was not typed. Such a byte reaches it as "?", which keeps the line as malformed as typed.
  if (byte > 0x7F) byte = '?';
#endif
  return byte;
}

#if !defined(FRAZIONE_LIBEDIT)
// Readline inserts a paste in large pieces, and draws the line once a piece, when it knows that
// more input is waiting.
int input_waiting() {
  return !reading.typed_ahead->pending().empty() || has_input(STDIN_FILENO, 0) ? 1 : 0;
}
#endif

// No key completes anything: there are no file names or words in a number.
char* no_completion_entry(const char*, int) { return nullptr; }

char** no_completions(const char*, int, int) {
  rl_attempted_completion_over = 1;
  return nullptr;
}

// The library reads the user's ~/.inputrc or ~/.editrc as it starts, and complains on standard
// error about a line it does not know or a terminal it has no description of. Nothing of the
// program's may go there, so standard error points at /dev/null meanwhile.
void start_library() {
  const int saved = dup(STDERR_FILENO);
  const int null = open("/dev/null", O_WRONLY);
  if (saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
  rl_initialize();
  if (saved >= 0 && null >= 0) dup2(saved, STDERR_FILENO);
  if (null >= 0) close(null);
  if (saved >= 0) close(saved);
}

class ReadlineEditor final : public LineEditor {
 public:
  bool fits(std::string_view prompt) override {
    const std::size_t columns = terminal_columns(STDOUT_FILENO);
    return columns == 0 || columns >= prompt.size() + kLeastColumnsForTheLine;
  }

  bool read_line(const char* prompt, InputBuffer& typed_ahead, LineBuffer& line) override {
    // The library, which reads the user's files, starts with the first line it is asked for:
    // -h, -V and numbers on the command line never get this far.
    if (!started_) start();
    std::unique_ptr<char, decltype(&std::free)> text(nullptr, &std::free);
    {
      // After a stop and fg the prompt and the line are drawn anew below what the shell wrote.
      TerminalSection section(nullptr, [] { rl_forced_update_display(); });
      reading = {&typed_ahead, &section};
      text.reset(readline(prompt));
      reading = {};
    }
    if (text == nullptr) return false;
    line.append(text.get(), std::strlen(text.get()));
    return true;
  }

  void add_history(std::string_view line) override {
    // The rules are kept here rather than asked of the library: libedit and Readline number
    // their entries differently.
    if (history_.add(line)) ::add_history(history_.entries().back().c_str());
  }

 private:
  void start() {
    started_ = true;
    rl_readline_name = "frazione";
    rl_instream = stdin;
    rl_outstream = stdout;
    // Set before the library starts: libedit looks at them only then. The terminal section
    // catches the signals, so the library must not: its handlers act on a signal in ways that
    // leave the terminal raw, or the job stopped, or the shell's process group ended.
    rl_getc_function = next_byte;
    rl_catch_signals = 0;
    start_library();
#if !defined(FRAZIONE_LIBEDIT)
    // Readline's own settings, made after the user's init file has been read so that it cannot
    // turn them back on. Every byte is a character of the line as typed, in every locale (in the
    // C locale Readline would take a byte from 0x80 up for Meta and a key); a paste of several
    // lines is typed line by line, as without the editor; no line scrolls sideways; no mode
    // sequence is sent to the terminal; the bell would go to standard error. libedit has none of
    // these, and says so on standard error when asked.
    rl_variable_bind("convert-meta", "off");
    rl_variable_bind("input-meta", "on");
    rl_variable_bind("output-meta", "on");
    rl_variable_bind("horizontal-scroll-mode", "off");
    rl_variable_bind("enable-bracketed-paste", "off");
    rl_variable_bind("enable-meta-key", "off");
    rl_variable_bind("bell-style", "none");
    rl_input_available_hook = input_waiting;
#endif
    rl_completion_entry_function = no_completion_entry;
    rl_attempted_completion_function = no_completions;
    // Tab inserts itself, as at a plain prompt.
    rl_bind_key('\t', rl_insert);
    stifle_history(static_cast<int>(LineHistory::kEntries));
  }

  bool started_ = false;
  LineHistory history_;
};

}  // namespace

std::unique_ptr<LineEditor> open_line_editor() { return std::make_unique<ReadlineEditor>(); }
