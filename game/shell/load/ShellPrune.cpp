/*
 * Frees the object types and bitmaps that nothing in use refers to. Each pruning first marks
 * catalogue numbers in a table the size of the catalogue, starting from the module's records and
 * the fixed roles and following references, then deletes whatever stayed unmarked and notes the
 * counts in LastPrune. Bitmaps are marked from the object types still in the catalogue, so
 * UnLoadObjects has to run before UnLoadBitmaps if the pictures of dropped types are to go too.
 * Releasing the tiles is a separate step that uses no marks.
 */
#include "game/shell/load/ShellPrune.h"

#include <algorithm>
#include <initializer_list>

#include "data/ObjectDefinitionFlags.h"
#include "data/VyrData.h"
#include "game/media/MediaGlobals.h"
#include "game/media/VyrFont.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilMemory.h"

VYR_TRACE_MODULE("ShellPrune")

PruneCounts LastPrune;

namespace {

// Counts the records that are there, not the slots: with the slots {A, null, B} table.count is 3
// and the result 2.
template <typename Record, int Capacity>
int32_t Existing(const VyrDataTable<Record, Capacity>& table) {
  return static_cast<int32_t>(
      std::count_if(table.records, table.records + table.count,
                    [](const Record* record) { return record != nullptr; }));
}

// Marks by catalogue number; numbers outside the table (or -1) mark nothing.
class Marks {
 public:
  explicit Marks(int32_t count) : marks_(static_cast<size_t>(std::max(count, 0)), 0) {}
  // Whether the number was newly marked.
  bool Mark(int32_t number) {
    // The range is tested before the element is read, so callers can pass a field holding -1
    // without a check. A number already marked also gives false, and the loop over PropagateOnce
    // relies on that to end.
    if (number < 0 || number >= static_cast<int32_t>(marks_.size()) || marks_[number] != 0) {
      return false;
    }
    marks_[number] = 1;
    return true;
  }
  bool Marked(int32_t number) const {
    return number >= 0 && number < static_cast<int32_t>(marks_.size()) && marks_[number] != 0;
  }
  // Moves the table out, so it must be the last call on a Marks.
  std::vector<uint8_t> Take() { return std::move(marks_); }

