// Attributes of new objects beyond their pictures and sounds: the properties
// of each kind, monster statistics and bodies, the shape and bonuses of
// portable objects, and conversions.
#include <climits>
#include <cstring>
#include <iterator>

#include "data/convert/ConvertOptionKeys.h"
#include "data/convert/ConvertOptionList.h"
#include "data/ObjectDefinition.h"
#include "data/convert/VyrConvertText.h"
#include "data/convert/VyrConvertTextNumbers.h"
#include "data/VyrDataObjectIO.h"
#include "support/utilTrace.h"

// Fills an object definition from the attribute texts of a new object. Most converters build a
// list of options, each pairing a keyword with a small function that writes one field, and hand it
// with the token to ApplyOptionList; the door style, monster body and fixed-length bonuses check
// an exact count instead. Fields whose option is not written keep what the definition held before.
// Some fields serve several kinds of object, such as style and shape, so their meaning depends on
// which converter wrote them. References to other objects are kept as text in a separate structure
// rather than looked up here.
VYR_TRACE_MODULE("VyrConvertTextObjectProperties")

namespace {

constexpr const char* messageDoorStyle =
    "Cloned door properties option \"%s\" not supported. Expecting one of UP, DOWN, UPANDDOWN, "
    "LEFT, RIGHT, LEFTANDRIGHT, QUARTERS or FADE.";
constexpr const char* messageDoorStyleCount =
    "Found %i strings. Expecting 1 string containing the opening style of the door.";
constexpr const char* messageDoorProperties =
    "Cloned door properties option \"%s\" not supported. Expecting BLOCKS_MISSILES:bbb, "
    "DEFAULT_STATE:ddd, DEFAULT_STRENGTH_BASH:iii or DEFAULT_STRENGTH_FIRE:iii where bbb is either "
    "TRUE or FALSE, ddd is one of OPEN, CLOSED or HACKED and iii is an integer.";
constexpr const char* messageFloorProperties =
    "Cloned floor properties option \"%s\" not supported. Expecting one or more of CEILING:ooo or "
    "DEFAULT_WALLSET:www where ooo is an object Unique Identifier and www is a wallset Unique "
    "Identifier.";
constexpr const char* messageWallProperties =
    "Cloned wall properties option \"%s\" not supported. Expecting one or more of "
    "FOUNTAIN_GULP:sss, DEFAULT_WALLSET:www or MIRROR_TYPE:ttt where sss is a sound Unique "
    "Identifier, www is a wallset Unique Identifier, and ttt is RESURRECT_OR_REINCARNATE, "
    "RESURRECT_ONLY or REINCARNATE_ONLY.";
constexpr const char* messageStandardProperties =
    "Cloned standard object properties option \"%s\" not supported. Expecting one or more of "
    "WEIGHT:nnn, DEFAULT_CHARGE:iii, DEFAULT_LIFETIME:iii, DRAG:iii, DEFENCE:iii, LIGHTMIN:iii and "
    "LIGHTMAX:iii where nnn is a floating point number and iii is an integer.";
constexpr const char* messageMonsterProperties =
    "Cloned monster properties option \"%s\" not supported. Expecting DEFAULT_HEALTH:iii where "
    "iii is an integer.";
constexpr const char* messageCloudProperties =
    "Cloned cloud object properties option \"%s\" not supported. None expected.";
constexpr const char* messageSpellProperties =
    "Cloned spell properties option \"%s\" not supported. Not expecting any additional "
    "properties.";
constexpr const char* messageDamagedBy =
    "Cloned monster damaged option \"%s\" not supported. Expecting one or more of BLUNT:nnn, "
    "SHARP:nnn, FIRE:nnn, LIGHTNING:nnn, POISONCLOUD:nnn, POISONBLOB:nnn, WAMNI:nnn where nnn is "
    "a integer from 0 to 9999.";
constexpr const char* messageMonsterStats =
    "Cloned monster damaged option \"%s\" not supported. Expecting one or more of MOVEMENT:nnn, "
    "JIGGLE:nnn, FLIP:nnn, NUMBER:nnn, VIEWRANGE:nnn, ATTACKRANGE:nnn, HEIGHT:nnn, "
    "FEARFULNESS:nnn, POISONOUSNESS:nnn, FLYING:bbb, SOFTBODY:bbb, INVINCIBLE:bbb, "
    "ATTACKS_PARTY:bbb, ATTACKS_MONSTERS:bbb or GHOSTLY:bbb where nnn is a integer and bbb is "
    "either TRUE or FALSE.";
constexpr const char* messageMonsterBody =
    "Expecting 6 Unique Identifiers of objects that make up the monsters body followed by 2 "
    "integers; the minimum and maximum numbers of each body part dropped on the monsters death.";
constexpr const char* messageShape =
    "Shape option \"%s\" not supported. Expecting one or more of SIZE:sss, EQUIPPED_ON_HEAD:bbb, "
    "EQUIPPED_ON_BODY:bbb, EQUIPPED_ON_LEGS:bbb, EQUIPPED_ON_FEET:bbb, EQUIPPED_ON_NECK:bbb, "
    "EQUIPPED_ON_HAND_LEFT:bbb, EQUIPPED_ON_HAND_RIGHT:bbb, EQUIPPED_ON_SHEATH:bbb, "
    "EQUIPPED_ON_MISSILE:bbb, REMOVABLE:bbb, CONTAINER:ccc or CAPACITY:nnn.";
constexpr const char* messageBonusStats =
    "Bonus stats string \"%s\" not supported. Expecting 3 parameters e.g. "
    "BONUS_STATS=(nnn,nnn,nnn) where nnn is an integer.";
constexpr const char* messageBonusExp =
    "Bonus experience string \"%s\" not supported. Expecting 4 parameters e.g. "
    "BONUS_EXP=(nnn,nnn,nnn,nnn) where nnn is an integer.";
constexpr const char* messageBonusAttrs =
    "Bonus attributes string \"%s\" not supported. Expecting 6 parameters e.g. "
    "BONUS_ATTRS=(nnn,nnn,nnn,nnn,nnn,nnn) where nnn is an integer.";
constexpr const char* messageBonusOther =
    "Bonus other option \"%s\" not supported. Expecting one or more of FOOD:nnn, WATER:nnn, "
    "POISON:nnn, ATTACK:nnn, ANTIHUNGER:nnn, ANTITHIRST:nnn, ANTIPOISON:nnn, LUCK:nnn, "
    "RECOVERY_AWAKE:nnn or RECOVERY_ASLEEP:nnn (where nnn is an integer).";
constexpr const char* messageConvert =
    "Cloned object properties convert option \"%s\" not supported. Expecting one or more of "
    "NEW_OBJECT:ooo, SOUND:sss, ACTION:aaa, ACTION_OBJECT1:ooo, ACTION_OBJECT2:ooo and "
    "ACTION_STRENGTH:iii where ooo is an object Unique Identifier, sss is a sound Unique "
    "Identifier, aaa is an action Unique Identifier, and iii is an integer.";

// Keyword values written into one field.
struct CodeWord {
  // The full option text including its key, as in "SIZE:TINY"; only the door styles are bare
  // words, since their key is the token's own.
  const char* word;
  // As wide as the field AddCodeOptions writes it to.
  int32_t code;
};
// Stored in the definition's style, the field that holds the mirror type for walls.
constexpr CodeWord doorStyles[] = {{"UP", 0},       {"DOWN", 1},  {"UPANDDOWN", 2},
                                   {"LEFT", 3},     {"RIGHT", 4}, {"LEFTANDRIGHT", 5},
                                   {"QUARTERS", 6}, {"FADE", 7}};
// The same codes that CTDoorState gives for a door placed in a level; change both tables together.
constexpr CodeWord doorStates[] = {
    {"DEFAULT_STATE:OPEN", 8}, {"DEFAULT_STATE:CLOSED", 0}, {"DEFAULT_STATE:HACKED", 255}};
constexpr CodeWord mirrorTypes[] = {{"MIRROR_TYPE:RESURRECT_OR_REINCARNATE", 0},
                                    {"MIRROR_TYPE:RESURRECT_ONLY", 1},
                                    {"MIRROR_TYPE:REINCARNATE_ONLY", 2}};
// Sizes start at 1, unlike the containers below, where 0 is NONE.
constexpr CodeWord sizes[] = {
    {"SIZE:TINY", 1}, {"SIZE:SMALL", 2}, {"SIZE:MEDIUM", 3}, {"SIZE:LARGE", 4}, {"SIZE:HUGE", 5}};
// ROCKS comes before STARS here, but their codes are 9 and 8.
constexpr CodeWord containers[] = {
    {"CONTAINER:NONE", 0},     {"CONTAINER:TINY", 1},      {"CONTAINER:SMALL", 2},
    {"CONTAINER:MEDIUM", 3},   {"CONTAINER:LARGE", 4},     {"CONTAINER:HUGE", 5},
    {"CONTAINER:ARROWS", 6},   {"CONTAINER:DARTS", 7},     {"CONTAINER:ROCKS", 9},
    {"CONTAINER:STARS", 8},    {"CONTAINER:DAGGERS", 10},  {"CONTAINER:KEYS", 11},
    {"CONTAINER:SCROLLS", 12}, {"CONTAINER:FLASKS", 13},   {"CONTAINER:COINS", 14},
    {"CONTAINER:GEMS", 15},    {"CONTAINER:VALUABLES", 16}};

// The equip and handling bits, each written KEY:TRUE or KEY:FALSE.
struct ShapeBit {
  // The option text that turns the bit on.
  const char* set;
  // The option text that turns the same bit off, so a definition that already has it can lose it.
  const char* clear;
  // A mask within the definition's shape, not a bit number: CTShape applies it directly with or
  // and and-not.
  int32_t bit;
};
// Each row touches only its own bit, so the order of rows does not matter.
constexpr ShapeBit shapeBits[] = {
    {"EQUIPPED_ON_HEAD:TRUE", "EQUIPPED_ON_HEAD:FALSE", ShapeHead},
    {"EQUIPPED_ON_BODY:TRUE", "EQUIPPED_ON_BODY:FALSE", ShapeBody},
    {"EQUIPPED_ON_LEGS:TRUE", "EQUIPPED_ON_LEGS:FALSE", ShapeLegs},
    {"EQUIPPED_ON_FEET:TRUE", "EQUIPPED_ON_FEET:FALSE", ShapeFeet},
    {"EQUIPPED_ON_NECK:TRUE", "EQUIPPED_ON_NECK:FALSE", ShapeNeck},
    {"EQUIPPED_ON_SHEATH:TRUE", "EQUIPPED_ON_SHEATH:FALSE", ShapeSheath},
    {"EQUIPPED_ON_MISSILE:TRUE", "EQUIPPED_ON_MISSILE:FALSE", ShapeMissile},
    {"EQUIPPED_ON_HAND_LEFT:TRUE", "EQUIPPED_ON_HAND_LEFT:FALSE", ShapeLeftHand},
    {"EQUIPPED_ON_HAND_RIGHT:TRUE", "EQUIPPED_ON_HAND_RIGHT:FALSE", ShapeRightHand},
    {"REMOVABLE:TRUE", "REMOVABLE:FALSE", ShapeRemovable},
};

// The place of a key is the index of its factor in damageFactors, so the order here decides which
// factor a text sets.
constexpr const char* damageKeys[ObjectDamageFactorCount] = {
    "BLUNT:", "SHARP:", "FIREBALL:", "LIGHTNING:", "POISONCLOUD:", "POISONBLOB:", "WAMNI:"};

// Places of the bonuses within the definition's bonus array.
constexpr int bonusFood = 0;
// Food and water take the first two places and are set by CTBonusOther; the three groups after
// them are set as whole runs.
constexpr int bonusWater = 1;
// Places 2 to 4. The next group starts at 2 + 3 = 5.
constexpr int bonusStats = 2;
constexpr int bonusStatCount = 3;
// Places 5 to 8. The next group starts at 5 + 4 = 9.
constexpr int bonusExperience = 5;
constexpr int bonusExperienceCount = 4;
// Places 9 to 14, so the bonus array needs at least 15 entries. Enlarging a group means moving the
// start of those after it.
constexpr int bonusAttributes = 9;
constexpr int bonusAttributeCount = 6;
// These go into furtherBonuses, a separate array indexed from 0 by the order of the keys here.
constexpr const char* furtherBonusKeys[ObjectFurtherBonusCount] = {
    "ANTIHUNGER:", "ANTITHIRST:", "ANTIPOISON:", "LUCK:", "RECOVERY_AWAKE:", "RECOVERY_ASLEEP:"};

// The body parts, then the minimum and maximum dropped; with six parts that makes 8 values.
constexpr int bodyValues = ObjectBodyPartCount + 2;

// Options that each write one code into a field when the whole value is their word.
void AddCodeOptions(std::vector<ConvertOption>& options, const CodeWord* words, size_t count,
                    int32_t* field) {
  VYR_TRACE(static_cast<int>(count));
  for (size_t i = 0; i < count; ++i) {
    // Code and field are captured by value, because the functions run after this one has returned
    // and its locals are gone. Only what field points at has to live until the options are
    // applied.
    int32_t code = words[i].code;
    options.push_back({words[i].word, [field, code](const char*) { *field = code; }});
  }
}

// The leading number times ten, held within the int range.
int32_t Tenfold(int64_t value) {
  // The 64-bit parameter makes room for the product: 300000000 becomes 3000000000 here and is then
  // held at 2147483647 instead of overflowing.
  value *= 10;
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(value);
}

// A weight written with a fraction, in tenths, truncated; held within the int range.
int32_t WeightInTenths(double weight) {
  // A weight of 1.25 gives 12.5 tenths and is stored as 12.
  double tenths = weight * 10.0;
  // Converting a double outside the int range is undefined, so both limits are tested before the
  // cast. The negated comparison also catches a value that is not a number, which would fail a
  // plain less-than test and slip through.
  if (!(tenths > static_cast<double>(INT32_MIN))) return INT32_MIN;
  if (!(tenths < static_cast<double>(INT32_MAX))) return INT32_MAX;
  // The cast drops the fraction towards zero, so -12.5 becomes -12.
  return static_cast<int32_t>(tenths);
}

}  // namespace

