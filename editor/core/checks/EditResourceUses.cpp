/*
 * Finds what still uses a bitmap, sound, method or wallset and returns one finished message per
 * use, so that an empty list means no use was found. The four searches read the catalogue and the
 * module from EditCommonContext; without a catalogue they return nothing, and without a module
 * they skip its part. Catalogue records are compared field by field, while an item's sounds and
 * wallsets also go through EditItemReferences, so a field added to that table is found here too.
 * Nothing is shown or changed; that is left to the caller.
 */
#include "editor/core/checks/EditResourceUses.h"

#include <algorithm>
#include <iterator>

#include "data/ObjectDefinitionFlags.h"
#include "data/VyrData.h"
#include "editor/core/checks/EditReferenceTable.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "module/VyrModule.h"
#include "support/utilFormat.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("EditResourceUses")

namespace {

// Bitmaps and animations: [animation][use].
enum BitmapUse { UseFrame, UseDungeon, UseIcon, UseInventory, UseGraphics, UseWallset, UseCharacter, BitmapUseCount };
// The texts of a row must stand in the order of BitmapUse, which indexes them. Six of them take a
// name as %s, but the UseGraphics text takes the entry's number as %i, so a text moved to another
// column would be given the wrong kind of argument.
const char* const bitmapTexts[2][BitmapUseCount] = {
    {"This bitmap is currently being used as a frame in\nthe animation \"%s\".\n\nPlease remove the reference to "
     "this bitmap before\nattempting to delete it.",
     "This bitmap is currently being used as a dungeon graphic in\nthe object \"%s\".\n\nPlease remove the "
     "reference to this bitmap before\nattempting to delete it.",
     "This bitmap is currently being used as an icon graphic in\nthe object \"%s\".\n\nPlease remove the reference "
     "to this bitmap before\nattempting to delete it.",
     "This bitmap is currently being used as an inventory graphic\nfor the object \"%s\".\n\nPlease remove the "
     "reference to this bitmap before\nattempting to delete it.",
     "This bitmap is currently being used in the graphics\nsettings of the dungeon (entry %i).\n\nPlease remove the "
     "reference to this bitmap before\nattempting to delete it.",
     "This bitmap is currently being used in\nthe wallset \"%s\".\n\nPlease remove the reference to this bitmap "
     "before\nattempting to delete it.",
     "This bitmap is currently being used by\nthe character \"%s\".\n\nPlease remove the reference to this bitmap "
     "before\nattempting to delete it."},
    {"This animation is currently being used as a frame in\nthe animation \"%s\".\n\nPlease remove the reference "
     "to this animation before\nattempting to delete it.",
     "This animation is currently being used as a dungeon graphic in\nthe object \"%s\".\n\nPlease remove the "
     "reference to this animation before\nattempting to delete it.",
     "This animation is currently being used as an icon graphic in\nthe object \"%s\".\n\nPlease remove the "
     "reference to this animation before\nattempting to delete it.",
     "This animation is currently being used as an inventory view\nfor the object \"%s\".\n\nPlease remove the "
     "reference to this animation before\nattempting to delete it.",
     "This animation is currently being used in the graphics\nsettings of the dungeon (entry %i).\n\nPlease remove "
     "the reference to this animation before\nattempting to delete it.",
     "This animation is currently being used in\nthe wallset \"%s\".\n\nPlease remove the reference to this "
     "animation before\nattempting to delete it.",
     "This animation is currently being used by\nthe character \"%s\".\n\nPlease remove the reference to this "
     "animation before\nattempting to delete it."},
};

// Sounds and playlists: [playlist][use].
enum SoundUse {
  // The order is that of the columns in soundTexts. UseTeleporter to UseOtherItem are about placed
  // items and are filled by ItemText; the object, method and spell texts take one name, and the
  // audio text takes nothing.
  UseObject,
  UseTeleporter,
  UseFloorTrigger,
  UseGenerator,
  UseWallTrigger,
  UseOtherItem,
  UseMethod,
  UseSpell,
  UseAudio,
  SoundUseCount
};
const char* const soundTexts[2][SoundUseCount] = {
    {"This sound is currently being used for\nthe object \"%s\".\n\nPlease remove the reference to this sound "
     "before\nattempting to delete it.",
     "A teleporter on level %i uses the sound you are trying\nto delete.\n\n\tTeleporter item reference: "
     "%s\n\tTeleporter item location: %i,%i,%i\n\nPlease remove the reference to this sound before\nattempting to "
     "delete it.",
     "A floor trigger on level %i uses the sound you are trying\nto delete.\n\n\tTrigger item reference: "
     "%s\n\tTrigger item location: %i,%i,%i\n\nPlease remove the reference to this sound before\nattempting to "
     "delete it.",
     "A monster generator on level %i uses the sound you are\ntrying to delete.\n\n\tGenerator item reference: "
     "%s\n\tGenerator item location: %i,%i,%i\n\nPlease remove the reference to this sound before\nattempting to "
     "delete it.",
     "A wall trigger on level %i uses the sound you are trying\nto delete.\n\n\tTrigger item reference: "
     "%s\n\tTrigger item location: %i,%i,%i\n\nPlease remove the reference to this sound before\nattempting to "
     "delete it.",
     "An item on level %i uses the sound you are trying\nto delete.\n\n\tItem reference: %s\n\tItem location: "
     "%i,%i,%i\n\nPlease remove the reference to this sound before\nattempting to delete it.",
     "This sound is currently being used for\nthe method \"%s\".\n\nPlease remove the reference to this sound "
     "before\nattempting to delete it.",
     "This sound is currently being used for\nthe spell \"%s\".\n\nPlease remove the reference to this sound "
     "before\nattempting to delete it.",
     "This sound is currently being used in the audio\nsettings of the dungeon.\n\nPlease remove the reference to "
     "this sound before\nattempting to delete it."},
    {"This playlist is currently being used for\nthe object \"%s\".\n\nPlease remove the reference to this sound "
     "before\nattempting to delete it.",
     "A teleporter on level %i uses the playlist you are trying\nto delete.\n\n\tTeleporter item reference: "
     "%s\n\tTeleporter item location: %i,%i,%i\n\nPlease remove the reference to this sound before\nattempting to "
     "delete it.",
     "A floor trigger on level %i uses the playlist you are trying\nto delete.\n\n\tTrigger item reference: "
     "%s\n\tTrigger item location: %i,%i,%i\n\nPlease remove the reference to this sound before\nattempting to "
     "delete it.",
     "A monster generator on level %i uses the playlist you are\ntrying to delete.\n\n\tGenerator item reference: "
     "%s\n\tGenerator item location: %i,%i,%i\n\nPlease remove the reference to this sound before\nattempting to "
     "delete it.",
     "A wall trigger on level %i uses the playlist you are trying\nto delete.\n\n\tTrigger item reference: "
     "%s\n\tTrigger item location: %i,%i,%i\n\nPlease remove the reference to this sound before\nattempting to "
     "delete it.",
     "An item on level %i uses the playlist you are trying\nto delete.\n\n\tItem reference: %s\n\tItem location: "
     "%i,%i,%i\n\nPlease remove the reference to this sound before\nattempting to delete it.",
     "This playlist is currently being used for\nthe method \"%s\".\n\nPlease remove the reference to this sound "
     "before\nattempting to delete it.",
     "This playlist is currently being used for\nthe spell \"%s\".\n\nPlease remove the reference to this sound "
     "before\nattempting to delete it.",
     "This playlist is currently being used in the audio\nsettings of the dungeon.\n\nPlease remove the reference "
     "to this sound before\nattempting to delete it."},
};

const char* const textMethodObject =
    "The object %s uses the method you are\ntrying to delete.\n\nPlease delete this object before attempting to "
    "delete\nthis method.";
const char* const textMethodCharacter =
    "Character %s uses the method you are\ntrying to delete.\n\nPlease delete this character before attempting to "
    "delete\nthis method.";
const char* const textWallsetObject =
    "The object %s uses the wallset you are\ntrying to delete.\n\nPlease delete this object before attempting to "
    "delete\nthis wallset.";
const char* const textWallsetLevel =
    "This wallset is currently being used on level %i.\n\nPlease remove the reference to this wallset "
    "before\nattempting to delete it.";
// The placeholders match those of the item texts for sounds, so that ItemText can fill this one
// too.
const char* const textWallsetItem =
    "An item on level %i uses the wallset you are trying\nto delete.\n\n\tItem reference: %s\n\tItem location: "
    "%i,%i,%i\n\nPlease remove the reference to this wallset before\nattempting to delete it.";

const char* Name(int32_t uniqueId) { return EditUniqueIDText(uniqueId); }

// The value's type may differ from the element's, so the same search serves fields of numbers and
// the module's arrays of sound records, where it compares addresses.
template <typename T, size_t N, typename V>
bool Holds(const T (&values)[N], const V& value) {
  return std::find(std::begin(values), std::end(values), value) != std::end(values);
}

// How often the item's reference-table fields name the resource.
int32_t ItemNames(const VyrModule& module, int16_t item, EditReferenceKind kind, int32_t number) {
  // Counts rather than answering yes or no, because EditSoundUses has to know whether more fields
  // name the sound than it has already reported.
  int32_t count = 0;
  for (const EditReference& reference : EditItemReferences(module, item)) {
    if (reference.kind == kind && reference.number == number) ++count;
  }
  return count;
}

// Each object type of the catalogue the test picks, in the format with its unique ID.
template <typename Test>
void AddObjectUses(std::vector<std::string>& uses, const char* format, Test test) {
  // The test is asked once per type, so a type gives one message however many of its fields match.
  // Null records, the emptied slots of the catalogue, are passed over.
  const VyrData* data = EditCommonContext.data;
  for (int32_t i = 0; data != nullptr && i < data->objects.count; ++i) {
    const ObjectDefinition* object = data->objects.records[i];
    if (object != nullptr && test(*object)) uses.push_back(utilFormat(format, Name(object->uniqueId)));
  }
}

// Whether the character stands in the pool, whose characters the compile
// checks (the party's members it does not).
bool InPool(const VyrModule& module, const CharacterRecord* character) {
  // Compares addresses, not names or IDs: the character must be the very record the pool holds. A
  // module without a pool contains none.
  for (int16_t i = 0; module.characters != nullptr && i < module.characterCount; ++i) {
    if (module.characters[i] == character) return true;
  }
  return false;
}

// Every used item with its place: the level and the inner coordinates.
struct PlacedItem {
  int16_t item;
  // Points into the catalogue and is never null in a list made by PlacedItems.
  const ObjectDefinition* object;
  int32_t x;
  int32_t y;
  int32_t level;
  // Borrowed from the item's record or a literal, so the list must not outlive the item.
  const char* identifier;
};

// Lists the item table in slot order, starting at 1 because slot 0 stands for no item. Whether an
// item really lies on a tile is not looked at; the place is what its record holds.
std::vector<PlacedItem> PlacedItems(const VyrModule& module) {
  std::vector<PlacedItem> placed;
  for (int16_t item = 1; item < ItemTableSize; ++item) {
    const ObjectDefinition* object = module.ItemObject(item);
    // Leaving out items without data is what lets EditSoundUses dereference Floor() and Wall()
    // without a test of its own.
    if (object == nullptr || module.items[item].data == nullptr) continue;
    const ItemRecord& record = module.items[item];
    // The record's coordinates include the border. With LevelBorder taken off, a stored x of
    // LevelBorder + 3 becomes 3, as the messages give it.
    placed.push_back({item, object, record.x - LevelBorder, record.y - LevelBorder, record.level,
                      record.identifier != nullptr ? record.identifier : "NULL"});
  }
  return placed;
}

// The level is passed twice because the texts name it in their first sentence and again at the end
// of the location.
std::string ItemText(const char* format, const PlacedItem& placed) {
  return utilFormat(format, placed.level, placed.identifier, placed.x, placed.y, placed.level);
}

}  // namespace

