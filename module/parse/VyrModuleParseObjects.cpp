// "[New - Objects]": object types made by cloning an existing type and
// overriding what its kind allows. Each line's type goes to the catalogue at
// once, so later lines can clone it; references to other objects wait as
// texts until the whole text has been read.
#include <cstring>
#include <iterator>
#include <vector>

#include "data/convert/ConvertOptionKeys.h"
#include "data/convert/VyrConvertText.h"
#include "data/VyrData.h"
#include "module/VyrModule.h"
#include "module/parse/VyrModuleParse.h"
#include "module/parse/VyrModuleParseCommon.h"
#include "support/utilFileConfig.h"

// Builds new object types from lines that name a new identifier, a type to clone and a list of
// overrides. ParseObjects allocates a zeroed record for a line, and ParseObjectsCommon copies the
// base definition into it, takes over pending reference texts, applies the overrides and adds the
// result to the catalogue. Overrides are table driven: the kind of the copied definition selects a
// list of CloneOption entries, and the entry whose key matches a token supplies the function that
// reads it. ObjectConversionKeys reads the same tables, so the conversions it reports stay in step
// with what the parser accepts.
VYR_TRACE_MODULE("VyrModuleParseObjects")

namespace {

constexpr const char* prefixObjects = SectionHeaders[SectionNewObjects];

constexpr const char* messageCannotClone =
    "Object identifier \"%s\" can't be cloned. Expecting object of type DOOR, WALL, FLOOR  "
    "MONSTER, STANDARD, SPELL or CLOUD.";
constexpr const char* messageMonster =
    "Unknown monster attribute identifier \"%s\". Expecting string of form NAME=(xxx), "
    "ICONS=(xxx), MAP_ICONS=(xxx), BITMAPS=(xxx), SOUNDS=(xxx), METHODS_CLOSE=(xxx), "
    "METHODS_RANGED=(xxx), METHODS_MOVEMENT=(xxx), STATS=(xxx), DAMAGED=(xxx), BODY=(xxx), "
    "CONVERT_DEATH=(xxx), CONVERT_CLICK=(xxx) or PROPERTIES=(xxx).";
constexpr const char* messageDoor =
    "Unknown door attribute identifier \"%s\". Expecting string of form NAME=(xxx), ICONS=(xxx), "
    "MAP_ICONS=(xxx), BITMAPS=(xxx), SOUNDS=(xxx), OPENS=(xxx), CONVERT_FIRE(xxx), "
    "CONVERT_BASH=(xxx) or PROPERTIES=(xxx).";
constexpr const char* messageFloor =
    "Unknown floor attribute identifier \"%s\". Expecting string of form NAME=(xxx), ICONS=(xxx), "
    "MAP_ICONS=(xxx), BITMAPS=(xxx), CONVERT_DESTROY=(xxx), CONVERT_CLICKn=(xxx) or "
    "PROPERTIES=(xxx).";
constexpr const char* messageWall =
    "Unknown wall attribute identifier \"%s\". Expecting string of form NAME=(xxx), ICONS=(xxx), "
    "MAP_ICONS=(xxx), BITMAPS=(xxx), CONVERT_CLICKn=(xxx) or PROPERTIES=(xxx).";
constexpr const char* messageStandard =
    "Unknown standard object attribute identifier \"%s\". Expecting string of form NAME=(xxx), "
    "TEXT_INFO1=(xxx), TEXT_INFO2=(xxx), ICONS=(xxx), MAP_ICONS=(xxx), BITMAPS=(xxx), "
    "METHODS=(xxx), SHAPE=(xxx) or CONVERT_USE=(xxx), CONVERT_EQUIP=(xxx), CONVERT_UNEQUIP=(xxx), "
    "CONVERT_THROW=(xxx), CONVERT_EXAMINE=(xxx), CONVERT_STEAL=(xxx), CONVERT_COMBINE=(xxx), "
    "CONVERT_EXPIRE=(xxx), CONVERT_CONSUME=(xxx), CONVERT_RUST=(xxx), CONVERT_BREAK=(xxx), "
    "CONVERT_NORTH=(xxx), CONVERT_EAST=(xxx), CONVERT_SOUTH=(xxx), CONVERT_WEST=(xxx), "
    "PROPERTIES=(xxx).";
constexpr const char* messageSpell =
    "Unknown spell attribute identifier \"%s\". Expecting string of form NAME=(xxx), ICONS=(xxx), "
    "MAP_ICONS=(xxx), BITMAPS=(xxx), SOUNDS=(xxx), CONVERT_EXPLODE=(xxx) or PROPERTIES=(xxx).";
constexpr const char* messageCloud =
    "Unknown cloud attribute identifier \"%s\". Expecting string of form NAME=(xxx), ICONS=(xxx), "
    "MAP_ICONS=(xxx), BITMAPS=(xxx) or PROPERTIES=(xxx).";


// Where the monster's three kinds of method begin among its nine.
constexpr int methodsClose = 0;
// Three slots belong to each kind of method: close uses 0 to 2, ranged 3 to 5 and movement 6 to 8.
// A converter gets a pointer to its first slot, so writing more than three would run into the next
// kind.
constexpr int methodsRanged = 3;
constexpr int methodsMovement = 6;

// Declared ahead because ApplyOption takes a CloneOption and CloneOption in turn stores an
// ApplyOption.
struct CloneOption;
using ApplyOption = void (*)(VyrConvertText* converter, const CloneOption& option,
                             const char* token, ModuleObjectRecord* record);

// One overridable attribute: its key, how it is read and a number the
// reader needs (a conversion slot, a method offset, a bitmap array).
struct CloneOption {
  const char* key;
  ApplyOption apply;
  int argument;
};

// Adapts a converter method to the ApplyOption signature. The method is a template argument, so
// each use is a separate ordinary function that fits in a table without any stored state. A
// converter method with other parameters needs an adapter of its own, like the ones that follow.
template <void (VyrConvertText::*Convert)(const char*, ObjectDefinition*)>
void Plain(VyrConvertText* converter, const CloneOption&, const char* token,
           ModuleObjectRecord* record) {
  (converter->*Convert)(token, &record->definition);
}

// For attributes that can name other objects: the converter also gets the record's texts, where
// such names wait until they can be resolved.
template <void (VyrConvertText::*Convert)(const char*, ObjectDefinition*, ObjectRefTexts*)>
void WithTexts(VyrConvertText* converter, const CloneOption&, const char* token,
               ModuleObjectRecord* record) {
  (converter->*Convert)(token, &record->definition, &record->texts);
}

// Hands the converter the address of one slot in the shared methods array. With argument 3, for
// example, it starts at methods[3] and leaves the close methods at 0 to 2 alone.
template <void (VyrConvertText::*Convert)(const char*, int16_t*)>
void Methods(VyrConvertText* converter, const CloneOption& option, const char* token,
             ModuleObjectRecord* record) {
  (converter->*Convert)(token, &record->definition.methods[option.argument]);
}

// The same slot number indexes the definition's conversions and the waiting texts, so the two stay
// paired. ObjectConversionKeys recognises conversion entries by this function's address; a
// conversion read through another function would be missing from its result.
void Conversion(VyrConvertText* converter, const CloneOption& option, const char* token,
                ModuleObjectRecord* record) {
  converter->CTObjectConvert(option.key, token, &record->definition.conversions[option.argument],
                             &record->texts.conversions[option.argument]);
}

// The argument picks one row of the bitmaps, so each facing of a floor object is overridden on its
// own and the other facings keep the cloned images.
void FacingBitmaps(VyrConvertText* converter, const CloneOption& option, const char* token,
                   ModuleObjectRecord* record) {
  converter->CTOptionCloneFloorBitmapsAsymmetric(option.key, token,
                                                 record->definition.bitmaps[option.argument]);
}

// This converter returns its value instead of writing into the definition, so the result is stored
// here.
void DefaultRunes(VyrConvertText* converter, const CloneOption& option, const char* token,
                  ModuleObjectRecord* record) {
  record->definition.defaultRunes = converter->CTOptionRunes(option.key, token);
}

// The entries shared by every kind except standard objects, whose table lists them singly because
// its info texts stand between the name and the icons.
#define VYR_CLONE_COMMON                                               \
  {OptionKey::Name, Plain<&VyrConvertText::CTOptionCloneName>, 0},       \
      {OptionKey::Icons, Plain<&VyrConvertText::CTOptionCloneIcons>, 0}, \
      {OptionKey::MapIcons, Plain<&VyrConvertText::CTMapIcons>, 0}
// Relies on the eight click slots following one another from ConvertClick1: the key for click 8
// uses ConvertClick1 + 7. Inserting another conversion among them would send these keys to the
// wrong slots.
#define VYR_CLONE_CLICKS                                            \
  {OptionKey::ConvertClick1, Conversion, ConvertClick1},            \
      {OptionKey::ConvertClick2, Conversion, ConvertClick1 + 1},    \
      {OptionKey::ConvertClick3, Conversion, ConvertClick1 + 2},    \
      {OptionKey::ConvertClick4, Conversion, ConvertClick1 + 3},    \
      {OptionKey::ConvertClick5, Conversion, ConvertClick1 + 4},    \
      {OptionKey::ConvertClick6, Conversion, ConvertClick1 + 5},    \
      {OptionKey::ConvertClick7, Conversion, ConvertClick1 + 6},    \
      {OptionKey::ConvertClick8, Conversion, ConvertClick1 + 7}

// ReadOptions searches a table from the top and uses the first entry that matches, so the order of
// entries decides if a token could match more than one.
const CloneOption monsterOptions[] = {
    VYR_CLONE_COMMON,
    {OptionKey::Bitmaps, Plain<&VyrConvertText::CTOptionCloneMonsterBitmaps>, 0},
    {OptionKey::BitmapsAttackClose,
     Plain<&VyrConvertText::CTOptionCloneMonsterBitmapsAttackClose>, 0},
    {OptionKey::BitmapsAttackRanged,
     Plain<&VyrConvertText::CTOptionCloneMonsterBitmapsAttackRanged>, 0},
    {OptionKey::BitmapsAttackMovement,
     Plain<&VyrConvertText::CTOptionCloneMonsterBitmapsAttackMovement>, 0},
    {OptionKey::Sounds, Plain<&VyrConvertText::CTOptionCloneMonsterSounds>, 0},
    {OptionKey::MethodsClose, Methods<&VyrConvertText::CTMethodsClose>, methodsClose},
    {OptionKey::MethodsRanged, Methods<&VyrConvertText::CTMethodsRanged>, methodsRanged},
    {OptionKey::MethodsMovement, Methods<&VyrConvertText::CTMethodsMovement>, methodsMovement},
    {OptionKey::DamagedBy, Plain<&VyrConvertText::CTOptionCloneMonsterDamagedBy>, 0},
    {OptionKey::Stats, Plain<&VyrConvertText::CTOptionCloneMonsterStats>, 0},
    {OptionKey::Body, WithTexts<&VyrConvertText::CTOptionCloneMonsterBody>, 0},
    {OptionKey::ConvertDeath, Conversion, ConvertDeath},
    VYR_CLONE_CLICKS,
    {OptionKey::Properties, Plain<&VyrConvertText::CTOptionCloneMonsterProperties>, 0},
};

const CloneOption doorOptions[] = {
    VYR_CLONE_COMMON,
    {OptionKey::Bitmaps, Plain<&VyrConvertText::CTOptionCloneDoorBitmaps>, 0},
    {OptionKey::Sounds, Plain<&VyrConvertText::CTOptionCloneDoorSound>, 0},
    {OptionKey::Opens, Plain<&VyrConvertText::CTOptionCloneDoorStyle>, 0},
    {OptionKey::ConvertBash, Conversion, ConvertBash},
    {OptionKey::ConvertFire, Conversion, ConvertFire},
    {OptionKey::Properties, Plain<&VyrConvertText::CTOptionCloneDoorProperties>, 0},
};

// A floor object's destroy conversion is kept in the ConvertDeath slot, the same one the monster
// table uses for death. Its properties go through WithTexts, unlike those of the other kinds,
// because they can leave an object reference waiting as text.
const CloneOption floorOptions[] = {
    VYR_CLONE_COMMON,
    {OptionKey::Bitmaps, Plain<&VyrConvertText::CTOptionCloneFloorBitmaps>, 0},
    {OptionKey::BitmapsNorth, FacingBitmaps, BitmapsNorth},
    {OptionKey::BitmapsEast, FacingBitmaps, BitmapsEast},
    {OptionKey::BitmapsSouth, FacingBitmaps, BitmapsSouth},
    {OptionKey::BitmapsWest, FacingBitmaps, BitmapsWest},
    {OptionKey::ConvertDestroy, Conversion, ConvertDeath},
    VYR_CLONE_CLICKS,
    {OptionKey::Properties, WithTexts<&VyrConvertText::CTOptionCloneFloorProperties>, 0},
};

// Clicks are the only conversions a wall can override.
const CloneOption wallOptions[] = {
    VYR_CLONE_COMMON,
    {OptionKey::Bitmaps, Plain<&VyrConvertText::CTOptionCloneWallBitmaps>, 0},
    VYR_CLONE_CLICKS,
    {OptionKey::Properties, Plain<&VyrConvertText::CTOptionCloneWallProperties>, 0},
};

// The methods of a standard object begin at slot 0, the slot where a monster's close methods
// begin. It has no click conversions; its conversions are tied to use, handling, wear and the four
// directions.
const CloneOption standardOptions[] = {
    {OptionKey::Name, Plain<&VyrConvertText::CTOptionCloneName>, 0},
    {OptionKey::TextInfo1, Plain<&VyrConvertText::CTOptionCloneTextInfo1>, 0},
    {OptionKey::TextInfo2, Plain<&VyrConvertText::CTOptionCloneTextInfo2>, 0},
    {OptionKey::Icons, Plain<&VyrConvertText::CTOptionCloneIcons>, 0},
    {OptionKey::MapIcons, Plain<&VyrConvertText::CTMapIcons>, 0},
    {OptionKey::Sounds, Plain<&VyrConvertText::CTOptionCloneStandardSounds>, 0},
    {OptionKey::Bitmaps, Plain<&VyrConvertText::CTOptionCloneStandardBitmaps>, 0},
    {OptionKey::Methods, Methods<&VyrConvertText::CTMethods>, methodsClose},
    {OptionKey::DefaultRunes, DefaultRunes, 0},
    {OptionKey::Properties, Plain<&VyrConvertText::CTOptionCloneStandardProperties>, 0},
    {OptionKey::BonusStats, Plain<&VyrConvertText::CTBonusStats>, 0},
    {OptionKey::BonusExp, Plain<&VyrConvertText::CTBonusExp>, 0},
    {OptionKey::BonusAttrs, Plain<&VyrConvertText::CTBonusAttrs>, 0},
    {OptionKey::BonusOther, Plain<&VyrConvertText::CTBonusOther>, 0},
    {OptionKey::Shape, Plain<&VyrConvertText::CTShape>, 0},
    {OptionKey::ConvertUse, Conversion, ConvertUse},
    {OptionKey::ConvertCombine, Conversion, ConvertCombine},
    {OptionKey::ConvertEquip, Conversion, ConvertEquip},
    {OptionKey::ConvertUnequip, Conversion, ConvertUnequip},
    {OptionKey::ConvertThrow, Conversion, ConvertThrow},
    {OptionKey::ConvertExamine, Conversion, ConvertExamine},
    {OptionKey::ConvertSteal, Conversion, ConvertSteal},
    {OptionKey::ConvertConsume, Conversion, ConvertConsume},
    {OptionKey::ConvertExpire, Conversion, ConvertExpire},
    {OptionKey::ConvertRust, Conversion, ConvertRust},
    {OptionKey::ConvertBreak, Conversion, ConvertBreak},
    {OptionKey::ConvertNorth, Conversion, ConvertNorth},
    {OptionKey::ConvertEast, Conversion, ConvertEast},
    {OptionKey::ConvertSouth, Conversion, ConvertSouth},
    {OptionKey::ConvertWest, Conversion, ConvertWest},
};

const CloneOption spellOptions[] = {
    VYR_CLONE_COMMON,
    {OptionKey::Bitmaps, Plain<&VyrConvertText::CTOptionCloneSpellBitmaps>, 0},
    {OptionKey::Sounds, Plain<&VyrConvertText::CTOptionCloneSpellSounds>, 0},
    {OptionKey::ConvertExplode, Conversion, ConvertExplode},
    {OptionKey::Properties, Plain<&VyrConvertText::CTOptionCloneSpellProperties>, 0},
};

// There are no conversions here, so ObjectConversionKeys returns an empty list for clouds.
const CloneOption cloudOptions[] = {
    VYR_CLONE_COMMON,
    {OptionKey::Bitmaps, Plain<&VyrConvertText::CTOptionCloneCloudBitmaps>, 0},
    {OptionKey::Properties, Plain<&VyrConvertText::CTOptionCloneCloudProperties>, 0},
};

#undef VYR_CLONE_COMMON
#undef VYR_CLONE_CLICKS

// Ties an option table to its length and to the message for a token that matches none of its keys.
// A null table marks a kind that cannot be cloned.
struct KindOptions {
  const CloneOption* options;
  size_t count;
  const char* unknownMessage;
};

// By object kind; kind 0 and kinds beyond clouds cannot be cloned.
const KindOptions kindOptions[] = {
    {nullptr, 0, nullptr},
    {monsterOptions, std::size(monsterOptions), messageMonster},
    {doorOptions, std::size(doorOptions), messageDoor},
    {floorOptions, std::size(floorOptions), messageFloor},
    {wallOptions, std::size(wallOptions), messageWall},
    {standardOptions, std::size(standardOptions), messageStandard},
    {spellOptions, std::size(spellOptions), messageSpell},
    {cloudOptions, std::size(cloudOptions), messageCloud},
};

// Gives null both for a number outside the table and for a kind whose entry has no options, so
// callers need a single test. With the eight entries above, kinds 1 to 7 succeed, while 0, 8 and
// -1 all give null.
const KindOptions* OptionsOfKind(int32_t kind) {
  if (kind < 0 || kind >= static_cast<int32_t>(std::size(kindOptions))) return nullptr;
  const KindOptions* options = &kindOptions[kind];
  return options->options != nullptr ? options : nullptr;
}

// The options of the rest of the line, each applied to the copied definition.
void ReadOptions(VyrModule* module, utilFileConfig* reader, ModuleObjectRecord* record,
                 const char* newId) {
  VYR_TRACE(newId);
  VyrConvertText* converter = module->converter;
  const KindOptions* kind = OptionsOfKind(record->definition.kind);
  if (kind == nullptr) {
    // EndOfLine names the first option that cannot be applied.
    ParseCritical(module, messageCannotClone, newId);
    return;
  }
  while (reader->HasMoreStrings()) {
    const char* token = converter->GetNextString(reader);
    size_t i = 0;
    while (i < kind->count && !converter->CTMatchIdentifier(kind->options[i].key, token)) ++i;
    if (i == kind->count) {
      // The unknown token has already been taken from the line, so continuing reports it and still
      // applies the options after it.
      ParseCritical(module, kind->unknownMessage, token);
      continue;
    }
    // Options take effect in the order of the line, and a key given twice is applied twice.
    kind->options[i].apply(converter, kind->options[i], token, record);
  }
}

// A clone of a type added on an earlier line takes over the object
// references that type still holds as texts, so they resolve for both.
void CopyPendingTexts(const std::vector<ModuleObjectRecord*>& earlier, int16_t baseUniqueId,
                      ObjectRefTexts* texts) {
  VYR_TRACE(baseUniqueId);
  for (const ModuleObjectRecord* other : earlier) {
    // The base is identified by its unique ID, not by its position in the list. If no earlier line
    // made it, the loop ends without a match and the texts stay null from the zeroed record.
    if (other->definition.uniqueId != baseUniqueId) continue;
    for (int i = 0; i < ObjectBodyPartCount; ++i) {
      // Each text is copied, so the clone and its base do not share strings and an override on one
      // leaves the other unchanged.
      texts->bodyParts[i] = ParseCopyText(other->texts.bodyParts[i], VyrCategoryObject);
    }
    texts->ceilingObject = ParseCopyText(other->texts.ceilingObject, VyrCategoryObject);
    for (int i = 0; i < ObjectConversionCount; ++i) {
      const ConversionRefTexts& from = other->texts.conversions[i];
      ConversionRefTexts& to = texts->conversions[i];
      to.newObject = ParseCopyText(from.newObject, VyrCategoryObject);
      to.actionObject1 = ParseCopyText(from.actionObject1, VyrCategoryObject);
      to.actionObject2 = ParseCopyText(from.actionObject2, VyrCategoryObject);
    }
    return;
  }
}

}  // namespace

