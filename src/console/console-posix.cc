// The console on POSIX systems: plain read and write on descriptors 0 and 1, and single keys
// from the terminal through termios.
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include "console/console.h"

namespace {

// Every system call that a signal can interrupt goes through here.
template <typename Call>
auto retry_on_eintr(Call call) {
  for (;;) {
    auto result = call();
    if (result >= 0 || errno != EINTR) return result;
  }
}

// How long the rest of an escape sequence may take to arrive. An Escape key alone sends one byte;
// an arrow or function key sends its whole sequence at once.
constexpr int kSequenceWaitMs = 100;

// The terminal's settings as the key wait found them, and the single-key settings it uses. They
// live here rather than on the stack because the signal handlers below need them.
struct termios saved_settings;
struct termios key_settings;

// The signals whose default action ends the process; Ctrl-Z (SIGTSTP) has a handler of its own.
constexpr int kEndingSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};
struct sigaction previous_actions[sizeof kEndingSignals / sizeof kEndingSignals[0]];
struct sigaction previous_stop_action;

void restore_terminal() { tcsetattr(STDIN_FILENO, TCSANOW, &saved_settings); }

// The terminal gets its settings back, then the signal does what it would have done anyway, so
// the shell sees the process end through it.
void on_ending_signal(int signal_number) {
  restore_terminal();
  signal(signal_number, SIG_DFL);
  raise(signal_number);
}

void on_stop_signal(int) {
  const int saved_errno = errno;
  restore_terminal();
  signal(SIGTSTP, SIG_DFL);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  raise(SIGTSTP);
  // Here the process has been continued (fg): back to single keys, and the wait goes on.
  struct sigaction action {};
  action.sa_handler = on_stop_signal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTSTP, &action, nullptr);
  tcsetattr(STDIN_FILENO, TCSANOW, &key_settings);
  errno = saved_errno;
}

void install_handlers() {
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < sizeof kEndingSignals / sizeof kEndingSignals[0]; ++i) {
    sigaction(kEndingSignals[i], nullptr, &previous_actions[i]);
    // A signal that was ignored when the program started stays ignored.
    if (previous_actions[i].sa_handler == SIG_IGN) continue;
    action.sa_handler = on_ending_signal;
    sigaction(kEndingSignals[i], &action, nullptr);
  }
  sigaction(SIGTSTP, nullptr, &previous_stop_action);
  if (previous_stop_action.sa_handler != SIG_IGN) {
    action.sa_handler = on_stop_signal;
    sigaction(SIGTSTP, &action, nullptr);
  }
}

void remove_handlers() {
  for (std::size_t i = 0; i < sizeof kEndingSignals / sizeof kEndingSignals[0]; ++i) {
    sigaction(kEndingSignals[i], &previous_actions[i], nullptr);
  }
  sigaction(SIGTSTP, &previous_stop_action, nullptr);
}

// One byte from the terminal; -1 at its end or on an error.
int read_byte() {
  unsigned char byte = 0;
  const ssize_t got = retry_on_eintr([&] { return read(STDIN_FILENO, &byte, 1); });
  return got == 1 ? byte : -1;
}

// One byte if it arrives within the escape-sequence wait, -1 otherwise.
int read_byte_soon() {
  struct pollfd ready = {STDIN_FILENO, POLLIN, 0};
  if (retry_on_eintr([&] { return poll(&ready, 1, kSequenceWaitMs); }) <= 0) return -1;
  return read_byte();
}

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

// Takes the continuation bytes of a UTF-8 character whose first byte is `lead`, so that a key
// such as "è" is one key and leaves nothing behind.
void finish_utf8_character(int lead) {
  int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  while (more-- > 0 && read_byte_soon() >= 0) {
  }
}

// `flush` writes out the output once the terminal takes single keys.
template <typename Flush>
int read_terminal_key(Flush flush) {
  if (tcgetattr(STDIN_FILENO, &saved_settings) != 0) {
    flush();
    const int byte = read_byte();
    return byte < 0 ? Console::kNoKey : byte;
  }
  key_settings = saved_settings;
  // Echo and line editing off; signal keys stay on, so the interrupt key is never read as a key.
  key_settings.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  key_settings.c_cc[VMIN] = 1;
  key_settings.c_cc[VTIME] = 0;
  install_handlers();
  // TCSANOW, not TCSAFLUSH: keys typed ahead are kept and taken at once.
  tcsetattr(STDIN_FILENO, TCSANOW, &key_settings);
  flush();
  int key = read_byte();
  if (key == 0x1B) {
    key = finish_escape_sequence();
  } else if (key >= 0xC0) {
    finish_utf8_character(key);
  }
  restore_terminal();
  remove_handlers();
  return key < 0 ? Console::kNoKey : key;
}

class PosixConsole final : public Console {
 public:
  PosixConsole(bool interactive, bool keyboard) : Console(interactive, keyboard) {}

 protected:
  long read_input(char* buffer, std::size_t size) override {
    return retry_on_eintr([&] { return read(STDIN_FILENO, buffer, size); });
  }

  bool write_output(const char* data, std::size_t size) override {
    while (size > 0) {
      const ssize_t written = retry_on_eintr([&] { return ::write(STDOUT_FILENO, data, size); });
      if (written <= 0) return false;
      data += written;
      size -= static_cast<std::size_t>(written);
    }
    return true;
  }

  std::size_t input_left() override {
    struct stat status;
    if (fstat(STDIN_FILENO, &status) != 0 || !S_ISREG(status.st_mode)) return 0;
    const off_t position = lseek(STDIN_FILENO, 0, SEEK_CUR);
    return position >= 0 && position < status.st_size
               ? static_cast<std::size_t>(status.st_size - position)
               : 0;
  }

  int read_keyboard() override {
    return read_terminal_key([this] { flush(); });
  }
};

}  // namespace

std::unique_ptr<Console> open_system_console() {
  const bool input_is_terminal = isatty(STDIN_FILENO) == 1;
  const bool output_is_terminal = isatty(STDOUT_FILENO) == 1;
  return std::make_unique<PosixConsole>(input_is_terminal || output_is_terminal,
                                        input_is_terminal);
}
