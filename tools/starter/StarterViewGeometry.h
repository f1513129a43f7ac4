// The screen geometry of the starter installation: where the dungeon view
// draws things on each visible tile, the wall faces and their fittings, and
// the boxes of the character sheet. It matches the default wallset's faces
// and the drawing points the pictures were made for.
#pragma once

#include <cstdint>

constexpr int StarterViewPositions = 14;  // tiles 1 to 14; entry 0 unused
constexpr int StarterViewSlots = 9;
constexpr int StarterWallFaces = 13;  // faces 1 to 13; entry 0 unused
constexpr int StarterSheetPoints = 64;

struct StarterViewPoint {
  int16_t x;
  int16_t y;
  int16_t slot;  // distance slot, -1: nothing is drawn there
};

// Wall area (x, y, width, height), then the centre of a wall fitting on the
// face (x, y) and the distance slot it is drawn at (-1: not drawn).
struct StarterWallRecord {
  int16_t x, y, width, height;
  int16_t itemX, itemY, itemSlot;
};

struct StarterViewGeometry {
  // 0-29 the carried-object boxes, 30 the eye, 31 the mouth, 32-39 a
  // container's boxes: top-left corners of 32 x 32 boxes relative to the
  // view's corner; 40-63 the spell book's runes, relative to the book's
  // picture.
  int16_t sheet[StarterSheetPoints][2];
  StarterViewPoint placements[StarterViewPositions + 1][StarterViewSlots];
  StarterWallRecord walls[StarterWallFaces + 1];
  // Two further records of six values that nothing in the view reads; zero.
  int16_t extra[2][6];
};

// Built from the depth planes and from the wall faces of the inventory.
const StarterViewGeometry& StarterGeometry();