// Lists the key and slot of each conversion that objects of a kind may override. For a door this
// gives the bash and fire keys with ConvertBash and ConvertFire; a kind that cannot be cloned
// gives an empty list.
std::vector<ObjectConversionKey> ObjectConversionKeys(int32_t kind) {
  VYR_TRACE(kind);
  std::vector<ObjectConversionKey> keys;
  const KindOptions* options = OptionsOfKind(kind);
  for (size_t i = 0; options != nullptr && i < options->count; ++i) {
    // Comparing the function address separates conversions from other entries, whose argument may
    // be a method offset or a bitmap row instead.
    if (options->options[i].apply == Conversion) {
      keys.push_back({options->options[i].key, options->options[i].argument});
    }
  }
  return keys;
}

// Fills record from one line, which must already be current in the reader. It returns false when
// the type to clone is not found; the record is then untouched and the caller still has to free
// it. On success the record is in the catalogue and must stay allocated.
bool ParseObjectsCommon(VyrModule* module, utilFileConfig* reader, ModuleObjectRecord* record,
                        const std::vector<ModuleObjectRecord*>& earlier) {
  VYR_TRACE(record);
  VyrConvertText* converter = module->converter;
  ParseReadAddWord(module, reader);
  const char* newId = converter->GetNextString(reader);
  const int16_t uniqueId = converter->AddUniqueID(newId, -1);
  const int16_t base = converter->GetObjectFromUniqueID(
      converter->CTOptionString(OptionKey::Clones, converter->GetNextString(reader)));
  // Must come before the lookup below, as a negative number is no index into the object records.
  // Nothing has been allocated for the record yet, so the caller can free it without looking
  // inside.
  if (base < 0) return false;
  const ObjectDefinition* original = module->data->objects.records[base];
  record->baseObject = base;
  // The whole definition is copied first, and then what must not be shared is replaced: the unique
  // ID and the three text pointers. Without the text copies, the clone and the original would
  // point at the same strings.
  record->definition = *original;
  record->definition.uniqueId = uniqueId;
  record->definition.name = ParseCopyText(original->name, VyrCategoryObject);
  record->definition.firstInfoText = ParseCopyText(original->firstInfoText, VyrCategoryObject);
  record->definition.secondInfoText = ParseCopyText(original->secondInfoText, VyrCategoryObject);
  // Has to precede the options, so that a reference given on this line replaces the inherited one.
  // The lookup uses the original's unique ID because the clone's definition already carries the
  // new one.
  CopyPendingTexts(earlier, original->uniqueId, &record->texts);
  // A line without options makes a plain copy under a new identifier, and the check for kinds that
  // cannot be cloned is then not reached.
  if (reader->HasMoreStrings()) ReadOptions(module, reader, record, newId);
  converter->EndOfLine(reader);
  // Added only once all overrides are applied, so a later line that clones this type copies its
  // finished definition.
  module->AddModuleObject(record);
  return true;
}

