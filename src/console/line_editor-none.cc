// No line editor: the terminal's own line input collects the line.
#include "console/line_editor.h"

std::unique_ptr<LineEditor> open_line_editor() { return nullptr; }
