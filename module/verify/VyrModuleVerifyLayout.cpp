/*
 * Checks a loaded dungeon as a whole and writes what it finds to the error log.
 * VerifyDungeonLayout runs the passes in order: the level count, the item table, items on no tile,
 * each placed item by kind, mirror characters, and last the party's two places. The passes share
 * WalkDungeon, which hands each item on a tile to a visitor, and the log's current item number,
 * which has to be set before a report so that the finding is tied to the right item. Most checks
 * only report, but VerifyPartyPlace also moves a bad place back inside the dungeon.
 */
#include <vector>

#include "data/ObjectDefinitionFlags.h"
#include "data/VyrData.h"
#include "module/VyrModule.h"
#include "module/verify/ItemsHeld.h"
#include "module/verify/ItemsNamed.h"

VYR_TRACE_MODULE("VyrModuleVerifyLayout")

namespace {

const char* const NoLevels = "No levels found in dungeon.";
const char* const TooManyLevels = "Found %i levels in dungeon. Expecting 255 levels or fewer.";
const char* const UndefinedIdentifier = "Item identifier %s is referenced but not defined.";
const char* const HeldInLoop =
    "Item is held by itself or by one of the items it holds. Expecting every item to be held in "
    "one place only.";
const char* const ItemNowhere =
    "Item reference %s (%s) is not on any tile and is not held by anything. Expecting it to be "
    "placed on a tile, or carried, held or released by another item.";
const char* const NamedItemNowhere =
    "Item reference %s (%s) is not on any tile and is not held by anything, but item reference %s "
    "refers to it. Expecting it to be placed on a tile, or carried, held or released by another "
    "item.";
const char* const ExtraPartysTile =
    "Found additional WALLITEM_PARTYS_TILE object (or clone of it).  Expecting only one in the "
    "dungeon.";
const char* const CharacterUsedTwice =
    "Character %s has already been used in a mirror or is part of the starting party. Expecting "
    "characters only to be used once.";
const char* const CharacterInParty =
    "Character is already included in the starting party and cannot be held in a mirror. "
    "Expecting characters only to be used once.";
const char* const CharacterUnused =
    "Character %s has not been used. Expecting them to be included in the starting party or held "
    "in a mirror.";
// The entrance and import texts go through the same calls in VerifyPartyPlace, so each pair must
// keep the same placeholders in the same order: level and last level here, then x, y, level, last
// x and last y for the place texts.
const char* const EntranceLevel =
    "Party starting level location %i is outside the dungeon! Expecting party to be between "
    "levels 0 and %i inclusive.";
const char* const EntrancePlace =
    "Party starting location %i,%i on level %i is outside the dungeon! Expecting party to be "
    "between co-ordinates 0,0 and %i,%i inclusive, or on a different level.";
const char* const ImportLevel =
    "Party import level locaation %i is outside the dungeon! Expecting party to be between levels "
    "0 and %i inclusive.";
const char* const ImportPlace =
    "Party import locaation %i,%i on level %i is outside the dungeon! Expecting party to be "
    "between co-ordinates 0,0 and %i,%i inclusive, or on a different level.";

const char* const MonsterAtCentre =
    "Monster incorrectly placed on tile. Expecting it to be in position CENTRE.";
const char* const MonsterOnSide =
    "Monster incorrectly placed on tile. Expecting it to be in position NORTH, EAST, SOUTH, WEST "
    "or CENTRE.";
const char* const MonsterInCorner =
    "Monster incorrectly placed on tile. Expecting it to be in position NORTHEAST, SOUTHEAST, "
    "SOUTHWEST, NORTHWEST or CENTRE.";
const char* const MonsterOverlap =
    "Monster position conflicts with that of item reference %s (%s). Expecting monster starting "
    "positions to not over-lap.";
const char* const MonsterWithoutPit =
    "Ozmorth does not have a pit. Expecting fire pit on same tile.";
const char* const MonsterCarries =
    "Monster found carrying item reference %s (%s). Expecting monsters to only carry standard "
    "objects.";
const char* const DoorWithoutFrame =
    "Door does not appear to have a frame on its tile. Expecting doors to have door frames.";

// By item number, the first item but the item itself that names it
// (ItemsNamedBy); 0 when none does.
std::vector<int16_t> FirstNamers(const VyrModule& module) {
  // Items are tried in rising order and a filled entry is never overwritten, so the lowest number
  // wins: if items 4 and 9 both name item 7, namers[7] stays 4. Slot 0 is never tried as a namer,
  // which leaves 0 free to mean none.
  VYR_TRACE();
  std::vector<int16_t> namers(ItemTableSize, 0);
  for (int16_t item = 1; item < ItemTableSize; ++item) {
    for (const int16_t named : ItemsNamedBy(module, item)) {
      if (namers[named] == 0) namers[named] = item;
    }
  }
  return namers;
}

// An item that the reader put on no tile for a reason it reported itself:
// its line's place lies outside the dungeon, or its kind is never placed.
bool IsLeftOffByTheReader(const VyrModule& module, int16_t item) {
  // An item whose object has no definition counts as left off only through placeRefused, since
  // there is no kind to judge it by.
  const ObjectDefinition* object = module.ItemObject(item);
  return module.items[item].placeRefused != 0 || (object != nullptr && !IsPlaceableKind(object->kind));
}

// Both tests lean on the order of the position constants: no corner may have a value above
// TilePositionSouthwest, and the sides must run without a gap from TilePositionNorth to
// TilePositionWest.
bool IsCorner(uint8_t position) { return position <= TilePositionSouthwest; }
bool IsSide(uint8_t position) {
  return position >= TilePositionNorth && position <= TilePositionWest;
}

}  // namespace

