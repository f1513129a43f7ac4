// The distance slots of bitmap records: their sizes, offsets, shades and
// scales, fixed once at start-up; and the fog they are shaded towards,
// taken from the wallset in force where the party stands.
#pragma once

#include <cstdint>

struct BitmapDefinition;
struct WallsetDefinition;

// Applies the table of distance slots to every record of the catalogue,
// after marking the bitmaps that wall items and doors show.
void PreScaleAllBitmaps();
// One slot's geometry from slot 0's, shrunk by the factors.
void PreScaleBitmap(BitmapDefinition* record, int16_t shade, float factorX, float factorY,
                    int32_t slot);
// Gives a record the two distance slots of a door bitmap.
void PreScaleDoorBitmap(BitmapDefinition* record);
// The shades towards the fog at the slot's left and right edges, 0 to 255.
void GetBitmapShades(const BitmapDefinition* record, int32_t slot, int32_t* left, int32_t* right);
// Takes the fog from the wallset in force on the party's tile; a new fog
// colour makes every kept distance copy be built again.
void UpdateShadeColour();
// The wallset in force on the cell whose first item is given: the last
// shown wallset-changing floor or wall item's, else the level's.
WallsetDefinition* GetTileWallset(int16_t item);
