#include "game/media/view/VyrMediaView.h"

#include <algorithm>
#include <cstdlib>

#include "data/VyrData.h"
#include "game/media/MediaHost.h"
#include "game/media/VyrMediaBitmaps.h"
#include "game/media/view/VyrMediaDistance.h"
#include "game/media/VyrMediaGraphics.h"
#include "game/media/view/VyrMediaViewTile.h"
#include "game/media/view/VyrMediaViewWalls.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrMediaView")

namespace {

// Where each view position lies: tiles ahead of the party and to its right.
struct TilePlace {
  int32_t ahead;
  int32_t right;
};
constexpr TilePlace tilePlaces[ViewPositionTiles + 1] = {
    {0, 0},  {3, -2}, {3, -1}, {3, 0}, {3, 1}, {3, 2}, {2, -1}, {2, 0},
    {2, 1},  {1, -1}, {1, 0},  {1, 1}, {0, -1}, {0, 0}, {0, 1},
};
constexpr int32_t stepX[4] = {0, 1, 0, -1};
constexpr int32_t stepY[4] = {-1, 0, 1, 0};

// Program states in which the party's own tile is always drawn.
constexpr int32_t ownTileStates[] = {MediaInDungeonState,   MediaAltarLightningState, MediaAltarExplodeState,
                                     MediaFallDownPitState, MediaFuseEndingState,     MediaEscapeEndingState};

constexpr int32_t darkBandLight = 16;
constexpr int16_t darkBandAlpha = 128;
constexpr int32_t normalLightLow = 255, normalLightHigh = 510, brightestLight = 1020;
constexpr int32_t wakingTicks = 75;

constexpr int frontFar = 9, frontMiddle = 11;

// One visible tile: its cell, what lies on it and the wallset in force there.
struct ViewTile {
  int32_t x;
  int32_t y;
  int16_t firstItem;
  bool solid;
  WallsetDefinition* wallset;
};

struct ViewTiles {
  ViewTile tiles[ViewPositionTiles + 1];
  uint8_t level;
  // Side codes: of the left tiles' faces, the right tiles' and the front faces.
  uint8_t leftSide;
  uint8_t rightSide;
  uint8_t frontSide;
};

// Cells off the level count as rock.
ViewTiles SetUpTiles(VyrModule& module) {
  VYR_TRACE();
  ViewTiles view{};
  const PartyRecord& party = module.party;
  const int32_t facing = party.facing & 3;
  view.level = party.level;
  view.leftSide = static_cast<uint8_t>(TilePositionNorth + (facing + 1) % 4);
  view.rightSide = static_cast<uint8_t>(TilePositionNorth + (facing + 3) % 4);
  view.frontSide = static_cast<uint8_t>(TilePositionNorth + (facing + 2) % 4);
  const LevelRecord* level =
      party.level < module.levelCount ? module.levels[party.level] : nullptr;
  const int32_t right = (facing + 1) % 4;
  for (int32_t v = 1; v <= ViewPositionTiles; ++v) {
    ViewTile& tile = view.tiles[v];
    tile.x = party.x + tilePlaces[v].ahead * stepX[facing] + tilePlaces[v].right * stepX[right];
    tile.y = party.y + tilePlaces[v].ahead * stepY[facing] + tilePlaces[v].right * stepY[right];
    const bool inside = level != nullptr && tile.x >= 0 && tile.y >= 0 && tile.x < level->width &&
                        tile.y < level->height;
    tile.firstItem = inside ? module.FirstItemOnTile(static_cast<uint8_t>(tile.x),
                                                     static_cast<uint8_t>(tile.y), party.level)
                            : int16_t{0};
    tile.solid = !inside || level->drawn[tile.y * level->width + tile.x] != 0;
    tile.wallset = GetTileWallset(tile.firstItem);
  }
  return view;
}

void Tile(const ViewTiles& view, int32_t v) {
  const ViewTile& tile = view.tiles[v];
  DrawDungeonTile(v, tile.firstItem, tile.x, tile.y, view.level);
}

void Wall(const ViewTiles& view, int32_t k, int32_t v, uint8_t side) {
  const ViewTile& tile = view.tiles[v];
  if (tile.solid) DrawDungeonWall(k, tile.firstItem, side, tile.wallset);
}

// A pair of tiles left and right in a row, then their faces towards the
// centre: face k of the left one and its mirrored twin of the right one.
void SidePair(const ViewTiles& view, int32_t left, int32_t right, int32_t k) {
  Tile(view, left);
  Tile(view, right);
  Wall(view, k, left, view.leftSide);
  Wall(view, -k, right, view.rightSide);
}

// The centre tile of a row, then the front faces of the tiles beside it.
void FrontRow(const ViewTiles& view, int32_t left, int32_t centre, int32_t right, int32_t k) {
  Tile(view, centre);
  Wall(view, k, left, view.frontSide);
  Wall(view, -k, right, view.frontSide);
}

// Darkens the rows of a front face's wall area to half.
void DarkBand(VyrMediaGraphics& graphics, int32_t face) {
  VYR_TRACE(face);
  const ViewWall wall = ViewWallRecord(face);
  graphics.SurfaceFillRect(graphics.Scratch2, 0, 0, ViewWidth, wall.height, 1);
  graphics.DrawTransAlpha(graphics.Scratch2, graphics.ViewSurface, 0, wall.y,
                          MediaRect{0, 0, ViewWidth, wall.height}, darkBandAlpha);
}

bool OwnTileShown(const VyrModule& module) {
  const int32_t state = HostProgState();
  if (std::find(std::begin(ownTileStates), std::end(ownTileStates), state) !=
      std::end(ownTileStates)) {
    return true;
  }
  return module.autoEquip == 0 || module.party.hasLeader == 0;
}

// The view to the back buffer: plain in normal light, else faded or
// lightened; while the party wakes slowly the light rises from half.
void CopyWithLight(VyrMediaGraphics& graphics) {
  VYR_TRACE();
  int32_t light = HostLightLevel();
  const int32_t countdown = HostWakingCountdown();
  const int32_t x = HostViewOriginX(), y = HostViewOriginY();
  const MediaRect rect{0, 0, ViewWidth, ViewHeight};
  const bool normal = light >= normalLightLow && light <= normalLightHigh;
  if (!(normal && countdown == 0) && HostSettings().slowWaking) {
    const int32_t half = light / 2;
    light = half + (wakingTicks - countdown) * half / wakingTicks;
  }
  if (light < normalLightLow) {
    graphics.ProgFade(graphics.ViewSurface, graphics.BackBuffer, x, y, rect, light);
  } else if (light > normalLightHigh) {
    graphics.ProgLight(graphics.ViewSurface, graphics.BackBuffer, x, y, rect,
                       (std::min(light, brightestLight) - normalLightHigh) / 2);
  } else {
    graphics.DrawBlk(graphics.ViewSurface, graphics.BackBuffer, x, y, rect, true);
  }
}

// The place of the window in front of the party: the window bitmap's size,
// centred on the front wall's bitmap in its wall area. False when either
// bitmap is missing.
bool WindowRect(const WallsetDefinition* windowSet, MediaRect* rect, BitmapDefinition** window) {
  const WallsetDefinition* level = HostCurrentWallset();
  *window = windowSet != nullptr ? BitmapNumbered(windowSet->window) : nullptr;
  const BitmapDefinition* wall = level != nullptr ? BitmapNumbered(level->mainWalls[ViewFrontFace])
                                                  : nullptr;
  if (*window == nullptr || wall == nullptr) return false;
  const ViewWall front = ViewWallRecord(ViewFrontFace);
  const int32_t width = (*window)->widths[0], height = (*window)->heights[0];
  rect->left = front.x + wall->widths[0] / 2 - width / 2;
  rect->top = front.y + wall->heights[0] / 2 - height / 2;
  rect->right = rect->left + width;
  rect->bottom = rect->top + height;
  return true;
}

// Where the window is kept in Scratch2: its bottom-right corner.
MediaRect CornerRect(const VyrMediaGraphics& graphics, const MediaRect& window) {
  const int32_t width = window.right - window.left, height = window.bottom - window.top;
  const int32_t left = graphics.Scratch2->width - width, top = graphics.Scratch2->height - height;
  return MediaRect{left, top, left + width, top + height};
}

}  // namespace

