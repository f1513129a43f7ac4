// The character sheet's boxes as the starter installation lays them out: a
// figure of worn places on the left, the backpack across the top right, the
// eye and the mouth above the hands, and a container's places in the
// sub-view below the backpack. The starter writes them into the
// installation's view geometry, where the game's drawing and clicks read
// them, and the soak's monkey aims at them.
#pragma once

#include <cstdint>

// A box's side, in pixels, where the clicks find it.
constexpr int32_t SheetBoxSize = 32;
// The boxes: 0-29 the carried places by slot, 30 the eye, 31 the mouth,
// 32-39 the places of a container in the action hand.
constexpr int32_t SheetBoxCount = 40;
constexpr int32_t SheetEyeBox = 30, SheetMouthBox = 31, SheetContainerBox = 32;

struct SheetBoxCorner {
  int32_t x;  // from the dungeon view's corner
  int32_t y;
};

constexpr SheetBoxCorner StarterSheetBox(int32_t box) {
  constexpr int32_t columns[3] = {14, 52, 90};
  constexpr int32_t rows[5] = {24, 60, 96, 132, 168};
  // Head, body, legs, feet, left hand, right hand, neck, pouch, second
  // pouch, sheath, and three more carrying places: their column and row.
  constexpr int32_t worn[13][2] = {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {0, 2}, {2, 2}, {0, 1},
                                   {0, 3}, {0, 4}, {2, 1}, {2, 3}, {1, 4}, {2, 4}};
  constexpr int32_t backpackFirst = 13, backpackRow = 8;
  if (box < backpackFirst) return {columns[worn[box][0]], rows[worn[box][1]]};
  if (box == backpackFirst) return {128, 24};
  if (box < SheetEyeBox) {
    const int32_t place = box - backpackFirst - 1;
    return {170 + 34 * (place % backpackRow), place < backpackRow ? 24 : 58};
  }
  if (box == SheetEyeBox) return {columns[0], rows[0]};
  if (box == SheetMouthBox) return {columns[2], rows[0]};
  const int32_t place = box - SheetContainerBox;
  return {244 + 40 * (place % 4), 150 + 40 * (place / 4)};
}
