// [New - Objects]: each object type the module adds, as the type it clones
// and the options of its kind that differ from that type. The standard
// objects come first, then the other kinds, each in list order.
#include <cstring>
#include <iterator>
#include <string>

#include "data/convert/ConvertOptionKeys.h"
#include "data/VyrData.h"
#include "editor/textwriter/VyrEditStoredValues.h"
#include "editor/textwriter/VyrTextWriter.h"
#include "editor/textwriter/VyrTextWriterHelpers.h"
#include "editor/textwriter/VyrTextWriterObjectOptions.h"
#include "module/VyrCharacterFields.h"
#include "module/VyrModule.h"
#include "support/utilFormat.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrTextWriterObjects")

namespace {

// Column the line is padded to after CLONES, before the options that differ.
constexpr int afterClonesColumn = 90;
// A kind's PROPERTIES closes the line with no tab after it.
constexpr const char* lastOnLine = "";

// A base that is not in the catalogue is compared as a definition of zeros.
const ObjectDefinition zeroDefinition{};

// The sounds of being hit, in sound slots 2 to 12 of doors and monsters.
constexpr const char* hitSoundNames[] = {
    "HIT_BY_FORCE", "HIT_BY_BLUNT", "HIT_BY_SHARP", "HIT_BY_SKILL",  "HIT_BY_SMITE", "HIT_BY_MAGIC",
    "HIT_BY_GHOST", "HIT_BY_FIRE",  "HIT_BY_LIGHT", "HIT_BY_POISON", "HIT_BY_WAMNI",
};
// Ties the names to the end of the sound array: 11 names from slot 2 fill up to slot 12. A name
// added without a slot would make HitSounds read past the array, so it fails to build instead.
static_assert(EditFirstHitSound + std::size(hitSoundNames) == ObjectSoundCount);

// A monster's three kinds of attack, three bitmaps and three methods each.
constexpr int attackRunLength = 3;
// Slots 0 to 3 hold FRONT, BACK, SIDE and ATTACK, so the runs of three cover 4 to 6, 7 to 9 and 10
// to 12.
constexpr int closeBitmaps = 4;
constexpr int rangedBitmaps = 7;
constexpr int movementBitmaps = 10;
// The method array has no leading single entries, so its runs are 0 to 2, 3 to 5 and 6 to 8.
constexpr int closeMethods = 0;
constexpr int rangedMethods = 3;
constexpr int movementMethods = 6;
// A standard object's methods are slots 0 to 2 of the array in which a monster keeps nine.
constexpr int standardMethodCount = 3;
// Slots 0 to 3 of the main bitmaps: the front view and the three flying views, which
// SMTObjectStandard may fold into one DUNGEON value.
constexpr int standardDungeonViews = 4;

// Clicks pairs clickKeys[i] with slot ConvertClick1 + i, so the keys must stay in slot order.
constexpr int clickCount = 8;
constexpr const char* clickKeys[clickCount] = {
    OptionKey::ConvertClick1, OptionKey::ConvertClick2, OptionKey::ConvertClick3,
    OptionKey::ConvertClick4, OptionKey::ConvertClick5, OptionKey::ConvertClick6,
    OptionKey::ConvertClick7, OptionKey::ConvertClick8,
};

// By code.
constexpr const char* doorStyleWords[] = {"UP",    "DOWN",         "UPANDDOWN", "LEFT",
                                          "RIGHT", "LEFTANDRIGHT", "QUARTERS",  "FADE"};
// Indexed by the wall's style, the same field that holds a door's opening style in doorStyleWords.
constexpr const char* mirrorTypeWords[] = {"RESURRECT_OR_REINCARNATE", "RESURRECT_ONLY",
                                           "REINCARNATE_ONLY"};
// Code 0 has an empty word, so a type whose size goes back to 0 writes SIZE with nothing after the
// colon. The container table below has NONE for its code 0.
constexpr const char* sizeWords[] = {"", "TINY", "SMALL", "MEDIUM", "LARGE", "HUGE"};
constexpr const char* containerWords[] = {
    "NONE",  "TINY",    "SMALL", "MEDIUM",  "LARGE",  "HUGE",  "ARROWS", "DARTS",     "STARS",
    "ROCKS", "DAGGERS", "KEYS",  "SCROLLS", "FLASKS", "COINS", "GEMS",   "VALUABLES",
};
// The two door states with words of their own; a code between them, such as 100, is written as
// OPEN.
constexpr uint8_t doorClosed = 0;
constexpr uint8_t doorHacked = 255;

// The equip and handling bits in the order SHAPE names them.
struct ShapeBit {
  const char* name;
  // Mask tested against the definition's shape field.
  int32_t bit;
};
// Shape walks this table, so its order is the order in the text. A bit that isn't listed here can
// still cause SHAPE to be written, but no member names it.
constexpr ShapeBit shapeBits[] = {
    {"EQUIPPED_ON_HEAD", ShapeHead},
    {"EQUIPPED_ON_BODY", ShapeBody},
    {"EQUIPPED_ON_LEGS", ShapeLegs},
    {"EQUIPPED_ON_FEET", ShapeFeet},
    {"EQUIPPED_ON_NECK", ShapeNeck},
    {"EQUIPPED_ON_HAND_LEFT", ShapeLeftHand},
    {"EQUIPPED_ON_HAND_RIGHT", ShapeRightHand},
    {"EQUIPPED_ON_SHEATH", ShapeSheath},
    {"EQUIPPED_ON_MISSILE", ShapeMissile},
    {"REMOVABLE", ShapeRemovable},
};

// The further bonuses, in the order of the hidden rates.
constexpr const char* furtherBonusNames[ObjectFurtherBonusCount] = {
    "ANTIHUNGER", "ANTITHIRST", "ANTIPOISON", "LUCK", "RECOVERY_AWAKE", "RECOVERY_ASLEEP"};
// Lengths of the bonus runs that are written bare. Their starts are the BonusStats,
// BonusExperience and BonusAttributes places in the one bonuses array.
constexpr int bonusStatCount = 3;
constexpr int bonusExperienceCount = 4;
constexpr int bonusAttributeCount = 6;

constexpr const char* damageNames[ObjectDamageFactorCount] = {
    "BLUNT", "SHARP", "FIREBALL", "LIGHTNING", "POISONCLOUD", "POISONBLOB", "WAMNI"};

// The standard objects' conversions, in the order they are written.
struct Conversion {
  const char* key;
  // Index into the definition's conversions array.
  int slot;
};
constexpr Conversion standardConversions[] = {
    {OptionKey::ConvertUse, ConvertUse},         {OptionKey::ConvertEquip, ConvertEquip},
    {OptionKey::ConvertUnequip, ConvertUnequip}, {OptionKey::ConvertBreak, ConvertBreak},
    {OptionKey::ConvertThrow, ConvertThrow},     {OptionKey::ConvertExamine, ConvertExamine},
    {OptionKey::ConvertSteal, ConvertSteal},     {OptionKey::ConvertConsume, ConvertConsume},
    {OptionKey::ConvertRust, ConvertRust},       {OptionKey::ConvertExpire, ConvertExpire},
    {OptionKey::ConvertCombine, ConvertCombine}, {OptionKey::ConvertNorth, ConvertNorth},
    {OptionKey::ConvertEast, ConvertEast},       {OptionKey::ConvertSouth, ConvertSouth},
    {OptionKey::ConvertWest, ConvertWest},
};

// The word of a code from a table, the empty text for a code without one.
template <size_t Count>
std::string WordOf(const char* const (&words)[Count], int32_t code) {
  // The range is checked before indexing, negative codes included. For door styles, 7 gives FADE
  // and 8 gives the empty text, which callers can test to leave an option out.
  return code >= 0 && code < static_cast<int32_t>(Count) ? words[code] : "";
}

bool SameText(const char* a, const char* b) {
  // strcmp can't take a null pointer. Two nulls count as the same text, but null and an empty
  // string count as different.
  if (a == nullptr || b == nullptr) return a == b;
  return strcmp(a, b) == 0;
}

// Unnamed members of consecutive slots: the numbers a fixed list writes bare.
template <size_t N>
SMTMembers RefRun(const SMTObjectPair& c, SMTRef kind, int16_t (ObjectDefinition::*field)[N],
                  int first, int count) {
  SMTMembers members;
  // The index i is the slot itself, not the position in the list: first 3 and count 3 read slots
  // 3, 4 and 5. The caller must keep first + count within the array, as nothing checks it here.
  for (int i = first; i < first + count; ++i) members.push_back({nullptr, c.Ref(kind, field, i)});
  return members;
}

SMTMembers MethodRun(const SMTObjectPair& c, int first, int count) {
  return RefRun(c, SMTRef::Method, &ObjectDefinition::methods, first, count);
}

SMTMembers BitmapRun(const SMTObjectPair& c, int first, int count) {
  SMTMembers members;
  // Reads the main bitmap array, so a run can't be taken from a floor's facing sets with this.
  for (int slot = first; slot < first + count; ++slot) {
    members.push_back({nullptr, c.Bitmap(BitmapsMain, slot)});
  }
  return members;
}

// Bonuses of consecutive places, written bare.
SMTMembers BonusRun(const SMTObjectPair& c, int first, int count) {
  SMTMembers members;
  for (int i = first; i < first + count; ++i) {
    members.push_back({nullptr, c.Number(&ObjectDefinition::bonuses, i)});
  }
  return members;
}

// The same slot means different things for different kinds: slot 0 is OPEN for a door, MOVE for a
// monster and HIT for a standard object. The caller therefore supplies the name.
SMTMember SoundMember(const SMTObjectPair& c, const char* name, int slot) {
  return {name, c.Ref(SMTRef::Sound, &ObjectDefinition::sounds, slot)};
}

// Doors and monsters pass their two sounds from slots 0 and 1, and the shared hit sounds are added
// behind them. Name i belongs to slot EditFirstHitSound + i, so HIT_BY_FORCE is slot 2 and
// HIT_BY_WAMNI slot 12.
SMTMembers HitSounds(const SMTObjectPair& c, SMTMembers members) {
  for (size_t i = 0; i < std::size(hitSoundNames); ++i) {
    members.push_back(SoundMember(c, hitSoundNames[i], EditFirstHitSound + static_cast<int>(i)));
  }
  return members;
}

void Clicks(const SMTObjectPair& c, std::string& line) {
  // Relies on the eight click slots being consecutive. Each click is its own option and is left
  // out when nothing in its slot differs.
  for (int i = 0; i < clickCount; ++i) SMTObjectConvert(c, line, clickKeys[i], ConvertClick1 + i);
}

// TEXT_INFO1 and TEXT_INFO2: a text of its own, or an empty one where only the base has one.
void InfoText(const SMTObjectPair& c, std::string& line, const char* key,
              char* ObjectDefinition::*field) {
  const char* own = c.Type().*field;
  const char* base = c.Base().*field;
  // When neither type has a text, both branches are passed over and nothing is written.
  if (own != nullptr) {
    SMTSingleOption(line, key, {SMTFreeText(own), !SameText(own, base)});
  } else if (base != nullptr) {
    SMTSingleOption(line, key, {"", true});
  }
}

// Options that don't depend on the kind. SMTObject calls this before the kind's own writer, so
// they come ahead of it on the line.
void SMTObjectCommon(const SMTObjectPair& c, std::string& line) {
  VYR_TRACE(c.Type().uniqueId);
  const ObjectDefinition& type = c.Type();
  // Names are compared as stored, before SMTFreeText prepares the text for the file, so that step
  // can't affect whether the option is written.
  SMTSingleOption(line, OptionKey::Name,
                  {SMTFreeText(type.name), !SameText(type.name, c.Base().name)});
  InfoText(c, line, OptionKey::TextInfo1, &ObjectDefinition::firstInfoText);
  InfoText(c, line, OptionKey::TextInfo2, &ObjectDefinition::secondInfoText);
  SMTFixedListOption(line, OptionKey::Icons,
                     {{nullptr, c.Ref(SMTRef::Bitmap, &ObjectDefinition::icon)},
                      {nullptr, c.Ref(SMTRef::Bitmap, &ObjectDefinition::alternateIcon)}});
  SMTFixedListOption(line, OptionKey::MapIcons,
                     RefRun(c, SMTRef::Bitmap, &ObjectDefinition::mapIcons, 0, ObjectMapIconCount));
}

void SMTObjectDoor(const SMTObjectPair& c, std::string& line) {
  VYR_TRACE(c.Type().uniqueId);
  SMTFixedListOption(line, OptionKey::Bitmaps, {{"FRONT", c.Bitmap(BitmapsMain, 0)}});
  // A group, so one changed sound is written alone. The names tell the reader which slot is meant,
  // which a bare list could not do with gaps.
  SMTGroupOption(line, OptionKey::Sounds,
                 HitSounds(c, {SoundMember(c, "OPEN", 0), SoundMember(c, "OBSTRUCTED", 1)}));
  // Compares the style codes, not their words. A style without a word gives an empty text, and the
  // test below then leaves OPENS out even though the codes differ.
  const SMTValue opens = c.Compare([](const ObjectDefinition& o) { return o.style; },
                                   [](int32_t style) { return WordOf(doorStyleWords, style); });
  if (!opens.text.empty()) SMTSingleOption(line, OptionKey::Opens, opens);
  SMTObjectConvert(c, line, OptionKey::ConvertBash, ConvertBash);
  SMTObjectConvert(c, line, OptionKey::ConvertFire, ConvertFire);
  // The type keeps whether missiles pass, the text whether they are blocked.
  const SMTValue blocks = c.Compare([](const ObjectDefinition& o) { return o.shape != 0; },
                                    [](bool passes) { return std::string(SMTTrueFalse(!passes)); });
  // The raw codes are compared and then turned into one of three words.
  const SMTValue state = c.Compare(
      [](const ObjectDefinition& o) { return o.doorDefaultState; },
      [](uint8_t code) {
        return std::string(code == doorClosed ? "CLOSED" : code == doorHacked ? "HACKED" : "OPEN");
      });
  SMTGroupOption(line, OptionKey::Properties,
                 {{"BLOCKS_MISSILES", blocks},
                  {"DEFAULT_STATE", state},
                  {"DEFAULT_STRENGTH_BASH", c.Number(&ObjectDefinition::bashStrength)},
                  {"DEFAULT_STRENGTH_FIRE", c.Number(&ObjectDefinition::fireStrength)}},
                 lastOnLine);
}

// Bitmaps and methods are written as fixed lists, since a run of bare values is read by position.
// Sounds, damage factors and stats carry names and are written member by member.
void SMTObjectMonster(const SMTObjectPair& c, std::string& line) {
  VYR_TRACE(c.Type().uniqueId);
  SMTFixedListOption(line, OptionKey::Bitmaps,
                     {{"FRONT", c.Bitmap(BitmapsMain, 0)},
                      {"BACK", c.Bitmap(BitmapsMain, 1)},
                      {"SIDE", c.Bitmap(BitmapsMain, 2)},
                      {"ATTACK", c.Bitmap(BitmapsMain, 3)}});
  // Each run is an option of its own, so changing one ranged bitmap writes the three ranged ones
  // and leaves the close and movement runs out.
  SMTFixedListOption(line, OptionKey::BitmapsAttackClose,
                     BitmapRun(c, closeBitmaps, attackRunLength));
  SMTFixedListOption(line, OptionKey::BitmapsAttackRanged,
                     BitmapRun(c, rangedBitmaps, attackRunLength));
  SMTFixedListOption(line, OptionKey::BitmapsAttackMovement,
                     BitmapRun(c, movementBitmaps, attackRunLength));
  SMTGroupOption(line, OptionKey::Sounds,
                 HitSounds(c, {SoundMember(c, "MOVE", 0), SoundMember(c, "ATTACK", 1)}));
  SMTFixedListOption(line, OptionKey::MethodsClose, MethodRun(c, closeMethods, attackRunLength));
  SMTFixedListOption(line, OptionKey::MethodsRanged, MethodRun(c, rangedMethods, attackRunLength));
  SMTFixedListOption(line, OptionKey::MethodsMovement,
                     MethodRun(c, movementMethods, attackRunLength));
  SMTMembers damage;
  // The factor's index picks its name from damageNames, so that table has to follow the order of
  // damageFactors.
  for (int i = 0; i < ObjectDamageFactorCount; ++i) {
    damage.push_back({damageNames[i], c.Number(&ObjectDefinition::damageFactors, i)});
  }
  SMTGroupOption(line, OptionKey::DamagedBy, damage);
  // These are plain fields, written as numbers or as TRUE and FALSE. A flag is compared as set or
  // not set, so two different nonzero values count as equal.
  SMTGroupOption(line, OptionKey::Stats,
                 {{"NUMBER", c.Number(&ObjectDefinition::numberPerTile)},
                  {"HEIGHT", c.Number(&ObjectDefinition::height)},
                  {"MOVEMENT", c.Number(&ObjectDefinition::movement)},
                  {"JIGGLE", c.Number(&ObjectDefinition::jiggle)},
                  {"FLIP", c.Number(&ObjectDefinition::flip)},
                  {"VIEWRANGE", c.Number(&ObjectDefinition::viewRange)},
                  {"ATTACKRANGE", c.Number(&ObjectDefinition::attackRange)},
                  {"POISONOUSNESS", c.Number(&ObjectDefinition::poisonousness)},
                  {"FEARFULNESS", c.Number(&ObjectDefinition::fearfulness)},
                  {"FLYING", c.Flag(&ObjectDefinition::flying)},
                  {"GHOSTLY", c.Flag(&ObjectDefinition::ghostly)},
                  {"SOFTBODY", c.Flag(&ObjectDefinition::softBody)},
                  {"INVINCIBLE", c.Flag(&ObjectDefinition::invincible)},
                  {"EVADES_FLYING_ITEMS", c.Flag(&ObjectDefinition::evadesFlyingItems)},
                  {"ATTACKS_PARTY", c.Flag(&ObjectDefinition::attacksParty)},
                  {"ATTACKS_MONSTERS", c.Flag(&ObjectDefinition::attacksMonsters)}});
  // The list is bare, so position gives the meaning: the body parts in slot order, then the
  // minimum, then the maximum. Being a fixed list, it is written whole even when just the maximum
  // changes.
  SMTMembers body = RefRun(c, SMTRef::Object, &ObjectDefinition::bodyParts, 0, ObjectBodyPartCount);
  body.push_back({nullptr, c.Number(&ObjectDefinition::bodyMinimum)});
  body.push_back({nullptr, c.Number(&ObjectDefinition::bodyMaximum)});
  SMTFixedListOption(line, OptionKey::Body, body);
  SMTObjectConvert(c, line, OptionKey::ConvertDeath, ConvertDeath);
  Clicks(c, line);
  // The type keeps its health in tenths.
  const SMTValue health = c.Compare([](const ObjectDefinition& o) { return o.defaultStrength; },
                                    [](int32_t value) { return std::to_string(value / EditTenths); });
  SMTGroupOption(line, OptionKey::Properties, {{"DEFAULT_HEALTH", health}}, lastOnLine);
}

// SHAPE: the size, each equip bit that differs, and the container with its capacity.
void Shape(const SMTObjectPair& c, std::string& line) {
  const ObjectDefinition& type = c.Type();
  const ObjectDefinition& base = c.Base();
  // Compares the whole shape field and not the named bits one by one, so that a change in a bit
  // missing from shapeBits is noticed too.
  const bool differs = type.size != base.size || type.shape != base.shape ||
                       type.containerKind != base.containerKind || type.capacity != base.capacity;
  if (!differs) return;
  // Size and equip bits stay independent members. With one bit newly set and the size unchanged,
  // the text has just that bit, for example EQUIPPED_ON_HEAD:TRUE.
  SMTMembers members = {{"SIZE", c.Compare([](const ObjectDefinition& o) { return o.size; },
                                           [](int32_t size) { return WordOf(sizeWords, size); })}};
  for (const ShapeBit& bit : shapeBits) {
    const int32_t mask = bit.bit;
    members.push_back(
        {bit.name, c.Compare([mask](const ObjectDefinition& o) { return (o.shape & mask) != 0; },
                             [](bool set) { return std::string(SMTTrueFalse(set)); })});
  }
  // Kind and capacity are made to go together before they join the other members. A capacity
  // changed to 6 also writes the CONTAINER word, but doesn't pull in SIZE or the equip bits.
  const SMTMembers container = SMTWhole({
      {"CONTAINER", c.Compare([](const ObjectDefinition& o) { return o.containerKind; },
                              [](int32_t kind) { return WordOf(containerWords, kind); })},
      {"CAPACITY", c.Number(&ObjectDefinition::capacity)},
  });
  members.insert(members.end(), container.begin(), container.end());
  // A change in a bit without a name still writes the option, empty.
  SMTAppendGroup(line, OptionKey::Shape, members, "\t");
}

void SMTObjectStandard(const SMTObjectPair& c, std::string& line) {
  VYR_TRACE(c.Type().uniqueId);
  const int16_t* own = c.Type().bitmaps[BitmapsMain];
  // Looks at the added type alone. Whether the base also shows one bitmap in all four views plays
  // no part in choosing the form, just in whether the option is written.
  const bool oneDungeonBitmap = own[0] == own[1] && own[0] == own[2] && own[0] == own[3];
  const SMTMember inventory = {"INVENTORY_VIEW",
                               c.Ref(SMTRef::Bitmap, &ObjectDefinition::inventoryView)};
  SMTMembers bitmaps;
  if (oneDungeonBitmap) {
    // Slot 0 supplies the text for all four views because they hold the same number here. The
    // base's four may not be equal, so the other slots are compared as well. With 7,7,7,7 against
    // 7,7,7,9, slot 0 is the same but slot 3 differs, and DUNGEON must be written.
    SMTValue dungeon = c.Bitmap(BitmapsMain, 0);
    for (int slot = 1; slot < standardDungeonViews; ++slot) {
      dungeon.differs |= c.BitmapDiffers(BitmapsMain, slot);
    }
    bitmaps = {{"DUNGEON", dungeon}, inventory};
  } else {
    bitmaps = {{"FRONT", c.Bitmap(BitmapsMain, 0)},
               {"FLYING_FROM", c.Bitmap(BitmapsMain, 1)},
               {"FLYING_TO", c.Bitmap(BitmapsMain, 2)},
               {"FLYING_SIDE", c.Bitmap(BitmapsMain, 3)},
               inventory};
  }
  // Either form is written whole, so a new inventory view alone also writes the dungeon bitmaps,
  // and the other way round.
  SMTFixedListOption(line, OptionKey::Bitmaps, bitmaps);
  SMTFixedListOption(line, OptionKey::Methods, MethodRun(c, 0, standardMethodCount));
  // These three runs are bare and so written whole; the named bonuses that follow are written one
  // by one.
  SMTFixedListOption(line, OptionKey::BonusStats, BonusRun(c, BonusStats, bonusStatCount));
  SMTFixedListOption(line, OptionKey::BonusExp, BonusRun(c, BonusExperience, bonusExperienceCount));
  SMTFixedListOption(line, OptionKey::BonusAttrs,
                     BonusRun(c, BonusAttributes, bonusAttributeCount));
  // FOOD and WATER come from the same bonuses array as the runs above, POISON and ATTACK from
  // fields of their own, and the rest from furtherBonuses.
  SMTMembers other = {{"FOOD", c.Number(&ObjectDefinition::bonuses, BonusFood)},
                      {"WATER", c.Number(&ObjectDefinition::bonuses, BonusWater)},
                      {"POISON", c.Number(&ObjectDefinition::poison)},
                      {"ATTACK", c.Number(&ObjectDefinition::attack)}};
  for (int i = 0; i < ObjectFurtherBonusCount; ++i) {
    other.push_back({furtherBonusNames[i], c.Number(&ObjectDefinition::furtherBonuses, i)});
  }
  SMTGroupOption(line, OptionKey::BonusOther, other);
  SMTGroupOption(line, OptionKey::Sounds, {SoundMember(c, "HIT", 0)});
  // A slot in which nothing differs adds nothing, so the table sets the order of the conversions
  // and not which of them appear.
  for (const Conversion& conversion : standardConversions) {
    SMTObjectConvert(c, line, conversion.key, conversion.slot);
  }
  Shape(c, line);
  // The rune codes are compared as one number, and SMTGetRuneGroups turns the added type's into
  // text.
  SMTSingleOption(line, OptionKey::DefaultRunes,
                  c.Compare([](const ObjectDefinition& o) { return o.defaultRunes; },
                            [](int32_t runes) { return SMTGetRuneGroups(runes); }));
  // The type keeps its weight in tenths.
  const SMTValue weight = c.Compare([](const ObjectDefinition& o) { return o.weight; },
                                    [](int32_t value) { return utilFormat("%3.1f", value * 0.1); });
  SMTGroupOption(line, OptionKey::Properties,
                 {{"WEIGHT", weight},
                  {"DEFAULT_LIFETIME", c.Number(&ObjectDefinition::defaultLifetime)},
                  {"DEFAULT_CHARGE", c.Number(&ObjectDefinition::defaultCharge)},
                  {"DRAG", c.Number(&ObjectDefinition::drag)},
                  {"DEFENCE", c.Number(&ObjectDefinition::defence)},
                  {"LIGHTMIN", c.Number(&ObjectDefinition::lightMinimum)},
                  {"LIGHTMAX", c.Number(&ObjectDefinition::lightMaximum)}},
                 lastOnLine);
}

void SMTObjectWall(const SMTObjectPair& c, std::string& line) {
  VYR_TRACE(c.Type().uniqueId);
  // The wall's bitmaps fall into three parts: the front and side views, the right views and the
  // inventory views. Each is made whole separately, so a change to RIGHT also writes RIGHTALT but
  // none of the other six.
  SMTMembers bitmaps = SMTWhole({{"FRONT", c.Bitmap(BitmapsMain, 0)},
                                 {"SIDE", c.Bitmap(BitmapsMain, 1)},
                                 {"FRONTALT", c.Bitmap(BitmapsMain, 2)},
                                 {"SIDEALT", c.Bitmap(BitmapsMain, 3)}});
  // The initializer list keeps its elements const and alive for the whole loop, so their members
  // are copied into bitmaps.
  for (const SMTMembers& part :
       {SMTWhole({{"RIGHT", c.Bitmap(BitmapsMain, 4)}, {"RIGHTALT", c.Bitmap(BitmapsMain, 5)}}),
        SMTWhole({{"INVENTORY_VIEW", c.Ref(SMTRef::Bitmap, &ObjectDefinition::inventoryView)},
                  {"INVENTORY_VIEW_ALT",
                   c.Ref(SMTRef::Bitmap, &ObjectDefinition::alternateInventoryView)}})}) {
    bitmaps.insert(bitmaps.end(), part.begin(), part.end());
  }
  // Must be a group: the fixed list form would run SMTWhole over all eight members and undo the
  // split into parts.
  SMTGroupOption(line, OptionKey::Bitmaps, bitmaps);
  Clicks(c, line);
  // The style field holds a wall's mirror type. The word is looked up first because the text
  // decides below whether the member may count as differing.
  SMTValue mirror = c.Compare([](const ObjectDefinition& o) { return o.style; },
                              [](int32_t style) { return WordOf(mirrorTypeWords, style); });
  // A mirror type without a word is left out.
  mirror.differs = mirror.differs && !mirror.text.empty();
  // FOUNTAIN_GULP is the wall's sound slot 0, written among the properties and not as a SOUNDS
  // option.
  SMTGroupOption(line, OptionKey::Properties,
                 {{"DEFAULT_WALLSET", c.Ref(SMTRef::Wallset, &ObjectDefinition::defaultWallset)},
                  {"FOUNTAIN_GULP", c.Ref(SMTRef::Sound, &ObjectDefinition::sounds, 0)},
                  {"MIRROR_TYPE", mirror}},
                 lastOnLine);
}

// A view of a floor bitmap set. The reader also puts the nearest front
// view into slot 0, so that slot is compared with it.
SMTValue FloorView(const SMTObjectPair& c, int array, int row, FloorViewSide side) {
  // The text comes from the slot the table gives for this row and side; the copy checked below can
  // turn the differs flag on but never changes the text.
  SMTValue view = c.Bitmap(array, FloorViewSlots[row][side]);
  if (row == 0 && side == FloorViewFront) {
    view.differs |= c.BitmapDiffers(array, FloorNearestFrontCopy);
  }
  return view;
}

// FRONT0 to FRONT3, then SIDE0 to SIDE3: a side view stands for the left
// and the right slot alike.
SMTMembers FloorMainViews(const SMTObjectPair& c) {
  static constexpr const char* frontNames[] = {"FRONT0", "FRONT1", "FRONT2", "FRONT3"};
  static constexpr const char* sideNames[] = {"SIDE0", "SIDE1", "SIDE2", "SIDE3"};
  SMTMembers views;
  for (int row = 0; row < FloorViewRowCount; ++row) {
    views.push_back({frontNames[row], FloorView(c, BitmapsMain, row, FloorViewFront)});
  }
  for (int row = 0; row < FloorViewRowCount; ++row) {
    // The text is the left slot's number. The right slot just adds to the flag, so a change on the
    // right side alone still writes the view.
    SMTValue side = FloorView(c, BitmapsMain, row, FloorViewLeft);
    side.differs |= c.BitmapDiffers(BitmapsMain, FloorViewSlots[row][FloorViewRight]);
    views.push_back({sideNames[row], side});
  }
  return views;
}

// FRONT0 to FRONT3, LEFT0 to LEFT3, RIGHT0 to RIGHT3 of the set of one facing.
SMTMembers FloorFacingViews(const SMTObjectPair& c, int array) {
  // The first index is a FloorViewSide value, so the rows follow that enumeration: left, front,
  // right. The loop below picks its own order, front first, and the rows must not be rearranged to
  // match it.
  static constexpr const char* names[FloorViewSideCount][FloorViewRowCount] = {
      {"LEFT0", "LEFT1", "LEFT2", "LEFT3"},
      {"FRONT0", "FRONT1", "FRONT2", "FRONT3"},
      {"RIGHT0", "RIGHT1", "RIGHT2", "RIGHT3"},
  };
  SMTMembers views;
  // This is the order of the text: four front views, four left, four right. Unlike the main views,
  // left and right are compared and written separately.
  for (const FloorViewSide side : {FloorViewFront, FloorViewLeft, FloorViewRight}) {
    for (int row = 0; row < FloorViewRowCount; ++row) {
      views.push_back({names[side][row], FloorView(c, array, row, side)});
    }
  }
  return views;
}

// The main set and the four facings are five separate fixed lists. One changed north view writes
// the twelve north views and leaves the other sets out.
void SMTObjectFloor(const SMTObjectPair& c, std::string& line) {
  VYR_TRACE(c.Type().uniqueId);
  SMTFixedListOption(line, OptionKey::Bitmaps, FloorMainViews(c));
  SMTFixedListOption(line, OptionKey::BitmapsNorth, FloorFacingViews(c, BitmapsNorth));
  SMTFixedListOption(line, OptionKey::BitmapsEast, FloorFacingViews(c, BitmapsEast));
  SMTFixedListOption(line, OptionKey::BitmapsSouth, FloorFacingViews(c, BitmapsSouth));
  SMTFixedListOption(line, OptionKey::BitmapsWest, FloorFacingViews(c, BitmapsWest));
  // Keeps the default tab at its end, unlike the PROPERTIES of the other kinds, because the
  // conversions follow it on the line.
  SMTGroupOption(line, OptionKey::Properties,
                 {{"DEFAULT_STRENGTH", c.Number(&ObjectDefinition::defaultStrength)},
                  {"MOVABLE", c.Flag(FlagMovable)},
                  {"DEFAULT_WALLSET", c.Ref(SMTRef::Wallset, &ObjectDefinition::defaultWallset)},
                  {"CEILING", c.Ref(SMTRef::Object, &ObjectDefinition::ceilingObject)}});
  // A floor's destroy conversion is kept in the slot that monsters use for death, so the key and
  // the slot have different names here.
  SMTObjectConvert(c, line, OptionKey::ConvertDestroy, ConvertDeath);
  Clicks(c, line);
}

void SMTObjectSpell(const SMTObjectPair& c, std::string& line) {
  VYR_TRACE(c.Type().uniqueId);
  // Starts at slot 1: the flying views use the same slots as those of a standard object, and slot
  // 0 is neither compared nor written for a spell.
  SMTFixedListOption(line, OptionKey::Bitmaps,
                     {{"FLYING_FROM", c.Bitmap(BitmapsMain, 1)},
                      {"FLYING_TO", c.Bitmap(BitmapsMain, 2)},
                      {"FLYING_SIDE", c.Bitmap(BitmapsMain, 3)}});
  SMTObjectConvert(c, line, OptionKey::ConvertExplode, ConvertExplode);
}

// Clouds have no options of their own beyond this list, in which a change to one haze bitmap
// writes FRONT and the three hazes together.
void SMTObjectCloud(const SMTObjectPair& c, std::string& line) {
  VYR_TRACE(c.Type().uniqueId);
  SMTFixedListOption(line, OptionKey::Bitmaps,
                     {{"FRONT", c.Bitmap(BitmapsMain, 0)},
                      {"HAZE_1", c.Bitmap(BitmapsMain, 1)},
                      {"HAZE_2", c.Bitmap(BitmapsMain, 2)},
                      {"HAZE_3", c.Bitmap(BitmapsMain, 3)}});
}

// The catalogue's type of that number, or the zero definition when there is none.
const ObjectDefinition& BaseOf(const VyrModule& module, int16_t number) {
  const VyrData& data = *module.data;
  // Rejects negative numbers and those past the end before indexing. A number within range may
  // still have a null record, which the last line also turns into the zero definition. The result
  // is a reference into the catalogue or to that constant, so no copy is made.
  const bool listed = number >= 0 && number < data.objects.count;
  const ObjectDefinition* base = listed ? data.objects.records[number] : nullptr;
  return base != nullptr ? *base : zeroDefinition;
}

// Builds the whole line for one added type in memory and writes it once at the end. ADD, the ID
// and CLONES are written even when nothing differs from the base; the options after them depend on
// the comparison.
void SMTObject(const VyrModule& module, std::string& out, const ModuleObjectRecord& record) {
  const ObjectDefinition& type = record.definition;
  VYR_TRACE(type.uniqueId, record.baseObject);
  std::string line = "ADD\t\t" + SMTIdText(module, type.uniqueId) + "\t";
  SMTPad(line, SMTFirstOptionColumn);
  line += SMTOption(OptionKey::Clones, SMTSafeId(module, SMTRef::Object, record.baseObject));
  SMTPad(line, afterClonesColumn);
  // The pair holds references to the module, the record's definition and the base, so all three
  // must stay in place until the line is finished.
  const SMTObjectPair pair(module, type, BaseOf(module, record.baseObject));
  SMTObjectCommon(pair, line);
  // The kind is the added type's, not the base's. It picks which fields are compared, since kinds
  // share fields such as style, shape and the sound slots with different meanings.
  switch (type.kind) {
    case ObjectKindDoor:
      SMTObjectDoor(pair, line);
      break;
    case ObjectKindMonster:
      SMTObjectMonster(pair, line);
      break;
    case ObjectKindStandard:
      SMTObjectStandard(pair, line);
      break;
    case ObjectKindWall:
      SMTObjectWall(pair, line);
      break;
    case ObjectKindFloor:
      SMTObjectFloor(pair, line);
      break;
    case ObjectKindSpell:
      SMTObjectSpell(pair, line);
      break;
    case ObjectKindCloud:
      SMTObjectCloud(pair, line);
      break;
    // A kind without a writer still gets its line, with CLONES and the common options.
    default:
      break;
  }
  SMTWriteLine(out, line);
}

}  // namespace

void SMTObjects(VyrModule& module, std::string& out) {
  VYR_TRACE(module.addedObjectCount);
  SMTPrintHeader(out, SectionNewObjects);
  // Standard objects first, then every other kind.
  for (const bool standardPass : {true, false}) {
    // Goes through the whole list twice, keeping the list's order within each pass.
    SMTForEachEntry(module.addedObjects, module.addedObjectCount,
                    [&](const ModuleObjectRecord& record) {
                      // True for standard objects in the first pass and for the other kinds in the
                      // second, so an entry is written in exactly one of them, even when its kind
                      // has no writer of its own.
                      if ((record.definition.kind == ObjectKindStandard) == standardPass) {
                        SMTObject(module, out, record);
                      }
                    });
  }
  SMTWriteLine(out, "");
}
