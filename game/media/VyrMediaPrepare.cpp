/*
 * Prepares the fonts, see-through pictures and wallset media that drawing needs from the loaded
 * module and data, and frees them again. Bitmaps are realised through RestoreBitmap before their
 * surfaces are keyed or handed to a font. The results are kept in Media and in the wallset
 * records, and the functions return early when the host has no module or data to offer.
 */
#include "game/media/VyrMediaPrepare.h"

#include <cstdint>
#include <iterator>

#include "data/VyrData.h"
#include "game/media/MediaGlobals.h"
#include "game/media/MediaHost.h"
#include "game/media/VyrFont.h"
#include "game/media/VyrMediaBitmaps.h"
#include "game/media/view/VyrMediaDistance.h"
#include "game/media/VyrMediaGraphics.h"
#include "game/media/view/VyrMediaSubTiles.h"
#include "module/VyrModule.h"
#include "support/utilMemory.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrMediaPrepare")

namespace {

// The colour that window pictures are seen through.
constexpr int seeThroughColour = 8;

// The window spell's door picture among the module's further bitmaps.
constexpr int spellWindowDoor = GraphicsKeyIndex(SectionGraphicsMisc, "SPELL_WINDOW_DOOR");
// Entries of the module's font bitmaps.
constexpr int mainFont = GraphicsKeyIndex(SectionGraphicsFonts, "MAIN");
constexpr int firstColourFont = GraphicsKeyIndex(SectionGraphicsFonts, "MAIN_COL_MENU_NORMAL");
// PrepareGameFont walks every entry from the first colour font to this one, so the section must
// keep them together and in variant order.
constexpr int lastColourFont = GraphicsKeyIndex(SectionGraphicsFonts, "MAIN_COL_MONSTERS_KILLED");
// The first four colour bitmaps give these variants; the rest follow from 26 on.
constexpr int32_t firstColourVariants[] = {22, 23, 25, 24};
constexpr int32_t furtherColourVariant = 26;

constexpr int32_t gameFontGap = 2;
constexpr int32_t wallFontGaps[] = {4, 14, 4};

// Realised, with the see-through colour as the key of every surface.
void SeeThrough(BitmapDefinition* bitmap) {
  VYR_TRACE(bitmap);
  VyrMediaGraphics* graphics = HostGraphics();
  if (graphics == nullptr || bitmap == nullptr) return;
  // Realising comes first so that the surfaces exist when their keys are set; slots that still
  // have none are passed over.
  RestoreBitmap(bitmap, bitmap->slotCount);
  for (int slot = 0; slot < BitmapSlotCount; ++slot) {
    MediaSurface* surface = SlotSurface(bitmap, slot);
    if (surface != nullptr) graphics->SetColourKey(surface, seeThroughColour);
  }
}

// A font of one colour with the bitmap's 32 x 3 glyph cells.
VyrFont* MakeFont(BitmapDefinition* bitmap, const int32_t (&gaps)[3], bool multiColour) {
  VYR_TRACE(bitmap, multiColour);
  VyrMediaGraphics* graphics = HostGraphics();
  if (graphics == nullptr || bitmap == nullptr) return nullptr;
  RestoreBitmap(bitmap, bitmap->slotCount);
  // Cell sizes are whole divisions, so a bitmap of 320 x 42 gives cells of 10 x 14 and leftover
  // pixels are ignored. Glyphs are taken from the surface in slot 0.
  return VYR_NEW(VyrFont, graphics, bitmap->widths[0] / FontColumns, bitmap->heights[0] / FontRows,
                 gaps[0], gaps[1], gaps[2], SlotSurface(bitmap, 0), multiColour);
}

}  // namespace

void PrepareGameFont() {
  VYR_TRACE();
  VyrModule* module = HostModule();
  if (module == nullptr) return;
  BitmapDefinition** fonts = module->graphicsFonts();
  // An existing game font is kept on a repeated call, while the colour variants below are set each
  // time.
  if (Media.GameFont == nullptr && fonts[mainFont] != nullptr) {
    Media.GameFont = MakeFont(fonts[mainFont], {gameFontGap, gameFontGap, gameFontGap}, true);
  }
  for (int entry = firstColourFont; entry <= lastColourFont; ++entry) {
    const int index = entry - firstColourFont;
    // Entries 0 to 3 take 22, 23, 25 and 24 from the table. Entry 4 gives 26 + 4 - 4 = 26, entry 5
    // gives 27, and so on.
    const int32_t variant = index < static_cast<int>(std::size(firstColourVariants))
                                ? firstColourVariants[index]
                                : furtherColourVariant + index - static_cast<int32_t>(
                                                                     std::size(firstColourVariants));
    InitFontCol(variant, fonts[entry]);
  }
}

void PrepareSpellWindowDoor() {
  VYR_TRACE();
  SeeThrough(SpellWindowDoor());
}

// Null without a module, which SeeThrough accepts.
BitmapDefinition* SpellWindowDoor() {
  VyrModule* module = HostModule();
  return module != nullptr ? module->graphicsMisc()[spellWindowDoor] : nullptr;
}

void PrepareWallsets() {
  VYR_TRACE();
  VyrData* data = HostData();
  if (data == nullptr) return;
  for (int i = 0; i < data->wallsets.count; ++i) {
    WallsetDefinition* wallset = data->wallsets.records[i];
    if (wallset == nullptr) continue;
    BitmapDefinition* font = BitmapNumbered(wallset->fontBitmap);
    if (font != nullptr) {
      // The old font is deleted before its replacement is stored, so that preparing again does not
      // leak it. A wallset whose font bitmap is not found keeps the font it has.
      VYR_DELETE(wallset->font);
      wallset->font = MakeFont(font, wallFontGaps, false);
    }
    SeeThrough(BitmapNumbered(wallset->window));
  }
  // The masks are made once, from the first wallset alone, and before any wallset's pieces. The
  // pieces have a loop of their own because the masks must come between them and the fonts and
  // windows of all sets.
  if (data->wallsets.count > 0 && data->wallsets.records[0] != nullptr) {
    MakeWallMasks(*data->wallsets.records[0]);
  }
  for (int i = 0; i < data->wallsets.count; ++i) {
    if (data->wallsets.records[i] != nullptr) MakeWallsetPieces(*data->wallsets.records[i]);
  }
}

void PrepareViewShading() {
  VYR_TRACE();
  // The shade colour is brought up to date before the scaling pass; keep this order, so that
  // whatever the pass derives from it is not stale.
  UpdateShadeColour();
  PreScaleAllBitmaps();
}

void FreeGameFonts() {
  VYR_TRACE();
  VYR_DELETE(Media.OracleFont);
  // PrepareGameFont builds a new font only when this pointer is null, so it relies on VYR_DELETE
  // clearing it.
  VYR_DELETE(Media.GameFont);
  VYR_DELETE(Media.ScrollFont);
}

void FreeViewMedia() {
  VYR_TRACE();
  VyrData* data = HostData();
  if (data == nullptr) return;
  // Undoes PrepareWallsets backwards: each set's media from the last to the first, then the masks.
  // With a count of 0 the loop does not run, but the masks and derived floor bitmaps are still
  // dropped.
  for (int i = data->wallsets.count - 1; i >= 0; --i) {
    if (data->wallsets.records[i] != nullptr) FreeWallsetMedia(*data->wallsets.records[i]);
  }
  FreeWallMasks();
  ForgetDerivedFloorBitmaps();
}