 private:
  std::vector<uint8_t> marks_;
};

// What an item in use keeps: its type, and what its trigger, shooter,
// exits, shop, generator or teleporter names.
void MarkItemObjects(const VyrModule& module, const ItemRecord& item, Marks& marks) {
  marks.Mark(item.object);
  const ObjectDefinition* type = module.ItemObject(item.number);
  // Without a type or data only the item's own object is kept; the kind tested below decides
  // whether the data is read as a wall's or a floor's.
  if (type == nullptr || item.data == nullptr) return;
  if (type->kind == ObjectKindWall) {
    const WallItemData& wall = *item.Wall();
    marks.Mark(wall.shoots);
    for (int exit = 0; exit < WallActionSlotCount; ++exit) {
      marks.Mark(wall.actionObjectsA[exit]);
      marks.Mark(wall.actionObjectsB[exit]);
    }
    marks.Mark(wall.shopObject);
    if (wall.trigger != nullptr) marks.Mark(wall.trigger->operatedBy);
  } else if (type->kind == ObjectKindFloor) {
    const FloorItemData& floor = *item.Floor();
    // linkedObject counts as an object number only for a type with the generator flag; for other
    // floor items it keeps nothing.
    if (HasFlag(*type, FlagMonsterGenerator)) marks.Mark(floor.linkedObject);
    if (floor.trigger != nullptr) marks.Mark(floor.trigger->operatedBy);
    if (floor.teleporter != nullptr) marks.Mark(floor.teleporter->operatedBy);
  }
}

// Serves both the module's character list, which may be null, and the party's fixed slots, where
// an empty slot is null.
void MarkCharacterBones(CharacterRecord* const* characters, int32_t count, Marks& marks) {
  if (characters == nullptr) return;
  for (int32_t i = 0; i < count; ++i) {
    if (characters[i] != nullptr) marks.Mark(characters[i]->bones);
  }
}

void MarkHintObjects(HintRecord* const* hints, int32_t count, Marks& marks) {
  if (hints == nullptr) return;
  for (int32_t i = 0; i < count; ++i) {
    if (hints[i] != nullptr) marks.Mark(hints[i]->object);
  }
}

// A relation keeps both its ends: the type's ceiling counterpart and every
// object of its conversions. A kept monster also keeps what it carries.
bool PropagateOnce(const VyrData& data, Marks& marks) {
  // Set when this pass marked something new, which means another pass is needed.
  bool changed = false;
  for (int32_t number = 0; number < data.objects.count; ++number) {
    const ObjectDefinition* type = data.objects.records[number];
    if (type == nullptr) continue;
    auto relate = [&](int16_t related) {
      // A related number without a record, such as -1 or an empty slot, is no relation.
      if (TableRecord(data.objects, related) == nullptr) return;
      // Mark stands before `changed` because || stops at the first true value: the other way
      // round, nothing more would be marked once something had changed. The next line does the
      // same in the other direction, so if 5 converts to 9, marking either one keeps both.
      if (marks.Marked(number)) changed = marks.Mark(related) || changed;
      if (marks.Marked(related)) changed = marks.Mark(number) || changed;
    };
    relate(type->ceilingObject);
    for (const ConversionRecord& conversion : type->conversions) {
      relate(conversion.newObject);
      relate(conversion.actionObject1);
      relate(conversion.actionObject2);
    }
    // This goes one way only: a marked monster keeps what it carries, but a marked object does not
    // keep the monsters that carry it.
    if (type->kind == ObjectKindMonster && marks.Marked(number)) {
      for (int16_t carried : type->bodyParts) changed = marks.Mark(carried) || changed;
    }
  }
  return changed;
}

void MarkBitmapsOfType(const ObjectDefinition& type, Marks& marks) {
  for (const auto& list : type.bitmaps) {
    for (int16_t bitmap : list) marks.Mark(bitmap);
  }
  for (int16_t bitmap : {type.icon, type.alternateIcon, type.mapIcons[0], type.mapIcons[1],
                         type.inventoryView, type.alternateInventoryView}) {
    marks.Mark(bitmap);
  }
}

void MarkBitmapsOfWallset(const WallsetDefinition& wallset, Marks& marks) {
  for (int16_t bitmap : wallset.mainWalls) marks.Mark(bitmap);
  for (int16_t bitmap : wallset.alternateWalls) marks.Mark(bitmap);
  for (int16_t bitmap : wallset.roofs) marks.Mark(bitmap);
  for (int16_t bitmap : wallset.floors) marks.Mark(bitmap);
  for (int16_t bitmap : {wallset.window, wallset.shadeBitmap, wallset.fontBitmap,
                         wallset.mapIconWalls, wallset.mapIconFloors}) {
    marks.Mark(bitmap);
  }
}

void MarkCharacterHands(CharacterRecord* const* characters, int32_t count, Marks& marks) {
  if (characters == nullptr) return;
  for (int32_t i = 0; i < count; ++i) {
    if (characters[i] == nullptr) continue;
    marks.Mark(characters[i]->handWeaponBitmap);
    marks.Mark(characters[i]->handMouseBitmap);
  }
}

}  // namespace

// GameData and GameModule must both be set, as they are used here without a check; UnLoadObjects
// tests them first. The result has one byte per slot of the object table, 1 for a type to keep.
std::vector<uint8_t> MarkUsedObjects() {
  VYR_TRACE();
  const VyrData& data = *GameData;
  const VyrModule& module = *GameModule;
  Marks marks(data.objects.count);
  for (const ItemRecord& item : module.items) {
    if (item.object != -1) MarkItemObjects(module, item, marks);
  }
  MarkCharacterBones(module.characters, module.characterCount, marks);
  MarkCharacterBones(module.party.members, PartySlotCount, marks);
  // The objects of all methods, and of all spells below, are kept whether or not the module has a
  // use for them.
  for (int32_t i = 0; i < data.methods.count; ++i) {
    if (const MethodDefinition* method = data.methods.records[i]) {
      marks.Mark(method->actionObject1);
      marks.Mark(method->actionObject2);
    }
  }
  for (int32_t i = 0; i < data.spells.count; ++i) {
    if (const SpellDefinition* spell = data.spells.records[i]) {
      marks.Mark(spell->actionObject1);
      marks.Mark(spell->actionObject2);
    }
  }
  MarkHintObjects(module.creatureHints, module.creatureHintCount, marks);
  MarkHintObjects(module.objectHints, module.objectHintCount, marks);
  // Marks are only ever added, so this ends. With 2 converting to 5, 5 to 9 and only 9 marked, the
  // first pass reaches 5, the second 2, and the third changes nothing.
  while (PropagateOnce(data, marks)) {
  }
  // Marked after the propagation, so a special type is kept for itself and does not bring in its
  // conversions.
  for (const ObjectDefinition* special : data.specialObjects) marks.Mark(data.GetObjectNo(special));
  return marks.Take();
}

