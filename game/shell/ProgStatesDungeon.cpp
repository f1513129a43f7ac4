// The states of play in the dungeon.
// Stand-ins: these states draw nothing and change nothing yet.
#include "game/shell/ProgStatesDungeon.h"

#include "game/shell/ProgStates.h"
#include "support/utilTrace.h"

// ForceTick is the one function here that traces its calls; the frame handlers below it leave no
// trace.
VYR_TRACE_MODULE("ProgStatesDungeon")

int32_t ConsumeAnimationStep = 0;

void ForceTick() { VYR_TRACE(); }

// None of these handlers calls ChangeProgState, so running one leaves the program in the state it
// was in.
void ProgStateInDungeon() {}
void ProgStateInCharacter() {}
void ProgStateInMirror() {}
void ProgStateInReincarnate() {}
void ProgStateSleep() {}
void ProgStateSound() {}
void ProgStatePauseDungeon() {}
void ProgStatePauseCharacter() {}
void ProgStatePauseSleep() {}
void ProgStateDUAltarLightning() {}
void ProgStateDUAltarExplode() {}
void ProgStateFallDownPit() {}
void ProgStateConsumeFood() {}
void ProgStateConsumeWater() {}
void ProgStateEndGameFuseUmbrak() {}
void ProgStateEndGameEscape() {}
void ProgStateInfoScreenInit() {}
void ProgStateInfoScreen() {}
void ProgStateInfoScreenExit() {}
