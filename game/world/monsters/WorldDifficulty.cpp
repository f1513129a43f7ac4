#include "game/world/monsters/WorldDifficulty.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/ObjectRoles.h"
#include "game/world/ItemTypes.h"
#include "game/world/WorldHost.h"
#include "game/world/WorldPlacement.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "module/VyrModuleStrings.h"
#include "support/utilMaths.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldDifficulty")

namespace {

enum DifficultyText {
  TextTooStrong = 504,
  TextAdjustedTo = 505,
  TextFurtherIncreased = 506,
  TextScoreReduced = 507,
  TextSetTo = 508,
};

// Every 80 rating points the party has over the dungeon's is one step of
// difficulty; one step of the setting adds as much.
constexpr int64_t RatingPerStep = 80;
// Past this many steps the score is divided instead of lowered by 6 % a step.
constexpr int64_t StepsBeforeDivisor = 15;
constexpr int64_t ScoreLossPerStep = 6;
// The difficulty percentage runs from 100 (none) down to 10 (the most).
constexpr int32_t FullPercentage = 100;
constexpr int32_t PercentageRange = 90;

// Monsters of these sizes stand in corners or on sides; the others alone in the centre.
constexpr uint8_t FourToACell = 4;
constexpr uint8_t TwoToACell = 2;

// The level being filled: one byte per cell, 1 where the search must not go;
// and, while the dungeon is being scaled, one mark per item slot for the
// copies made, which are never copied themselves.
struct ExtraMonsterValues {
  std::vector<uint8_t> cells;
  uint8_t level = 0;
  uint8_t width = 0;
  uint8_t height = 0;
  std::vector<uint8_t> copies;
};
ExtraMonsterValues ExtraMonsterMap;

void Tell(int number, std::initializer_list<std::string> values) {
  const std::string text = ModuleFormatString(ModuleGetString(GameModule, number), values);
  GetWorldHost().AddMessage(text.c_str(), MessageColourSystem);
}

// The whole part; a rating beyond the 32-bit range counts as its end.
int64_t WholeRating(double rating) {
  if (rating >= INT32_MAX) return INT32_MAX;
  return rating > INT32_MIN ? static_cast<int64_t>(rating) : INT32_MIN;
}

std::string LevelName(int64_t level) {
  return ModuleGetLevelString(GameModule, static_cast<int>(level));
}

// The map byte of a cell; a cell outside the map is closed.
uint8_t* MapCell(int32_t x, int32_t y) {
  const ExtraMonsterValues& map = ExtraMonsterMap;
  if (x < 0 || y < 0 || x >= map.width || y >= map.height) return nullptr;
  return &ExtraMonsterMap.cells[static_cast<size_t>(y) * map.width + x];
}

bool IsOpen(int32_t x, int32_t y) {
  const uint8_t* cell = MapCell(x, y);
  return cell != nullptr && *cell == 0;
}

void Close(int32_t x, int32_t y) {
  if (uint8_t* cell = MapCell(x, y)) *cell = 1;
}

// Whether an item on the cell keeps copies off it.
bool KeepsCopiesOff(const ItemRecord& item, const ObjectDefinition* type) {
  if (type->kind == ObjectKindDoor) {
    return item.Door() != nullptr && item.Door()->state == DoorStateClosed;
  }
  if (HasRole(GameData, type, ObjectRole::StairsUp) ||
      HasRole(GameData, type, ObjectRole::StairsDown)) {
    return true;
  }
  const bool active =
      type->kind == ObjectKindFloor && item.Floor() != nullptr && item.Floor()->inactive == 0;
  return active && (HasRole(GameData, type, ObjectRole::Pit) ||
                    HasRole(GameData, type, ObjectRole::ObstacleMarkA) ||
                    HasRole(GameData, type, ObjectRole::ObstacleMarkB) ||
                    HasRole(GameData, type, ObjectRole::ObstacleMarkC));
}

bool IsCellClosed(VyrModule& module, uint8_t x, uint8_t y, uint8_t level) {
  if (module.IsTileARealWall(x, y, level)) return true;
  int steps = 0;
  for (int16_t item = module.FirstItemOnTile(x, y, level); item != 0;
       item = module.NextOnChain(item, steps)) {
    const ObjectDefinition* type = module.ItemObject(item);
    if (type != nullptr && KeepsCopiesOff(module.items[item], type)) return true;
  }
  return false;
}

// The first free place of the cell for a monster of the type's size; -1 none.
int32_t FreePosition(VyrModule& module, ObjectDefinition* type, uint8_t x, uint8_t y,
                     uint8_t level) {
  static constexpr uint8_t corners[] = {0, 1, 2, 3};
  static constexpr uint8_t sides[] = {4, 5, 6, 7};
  static constexpr uint8_t centre[] = {TilePositionCentre};
  const uint8_t size = type->numberPerTile;
  const uint8_t* first = size == FourToACell ? corners : size == TwoToACell ? sides : centre;
  const int count = size == FourToACell || size == TwoToACell ? 4 : 1;
  for (int i = 0; i < count; ++i) {
    if (module.IsTileFreeForMonster(type, x, y, level, first[i], size)) return first[i];
  }
  return -1;
}

// A copy on the cell when it has room: placed with the cell's reactions.
bool PlaceCopy(VyrModule& module, ObjectDefinition* type, int32_t health, uint8_t x, uint8_t y,
               uint8_t level) {
  const int32_t position = FreePosition(module, type, x, y, level);
  if (position < 0) return false;
  const int16_t item = module.CreateNewItem(type);
  if (item < 0) return false;
  MonsterItemData* monster = module.items[item].Monster();
  if (monster != nullptr) monster->health = monster->healthMax = health;
  std::vector<uint8_t>& copies = ExtraMonsterMap.copies;
  if (static_cast<size_t>(item) < copies.size()) copies[item] = 1;
  Vyr::AddItemToTile(item, x, y, level, static_cast<uint8_t>(position));
  Close(x, y);
  return true;
}

bool IsMobileMonster(const ObjectDefinition* type) {
  return type != nullptr && type->kind == ObjectKindMonster && type->movement != Immobile;
}

// Levels wider and higher than the border on both sides have inner cells.
bool HasInnerCells(const LevelRecord& level) {
  return level.width > 2 * LevelBorder && level.height > 2 * LevelBorder;
}

template <typename Visit>
void ForEachInnerCell(VyrModule& module, Visit visit) {
  for (int32_t level = 0; level < module.levelCount; ++level) {
    const LevelRecord* record = module.levels[level];
    if (record == nullptr || !HasInnerCells(*record)) continue;
    for (int32_t x = LevelBorder; x <= record->width - LevelBorder - 1; ++x) {
      for (int32_t y = LevelBorder; y <= record->height - LevelBorder - 1; ++y) {
        visit(static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(level));
      }
    }
  }
}

}  // namespace

