// Runs a program as a child process with a given standard input and collects what it writes.
#ifndef FRAZIONE_TESTS_RUN_PROGRAM_H_
#define FRAZIONE_TESTS_RUN_PROGRAM_H_

#include <string>
#include <vector>

/// Where the child's standard input or output is connected instead of a pipe.
struct Redirection {
  bool closed = false;  ///< the descriptor is closed in the child
  std::string path;     ///< otherwise, when not empty, this file is opened for it
};

struct RunOptions {
  Redirection in;
  Redirection out;
  /// When not negative, the pipe of standard output is closed by the reader after that many bytes.
  long close_output_after = -1;
  /// The child's ends of the pipes are set to non-blocking, as a parent's event loop may do.
  bool nonblocking = false;
  /// The test waits this long before it starts writing the input and reading the output.
  int delay_ms = 0;
  /// When not 0, the child's address space is limited to this many bytes.
  long memory_limit = 0;
  /// The child starts with SIGPIPE ignored, so that a write to a pipe nobody reads fails instead.
  bool ignore_sigpipe = false;
  /// Standard input is a socket rather than a pipe, and once the input is written the test's end
  /// goes away with bytes of the child's unread: the child's read after the input fails
  /// (ECONNRESET) rather than meeting the end.
  bool input_fails_at_end = false;
  /// Variables added to the child's environment, as NAME=VALUE; the language variables are
  /// cleared ahead of them, so that the program speaks Italian unless they choose another.
  std::vector<std::string> environment;
};

struct RunResult {
  std::string out;
  std::string err;
  int exit_status = -1;  ///< the status of a normal exit, or -1
  int signal = 0;        ///< the signal that ended the child, or 0
  std::size_t input_taken = 0;  ///< how much of the input the child's pipe accepted
};

/// In a child about to start the program: no core file is written, and the address space is
/// limited to `memory_limit` bytes unless that is 0.
void limit_child(long memory_limit);

/// Replaces this process with the program `argv` names, found on PATH as the shell does; exits
/// with status 127 if it cannot be started.
[[noreturn]] void exec_program(const std::vector<std::string>& argv);

/// Runs `argv` with `input` on standard input and standard output collected, as `options` say.
RunResult run_program(const std::vector<std::string>& argv, const std::string& input,
                      const RunOptions& options = {});

#endif  // FRAZIONE_TESTS_RUN_PROGRAM_H_
