#include "dialogue/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Action = CommandLine::Action;

struct CommandLineCase {
  std::vector<std::string_view> arguments;
  Action action;
  std::vector<std::string_view> numbers;
  std::string_view wrong_option;
};

const CommandLineCase kCommandLineCases[] = {
    {{}, Action::kDialogue, {}, ""},
    {{"--"}, Action::kDialogue, {}, ""},
    {{"5.34(567)"}, Action::kNumbers, {"5.34(567)"}, ""},
    {{"5.34(567)", "-0.5"}, Action::kNumbers, {"5.34(567)", "-0.5"}, ""},
    // A dash and a number, or any other letter than h and V, is a number.
    {{"-.5", "-3.(3)", "-x", "-"}, Action::kNumbers, {"-.5", "-3.(3)", "-x", "-"}, ""},
    {{"-h"}, Action::kHelp, {}, ""},
    {{"--help"}, Action::kHelp, {}, ""},
    {{"5", "--help"}, Action::kHelp, {}, ""},
    {{"-V"}, Action::kVersion, {}, ""},
    {{"--version", "--help"}, Action::kVersion, {}, ""},
    {{"--bogus"}, Action::kWrong, {}, "--bogus"},
    {{"5", "--bogus", "--help"}, Action::kWrong, {}, "--bogus"},
    {{"--help", "--bogus"}, Action::kHelp, {}, ""},
    // "--" ends the options: what follows is a number, whatever it looks like.
    {{"--", "--help", "-V", "--"}, Action::kNumbers, {"--help", "-V", "--"}, ""},
    {{"1", "--", "-h"}, Action::kNumbers, {"1", "-h"}, ""},
};

TEST(CommandLine, OptionsNumbersAndTheEndOfOptions) {
  for (const CommandLineCase& c : kCommandLineCases) {
    std::string trace;
    for (std::string_view argument : c.arguments) trace += std::string(argument) + " ";
    SCOPED_TRACE(trace);
    const CommandLine command = parse_command_line(c.arguments);
    EXPECT_EQ(command.action, c.action);
    EXPECT_EQ(command.numbers, c.numbers);
    EXPECT_EQ(command.wrong_option, c.wrong_option);
  }
}

}  // namespace