void ScaleToDifficulty(int32_t& difficultySetting, double partyRating) {
  VYR_TRACE(difficultySetting, partyRating);
  difficultySetting = std::clamp(difficultySetting, 0, DifficultySettingMost);
  VyrModule* module = GameModule;
  if (module == nullptr) return;
  const int64_t setting = difficultySetting;
  const int64_t party = WholeRating(partyRating);
  const int64_t dungeon = module->rating;
  int64_t steps = 0;
  int64_t divisor = 1;
  int64_t difficulty = 0;
  if (party > dungeon) {
    Tell(TextTooStrong, {});
    steps = (party - dungeon) / RatingPerStep + 1;
    const int64_t adjusted = std::min(steps, StepsBeforeDivisor);
    Tell(TextAdjustedTo, {LevelName(adjusted)});
    if (adjusted < StepsBeforeDivisor) {
      const int64_t further = std::min(adjusted + setting, StepsBeforeDivisor);
      if (further != adjusted) Tell(TextFurtherIncreased, {LevelName(further)});
    }
    if (steps > StepsBeforeDivisor) {
      const int64_t over = steps - (StepsBeforeDivisor - 1);
      divisor = utilSaturate(static_cast<int64_t>(std::sqrt(static_cast<double>(over)) * 2 * over));
      Tell(TextScoreReduced, {std::to_string(divisor)});
    }
    difficulty = std::min(RatingPerStep * setting + party - dungeon, int64_t{DifficultyMost});
  } else if (setting >= 1) {
    Tell(TextSetTo, {LevelName(setting)});
    difficulty = RatingPerStep * setting;
  }
  const int32_t percentage =
      FullPercentage - static_cast<int32_t>(difficulty * PercentageRange / DifficultyMost);
  module->difficulty = static_cast<int32_t>(difficulty);
  module->damageDealtFactor = percentage;
  module->damageTakenFactor = FullPercentage * FullPercentage / percentage;
  module->party.scoreFactor =
      steps > StepsBeforeDivisor
          ? static_cast<int32_t>(FullPercentage / divisor)
          : static_cast<int32_t>((FullPercentage - ScoreLossPerStep * steps) * FullPercentage /
                                 percentage);
}

