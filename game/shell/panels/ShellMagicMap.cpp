/*
 * Paints a square of level cells into a scratch surface, then copies or shrinks it onto the back
 * buffer, and draws rune glyphs for the mapping timers and the spell book. DrawMagicMap goes
 * through the map cells row by row, MagicMapCell turns each into a level cell, and DrawMapCell
 * lays down the wall or floor picture and then the icons of the cell's item chain. ItemIcon
 * decides whether an item shows, with which icon and how turned. The party's mapping timers, read
 * from GameModule, pick the icons and light the indicators. The drawing helpers use GameModule
 * untested, so Level must have returned a record first.
 */
#include "game/shell/panels/ShellMagicMap.h"

#include <string>

#include "data/ObjectDefinitionFlags.h"
#include "data/VyrData.h"
#include "game/media/MediaHost.h"
#include "game/media/VyrMediaBitmaps.h"
#include "game/media/view/VyrMediaDistance.h"
#include "game/media/VyrMediaGraphics.h"
#include "game/shell/panels/ShellPanelDrawing.h"
#include "game/world/monsters/QuarterTurn.h"
#include "game/world/WorldState.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellMagicMap")

namespace {

constexpr int32_t CellSize = 16;
constexpr int32_t PictureInset = 2;
// One cell plus the picture inset, 16 + 2, so the mark begins 2 pixels up and left of the cell's
// pictures.
constexpr int32_t PartyMarkSize = 18;
constexpr int PartyMarkColour = 8;
constexpr int32_t FullSizeRadius = 3;
// Fitted to radius 7, whose map is 15 * 16 = 240 pixels wide. The source square runs from 7 to
// 235, centred on 121, which is also the centre of the middle cell's mark (112 + 9), and shrinks 2
// to 1.
constexpr int32_t HalfSizeSource = 228, HalfSizeInset = 7, HalfSizeShown = 114;
constexpr int32_t MapActiveColour = 51, MapInactiveColour = 52;
constexpr int32_t BookActiveColour = 53, BookShadowColour = 54, BookInactiveColour = 55;
constexpr int32_t SpellBookFirstPoint = 40;
constexpr int32_t RuneCount = 24;
constexpr char FirstRuneGlyph = 'a';
// Indexed by mapping timer. In the spell book's numbering from 'a' these are runes 18 to 21.
constexpr char MappingRuneGlyphs[MappingTimerCount] = {'s', 't', 'u', 'v'};
// The mapping timer whose run shows a kind's second icon.
constexpr int MonsterTimer = 0, FittingTimer = 1, ThingTimer = 2;

// The blit mode for d quarter turns.
int32_t QuarterTurns(int32_t d) {
  static const int32_t modes[4] = {BlitModeNormal, BlitModeRotate90, BlitModeRotate180,
                                   BlitModeRotate270};
  // The remainder of a negative number is negative in C++, hence the added 4: d = -3 gives -3 + 4
  // = 1, a turn of 90.
  return modes[((d % 4) + 4) % 4];
}

const LevelRecord* Level(int32_t level) {
  // Callers get null for a missing module or a level number out of range, and must test for it.
  if (GameModule == nullptr || level < 0 || level >= GameModule->levelCount) return nullptr;
  return GameModule->levels[level];
}

bool InsideBorder(const LevelRecord& level, int32_t x, int32_t y) {
  return x > LevelBorder - 1 && y > LevelBorder - 1 && x < level.width - LevelBorder &&
         y < level.height - LevelBorder;
}

bool IsOpen(const LevelRecord& level, int32_t x, int32_t y) {
  // Cells outside the level count as closed, so callers may ask about the neighbours of an edge
  // cell.
  if (x < 0 || y < 0 || x >= level.width || y >= level.height) return false;
  return level.solid[y * level.width + x] == 0;
}

int16_t MapIcon(const ObjectDefinition* type, int timer) {
  // The second icon applies while the timer is not zero. Either entry may be -1, which ItemIcon
  // treats as nothing to show.
  return type->mapIcons[GameModule->party.mappingTimers[timer] != 0 ? 1 : 0];
}

// The door standing on the cell, 0 for none.
int16_t DoorOnCell(int16_t first) {
  int steps = 0;
  for (int16_t at = first; at > 0; at = GameModule->NextOnChain(at, steps)) {
    const ObjectDefinition* type = GameModule->ItemObject(at);
    if (type != nullptr && type->kind == ObjectKindDoor) return at;
  }
  return 0;
}

int32_t DoorMode(int16_t door, int32_t facing) {
  // Only the lowest bit of the facing matters, so a door looks the same from both sides: axis 1 is
  // rotated for facings 1 and 3 and upright for 0 and 2.
  return GameModule->items[door].Door()->axis == (facing & 1) ? BlitModeRotate90 : BlitModeNormal;
}

bool DoorAtRest(int16_t door) {
  const uint8_t state = GameModule->items[door].Door()->state;
  return state == DoorStateClosed || state == DoorStateHacked;
}

// The icon and mode of an item on the map; false when it shows none.
bool ItemIcon(int16_t item, int32_t level, int32_t x, int32_t y, int32_t facing, int16_t first,
              int16_t* icon, int32_t* mode) {
  const ObjectDefinition* type = GameModule->ItemObject(item);
  const ItemRecord& record = GameModule->items[item];
  // The kinds below read their own record, so an item without a definition or data stops here.
  if (type == nullptr || record.data == nullptr) return false;
  const int32_t position = record.position;
  switch (type->kind) {
    case ObjectKindMonster:
      *icon = MapIcon(type, MonsterTimer);
      *mode = BlitModeNormal;
      break;
    case ObjectKindDoor:
      // A door in any other state is left off the map, though its frame and button still take
      // their turn from it.
      if (!DoorAtRest(item)) return false;
      *icon = MapIcon(type, FittingTimer);
      *mode = DoorMode(item, facing);
      break;
    case ObjectKindFloor: {
      if (record.Floor()->inactive != 0) return false;
      *icon = MapIcon(type, FittingTimer);
      if (HasAnyFlag(*type, {FlagStairsUp, FlagStairsDown})) {
        *mode = MagicMapStairsMode(level, x, y, facing);
      } else if (HasAnyFlag(*type, {FlagDoorFrame, FlagDoorButton})) {
        // Frames and buttons have no direction of their own here; they follow the first door in
        // the cell's chain and stay hidden without one.
        const int16_t door = DoorOnCell(first);
        if (door == 0) return false;
        *mode = DoorMode(door, facing);
      } else {
        *mode = QuarterTurns(facing);
      }
      break;
    }
    case ObjectKindWall:
      // The side of the cell is position % 4, and subtracting the facing makes it relative to the
      // view: position 5 with facing 3 gives 1 - 3 = -2, a turn of 180.
      if (record.Wall()->inactive != 0) return false;
      *icon = MapIcon(type, FittingTimer);
      *mode = QuarterTurns(position % 4 - facing);
      break;
    case ObjectKindStandard:
      // Positions beyond the last floor corner are not drawn.
      if (position > TilePositionSouthwest) return false;
      *icon = MapIcon(type, ThingTimer);
      *mode = QuarterTurns(position - facing);
      break;
    case ObjectKindSpell:
      *icon = MapIcon(type, ThingTimer);
      *mode = QuarterTurns(position % 4 - facing);
      break;
    case ObjectKindCloud:
      *icon = MapIcon(type, ThingTimer);
      *mode = BlitModeNormal;
      break;
    default:
      return false;
  }
  return *icon != -1;
}

void DrawOnMap(MediaSurface* map, int16_t number, int32_t x, int32_t y, int32_t mode,
               int16_t phase) {
  BitmapDefinition* bitmap = BitmapNumbered(number);
  if (bitmap != nullptr) DrawBitmap(map, bitmap, 0, x, y, mode, 0.0f, phase, false);
}

WallsetDefinition* Wallset(int16_t number) {
  return GameData != nullptr ? TableRecord(GameData->wallsets, number) : nullptr;
}

void DrawMapCell(MediaSurface* map, const LevelRecord& record, int32_t level, int32_t x, int32_t y,
                 int32_t facing, int32_t left, int32_t top) {
  const int32_t px = left + PictureInset, py = top + PictureInset;
  // Ends the work for border cells and those beyond the level, which a map near the edge reaches,
  // so the lookups below get only inner cells.
  if (!InsideBorder(record, x, y)) {
    WallsetDefinition* border = Wallset(0);
    if (border != nullptr) DrawOnMap(map, border->mapIconWalls, px, py, BlitModeNormal, 0);
    return;
  }
  const int16_t first = GameModule->FirstItemOnTile(
      static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(level));
  // The cell's wallset: a wallset-changing item's, else the level's.
  WallsetDefinition* wallset = GetTileWallset(first);
  // The host's current wallset counts as no change by an item. The mapped level's own is used
  // then, since the map may show a level other than the party's.
  if (wallset == HostCurrentWallset()) {
    wallset = GameModule->LevelWallset(static_cast<uint8_t>(level));
  }
  if (wallset != nullptr) {
    DrawOnMap(map, IsOpen(record, x, y) ? wallset->mapIconFloors : wallset->mapIconWalls, px, py,
              BlitModeNormal, 0);
  }
  int steps = 0;
  // Icons go down in chain order, so a later item covers an earlier one.
  for (int16_t at = first; at > 0; at = GameModule->NextOnChain(at, steps)) {
    int16_t icon = -1;
    int32_t mode = BlitModeNormal;
    if (ItemIcon(at, level, x, y, facing, first, &icon, &mode)) {
      DrawOnMap(map, icon, px, py, mode, GameModule->items[at].randomValue);
    }
  }
}

// Compact places the glyphs at 8, 38, 68 and 98 across, 122 down, just under the 114-pixel
// half-size map. The corner offsets suit the 112-pixel full-size map.
void DrawIndicators(int32_t screenX, int32_t screenY, bool compact) {
  const int32_t cornerX[MappingTimerCount] = {-18, 122, -18, 122};
  const int32_t cornerY[MappingTimerCount] = {102, 2, 2, 102};
  for (int k = 0; k < MappingTimerCount; ++k) {
    const int32_t x = compact ? screenX + 8 + 30 * k : screenX + cornerX[k];
    const int32_t y = compact ? screenY + 122 : screenY + cornerY[k];
    const bool running = GameModule->party.mappingTimers[k] != 0;
    DrawPanelText(std::string(1, MappingRuneGlyphs[k]), x, y,
                  running ? MapActiveColour : MapInactiveColour);
  }
}

}  // namespace