// Every placed item in walk order: levels, then x, then y, then chain order.
template <typename Visit>
static void WalkDungeon(VyrModule& module, Visit visit) {
  // Without a level table the loop ends at once, so callers may start a walk without checking for
  // levels themselves.
  for (int level = 0; level < module.levelCount && module.levels != nullptr; ++level) {
    const LevelRecord* record = module.levels[level];
    if (record == nullptr || record->firstItem == nullptr) continue;
    for (int x = 0; x < record->width; ++x) {
      // Cells are stored row by row although the walk goes column by column: on a level 10 wide,
      // the cell at x 3, y 2 is entry 2 * 10 + 3 = 23.
      for (int y = 0; y < record->height; ++y) {
        // Most cells hold nothing: they are passed over without a call.
        if (record->firstItem[y * record->width + x] == 0) continue;
        int steps = 0;
        const uint8_t cx = static_cast<uint8_t>(x);
        const uint8_t cy = static_cast<uint8_t>(y);
        const uint8_t cl = static_cast<uint8_t>(level);
        // The next item is looked up only after the visitor returns, so a visitor must not unlink
        // or move the item it is given, or the walk would leave this chain.
        for (int16_t item = module.FirstItemOnTile(cx, cy, cl); item != 0;
             item = module.NextOnChain(item, steps)) {
          visit(item, cx, cy, cl);
        }
      }
    }
  }
}

