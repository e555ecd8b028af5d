#include "console/console.h"
#include "dialogue/dialogue.h"

// Command-line arguments are ignored: the program has nothing to set.
int main() {
  const std::unique_ptr<Console> console = open_system_console();
  run_dialogue(*console);
  console->flush();
  return 0;
}