// Lists the pool first and then those party members not already in it, so a record held by both is
// visited once: a pool of A and B with a party of B and C gives A, B, C. A null module gives an
// empty list, which callers rely on. The pointers stay owned by the module.
std::vector<const CharacterRecord*> EditCharacters(const VyrModule* module) {
  std::vector<const CharacterRecord*> characters;
  if (module == nullptr) return characters;
  for (int16_t i = 0; module->characters != nullptr && i < module->characterCount; ++i) {
    if (module->characters[i] != nullptr) characters.push_back(module->characters[i]);
  }
  for (const CharacterRecord* member : module->party.members) {
    if (member != nullptr && std::find(characters.begin(), characters.end(), member) == characters.end()) {
      characters.push_back(member);
    }
  }
  return characters;
}

// Gathers the uses in a fixed order: animations, objects, graphics settings, wallsets, characters.
// One object can add up to three messages, one each for its dungeon, icon and inventory graphics,
// since each has to be cleared separately.
std::vector<std::string> EditBitmapUses(const BitmapDefinition& bitmap, int16_t number) {
  VYR_TRACE(number);
  std::vector<std::string> uses;
  const VyrData* data = EditCommonContext.data;
  const VyrModule* module = EditCommonContext.module;
  if (data == nullptr) return uses;
  // Only the wording depends on whether the record is an animation; the searches below are the
  // same for both.
  const char* const* texts = bitmapTexts[bitmap.animation != 0 ? 1 : 0];
  for (int32_t i = 0; i < data->bitmaps.count; ++i) {
    const BitmapDefinition* animation = data->bitmaps.records[i];
    // Frames are read for animations only, and the record being deleted is left out, so an
    // animation that lists itself as a frame doesn't hold up its own deletion.
    if (animation == nullptr || animation->animation == 0 || i == number) continue;
    if (Holds(animation->frames, number)) uses.push_back(utilFormat(texts[UseFrame], Name(animation->uniqueId)));
  }
  for (int32_t i = 0; i < data->objects.count; ++i) {
    const ObjectDefinition* object = data->objects.records[i];
    if (object == nullptr) continue;
    bool dungeon = false;
    // The field is an array of arrays; one match in any row is enough, and the object still gets a
    // single dungeon message.
    for (const auto& bitmaps : object->bitmaps) dungeon = dungeon || Holds(bitmaps, number);
    const bool icon = object->icon == number || object->alternateIcon == number;
    const bool inventory = object->inventoryView == number || object->alternateInventoryView == number;
    if (dungeon) uses.push_back(utilFormat(texts[UseDungeon], Name(object->uniqueId)));
    if (icon) uses.push_back(utilFormat(texts[UseIcon], Name(object->uniqueId)));
    if (inventory) uses.push_back(utilFormat(texts[UseInventory], Name(object->uniqueId)));
  }
  // Other numbers that name the bitmap (the object types' map icons, a
  // wallset's walls, floors, roofs, window and font, a character's mouse
  // hand, an info screen's pictures) are left to name its emptied slot,
  // which every reader takes for none. These would not be:
  // a graphics setting holds the bitmap's record itself, which the delete
  // frees: the setting would point at freed memory;
  const BitmapDefinition* record = TableRecord(data->bitmaps, number);
  // The test of record against null matters: an empty graphics entry is null too, and would
  // compare equal and be reported as a use.
  for (int32_t i = 0; module != nullptr && record != nullptr && i < GraphicsCount; ++i) {
    if (module->graphics[i] == record) uses.push_back(utilFormat(texts[UseGraphics], i));
  }
  // a wallset's shading and its two map icons, and a pool character's
  // weapon hand, must name a bitmap: left with none, a dungeon that
  // compiled no longer compiles;
  for (int32_t i = 0; i < data->wallsets.count; ++i) {
    const WallsetDefinition* wallset = data->wallsets.records[i];
    if (wallset == nullptr) continue;
    // One message covers all three fields, so a wallset that names the bitmap for its shading and
    // for a map icon appears once.
    const bool needed =
        wallset->shadeBitmap == number || wallset->mapIconWalls == number || wallset->mapIconFloors == number;
    if (needed) uses.push_back(utilFormat(texts[UseWallset], Name(wallset->uniqueId)));
  }
  // a portrait names the bitmap by its unique ID, which the delete removes:
  // the character would be saved with an empty name in its place.
  for (const CharacterRecord* character : EditCharacters(module)) {
    // A negative unique ID matches no portrait. Without the test, a bitmap with the ID -1 would be
    // taken for the portrait of each character whose field also holds -1.
    const bool portrait = bitmap.uniqueId >= 0 && (character->mirrorPortraitBitmap == bitmap.uniqueId ||
                                                   character->partyPortraitBitmap == bitmap.uniqueId);
    // The module may be dereferenced here because EditCharacters returns nothing for a null one,
    // so the loop body runs only when there is a module. The weapon hand counts for pool
    // characters alone, a portrait for party members as well.
    if (portrait || (InPool(*module, character) && character->handWeaponBitmap == number)) {
      uses.push_back(utilFormat(texts[UseCharacter], Name(character->uniqueId)));
    }
  }
  return uses;
}

