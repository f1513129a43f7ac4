// The items section: every monster, door, floor and wall fitting and thing
// of the dungeon, one per line, numbered by the first mention of its
// identifier. Monsters, doors and things are read here; the fittings and
// their triggers in VyrModuleParseItemFittings.cpp.
#include "module/parse/VyrModuleParseItems.h"

#include <cstring>
#include <string>

#include "data/convert/ConvertOptionKeys.h"
#include "data/ObjectDefinitionFlags.h"
#include "data/VyrData.h"
#include "module/VyrModule.h"
#include "module/VyrModuleConvertQueries.h"
#include "module/parse/VyrModuleParse.h"
#include "module/parse/VyrModuleParseCommon.h"
#include "support/utilFileConfig.h"
#include "support/utilHashTable.h"

// Turns each line of the items section into an item record with data that fits its object's kind.
// ParseDungeonItems owns the identifier table for the whole run, and ParseItemLine finds the
// item's number, claims its record, creates the data and picks a reader by kind. The readers for
// monsters, doors and things take their tokens in line order and end by putting the item on its
// tile. The functions at the end build triggers and teleporters for the fittings, and the small
// helpers for peeking, item numbers and places are shared with them too.
VYR_TRACE_MODULE("VyrModuleParseItems")

namespace {

// The compile log's name of the section, not its header.
constexpr const char* prefixItems = "[Dungeon Items]";
constexpr const char* messageNotUnique = "Item identifier not unique.";
constexpr const char* messageCannotPlace =
    "Object \"%s\" can't be placed in the dungeon. Expecting object of type DOOR, WALL, FLOOR, "
    "MONSTER or STANDARD.";
constexpr const char* messageObjectNoBitmap = "Bitmap not found for object \"%s\".";
constexpr const char* messageDoorOption =
    "Door properties option \"%s\" not supported. Expecting none or more of STATE=(xxx) and "
    "STRENGTH=(xxx).";
constexpr const char* messageChestOption =
    "Chest properties option \"%s\" not supported. Expecting none or more of HOLDS=(xxx) and "
    "RUNES=(xxx).";
constexpr const char* messageScrollOption =
    "Scroll properties option \"%s\" not supported. Expecting none or RUNES=(xxx).";
constexpr const char* messageStandardOption =
    "Standard item properties option \"%s\" not supported. Expecting none or more of "
    "CHARGE=(xxx), LIFETIME=(xxx), TEXT=(xxx) and RUNES=(xxx).";
constexpr const char* messageDirection =
    "Direction \"%s\" not supported. Expecting NORTH, EAST, SOUTH, WEST or ANY.";
constexpr const char* messageAction =
    "Action \"%s\" not supported. Expecting NULL, ACTIVATE, DEACTIVATE, TOGGLE, RELEASE or "
    "DESTROY.";


constexpr int identifierTableBits = 15;
constexpr int16_t chargeLowest = 1;
constexpr int16_t chargeHighest = 100;

// Pairs a word of the file with the code stored in a record; FindKeyword searches tables of these.
struct Keyword {
  const char* text;
  uint8_t code;
};
// messageDirection lists the same words, so a new entry has to be added there as well.
constexpr Keyword directions[] = {{"NORTH", DirectionNorth},
                                  {"EAST", DirectionEast},
                                  {"SOUTH", DirectionSouth},
                                  {"WEST", DirectionWest},
                                  {"ANY", DirectionAny}};
// messageAction names these words to the user and must be kept in step.
constexpr Keyword operations[] = {{"NULL", TriggerNull},         {"ACTIVATE", TriggerActivate},
                                  {"DEACTIVATE", TriggerDeactivate}, {"TOGGLE", TriggerToggle},
                                  {"RELEASE", TriggerRelease},   {"DESTROY", TriggerDestroyTargets}};

// Needs an exact match of the whole word, so "north" does not find "NORTH". On failure the code is
// left untouched, and CreateNewTrigger relies on this to keep the default it sets beforehand.
template <size_t N>
bool FindKeyword(const Keyword (&table)[N], const char* text, uint8_t* code) {
  for (const Keyword& entry : table) {
    if (strcmp(entry.text, text) == 0) {
      *code = entry.code;
      return true;
    }
  }
  return false;
}

// Wall fittings whose role needs no picture of their own.
constexpr int invisibleRoles[] = {FlagRelay,          FlagWallAction,     FlagShooter,
                                  FlagCounter,        FlagSoundFitting,   FlagInformationScreen,
                                  FlagWallsetChange,  FlagScopedWallSound, FlagShop,
                                  FlagShopStock,      FlagShopCurrency,   FlagPartysTile};

// An entry of -1 is an empty slot. Only the main set is looked at, so pictures in another set do
// not count.
bool HasAnyBitmap(const ObjectDefinition* object) {
  for (const int16_t bitmap : object->bitmaps[BitmapsMain]) {
    if (bitmap != -1) return true;
  }
  return false;
}

// Placed things that cannot be seen: not floor fittings (often hidden by
// design) and not the wall fittings whose role works unseen.
void WarnWithoutBitmap(VyrModule* module, const ObjectDefinition* object) {
  VYR_TRACE(object);
  if (!IsPlaceableKind(object->kind)) return;
  // The cheap test of the kind comes first, and the bitmaps are searched only for the other kinds.
  if (object->kind == ObjectKindFloor || HasAnyBitmap(object)) return;
  if (HasAnyFlag(*object, invisibleRoles)) return;
  ParseWarning(module, messageObjectNoBitmap, module->VerifyIdText(object->uniqueId));
}

// Each early return leaves the rest of the line unread and the item off the map; the next call
// begins by fetching a new line, so one bad line does not stop the section.
void ParseItemLine(VyrModule* module, utilFileConfig* reader, VyrModuleConvertQueries& queries) {
  VYR_TRACE(reader);
  VyrConvertText* converter = module->converter;
  converter->GetNextLine(reader);
  const int16_t item = queries.ItemNumber(converter->GetNextString(reader));
  // 0 is no item and -1 comes from a full item table; neither may be used as an index here.
  if (item <= 0) return;
  // Set before the checks below, so that their messages can be tied to this item.
  module->ErrorLogSetItemNumber(item);
  ItemRecord& record = module->items[item];
  // The object is filled in only by an item's own line. An item that was merely mentioned earlier,
  // say as a target or as something carried, still has -1 here and is not taken for a duplicate.
  if (record.object != -1) {
    ParseCritical(module, "%s", messageNotUnique);
    return;
  }
  const int16_t object = converter->GetObjectFromUniqueID(converter->GetNextString(reader));
  // The record keeps its -1, so a later line with the same identifier is still accepted.
  if (object == -1) return;
  // Must be stored before the two calls below: both are given only the item number and have to
  // find the object through the record.
  record.object = object;
  module->CreateNewItemData(item);
  const ObjectDefinition* definition = module->ItemObject(item);
  if (definition == nullptr) return;
  WarnWithoutBitmap(module, definition);
  switch (definition->kind) {
    case ObjectKindMonster:
      ParseDungeonItemMonster(module, reader, queries, item);
      break;
    case ObjectKindDoor:
      ParseDungeonItemDoor(module, reader, queries, item);
      break;
    case ObjectKindFloor:
      ParseDungeonItemFloor(module, reader, queries, item);
      break;
    case ObjectKindWall:
      ParseDungeonItemWall(module, reader, queries, item);
      break;
    case ObjectKindStandard:
      ParseDungeonItemStandard(module, reader, queries, item);
      break;
    default:
      ParseWarning(module, messageCannotPlace, module->VerifyObjectIdText(object));
      break;
  }
}

}  // namespace