void VyrModule::VerifyDungeonLayout() {
  VYR_TRACE();
  // Findings from here on concern an item or the dungeon as a whole, not a line of the text being
  // read, so the line number is cleared first.
  ErrorLogSetLineNumber(0);
  if (levels == nullptr || levelCount <= 0) {
    ErrorLogSetItemNumber(0);
    WriteToErrorLogCritical(NoLevels);
  } else {
    // A level byte of 255 means none, so only 255 levels can be stored.
    if (levelCount > 255) VerifyReport(true, TooManyLevels, static_cast<int>(levelCount));
  }

  for (int slot = 0; slot < ItemTableSize; ++slot) {
    if (items[slot].object == -1 && items[slot].identifier != nullptr) {
      VerifyReport(false, UndefinedIdentifier, items[slot].identifier);
    }
  }
  for (int slot = 1; slot < ItemTableSize; ++slot) {
    const int16_t item = static_cast<int16_t>(slot);
    if (items[slot].object == -1 || !IsItemInContainmentCycle(item)) continue;
    ErrorLogSetItemNumber(item);
    WriteToErrorLogCritical(HeldInLoop);
  }

  // With no levels nothing can be on a tile, and every item not held would be reported on top of
  // the missing levels.
  if (levels != nullptr && levelCount > 0) VerifyItemsOnNoTile();

  bool partysTileSeen = false;
  WalkDungeon(*this, [&](int16_t item, uint8_t x, uint8_t y, uint8_t level) {
    ErrorLogSetItemNumber(item);
    const ObjectDefinition* object = ItemObject(item);
    if (object == nullptr) return;
    // The checks by kind read the item's own data, so an item without any skips them. The party's
    // tile test below needs only the definition and still runs.
    if (items[item].data != nullptr) {
      switch (object->kind) {
        case ObjectKindMonster:
          VerifyMonster(item, x, y, level);
          break;
        case ObjectKindDoor:
          VerifyDoor(item, x, y, level);
          break;
        case ObjectKindFloor:
          VerifyFloor(item, x, y, level);
          break;
        case ObjectKindWall:
          VerifyWall(item, x, y, level);
          break;
        case ObjectKindStandard:
          VerifyStandard(item, x, y, level);
          break;
        case ObjectKindSpell:
          VerifySpell(item, x, y, level);
          break;
        case ObjectKindCloud:
          VerifyCloud(item, x, y, level);
          break;
        default:
          break;
      }
    }
    if (HasFlag(*object, FlagPartysTile)) {
      // The first such tile in walk order is accepted and each later one is reported under its own
      // item number: three of them give two reports.
      if (partysTileSeen) WriteToErrorLogCritical(ExtraPartysTile);
      partysTileSeen = true;
    }
  });

  if (characterCount > 0 && characters != nullptr) {
    std::vector<bool> used(static_cast<size_t>(characterCount), false);
    WalkDungeon(*this, [&](int16_t item, uint8_t, uint8_t, uint8_t) {
      ErrorLogSetItemNumber(item);
      const ObjectDefinition* object = ItemObject(item);
      if (object == nullptr || object->kind != ObjectKindWall || !HasFlag(*object, FlagMirror) ||
          items[item].data == nullptr) {
        return;
      }
      const int16_t slot = items[item].Wall()->mirrorCharacter;
      // A number outside the character list is passed over here without a report.
      if (slot < 0 || slot >= characterCount) return;
      // This test has to come first. An entry is marked used only when its character is not null,
      // so uniqueId can be read here without another check. If two mirrors hold character 3, the
      // first marks it and the second is reported.
      if (used[slot]) {
        VerifyReport(true, CharacterUsedTwice, VerifyIdText(characters[slot]->uniqueId));
      } else if (characters[slot] != nullptr) {
        // A null entry is taken to mean that the character already went into the starting party,
        // which is why the other branch reports it.
        used[slot] = true;
      } else {
        WriteToErrorLogCritical(CharacterInParty);
      }
    });
    for (int slot = 0; slot < characterCount; ++slot) {
      // Null entries are skipped for the same reason: their characters count as used by the party.
      // The item number is cleared because an unused character belongs to no item.
      if (characters[slot] == nullptr || used[slot]) continue;
      ErrorLogSetItemNumber(0);
      VerifyReport(false, CharacterUnused, VerifyIdText(characters[slot]->uniqueId));
    }
  }

  if (levels != nullptr && levelCount > 0) {
    // The party's places belong to no item.
    ErrorLogSetItemNumber(0);
    // Both places are passed by reference and may be changed. They are checked separately, so a
    // bad entrance leaves the import place as it was.
    VerifyPartyPlace(party.x, party.y, party.level, EntranceLevel, EntrancePlace);
    VerifyPartyPlace(importTo.x, importTo.y, importTo.level, ImportLevel, ImportPlace);
  }
}

