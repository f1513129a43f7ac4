// What the state handlers of the menus, the utility screens and the end of
// the game share: clearing the back buffer, the game screen behind the game
// menu's boxes, the list states, and the picture of a module's
// [Graphics - Utility] at its place.
#pragma once

#include <cstdint>
#include <string>

struct BitmapDefinition;

// [Graphics - Utility], in key order.
enum UtilityPicture : int32_t {
  UtilityPictureTablet,
  UtilityPictureTabletDescription,
  UtilityPictureTabletMakeNew,
  UtilityPictureTabletOracle,
  UtilityPictureTabletEntrance,
  UtilityPictureDescription,
  UtilityPictureMakeNew,
  UtilityPictureOracle,
  UtilityPictureScores,
  UtilityPictureGreatHall,
};

void ClearBackBuffer();
// The game screen (panels and messages) with the box drawn over it, the
// panels that cannot be used masked.
void DrawGameScreenBackdrop(void (*drawBox)());
// A list state's frame: a held left button keeps scrolling, a redraw
// clears and draws the list's box; the pointer always.
void RunListState(void (*drawList)());
// The module's utility picture; null without a module.
BitmapDefinition* UtilityBitmap(int32_t which);
// Drawn at the game-area origin plus its own offset.
void DrawUtilityBitmap(int32_t which);
// Fades to black, then changes the state.
void FadeToState(int32_t state);
// The won game's hall of fame goes into the module file: the compiled
// module DungeonFilePath names is loaded afresh (a missing one is a
// terminal error) and written back with the new table, but only while it
// is the module this game was played from (the bytes it read or wrote);
// another file there, and a test game's text, are never written, and the
// game keeps its module. Empty when the table was stored, else why it was
// not, a line each, as the hall of fame's screen tells it.
[[nodiscard]] std::string StoreHallOfFame();
// Whether the loaded module's hall of fame has no entry (true without one).
bool HallOfFameEmpty();
// Whether the pointer lies in the rectangle (right and bottom excluded).
bool PointerIn(int32_t left, int32_t top, int32_t right, int32_t bottom);
