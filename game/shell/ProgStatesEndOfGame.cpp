// The end of the game.
// Stand-ins: these states draw nothing and change nothing yet.
#include "game/shell/ProgStates.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ProgStatesEndOfGame")

void ProgStateEndOfGameWin() {}
void ProgStateEndOfGameLoseText() {}
void ProgStateEndOfGameLose() {}
void ProgStateEndOfGame2Init() {}
void ProgStateEndOfGame2() {}
void ProgStateEOGHallOfFameChanged() {}
void ProgStateEOGHallOfFameInit() {}
void ProgStateEOGHallOfFame() {}
void ProgStateEOGSaveInit() {}
void ProgStateEOGSave() {}
void ProgStateEOGCreditsInit() {}
void ProgStateEOGCredits() {}
void ProgStateQuitCredits() {}
void ProgStateStatsInit() {}
void ProgStateStats() {}
void ProgStateStatsDeInit() {}