// Takes exactly one bare word, so it parses the token itself and can report how many strings it
// found.
void VyrConvertText::CTOptionCloneDoorStyle(const char* token, ObjectDefinition* definition) {
  VYR_TRACE(token, definition);
  // This call leaves the word in the shared values, from which ApplyOptions takes it below;
  // nothing may parse another token in between.
  int count = CTOptionParseStrings(OptionKey::Opens, token);
  if (count != 1) {
    ReportCritical(messageDoorStyleCount, count);
    return;
  }
  std::vector<ConvertOption> options;
  AddCodeOptions(options, doorStyles, std::size(doorStyles), &definition->style);
  ApplyOptions(1, options.data(), options.size(), messageDoorStyle);
}

// For a door, shape is a plain 0 or 1 about missiles, not the set of equip bits that CTShape
// builds for portable objects.
void VyrConvertText::CTOptionCloneDoorProperties(const char* token, ObjectDefinition* definition) {
  VYR_TRACE(token, definition);
  // AddCodeOptions needs a 32-bit target, but the door state is kept in a byte, so the options
  // write to this copy. It starts from the current state so that a token without DEFAULT_STATE
  // changes nothing.
  int32_t state = definition->doorDefaultState;
  std::vector<ConvertOption> options = {
      // The field says whether missiles pass.
      {"BLOCKS_MISSILES:TRUE", [&](const char*) { definition->shape = 0; }},
      {"BLOCKS_MISSILES:FALSE", [&](const char*) { definition->shape = 1; }},
      {"DEFAULT_STRENGTH_BASH:",
       [&](const char* n) { definition->bashStrength = CTByteRange(n, 0, DoorFullStrength); }},
      {"DEFAULT_STRENGTH_FIRE:",
       [&](const char* n) { definition->fireStrength = CTByteRange(n, 0, DoorFullStrength); }},
  };
  // Added after the list above because a braced list can only hold entries written out one by one,
  // while these come from a table.
  AddCodeOptions(options, doorStates, std::size(doorStates), &state);
  ApplyOptionList(OptionKey::Properties, token, options.data(), options.size(),
                  messageDoorProperties);
  // Copied back only once the options have run. The codes 0, 8 and 255 all fit the byte.
  definition->doorDefaultState = static_cast<uint8_t>(state);
}