ViewWall ViewWallRecord(int32_t face) {
  const VyrData* data = HostData();
  const int32_t index = std::abs(face);
  if (data == nullptr || index < 1 || index > 13) return ViewWall{0, 0, 0, 0, -1, -1, -1};
  const int16_t* values = data->view.walls[index].values;
  return ViewWall{values[0], values[1], values[2], values[3], values[4], values[5], values[6]};
}

void DrawDungeonView() {
  VYR_TRACE();
  VyrMediaGraphics* graphics = HostGraphics();
  VyrModule* module = HostModule();
  if (graphics == nullptr || module == nullptr || graphics->ViewSurface == nullptr ||
      graphics->Scratch2 == nullptr || graphics->BackBuffer == nullptr) {
    return;
  }
  const ViewTiles view = SetUpTiles(*module);
  const ViewTile* t = view.tiles;
  const bool darkBands = HostLightLevel() == darkBandLight;
  const bool window = module->party.windowTimer > 0 && t[ViewAheadTile].solid;

  graphics->SurfaceFillRect(graphics->ViewSurface, 0, 0, ViewWidth, ViewHeight, 1);
  WallsetDefinition* wallsets[ViewPositionTiles + 1] = {};
  for (int32_t v = 1; v <= ViewPositionTiles; ++v) wallsets[v] = t[v].wallset;
  DrawDungeonRoof(wallsets);
  DrawDungeonFloor(wallsets);

  // Back to front, row by row.
  SidePair(view, 1, 5, 1);
  SidePair(view, 2, 4, 2);
  FrontRow(view, 2, 3, 4, 8);
  Wall(view, frontFar, 3, view.frontSide);
  if (darkBands) DarkBand(*graphics, frontFar);
  SidePair(view, 6, 8, 4);
  FrontRow(view, 6, 7, 8, 10);
  Wall(view, frontMiddle, 7, view.frontSide);
  if (darkBands) DarkBand(*graphics, frontMiddle);
  SidePair(view, 9, 11, 5);
  FrontRow(view, 9, ViewAheadTile, 11, 12);
  if (window) DrawDungeonWallWindow1(t[ViewAheadTile].wallset);
  Wall(view, ViewFrontFace, ViewAheadTile, view.frontSide);
  SidePair(view, 12, 14, 6);
  if (OwnTileShown(*module)) Tile(view, ViewOwnTile);
  if (window) DrawDungeonWallWindow2();

  CopyWithLight(*graphics);
}