// The text's writer writes what lies on the cells, what that holds, and on
// no tile what other items name: any other item would be lost when the
// dungeon is saved, and a named one is missing in play. What the reader
// left off a tile it has reported already.
void VyrModule::VerifyItemsOnNoTile() {
  VYR_TRACE();
  std::vector<bool> placed(ItemTableSize, false);
  WalkDungeon(*this, [&placed](int16_t item, uint8_t, uint8_t, uint8_t) { placed[item] = true; });
  const std::vector<bool> held = ItemsHeld(*this);
  std::vector<int16_t> nowhere;
  for (int16_t item = 1; item < ItemTableSize; ++item) {
    if (items[item].object == -1 || placed[item] || held[item] || IsItemExcluded(item)) continue;
    if (IsLeftOffByTheReader(*this, item)) continue;
    nowhere.push_back(item);
  }
  // The search for namers goes through the whole item table, so it is made only when there is
  // something to report.
  if (nowhere.empty()) return;
  const std::vector<int16_t> namers = FirstNamers(*this);
  for (const int16_t item : nowhere) {
    ErrorLogSetItemNumber(item);
    const char* identifier = VerifyItemIdentifier(item);
    const char* type = VerifyObjectIdText(items[item].object);
    // A named item gets the text that also gives its first namer, so the reader of the log can
    // find the item that depends on it.
    if (namers[item] != 0) {
      VerifyReport(true, NamedItemNowhere, identifier, type, VerifyItemIdentifier(namers[item]));
    } else {
      VerifyReport(false, ItemNowhere, identifier, type);
    }
  }
}

// The caller must make sure that levels exist: level 0 is the fallback, and levelCount - 1 is
// printed as the last level. Each report is written before the value is changed, so it shows the
// place as it was given.
void VyrModule::VerifyPartyPlace(uint8_t& x, uint8_t& y, uint8_t& level, const char* levelFormat,
                                 const char* placeFormat) {
  VYR_TRACE(x, y, level);
  if (level >= levelCount) {
    VerifyReport(true, levelFormat, level, static_cast<int>(levelCount - 1));
    level = 0;
  }
  // Read after the level may have been reset, so x and y are tested against the level the party
  // will really start on.
  const LevelRecord* record = levels[level];
  if (record == nullptr) return;
  // Stored co-ordinates include the border, while the log shows them without it. With a border of
  // 1 and a width of 12, x may run from 1 to 10 and is reported as 0 to 9; a stored x of 0 is
  // shown as -1.
  const int lastX = record->width - LevelBorder - 1;
  const int lastY = record->height - LevelBorder - 1;
  if (x < LevelBorder || x > lastX || y < LevelBorder || y > lastY) {
    VerifyReport(true, placeFormat, x - LevelBorder, y - LevelBorder, level, lastX - LevelBorder,
                 lastY - LevelBorder);
    x = LevelBorder;
    y = LevelBorder;
  }
}

// --- Shared by the item checks -------------------------------------------------------------

bool VyrModule::VerifyChainHas(uint8_t x, uint8_t y, uint8_t level, int flag) {
  int steps = 0;
  for (int16_t at = FirstItemOnTile(x, y, level); at != 0; at = NextOnChain(at, steps)) {
    const ObjectDefinition* object = ItemObject(at);
    if (object != nullptr && HasFlag(*object, flag)) return true;
  }
  return false;
}

// Finds the cell of another level that lies over or under this one and looks for the flag there.
// False can mean a missing level, a cell outside the other level's inner area, or a cell without
// the flag. matchX and matchY are set in every case, so a caller can use them in its report.
bool VyrModule::VerifyMatchHas(uint8_t x, uint8_t y, uint8_t level, int otherLevel, int flag,
                               int& matchX, int& matchY) {
  VYR_TRACE(x, y, level, otherLevel, flag);
  const LevelRecord* from = levels[level];
  const LevelRecord* to = otherLevel >= 0 && otherLevel < levelCount ? levels[otherLevel] : nullptr;
  matchX = x;
  matchY = y;
  if (from == nullptr || to == nullptr) return false;
  // Offsets put both levels on one common grid: x 5 on a level with offset 10 is 15 there, which
  // is x 3 on a level with offset 12. The result can be negative or too large, so it stays an int
  // and is narrowed only after the range check.
  matchX = x + from->offsetX - to->offsetX;
  matchY = y + from->offsetY - to->offsetY;
  if (matchX < LevelBorder || matchX > to->width - LevelBorder - 1 || matchY < LevelBorder ||
      matchY > to->height - LevelBorder - 1) {
    return false;
  }
  return VerifyChainHas(static_cast<uint8_t>(matchX), static_cast<uint8_t>(matchY),
                        static_cast<uint8_t>(otherLevel), flag);
}