// The wallset is looked up at once, while the ceiling object's identifier goes into texts as
// written.
void VyrConvertText::CTOptionCloneFloorProperties(const char* token, ObjectDefinition* definition,
                                                  ObjectRefTexts* texts) {
  VYR_TRACE(token, definition, texts);
  // DEFAULT_STRENGTH is stored as read, whereas CTOptionCloneMonsterProperties writes ten times
  // the number into the same field.
  const ConvertOption options[] = {
      {"CEILING:", [&](const char* o) { KeepText(&texts->ceilingObject, o); }},
      {"DEFAULT_WALLSET:",
       [&](const char* w) { definition->defaultWallset = GetWallsetFromUniqueID(w); }},
      {"DEFAULT_STRENGTH:",
       [&](const char* n) { definition->defaultStrength = ConvertLeadingInteger(n); }},
      {"MOVABLE:FALSE", [&](const char*) { definition->flags[FlagMovable] = 0; }},
      {"MOVABLE:TRUE", [&](const char*) { definition->flags[FlagMovable] = 1; }},
  };
  ApplyOptionList(OptionKey::Properties, token, options, std::size(options),
                  messageFloorProperties);
}

// The gulp goes into the first sound place, and the mirror type into style.
void VyrConvertText::CTOptionCloneWallProperties(const char* token, ObjectDefinition* definition) {
  VYR_TRACE(token, definition);
  std::vector<ConvertOption> options = {
      {"FOUNTAIN_GULP:", [&](const char* s) { definition->sounds[0] = GetSoundFromUniqueID(s); }},
      {"DEFAULT_WALLSET:",
       [&](const char* w) { definition->defaultWallset = GetWallsetFromUniqueID(w); }},
  };
  // Each mirror type is a complete option including its key, so a misspelt type is not matched by
  // any entry and is covered by the general message.
  AddCodeOptions(options, mirrorTypes, std::size(mirrorTypes), &definition->style);
  ApplyOptionList(OptionKey::Properties, token, options.data(), options.size(),
                  messageWallProperties);
}

