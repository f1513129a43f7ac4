// Pruning the catalogue once the module is loaded: the object types and
// bitmaps that neither the installation's fixed roles nor the module refer
// to are freed (their slots stay empty, so numbers keep their meaning); and,
// when the party enters the dungeon, the installation's tiles needed only
// before play.
#pragma once

#include <cstdint>
#include <vector>

// How many object types and bitmaps the catalogue held before and after
// the last pruning.
struct PruneCounts {
  int32_t objectsBefore = 0;
  int32_t objectsAfter = 0;
  int32_t bitmapsBefore = 0;
  int32_t bitmapsAfter = 0;
};
extern PruneCounts LastPrune;

// A mark per object type: the types that the loaded module keeps.
std::vector<uint8_t> MarkUsedObjects();
// A mark per bitmap: those referenced or kept.
std::vector<uint8_t> MarkUsedBitmaps();

void UnLoadObjects();
void UnLoadBitmaps();
void UnLoadTiles();