// Searches object types, items, methods, spells and the audio settings in turn. A negative number
// is turned away first, because -1 in a sound field means none and would match all the empty
// fields.
std::vector<std::string> EditSoundUses(int16_t number, bool playlist) {
  VYR_TRACE(number, playlist);
  std::vector<std::string> uses;
  const VyrData* data = EditCommonContext.data;
  const VyrModule* module = EditCommonContext.module;
  if (data == nullptr || number < 0) return uses;
  const char* const* texts = soundTexts[playlist ? 1 : 0];
  AddObjectUses(uses, texts[UseObject], [number](const ObjectDefinition& object) {
    bool named = Holds(object.sounds, number);
    // Conversions carry sounds of their own, so a type whose own sounds don't include the number
    // may still use it.
    for (const ConversionRecord& conversion : object.conversions) named = named || conversion.sound == number;
    return named;
  });
  // Without a module the loop runs over an empty list, so module is not dereferenced in its body.
  for (const PlacedItem& placed : module != nullptr ? PlacedItems(*module) : std::vector<PlacedItem>()) {
    const ItemRecord& record = module->items[placed.item];
    // Counts the fields reported under a specific text, for comparison with the reference table
    // afterwards. Take a floor item that isn't a generator, with sound 7 in its teleporter and in
    // its own sound field: found is 1, the table names 7 twice, and 2 > 1 adds the general item
    // message. With the generator flag both fields are noted, found is 2 and nothing is added.
    int32_t found = 0;
    const auto note = [&](bool named, SoundUse use) {
      if (!named) return;
      uses.push_back(ItemText(texts[use], placed));
      ++found;
    };
    if (placed.object->kind == ObjectKindFloor) {
      const FloorItemData& floor = *record.Floor();
      note(floor.teleporter != nullptr && floor.teleporter->sound == number, UseTeleporter);
      note(floor.trigger != nullptr && floor.trigger->sound == number, UseFloorTrigger);
      // The floor's own sound is called a generator's only when the type has the flag; otherwise
      // it falls to the general message below.
      note(HasFlag(*placed.object, FlagMonsterGenerator) && floor.sound == number, UseGenerator);
    } else if (placed.object->kind == ObjectKindWall) {
      const WallItemData& wall = *record.Wall();
      note(wall.trigger != nullptr && wall.trigger->sound == number, UseWallTrigger);
    }
    // Every other sound field of the item.
    if (ItemNames(*module, placed.item, EditReferenceKind::Sound, number) > found) {
      // At most one general message is added per item. A shooter that lists its sound twice in the
      // table still gets only one.
      uses.push_back(ItemText(texts[UseOtherItem], placed));
    }
  }
  for (int32_t i = 0; i < data->methods.count; ++i) {
    const MethodDefinition* method = data->methods.records[i];
    if (method != nullptr && (method->successSound == number || method->failureSound == number)) {
      uses.push_back(utilFormat(texts[UseMethod], Name(method->uniqueId)));
    }
  }
  for (int32_t i = 0; i < data->spells.count; ++i) {
    const SpellDefinition* spell = data->spells.records[i];
    if (spell != nullptr && (Holds(spell->castSounds, number) || Holds(spell->failureSounds, number))) {
      uses.push_back(utilFormat(texts[UseSpell], Name(spell->uniqueId)));
    }
  }
  // The audio settings hold pointers to sound records, not numbers, so the record is looked up
  // first. A null result is kept out of the search, as it would match an empty setting.
  const SoundDefinition* sound = TableRecord(data->sounds, number);
  if (module != nullptr && sound != nullptr &&
      (Holds(module->audioParty, sound) || Holds(module->audioRunes, sound) || Holds(module->audioMisc, sound))) {
    uses.push_back(texts[UseAudio]);
  }
  return uses;
}

