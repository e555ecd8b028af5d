// The console on POSIX systems: plain read and write on descriptors 0 and 1, and single keys
// from the terminal through termios.
#include <errno.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include "console/console.h"
#include "console/io-posix.h"
#include "console/line_editor.h"

namespace {

// How long the rest of an escape sequence may take to arrive. An Escape key alone sends one byte;
// an arrow or function key sends its whole sequence at once.
constexpr int kSequenceWaitMs = 100;

// The terminal's settings as the key wait found them, and the single-key settings it uses. They
// live here rather than on the stack because the signal handlers below need them, and so does
// the flag that tells the handlers whether the single-key settings are in force.
struct termios saved_settings;
struct termios key_settings;
volatile sig_atomic_t single_keys = 0;

// The signals whose default action ends the process; Ctrl-Z (SIGTSTP) has a handler of its own.
constexpr int kEndingSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};
constexpr std::size_t kEndingCount = sizeof kEndingSignals / sizeof kEndingSignals[0];
struct sigaction previous_actions[kEndingCount];
struct sigaction previous_stop_action;

sigset_t handled_signals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (int signal_number : kEndingSignals) sigaddset(&signals, signal_number);
  sigaddset(&signals, SIGTSTP);
  return signals;
}

// Switches the terminal with the handled signals held back, so that a handler never runs
// between the switch and the flag that tells it which settings are in force.
void switch_terminal(const struct termios& settings, bool single) {
  const sigset_t held = handled_signals();
  sigset_t previous;
  sigprocmask(SIG_BLOCK, &held, &previous);
  tcsetattr(STDIN_FILENO, TCSANOW, &settings);
  single_keys = single ? 1 : 0;
  sigprocmask(SIG_SETMASK, &previous, nullptr);
}

// The terminal gets its settings back, then the signal does what it would have done anyway, so
// the shell sees the process end through it.
void on_ending_signal(int signal_number) {
  if (single_keys != 0) tcsetattr(STDIN_FILENO, TCSANOW, &saved_settings);
  signal(signal_number, SIG_DFL);
  raise(signal_number);
}

void install_stop_handler();

void on_stop_signal(int) {
  const int saved_errno = errno;
  const bool single = single_keys != 0;
  if (single) tcsetattr(STDIN_FILENO, TCSANOW, &saved_settings);
  signal(SIGTSTP, SIG_DFL);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  raise(SIGTSTP);
  // Here the process has been continued (fg): back to single keys if the wait is still on.
  install_stop_handler();
  if (single) tcsetattr(STDIN_FILENO, TCSANOW, &key_settings);
  errno = saved_errno;
}

void install_stop_handler() {
  struct sigaction action {};
  action.sa_handler = on_stop_signal;
  action.sa_mask = handled_signals();
  sigaction(SIGTSTP, &action, nullptr);
}

void install_handlers() {
  struct sigaction action {};
  action.sa_handler = on_ending_signal;
  action.sa_mask = handled_signals();
  for (std::size_t i = 0; i < kEndingCount; ++i) {
    sigaction(kEndingSignals[i], nullptr, &previous_actions[i]);
    // A signal that was ignored when the program started stays ignored.
    if (previous_actions[i].sa_handler != SIG_IGN) sigaction(kEndingSignals[i], &action, nullptr);
  }
  sigaction(SIGTSTP, nullptr, &previous_stop_action);
  if (previous_stop_action.sa_handler != SIG_IGN) install_stop_handler();
}

void remove_handlers() {
  for (std::size_t i = 0; i < kEndingCount; ++i) {
    sigaction(kEndingSignals[i], &previous_actions[i], nullptr);
  }
  sigaction(SIGTSTP, &previous_stop_action, nullptr);
}

// One byte from the terminal; -1 at its end or on an error.
int read_byte() {
  unsigned char byte = 0;
  return read_some(STDIN_FILENO, &byte, 1) == 1 ? byte : -1;
}

// One byte if it arrives within the escape-sequence wait, -1 otherwise.
int read_byte_soon() { return has_input(STDIN_FILENO, kSequenceWaitMs) ? read_byte() : -1; }

