// The line editor at the prompt: a library made for the job, chosen when the program is built
// (GNU Readline, libedit's readline interface, or none). Only the POSIX console uses it, and
// only when standard input and standard output are both terminals.
#ifndef FRAZIONE_CONSOLE_LINE_EDITOR_H_
#define FRAZIONE_CONSOLE_LINE_EDITOR_H_

#include <memory>

#include "console/console.h"

/// The line editor the program was built with, on standard input and output; nullptr when it
/// was built with none.
std::unique_ptr<LineEditor> open_line_editor();

#endif  // FRAZIONE_CONSOLE_LINE_EDITOR_H_
