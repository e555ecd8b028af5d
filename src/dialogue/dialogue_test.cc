#include "dialogue/dialogue.h"

#include <gtest/gtest.h>

#include <string>

#include "dialogue_cases.h"
#include "string_console.h"

namespace {

// Reads of a few bytes put line feeds and carriage returns on the edges of the blocks.
TEST(Dialogue, EverySessionOfTheTable) {
  for (const DialogueCase& c : dialogue_cases::kAll) {
    SCOPED_TRACE(c.name);
    for (std::size_t chunk : {1, 5, 1 << 20}) {
      StringConsole strings(c.input, chunk);
      run_dialogue(strings.console);
      EXPECT_EQ(strings.output(), c.output) << "reads of " << chunk << " bytes";
    }
  }
}

}  // namespace
