// The page's rehearsals: one cycle of the dialogue on a line the page gives, as the dialogue
// would run it, but with output that goes nowhere, no history, and the dialogue's display, which
// the page points at elements of its own that are never shown; the menu's key is none.
#include <emscripten.h>

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "console/console.h"
#include "dialogue/rehearsal.h"

namespace {

std::optional<AnswerSetting> rehearsal_setting;

class Discarded final : public ByteStreams {
 public:
  long read(char*, std::size_t) override { return 0; }
  bool write(const char*, std::size_t) override { return true; }
  // As the page's own output is, so that the same code runs.
  bool output_is_terminal() const override { return true; }
};

class GivenLine final : public LineEditor {
 public:
  explicit GivenLine(std::string_view line) : line_(line) {}
  bool fits(std::string_view) override { return true; }
  bool read_line(const char*, InputBuffer&, LineBuffer& line) override {
    if (given_) return false;
    given_ = true;
    line.append(line_.data(), line_.size());
    return true;
  }
  void add_history(std::string_view) override {}

 private:
  std::string_view line_;
  bool given_ = false;
};

class NoKey final : public Keyboard {
 public:
  KeyPress read_key(const std::function<void()>& show) override {
    show();
    return {Console::kNoKey, {}};
  }
};

}  // namespace

void allow_rehearsals(const AnswerSetting& setting) { rehearsal_setting = setting; }

void end_rehearsals() { rehearsal_setting.reset(); }

/// Runs one cycle of the dialogue unseen on the `size` bytes at `line`; the page calls it while
/// the dialogue waits for a line, and only then.
extern "C" EMSCRIPTEN_KEEPALIVE void frazione_rehearse(const char* line, std::size_t size) {
  if (!rehearsal_setting) return;
  // A rehearsal that fails (memory runs out) has made ready what it reached, and is forgotten.
  try {
    Console console(std::make_unique<Discarded>(), std::make_unique<NoKey>(),
                    std::make_unique<GivenLine>(std::string_view(line, size)),
                    ConsoleSizes{Console::kLeastOutputSize, Console::kLeastOutputSize,
                                 Console::kLeastOutputSize});
    run_dialogue(console, *rehearsal_setting);
  } catch (const std::exception&) {
  }
}
