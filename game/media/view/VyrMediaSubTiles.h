// Images derived from the catalogue's bitmaps rather than stored: the mask
// tiles of wall bitmaps, the perspective pieces of ceiling and floor
// bitmaps, and the farther views of a floor object type that gives only
// the nearest one. Each is a new catalogue record without a unique ID.
#pragma once

#include <cstdint>

#include "data/VyrDataRecords.h"

// Pieces of one ceiling or floor bitmap (entry 0 stays empty).
constexpr int SubTileCount = WallsetPiecesPerFacing;
// The view's width, which the pieces of a row span.
constexpr int32_t SubTileViewWidth = 448;
// The first of the pieces beyond the farthest row (15 to 19).
constexpr int32_t SubTileFirstFarPiece = 15;

// A tile in which every pixel under the bitmap is 0 and every other one
// the transparent colour; its colour key is colour 1.
void MakeWallMask(TilePointer** out, BitmapDefinition* bitmap);
// The 20 pieces of a ceiling or floor bitmap (number -1 for none); pieces
// the array held before are released.
void MakeSubTileRoof(int16_t bitmap, TilePointer** out);
void MakeSubTileFloor(int16_t bitmap, TilePointer** out);
// The box of the quadrilateral (x1, y1)-(x2, y2) over (x3, y3)-(x4, y4)
// with its slanted sides transparent.
void MakeSubTile(BitmapDefinition* bitmap, TilePointer** out, int32_t x1, int32_t y1, int32_t x2,
                 int32_t y2, int32_t x3, int32_t y3, int32_t x4, int32_t y4);
// A scaled copy for the view position of the bitmap that entry 10 of the
// floor type's list (indexed by view position) gives; null when the entry
// is set already or the list holds bitmaps of its own elsewhere.
BitmapDefinition* AddAutoScaleFloorBitmap(int16_t* list, int32_t position);
void AutoScaleSingleFloorBitmap(BitmapDefinition* source, BitmapDefinition* made, int32_t position);
// Sets every list entry that names a derived floor bitmap back to -1, so
// that a later sight derives it again; before the module goes, which frees
// the derived records under the lists of the object types the catalogue
// keeps.
void ForgetDerivedFloorBitmaps();

// The wall masks of the view's wall records 1 to 13 from the wallset's
// main wall bitmaps.
void MakeWallMasks(const WallsetDefinition& wallset);
// Releases the view's wall masks; before the module goes, which frees their
// tiles.
void FreeWallMasks();
// The wallset's 80 ceiling and 80 floor pieces, 20 for each facing.
void MakeWallsetPieces(WallsetDefinition& wallset);
// Releases what the game made for the wallset, its font and its pieces;
// before the module that added the wallset goes, which frees the record.
void FreeWallsetMedia(WallsetDefinition& wallset);
