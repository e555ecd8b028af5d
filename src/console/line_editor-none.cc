// No line editor: the terminal's own line input collects the line.
#include "console/line_editor.h"

bool have_line_editor() { return false; }

char* edit_line(const char*, std::string&) { return nullptr; }

void remember_line(const char*) {}
