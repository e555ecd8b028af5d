#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/user_language.h"
#include "conversion/big_integer.h"
#include "dialogue/command_line.h"
#include "dialogue/dialogue.h"
#include "dialogue/display.h"
#include "dialogue/language.h"
#include "dialogue/rehearsal.h"
#include "dialogue/texts.h"

namespace {

// The console, once there is one: a failure that ends the program inside GNU MP writes out
// through it what was written before.
Console* open_console = nullptr;

// The one line on standard error of a failure the program cannot go on from, and its status.
int fail(std::string_view cause, int status = 1) {
  std::fprintf(stderr, "frazione: %.*s\n", static_cast<int>(cause.size()), cause.data());
  return status;
}

// What was written before a failure still goes out first, if it can; output that cannot be
// written adds nothing to the failure already there.
void write_out_what_was_written() {
  if (open_console == nullptr) return;
  try {
    open_console->flush();
  } catch (const OutputError&) {
  }
}

// GNU MP out of memory: it cannot be unwound through, so the program ends here. The output can
// still be written out: GNU MP works only inside the conversion, between the console's calls,
// so the output buffer holds whole pieces, no terminal setting is in force, and a flush asks
// for no memory.
[[noreturn]] void end_without_memory_for_big_integers() {
  write_out_what_was_written();
  std::_Exit(fail(texts::kOutOfMemory));
}

// Memory so short that not even an exception can be had: the C++ runtime gives up throwing
// std::bad_alloc and ends here, with no exception active. Any other way here is a fault.
[[noreturn]] void on_terminate() {
  if (std::current_exception() == nullptr) std::_Exit(fail(texts::kOutOfMemory));
  std::abort();
}

}  // namespace

int main(int argc, char** argv) {
  std::set_terminate(on_terminate);
  set_big_integer_memory_exhausted(end_without_memory_for_big_integers);
  std::unique_ptr<Console> console;
  int status = 0;
  try {
    const CommandLine command =
        parse_command_line(std::vector<std::string_view>(argv + (argc > 0 ? 1 : 0), argv + argc));
    // The environment's language says even what is wrong with the command line.
    use_language(choose_language(user_languages()));
    if (command.action == CommandLine::Action::kWrong) {
      return fail(fill(texts::kUnknownOption, {command.wrong_option}), 2);
    }
    if (command.language) {
      const std::optional<Language> language = find_language(*command.language);
      if (!language) return fail(fill(texts::kUnknownLanguage, {*command.language, language_codes()}), 2);
      use_language(*language);
    }
    // Its buffers are the program's first large allocation: memory may run out already here.
    console = open_system_console();
    open_console = console.get();
    const std::unique_ptr<Display> display = open_system_display();
    const AnswerSetting setting{command.options, Limits{}, display.get()};
    switch (command.action) {
      case CommandLine::Action::kHelp:
        console->write(fill(texts::kUsage, {language_codes()}));
        console->write(texts::kUsageExpressions);
        break;
      case CommandLine::Action::kVersion:
        console->write(fill(texts::kVersionLine, {FRAZIONE_VERSION}));
        break;
      case CommandLine::Action::kNumbers:
        status = answer_numbers(*console, command.numbers, setting) ? 0 : 1;
        break;
      default:
        allow_rehearsals(setting);
        run_dialogue(*console, setting);
        end_rehearsals();
        break;
    }
    console->flush();
  } catch (const std::bad_alloc&) {
    // A number too long for the memory there is.
    write_out_what_was_written();
    return fail(texts::kOutOfMemory);
  } catch (const InputError&) {
    write_out_what_was_written();
    return fail(texts::kCannotRead);
  } catch (const OutputError&) {
    return fail(texts::kCannotWrite);
  }
  return status;
}
