#include "dialogue/dialogue.h"

#include <gtest/gtest.h>

#include <string>

#include "dialogue_cases.h"
#include "string_console.h"

namespace {

// Reads of a few bytes, and small buffers, put line feeds and carriage returns on the edges of
// the blocks and of the long-line path.
TEST(Dialogue, EverySessionOfTheTable) {
  for (const DialogueCase& c : dialogue_cases::kAll) {
    SCOPED_TRACE(c.name);
    for (const bool small : {false, true}) {
      for (std::size_t chunk : {1, 5, 1 << 20}) {
        StringConsole strings(c.input, chunk, false, false, small ? kSmallBuffers : ConsoleSizes{});
        run_dialogue(strings.console);
        EXPECT_EQ(strings.output(), c.output)
            << "reads of " << chunk << " bytes" << (small ? ", small buffers" : "");
      }
    }
  }
}

}  // namespace
