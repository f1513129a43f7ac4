/*
 * Works out the anchors of the screen's parts as the corner of the centred game area plus fixed
 * offsets, and returns them without touching the ScreenLayout global.
 */
#include "game/shell/panels/ScreenLayout.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("ScreenLayout")

namespace {

ScreenPoint At(int32_t x, int32_t y) {
  return ScreenPoint{static_cast<int16_t>(x), static_cast<int16_t>(y)};
}

}  // namespace

ScreenLayoutRecord ScreenLayout{};

ScreenLayoutRecord ComputeScreenLayout(int32_t width, int32_t height) {
  VYR_TRACE(width, height);
  // On 800 x 600 the corner is (80, 100), which puts the panels' column at x 546; a screen
  // narrower than the game area gives a negative corner.
  const int32_t xo = (width - GameAreaWidth) / 2;
  const int32_t yo = (height - GameAreaHeight) / 2;
  ScreenLayoutRecord layout;
  layout.GameArea = At(xo, yo);
  layout.DungeonView = At(xo + DungeonViewLeft, yo + DungeonViewTop);
  layout.ItemText = At(xo + PanelsLeft, yo + 66);
  layout.SpellPanel = At(xo + PanelsLeft, yo + SpellPanelTop);
  layout.ActionsPanel = At(xo + PanelsLeft, yo + ActionsPanelTop);
  layout.MovementArrows = At(xo + PanelsLeft, yo + MovementArrowsTop);
  layout.Messages = At(xo, yo + 346);
  layout.MarchingOrder = At(xo + 562, yo);
  layout.PartyEditor = At(xo + 16, yo + 128);
  return layout;
}