// Up on the map is j = -1. Around (10, 10) facing east, (0, -1) gives (11, 10), the cell ahead,
// and (1, 0) gives (10, 11), the cell to the right.
void MagicMapCell(int32_t x, int32_t y, int32_t facing, int32_t i, int32_t j, int32_t* cellX,
                  int32_t* cellY) {
  switch (facing & 3) {
    case DirectionNorth:
      *cellX = x + i;
      *cellY = y + j;
      break;
    case DirectionEast:
      *cellX = x - j;
      *cellY = y + i;
      break;
    case DirectionSouth:
      *cellX = x - i;
      *cellY = y - j;
      break;
    default:
      *cellX = x + j;
      *cellY = y - i;
      break;
  }
}

// With cells open both ahead and to the right, the right one wins and the mode is
// BlitModeRotate270. With none open, or no such level, the icon stays upright.
int32_t MagicMapStairsMode(int32_t level, int32_t x, int32_t y, int32_t facing) {
  const LevelRecord* record = Level(level);
  int32_t mode = BlitModeNormal;
  if (record == nullptr) return mode;
  // Ahead, right, behind, left: a later open side overrides an earlier one.
  const int32_t modes[4] = {BlitModeRotate180, BlitModeRotate270, BlitModeNormal, BlitModeRotate90};
  for (int32_t turn = 0; turn < 4; ++turn) {
    const int32_t d = (facing + turn) & 3;
    if (IsOpen(*record, x + StepX[d], y + StepY[d])) mode = modes[turn];
  }
  return mode;
}