// Takes the rest of an escape sequence whose Escape has been read, so that none of its bytes is
// left for the shell. Gives 27 for the Escape key alone and 0 for any key that sent a sequence.
int finish_escape_sequence() {
  int byte = read_byte_soon();
  if (byte < 0) return 27;
  if (byte == '[') {
    // CSI: parameters and intermediates (0x20 to 0x3F) up to a final byte (0x40 to 0x7E). The
    // Linux console's function keys add one more "[" ahead of their final byte.
    byte = read_byte_soon();
    if (byte == '[') byte = read_byte_soon();
    while (byte >= 0x20 && byte <= 0x3F) byte = read_byte_soon();
  } else if (byte == 'O') {
    read_byte_soon();
  }
  return 0;
}

// Takes the continuation bytes (0x80 to 0xBF) of a UTF-8 character whose first byte is `lead`,
// so that a key such as "è" is one key and leaves nothing behind. A byte that does not continue
// it belongs to a key typed behind it and is given back: the byte, or -1 when there is none.
int finish_utf8_character(int lead) {
  int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  while (more-- > 0) {
    const int byte = read_byte_soon();
    if (byte < 0) return -1;
    if (byte < 0x80 || byte > 0xBF) return byte;
  }
  return -1;
}

// Whether the terminal sends UTF-8, as its IUTF8 flag says; UTF-8 is assumed where the system has
// no such flag. With the flag off, a byte from 0xC0 up is a whole character of a one-byte code
// such as Latin-1, and the bytes behind it are keys typed ahead.
bool is_utf8_terminal(const struct termios& settings) {
#ifdef IUTF8
  return (settings.c_iflag & IUTF8) != 0;
#else
  (void)settings;
  return true;
#endif
}

class PosixConsole final : public Console {
 public:
  PosixConsole(bool interactive, bool keyboard, bool editing)
      : Console(interactive, keyboard, editing) {}

 protected:
  char* read_edited_line(const char* prompt, std::string& typed_ahead) override {
    char* line = edit_line(prompt, typed_ahead);
    if (line != nullptr) remember_line(line);
    return line;
  }

  long read_input(char* buffer, std::size_t size) override {
    return read_some(STDIN_FILENO, buffer, size);
  }

  bool write_output(const char* data, std::size_t size) override {
    while (size > 0) {
      const ssize_t written = write_some(STDOUT_FILENO, data, size);
      if (written <= 0) return false;
      data += written;
      size -= static_cast<std::size_t>(written);
    }
    return true;
  }

  int read_keyboard() override {
    if (tcgetattr(STDIN_FILENO, &saved_settings) != 0) {
      flush();
      const int byte = read_byte();
      return byte < 0 ? kNoKey : byte;
    }
    key_settings = saved_settings;
    // Echo and line editing off; signal keys stay on, so the interrupt key is never read as a key.
    key_settings.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    key_settings.c_cc[VMIN] = 1;
    key_settings.c_cc[VTIME] = 0;
    install_handlers();
    // TCSANOW, not TCSAFLUSH: keys typed ahead are kept and taken at once.
    switch_terminal(key_settings, true);
    // Only now that the terminal takes single keys does the menu show.
    flush();
    int key = read_byte();
    if (key == 0x1B) {
      key = finish_escape_sequence();
    } else if (key >= 0xC0 && is_utf8_terminal(saved_settings)) {
      const int other = finish_utf8_character(key);
      if (other >= 0) unread(static_cast<char>(other));
    }
    switch_terminal(saved_settings, false);
    remove_handlers();
    return key < 0 ? kNoKey : key;
  }
};

}  // namespace

std::unique_ptr<Console> open_system_console() {
  const bool input_is_terminal = isatty(STDIN_FILENO) == 1;
  const bool output_is_terminal = isatty(STDOUT_FILENO) == 1;
  // With standard output redirected the editor's echo of the number would land in the file: the
  // terminal's own line input shows it on the screen only.
  return std::make_unique<PosixConsole>(input_is_terminal || output_is_terminal,
                                        input_is_terminal,
                                        input_is_terminal && output_is_terminal &&
                                            have_line_editor());
}
