#include "pseudo_terminal.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#if __has_include(<pty.h>)
#include <pty.h>  // Linux
#elif __has_include(<libutil.h>)
#include <libutil.h>  // FreeBSD
#else
#include <util.h>  // macOS, OpenBSD, NetBSD
#endif

#include <cstring>

#include "run_program.h"

namespace {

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

[[noreturn]] void start_program(const std::vector<std::string>& command,
                                const TerminalOptions& options, int slave, int errors) {
  dup2(slave, STDIN_FILENO);
  dup2(errors, STDERR_FILENO);
  if (options.output_file.empty()) {
    dup2(slave, STDOUT_FILENO);
  } else {
    const int file = open(options.output_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, STDOUT_FILENO);
    close(file);
  }
  if (slave > STDERR_FILENO) close(slave);
  if (errors > STDERR_FILENO) close(errors);
  // The program speaks its own language unless a test chooses another.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(name);
  for (const std::string& variable : options.environment) putenv(strdup(variable.c_str()));
  if (!options.working_directory.empty() && chdir(options.working_directory.c_str()) != 0) _exit(126);
  limit_child(options.memory_limit);
  exec_program(command);
}

// The shell: runs the program as its foreground job, takes the terminal back when the job
// stops and says so on `reports` with the signal that stopped it, and goes on as a word from
// `commands` says: C continues the job in the foreground (fg), B in the background (bg), and
// T ends it as kill %1 does. It ends with the job's exit status, or 128 and the signal that
// ended the job.
[[noreturn]] void run_shell(const std::vector<std::string>& command,
                            const TerminalOptions& options, int slave, int errors, int reports,
                            int commands) {
  signal(SIGTTOU, SIG_IGN);
  const pid_t job = fork();
  if (job == 0) {
    setpgid(0, 0);
    tcsetpgrp(slave, getpid());
    signal(SIGTTOU, SIG_DFL);
    start_program(command, options, slave, errors);
  }
  setpgid(job, job);
  tcsetpgrp(slave, job);
  for (;;) {
    int status = 0;
    if (waitpid(job, &status, WUNTRACED) < 0) _exit(126);
    if (WIFEXITED(status)) _exit(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) _exit(128 + WTERMSIG(status));
    tcsetpgrp(slave, getpgrp());
    const char report = static_cast<char>(WSTOPSIG(status));
    char command = 0;
    if (write(reports, &report, 1) != 1 || read(commands, &command, 1) != 1) _exit(126);
    if (command == 'C') tcsetpgrp(slave, job);
    if (command == 'T') kill(-job, SIGTERM);
    kill(-job, SIGCONT);
  }
}

}  // namespace

Terminal::Terminal(const std::vector<std::string>& command, const TerminalOptions& options)
    : time_limit_ms_(options.time_limit_ms) {
  if (openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0) std::abort();
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
#ifdef IUTF8
  struct termios settings;
  tcgetattr(slave_, &settings);
  if (options.utf8) {
    settings.c_iflag |= IUTF8;
  } else {
    settings.c_iflag &= ~static_cast<tcflag_t>(IUTF8);
  }
  tcsetattr(slave_, TCSANOW, &settings);
#endif
  // The size of a common terminal window, for an editor that wraps long lines.
  resize(24, options.columns);
  tcgetattr(slave_, &before_);
  int errors[2], reports[2], commands[2];
  if (pipe(errors) != 0 || pipe(reports) != 0 || pipe(commands) != 0) std::abort();
  pid_ = fork();
  if (pid_ == 0) {
    // A shell starts background jobs with the interrupt and quit keys ignored, and the program
    // rightly keeps what it inherits: start it as a terminal's foreground job would be.
    for (int signal_number : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP, SIGTTOU, SIGPIPE}) {
      signal(signal_number, SIG_DFL);
    }
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    setsid();
    ioctl(slave_, TIOCSCTTY, 0);
    close(master_);
    close(errors[0]);
    if (options.job_control) run_shell(command, options, slave_, errors[1], reports[1], commands[0]);
    start_program(command, options, slave_, errors[1]);
  }
  close(errors[1]);
  close(reports[1]);
  close(commands[0]);
  errors_ = errors[0];
  reports_ = reports[0];
  commands_ = commands[1];
  fcntl(errors_, F_SETFL, fcntl(errors_, F_GETFL) | O_NONBLOCK);
}

Terminal::~Terminal() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  for (int fd : {master_, slave_, errors_, reports_, commands_}) close(fd);
}

