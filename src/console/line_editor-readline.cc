// The line editor through the readline interface, which GNU Readline has and libedit imitates
// (FRAZIONE_LIBEDIT picks libedit's header).
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <unistd.h>

#include <cstring>
#include <string>

#if defined(FRAZIONE_LIBEDIT)
#include <editline/readline.h>
#else
#include <readline/history.h>
#include <readline/readline.h>
#endif

#include "console/io-posix.h"
#include "console/line_editor.h"

namespace {

constexpr int kHistoryEntries = 100;

// The library asks for one byte at a time, and a read for each of a pasted number's million
// digits is most of the work. So whatever the terminal holds is taken in one read and handed
// out from here; what is left behind the line goes back to the console, typed ahead.
struct TypedAhead {
  std::string* bytes = nullptr;
  std::size_t next = 0;
} typed;

constexpr std::size_t kReadSize = std::size_t{64} * 1024;

// One byte, waiting for it. Readline's own reader does the waiting, so that it sees the signals
// that arrive meanwhile; libedit acts on them in its handlers, and a read is simply made again.
int wait_for_byte(FILE* stream) {
#if defined(FRAZIONE_LIBEDIT)
  (void)stream;
  unsigned char byte = 0;
  return read_some(STDIN_FILENO, &byte, 1) == 1 ? byte : EOF;
#else
  return rl_getc(stream);
#endif
}

int next_byte(FILE* stream) {
  std::string& bytes = *typed.bytes;
  int byte = 0;
  if (typed.next < bytes.size()) {
    byte = static_cast<unsigned char>(bytes[typed.next++]);
  } else {
    bytes.clear();
    typed.next = 0;
    byte = wait_for_byte(stream);
    if (byte >= 0 && has_input(STDIN_FILENO, 0)) {
      bytes.resize(kReadSize);
      const ssize_t got = read_some(STDIN_FILENO, &bytes[0], kReadSize);
      bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    }
  }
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
int input_waiting() { return typed.next < typed.bytes->size() || has_input(STDIN_FILENO, 0) ? 1 : 0; }

// Readline gives the terminal back on Ctrl-Z and takes it again on fg, but leaves the screen as
// the shell left it. A continue while editing is noted here, and once Readline has taken the
// terminal again the prompt and the line are drawn anew below what the shell wrote.
volatile sig_atomic_t continued = 0;

void on_continue(int) { continued = 1; }

int redraw_after_continue() {
  if (continued != 0) {
    continued = 0;
    rl_forced_update_display();
  }
  return 0;
}
#endif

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

void start() {
  static bool started = false;
  if (started) return;
  started = true;
  rl_readline_name = "frazione";
  rl_instream = stdin;
  rl_outstream = stdout;
  // Set before the library starts: libedit looks at it only then.
  rl_getc_function = next_byte;
  start_library();
#if !defined(FRAZIONE_LIBEDIT)
  // Readline's own settings, made after the user's init file has been read so that it cannot
  // turn them back on: a paste of several lines is typed line by line, as without the editor;
  // no mode sequence is sent to the terminal; the bell would go to standard error. libedit has
  // none of these, and says so on standard error when asked.
  rl_variable_bind("enable-bracketed-paste", "off");
  rl_variable_bind("enable-meta-key", "off");
  rl_variable_bind("bell-style", "none");
  rl_input_available_hook = input_waiting;
#endif
  // Tab inserts itself, as at a plain prompt, and completes nothing.
  rl_bind_key('\t', rl_insert);
  stifle_history(kHistoryEntries);
}

}  // namespace

bool have_line_editor() { return true; }

char* edit_line(const char* prompt, std::string& typed_ahead) {
  start();
  typed.bytes = &typed_ahead;
  typed.next = 0;
#if defined(FRAZIONE_LIBEDIT)
  char* line = readline(prompt);
#else
  struct sigaction action {};
  action.sa_handler = on_continue;
  sigemptyset(&action.sa_mask);
  struct sigaction previous {};
  sigaction(SIGCONT, &action, &previous);
  rl_signal_event_hook = redraw_after_continue;
  char* line = readline(prompt);
  rl_signal_event_hook = nullptr;
  sigaction(SIGCONT, &previous, nullptr);
#endif
  typed_ahead.erase(0, typed.next);
  typed.bytes = nullptr;
  return line;
}

void remember_line(const char* line) {
  // The newest entry is kept here rather than asked of the library: libedit and Readline number
  // their entries differently.
  static std::string newest;
  if (*line == '\0' || newest == line) return;
  newest = line;
  add_history(line);
}
