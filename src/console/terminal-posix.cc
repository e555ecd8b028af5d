#include "console/terminal-posix.h"

#include <errno.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <utility>

#include "console/io-posix.h"

namespace {

// Room for every signal number, real-time signals included.
#if defined(NSIG)
constexpr int kSignalCount = NSIG;
#else
constexpr int kSignalCount = 128;
#endif

// The state the handlers share with the section. The handlers of the asynchronous signals only
// record; the faults' handler only reads what is in force and restores it.
struct termios found_settings;
volatile sig_atomic_t altered = 0;
volatile sig_atomic_t caught[kSignalCount];
struct sigaction previous_actions[kSignalCount];
bool installed[kSignalCount];

// Signals that the process cannot go on from where they arose: their handler must act at once.
constexpr int kFaults[] = {SIGILL, SIGTRAP, SIGABRT, SIGBUS, SIGFPE, SIGSEGV, SIGSYS};

// Signals whose default action ends the process and that come from outside; Ctrl-Z's SIGTSTP is
// held back with them. SIGPIPE and SIGXFSZ still end the program, as they end cat; they are here
// so that the terminal is put back first.
constexpr int kAsynchronous[] = {
    SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGALRM, SIGUSR1, SIGUSR2, SIGPIPE, SIGXCPU, SIGXFSZ,
    SIGVTALRM, SIGPROF, SIGTSTP,
#if defined(SIGPOLL)
    SIGPOLL,  // on Linux the same as SIGIO; elsewhere SIGIO is ignored by default
#endif
#if defined(SIGPWR)
    SIGPWR,
#endif
#if defined(SIGSTKFLT)
    SIGSTKFLT,
#endif
#if defined(SIGEMT)
    SIGEMT,
#endif
#if defined(SIGLOST)
    SIGLOST,
#endif
};

void on_asynchronous_signal(int signal_number) { caught[signal_number] = 1; }

// A library that gives up exits from where it stands (Readline does when it runs out of memory):
// the terminal is put back on that way out too.
void restore_at_exit() {
  if (altered != 0) tcsetattr(STDIN_FILENO, TCSANOW, &found_settings);
}

void on_fault(int signal_number) {
  if (altered != 0) tcsetattr(STDIN_FILENO, TCSANOW, &found_settings);
  signal(signal_number, SIG_DFL);
  raise(signal_number);
}

// The asynchronous signals, real-time signals included (which end the process by default too).
sigset_t asynchronous_signals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (int signal_number : kAsynchronous) sigaddset(&signals, signal_number);
#if defined(SIGRTMIN) && defined(SIGRTMAX)
  for (int signal_number = SIGRTMIN; signal_number <= SIGRTMAX; ++signal_number) {
    if (signal_number < kSignalCount) sigaddset(&signals, signal_number);
  }
#endif
  return signals;
}

void catch_signal(int signal_number, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigfillset(&action.sa_mask);
  if (sigaction(signal_number, nullptr, &previous_actions[signal_number]) != 0) return;
  if (previous_actions[signal_number].sa_handler == SIG_IGN) return;
  installed[signal_number] = sigaction(signal_number, &action, nullptr) == 0;
}

void release_signals() {
  for (int signal_number = 1; signal_number < kSignalCount; ++signal_number) {
    if (installed[signal_number]) sigaction(signal_number, &previous_actions[signal_number], nullptr);
    installed[signal_number] = false;
  }
}

bool is_stop(int signal_number) { return signal_number == SIGTSTP; }

// Lets `signal_number`, held back, do what it does by default: end or stop the process. The
// mask holds it back again afterwards (after a stop, once the process is continued).
void act_by_default(int signal_number) {
  signal(signal_number, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal_number);
  raise(signal_number);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  sigprocmask(SIG_BLOCK, &only, nullptr);
}

// Ends the process through `signal_number`, with the terminal as the section found it.
[[noreturn]] void end_through(int signal_number) {
  // The flush that NOFLSH held off, for the keys that end the program: what was typed ahead of
  // Ctrl-C or Ctrl-\ is not for the shell.
  if (signal_number == SIGINT || signal_number == SIGQUIT) tcflush(STDIN_FILENO, TCIFLUSH);
  if (altered != 0) tcsetattr(STDIN_FILENO, TCSANOW, &found_settings);
  altered = 0;
  act_by_default(signal_number);
  // Only a signal whose action someone changed behind our back gets here.
  _exit(128 + signal_number);
}

