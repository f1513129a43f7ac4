/*
 * Gives the state handlers their common drawing steps and the faded change of state. The drawing
 * goes to the back buffer of Shell.GameGraphics, which the frame loop flips after the handler
 * returns. Clearing and utility pictures do nothing without graphics, and a missing module yields
 * a null picture.
 */
#include "game/shell/states/ProgStatesShared.h"

#include "game/media/VyrFont.h"
#include "game/media/VyrMediaBitmaps.h"
#include "game/media/VyrMediaGraphics.h"
#include "game/shell/states/ProgState.h"
#include "game/shell/panels/ScreenLayout.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/input/ShellMouse.h"
#include "game/shell/input/ShellPointer.h"
#include "game/media/VyrMediaMessages.h"
#include "game/shell/screens/ShellEndings.h"
#include "game/shell/panels/ShellPanels.h"
#include "game/shell/screens/ShellScreenViews.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ProgStatesShared")

namespace {
constexpr uint32_t heldButtonRepeatMs = 100;
constexpr int clearColour = 1;
}  // namespace

void ClearBackBuffer() {
  VyrMediaGraphics* graphics = Shell.GameGraphics;
  if (graphics != nullptr) graphics->SurfaceFill(graphics->BackBuffer, clearColour);
}

// The order matters: the panels come first, the box covers them, and the masks go on last, over
// whatever the box left of the arrows, hands and spells.
void DrawGameScreenBackdrop(void (*drawBox)()) {
  VYR_TRACE();
  ClearBackBuffer();
  DrawBackgroundView();
  DrawMessageQueue();
  DrawArrowsView();
  DrawHandsView();
  DrawSpellsView();
  DrawPartyView(Shell.SheetMember);
  drawBox();
  MaskArrows();
  MaskHands();
  MaskSpells();
}

void RunListState(void (*drawList)()) {
  VYR_TRACE();
  // At exactly 100 ms nothing scrolls yet, at 101 it does. The redraw flag is raised here so that
  // the scrolled list is drawn in this same frame.
  if (Mouse.LeftButtonDown && Shell.StateTimer > heldButtonRepeatMs) {
    MouseLDownMenu();
    Shell.RedrawRequested = true;
  }
  if (Shell.RedrawRequested) {
    ClearBackBuffer();
    drawList();
  }
  DrawMousePointer();
}

BitmapDefinition* UtilityBitmap(int32_t which) {
  return GameModule != nullptr ? GameModule->graphicsUtility()[which] : nullptr;
}

void DrawUtilityBitmap(int32_t which) {
  VYR_TRACE(which);
  BitmapDefinition* bitmap = UtilityBitmap(which);
  if (bitmap == nullptr || Shell.GameGraphics == nullptr) return;
  DrawBitmap(Shell.GameGraphics->BackBuffer, bitmap, 0,
             ScreenLayout.GameArea.x + bitmap->offsetAX[0],
             ScreenLayout.GameArea.y + bitmap->offsetAY[0], BlitModeNormal, 0.0f, 0, false);
}

void FadeToState(int32_t state) {
  VYR_TRACE(state);
  FadeToBlack();
  ChangeProgState(state);
}

bool PointerIn(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  // With left 10 and right 20 the columns 10 to 19 count, so rectangles side by side share no
  // pixel.
  return Mouse.PointerX >= left && Mouse.PointerX < right && Mouse.PointerY >= top &&
         Mouse.PointerY < bottom;
}