// Gives the text NULL for a number out of range or an item without an identifier, so the result
// can always go into a %s.
const char* VyrModule::VerifyItemIdentifier(int16_t item) const {
  if (item <= 0 || item >= ItemTableSize || items[item].identifier == nullptr) return "NULL";
  return items[item].identifier;
}

// The log points at the held item while it is checked and goes back to the holder afterwards.
// Without that, the holder's later findings would be logged under the held item. CoordinateNone
// stands in for the tile, as a held item has none.
void VyrModule::VerifyHeldStandard(int16_t item, int16_t holder) {
  VYR_TRACE(item, holder);
  ErrorLogSetItemNumber(item);
  VerifyStandard(item, CoordinateNone, CoordinateNone, CoordinateNone);
  ErrorLogSetItemNumber(holder);
}

// --- Monsters and doors ------------------------------------------------------------------------

void VyrModule::VerifyMonster(int16_t item, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(item, x, y, level);
  const ObjectDefinition* object = ItemObject(item);
  const MonsterItemData* monster = items[item].Monster();
  if (object == nullptr || monster == nullptr) return;
  const uint8_t position = items[item].position;
  const uint8_t perTile = object->numberPerTile;
  // The number that fit on a tile decides the positions allowed: one must stand in the centre, two
  // may not use corners, and any other number may not use sides.
  if (perTile == 1) {
    if (position != TilePositionCentre) WriteToErrorLogWarning(MonsterAtCentre);
  } else if (perTile == 2) {
    if (IsCorner(position)) WriteToErrorLogWarning(MonsterOnSide);
  } else if (IsSide(position)) {
    WriteToErrorLogWarning(MonsterInCorner);
  }

  int steps = 0;
  for (int16_t other = FirstItemOnTile(x, y, level); other != 0;
       other = NextOnChain(other, steps)) {
    const ObjectDefinition* otherObject = ItemObject(other);
    if (other == item || otherObject == nullptr || otherObject->kind != ObjectKindMonster) {
      continue;
    }
    const uint8_t otherPosition = items[other].position;
    // Monsters can share a tile only if equally many of each fit on it and they stand in different
    // places, neither in the centre. Two four-to-a-tile monsters in different corners pass; one of
    // them beside a two-to-a-tile monster does not. The test gives the same answer from either
    // side, so a clash is logged once for each monster that is checked.
    const bool conflict = perTile == 1 || position == otherPosition ||
                          position == TilePositionCentre || otherPosition == TilePositionCentre ||
                          perTile != otherObject->numberPerTile;
    if (!conflict) continue;
    VerifyReport(false, MonsterOverlap, VerifyItemIdentifier(other),
                 VerifyIdText(otherObject->uniqueId));
  }

  if (HasFlag(*object, FlagFirePitMonster) && !VerifyChainHas(x, y, level, FlagFirePit)) {
    WriteToErrorLogWarning(MonsterWithoutPit);
  }

  for (int16_t carried : monster->carried) {
    // Empty or out of range entries and items without an object are skipped before the item table
    // is used for the checks below.
    if (carried <= 0 || carried >= ItemTableSize || items[carried].object == -1) continue;
    const ObjectDefinition* carriedObject = ItemObject(carried);
    if (carriedObject != nullptr && carriedObject->kind == ObjectKindStandard) {
      VerifyHeldStandard(carried, item);
    } else {
      VerifyReport(false, MonsterCarries, VerifyItemIdentifier(carried),
                   VerifyObjectIdText(items[carried].object));
    }
  }
}

void VyrModule::VerifyDoor(int16_t item, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(item, x, y, level);
  if (!VerifyChainHas(x, y, level, FlagDoorFrame)) WriteToErrorLogWarning(DoorWithoutFrame);
}

void VyrModule::VerifySpell(int16_t item, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(item, x, y, level);
}

void VyrModule::VerifyCloud(int16_t item, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(item, x, y, level);
}
