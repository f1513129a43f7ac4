// [Items]: every placed item, level by level and cell by cell in chain
// order, with what each holds or names on no cell; monsters, doors and
// things here, the fittings in VyrTextWriterFittings.cpp.
#include "editor/textwriter/VyrTextWriterItems.h"

#include <utility>

#include "data/convert/ConvertOptionKeys.h"
#include "data/VyrData.h"
#include "editor/textwriter/VyrEditStoredValues.h"
#include "editor/textwriter/VyrTextWriter.h"
#include "editor/textwriter/VyrTextWriterHelpers.h"
#include "module/VyrModule.h"
#include "module/verify/ItemsNamed.h"
#include "support/utilFormat.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrTextWriterItems")

namespace {

constexpr int identifierColumn = 6;
constexpr int objectColumn = 42;
constexpr int32_t runeMask = 0xFFFFFF;

// A cell's coordinate as an item line gives it: the stored one less the
// border. The reader takes -1 for no cell, so the border's column 4 is
// written 255, which it stores as 4 again.
int ItemCoordinate(int stored) {
  constexpr int noCell = -1;
  constexpr int byteWrap = 256;
  const int text = stored - LevelBorder;
  return text == noCell ? text + byteWrap : text;
}

// The reader places an item of a -1, -1, -1 line on no cell, so it keeps
// the position of a cleared slot, whatever its line said: the word written
// is that one, so that the text is saved again as it stands.
uint8_t WrittenPosition(const ItemRecord& record, SMTPlace place) {
  const bool held = place.x == SMTHeldPlace.x && place.y == SMTHeldPlace.y && place.level == SMTHeldPlace.level;
  return held ? static_cast<uint8_t>(TilePositionNorthwest) : record.position;
}

bool IsPlacedItem(const VyrModule& module, int16_t item) {
  return item > 0 && item < ItemTableSize && module.items[item].object != -1;
}

// The identifiers of the slots that hold an item not excluded, as "KEY=(a,b)"
// with its tab; the items that get lines of their own go into held.
void AppendHeldList(const VyrModule& module, std::string& line, const char* key,
                    const int16_t* slots, int count, std::vector<int16_t>& held) {
  std::string list;
  for (int i = 0; i < count; ++i) {
    const int16_t item = slots[i];
    if (item == 0 || SMTIsItemExcluded(module, item)) continue;
    if (!list.empty()) list += ',';
    list += SMTSafeId(module, SMTRef::Item, item);
    if (IsPlacedItem(module, item)) held.push_back(item);
  }
  if (!list.empty()) line += SMTOption(key, list);
}

void SMTDungeonItemDoor(std::string& line, const DoorItemData& door) {
  VYR_TRACE(door.state, door.bashStrength, door.fireStrength);
  line += SMTNoPosition;
  if (door.state == DoorStateOpen) {
    line += SMTOption(OptionKey::State, "OPEN");
  } else if (door.state == DoorStateClosed) {
    line += SMTOption(OptionKey::State, "CLOSED");
  } else if (door.state == DoorStateHacked) {
    line += SMTOption(OptionKey::State, "HACKED");
  }
  if (door.bashStrength != DoorFullStrength || door.fireStrength != DoorFullStrength) {
    line += SMTOption(OptionKey::Strength, utilFormat("BASH:%i,FIRE:%i", door.bashStrength, door.fireStrength));
  }
}

void SMTDungeonItemMonster(const VyrModule& module, std::string& line, const ItemRecord& record,
                           uint8_t position, std::vector<int16_t>& held) {
  VYR_TRACE(record.number, position);
  const MonsterItemData& monster = *record.Monster();
  line += SMTGetPosition(position);
  line += SMTOption(OptionKey::Health, std::to_string(EditMonsterHealthPoints(monster.health)));
  AppendHeldList(module, line, OptionKey::Carrying, monster.carried, MonsterCarriedCount, held);
}

void SMTDungeonItemStandard(const VyrModule& module, std::string& line, const ItemRecord& record,
                            const ObjectDefinition& object, uint8_t position, std::vector<int16_t>& held) {
  VYR_TRACE(record.number, position);
  const StandardItemData& standard = *record.Standard();
  line += SMTGetPosition(position);
  if (object.containerKind != 0 && standard.contents != nullptr && object.capacity > 0) {
    AppendHeldList(module, line, OptionKey::Holds, standard.contents, object.capacity, held);
  }
  if (standard.charge != 0) line += SMTOption(OptionKey::Charge, std::to_string(standard.charge));
  if (standard.lifetime != 0) line += SMTOption(OptionKey::Lifetime, std::to_string(standard.lifetime));
  if (standard.text != nullptr) line += SMTOption(OptionKey::Text, SMTFreeText(standard.text));
  if ((standard.runes & runeMask) != 0) line += SMTOption(OptionKey::Runes, SMTGetRuneGroups(standard.runes));
}

}  // namespace

SMTItemWalk::SMTItemWalk() : written_(ItemTableSize, false) {}

bool SMTItemWalk::Take(int16_t item) {
  if (item <= 0 || item >= ItemTableSize || written_[item]) return false;
  written_[item] = true;
  return true;
}

bool SMTItemWalk::Written(int16_t item) const { return item > 0 && item < ItemTableSize && written_[item]; }

