#include "game/shell/ShellPartyMaker.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellPartyMaker")

double PartyRating = 0;

void SaveScreenshot() { VYR_TRACE(); }
