// The built program in a pseudo-terminal, typed at as a person would: line editing at the
// prompt, single keys at the menu, signals, and the terminal's settings left as they were.
//
// Usage: terminal_tests PROGRAM
#include <gtest/gtest.h>

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "expected.h"

namespace {

std::string program;

// Milliseconds since some fixed point, for the time limits below.
long now_ms() {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000 + t.tv_nsec / 1000000;
}

bool same_settings(const struct termios& a, const struct termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

// The program running on the slave side of a new pseudo-terminal, as the foreground job of its
// own session. The test keeps the slave open too, to look at its settings and its input queue.
class Terminal {
 public:
  /// `output_file`: standard output goes there instead of the terminal. `job_control`: the
  /// program runs as a job of a small shell, so that Ctrl-Z can stop it and `resume` continue it.
  explicit Terminal(const std::string& output_file = "", bool job_control = false) {
    if (openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0) std::abort();
    tcgetattr(slave_, &before_);
    int reports[2], commands[2];
    if (pipe(reports) != 0 || pipe(commands) != 0) std::abort();
    pid_ = fork();
    if (pid_ == 0) {
      // A shell starts background jobs with the interrupt and quit keys ignored, and the program
      // rightly keeps what it inherits: start it as a terminal's foreground job would be.
      for (int signal_number : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP, SIGTTOU}) {
        ::signal(signal_number, SIG_DFL);
      }
      sigset_t none;
      sigemptyset(&none);
      sigprocmask(SIG_SETMASK, &none, nullptr);
      setsid();
      ioctl(slave_, TIOCSCTTY, 0);
      if (job_control) run_shell(reports[1], commands[0]);
      start_program(output_file);
    }
    close(reports[1]);
    close(commands[0]);
    reports_ = reports[0];
    commands_ = commands[1];
  }

  // Waits until the shell reports the program stopped.
  bool wait_until_stopped() {
    struct pollfd ready = {reports_, POLLIN, 0};
    char report = 0;
    return poll(&ready, 1, 5000) == 1 && read(reports_, &report, 1) == 1 && report == 'S';
  }

  // Continues the stopped program in the foreground, as `fg` does, and waits until it has
  // switched the terminal back to single keys.
  bool resume() {
    if (write(commands_, "C", 1) != 1) return false;
    for (const long deadline = now_ms() + 5000; now_ms() < deadline; usleep(10000)) {
      struct termios now;
      tcgetattr(slave_, &now);
      if ((now.c_lflag & ICANON) == 0) return true;
    }
    return false;
  }

  ~Terminal() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    close(master_);
    close(slave_);
    close(reports_);
    close(commands_);
  }

