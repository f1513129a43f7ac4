/*
 * Draws the mouse pointer into the back buffer and keeps a copy of what lay beneath it.
 * DrawMouseInGame picks the shape from the pointer's position and the party's state; each shape
 * function then checks that drawing is possible, calls DrawMouseBuffer and draws shadow and
 * picture. DrawMouseBuffer must come before the drawing, or the saved copy would contain the new
 * pointer itself. The surface and the rectangle in saveUnder carry that copy from one frame to the
 * next.
 */
#include "game/shell/input/ShellPointer.h"

#include <algorithm>

#include "data/VyrData.h"
#include "game/media/VyrMediaBitmaps.h"
#include "game/media/VyrMediaGraphics.h"
#include "game/shell/states/ProgStatesDungeon.h"
#include "game/shell/panels/ScreenLayout.h"
#include "game/shell/ShellConfig.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/panels/ShellGraphics.h"
#include "game/shell/panels/ShellModuleGraphics.h"
#include "game/shell/input/ShellMouse.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellPointer")

namespace {

constexpr float shadowStrength = 128.0f;
constexpr int32_t shadowShift = 4;
constexpr int32_t objectShift = 16;
constexpr int32_t figureShiftX = 19;
constexpr int32_t figureShiftY = 14;
constexpr int32_t panelsLeft = 562;  // the marching order and the panels below it

// The saved pixels start at the surface's top left corner; the rectangle tells both where they
// belong on the back buffer and how much of the surface is valid.
struct SaveUnder {
  MediaSurface* surface = nullptr;
  MediaRect saved{};  // the back-buffer rectangle last saved; empty when none
};
SaveUnder saveUnder;

// A bitmap with its shadow, the shadow shifted down and right.
void DrawWithShadow(BitmapDefinition* bitmap, int32_t x, int32_t y, int16_t phase) {
  // By now the caller has already run DrawMouseBuffer, so even without a bitmap the old pointer is
  // gone from the screen.
  if (bitmap == nullptr) return;
  MediaSurface* back = Graphics()->BackBuffer;
  // The shadow goes first, so that the picture covers it where the two overlap.
  DrawBitmap(back, bitmap, 0, x + shadowShift, y + shadowShift, BlitModeShadow, shadowStrength,
             phase, false);
  DrawBitmap(back, bitmap, 0, x, y, BlitModeNormal, 0.0f, phase, false);
}

void DrawTileWithShadow(const TilePointer* cell, int32_t x, int32_t y) {
  if (cell == nullptr || cell->tile == nullptr) return;
  MediaSurface* back = Graphics()->BackBuffer;
  DrawTile(back, cell, x + shadowShift, y + shadowShift, BlitModeShadow, shadowStrength);
  DrawTile(back, cell, x, y, BlitModeNormal, 0.0f);
}

// DrawMouseBuffer and the drawing helpers use the graphics and the back buffer without a test of
// their own, so each shape function asks this first.
bool CanDraw() {
  return Shell.AppActive && Graphics() != nullptr && Graphics()->BackBuffer != nullptr;
}

// Before a module is loaded the arrow is an installation tile.
void DrawInstallationArrow() {
  // The pointer setting indexes this table directly, so its order must follow the setting's
  // values. A setting out of range gives the PC arrow.
  static constexpr WellKnownTileSlot arrows[] = {TileMouseArrowPC, TileMouseArrowST,
                                                 TileMouseArrowAmiga};
  const int32_t style = GameSettings.pointer >= PointerPC && GameSettings.pointer <= PointerAmiga
                            ? GameSettings.pointer
                            : PointerPC;
  TileDefinition* tile = GameData != nullptr ? GameData->wellKnownTiles[arrows[style]] : nullptr;
  if (tile == nullptr || tile->handle == nullptr) return;
  const TilePointer cell{0, 0, tile};
  DrawTileWithShadow(&cell, Mouse.PointerX, Mouse.PointerY);
}

// The module's own arrow comes before the shared one. GameModule is used unchecked, so a caller
// must know that a module is loaded.
BitmapDefinition* ArrowBitmap() {
  BitmapDefinition* own = GameModule->graphicsMisc()[MiscMousePointer];
  if (own != nullptr) return own;
  return GameData != nullptr ? GameData->currentPointers[CurrentPointerArrow] : nullptr;
}

// A leader without a hand bitmap, or a party without a leader, gets the shared hand.
BitmapDefinition* HandBitmap(const PartyRecord& party) {
  if (party.leader != nullptr) {
    BitmapDefinition* own = BitmapNumbered(party.leader->handMouseBitmap);
    if (own != nullptr) return own;
  }
  return GameData != nullptr ? GameData->currentPointers[CurrentPointerHand] : nullptr;
}

int32_t PartySlotOf(const PartyRecord& party, const CharacterRecord* member) {
  for (int32_t slot = 0; slot < PartySlotCount; ++slot) {
    if (party.members[slot] == member) return slot;
  }
  return -1;
}

}  // namespace

