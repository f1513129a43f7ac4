/*
 * Gives the panels and full-screen views empty bodies, apart from the end picture, which watches
 * the shared state timer.
 */
#include "game/shell/ShellScreenStandIns.h"

#include "game/shell/ProgState.h"
#include "game/shell/ProgStates.h"
#include "game/shell/ShellGlobals.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellScreenStandIns")

namespace {
constexpr uint32_t endPictureShownMs = 3000;
}

void DrawBackgroundView() {}
void DrawMessageQueue() {}
void DrawArrowsView() {}
void DrawHandsView() {}
void DrawSpellsView() {}
void DrawPartyView(CharacterRecord*) {}
void MaskArrows() {}
void MaskHands() {}
void MaskSpells() {}

void DrawLoseTextView() {}

void DrawEndOfGame() {
  VYR_TRACE(Shell.StateTimer);
  // At 2999 ms the state stays; from 3000 ms on, each call asks for the change, so a late frame
  // cannot miss it.
  if (Shell.StateTimer >= endPictureShownMs) ChangeProgState(StateEndOfGame2Init);
}

void DrawEndOfGame2() {}
void DrawHallOfFameView() {}
void DrawHallOfFameChanged() {}
void DrawDescription() {}