void DrawDungeonWallWindow1(const WallsetDefinition* wallset) {
  VYR_TRACE(wallset);
  MediaRect rect{};
  BitmapDefinition* window = nullptr;
  if (WindowRect(wallset, &rect, &window)) KeepWindowView(rect, window);
}

void DrawDungeonWallWindow2() {
  VYR_TRACE();
  MediaRect rect{};
  BitmapDefinition* window = nullptr;
  if (WindowRect(HostCurrentWallset(), &rect, &window)) RestoreWindowView(rect);
}

void KeepWindowView(const MediaRect& rect, BitmapDefinition* window) {
  VYR_TRACE(rect.left, rect.top, window);
  VyrMediaGraphics* graphics = HostGraphics();
  if (graphics == nullptr) return;
  const MediaRect corner = CornerRect(*graphics, rect);
  graphics->DrawBlk(graphics->ViewSurface, graphics->Scratch2, corner.left, corner.top, rect, true);
  DrawBitmap(graphics->Scratch2, window, 0, corner.left, corner.top, BlitModeNormal, 0.0f, 0,
             false);
}

void RestoreWindowView(const MediaRect& rect) {
  VYR_TRACE(rect.left, rect.top);
  VyrMediaGraphics* graphics = HostGraphics();
  if (graphics == nullptr) return;
  graphics->DrawTrans(graphics->Scratch2, graphics->ViewSurface, rect.left, rect.top,
                      CornerRect(*graphics, rect));
}