void DrawMagicMap(int32_t x, int32_t y, int32_t level, int32_t facing, int32_t screenX,
                  int32_t screenY, int32_t radius, bool compact, bool indicators) {
  VYR_TRACE(x, y, level, facing, screenX, screenY, radius, compact, indicators);
  VyrMediaGraphics* graphics = PanelGraphics();
  const LevelRecord* record = Level(level);
  if (graphics == nullptr || record == nullptr || radius < 0) return;
  if (indicators) DrawIndicators(screenX, screenY, compact);
  MediaSurface* map = graphics->Scratch1;
  const int32_t side = (2 * radius + 1) * CellSize;
  // Clears what an earlier use left on the scratch surface, including the 2 pixels by which inset
  // pictures pass the last cell.
  graphics->SurfaceFillRect(map, 0, 0, side + PictureInset, side + PictureInset, BlackColour);
  const PartyRecord& party = GameModule->party;
  for (int32_t j = -radius; j <= radius; ++j) {
    for (int32_t i = -radius; i <= radius; ++i) {
      int32_t cellX = 0, cellY = 0;
      MagicMapCell(x, y, facing, i, j, &cellX, &cellY);
      const int32_t left = (radius + i) * CellSize, top = (radius + j) * CellSize;
      // Filled before the cell is drawn, so the pictures lie on top of the mark. A map of another
      // level gets none.
      if (party.level == level && party.x == cellX && party.y == cellY) {
        graphics->SurfaceFillRect(map, left, top, left + PartyMarkSize, top + PartyMarkSize,
                                  PartyMarkColour);
      }
      DrawMapCell(map, *record, level, cellX, cellY, facing, left, top);
    }
  }
  if (radius == FullSizeRadius) {
    graphics->DrawBlk(map, graphics->BackBuffer, screenX, screenY, MediaRect{0, 0, side, side},
                      true);
    return;
  }
  graphics->ScaleBitmap(map, graphics->BackBuffer, HalfSizeInset, HalfSizeInset, HalfSizeSource,
                        HalfSizeSource, screenX, screenY, HalfSizeShown, HalfSizeShown, 0, 0, 0,
                        false, false);
}

void DrawSpellBook(int32_t x, int32_t y) {
  VYR_TRACE(x, y);
  if (GameData == nullptr) return;
  for (int32_t rune = 0; rune < RuneCount; ++rune) {
    // The runes' places are 24 consecutive sheet points, 40 to 63, in rune order.
    const ViewGeometry::Point& place = GameData->view.sheetPoints[SpellBookFirstPoint + rune];
    const std::string glyph(1, static_cast<char>(FirstRuneGlyph + rune));
    const int32_t px = x + place.x, py = y + place.y;
    // Bit 0 stands for 'a' and bit 23 for 'x'. A held rune is drawn twice, shadow first, so that
    // the bright glyph 4 pixels up and left covers it.
    if ((World.HeldRuneMask >> rune & 1) != 0) {
      DrawPanelText(glyph, px, py, BookShadowColour);
      DrawPanelText(glyph, px - 4, py - 4, BookActiveColour);
    } else {
      DrawPanelText(glyph, px, py, BookInactiveColour);
    }
  }
}
