// Preloaded into the program by the allocation test: one of the program's requests for memory
// fails, as when memory has run out. Every request comes down to malloc, calloc, realloc or an
// aligned allocation: operator new's, the C library's and GNU MP's through the program's own
// functions alike.
//
// FRAZIONE_FAIL_ALLOCATION=n fails the n-th request alone; n+ fails it and every one after it;
// "count" fails none and writes, as the program exits, how many requests it made to standard
// error. Without the variable nothing fails.
#include <errno.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>

// The C library's own allocator, under the names it also gives it.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* __libc_calloc(std::size_t count, std::size_t size);
extern "C" void* __libc_realloc(void* block, std::size_t size);
extern "C" void* __libc_memalign(std::size_t alignment, std::size_t size);
// NOLINTEND(bugprone-reserved-identifier)

namespace {

// Requests are counted from the moment the variable has been read: those that the loader and
// the C library make as they start, before any of the program's, are none of its own.
bool armed = false;
bool counting = false;
bool failing_after = false;
unsigned long failing = 0;
unsigned long requests = 0;

bool fails() {
  if (!armed) return false;
  ++requests;
  return !counting && (requests == failing || (failing_after && requests > failing));
}

__attribute__((constructor)) void read_setting() {
  const char* setting = std::getenv("FRAZIONE_FAIL_ALLOCATION");
  if (setting == nullptr) return;
  if (std::strcmp(setting, "count") == 0) {
    counting = true;
  } else {
    char* end = nullptr;
    failing = std::strtoul(setting, &end, 10);
    failing_after = *end == '+';
  }
  armed = true;
}

__attribute__((destructor)) void report_count() {
  if (!counting) return;
  char text[24];
  char* at = text + sizeof text;
  *--at = '\n';
  unsigned long rest = requests;
  do {
    *--at = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest > 0);
  const std::size_t size = static_cast<std::size_t>(text + sizeof text - at);
  if (write(STDERR_FILENO, at, size) != static_cast<ssize_t>(size)) _exit(125);
}

void* refused() {
  errno = ENOMEM;
  return nullptr;
}

}  // namespace

// The C library's header gives the parameters other names.
// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name)
extern "C" void* malloc(std::size_t size) noexcept {
  return fails() ? refused() : __libc_malloc(size);
}

extern "C" void* calloc(std::size_t count, std::size_t size) noexcept {
  return fails() ? refused() : __libc_calloc(count, size);
}

// A realloc to 0 bytes frees the block, and cannot run out.
extern "C" void* realloc(void* block, std::size_t size) noexcept {
  return size > 0 && fails() ? refused() : __libc_realloc(block, size);
}

extern "C" void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
  return fails() ? refused() : __libc_memalign(alignment, size);
}

extern "C" void* memalign(std::size_t alignment, std::size_t size) noexcept {
  return fails() ? refused() : __libc_memalign(alignment, size);
}

extern "C" int posix_memalign(void** block, std::size_t alignment, std::size_t size) noexcept {
  if (fails()) return ENOMEM;
  void* aligned = __libc_memalign(alignment, size);
  if (aligned == nullptr) return ENOMEM;
  *block = aligned;
  return 0;
}
// NOLINTEND(readability-inconsistent-declaration-parameter-name)