// The converters set the limits here: charge and lifetime are read as shorts, while drag, defence
// and the light values go through CTIntegerPositive, which reports a negative number.
void VyrConvertText::CTOptionCloneStandardProperties(const char* token,
                                                     ObjectDefinition* definition) {
  VYR_TRACE(token, definition);
  // WEIGHT is the one value read with a fraction. ConvertLeadingDouble always takes a point as the
  // decimal sign, whatever the user's locale, and gives 0 for text that does not start with a
  // number.
  const ConvertOption options[] = {
      {"WEIGHT:",
       [&](const char* x) { definition->weight = WeightInTenths(ConvertLeadingDouble(x)); }},
      {"DEFAULT_CHARGE:", [&](const char* n) { definition->defaultCharge = CTShort(n); }},
      {"DEFAULT_LIFETIME:", [&](const char* n) { definition->defaultLifetime = CTShort(n); }},
      {"DRAG:", [&](const char* n) { definition->drag = CTIntegerPositive(n); }},
      {"DEFENCE:", [&](const char* n) { definition->defence = CTIntegerPositive(n); }},
      {"LIGHTMIN:", [&](const char* n) { definition->lightMinimum = CTIntegerPositive(n); }},
      {"LIGHTMAX:", [&](const char* n) { definition->lightMaximum = CTIntegerPositive(n); }},
  };
  ApplyOptionList(OptionKey::Properties, token, options, std::size(options),
                  messageStandardProperties);
}

