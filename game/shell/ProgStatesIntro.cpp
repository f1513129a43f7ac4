// The intro, the module choice, the loading and the entrance.
// Stand-ins: these states draw nothing and change nothing yet.
#include "game/shell/ProgStates.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ProgStatesIntro")

void ProgStatePreIntroInit() {}
void ProgStatePreIntro() {}
void ProgStateIntroInit() {}
void ProgStateIntro() {}
void ProgStateIntroContinue() {}
void ProgStateIntroContinue2() {}
void ProgStateIntroText() {}
void ProgStateCompileResults() {}
void ProgStateEntranceInitInit() {}
void ProgStateEntrace() {}
void ProgStateEntranceEnterInit() {}
void ProgStateEntranceEnter() {}
void ProgStateGetModule() {}
