// The console on Windows: the C runtime's low-level reads and writes on descriptors 0 and 1, and
// single keys from the console through _getch.
#include <conio.h>
#include <fcntl.h>
#include <io.h>
#include <signal.h>

#include <climits>

#include "console/console.h"

namespace {

int read_console_key() {
  const int key = _getch();
  // Extended keys (arrows, function keys) come as a 0 or 0xE0 prefix and a second code.
  if (key == 0 || key == 0xE0) {
    _getch();
    return 0;
  }
  // _getch reads Ctrl-C as a character; it is the interrupt key, never a key.
  if (key == 3) raise(SIGINT);
  return key & 0xFF;
}

class Win32Console final : public Console {
 public:
  Win32Console(bool interactive, bool keyboard) : Console(interactive, keyboard) {}

 protected:
  long read_input(char* buffer, std::size_t size) override {
    const unsigned count = size > INT_MAX ? INT_MAX : static_cast<unsigned>(size);
    return _read(0, buffer, count);
  }

  bool write_output(const char* data, std::size_t size) override {
    // Descriptor 1 stays in text mode, so each line feed goes out as CR LF.
    while (size > 0) {
      const unsigned count = size > INT_MAX ? INT_MAX : static_cast<unsigned>(size);
      const int written = _write(1, data, count);
      if (written <= 0) return false;
      data += written;
      size -= static_cast<std::size_t>(written);
    }
    return true;
  }

  int read_keyboard() override {
    flush();
    return read_console_key();
  }
};

}  // namespace

std::unique_ptr<Console> open_system_console() {
  const bool input_is_console = _isatty(0) != 0;
  const bool output_is_console = _isatty(1) != 0;
  // From a file or a pipe every byte is read as it is: carriage returns are dropped by the line
  // read, and a Ctrl-Z byte is no end of input. At the console, text mode keeps Ctrl-Z at the
  // start of a line as the end of input.
  if (!input_is_console) _setmode(0, _O_BINARY);
  return std::make_unique<Win32Console>(input_is_console || output_is_console, input_is_console);
}
