#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "dialogue/command_line.h"
#include "dialogue/dialogue.h"

namespace {

// The one line on standard error of a failure the program cannot go on from, and its status.
int fail(const char* cause) {
  std::fprintf(stderr, "frazione: %s\n", cause);
  return 1;
}

// Memory so short that not even an exception can be had: the C++ runtime gives up throwing
// std::bad_alloc and ends here, with no exception active. Any other way here is a fault.
[[noreturn]] void on_terminate() {
  if (std::current_exception() == nullptr) std::_Exit(fail("memoria esaurita"));
  std::abort();
}

}  // namespace

int main(int argc, char** argv) {
  std::set_terminate(on_terminate);
  std::unique_ptr<Console> console;
  int status = 0;
  try {
    const CommandLine command =
        parse_command_line(std::vector<std::string_view>(argv + (argc > 0 ? 1 : 0), argv + argc));
    if (command.action == CommandLine::Action::kWrong) {
      std::fprintf(stderr, "frazione: opzione sconosciuta '%s'; 'frazione --help' spiega l'uso\n",
                   std::string(command.wrong_option).c_str());
      return 2;
    }
    // Its buffers are the program's first large allocation: memory may run out already here.
    console = open_system_console();
    switch (command.action) {
      case CommandLine::Action::kHelp:
        console->write(kUsage);
        break;
      case CommandLine::Action::kVersion:
        console->write("frazione " FRAZIONE_VERSION "\n");
        break;
      case CommandLine::Action::kNumbers:
        status = answer_numbers(*console, command.numbers, command.options) ? 0 : 1;
        break;
      default:
        run_dialogue(*console, command.options);
        break;
    }
    console->flush();
  } catch (const std::bad_alloc&) {
    // A number too long for the memory there is: what was written still goes out first, if it
    // can.
    try {
      if (console != nullptr) console->flush();
    } catch (const OutputError&) {
    }
    return fail("memoria esaurita");
  } catch (const InputError&) {
    try {
      console->flush();
    } catch (const OutputError&) {
    }
    return fail("impossibile leggere l'input");
  } catch (const OutputError&) {
    return fail("impossibile scrivere l'output");
  }
  return status;
}