  void type(const std::string& keys) {
    ASSERT_EQ(write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  }

  // Reads the screen until it holds `text` `times` times; false after five seconds without.
  bool wait_for(const std::string& text, int times = 1) {
    const long deadline = now_ms() + 5000;
    while (count(text) < times) {
      const long left = deadline - now_ms();
      if (left <= 0 || !read_screen(static_cast<int>(left))) return false;
    }
    return true;
  }

  // Waits for the program to end; the raw wait status, or -1 after five seconds.
  int wait_for_end() {
    const long deadline = now_ms() + 5000;
    for (;;) {
      int status = 0;
      const pid_t done = waitpid(pid_, &status, WNOHANG);
      if (done == pid_) {
        pid_ = -1;
        while (read_screen(50)) {
        }
        return status;
      }
      if (now_ms() > deadline) return -1;
      read_screen(20);
    }
  }

  // Waits for the prompt, types `number` and Enter, and waits for the menu.
  bool answer(const std::string& number) {
    if (!wait_for("numero ? ", count("numero ? ") + 1)) return false;
    type(number + "\r");
    return wait_for("Fine\r\n", count("Fine\r\n") + 1);
  }

  const std::string& screen() const { return screen_; }

  void send_signal(int signal_number) const { kill(pid_, signal_number); }

  // Bytes typed but not read by anybody.
  int pending_input() const {
    int pending = -1;
    ioctl(slave_, FIONREAD, &pending);
    return pending;
  }

  bool settings_unchanged() const {
    struct termios after;
    tcgetattr(slave_, &after);
    return same_settings(before_, after);
  }

 private:
  [[noreturn]] void start_program(const std::string& output_file) {
    dup2(slave_, STDIN_FILENO);
    dup2(slave_, STDERR_FILENO);
    if (output_file.empty()) {
      dup2(slave_, STDOUT_FILENO);
    } else {
      const int file = open(output_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      dup2(file, STDOUT_FILENO);
      close(file);
    }
    close(master_);
    close(slave_);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }

  // The shell: runs the program as its foreground job, takes the terminal back when the job
  // stops and says so on `reports`, gives it back on a word from `commands`, and ends with the
  // job's exit status.
  [[noreturn]] void run_shell(int reports, int commands) {
    ::signal(SIGTTOU, SIG_IGN);
    const pid_t job = fork();
    if (job == 0) {
      setpgid(0, 0);
      tcsetpgrp(slave_, getpid());
      ::signal(SIGTTOU, SIG_DFL);
      start_program("");
    }
    setpgid(job, job);
    tcsetpgrp(slave_, job);
    for (;;) {
      int status = 0;
      if (waitpid(job, &status, WUNTRACED) < 0) _exit(126);
      if (WIFEXITED(status)) _exit(WEXITSTATUS(status));
      if (WIFSIGNALED(status)) _exit(128 + WTERMSIG(status));
      tcsetpgrp(slave_, getpgrp());
      char command = 0;
      if (write(reports, "S", 1) != 1 || read(commands, &command, 1) != 1) _exit(126);
      tcsetpgrp(slave_, job);
      kill(-job, SIGCONT);
    }
  }

  int count(const std::string& text) const {
    int n = 0;
    for (std::size_t at = screen_.find(text); at != std::string::npos;
         at = screen_.find(text, at + text.size())) {
      ++n;
    }
    return n;
  }

  bool read_screen(int timeout_ms) {
    struct pollfd ready = {master_, POLLIN, 0};
    if (poll(&ready, 1, timeout_ms) <= 0) return false;
    char buffer[4096];
    const ssize_t n = read(master_, buffer, sizeof buffer);
    if (n <= 0) return false;
    screen_.append(buffer, static_cast<std::size_t>(n));
    return true;
  }

  int master_ = -1;
  int slave_ = -1;
  int reports_ = -1;
  int commands_ = -1;
  pid_t pid_ = -1;
  struct termios before_;
  std::string screen_;
};

// The terminal turns each line feed of the output into CR LF.
std::string on_screen(const std::string& text) {
  std::string shown;
  for (char c : text) {
    if (c == '\n') shown += '\r';
    shown += c;
  }
  return shown;
}

const std::string kMenuEnd = "Fine\r\n";

bool exited_with(int status, int code) { return WIFEXITED(status) && WEXITSTATUS(status) == code; }
bool killed_by(int status, int signal_number) {
  return WIFSIGNALED(status) && WTERMSIG(status) == signal_number;
}

TEST(Terminal, NumberIsEchoedAndTheKeyIsNot) {
  Terminal terminal;
  ASSERT_TRUE(terminal.answer("5.34(567)"));
  terminal.type("q");
  EXPECT_TRUE(exited_with(terminal.wait_for_end(), 0));
  // The prompt is followed by the number as the terminal echoed it, then by the program's own
  // line feed; nothing follows the menu.
  const std::string shown = on_screen(expected::kPrompt) + "5.34(567)\r\n" +
                            on_screen(expected::cycle("5", "34", "567",
                                                      "(534567-534)/99900 = 534033/99900")
                                          .substr(expected::kPrompt.size()));
  EXPECT_EQ(terminal.screen(), shown);
  EXPECT_TRUE(terminal.settings_unchanged());
  EXPECT_EQ(terminal.pending_input(), 0);
}

TEST(Terminal, LineEditingAtThePrompt) {
  Terminal terminal;
  ASSERT_TRUE(terminal.wait_for("numero ? "));
  terminal.type("5.9\x7f" "34(567)\r");  // 9 typed, then erased with the erase key
  ASSERT_TRUE(terminal.wait_for(kMenuEnd));
  EXPECT_NE(terminal.screen().find("Antiperiodo : 34\r\n"), std::string::npos);
  terminal.type("q");
  EXPECT_TRUE(exited_with(terminal.wait_for_end(), 0));
}

TEST(Terminal, SpaceStartsANewCycleAndCtrlDAtThePromptEnds) {
  Terminal terminal;
  ASSERT_TRUE(terminal.answer("1.2(3)"));
  terminal.type(" ");
  ASSERT_TRUE(terminal.wait_for("numero ? ", 2));
  terminal.type("\x04");
  EXPECT_TRUE(exited_with(terminal.wait_for_end(), 0));
  EXPECT_EQ(terminal.screen().substr(terminal.screen().size() - 11), "numero ? \r\n");
  EXPECT_TRUE(terminal.settings_unchanged());
}

struct KeyCase {
  const char* name;
  std::string keys;
};

// Each ends the program; none of its bytes may be left for the shell.
const KeyCase kEndingKeys[] = {
    {"arrow up", "\x1b[A"},
    {"arrow in application mode", "\x1bOB"},
    {"F1", "\x1bOP"},
    {"F5", "\x1b[15~"},
    {"Linux console F1", "\x1b[[A"},
    {"ctrl arrow", "\x1b[1;5C"},
    {"Escape", "\x1b"},
    {"Enter", "\r"},
    {"letter", "x"},
    {"two-byte character", "\xc3\xa8"},
};

TEST(Terminal, EveryOtherKeyEndsWithNothingLeftBehind) {
  for (const KeyCase& c : kEndingKeys) {
    SCOPED_TRACE(c.name);
    Terminal terminal;
    ASSERT_TRUE(terminal.answer("5"));
    terminal.type(c.keys);
    EXPECT_TRUE(exited_with(terminal.wait_for_end(), 0));
    EXPECT_EQ(terminal.pending_input(), 0);
    EXPECT_TRUE(terminal.settings_unchanged());
    EXPECT_EQ(terminal.screen().substr(terminal.screen().size() - kMenuEnd.size()), kMenuEnd);
  }
}

TEST(Terminal, InterruptKeyEndsThroughTheSignal) {
  {
    SCOPED_TRACE("at the menu");
    Terminal terminal;
    ASSERT_TRUE(terminal.answer("5"));
    terminal.type("\x03");
    EXPECT_TRUE(killed_by(terminal.wait_for_end(), SIGINT));
    EXPECT_TRUE(terminal.settings_unchanged());
  }
  {
    SCOPED_TRACE("at the prompt");
    Terminal terminal;
    ASSERT_TRUE(terminal.wait_for("numero ? "));
    terminal.type("\x03");
    EXPECT_TRUE(killed_by(terminal.wait_for_end(), SIGINT));
    EXPECT_TRUE(terminal.settings_unchanged());
  }
}

TEST(Terminal, OtherSignalsAtTheMenuRestoreTheTerminal) {
  for (int signal_number : {SIGTERM, SIGHUP, SIGQUIT}) {
    SCOPED_TRACE(strsignal(signal_number));
    Terminal terminal;
    ASSERT_TRUE(terminal.answer("5"));
    // The menu shows only once the terminal is switched to single keys.
    if (signal_number == SIGQUIT) {
      terminal.type("\x1c");  // the quit key
    } else {
      terminal.send_signal(signal_number);  // as a process manager or a closed window sends it
    }
    EXPECT_TRUE(killed_by(terminal.wait_for_end(), signal_number));
    EXPECT_TRUE(terminal.settings_unchanged());
  }
}

TEST(Terminal, CtrlZAtTheMenuRestoresAndFgGoesOnWaiting) {
  Terminal terminal("", /*job_control=*/true);
  ASSERT_TRUE(terminal.answer("5"));
  terminal.type("\x1a");
  ASSERT_TRUE(terminal.wait_until_stopped());
  EXPECT_TRUE(terminal.settings_unchanged());
  ASSERT_TRUE(terminal.resume());
  terminal.type("\x1b[B");
  EXPECT_TRUE(exited_with(terminal.wait_for_end(), 0));
  EXPECT_TRUE(terminal.settings_unchanged());
  EXPECT_EQ(terminal.pending_input(), 0);
  EXPECT_EQ(terminal.screen().substr(terminal.screen().size() - kMenuEnd.size()), kMenuEnd);
}

TEST(Terminal, KeyTypedAheadIsTakenAtOnce) {
  Terminal terminal;
  ASSERT_TRUE(terminal.wait_for("numero ? "));
  terminal.type("5\r 6\rq");
  ASSERT_TRUE(terminal.wait_for("Periodo : ", 2));
  EXPECT_TRUE(exited_with(terminal.wait_for_end(), 0));
  EXPECT_NE(terminal.screen().find("Intero : 6"), std::string::npos);
  EXPECT_TRUE(terminal.settings_unchanged());
}

TEST(Terminal, OutputToAFileKeyFromTheTerminal) {
  char path[] = "/tmp/frazione-output-XXXXXX";
  const int file = mkstemp(path);
  ASSERT_GE(file, 0);
  close(file);
  {
    Terminal terminal(path);
    terminal.type("1.2(3)\r");
    // The menu reaches the file before the key wait starts.
    const long deadline = now_ms() + 5000;
    std::string written;
    while (written.find("Fine\n") == std::string::npos && now_ms() < deadline) {
      usleep(20000);
      std::ifstream in(path, std::ios::binary);
      std::stringstream content;
      content << in.rdbuf();
      written = content.str();
    }
    terminal.type("q");
    EXPECT_TRUE(exited_with(terminal.wait_for_end(), 0));
    EXPECT_EQ(terminal.screen(), "1.2(3)\r\n");  // the terminal's echo, and nothing else
  }
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  EXPECT_EQ(content.str(), expected::cycle("1", "2", "3", "(123-12)/90 = 111/90"));
  unlink(path);
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (argc != 2) {
    std::printf("usage: terminal_tests PROGRAM\n");
    return 2;
  }
  program = argv[1];
  return RUN_ALL_TESTS();
}