// Peeks without consuming, so the caller still has to fetch the token. At the end of the line
// there is no token and the answer is false.
bool ItemNextBegins(utilFileConfig* reader, const char* key) {
  const char* token = reader->PeekNextString();
  return token != nullptr && Begins(token, key);
}

// For fields that refer to another item, where 0 stands for none and a negative number must not be
// stored.
int16_t ItemNumberOrNone(VyrModuleConvertQueries& queries, const char* identifier) {
  VYR_TRACE(identifier);
  const int16_t number = queries.ItemNumber(identifier);
  // A full item table has been reported; its -1 is no item number.
  return number < 0 ? 0 : number;
}

// Reads the coordinates and notes on the record whether they were refused. The caller carries on
// in both cases, so the rest of the line is still read and checked.
void ReadItemPlace(VyrModule* module, utilFileConfig* reader, VyrModuleConvertQueries& queries,
                   int16_t item, uint8_t& x, uint8_t& y, uint8_t& level) {
  VYR_TRACE(item);
  const bool taken = module->converter->CTDungeonCoordinates(reader, queries, &x, &y, &level);
  module->items[item].placeRefused = taken ? 0 : 1;
}

void ParseDungeonItems(VyrModule* module, utilFileConfig* reader) {
  VYR_TRACE(reader);
  // A second items section is turned away before any of its lines is read.
  if (ParseAlreadyDefined(module, SectionItems, prefixItems)) return;
  // Declared before queries, which holds a pointer to it, so the table is destroyed after its
  // user. Identifiers are known only while this function runs.
  utilHashTable identifiers(identifierTableBits, 0);
  VyrModuleConvertQueries queries(module, &identifiers);
  while (!module->converter->IsEndOfSection(reader)) ParseItemLine(module, reader, queries);
  // Set after the last line, once the section has been read to its end.
  module->sectionDefined[SectionItems] = 1;
}

