// The line editor at the prompt: a library made for the job, chosen when the program is built
// (GNU Readline, libedit's readline interface, or none), behind two names. Only the POSIX
// console uses it, and only when standard input and standard output are both terminals.
#ifndef FRAZIONE_CONSOLE_LINE_EDITOR_H_
#define FRAZIONE_CONSOLE_LINE_EDITOR_H_

/// Whether the program was built with a line editor.
bool have_line_editor();

/// Reads one line from the terminal through the line editor, with `prompt` shown in front of
/// it: the line without its line feed, in a block from malloc that the caller frees, or nullptr
/// at the end of input (Ctrl-D on an empty line).
char* edit_line(const char* prompt);

/// Adds `line` to this session's history, unless it is empty or repeats the newest entry. The
/// history is kept in memory only and holds the newest hundred lines.
void remember_line(const char* line);

#endif  // FRAZIONE_CONSOLE_LINE_EDITOR_H_
