// The game menu, quitting, resuming, saving, loading and playback.
// Stand-ins: these states draw nothing and change nothing yet, but for the
// playback's three, which do the least a playback needs.
#include "game/media/VyrFont.h"
#include "game/shell/ProgState.h"
#include "game/shell/ProgStates.h"
#include "game/media/VyrMediaGraphics.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/ShellMenuScreens.h"
#include "game/shell/ShellPointer.h"
#include "game/shell/ShellRecording.h"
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

namespace {

void ClearScreen() {
  if (Shell.GameGraphics != nullptr) {
    Shell.GameGraphics->SurfaceFill(Shell.GameGraphics->BackBuffer, 1);
  }
}

}  // namespace

void ProgStatePlaybackInit() {
  VYR_TRACE();
  ClearScreen();
  DrawMenuPlaybackGame();
  ChangeProgState(StatePlayback);
}

void ProgStatePlayback() {
  VYR_TRACE();
  PlaybackLoadSavedGame();
  FadeToBlack();
  ChangeProgState(StatePlaybackResume);
}

void ProgStatePlaybackResume() {
  VYR_TRACE();
  if (Shell.RedrawRequested) {
    ClearScreen();
    DrawMenuPlaybackResume();
  }
  DrawMousePointer();
}
