// The utility screens.
// Stand-ins: these states draw nothing and change nothing yet.
#include "game/shell/ProgStates.h"
#include "support/utilTrace.h"

// No handler below traces its calls.
VYR_TRACE_MODULE("ProgStatesUtility")

void ProgStateUtility() {}
// A utility state has no exit of its own: the handlers never call ChangeProgState, so the state
// lasts until code elsewhere changes it. Clicks do not end it through the click tables either,
// since the utility states listed there start with null handlers.
void ProgStateUtilityDescription() {}
void ProgStateUtilityCredits() {}
void ProgStateUtilityHall() {}
void ProgStateUtilityOracleInit() {}
void ProgStateUtilityOracleSearch() {}
void ProgStateUtilityOracleDisplay() {}
void ProgStateUtilityOracleInit2() {}
void ProgStateUtilityOracleGetHints() {}
void ProgStateUtilityOracle() {}
void ProgStateUtilityOracleDisplayHint() {}
void ProgStateUtilityOracleDisplayLastPage() {}
void ProgStateUtilityOracleDisplayNextPage() {}
void ProgStateUtilityOracleExit() {}
void ProgStateUtilityMakeNewInit() {}
void ProgStateUtilityMakeNewSearching() {}
void ProgStateUtilityMakeNewDisplayAll() {}
void ProgStateUtilityMakeNewEdit() {}
void ProgStateUtilityEdit() {}
void ProgStateUtilityEditLoadPort() {}
void ProgStateUtilityEditLoadCols() {}
