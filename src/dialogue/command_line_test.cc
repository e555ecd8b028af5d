/*
 * Runs parse_command_line over a table of argument lists and compares the action, the numbers, the
 * wrong option and both flags with what the row expects. One test walks the whole table, so a new
 * rule of the command line is covered by adding a row. The rows share no state, and their order
 * does not matter.
 */
#include "dialogue/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Action = CommandLine::Action;

struct CommandLineCase {
  // The views refer to string literals, which last as long as the program, so the table may keep
  // them.
  std::vector<std::string_view> arguments;
  Action action;
  AnswerOptions options;
  std::vector<std::string_view> numbers;
  std::string wrong_option;
};

// The values go by position, reduce first and explain second: a change in the order of
// AnswerOptions' fields would change what the rows expect.
constexpr AnswerOptions kReduce{true, false};
constexpr AnswerOptions kExplain{false, true};
constexpr AnswerOptions kBoth{true, true};

// Where an option decides, the row expects no numbers but keeps the flags set ahead of it: "-rx"
// "-h" gives kWrong with "-x" and reduce set, and the "-h" behind it has no effect.
const CommandLineCase kCommandLineCases[] = {
    {{}, Action::kDialogue, {}, {}, ""},
    {{"--"}, Action::kDialogue, {}, {}, ""},
    {{"5.34(567)"}, Action::kNumbers, {}, {"5.34(567)"}, ""},
    {{"5.34(567)", "-0.5"}, Action::kNumbers, {}, {"5.34(567)", "-0.5"}, ""},
    // A dash and no letter is a number.
    {{"-.5", "-3.(3)", "-(3)", "-", "-7/12"}, Action::kNumbers, {}, {"-.5", "-3.(3)", "-(3)", "-", "-7/12"}, ""},
    {{"-h"}, Action::kHelp, {}, {}, ""},
    {{"--help"}, Action::kHelp, {}, {}, ""},
    {{"5", "--help"}, Action::kHelp, {}, {}, ""},
    {{"-V"}, Action::kVersion, {}, {}, ""},
    {{"--version", "--help"}, Action::kVersion, {}, {}, ""},
    {{"--bogus"}, Action::kWrong, {}, {}, "--bogus"},
    {{"5", "--bogus", "--help"}, Action::kWrong, {}, {}, "--bogus"},
    {{"--help", "--bogus"}, Action::kHelp, {}, {}, ""},
    // "--" ends the options: what follows is a number, whatever it looks like.
    {{"--", "--help", "-V", "--"}, Action::kNumbers, {}, {"--help", "-V", "--"}, ""},
    {{"1", "--", "-h"}, Action::kNumbers, {}, {"1", "-h"}, ""},
    {{"1", "--", "-r"}, Action::kNumbers, {}, {"1", "-r"}, ""},
    // The lowest terms and the explanation, alone, together and grouped, in the dialogue too.
    {{"-r"}, Action::kDialogue, kReduce, {}, ""},
    {{"--riduci", "5"}, Action::kNumbers, kReduce, {"5"}, ""},
    {{"5", "-s"}, Action::kNumbers, kExplain, {"5"}, ""},
    {{"--spiega"}, Action::kDialogue, kExplain, {}, ""},
    {{"-rs", "0.(3)"}, Action::kNumbers, kBoth, {"0.(3)"}, ""},
    {{"-sr"}, Action::kDialogue, kBoth, {}, ""},
    {{"-r", "--spiega", "-0.5"}, Action::kNumbers, kBoth, {"-0.5"}, ""},
    {{"-rh"}, Action::kHelp, kReduce, {}, ""},
    // A dash and a letter is a group of short options, each of which must be known.
    {{"-x"}, Action::kWrong, {}, {}, "-x"},
    {{"-rx", "-h"}, Action::kWrong, kReduce, {}, "-x"},
    {{"-r5"}, Action::kWrong, kReduce, {}, "-5"},
    {{"--riduc"}, Action::kWrong, {}, {}, "--riduc"},
};

TEST(CommandLine, OptionsNumbersAndTheEndOfOptions) {
  for (const CommandLineCase& c : kCommandLineCases) {
    std::string trace;
    // The joined arguments tell which row failed, since a failed EXPECT_EQ does not stop the loop.
    for (std::string_view argument : c.arguments) trace += std::string(argument) + " ";
    SCOPED_TRACE(trace);
    const CommandLine command = parse_command_line(c.arguments);
    EXPECT_EQ(command.action, c.action);
    EXPECT_EQ(command.numbers, c.numbers);
    EXPECT_EQ(command.wrong_option, c.wrong_option);
    // The flags are compared one by one, so a failure names the flag; a flag added to
    // AnswerOptions needs its own line here.
    EXPECT_EQ(command.options.reduce, c.options.reduce);
    EXPECT_EQ(command.options.explain, c.options.explain);
  }
}

}  // namespace
