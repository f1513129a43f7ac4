/*
 * Supplies the key texts and wallset slot numbers that link a dungeon text to the module's slots
 * by position, so a key's index in its table is its slot number.
 */
#include "module/parse/VyrModuleSectionKeys.h"

#include "data/convert/ConvertOptionKeys.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrModuleSectionKeys")

static_assert(TextStringKeyCount == TextStringCount);
static_assert(AudioPartyKeyCount == AudioPartyCount);
// Ties the last party slot to the last key: HIT_BY_DOOR is at index 8, and 8 + 1 is the count of
// 9.
static_assert(AudioHitByDoor + 1 == AudioPartyCount);
static_assert(AudioRuneKeyCount == AudioRuneCount);
static_assert(AudioMiscKeyCount == AudioMiscCount);

// LEVEL_n is at index 4 + n, so LEVEL_15 is at 19. With too few texts the array would still
// compile and end in null pointers.
const char* const TextStringKeys[TextStringKeyCount] = {
    "SKILL_FIGHTER",          "SKILL_NINJA",           "SKILL_PRIEST",
    "SKILL_WIZARD",           "LEVEL_0",               "LEVEL_1",
    "LEVEL_2",                "LEVEL_3",               "LEVEL_4",
    "LEVEL_5",                "LEVEL_6",               "LEVEL_7",
    "LEVEL_8",                "LEVEL_9",               "LEVEL_10",
    "LEVEL_11",               "LEVEL_12",              "LEVEL_13",
    "LEVEL_14",               "LEVEL_15",              "STAT_HEALTH",
    "STAT_STAMINA",           "STAT_MANA",             "STAT_STRENGTH",
    "STAT_VITALITY",          "STAT_DEXTERITY",        "STAT_WISDOM",
    "STAT_ANTIFIRE",          "STAT_ANTIMAGIC",        "CHARACTER_REINCARNATED",
    "CHARACTER_RESURRECTED",  "CHARACTER_JOINED_PARTY", "CHARACTER_LEFT_PARTY",
    "CHARACTER_LEVEL_UP",     "CHARACTER_LEVEL_DOWN",  "SPELL_UNKNOWN",
    "SPELL_FIZZLES",          "SPELL_FLASK",           "SPELL_PRACTICE",
};

// The alternate slot is the main slot plus 14, as in 14 and 28. Slots 4, 8, 18 and 22 have no row.
const WallsetPairKey WallsetPairKeys[WallsetPairKeyCount] = {
    {OptionKey::WallFront1, 14, 28}, {OptionKey::WallFront2, 12, 26},
    {OptionKey::WallFront3, 10, 24}, {OptionKey::WallLeft1, 13, 27},
    {OptionKey::WallLeft2, 11, 25},  {OptionKey::WallLeft3, 9, 23},
    {OptionKey::WallSide0, 7, 21},   {OptionKey::WallSide1, 6, 20},
    {OptionKey::WallSide2, 5, 19},   {OptionKey::WallSide3, 3, 17},
    {OptionKey::WallFar3, 2, 16},
};

const char* const AudioPartyKeys[AudioPartyKeyCount] = {
    "FOOTSTEP",      "SLEEP",          "CHARACTER_DIES", "PARTY_DIES",  "FALL_DOWN_PIT",
    "KNOCK_ON_WALL", "WALK_INTO_WALL", "HIT_BY_MONSTER", "HIT_BY_DOOR",
};

// The 24 runes take indices 0 to 23, and BACK is last at 24.
const char* const AudioRuneKeys[AudioRuneKeyCount] = {
    "XA", "QE",   "ZU", "IX",  "MOR", "VAS", "KE",  "DU",   "SY",   "TIR", "WAM", "BU",   "HOV",
    "NI", "SOLM", "UG", "FEL", "TUV", "PY",  "NEM", "SURA", "WOLK", "JE",  "KIV", "BACK",
};

// ENTRANCE at 1 and ENTRANCE_DOOR at 3 must agree with AudioMiscEntrance and
// AudioMiscEntranceDoor, which name the slots with a loop flag.
const char* const AudioMiscKeys[AudioMiscKeyCount] = {
    "MENU_BUTTONS", "ENTRANCE",     "ENTRANCE_BUTTONS",  "ENTRANCE_DOOR",     "ADD_RUNE",
    "THROW_ITEM",   "DU_ALTAR_ZAP", "DU_ALTAR_EXPLODE",  "FUSE_ZAP",          "FUSE_BUZZ",
    "FUSE_EXPLODE", "THE_END_WIN",  "THE_END_LOSE_DEAD", "THE_END_LOSE_TIME",
};