void Terminal::type(const std::string& keys) {
  // A long paste fills the terminal's input queue while the program echoes it: the screen is
  // read meanwhile, so that neither side waits for the other. A program that has ended reads no
  // more, and typing stops there, or at the time limit.
  const long deadline = now_ms() + time_limit_ms_;
  std::size_t done = 0;
  while (done < keys.size() && now_ms() < deadline) {
    struct pollfd ready = {master_, POLLIN | POLLOUT, 0};
    const int polled = poll(&ready, 1, 100);
    if (polled < 0 && errno != EINTR) std::abort();
    if (polled == 0) {
      siginfo_t info {};
      if (waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
          info.si_pid == pid_) {
        return;
      }
      continue;
    }
    if ((ready.revents & POLLIN) != 0) read_screen(0);
    if ((ready.revents & POLLOUT) != 0) {
      const ssize_t n = write(master_, keys.data() + done, keys.size() - done);
      if (n < 0 && errno != EINTR && errno != EAGAIN) std::abort();
      if (n > 0) done += static_cast<std::size_t>(n);
    }
  }
}

bool Terminal::wait_for(const std::string& text, int times) {
  const long deadline = now_ms() + time_limit_ms_;
  // The screen is searched once, then only where its new bytes can complete `text`: a long
  // paste's echo is not searched again after every read.
  int found = 0;
  std::size_t next = 0;
  for (std::size_t at = screen_.find(text); at != std::string::npos; at = screen_.find(text, next)) {
    ++found;
    next = at + text.size();
  }
  while (found < times) {
    const long left = deadline - now_ms();
    if (left <= 0) return false;
    const std::size_t old_size = screen_.size();
    if (!read_screen(static_cast<int>(left < 100 ? left : 100))) continue;
    std::size_t from = old_size >= text.size() ? old_size - text.size() + 1 : 0;
    if (from < next) from = next;
    for (std::size_t at = screen_.find(text, from); at != std::string::npos;
         at = screen_.find(text, next)) {
      ++found;
      next = at + text.size();
    }
  }
  return true;
}

int Terminal::wait_for_end() {
  const long deadline = now_ms() + time_limit_ms_;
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

int Terminal::wait_until_stopped() {
  struct pollfd ready = {reports_, POLLIN, 0};
  char report = 0;
  const bool reported = poll(&ready, 1, static_cast<int>(time_limit_ms_)) == 1 &&
                        read(reports_, &report, 1) == 1;
  return reported ? report : 0;
}

bool Terminal::resume() { return write(commands_, "C", 1) == 1; }

bool Terminal::resume_in_background() { return write(commands_, "B", 1) == 1; }

bool Terminal::kill_job() { return write(commands_, "T", 1) == 1; }

bool Terminal::wait_for_single_keys() {
  for (const long deadline = now_ms() + time_limit_ms_; now_ms() < deadline; usleep(10000)) {
    if (!in_line_mode()) return true;
  }
  return false;
}

void Terminal::send_signal(int signal_number) const { kill(pid_, signal_number); }

void Terminal::resize(int rows, int columns) const {
  struct winsize size {};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  ioctl(master_, TIOCSWINSZ, &size);
}

std::string Terminal::errors() {
  char buffer[4096];
  for (ssize_t n; (n = read(errors_, buffer, sizeof buffer)) > 0;) {
    error_text_.append(buffer, static_cast<std::size_t>(n));
  }
  return error_text_;
}

int Terminal::pending_input() const {
  int pending = -1;
  ioctl(slave_, FIONREAD, &pending);
  return pending;
}

bool Terminal::settings_unchanged() const {
  struct termios after;
  tcgetattr(slave_, &after);
  return same_settings(before_, after);
}

bool Terminal::in_line_mode() const {
  struct termios now;
  tcgetattr(slave_, &now);
  return (now.c_lflag & ICANON) != 0;
}

int Terminal::count(const std::string& text) const {
  int n = 0;
  for (std::size_t at = screen_.find(text); at != std::string::npos;
       at = screen_.find(text, at + text.size())) {
    ++n;
  }
  return n;
}

bool Terminal::read_screen(int timeout_ms) {
  struct pollfd ready = {master_, POLLIN, 0};
  if (poll(&ready, 1, timeout_ms) <= 0) return false;
  char buffer[65536];
  const ssize_t n = read(master_, buffer, sizeof buffer);
  if (n <= 0) return false;
  screen_.append(buffer, static_cast<std::size_t>(n));
  return true;
}

std::string on_screen(const std::string& text) {
  std::string shown;
  for (char c : text) {
    if (c == '\n') shown += '\r';
    shown += c;
  }
  return shown;
}