// Place, tile position and health are required in this order, and a list of carried items may
// follow.
void ParseDungeonItemMonster(VyrModule* module, utilFileConfig* reader,
                             VyrModuleConvertQueries& queries, int16_t item) {
  VYR_TRACE(item);
  VyrConvertText* converter = module->converter;
  MonsterItemData* monster = module->items[item].Monster();
  uint8_t x = 0, y = 0, level = 0;
  ReadItemPlace(module, reader, queries, item, x, y, level);
  const uint8_t position = converter->CTTilePos(converter->GetNextString(reader));
  const int32_t health = converter->CTOptionHealth(converter->GetNextString(reader));
  // A monster starts at full health: a health of 40 sets both the current value and the maximum to
  // 40.
  monster->health = health;
  monster->healthMax = health;
  monster->facing = DirectionNorth;
  // Cleared first, so a monster without a list carries nothing; 0 is no item.
  for (int16_t& carried : monster->carried) carried = 0;
  if (reader->HasMoreStrings()) {
    converter->CTOptionCarrying(converter->GetNextString(reader), queries, monster->carried);
  }
  converter->EndOfLine(reader);
  module->AddItemToTile(item, x, y, level, position, false);
}

// Reads no tile position, as a door stands in the centre of its tile. Its options may come in
// either order, and a repeated one overrides the earlier.
void ParseDungeonItemDoor(VyrModule* module, utilFileConfig* reader,
                          VyrModuleConvertQueries& queries, int16_t item) {
  VYR_TRACE(item);
  VyrConvertText* converter = module->converter;
  DoorItemData* door = module->items[item].Door();
  uint8_t x = 0, y = 0, level = 0;
  ReadItemPlace(module, reader, queries, item, x, y, level);
  // Starting values for a door without options: open and at full strength against both bashing and
  // fire.
  door->state = DoorStateOpen;
  door->bashStrength = DoorFullStrength;
  door->fireStrength = DoorFullStrength;
  while (reader->HasMoreStrings()) {
    const char* token = converter->GetNextString(reader);
    if (Begins(token, OptionKey::State)) {
      door->state = converter->CTDoorState(converter->CTOptionString(OptionKey::State, token));
    } else if (Begins(token, OptionKey::Strength)) {
      // One token sets both strengths.
      converter->CTDoorStrength(token, &door->bashStrength, &door->fireStrength);
    } else {
      ParseCritical(module, messageDoorOption, token);
    }
  }
  converter->EndOfLine(reader);
  door->axis = 0;
  // The axis comes from the walls around the door, so the map must be known before the items are
  // read. Walls to the east and west and none to the north and south count 2 against 0 and give
  // axis 1. A tie, such as 1 against 1, gives 0, as does a door without coordinates.
  if (x != CoordinateNone && y != CoordinateNone) {
    const int eastWest = module->IsTileARealWall(static_cast<uint8_t>(x + 1), y, level) +
                         module->IsTileARealWall(static_cast<uint8_t>(x - 1), y, level);
    const int northSouth = module->IsTileARealWall(x, static_cast<uint8_t>(y - 1), level) +
                           module->IsTileARealWall(x, static_cast<uint8_t>(y + 1), level);
    door->axis = eastWest > northSouth ? 1 : 0;
  }
  module->AddItemToTile(item, x, y, level, TilePositionCentre, false);
}