void SMTItemWalk::KeepNamedItems(std::vector<bool> kept) {
  VYR_TRACE(kept.size());
  keptForNamers_ = std::move(kept);
}

std::vector<int16_t> SMTItemWalk::KeptBy(const VyrModule& module, int16_t item) const {
  VYR_TRACE(item);
  std::vector<int16_t> kept;
  if (keptForNamers_.empty()) return kept;
  for (const int16_t named : ItemsNamedBy(module, item)) {
    if (keptForNamers_[named]) kept.push_back(named);
  }
  return kept;
}

void SMTDungeonItem(VyrModule& module, std::string& out, SMTItemWalk& walk, int16_t item,
                    SMTPlace place) {
  VYR_TRACE(item, place.x, place.y, place.level);
  if (!walk.Take(item)) return;
  const ItemRecord& record = module.items[item];
  std::string line = SMTSafeId(module, SMTRef::Item, item) + "\t";
  SMTPad(line, identifierColumn);
  line += SMTSafeId(module, SMTRef::Object, record.object) + "\t";
  SMTPad(line, objectColumn);
  line += utilFormat("%i\t%i\t%i\t", place.x, place.y, place.level);

  const uint8_t position = WrittenPosition(record, place);
  std::vector<int16_t> held;
  const ObjectDefinition* object = module.ItemObject(item);
  if (object != nullptr && record.data != nullptr) {
    switch (object->kind) {
      case ObjectKindDoor:
        SMTDungeonItemDoor(line, *record.Door());
        break;
      case ObjectKindMonster:
        SMTDungeonItemMonster(module, line, record, position, held);
        break;
      case ObjectKindStandard:
        SMTDungeonItemStandard(module, line, record, *object, position, held);
        break;
      case ObjectKindWall:
        SMTDungeonItemWall(module, line, item, position);
        break;
      case ObjectKindFloor:
        SMTDungeonItemFloor(module, line, item);
        break;
      default:
        break;
    }
  }
  // A reader meets what an item holds before the item that names it, and
  // what it names on no cell before it too.
  const std::vector<int16_t> kept = walk.KeptBy(module, item);
  held.insert(held.end(), kept.begin(), kept.end());
  for (const int16_t inner : held) SMTDungeonItem(module, out, walk, inner, SMTHeldPlace);
  SMTPrintLine(out, line);
}

namespace {

// Every level's items, cell by cell in chain order.
void WriteLevels(VyrModule& module, std::string& out, SMTItemWalk& walk) {
  VYR_TRACE(module.levelCount);
  for (int number = 0; module.levels != nullptr && number < module.levelCount; ++number) {
    SMTWriteLine(out, "");
    SMTWriteLine(out, utilFormat("; Level %i", number));
    const LevelRecord* level = module.levels[number];
    // A level byte of 255 means none: levels from there on hold no items.
    if (level == nullptr || number >= CoordinateNone) continue;
    for (int y = 0; y < level->height; ++y) {
      for (int x = 0; x < level->width; ++x) {
        const SMTPlace place = {ItemCoordinate(x), ItemCoordinate(y), number};
        int steps = 0;
        for (int16_t item = module.FirstItemOnTile(static_cast<uint8_t>(x), static_cast<uint8_t>(y),
                                                   static_cast<uint8_t>(number));
             item != 0; item = module.NextOnChain(item, steps)) {
          if (!SMTIsItemExcluded(module, item)) SMTDungeonItem(module, out, walk, item, place);
        }
      }
    }
  }
}

// Whether the item lies in the chain of the cell it was last placed on.
bool LiesOnItsCell(const VyrModule& module, int16_t item) {
  VYR_TRACE(item);
  const ItemRecord& record = module.items[item];
  int steps = 0;
  for (int16_t at = module.FirstItemOnTile(record.x, record.y, record.level); at != 0;
       at = module.NextOnChain(at, steps)) {
    if (at == item) return true;
  }
  return false;
}

// By item number: what another item names that the walk of the cells does
// not write, neither as lying on a cell nor as held there; empty when there
// is none, as in most dungeons, which then skip that walk.
std::vector<bool> ItemsOnlyNamersKeep(VyrModule& module) {
  VYR_TRACE();
  std::vector<bool> kept(ItemTableSize, false);
  for (int16_t item = 1; item < ItemTableSize; ++item) {
    if (!IsPlacedItem(module, item)) continue;
    for (const int16_t named : ItemsNamedBy(module, item)) kept[named] = true;
  }
  bool any = false;
  for (int16_t item = 1; item < ItemTableSize; ++item) {
    kept[item] = kept[item] && IsPlacedItem(module, item) && !SMTIsItemExcluded(module, item) &&
                 !LiesOnItsCell(module, item);
    any = any || kept[item];
  }
  if (!any) return {};
  SMTItemWalk cells;
  std::string unused;
  WriteLevels(module, unused, cells);
  for (int16_t item = 1; item < ItemTableSize; ++item) kept[item] = kept[item] && !cells.Written(item);
  return kept;
}

}  // namespace

void SMTDungeonItems(VyrModule& module, std::string& out) {
  VYR_TRACE(module.levelCount);
  SMTPrintHeader(out, SectionItems);
  SMTItemWalk walk;
  walk.KeepNamedItems(ItemsOnlyNamersKeep(module));
  WriteLevels(module, out, walk);
  SMTWriteLine(out, "");
}
