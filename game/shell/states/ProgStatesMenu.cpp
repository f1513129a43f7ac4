// The game menu, quitting, resuming, saving, loading and playback: one-shot
// steps, and screens whose boxes wait for their key and click handlers.
#include <cstdio>

#include "game/media/VyrFont.h"
#include "game/media/VyrMediaGraphics.h"
#include "game/shell/states/ProgState.h"
#include "game/shell/states/ProgStates.h"
#include "game/shell/states/ProgStatesShared.h"
#include "game/shell/load/ShellDiscovery.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/ShellFileAtWork.h"
#include "game/shell/screens/ShellIntroScreens.h"
#include "game/shell/load/ShellLoad.h"
#include "game/shell/screens/ShellMenuScreens.h"
#include "game/shell/input/ShellPointer.h"
#include "game/shell/recording/ShellRecording.h"
#include "game/world/WorldSettle.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ProgStatesMenu")

namespace {

// A screen that redraws on request: cleared, or with the game screen behind.
void CentredScreen(void (*draw)()) {
  // Only the box waits for a redraw request. The pointer below is drawn on each frame, so it keeps
  // following the mouse while the box stays as it was.
  if (Shell.RedrawRequested) {
    ClearBackBuffer();
    draw();
  }
  DrawMousePointer();
}

void GameScreen(void (*draw)()) {
  if (Shell.RedrawRequested) DrawGameScreenBackdrop(draw);
  DrawMousePointer();
}

// Draws without looking at RedrawRequested, since the two states that call this last a single
// frame.
void DrawEntranceNow() {
  ClearBackBuffer();
  if (Shell.GameGraphics != nullptr) DoEntrance(Shell.GameGraphics->BackBuffer);
}

}  // namespace

void ProgStateMenu() {
  VYR_TRACE();
  GameScreen(DrawMenu);
}

// The entrance and the fade take two frames: DoFrame flips the back buffer after the handler
// returns, so the entrance is on the screen before ProgStateTryToQuit2 starts to fade it.
void ProgStateTryToQuit() {
  VYR_TRACE();
  DrawEntranceNow();
  ChangeProgState(StateTryToQuit2);
}

void ProgStateTryToQuit2() {
  VYR_TRACE();
  FadeToState(StateQuitCredits);
}

void ProgStateTryToResume() {
  VYR_TRACE();
  DrawEntranceNow();
  ChangeProgState(StateTryToResumeSearch);
}

void ProgStateTryToResumeSearch() {
  VYR_TRACE();
  FindDungeonSaves();
  // The empty result is tested first. After that, OnlySaveSlot is an index, or -1 when the player
  // has to choose: with 3 the path of slot 3 is copied and loading starts at once.
  if (Discovery.NoSavedGames) {
    FadeToState(StateCantResume);
  } else if (Discovery.OnlySaveSlot != -1) {
    SetOwnedText(&Shell.SaveFilePath, Discovery.SaveSlotPaths[Discovery.OnlySaveSlot]);
    FadeToState(StateLoadingInit);
  } else {
    FadeToState(StateTryToResumeDisplay);
  }
}

void ProgStateTryToResumeDisplay() {
  VYR_TRACE();
  CentredScreen(DrawMenuLoad);
}

void ProgStateResume() {
  VYR_TRACE();
  CentredScreen(DrawMenuResume);
}

void ProgStateSavingDisplay() {
  VYR_TRACE();
  GameScreen(DrawMenuSavingDisplay);
}

// Draws the box unasked and leaves the writing to the next frame, so that the box is visible while
// ProgStateSaving works.
void ProgStateSavingInit() {
  VYR_TRACE();
  DrawGameScreenBackdrop(DrawMenuSaving);
  ChangeProgState(StateSaving);
}

void ProgStateSaving() {
  VYR_TRACE();
  // Failure is assumed first, so a run without a module also reaches the saved screen as a failed
  // save.
  Shell.SaveFailed = true;
  if (GameModule != nullptr) {
    // The count stored includes this save, whether or not it succeeds.
    ++GameModule->party.counters[CounterGameSaves];
    // A save that failed was told as saved: its result now picks the words.
    const FileAtWork atWork(Shell.SaveFilePath);
    SettleWorld();
    // SaveGameFile returns 0 for success; any other result counts as a failure.
    Shell.SaveFailed = GameModule->SaveGameFile(Shell.SaveFilePath) != 0;
  }
  ChangeProgState(StateSaved);
}

void ProgStateLoadingInit() {
  VYR_TRACE();
  ClearBackBuffer();
  DrawMenuLoadingGame();
  ChangeProgState(StateLoading);
}

void ProgStateLoading() {
  VYR_TRACE();
  LD(Shell.SaveFilePath, true);
  FadeToState(StateResume);
}

void ProgStateSaved() {
  VYR_TRACE();
  GameScreen(DrawMenuSaved);
}

void ProgStateCantResume() {
  VYR_TRACE();
  CentredScreen(DrawMenuCantResume);
}

void ProgStateCantResumeEnd() {
  VYR_TRACE();
  CentredScreen(DrawMenuCantResumeEnd);
}

// The notice gets a frame of its own, as with loading: the file is read by the next state's
// handler, after the flip.
void ProgStatePlaybackInit() {
  VYR_TRACE();
  ClearBackBuffer();
  DrawMenuPlaybackGame();
  ChangeProgState(StatePlayback);
}

void ProgStatePlayback() {
  VYR_TRACE();
  PlaybackLoadSavedGame();
  FadeToState(StatePlaybackResume);
}

void ProgStatePlaybackResume() {
  VYR_TRACE();
  CentredScreen(DrawMenuPlaybackResume);
}
