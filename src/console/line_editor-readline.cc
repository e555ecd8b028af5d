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

#include "console/line_editor.h"

namespace {

constexpr int kHistoryEntries = 100;

#if !defined(FRAZIONE_LIBEDIT)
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
  start_library();
  // Set after the user's init file has been read, so that it cannot turn them back on. A paste
  // of several lines is typed line by line, as without the editor; the bell would go to
  // standard error; Tab inserts itself, as at a plain prompt, and completes nothing.
  rl_variable_bind("enable-bracketed-paste", "off");
  rl_variable_bind("enable-meta-key", "off");
  rl_variable_bind("bell-style", "none");
  rl_bind_key('\t', rl_insert);
  stifle_history(kHistoryEntries);
}

}  // namespace

bool have_line_editor() { return true; }

char* edit_line(const char* prompt) {
  start();
#if defined(FRAZIONE_LIBEDIT)
  return readline(prompt);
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
  return line;
#endif
}

void remember_line(const char* line) {
  // The newest entry is kept here rather than asked of the library: libedit and Readline number
  // their entries differently.
  static std::string newest;
  if (*line == '\0' || newest == line) return;
  newest = line;
  add_history(line);
}
