// The console's parts on Windows: the C runtime's low-level reads and writes on descriptors 0
// and 1, and single keys from the console through _getch.
#include <conio.h>
#include <fcntl.h>
#include <io.h>
#include <signal.h>
#include <windows.h>

#include <climits>

#include "console/console.h"

namespace {

// Whether descriptor `fd` is the console itself. _isatty is true for every character device,
// the NUL device included, so the console is asked instead.
bool is_console(int fd) {
  const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

class Win32Streams final : public ByteStreams {
 public:
  // The program writes UTF-8: the console is told so for as long as the program runs, and
  // given back the code page it had.
  Win32Streams() {
    if (output_is_console_) SetConsoleOutputCP(CP_UTF8);
  }
  ~Win32Streams() override {
    if (output_is_console_) SetConsoleOutputCP(code_page_);
  }
  Win32Streams(const Win32Streams&) = delete;
  Win32Streams& operator=(const Win32Streams&) = delete;

  // -1 on an error, as POSIX read gives it; the end of a pipe, whose writer has gone, is 0.
  long read(char* buffer, std::size_t size) override {
    const unsigned count = size > INT_MAX ? INT_MAX : static_cast<unsigned>(size);
    return _read(0, buffer, count);
  }

  bool write(const char* data, std::size_t size) override {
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

  bool output_is_terminal() const override { return output_is_console_; }
  std::size_t terminal_width() const override {
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!output_is_console_ || !GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info)) return 0;
    // A line that fills the last column moves the cursor down at once in the Windows console,
    // and its line feed would then leave an empty line: a column is kept free.
    return static_cast<std::size_t>(info.srWindow.Right - info.srWindow.Left);
  }

 private:
  bool output_is_console_ = is_console(1);
  UINT code_page_ = GetConsoleOutputCP();
};

class ConsoleKeyboard final : public Keyboard {
 public:
  KeyPress read_key(const std::function<void()>& show) override {
    show();
    const int key = _getch();
    // Extended keys (arrows, function keys) come as a 0 or 0xE0 prefix and a second code.
    if (key == 0 || key == 0xE0) {
      _getch();
      return {0, {}};
    }
    // _getch reads Ctrl-C as a character; it is the interrupt key, never a key.
    if (key == 3) raise(SIGINT);
    return {key & 0xFF, {}};
  }
};

}  // namespace

std::unique_ptr<Console> open_system_console() {
  // From a file, a pipe or NUL every byte is read as it is: carriage returns are dropped by the
  // line read, and a Ctrl-Z byte is no end of input. At the console, text mode keeps Ctrl-Z at
  // the start of a line as the end of input, and the console's own line input edits the line.
  std::unique_ptr<Keyboard> keyboard;
  if (is_console(0)) {
    keyboard = std::make_unique<ConsoleKeyboard>();
  } else {
    _setmode(0, _O_BINARY);
  }
  return std::make_unique<Console>(std::make_unique<Win32Streams>(), std::move(keyboard));
}
