// The terminal while the program holds it in settings of its own: single keys at the menu, or a
// line editor's raw input at the prompt. Whatever signal arrives meanwhile, the terminal gets its
// settings back before the process stops or ends.
#ifndef FRAZIONE_CONSOLE_TERMINAL_POSIX_H_
#define FRAZIONE_CONSOLE_TERMINAL_POSIX_H_

#include <signal.h>
#include <termios.h>

#include <functional>

/// One stretch in which standard input, a terminal, may hold other settings than those found at
/// its start. Meanwhile the signals that stop or end the process are caught: the asynchronous
/// ones (Ctrl-C, Ctrl-Z, SIGTERM, a hang-up, a timer, ...) are held back and only recorded, and
/// acted on where the section waits for input, or at its end; a fault (SIGSEGV, SIGABRT, ...)
/// puts the settings back at once. A stop puts back the settings found, stops, and on continuing
/// brings back those that were in force, as a background job only once it is in the foreground
/// again; an ending signal puts back the settings found and then ends the process through that
/// signal, as it would have anyway. A signal that was ignored at the start stays ignored. One
/// section at a time.
class TerminalSection {
 public:
  /// Starts a section and puts `settings` in force; with nullptr, the settings stay as they are
  /// for a line editor to set its own. Either way NOFLSH is added, so that keys typed ahead of a
  /// signal key are kept; those typed ahead of Ctrl-Z are read in before the process stops. `on_continue` runs after a stop, once the settings are
  /// back in force (a line editor draws its line again).
  explicit TerminalSection(const struct termios* settings, std::function<void()> on_continue = {});
  /// Puts back the settings found, then lets the signals that arrived and are not yet acted on
  /// do what they would have done without the section.
  ~TerminalSection();
  TerminalSection(const TerminalSection&) = delete;
  TerminalSection& operator=(const TerminalSection&) = delete;

  /// Waits up to `timeout_ms` milliseconds (-1: no limit) for input on standard input, acting on
  /// the signals that arrive meanwhile. Whether there is input (or an error for the read to
  /// report); false after the time.
  bool wait_for_input(int timeout_ms);

 private:
  void stop();
  void apply(const struct termios& settings, bool altering);

  sigset_t outside_mask_;
  std::function<void()> on_continue_;
};

#endif  // FRAZIONE_CONSOLE_TERMINAL_POSIX_H_