// Health is stored in tenths: DEFAULT_HEALTH:35 sets defaultStrength to 350. Code that reads or
// prints the field has to divide by ten again.
void VyrConvertText::CTOptionCloneMonsterProperties(const char* token,
                                                    ObjectDefinition* definition) {
  VYR_TRACE(token, definition);
  // ConvertLeadingInteger saturates at the int limits and Tenfold does so again, so a huge number
  // ends as the largest int rather than wrapping to a negative health.
  const ConvertOption options[] = {
      {"DEFAULT_HEALTH:",
       [&](const char* n) { definition->defaultStrength = Tenfold(ConvertLeadingInteger(n)); }},
  };
  ApplyOptionList(OptionKey::Properties, token, options, std::size(options),
                  messageMonsterProperties);
}

// Clouds have no options of their own. The empty list leaves nothing to match, and the definition
// is only traced, never changed.
void VyrConvertText::CTOptionCloneCloudProperties(const char* token, ObjectDefinition* definition) {
  VYR_TRACE(token, definition);
  ApplyOptionList(OptionKey::Properties, token, nullptr, 0, messageCloudProperties);
}

// Handled like the cloud properties, with a message of its own.
void VyrConvertText::CTOptionCloneSpellProperties(const char* token, ObjectDefinition* definition) {
  VYR_TRACE(token, definition);
  ApplyOptionList(OptionKey::Properties, token, nullptr, 0, messageSpellProperties);
}

