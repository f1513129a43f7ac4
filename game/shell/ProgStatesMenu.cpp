// The game menu, quitting, resuming, saving, loading and playback.
// Stand-ins: these states draw nothing and change nothing yet.
#include "game/shell/ProgStates.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ProgStatesMenu")

void ProgStateMenu() {}
void ProgStateTryToQuit() {}
void ProgStateTryToQuit2() {}
void ProgStateTryToResume() {}
void ProgStateTryToResumeSearch() {}
void ProgStateTryToResumeDisplay() {}
void ProgStateResume() {}
void ProgStateSavingDisplay() {}
void ProgStateSavingInit() {}
void ProgStateSaving() {}
void ProgStateLoadingInit() {}
void ProgStateLoading() {}
void ProgStateSaved() {}
void ProgStateCantResume() {}
void ProgStateCantResumeEnd() {}
void ProgStatePlaybackInit() {}
void ProgStatePlayback() {}
void ProgStatePlaybackResume() {}
