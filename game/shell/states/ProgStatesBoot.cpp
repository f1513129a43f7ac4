// The first two states: a black screen, then the primary initialisation.
#include "game/media/VyrMediaGraphics.h"
#include "game/shell/states/ProgState.h"
#include "game/shell/states/ProgStates.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/ShellStartup.h"
#include "support/utilTrace.h"

// Keeps the black frame and the initialisation in separate states, so that one frame ends before
// InitInit starts.
VYR_TRACE_MODULE("ProgStatesBoot")

namespace {

void FillBlack() {
  if (Shell.GameGraphics != nullptr)
    Shell.GameGraphics->SurfaceFillBlack(Shell.GameGraphics->BackBuffer);
}

}  // namespace

void ProgStateFromBootup() {
  VYR_TRACE();
  FillBlack();
  ChangeProgState(StatePrimaryInit);
}

void ProgStatePrimaryInit() {
  VYR_TRACE();
  FillBlack();
  // InitPrimary runs only after InitInit answers true; if either answers false, no next state is
  // set here.
  if (InitInit() && InitPrimary()) ChangeProgState(StatePreIntroInit);
}
