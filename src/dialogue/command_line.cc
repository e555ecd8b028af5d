#include "dialogue/command_line.h"

namespace {

enum class Option { kReduce, kExplain, kHelp, kVersion, kUnknown };

Option long_option(std::string_view name) {
  if (name == "--riduci") return Option::kReduce;
  if (name == "--spiega") return Option::kExplain;
  if (name == "--help") return Option::kHelp;
  if (name == "--version") return Option::kVersion;
  return Option::kUnknown;
}

Option short_option(char letter) {
  switch (letter) {
    case 'r': return Option::kReduce;
    case 's': return Option::kExplain;
    case 'h': return Option::kHelp;
    case 'V': return Option::kVersion;
    default: return Option::kUnknown;
  }
}

constexpr std::string_view kLanguageOption = "--lingua=";

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Takes one option into `command`; true when it decides the action.
bool take(Option option, std::string name, CommandLine& command) {
  switch (option) {
    case Option::kReduce: command.options.reduce = true; return false;
    case Option::kExplain: command.options.explain = true; return false;
    case Option::kHelp: command.action = CommandLine::Action::kHelp; return true;
    case Option::kVersion: command.action = CommandLine::Action::kVersion; return true;
    case Option::kUnknown: break;
  }
  command.action = CommandLine::Action::kWrong;
  command.wrong_option = std::move(name);
  return true;
}

// Help, the version and a wrong option answer no number.
CommandLine decided(CommandLine command) {
  command.numbers.clear();
  return command;
}

}  // namespace

CommandLine parse_command_line(const std::vector<std::string_view>& arguments) {
  CommandLine command;
  bool options_over = false;
  for (std::string_view argument : arguments) {
    const bool is_option = !options_over && argument.size() >= 2 && argument[0] == '-' &&
                           (argument[1] == '-' || is_letter(argument[1]));
    if (!is_option) {
      command.numbers.push_back(argument);
    } else if (argument == "--") {
      options_over = true;
    } else if (argument.substr(0, kLanguageOption.size()) == kLanguageOption) {
      command.language = argument.substr(kLanguageOption.size());
    } else if (argument[1] == '-') {
      if (take(long_option(argument), std::string(argument), command)) return decided(command);
    } else {
      for (char letter : argument.substr(1)) {
        if (take(short_option(letter), std::string{'-', letter}, command)) return decided(command);
      }
    }
  }
  command.action =
      command.numbers.empty() ? CommandLine::Action::kDialogue : CommandLine::Action::kNumbers;
  return command;
}
