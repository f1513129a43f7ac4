// The map view's drawing palette, one colour table: pens (a colour and a
// width), brushes (a colour, width 0) and, as entry 27, the font, whose
// painter is EditCommonContext's. Entries are numbered as the map view
// numbers them; the renderers and the arrows name them by these numbers.
#pragma once

#include <cstdint>

struct EditPaletteEntry {
  uint32_t colour;  // 0x00RRGGBB
  int32_t width;    // pens: pixels; brushes and the font: 0
};

enum EditPaletteIndex : int32_t {
  EditPenBlack = 1,          // backgrounds
  EditPenSolidTile = 2,      // 64, 64, 64
  EditPenOpenTile = 3,       // 180, 180, 180
  EditPenWhite = 4,          // frames, ticks, the tile tree's lines
  EditPenOutline = 5,        // white, 4 pixels: under arrows and labels
  EditPenDestroy = 6,        // arrows by trigger operation ...
  EditPenActivate = 7,
  EditPenDeactivate = 8,
  EditPenToggle = 9,
  EditPenTeleporter = 10,
  EditPenShop = 11,
  EditPenOtherLink = 12,
  EditBrushBlack = 13,
  EditBrushSolidTile = 14,
  EditBrushOpenTile = 15,
  EditBrushWhite = 16,
  EditPenDoorBox = 17,       // the highlight boxes of DrawTileItem ...
  EditPenWallBox = 18,
  EditPenFloorBox = 19,
  EditPenMonsterBox = 20,
  EditPenStandardBox = 21,
  EditBrushDoorBox = 22,
  EditBrushWallBox = 23,
  EditBrushFloorBox = 24,
  EditBrushMonsterBox = 25,
  EditBrushStandardBox = 26,
  EditPaletteFont = 27,
  EditPaletteSize = 28,  // entry 0 is not used
};

// The entry of a number; entry 0 (black, width 0) for a number outside.
const EditPaletteEntry& EditPalette(int32_t index);
inline uint32_t EditPaletteColour(int32_t index) { return EditPalette(index).colour; }
