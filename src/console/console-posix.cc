// The console's parts on POSIX systems: plain read and write on descriptors 0 and 1, and single
// keys from the terminal through termios.
#include <termios.h>
#include <unistd.h>

#include "console/console.h"
#include "console/io-posix.h"
#include "console/line_editor.h"
#include "console/terminal-posix.h"

namespace {

// How long the rest of an escape sequence may take to arrive. An Escape key alone sends one byte;
// an arrow or function key sends its whole sequence at once.
constexpr int kSequenceWaitMs = 100;

class PosixStreams final : public ByteStreams {
 public:
  long read(char* buffer, std::size_t size) override {
    return read_some(STDIN_FILENO, buffer, size);
  }

  bool write(const char* data, std::size_t size) override {
    while (size > 0) {
      const ssize_t written = write_some(STDOUT_FILENO, data, size);
      if (written <= 0) return false;
      data += written;
      size -= static_cast<std::size_t>(written);
    }
    return true;
  }

  bool output_is_terminal() const override { return output_is_terminal_; }
  std::size_t terminal_width() const override {
    return output_is_terminal_ ? terminal_columns(STDOUT_FILENO) : 0;
  }

 private:
  bool output_is_terminal_ = isatty(STDOUT_FILENO) == 1;
};

// Whether the terminal sends UTF-8, as its IUTF8 flag says; UTF-8 is assumed where the system has
// no such flag. With the flag off, a byte from 0xC0 up is a whole character of a one-byte code
// such as Latin-1, and the bytes behind it are keys typed ahead.
bool is_utf8_terminal(const struct termios& settings) {
#ifdef IUTF8
  return (settings.c_iflag & IUTF8) != 0;
#else
  (void)settings;
  return true;
#endif
}

// One key at a time from the terminal, in a section of single-key settings.
class TerminalKeyboard final : public Keyboard {
 public:
  KeyPress read_key(const std::function<void()>& show) override {
    struct termios settings;
    if (tcgetattr(STDIN_FILENO, &settings) != 0) {
      show();
      const int byte = read_byte();
      return {byte < 0 ? Console::kNoKey : byte, {}};
    }
    const bool utf8 = is_utf8_terminal(settings);
    // Echo and line editing off; signal keys stay on, so the interrupt key is never read as a key.
    settings.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    settings.c_cc[VMIN] = 1;
    settings.c_cc[VTIME] = 0;
    // TCSANOW, not TCSAFLUSH: keys typed ahead are kept and taken at once.
    TerminalSection section(&settings);
    section_ = &section;
    // Only now that the terminal takes single keys does the menu show.
    show();
    KeyPress key{read_byte(), {}};
    if (key.code == 0x1B) {
      key.code = finish_escape_sequence();
    } else if (key.code >= 0xC0 && utf8) {
      key.stray = finish_utf8_character(key.code);
    }
    section_ = nullptr;
    if (key.code < 0) key.code = Console::kNoKey;
    return key;
  }

 private:
  // One byte from the terminal, waiting for it as long as `timeout_ms` says; -1 at its end, on an
  // error or after the time.
  int read_byte(int timeout_ms = -1) {
    if (section_ != nullptr && !section_->wait_for_input(timeout_ms)) return -1;
    unsigned char byte = 0;
    return read_some(STDIN_FILENO, &byte, 1) == 1 ? byte : -1;
  }

  // One byte if it arrives within the escape-sequence wait, -1 otherwise.
  int read_byte_soon() { return read_byte(kSequenceWaitMs); }

  // Takes the rest of an escape sequence whose Escape has been read, so that none of its bytes
  // is left for the shell. Gives 27 for the Escape key alone and 0 for any key that sent a
  // sequence.
  int finish_escape_sequence() {
    int byte = read_byte_soon();
    if (byte < 0) return 27;
    if (byte == '[') {
      // CSI: parameters and intermediates (0x20 to 0x3F) up to a final byte (0x40 to 0x7E). The
      // Linux console's function keys add one more "[" ahead of their final byte.
      byte = read_byte_soon();
      if (byte == '[') byte = read_byte_soon();
      while (byte >= 0x20 && byte <= 0x3F) byte = read_byte_soon();
    } else if (byte == 'O') {
      read_byte_soon();
    }
    return 0;
  }

  // Takes the continuation bytes (0x80 to 0xBF) of a UTF-8 character whose first byte is
  // `lead`, so that a key such as "è" is one key and leaves nothing behind. A byte that does not
  // continue it belongs to a key typed behind it and is handed back.
  std::optional<char> finish_utf8_character(int lead) {
    int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    while (more-- > 0) {
      const int byte = read_byte_soon();
      if (byte < 0) return {};
      if (byte < 0x80 || byte > 0xBF) return static_cast<char>(byte);
    }
    return {};
  }

  TerminalSection* section_ = nullptr;
};

}  // namespace

std::unique_ptr<Console> open_system_console() {
  const bool input_is_terminal = isatty(STDIN_FILENO) == 1;
  const bool output_is_terminal = isatty(STDOUT_FILENO) == 1;
  std::unique_ptr<Keyboard> keyboard;
  if (input_is_terminal) keyboard = std::make_unique<TerminalKeyboard>();
  // With standard output redirected the editor's echo of the number would land in the file: the
  // terminal's own line input shows it on the screen only.
  std::unique_ptr<LineEditor> editor;
  if (input_is_terminal && output_is_terminal) editor = open_line_editor();
  return std::make_unique<Console>(std::make_unique<PosixStreams>(), std::move(keyboard),
                                   std::move(editor));
}