void VyrConvertText::CTOptionCloneMonsterDamagedBy(const char* token,
                                                   ObjectDefinition* definition) {
  VYR_TRACE(token, definition);
  std::vector<ConvertOption> options;
  for (int i = 0; i < ObjectDamageFactorCount; ++i) {
    // Taken anew for each pass and captured by value, so each function keeps the address of its
    // own factor. Capturing the loop variable by reference would leave the functions with a
    // variable that no longer exists when they run.
    int32_t* factor = &definition->damageFactors[i];
    options.push_back(
        {damageKeys[i], [this, factor](const char* n) { *factor = CTIntegerRange(n, 0, 9999); }});
  }
  // Factors whose key is missing from the token keep their earlier value.
  ApplyOptionList(OptionKey::DamagedBy, token, options.data(), options.size(), messageDamagedBy);
}

// The numeric limits lie in the converter each entry calls, so widening a range means changing it
// there, along with the field's type if it no longer fits.
void VyrConvertText::CTOptionCloneMonsterStats(const char* token, ObjectDefinition* definition) {
  VYR_TRACE(token, definition);
  ObjectDefinition& d = *definition;
  // The yes or no entries hand the text after the colon to CTTrueFalse, whose fallback is TRUE:
  // FLYING:YES is reported and still sets flying.
  const ConvertOption options[] = {
      {"MOVEMENT:", [&](const char* n) { d.movement = CTShortRange(n, -1, 9999); }},
      {"JIGGLE:", [&](const char* n) { d.jiggle = CTShortRange(n, -1, 9999); }},
      {"FLIP:", [&](const char* n) { d.flip = CTShortRange(n, -1, 9999); }},
      {"NUMBER:", [&](const char* n) { d.numberPerTile = CTByteRange(n, 1, 4); }},
      {"VIEWRANGE:", [&](const char* n) { d.viewRange = CTByte(n); }},
      {"ATTACKRANGE:", [&](const char* n) { d.attackRange = CTByte(n); }},
      {"HEIGHT:", [&](const char* n) { d.height = CTIntegerRange(n, 0, 3); }},
      {"POISONOUSNESS:", [&](const char* n) { d.poisonousness = CTIntegerPositive(n); }},
      {"FEARFULNESS:", [&](const char* n) { d.fearfulness = CTIntegerPositive(n); }},
      {"FLYING:", [&](const char* b) { d.flying = CTTrueFalse(b); }},
      {"GHOSTLY:", [&](const char* b) { d.ghostly = CTTrueFalse(b); }},
      {"SOFTBODY:", [&](const char* b) { d.softBody = CTTrueFalse(b); }},
      {"INVINCIBLE:", [&](const char* b) { d.invincible = CTTrueFalse(b); }},
      {"EVADES_FLYING_ITEMS:", [&](const char* b) { d.evadesFlyingItems = CTTrueFalse(b); }},
      {"ATTACKS_PARTY:", [&](const char* b) { d.attacksParty = CTTrueFalse(b); }},
      {"ATTACKS_MONSTERS:", [&](const char* b) { d.attacksMonsters = CTTrueFalse(b); }},
  };
  ApplyOptionList(OptionKey::Stats, token, options, std::size(options), messageMonsterStats);
}