// The object decides between three forms: a container takes HOLDS and RUNES, a scroll a text and
// then RUNES, and other things a free mix of options. An option that does not belong to the form
// is reported, and reading goes on with the next one.
void ParseDungeonItemStandard(VyrModule* module, utilFileConfig* reader,
                              VyrModuleConvertQueries& queries, int16_t item) {
  VYR_TRACE(item);
  VyrConvertText* converter = module->converter;
  const ObjectDefinition* object = module->ItemObject(item);
  StandardItemData* standard = module->items[item].Standard();
  uint8_t x = 0, y = 0, level = 0;
  ReadItemPlace(module, reader, queries, item, x, y, level);
  const uint8_t position = converter->CTTilePos(converter->GetNextString(reader));
  // Set before the options, so whatever the line leaves out stays 0.
  standard->lifetime = 0;
  standard->charge = 0;
  standard->runes = 0;

  if (object->containerKind != 0) {
    // The capacity counts only if there is an array to fill; with none it becomes 0, and the loop
    // below does not run.
    const int capacity = standard->contents != nullptr ? object->capacity : 0;
    for (int i = 0; i < capacity; ++i) standard->contents[i] = 0;
    while (reader->HasMoreStrings()) {
      const char* token = converter->GetNextString(reader);
      if (Begins(token, OptionKey::Holds)) {
        // Without room for contents nothing is held; the converter reports the list.
        int16_t none[ConvertHeldCount] = {};
        converter->CTOptionHolds(token, queries, capacity,
                                 capacity > 0 ? standard->contents : none);
      } else if (Begins(token, OptionKey::Runes)) {
        standard->runes = converter->CTOptionRunes(OptionKey::Runes, token);
      } else {
        ParseCritical(module, messageChestOption, token);
      }
    }
  } else if (HasFlag(*object, FlagScroll)) {
    // A scroll's text is required and comes first, while other things may give TEXT anywhere among
    // their options.
    ParseSetText(standard->text,
                 converter->CTOptionString(OptionKey::Text, converter->GetNextString(reader)),
                 VyrCategoryItemData);
    while (reader->HasMoreStrings()) {
      const char* token = converter->GetNextString(reader);
      if (Begins(token, OptionKey::Runes)) {
        standard->runes = converter->CTOptionRunes(OptionKey::Runes, token);
      } else {
        ParseCritical(module, messageScrollOption, token);
      }
    }
  } else {
    while (reader->HasMoreStrings()) {
      const char* token = converter->GetNextString(reader);
      if (Begins(token, OptionKey::Charge)) {
        standard->charge = converter->CTOptionShortRange(OptionKey::Charge, token, chargeLowest, chargeHighest);
      } else if (Begins(token, OptionKey::Lifetime)) {
        standard->lifetime = converter->CTOptionShort(OptionKey::Lifetime, token);
      } else if (Begins(token, OptionKey::Runes)) {
        standard->runes = converter->CTOptionRunes(OptionKey::Runes, token);
      } else if (Begins(token, OptionKey::Text)) {
        ParseSetText(standard->text, converter->CTOptionString(OptionKey::Text, token), VyrCategoryItemData);
      } else {
        ParseCritical(module, messageStandardOption, token);
      }
    }
  }
  converter->EndOfLine(reader);
  module->AddItemToTile(item, x, y, level, position, false);
}

