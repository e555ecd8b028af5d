#include "console/io-posix.h"

#include <poll.h>
#include <unistd.h>

namespace {

// After a call failed: whether it failed only because `fd` is set to non-blocking (a parent's
// event loop may do that) and was not ready, in which case this waits until it is. Nothing is
// dropped and nothing ends early for it.
bool waited_until_ready(int fd, short events) {
  if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
  struct pollfd ready = {fd, events, 0};
  return retry_on_eintr([&] { return poll(&ready, 1, -1); }) >= 0;
}

}  // namespace

ssize_t read_some(int fd, void* buffer, std::size_t size) {
  for (;;) {
    const ssize_t got = retry_on_eintr([&] { return read(fd, buffer, size); });
    if (got >= 0 || !waited_until_ready(fd, POLLIN)) return got;
  }
}

ssize_t write_some(int fd, const void* data, std::size_t size) {
  for (;;) {
    const ssize_t written = retry_on_eintr([&] { return write(fd, data, size); });
    if (written >= 0 || !waited_until_ready(fd, POLLOUT)) return written;
  }
}

bool has_input(int fd, int timeout_ms) {
  struct pollfd ready = {fd, POLLIN, 0};
  return retry_on_eintr([&] { return poll(&ready, 1, timeout_ms); }) > 0 &&
         (ready.revents & (POLLIN | POLLHUP)) != 0;
}