// Reads its values by place, not by key, so the parts have to be written in the order of the
// bodyParts array.
void VyrConvertText::CTOptionCloneMonsterBody(const char* token, ObjectDefinition* definition,
                                              ObjectRefTexts* texts) {
  VYR_TRACE(token, definition, texts);
  // Checked before anything is written, so a token of the wrong length changes neither the
  // definition nor the texts.
  if (CTOptionParseStrings(OptionKey::Body, token) != bodyValues) {
    ReportCritical("%s", messageMonsterBody);
    return;
  }
  for (int i = 0; i < ObjectBodyPartCount; ++i) KeepText(&texts->bodyParts[i], values[i]);
  // The two numbers follow directly after the parts: with six parts, at values[6] and values[7].
  definition->bodyMinimum = CTByte(values[ObjectBodyPartCount]);
  definition->bodyMaximum = CTByte(values[ObjectBodyPartCount + 1]);
}

// Combines three kinds of option in one list: size and container kind, where one word replaces the
// whole field; the equip bits, which change singly; and the capacity, a number.
void VyrConvertText::CTShape(const char* token, ObjectDefinition* definition) {
  VYR_TRACE(token, definition);
  std::vector<ConvertOption> options;
  AddCodeOptions(options, sizes, std::size(sizes), &definition->size);
  int32_t* shape = &definition->shape;
  for (const ShapeBit& bit : shapeBits) {
    // Copied out of the row so that each function carries its own mask.
    int32_t mask = bit.bit;
    // Or-ing in the mask keeps the other bits, so several EQUIPPED_ON options in one token add up.
    options.push_back({bit.set, [shape, mask](const char*) { *shape |= mask; }});
    // Clears this bit alone; a bit the token does not mention keeps the state it had in the
    // definition.
    options.push_back({bit.clear, [shape, mask](const char*) { *shape &= ~mask; }});
  }
  // The container kind has a field of its own, separate from the size, though both use words such
  // as TINY and HUGE. The key in front keeps the two apart.
  AddCodeOptions(options, containers, std::size(containers), &definition->containerKind);
  options.push_back(
      {"CAPACITY:", [&](const char* n) { definition->capacity = CTIntegerPositive(n); }});
  ApplyOptionList(OptionKey::Shape, token, options.data(), options.size(), messageShape);
}