void ScaleToExtraMonsters(int32_t extraMonsters) {
  VYR_TRACE(extraMonsters);
  VyrModule* module = GameModule;
  if (module == nullptr || extraMonsters <= 0) return;
  std::vector<uint8_t>& copies = ExtraMonsterMap.copies;
  copies.assign(ItemTableSize, 0);
  // Lone mobile monsters make room for their copies.
  ForEachInnerCell(*module, [&](uint8_t x, uint8_t y, uint8_t level) {
    int steps = 0;
    for (int16_t item = module->FirstItemOnTile(x, y, level); item != 0;
         item = module->NextOnChain(item, steps)) {
      const ObjectDefinition* type = module->ItemObject(item);
      ItemRecord& record = module->items[item];
      if (!IsMobileMonster(type) || record.position != TilePositionCentre) continue;
      if (type->numberPerTile == FourToACell) record.position = 0;
      if (type->numberPerTile == TwoToACell) record.position = 4;
    }
  });
  ForEachInnerCell(*module, [&](uint8_t x, uint8_t y, uint8_t level) {
    int steps = 0;
    for (int16_t item = module->FirstItemOnTile(x, y, level); item != 0;
         item = module->NextOnChain(item, steps)) {
      ObjectDefinition* type = module->ItemObject(item);
      if (!IsMobileMonster(type) || HasRole(GameData, type, ObjectRole::NeverCopied) ||
          copies[item] != 0) {
        continue;
      }
      const MonsterItemData* monster = module->items[item].Monster();
      const int32_t health = monster != nullptr ? monster->health : 0;
      for (int32_t copy = 0; copy < extraMonsters; ++copy) {
        BuildExtraMonsterMap(level);
        if (!AddExtraMonster(type, health, x, y, level)) break;
      }
    }
  });
  copies.clear();
}

void BuildExtraMonsterMap(uint8_t level) {
  VYR_TRACE(level);
  ExtraMonsterValues& map = ExtraMonsterMap;
  VyrModule* module = GameModule;
  const LevelRecord* record =
      module != nullptr && level < module->levelCount ? module->levels[level] : nullptr;
  map.level = level;
  map.width = record != nullptr ? record->width : 0;
  map.height = record != nullptr ? record->height : 0;
  map.cells.assign(static_cast<size_t>(map.width) * map.height, 0);
  for (uint8_t y = 0; y < map.height; ++y) {
    for (uint8_t x = 0; x < map.width; ++x) {
      if (IsCellClosed(*module, x, y, level)) Close(x, y);
    }
  }
}

// Depth first without recursion: a level can hold more open cells than a
// call stack (or the trace stack) has frames. Each frame is a cell and the
// next of its neighbours to try, east, south, west, north, and a neighbour
// is entered only while its map byte is still 0, as a recursion would.
bool AddExtraMonster(ObjectDefinition* type, int32_t health, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(type, health, x, y, level);
  VyrModule* module = GameModule;
  if (module == nullptr || type == nullptr || level != ExtraMonsterMap.level) return false;

  static constexpr int32_t stepX[] = {1, 0, -1, 0};
  static constexpr int32_t stepY[] = {0, 1, 0, -1};
  struct Frame {
    int32_t x, y;
    int neighbour;
  };
  std::vector<Frame> frames;
  if (PlaceCopy(*module, type, health, x, y, level)) return true;
  Close(x, y);
  frames.push_back({x, y, 0});
  while (!frames.empty()) {
    Frame& frame = frames.back();
    if (frame.neighbour == 4) {
      frames.pop_back();
      continue;
    }
    const int32_t nextX = frame.x + stepX[frame.neighbour];
    const int32_t nextY = frame.y + stepY[frame.neighbour];
    ++frame.neighbour;
    if (!IsOpen(nextX, nextY)) continue;
    const uint8_t cellX = static_cast<uint8_t>(nextX), cellY = static_cast<uint8_t>(nextY);
    if (PlaceCopy(*module, type, health, cellX, cellY, level)) return true;
    Close(nextX, nextY);
    frames.push_back({nextX, nextY, 0});
  }
  return false;
}
