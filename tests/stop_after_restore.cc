// Preloaded into the program by a terminal test: right after the first switch of the terminal
// back to line mode that follows a switch out of it, a Ctrl-Z (SIGTSTP) arrives, as it can when
// the user presses it at that moment.
#include <dlfcn.h>
#include <signal.h>
#include <termios.h>

// The C library's header gives the parameters other names.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" int tcsetattr(int fd, int when, const struct termios* settings) {
  using Call = int (*)(int, int, const struct termios*);
  static const Call real = reinterpret_cast<Call>(dlsym(RTLD_NEXT, "tcsetattr"));
  static bool left_line_mode = false;
  static bool stopped = false;
  const int result = real(fd, when, settings);
  if ((settings->c_lflag & ICANON) == 0) {
    left_line_mode = true;
  } else if (left_line_mode && !stopped) {
    stopped = true;
    raise(SIGTSTP);
  }
  return result;
}
