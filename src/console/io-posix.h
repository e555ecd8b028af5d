// System calls on the standard descriptors, for the POSIX console and its line editor: the one
// place where a call that a signal interrupted is made again, and where a descriptor that a
// parent set to non-blocking is waited for.
#ifndef FRAZIONE_CONSOLE_IO_POSIX_H_
#define FRAZIONE_CONSOLE_IO_POSIX_H_

#include <errno.h>
#include <signal.h>
#include <sys/types.h>

#include <cstddef>

/// Makes `call` again for as long as it fails with EINTR; its result otherwise.
template <typename Call>
auto retry_on_eintr(Call call) {
  for (;;) {
    auto result = call();
    if (result >= 0 || errno != EINTR) return result;
  }
}

/// read(2), made again after a signal and, on a non-blocking descriptor that is not ready,
/// after waiting until it is: the count, 0 at the end, or -1 on an error.
ssize_t read_some(int fd, void* buffer, std::size_t size);

/// write(2), made again as `read_some` is: the count written, or -1 on an error.
ssize_t write_some(int fd, const void* data, std::size_t size);

/// The width in columns of the terminal that `fd` is, or 0 when it is none or does not tell.
std::size_t terminal_columns(int fd);

/// Whether `fd` has input to read within `timeout_ms` milliseconds (0: at once, -1: no limit).
bool has_input(int fd, int timeout_ms);

/// What a wait for input that a signal may cut short came to.
enum class InputWait { kReady, kTimedOut, kSignal };

/// Waits up to `timeout_ms` milliseconds (-1: no limit) for input on `fd`, with the signal mask
/// `during` in force while it waits and the caller's own before and after: with the caller's
/// signals blocked, one can only arrive inside the wait and cut it short, never be missed just
/// before it. A descriptor that cannot be waited for counts as ready, for its read to report.
InputWait wait_for_input(int fd, int timeout_ms, const sigset_t& during);

#endif  // FRAZIONE_CONSOLE_IO_POSIX_H_
