#include "dialogue/dialogue.h"

#include <string>
#include <string_view>

#include "console/console.h"
#include "conversion/fraction.h"
#include "conversion/split.h"

namespace {

constexpr std::string_view kIstruzioni =
    "\nIns un n. usando il . come indicat.dec. e ( ) per la parte periodica"
    "\nEs.:  5.34(567)  5:intero  34:antiperiodo  567:periodo"
    "\n\nnumero ? ";

constexpr std::string_view kMenu =
    "\n\n*   Space   *         Altro numero\n"
    "*   Altro tasto   *     Fine\n";

constexpr int kSpazio = 32;

}  // namespace

void dialogo(Console& console) {
  std::string riga;
  for (;;) {
    console.write(kIstruzioni);
    if (!console.read_line(riga)) {
      // Input is over: end the prompt's line and stop.
      console.write("\n");
      return;
    }
    const std::string_view ins = numero_da_riga(riga);
    const std::string_view integer = intero(ins);
    const std::string_view antiper = antiperiodo(ins);
    const std::string_view period = periodo(ins);
    const Frazione frazione(integer, antiper, period);

    console.write("\nIntero : ");
    console.write(integer);
    console.write("\nAntiperiodo : ");
    console.write(antiper);
    console.write("\nPeriodo : ");
    console.write(period);
    if (ben_formato(ins)) {
      for (std::string_view pezzo : riga_frazione(frazione)) console.write(pezzo);
    } else {
      console.write(kAvvisoNonValido);
    }
    console.write(kMenu);
    if (console.read_key() != kSpazio) return;
  }
}
