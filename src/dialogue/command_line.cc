#include "dialogue/command_line.h"

// ASCII only, like the dialogue, so that it shows the same in every console's code page.
const std::string_view kUsage =
    "Uso: frazione [OPZIONE]... [NUMERO]...\n"
    "Trova la frazione generatrice di un numero decimale con la parte periodica tra ( ).\n"
    "\n"
    "Senza NUMERO apre il dialogo: chiede un numero, ne mostra le parti e la frazione,\n"
    "poi Space chiede un altro numero e ogni altro tasto termina.\n"
    "Con dei NUMERO risponde a ciascuno, nell'ordine, e termina.\n"
    "\n"
    "Es.:  frazione '5.34(567)'     5:intero  34:antiperiodo  567:periodo\n"
    "      Frazione generatrice = (534567-534)/99900 = 534033/99900\n"
    "Una frazione, come 19779/3700, da' il suo numero decimale con antiperiodo e periodo:\n"
    "      Numero decimale = 19779/3700 = 5.34(567)\n"
    "\n"
    "Opzioni:\n"
    "  -r, --riduci   mostra anche la frazione ridotta ai minimi termini\n"
    "                 (Es.: Ridotta ai minimi termini = 19779/3700)\n"
    "  -s, --spiega   spiega da dove vengono numeratore e denominatore\n"
    "  -h, --help     mostra questo aiuto ed esce\n"
    "  -V, --version  mostra la versione ed esce\n"
    "  --             gli argomenti che seguono sono numeri, anche se iniziano con -\n"
    "Le opzioni brevi si possono unire: -rs vale -r -s.\n"
    "\n"
    "Stato di uscita: 0 se ogni numero e' valido, 1 se almeno uno non lo e',\n"
    "2 se la riga di comando e' errata.\n";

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
