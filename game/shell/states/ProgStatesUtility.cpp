// The utility screens reached from the entrance: the tablet, the
// description, the hall of champions and the credits, the hint oracle and
// the party maker.
#include "game/media/VyrFont.h"
#include "game/shell/states/ProgState.h"
#include "game/shell/states/ProgStates.h"
#include "game/shell/states/ProgStatesShared.h"
#include "game/shell/load/ShellDiscovery.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/screens/ShellMenuScreens.h"
#include "game/shell/screens/ShellOracle.h"
#include "game/shell/screens/ShellPartyMaker.h"
#include "game/shell/input/ShellPointer.h"
#include "game/media/VyrMediaMessages.h"
#include "game/shell/screens/ShellEndings.h"
#include "game/shell/panels/ShellPanels.h"
#include "game/shell/screens/ShellScreenViews.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ProgStatesUtility")

namespace {

void RedrawnScreen(void (*draw)()) {
  if (Shell.RedrawRequested) {
    ClearBackBuffer();
    draw();
  }
  DrawMousePointer();
}

// An oracle screen stands while it fades in and until its fade-out after
// a button has chosen the next state has run its 500 ms.
void OracleScreen(void (*draw)()) {
  // NextState equal to the current state means that no button has been chosen. Once it differs,
  // the screen is still drawn up to and including 500 ms on StateTimer, and at 501 the state
  // changes.
  if (Oracle.NextState == Shell.CurrentProgState || Shell.StateTimer <= OracleFadeMs) {
    // The fade changes the picture from frame to frame, so a redraw is asked for without waiting
    // for a request.
    Shell.RedrawRequested = true;
    draw();
    DrawMousePointer();
    return;
  }
  ChangeProgState(Oracle.NextState);
  // The next oracle screen measures its fade-in from this zero.
  Shell.StateTimer = 0;
}

// Turns the page and shows the hint again.
void TurnOraclePage(int32_t by) {
  Oracle.HintPage += by;
  ChangeProgState(StateUtilityOracleDisplayHint);
  // NextState still names the page-turning state that led here. Left so, OracleScreen would take
  // it for a new choice and turn the page again after 500 ms.
  Oracle.NextState = StateUtilityOracleDisplayHint;
  Shell.StateTimer = 0;
}

}  // namespace

void ProgStateUtility() {
  VYR_TRACE();
  if (Shell.RedrawRequested) DrawUtility();
  DrawMousePointer();
}

// This screen, the credits and the hall test no redraw flag here: their drawing routine is called
// on each frame.
void ProgStateUtilityDescription() {
  VYR_TRACE();
  DrawDescription();
}

void ProgStateUtilityCredits() {
  VYR_TRACE();
  DoCredits();
}

void ProgStateUtilityHall() {
  VYR_TRACE();
  DrawHallOfFameView();
}

void ProgStateUtilityOracleInit() {
  VYR_TRACE();
  Searching();
  ChangeProgState(StateUtilityOracleSearch);
}

// Unlike resuming a game, finding no saves is no dead end: the oracle opens all the same, and
// without a fade.
void ProgStateUtilityOracleSearch() {
  VYR_TRACE();
  FindDungeonSaves();
  if (Discovery.NoSavedGames) {
    ChangeProgState(StateUtilityOracleInit2);
  } else if (Discovery.OnlySaveSlot != -1) {
    SetOwnedText(&Shell.SaveFilePath, Discovery.SaveSlotPaths[Discovery.OnlySaveSlot]);
    FadeToState(StateUtilityOracleInit2);
  } else {
    FadeToState(StateUtilityOracleDisplay);
  }
}

void ProgStateUtilityOracleDisplay() {
  VYR_TRACE();
  RedrawnScreen(DrawMenuLoad);
}

// Drawn one frame ahead of the reading of the hints, so the picture is on the screen while
// ProgStateUtilityOracleGetHints works.
void ProgStateUtilityOracleInit2() {
  VYR_TRACE();
  DrawOracleInit();
  ChangeProgState(StateUtilityOracleGetHints);
}

void ProgStateUtilityOracleGetHints() {
  VYR_TRACE();
  GetHintsFromFile(Shell.SaveFilePath);
  ChangeProgState(StateUtilityOracle);
  // The oracle's own state as NextState keeps OracleScreen standing until a button names another,
  // and the zeroed timer starts its fade-in.
  Oracle.NextState = StateUtilityOracle;
  Shell.StateTimer = 0;
}

void ProgStateUtilityOracle() {
  VYR_TRACE(Shell.StateTimer);
  OracleScreen(DrawOracle);
}

void ProgStateUtilityOracleDisplayHint() {
  VYR_TRACE(Shell.StateTimer);
  OracleScreen(DrawOracleHint);
}

void ProgStateUtilityOracleDisplayLastPage() {
  VYR_TRACE();
  TurnOraclePage(-1);
}

void ProgStateUtilityOracleDisplayNextPage() {
  VYR_TRACE();
  TurnOraclePage(1);
}

void ProgStateUtilityOracleExit() {
  VYR_TRACE();
  ChangeProgState(Oracle.ReturnState);
}

// The searching notice is flipped to the screen at the end of this frame; the search itself runs
// in the next one.
void ProgStateUtilityMakeNewInit() {
  VYR_TRACE();
  ClearBackBuffer();
  Searching();
  ChangeProgState(StateUtilityMakeNewSearching);
}

void ProgStateUtilityMakeNewSearching() {
  VYR_TRACE();
  FindSaveFiles();
  // The state changes before the fade here, the reverse of FadeToState, so the new state is
  // already current while the fade runs.
  ChangeProgState(StateUtilityMakeNewDisplayAll);
  FadeToBlack();
}

void ProgStateUtilityMakeNewDisplayAll() {
  VYR_TRACE();
  RunListState(DrawMenuMakeNew);
}

void ProgStateUtilityMakeNewEdit() {
  VYR_TRACE();
  RedrawnScreen(DrawMakeNew);
}

void ProgStateUtilityEdit() {
  VYR_TRACE();
  RedrawnScreen(DrawMenuEdit);
}

void ProgStateUtilityEditLoadPort() {
  VYR_TRACE();
  RunListState(DrawMenuEditLoadPort);
}

void ProgStateUtilityEditLoadCols() {
  VYR_TRACE();
  RunListState(DrawMenuEditLoadCols);
}
