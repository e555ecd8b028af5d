// The line editor at the prompt: a library made for the job, chosen when the program is built
// (GNU Readline, libedit's readline interface, or none), behind two names. Only the POSIX
// console uses it, and only when standard input and standard output are both terminals.
#ifndef FRAZIONE_CONSOLE_LINE_EDITOR_H_
#define FRAZIONE_CONSOLE_LINE_EDITOR_H_

/// Whether the program was built with a line editor.
bool have_line_editor();

#include <string>

/// Reads one line from standard input, a terminal, through the line editor, with `prompt` shown
/// in front of it: the line without its line feed, in a block from malloc that the caller frees,
/// or nullptr at the end of input (Ctrl-D on an empty line). `typed_ahead` holds bytes already
/// taken from the terminal, which the editor reads first; it is left holding what the editor
/// took beyond the line, keys typed ahead for the next read.
char* edit_line(const char* prompt, std::string& typed_ahead);

/// Adds `line` to this session's history, unless it is empty or repeats the newest entry. The
/// history is kept in memory only and holds the newest hundred lines.
void remember_line(const char* line);

#endif  // FRAZIONE_CONSOLE_LINE_EDITOR_H_
