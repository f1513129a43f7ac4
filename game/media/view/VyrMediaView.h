// The first-person view of the dungeon: the fourteen tiles in sight of the
// party, painted back to front into ViewSurface (ceiling and floor bands,
// tile contents, wall faces), the window spell's look through the front
// wall, and the copy to the back buffer in the view's light.
#pragma once

#include <cstdint>

#include "game/media/MediaSurface.h"

struct BitmapDefinition;
struct TilePointer;
struct WallsetDefinition;

constexpr int32_t ViewWidth = 448;
constexpr int32_t ViewHeight = 272;
// View positions 1 to 14: three rows of five, three and three tiles ahead,
// then the party's own row; 13 is the party's own tile.
constexpr int32_t ViewPositionTiles = 14;
constexpr int32_t ViewOwnTile = 13;
constexpr int32_t ViewAheadTile = 10;
// Pieces of a ceiling or floor row: 1 to 14 by view position, 15 to 19
// beyond the farthest row.
constexpr int32_t ViewBandPieces = 19;

// The wall record of a face (its magnitude, 1 to 13): the wall area and
// the point and distance slot of a fitting on it (-1: not drawn there).
struct ViewWall {
  int32_t x, y, width, height;
  int32_t itemX, itemY, itemSlot;
};
ViewWall ViewWallRecord(int32_t face);

void DrawDungeonView();

// The ceiling and floor bands for the wallsets of the fourteen tiles, in
// view position order (entry 0 unused; null draws nothing for that tile).
void DrawDungeonRoof(WallsetDefinition* const wallsets[ViewPositionTiles + 1]);
void DrawDungeonFloor(WallsetDefinition* const wallsets[ViewPositionTiles + 1]);
// A piece (1 to 19) of the wallset's ceiling or floor for the party's place
// and facing: the bitmap of its whole row (-1 none), the piece's tile (null
// none) and whether it is drawn mirrored.
void DrawDungeonRoofGetBitmap(const WallsetDefinition* wallset, int32_t piece, int16_t* whole,
                              TilePointer** tile, bool* mirrored);
void DrawDungeonFloorGetBitmap(const WallsetDefinition* wallset, int32_t piece, int16_t* whole,
                               TilePointer** tile, bool* mirrored);
// A piece at its own place, or mirrored across the view.
void DrawDungeonRoofSubTile(const TilePointer* tile, bool mirrored);
void DrawDungeonFloorSubTile(const TilePointer* tile, bool mirrored);

// The window spell: before the front wall is drawn, what lies behind it is
// kept in a corner of Scratch2 framed by the window bitmap of the wallset
// given; after it, that is put back over the wall. Nothing happens when
// the window or the front wall has no bitmap.
void DrawDungeonWallWindow1(const WallsetDefinition* wallset);
void DrawDungeonWallWindow2();
// The two halves of a look through: what the view shows in the rectangle
// is kept in the bottom-right corner of Scratch2 with the window picture
// over it, and later put back over what was drawn in between, where the
// window picture lets it show.
void KeepWindowView(const MediaRect& rect, BitmapDefinition* window);
void RestoreWindowView(const MediaRect& rect);
// The face of the wall directly ahead: clicks on the view are measured
// against it.
constexpr int32_t ViewFrontFace = 13;
