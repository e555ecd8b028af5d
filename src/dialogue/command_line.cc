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
    "\n"
    "Opzioni:\n"
    "  -h, --help     mostra questo aiuto ed esce\n"
    "  -V, --version  mostra la versione ed esce\n"
    "  --             gli argomenti che seguono sono numeri, anche se iniziano con -\n"
    "\n"
    "Stato di uscita: 0 se ogni numero e' valido, 1 se almeno uno non lo e',\n"
    "2 se la riga di comando e' errata.\n";

CommandLine parse_command_line(const std::vector<std::string_view>& arguments) {
  CommandLine command;
  bool options_over = false;
  for (std::string_view argument : arguments) {
    if (!options_over && argument == "--") {
      options_over = true;
    } else if (!options_over && (argument == "-h" || argument == "--help")) {
      return {CommandLine::Action::kHelp, {}, {}};
    } else if (!options_over && (argument == "-V" || argument == "--version")) {
      return {CommandLine::Action::kVersion, {}, {}};
    } else if (!options_over && argument.substr(0, 2) == "--") {
      return {CommandLine::Action::kWrong, {}, argument};
    } else {
      command.numbers.push_back(argument);
    }
  }
  command.action =
      command.numbers.empty() ? CommandLine::Action::kDialogue : CommandLine::Action::kNumbers;
  return command;
}
