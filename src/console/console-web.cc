// The console's parts in a web page, built with Emscripten: what the program writes goes to the
// page's transcript, the number is typed in the page's own text field, and the menu key comes
// from the page's keyboard or its two buttons. The page's script (web/page.js) does the showing;
// the waits are the browser's, through Asyncify.
#include <emscripten.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/line_history.h"

namespace {

// clang-format off
EM_JS(void, page_write, (const char* data, std::size_t size), {
  Module.frazionePage.write(HEAPU8.subarray(data, data + size));
});

EM_JS(void, page_end, (), { Module.frazionePage.end(); });

EM_JS(void, page_clear_history, (), { Module.frazionePage.clearHistory(); });

EM_JS(void, page_add_history, (const char* line), {
  Module.frazionePage.addHistory(UTF8ToString(line));
});

// Waits for the typed line and gives its length in UTF-8; the line waits for page_take_line.
EM_ASYNC_JS(double, page_read_line, (const char* prompt), {
  Module.frazioneTypedLine = await Module.frazionePage.readLine(UTF8ToString(prompt));
  return lengthBytesUTF8(Module.frazioneTypedLine);
});

// Puts the typed line at `room`, which holds its length and one byte more for a NUL.
EM_JS(void, page_take_line, (char* room, std::size_t size), {
  stringToUTF8(Module.frazioneTypedLine, room, size);
  Module.frazioneTypedLine = null;
});

EM_ASYNC_JS(int, page_read_key, (), { return await Module.frazionePage.readKey(); });

// clang-format on

class PageStreams final : public ByteStreams {
 public:
  ~PageStreams() override { page_end(); }
  PageStreams() = default;
  PageStreams(const PageStreams&) = delete;
  PageStreams& operator=(const PageStreams&) = delete;

  // The page has no standard input: lines come through its text field.
  long read(char*, std::size_t) override { return 0; }

  bool write(const char* data, std::size_t size) override {
    page_write(data, size);
    return true;
  }

  bool output_is_terminal() const override { return true; }
};

class PageKeyboard final : public Keyboard {
 public:
  KeyPress read_key(const std::function<void()>& show) override {
    show();
    return {page_read_key(), {}};
  }
};

class PageEditor final : public LineEditor {
 public:
  // A page that starts the dialogue again keeps what its field remembers.
  PageEditor() { show_history(); }

  bool fits(std::string_view) override { return true; }

  // The line goes from the page's string straight into the console's line.
  bool read_line(const char* prompt, InputBuffer&, LineBuffer& line) override {
    const auto size = static_cast<std::size_t>(page_read_line(prompt));
    char* room = line.room(size + 1);
    page_take_line(room, size + 1);
    line.commit(size);
    return true;
  }

  void add_history(std::string_view line) override {
    if (history().add(line)) show_history();
  }

 private:
  // The field's Up and Down walk through the entries as the history keeps them.
  static void show_history() {
    page_clear_history();
    for (const std::string& line : history().entries()) page_add_history(line.c_str());
  }

  static LineHistory& history() {
    static LineHistory lines;
    return lines;
  }
};

}  // namespace

std::unique_ptr<Console> open_system_console() {
  return std::make_unique<Console>(
      std::make_unique<PageStreams>(), std::make_unique<PageKeyboard>(),
      std::make_unique<PageEditor>());
}
