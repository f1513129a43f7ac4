// What stands on a tile of the view: things hanging from the ceiling of the
// level above, floor fittings, objects, monsters, doors, flying spells,
// clouds and haze, each drawn from its placement (VyrMediaViewPlacement.h).
// Positions are the world's TilePositions; slots are ViewSlots: 0 far-left
// corner, 1 far-right, 2 near-right, 3 near-left, 4 far side, 5 right side,
// 6 near side, 7 left side, 8 centre.
#pragma once

#include <cstdint>

#include "game/media/view/VyrMediaViewPlacement.h"

constexpr int32_t ViewSlotCentre = 8;
constexpr int32_t TilePositionSlots = 9;

// The TilePosition that shows at a ViewSlot for the party's facing.
int32_t PositionOfViewSlot(int32_t viewSlot, int32_t facing);

// --- The tile (VyrMediaViewTile.cpp) ---
// The contents of the cell at view position v; on the party's own tile
// also those of the party's-tile cell.
void DrawDungeonTile(int32_t v, int16_t firstItem, int32_t x, int32_t y, uint8_t level);
// The things that floor items of the cell above show on this cell's ceiling.
void DrawDungeonTileCeiling(int32_t v, int32_t x, int32_t y, uint8_t level);
// Draws the cell's plain floor fittings at once and marks, by TilePosition,
// where anything else lies.
void DrawDungeonTileFloor(int32_t v, int32_t x, int32_t y, uint8_t level, bool onTable,
                          bool (&marked)[TilePositionSlots]);
// The items of one TilePosition of the cell, shown at the ViewSlot; the
// last call of a tile draws the centre's monsters and clouds again.
void DrawDungeonCorner(int32_t position, int32_t v, int16_t firstItem, int32_t viewSlot,
                       bool last, bool onTable);

// --- Objects, monsters, floor fittings and spells (VyrMediaViewItems.cpp) ---
ViewPlacement PlaceDungeonCeilingItem(int16_t item, int32_t v);
// A monster, standard object or floor item.
ViewPlacement PlaceDungeonItem(int16_t item, int32_t v, int32_t viewSlot, bool onTable);
void DrawDungeonItem(int16_t item, int32_t v, int32_t viewSlot, bool onTable);
// A flying spell, its size growing with its power; the placement is that
// of the scaled picture.
ViewPlacement PlaceDungeonSpell(int16_t item, int32_t v, int32_t viewSlot);
void DrawDungeonSpell(int16_t item, int32_t v, int32_t viewSlot);

// --- Doors (VyrMediaViewDoors.cpp) ---
// The whole door as it stands closed; the draw shows the part its state
// and opening style leave, and the window spell's look through it.
ViewPlacement PlaceDungeonDoor(int16_t item, int32_t v);
void DrawDungeonDoor(int16_t item, int32_t v);

// --- Clouds (VyrMediaViewClouds.cpp) ---
// A cloud on the tile at v; on the party's own tile it fills the view.
ViewPlacement PlaceDungeonCloud(int16_t item, int32_t v);
void DrawDungeonCloud(int16_t item, int32_t v);
// A cloud on the tile of front face k, seen against the wall.
ViewPlacement PlaceDungeonWallCloud(int16_t item, int32_t k);
void DrawDungeonWallCloud(int16_t item, int32_t k, uint8_t side);

// --- Haze (VyrMediaViewHaze.cpp) ---
// The active hazes of the cell over the faces of view position v.
void DrawDungeonTileHaze(int32_t v, int32_t x, int32_t y, uint8_t level);
// One haze over wall face |k| (mirrored for k < 0), or over the whole view
// for k = 0; the placement is the area it covers.
ViewPlacement PlaceBlueHaze(int32_t k, int16_t item);
void DrawBlueHaze(int32_t k, int16_t item);
