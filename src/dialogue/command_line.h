// What the command line asks for: the dialogue, the answers to numbers given as arguments, the
// usage text or the version, and what each answer shows besides the fraction.
#ifndef FRAZIONE_DIALOGUE_COMMAND_LINE_H_
#define FRAZIONE_DIALOGUE_COMMAND_LINE_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/answer_options.h"

struct CommandLine {
  enum class Action { kDialogue, kNumbers, kHelp, kVersion, kWrong };
  Action action = Action::kDialogue;
  AnswerOptions options;
  /// With kNumbers: the numbers, in the order given.
  std::vector<std::string_view> numbers;
  /// The language asked for with --lingua=, as given: a code such as "es" or "es_MX".
  std::optional<std::string_view> language;
  /// With kWrong: the option that is not known, as "--name" or "-x".
  std::string wrong_option;
};

/// Reads the arguments that follow the program's name. An argument that begins with "--" is a
/// long option, and one that begins with "-" and a letter is a group of short options ("-rs"),
/// up to a "--" alone, which ends the options: "-0.5", "-.5" and "-(3)" are numbers. The first
/// of help, version and an unknown option decides; with none of them, the numbers are
/// answered, and with no number at all the dialogue runs.
CommandLine parse_command_line(const std::vector<std::string_view>& arguments);

#endif  // FRAZIONE_DIALOGUE_COMMAND_LINE_H_
