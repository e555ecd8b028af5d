// A terminal, a pipe or a Windows console: its functions are compiled with the program.
#include "dialogue/rehearsal.h"

void allow_rehearsals(const AnswerSetting&) {}
void end_rehearsals() {}