void ParseObjects(VyrModule* module, utilFileConfig* reader) {
  VYR_TRACE(reader);
  if (ParseAlreadyDefined(module, SectionNewObjects, prefixObjects)) return;
  VyrConvertText* converter = module->converter;
  std::vector<ModuleObjectRecord*> records;
  while (!converter->IsEndOfSection(reader) &&
         ParseRoomForEntry(module, reader, prefixObjects, static_cast<int>(records.size()))) {
    // Makes the next line current; its words are then taken one by one, unlike in the layout
    // section, which reads whole lines as tokens.
    converter->GetNextLine(reader);
    ModuleObjectRecord* record = nullptr;
    VYR_MALLOC(record, sizeof(ModuleObjectRecord), VyrCategoryObject);
    // The zero fill is what makes unset reference texts null, and CopyPendingTexts leaves them so
    // for a base no earlier line made.
    memset(record, 0, sizeof(ModuleObjectRecord));
    // The list is passed before this record joins it, so it holds only types from earlier lines
    // that were read successfully.
    if (ParseObjectsCommon(module, reader, record, records)) {
      records.push_back(record);
    } else {
      VYR_FREE(record, VyrCategoryObject);
    }
  }
  module->addedObjects = PARSE_MOVE_TO_ARRAY(records, VyrCategoryObject);
  // The catalogue was given these same record pointers in ParseObjectsCommon, so the array lists
  // the added types and is not a second set of copies. The count is taken after the move and needs
  // the vector's length to be unchanged.
  module->addedObjectCount = static_cast<int16_t>(records.size());
  module->sectionDefined[SectionNewObjects] = 1;
}