// Ends the process through the first ending signal that has been caught, if any.
void end_if_caught() {
  for (int signal_number = 1; signal_number < kSignalCount; ++signal_number) {
    if (caught[signal_number] != 0 && !is_stop(signal_number)) end_through(signal_number);
  }
}

}  // namespace

TerminalSection::TerminalSection(const struct termios* settings, std::function<void()> on_continue)
    : on_continue_(std::move(on_continue)) {
  static const bool restored_at_exit = std::atexit(restore_at_exit) == 0;
  (void)restored_at_exit;
  const sigset_t held = asynchronous_signals();
  sigprocmask(SIG_BLOCK, &held, &outside_mask_);
  tcgetattr(STDIN_FILENO, &found_settings);
  for (int signal_number = 1; signal_number < kSignalCount; ++signal_number) {
    caught[signal_number] = 0;
    if (sigismember(&held, signal_number) == 1) catch_signal(signal_number, on_asynchronous_signal);
  }
  for (int signal_number : kFaults) catch_signal(signal_number, on_fault);
  // Keys typed just ahead of Ctrl-Z, Ctrl-C or Ctrl-\ stay in the terminal's queue, where the
  // kernel would otherwise drop them on the signal key: a line editor that takes over these
  // settings keeps the flag.
  struct termios held_settings = settings != nullptr ? *settings : found_settings;
  held_settings.c_lflag |= NOFLSH;
  apply(held_settings, true);
}

TerminalSection::~TerminalSection() {
  apply(found_settings, false);
  release_signals();
  // What arrived and was not acted on yet is sent again, to meet the actions that were there
  // before the section once the mask lets it through: a Ctrl-Z now stops the process with the
  // terminal as it was found, a SIGTERM ends it.
  for (int signal_number = 1; signal_number < kSignalCount; ++signal_number) {
    if (caught[signal_number] != 0) raise(signal_number);
    caught[signal_number] = 0;
  }
  sigprocmask(SIG_SETMASK, &outside_mask_, nullptr);
}

bool TerminalSection::wait_for_input(int timeout_ms) {
  for (;;) {
    // The signals are held back here, so one that comes after this look cuts the wait short.
    end_if_caught();
    if (caught[SIGTSTP] != 0) {
      // What was typed ahead of Ctrl-Z is read before the stop, or the shell would read it.
      if (has_input(STDIN_FILENO, 0)) return true;
      caught[SIGTSTP] = 0;
      stop();
    }
    switch (::wait_for_input(STDIN_FILENO, timeout_ms, outside_mask_)) {
      case InputWait::kReady:
        return true;
      case InputWait::kTimedOut:
        return false;
      case InputWait::kSignal:
        break;
    }
  }
}

void TerminalSection::stop() {
  struct termios in_force;
  const bool known = tcgetattr(STDIN_FILENO, &in_force) == 0;
  apply(found_settings, false);
  struct sigaction ours {};
  sigaction(SIGTSTP, nullptr, &ours);
  act_by_default(SIGTSTP);
  // Here the process has been continued.
  sigaction(SIGTSTP, &ours, nullptr);
  if (known) apply(in_force, true);
  if (on_continue_) on_continue_();
}

// Puts `settings` in force with the held signals let through, so that a signal that comes with
// the continue of a stopped job (kill %1 sends SIGTERM and SIGCONT) ends it even while a
// background job's change of settings would keep it stopped (SIGTTOU) until it is in the
// foreground again. `altering`: whether `settings` differ from those found.
void TerminalSection::apply(const struct termios& settings, bool altering) {
  for (;;) {
    sigset_t held;
    sigprocmask(SIG_SETMASK, &outside_mask_, &held);
    end_if_caught();
    const int result = tcsetattr(STDIN_FILENO, TCSANOW, &settings);
    const int error = errno;
    sigprocmask(SIG_SETMASK, &held, nullptr);
    end_if_caught();
    if (result == 0) altered = altering ? 1 : 0;
    if (result == 0 || error != EINTR) return;
  }
}