// Writes three integers in a row into bonuses, at places 2 to 4. IntegersExactly gets only the
// start address and the count, so the two constants must describe a run that lies inside the
// array.
void VyrConvertText::CTBonusStats(const char* token, ObjectDefinition* definition) {
  VYR_TRACE(token, definition);
  IntegersExactly(OptionKey::BonusStats, token, bonusStatCount, messageBonusStats,
                  &definition->bonuses[bonusStats]);
}

// Writes places 5 to 8 of bonuses, directly after the three stats.
void VyrConvertText::CTBonusExp(const char* token, ObjectDefinition* definition) {
  VYR_TRACE(token, definition);
  IntegersExactly(OptionKey::BonusExp, token, bonusExperienceCount, messageBonusExp,
                  &definition->bonuses[bonusExperience]);
}

// Writes places 9 to 14 of bonuses, the last group.
void VyrConvertText::CTBonusAttrs(const char* token, ObjectDefinition* definition) {
  VYR_TRACE(token, definition);
  IntegersExactly(OptionKey::BonusAttrs, token, bonusAttributeCount, messageBonusAttrs,
                  &definition->bonuses[bonusAttributes]);
}

// Gathers the bonuses that are named singly, and they end up in three places: poison and attack in
// fields of their own, food and water in the first two bonuses, the others in furtherBonuses.
void VyrConvertText::CTBonusOther(const char* token, ObjectDefinition* definition) {
  VYR_TRACE(token, definition);
  ObjectDefinition& d = *definition;
  std::vector<ConvertOption> options = {
      {"POISON:", [&](const char* n) { d.poison = CTInteger(n); }},
      {"FOOD:", [&](const char* n) { d.bonuses[bonusFood] = CTInteger(n); }},
      {"WATER:", [&](const char* n) { d.bonuses[bonusWater] = CTInteger(n); }},
      {"ATTACK:", [&](const char* n) { d.attack = CTInteger(n); }},
  };
  for (int i = 0; i < ObjectFurtherBonusCount; ++i) {
    // The address is captured rather than the index, so each function writes to its own bonus
    // after the loop has ended.
    int32_t* bonus = &d.furtherBonuses[i];
    options.push_back(
        {furtherBonusKeys[i], [this, bonus](const char* n) { *bonus = CTInteger(n); }});
  }
  ApplyOptionList(OptionKey::BonusOther, token, options.data(), options.size(), messageBonusOther);
}

// The key is passed in by the caller, so one routine can serve several conversion attributes, each
// with its own record and texts.
void VyrConvertText::CTObjectConvert(const char* name, const char* token,
                                     ConversionRecord* conversion, ConversionRefTexts* texts) {
  VYR_TRACE(name, token, conversion, texts);
  // The result is split in two: sound, action and strength go straight into the record, while the
  // three object identifiers are kept as text. The colon is part of each key, which keeps ACTION:
  // from also fitting the start of ACTION_OBJECT1: or ACTION_STRENGTH:.
  const ConvertOption options[] = {
      {"NEW_OBJECT:", [&](const char* o) { KeepText(&texts->newObject, o); }},
      {"SOUND:", [&](const char* s) { conversion->sound = GetSoundFromUniqueID(s); }},
      {"ACTION:", [&](const char* a) { conversion->action = GetActionFromUniqueID(a); }},
      {"ACTION_OBJECT1:", [&](const char* o) { KeepText(&texts->actionObject1, o); }},
      {"ACTION_OBJECT2:", [&](const char* o) { KeepText(&texts->actionObject2, o); }},
      {"ACTION_STRENGTH:", [&](const char* n) { conversion->strength = CTInteger(n); }},
  };
  // The functions capture locals and parameters by reference, which is sound because they are used
  // up within this call.
  ApplyOptionList(name, token, options, std::size(options), messageConvert);
}