// Looks at object types and at the characters of the pool and the party; placed items are not
// searched, as the reference table lists no methods for them. The check for a negative number
// keeps empty method slots, which hold -1, from counting as uses.
std::vector<std::string> EditMethodUses(int16_t number) {
  VYR_TRACE(number);
  std::vector<std::string> uses;
  const VyrData* data = EditCommonContext.data;
  const VyrModule* module = EditCommonContext.module;
  if (data == nullptr || number < 0) return uses;
  // All nine method slots of a type, not its three attack methods alone: a
  // monster's ranged or movement method deleted would leave its type naming
  // an emptied slot.
  AddObjectUses(uses, textMethodObject,
                [number](const ObjectDefinition& object) { return Holds(object.methods, number); });
  // Party members are included, so a method held only by someone in the party is still reported.
  for (const CharacterRecord* character : EditCharacters(module)) {
    if (Holds(character->methods, number)) uses.push_back(utilFormat(textMethodCharacter, Name(character->uniqueId)));
  }
  return uses;
}

// Reports object types by their default wallset, then levels, then items. Only the first part
// needs no module, which is why the null test comes after it rather than at the top.
std::vector<std::string> EditWallsetUses(int16_t number) {
  VYR_TRACE(number);
  std::vector<std::string> uses;
  const VyrData* data = EditCommonContext.data;
  const VyrModule* module = EditCommonContext.module;
  if (data == nullptr || number < 0) return uses;
  AddObjectUses(uses, textWallsetObject,
                [number](const ObjectDefinition& object) { return object.defaultWallset == number; });
  if (module == nullptr) return uses;
  for (int32_t level = 0; level < module->levelCount; ++level) {
    // The message gives the level's index as it stands in the module, counted from 0.
    if (module->levels[level] != nullptr && module->levels[level]->wallset == number) {
      uses.push_back(utilFormat(textWallsetLevel, level));
    }
  }
  for (const PlacedItem& placed : PlacedItems(*module)) {
    // The reference table decides which items count: a wall only when its type has
    // FlagWallsetChange, a floor item whenever its field holds the number. One message is given
    // per item.
    if (ItemNames(*module, placed.item, EditReferenceKind::Wallset, number) > 0) {
      uses.push_back(ItemText(textWallsetItem, placed));
    }
  }
  return uses;
}
