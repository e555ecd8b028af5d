// A terminal, a pipe or a Windows console: the text is the whole answer.
#include "dialogue/display.h"

std::unique_ptr<Display> open_system_display() { return nullptr; }
