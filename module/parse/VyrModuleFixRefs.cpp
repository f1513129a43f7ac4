/*
 * Settles what a dungeon's text leaves open once it has been read. One pass turns the object names
 * deferred by added methods, spells and objects into numbers, first in the module's record and
 * then in the catalogue's copy, found by unique ID. The other works out each cell's solid and
 * drawn walls from the floor items lying on it.
 */
#include "data/convert/VyrConvertText.h"
#include "data/ObjectDefinitionFlags.h"
#include "data/VyrData.h"
#include "module/VyrModule.h"

VYR_TRACE_MODULE("VyrModuleFixRefs")

namespace {

// Must equal the number of visits ForEachDeferredRef makes, since the slot counter indexes arrays
// of this size unchecked.
constexpr int DeferredObjectRefCount = ObjectBodyPartCount + 1 + ObjectConversionCount * 3;  // 88

// The object a deferred text names (-1 when unknown, reported by the
// lookup); the text is freed and its slot cleared.
int16_t Resolve(VyrConvertText* converter, char*& text) {
  // The lookup reads the text, so it has to come before the free. An unknown name still overwrites
  // the caller's field, with -1.
  const int16_t number = converter->GetObjectFromUniqueID(text);
  VYR_FREE(text, VyrCategoryObject);
  return number;
}

// Visits the deferred slots of an added object in a fixed order, each with
// the field of the module's definition it resolves into.
template <typename Visit>
void ForEachDeferredRef(ObjectRefTexts& texts, ObjectDefinition& definition, Visit visit) {
  for (int i = 0; i < ObjectBodyPartCount; ++i) visit(texts.bodyParts[i], definition.bodyParts[i]);
  visit(texts.ceilingObject, definition.ceilingObject);
  for (int i = 0; i < ObjectConversionCount; ++i) {
    ConversionRefTexts& slot = texts.conversions[i];
    ConversionRecord& conversion = definition.conversions[i];
    visit(slot.newObject, conversion.newObject);
    visit(slot.actionObject1, conversion.actionObject1);
    visit(slot.actionObject2, conversion.actionObject2);
  }
}

// Resolves the two objects of a method's or a spell's ACTION.
template <typename Record>
void ResolveActionObjects(VyrConvertText* converter, Record* record) {
  // A null text means nothing was deferred, and the number already in the record stays.
  if (record->actionObject1Id != nullptr) {
    record->actionObject1 = Resolve(converter, record->actionObject1Id);
  }
  if (record->actionObject2Id != nullptr) {
    record->actionObject2 = Resolve(converter, record->actionObject2Id);
  }
}

}  // namespace

void VyrModule::FixTempObjectRefs() {
  VYR_TRACE();
  for (int i = 0; addedMethods != nullptr && i < addedMethodCount; ++i) {
    ModuleMethodRecord* method = addedMethods[i];
    if (method == nullptr) continue;
    ResolveActionObjects(converter, method);
    // The game uses the catalogue's copy.
    MethodDefinition* copy = TableRecord(
        data->methods, converter->GetMethodFromUniqueID(UniqueIDText(method->uniqueId)));
    if (copy == nullptr) continue;
    copy->actionObject1 = method->actionObject1;
    copy->actionObject2 = method->actionObject2;
  }

  for (int i = 0; addedSpells != nullptr && i < addedSpellCount; ++i) {
    ModuleSpellRecord* spell = addedSpells[i];
    if (spell == nullptr) continue;
    ResolveActionObjects(converter, spell);
    SpellDefinition* copy =
        TableRecord(data->spells, converter->GetSpellFromUniqueID(UniqueIDText(spell->uniqueId)));
    if (copy == nullptr) continue;
    copy->actionObject1 = spell->actionObject1;
    copy->actionObject2 = spell->actionObject2;
  }

  for (int i = 0; addedObjects != nullptr && i < addedObjectCount; ++i) {
    ModuleObjectRecord* object = addedObjects[i];
    if (object == nullptr) continue;
    ObjectDefinition& definition = object->definition;
    // The flags are needed beside the numbers because an unresolved slot holds 0 there, which
    // cannot be told from a result.
    bool resolved[DeferredObjectRefCount] = {};
    int16_t numbers[DeferredObjectRefCount] = {};
    int slot = 0;
    ForEachDeferredRef(object->texts, definition, [&](char*& text, int16_t& field) {
      if (text != nullptr) {
        field = Resolve(converter, text);
        resolved[slot] = true;
        numbers[slot] = field;
      }
      ++slot;
    });
    ObjectDefinition* copy = TableRecord(
        data->objects, converter->GetObjectFromUniqueID(UniqueIDText(definition.uniqueId)));
    if (copy == nullptr) continue;
    // The same walk over the catalogue's copy takes the numbers over.
    ObjectRefTexts none = {};
    // Without this reset the second walk would start at DeferredObjectRefCount and read past both
    // arrays. The slot is the only link between the walks: a ceiling object has slot
    // ObjectBodyPartCount in both.
    slot = 0;
    ForEachDeferredRef(none, *copy, [&](char*&, int16_t& field) {
      // Slots that had no text leave the copy's own value alone.
      if (resolved[slot]) field = numbers[slot];
      ++slot;
    });
  }
}

// Overwrites solid in place, so a caller that still needs the walls as read must keep them itself.
void VyrModule::FixRealDrawWalls() {
  VYR_TRACE();
  // Level bytes reach 254: a level beyond cannot hold items.
  for (int number = 0; levels != nullptr && number < levelCount && number < CoordinateNone;
       ++number) {
    LevelRecord* level = levels[number];
    if (level == nullptr || level->solid == nullptr || level->drawn == nullptr) continue;
    for (int y = 0; y < level->height; ++y) {
      for (int x = 0; x < level->width; ++x) {
        uint8_t& solid = level->solid[y * level->width + x];
        uint8_t& drawn = level->drawn[y * level->width + x];
        // Stands for cells without a wall-changing item. Each flag below writes both bytes, so
        // otherwise the last such item decides, whatever wall was there.
        drawn = solid;
        int steps = 0;
        for (int16_t item = FirstItemOnTile(static_cast<uint8_t>(x), static_cast<uint8_t>(y),
                                            static_cast<uint8_t>(number));
             item != 0; item = NextOnChain(item, steps)) {
          const ObjectDefinition* object = ItemObject(item);
          if (object == nullptr || object->kind != ObjectKindFloor) continue;
          const FloorItemData* floor = items[item].Floor();
          // An item without floor data counts as active.
          const uint8_t active = floor == nullptr || floor->inactive == 0 ? 1 : 0;
          // Later flags and later items override earlier ones.
          if (HasFlag(*object, FlagFakeWall)) solid = drawn = active;
          // Solid is cleared even when the item is inactive, so a cell that began as 1 ends with
          // both bytes 0.
          if (HasFlag(*object, FlagIllusoryWall)) {
            solid = 0;
            drawn = active;
          }
          // With this flag and the illusory one on an active item, solid 0 and drawn 1 become
          // solid 1 and drawn 0.
          if (HasFlag(*object, FlagInvisibleWall)) {
            solid = active;
            drawn = 0;
          }
        }
      }
    }
  }
}
