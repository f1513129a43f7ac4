/*
 * Defines the rating and list row that other screens share; a screenshot request is only traced.
 */
#include "game/shell/ShellPartyMaker.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellPartyMaker")

double PartyRating = 0;
int32_t PartyMakerRow = -1;

void SaveScreenshot() { VYR_TRACE(); }