void DrawMouseBuffer(int32_t x, int32_t y) {
  VyrMediaGraphics* graphics = Graphics();
  MediaSurface* back = graphics->BackBuffer;
  if (saveUnder.surface == nullptr) {
    graphics->SurfaceCreate(&saveUnder.surface, PointerBufferWidth, PointerBufferHeight);
    if (saveUnder.surface == nullptr) return;
  }
  const MediaRect& saved = saveUnder.saved;
  // On a full redraw the saved pixels are out of date and are not put back. Otherwise this must
  // happen before the new save: where the two places overlap, the copy would else pick up the old
  // pointer.
  if (!Shell.RedrawRequested && saved.right > saved.left && saved.bottom > saved.top) {
    graphics->DrawBlk(saveUnder.surface, back, saved.left, saved.top,
                      MediaRect{0, 0, saved.right - saved.left, saved.bottom - saved.top}, true);
  }
  // Only what lies on the back buffer is saved, so neither copy reaches
  // past its right or bottom edge.
  const int32_t left = std::max(x, 0), top = std::max(y, 0);
  // On a back buffer 640 wide, x 620 gives a right edge of 640, so 20 of the 42 columns are saved.
  const int32_t right = std::min(left + PointerBufferWidth, back->width);
  const int32_t bottom = std::min(top + PointerBufferHeight, back->height);
  // Past the right or bottom edge the rectangle becomes empty instead of inverted, and the next
  // frame then puts nothing back.
  saveUnder.saved = MediaRect{left, top, std::max(left, right), std::max(top, bottom)};
  if (right > left && bottom > top) {
    graphics->DrawBlk(back, saveUnder.surface, 0, 0, saveUnder.saved, true);
  }
}

void FreeMousePointerBuffer() {
  VYR_TRACE();
  if (saveUnder.surface != nullptr && Graphics() != nullptr) {
    Graphics()->SurfaceDestroy(&saveUnder.surface);
  }
  // The rectangle is emptied along with the surface, so a later draw makes a new surface and does
  // not restore from it before something was saved.
  saveUnder = SaveUnder();
}

void DrawMousePointer() {
  VYR_TRACE(Mouse.PointerX, Mouse.PointerY);
  if (!CanDraw()) return;
  DrawMouseBuffer(Mouse.PointerX, Mouse.PointerY);
  if (GameModule == nullptr) {
    DrawInstallationArrow();
  } else {
    DrawWithShadow(ArrowBitmap(), Mouse.PointerX, Mouse.PointerY, 0);
  }
}

void DrawMouseHand(BitmapDefinition* bitmap) {
  VYR_TRACE(bitmap);
  if (!CanDraw()) return;
  DrawMouseBuffer(Mouse.PointerX, Mouse.PointerY);
  DrawWithShadow(bitmap, Mouse.PointerX, Mouse.PointerY, 0);
}

void DrawMouseObject(int16_t objectType, int16_t randomValue) {
  VYR_TRACE(objectType, randomValue);
  if (!CanDraw() || GameData == nullptr) return;
  const ObjectDefinition* type = TableRecord(GameData->objects, objectType);
  // The picture's corner lies 16 pixels left of and above the pointer, and the save uses that
  // corner too, so that it covers what is drawn. It may be negative near the edge; DrawMouseBuffer
  // clips it.
  const int32_t x = Mouse.PointerX - objectShift, y = Mouse.PointerY - objectShift;
  DrawMouseBuffer(x, y);
  if (type != nullptr) DrawWithShadow(BitmapNumbered(type->icon), x, y, randomValue);
}

void DrawMousePosnMan(CharacterRecord* member) {
  VYR_TRACE(member);
  if (!CanDraw() || GameModule == nullptr || GameData == nullptr) return;
  const int32_t x = Mouse.PointerX - figureShiftX, y = Mouse.PointerY - figureShiftY;
  DrawMouseBuffer(x, y);
  const int32_t slot = PartySlotOf(GameModule->party, member);
  // The member's place in the party picks the figure. A member no longer in the party has no slot,
  // and only the old pointer is removed.
  const InterfaceDefinition* figure = slot >= 0 ? GameData->furtherElements[slot] : nullptr;
  if (figure != nullptr) DrawTileWithShadow(figure->cell, x, y);
}

void DrawMouseInGame() {
  VYR_TRACE(Mouse.PointerX, Mouse.PointerY);
  // While something is held pressed or eaten no pointer is drawn, and the saved rectangle stays
  // untouched for a later frame.
  if (Mouse.ExaminePressed || Mouse.MouthPressed || Mouse.WallPressed || ConsumeAnimationStep != 0)
    return;
  if (GameModule == nullptr) {
    DrawMousePointer();
    return;
  }
  const PartyRecord& party = GameModule->party;
  const ScreenPoint area = ScreenLayout.GameArea, view = ScreenLayout.DungeonView;
  const bool overViewOrPanels = Mouse.PointerX >= area.x && Mouse.PointerX < area.x + panelsLeft &&
                                Mouse.PointerY >= area.y && Mouse.PointerY < view.y + 272;
  if (!overViewOrPanels) {
    // Outside the view and the panels a held object is not shown; only a member being moved
    // replaces the arrow.
    if (party.positionChangeMember != nullptr) {
      DrawMousePosnMan(party.positionChangeMember);
    } else {
      DrawMousePointer();
    }
    return;
  }
  // Over the right-hand panels the pointer is always the arrow.
  if (Mouse.PointerX > view.x + 448 && Mouse.PointerY > view.y) {
    DrawMousePointer();
  } else if (party.mouseItem > 0 && GameModule->items[party.mouseItem].object >= 0) {
    const ItemRecord& item = GameModule->items[party.mouseItem];
    DrawMouseObject(item.object, item.randomValue);
  } else if (party.members[0] != nullptr) {
    // The first party place stands for the whole party here: when it is empty there is no hand to
    // show and the arrow is drawn.
    DrawMouseHand(HandBitmap(party));
  } else {
    DrawMousePointer();
  }
}
