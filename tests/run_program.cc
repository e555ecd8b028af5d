/*
 * Runs a program as a child process with its three standard streams under the caller's control,
 * and collects what it wrote and how it ended. The child sets up its descriptors, signals,
 * environment and limits between fork and exec, in that order. The parent then feeds the input and
 * drains both outputs from one poll loop, and reaps the child once both outputs are closed.
 */
#include "run_program.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

void connect(int fd, const Redirection& redirection, int pipe_end, int flags) {
  if (redirection.closed) {
    close(fd);
  } else if (!redirection.path.empty()) {
    // Without O_CREAT or O_TRUNC an output file must already exist, and keeps its old content
    // beyond what is overwritten.
    const int file = open(redirection.path.c_str(), flags);
    if (file < 0) _exit(126);
    dup2(file, fd);
    close(file);
  } else {
    dup2(pipe_end, fd);
  }
}

}  // namespace

void limit_child(long memory_limit) {
  struct rlimit none {};
  setrlimit(RLIMIT_CORE, &none);
  if (memory_limit > 0) {
    struct rlimit memory {};
    // The hard limit is lowered too, so an unprivileged program can't raise it again.
    memory.rlim_cur = memory.rlim_max = static_cast<rlim_t>(memory_limit);
    setrlimit(RLIMIT_AS, &memory);
  }
}

void exec_program(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  execvp(args[0], args.data());
  // Reached only when execvp fails. _exit skips the exit handlers and stdio buffers copied from
  // the test process.
  _exit(127);
}

RunResult run_program(const std::vector<std::string>& argv, const std::string& input,
                      const RunOptions& options) {
  int to_child[2], from_child[2], errors[2];
  if (options.input_fails_at_end) {
    // A socket whose end goes away with bytes unread resets the other end, which then fails its
    // next read once it has taken what was sent.
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, to_child) != 0) std::abort();
    // This byte goes to the parent's end, where nobody reads it: it is the unread data that makes
    // the later close a reset.
    if (write(to_child[0], "x", 1) != 1) std::abort();
  } else if (pipe(to_child) != 0) {
    std::abort();
  }
  if (pipe(from_child) != 0 || pipe(errors) != 0) std::abort();
  signal(SIGPIPE, SIG_IGN);

  const pid_t child = fork();
  if (child == 0) {
    // An ignored signal stays ignored across exec, so the parent's SIG_IGN has to be undone here.
    signal(SIGPIPE, options.ignore_sigpipe ? SIG_IGN : SIG_DFL);
    connect(STDIN_FILENO, options.in, to_child[0], O_RDONLY);
    connect(STDOUT_FILENO, options.out, from_child[1], O_WRONLY);
    if (options.nonblocking) {
      for (int fd : {STDIN_FILENO, STDOUT_FILENO}) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    dup2(errors[1], STDERR_FILENO);
    // The program speaks its own language unless a test chooses another.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(name);
    for (const std::string& variable : options.environment) putenv(strdup(variable.c_str()));
    limit_child(options.memory_limit);
    // A copy of to_child[1] left open here would keep the program from ever seeing the end of its
    // input.
    for (int fd : {to_child[0], to_child[1], from_child[0], from_child[1], errors[0], errors[1]}) {
      close(fd);
    }
    exec_program(argv);
  }
  close(to_child[0]);
  close(from_child[1]);
  close(errors[1]);

  if (options.delay_ms > 0) usleep(static_cast<useconds_t>(options.delay_ms) * 1000);
  RunResult result;
  std::size_t written = 0;
  int input_fd = to_child[1];
  int output_fd = from_child[0];
  int error_fd = errors[0];
  if (input.empty()) {
    close(input_fd);
    input_fd = -1;
  }
  while (output_fd >= 0 || error_fd >= 0) {
    // poll skips negative descriptors and zeroes their revents, so a closed stream is simply set
    // to -1.
    struct pollfd fds[3] = {{input_fd, POLLOUT, 0}, {output_fd, POLLIN, 0}, {error_fd, POLLIN, 0}};
    if (poll(fds, 3, -1) < 0) {
      if (errno == EINTR) continue;
      std::abort();
    }
    if (input_fd >= 0 && (fds[0].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
      const ssize_t n = write(input_fd, input.data() + written, input.size() - written);
      if (n > 0) written += static_cast<std::size_t>(n);
      if (n < 0 || written == input.size()) {
        close(input_fd);
        input_fd = -1;
      }
    }
    char buffer[65536];
    for (int i = 1; i <= 2; ++i) {
      int& fd = i == 1 ? output_fd : error_fd;
      if (fd < 0 || (fds[i].revents & (POLLIN | POLLERR | POLLHUP)) == 0) continue;
      const ssize_t n = read(fd, buffer, sizeof buffer);
      if (n <= 0) {
        close(fd);
        fd = -1;
        continue;
      }
      (i == 1 ? result.out : result.err).append(buffer, static_cast<std::size_t>(n));
      // Checked after each read, so the output kept can exceed the limit: with 10, a first read of
      // 4096 bytes is kept whole.
      if (i == 1 && options.close_output_after >= 0 &&
          result.out.size() >= static_cast<std::size_t>(options.close_output_after)) {
        close(fd);
        fd = -1;
      }
    }
  }
  if (input_fd >= 0) close(input_fd);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // Counts bytes the pipe or socket accepted, which the program need not have read.
  result.input_taken = written;
  if (WIFEXITED(status)) result.exit_status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  return result;
}
