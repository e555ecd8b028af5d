#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "conversion/big_integer.h"
#include "dialogue/command_line.h"
#include "dialogue/dialogue.h"

namespace {

// The console, once there is one: a failure that ends the program inside GNU MP writes out
// through it what was written before.
Console* open_console = nullptr;

// The one line on standard error of a failure the program cannot go on from, and its status.
int fail(const char* cause) {
  std::fprintf(stderr, "frazione: %s\n", cause);
  return 1;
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
  std::_Exit(fail("memoria esaurita"));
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
  set_big_integer_memory_exhausted(end_without_memory_for_big_integers);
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
    open_console = console.get();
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
    // A number too long for the memory there is.
    write_out_what_was_written();
    return fail("memoria esaurita");
  } catch (const InputError&) {
    write_out_what_was_written();
    return fail("impossibile leggere l'input");
  } catch (const OutputError&) {
    return fail("impossibile scrivere l'output");
  }
  return status;
}