// Looks at the object types present at the time of the call; a type already deleted no longer
// keeps its pictures. Needs GameData and GameModule, like MarkUsedObjects.
std::vector<uint8_t> MarkUsedBitmaps() {
  VYR_TRACE();
  const VyrData& data = *GameData;
  const VyrModule& module = *GameModule;
  Marks marks(data.bitmaps.count);
  for (int32_t i = 0; i < data.objects.count; ++i) {
    if (const ObjectDefinition* type = data.objects.records[i]) MarkBitmapsOfType(*type, marks);
  }
  for (const ItemRecord& item : module.items) {
    const ObjectDefinition* type = module.ItemObject(item.number);
    // Wall() is read below, so only an item in use, of a wall type and with data, may pass.
    if (item.object == -1 || type == nullptr || type->kind != ObjectKindWall ||
        item.data == nullptr) {
      continue;
    }
    // These pictures belong to the single wall item and not to its type, so MarkBitmapsOfType has
    // not seen them.
    for (int16_t bitmap : item.Wall()->screenBitmaps) marks.Mark(bitmap);
    for (int16_t bitmap : item.Wall()->buttonBitmaps) marks.Mark(bitmap);
  }
  for (int32_t i = 0; i < data.wallsets.count; ++i) {
    if (const WallsetDefinition* wallset = data.wallsets.records[i]) {
      MarkBitmapsOfWallset(*wallset, marks);
    }
  }
  MarkCharacterHands(module.characters, module.characterCount, marks);
  MarkCharacterHands(module.party.members, PartySlotCount, marks);
  for (const BitmapDefinition* bitmap : module.graphics) marks.Mark(data.GetBitmapNo(bitmap));
  for (const BitmapDefinition* bitmap : data.currentPointers) marks.Mark(data.GetBitmapNo(bitmap));
  // One pass in slot order: an animation kept keeps its frames.
  for (int32_t i = 0; i < data.bitmaps.count; ++i) {
    const BitmapDefinition* bitmap = data.bitmaps.records[i];
    if (bitmap == nullptr || bitmap->animation == 0 || !marks.Marked(i)) continue;
    // Keeps the loop inside the frames array whatever the record says: a negative count gives no
    // frames, one above the capacity gives the capacity.
    const int32_t frames = std::clamp<int32_t>(bitmap->frameCount, 0, BitmapFrameCapacity);
    for (int32_t frame = 0; frame < frames; ++frame) marks.Mark(bitmap->frames[frame]);
  }
  return marks.Take();
}

void UnLoadObjects() {
  VYR_TRACE();
  if (GameData == nullptr || GameModule == nullptr) return;
  // All marks are gathered before the first deletion, since marking reads the same records that
  // are about to go.
  const std::vector<uint8_t> used = MarkUsedObjects();
  LastPrune.objectsBefore = Existing(GameData->objects);
  // The count is read once, before anything is deleted, so each number stays within `used`
  // whatever a deletion does to the table.
  for (int32_t number = GameData->objects.count - 1; number >= 0; --number) {
    if (used[number] == 0) GameData->DeleteObjectNo(static_cast<int16_t>(number));
  }
  LastPrune.objectsAfter = Existing(GameData->objects);
}

void UnLoadBitmaps() {
  VYR_TRACE();
  if (GameData == nullptr || GameModule == nullptr) return;
  const std::vector<uint8_t> used = MarkUsedBitmaps();
  LastPrune.bitmapsBefore = Existing(GameData->bitmaps);
  for (int32_t number = GameData->bitmaps.count - 1; number >= 0; --number) {
    if (used[number] == 0) GameData->DeleteBitmapNo(static_cast<int16_t>(number));
  }
  LastPrune.bitmapsAfter = Existing(GameData->bitmaps);
}

void UnLoadTiles() {
  VYR_TRACE();
  if (GameData != nullptr) {
    for (int32_t i = 0; i < GameData->tiles.count; ++i) {
      TileDefinition* tile = GameData->tiles.records[i];
      // Only tiles with extraFlag set go; one without a handle has nothing to release.
      if (tile != nullptr && tile->extraFlag != 0 && tile->handle != nullptr) {
        GameData->DeleteTile(&tile->handle);
      }
    }
  }
  // Outside the test of GameData, so the font is released even when there is no catalogue.
  VYR_DELETE(Media.SafeFont);
}
