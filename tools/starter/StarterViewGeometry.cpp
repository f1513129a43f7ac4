#include "tools/starter/StarterViewGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "data/VyrDataSheetBoxes.h"
#include "support/utilTrace.h"
#include "tools/starter/recipes/StarterArt.h"
#include "tools/starter/recipes/StarterRuneBook.h"
#include "tools/starter/StarterInventory.h"

VYR_TRACE_MODULE("StarterViewGeometry")

namespace {

constexpr double viewCentre = 224.0;

// Tiles by view position: row (0 = the party's own, 3 = three ahead) and
// column (-2 to +2, negative to the left).
struct TilePlace {
  int row;
  int column;
};

const TilePlace tiles[StarterViewPositions + 1] = {
    {0, 0},  {3, -2}, {3, -1}, {3, 0}, {3, 1}, {3, 2}, {2, -1}, {2, 0},
    {2, 1},  {1, -1}, {1, 0},  {1, 1}, {0, -1}, {0, 0}, {0, 1},
};

// Offsets of the nine slots within a tile, in tiles: across (to the right)
// and deeper (away from the party).
struct SlotPlace {
  double across;
  double deeper;
};

const SlotPlace slots[StarterViewSlots] = {
    {-0.25, 0.25}, {0.25, 0.25}, {0.25, -0.25}, {-0.25, -0.25},  // corners: far left, far right, near right, near left
    {0.0, 0.25},   {0.25, 0.0},  {0.0, -0.25},  {-0.25, 0.0},    // sides: far, right, near, left
    {0.0, 0.0},                                                    // centre
};

// Floor row and tile width at a depth in planes, straight between planes.
double Lerp(double a, double b, double t) { return a + (b - a) * t; }

double FloorRowAt(double depth) {
  int plane = std::min(std::max(static_cast<int>(std::floor(depth)), 0), 3);
  return Lerp(StarterFloorRow(plane), StarterFloorRow(plane + 1), depth - plane);
}

double CeilingRowAt(double depth) {
  int plane = std::min(std::max(static_cast<int>(std::floor(depth)), 0), 3);
  return Lerp(StarterCeilingRow(plane), StarterCeilingRow(plane + 1), depth - plane);
}

double WidthAt(double depth) {
  int plane = std::min(std::max(static_cast<int>(std::floor(depth)), 0), 3);
  return Lerp(StarterPlaneWidth(plane), StarterPlaneWidth(plane + 1), depth - plane);
}

int16_t Round(double value) { return static_cast<int16_t>(std::lround(value)); }

// Doors and clouds are drawn at the scaling of their row.
int16_t RowSlot(int row) { return static_cast<int16_t>(row <= 1 ? 0 : row - 1); }

void FillPlacements(StarterViewGeometry& geometry) {
  VYR_TRACE();
  for (int v = 1; v <= StarterViewPositions; ++v) {
    for (int s = 0; s < StarterViewSlots; ++s) {
      double depth = tiles[v].row + 0.5 + slots[s].deeper;
      double x = viewCentre + (tiles[v].column + slots[s].across) * WidthAt(depth);
      StarterViewPoint& point = geometry.placements[v][s];
      point.x = Round(x);
      point.y = Round(FloorRowAt(depth));
      // Points well outside the view draw nothing.
      point.slot = (x < -40.0 || x > 448.0 + 40.0) ? int16_t{-1} : RowSlot(tiles[v].row);
    }
  }
}

// Faces by number, the inventory's picture of each, and where a fitting on
// it sits: the tile's column and row, and whether it is a front face.
struct FacePlace {
  const char* picture;
  int row;
  int column;
  bool front;
};

const FacePlace facePlaces[StarterWallFaces + 1] = {
    {nullptr, 0, 0, false},
    {"BITMAP_WALL_FAR3", 3, -2, false},  {"BITMAP_WALL_SIDE3", 3, -1, false}, {nullptr, 3, 0, false},
    {"BITMAP_WALL_SIDE2", 2, -1, false}, {"BITMAP_WALL_SIDE1", 1, -1, false}, {"BITMAP_WALL_SIDE0", 0, -1, false},
    {nullptr, 3, -2, true},              {"BITMAP_WALL_LEFT3", 3, -1, true},  {"BITMAP_WALL_FRONT3", 3, 0, true},
    {"BITMAP_WALL_LEFT2", 2, -1, true},  {"BITMAP_WALL_FRONT2", 2, 0, true},  {"BITMAP_WALL_LEFT1", 1, -1, true},
    {"BITMAP_WALL_FRONT1", 1, 0, true},
};

const StarterAsset* FindPicture(const char* id) {
  for (const StarterAsset& asset : StarterInventory()) {
    if (asset.uniqueId == id) return &asset;
  }
  return nullptr;
}

void FillWalls(StarterViewGeometry& geometry) {
  VYR_TRACE();
  for (int k = 1; k <= StarterWallFaces; ++k) {
    StarterWallRecord& wall = geometry.walls[k];
    wall.itemX = -1;
    wall.itemY = -1;
    wall.itemSlot = -1;
    const StarterAsset* picture =
        facePlaces[k].picture != nullptr ? FindPicture(facePlaces[k].picture) : nullptr;
    if (picture == nullptr) continue;
    wall.x = static_cast<int16_t>(picture->x);
    wall.y = static_cast<int16_t>(picture->y);
    wall.width = static_cast<int16_t>(picture->width);
    wall.height = static_cast<int16_t>(picture->height);
    // A front face stands at the tile's near plane; a side face's fitting
    // sits halfway along it, on the tile's inner edge.
    double depth = facePlaces[k].front ? facePlaces[k].row : facePlaces[k].row + 0.5;
    double across = facePlaces[k].front ? facePlaces[k].column : facePlaces[k].column + 0.5;
    double x = viewCentre + across * WidthAt(depth);
    double top = CeilingRowAt(depth);
    double bottom = FloorRowAt(depth);
    // Fittings beside the party are not drawn. The near face to the left
    // front has its centre off the view: its fittings are drawn at the
    // view's edge, partly seen, as a glance sideways would show them.
    if (facePlaces[k].row == 0) continue;
    wall.itemX = Round(std::max(x, 0.0));
    wall.itemY = Round(top + (bottom - top) * 0.45);
    wall.itemSlot = static_cast<int16_t>(facePlaces[k].row - 1);
  }
}

// The character sheet: its boxes (VyrDataSheetBoxes.h), the sub-view box
// (230 x 146 at 210, 96) below the backpack, and the spell book's runes.
void FillSheet(StarterViewGeometry& geometry) {
  VYR_TRACE();
  auto set = [&](int point, int x, int y) {
    geometry.sheet[point][0] = static_cast<int16_t>(x);
    geometry.sheet[point][1] = static_cast<int16_t>(y);
  };
  for (int box = 0; box < SheetBoxCount; ++box) set(box, StarterSheetBox(box).x, StarterSheetBox(box).y);
  // The spell book's runes lie in the book's picture, from its corner.
  for (int i = 0; i < 24; ++i) {
    set(SheetBoxCount + i, StarterRuneBookRunePoint(i).x, StarterRuneBookRunePoint(i).y);
  }
}

}  // namespace

const StarterViewGeometry& StarterGeometry() {
  VYR_TRACE();
  static const StarterViewGeometry geometry = [] {
    StarterViewGeometry made;
    std::memset(&made, 0, sizeof(made));
    FillPlacements(made);
    FillWalls(made);
    FillSheet(made);
    return made;
  }();
  return geometry;
}
