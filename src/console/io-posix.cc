#include "console/io-posix.h"

#include <sys/ioctl.h>
#include <sys/select.h>
#include <unistd.h>

// The waits use select rather than poll: poll does not work on terminals on macOS.
namespace {

// Waits for `fd` to be readable (or writable), with the mask `during` when one is given.
// Returns select's result: the count of ready descriptors, 0 after the time, -1 on an error.
int wait_ready(int fd, bool for_writing, int timeout_ms, const sigset_t* during) {
  if (fd < 0 || fd >= FD_SETSIZE) return 1;
  fd_set ready;
  FD_ZERO(&ready);
  FD_SET(fd, &ready);
  struct timespec limit = {timeout_ms / 1000, (timeout_ms % 1000) * 1000000L};
  return pselect(fd + 1, for_writing ? nullptr : &ready, for_writing ? &ready : nullptr, nullptr,
                 timeout_ms < 0 ? nullptr : &limit, during);
}

// After a call failed: whether it failed only because `fd` is set to non-blocking (a parent's
// event loop may do that) and was not ready, in which case this waits until it is. Nothing is
// dropped and nothing ends early for it.
bool waited_until_ready(int fd, bool for_writing) {
  if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
  return retry_on_eintr([&] { return wait_ready(fd, for_writing, -1, nullptr); }) >= 0;
}

}  // namespace

ssize_t read_some(int fd, void* buffer, std::size_t size) {
  for (;;) {
    const ssize_t got = retry_on_eintr([&] { return read(fd, buffer, size); });
    if (got >= 0 || !waited_until_ready(fd, false)) return got;
  }
}

ssize_t write_some(int fd, const void* data, std::size_t size) {
  for (;;) {
    const ssize_t written = retry_on_eintr([&] { return write(fd, data, size); });
    if (written >= 0 || !waited_until_ready(fd, true)) return written;
  }
}

bool has_input(int fd, int timeout_ms) {
  return retry_on_eintr([&] { return wait_ready(fd, false, timeout_ms, nullptr); }) > 0;
}

InputWait wait_for_input(int fd, int timeout_ms, const sigset_t& during) {
  const int ready = wait_ready(fd, false, timeout_ms, &during);
  if (ready > 0) return InputWait::kReady;
  if (ready == 0) return InputWait::kTimedOut;
  return errno == EINTR ? InputWait::kSignal : InputWait::kReady;
}

std::size_t terminal_columns(int fd) {
  struct winsize size {};
  if (ioctl(fd, TIOCGWINSZ, &size) != 0) return 0;
  return size.ws_col;
}