// Allocates the record and returns it to the caller, which keeps it in the item's data. A
// direction or action that is not recognised is reported but does not stop the building, so the
// caller still gets a filled record.
TriggerRecord* CreateNewTrigger(VyrModule* module, VyrModuleConvertQueries& queries,
                                const char* condition, const char* operatedBy,
                                const char* direction, const char* action,
                                const ConvertTriggerOptions& options, int32_t count,
                                const int16_t targets[ConvertTargetCount]) {
  VYR_TRACE(condition, operatedBy, direction, action, count);
  VyrConvertText* converter = module->converter;
  // The texts may lie in the converter's buffers, which the conversions reuse.
  const std::string directionText = direction;
  const std::string actionText = action;
  const std::string operatedByText = operatedBy;
  TriggerRecord* trigger = nullptr;
  VYR_MALLOC(trigger, sizeof(TriggerRecord), VyrCategoryItemData);
  // The record is raw memory cleared by bytes, so TriggerRecord must stay a plain structure
  // without constructors or members that need them.
  memset(trigger, 0, sizeof(TriggerRecord));

  // The condition is the one text that is not copied above, so it has to be converted before the
  // other conversions can reuse its buffer.
  ConvertCondition parsed{};
  converter->CTCondition(condition, queries, &parsed);
  trigger->conditionKindA = parsed.kindA;
  trigger->conditionValueA = parsed.valueA;
  trigger->conditionOperator = parsed.operation;
  trigger->conditionKindB = parsed.kindB;
  trigger->conditionValueB = parsed.valueB;

  trigger->count = count;
  trigger->delay = options.delay;
  trigger->probability = options.probability;
  trigger->alterLocation = options.alterLocation;
  trigger->sound = options.sound;
  trigger->constantWeight = options.constantWeight;
  trigger->destroyItem = options.destroyItem;
  trigger->storeItem = options.storeItem;
  trigger->disableSelf = options.disableSelf;
  trigger->weightState = 0;
  trigger->workingValue = 0;
  // Starting values that CTOpBy may replace through the pointers, so they have to be set before
  // the call.
  trigger->operatedBy = -1;
  trigger->on = 1;
  trigger->over = 0;
  converter->CTOpBy(operatedByText.c_str(), &trigger->operatedBy, &trigger->on, &trigger->over);
  for (int i = 0; i < ConvertTargetCount; ++i) trigger->targets[i] = targets[i];

  // A rejected direction or action leaves the trigger firing from any side and doing nothing.
  trigger->direction = DirectionAny;
  if (!FindKeyword(directions, directionText.c_str(), &trigger->direction)) {
    ParseCritical(module, messageDirection, directionText.c_str());
  }
  trigger->operation = TriggerNull;
  // The action still has its key: ACTION=(TOGGLE) becomes TOGGLE before the search. The direction
  // above arrives as a bare word and needs no such step.
  const std::string operation = converter->CTOptionString(OptionKey::Action, actionText.c_str());
  if (!FindKeyword(operations, operation.c_str(), &trigger->operation)) {
    ParseCritical(module, messageAction, operation.c_str());
  }
  return trigger;
}

// The destination, rotation and probability arrive already converted, and only the operated-by
// text is resolved here. The caller stores the returned record in its floor item.
TeleporterRecord* CreateNewTeleporter(VyrModule* module, int16_t sound, const char* operatedBy,
                                      uint8_t rotation, uint8_t probability, uint8_t destX,
                                      uint8_t destY, uint8_t destLevel) {
  VYR_TRACE(sound, operatedBy, rotation, probability, destX, destY, destLevel);
  VyrConvertText* converter = module->converter;
  TeleporterRecord* teleporter = nullptr;
  VYR_MALLOC(teleporter, sizeof(TeleporterRecord), VyrCategoryItemData);
  memset(teleporter, 0, sizeof(TeleporterRecord));
  teleporter->sound = sound;
  teleporter->rotation = rotation;
  // Takes the key off and looks up a single object, unlike a trigger, whose operated-by text also
  // sets the on and over marks.
  teleporter->operatedBy =
      converter->GetObjectFromUniqueID(converter->CTOptionString(OptionKey::OpBy, operatedBy));
  teleporter->probability = probability;
  teleporter->destX = destX;
  teleporter->destY = destY;
  teleporter->destLevel = destLevel;
  return teleporter;
}
