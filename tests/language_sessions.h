// Sessions in each language the program speaks besides Italian, input and the output the rules
// and the language's catalog give for it, written out by hand; run on the built program through
// a pipe.
#ifndef FRAZIONE_TESTS_LANGUAGE_SESSIONS_H_
#define FRAZIONE_TESTS_LANGUAGE_SESSIONS_H_

#include <string>
#include <vector>

struct LanguageSession {
  const char* name;
  /// The variables that choose the language, as NAME=VALUE (the others are cleared).
  std::vector<std::string> environment;
  /// The arguments behind the program's name: none for the dialogue.
  std::vector<std::string> arguments;
  /// Standard input.
  std::string input;
  /// Standard output, with line feeds only.
  std::string output;
  int exit_status = 0;
};

#endif  // FRAZIONE_TESTS_LANGUAGE_SESSIONS_H_
