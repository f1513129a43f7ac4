#include "module/parse/VyrModuleSectionKeys.h"

#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrModuleSectionKeys")

static_assert(DungeonSectionCount == SectionCount, "one read flag per section");
static_assert(TextStringKeyCount == TextStringCount);
static_assert(AudioPartyKeyCount == AudioPartyCount);
static_assert(AudioHitByDoor + 1 == AudioPartyCount);
static_assert(AudioRuneKeyCount == AudioRuneCount);
static_assert(AudioMiscKeyCount == AudioMiscCount);
static_assert(GraphicsFontsStart - GraphicsMenusStart == GraphicsMenusKeyCount);
static_assert(GraphicsEntranceStart - GraphicsFontsStart == GraphicsFontsKeyCount);
static_assert(GraphicsUtilityStart - GraphicsEntranceStart == GraphicsEntranceKeyCount);
static_assert(GraphicsInterfaceStart - GraphicsUtilityStart == GraphicsUtilityKeyCount);
static_assert(GraphicsInventoryStart - GraphicsInterfaceStart == GraphicsInterfaceKeyCount);
static_assert(GraphicsInventoryBoxesStart - GraphicsInventoryStart == GraphicsInventoryKeyCount);
static_assert(GraphicsMiscStart - GraphicsInventoryBoxesStart == GraphicsInventoryBoxesKeyCount);
static_assert(GraphicsCount - GraphicsMiscStart == GraphicsMiscKeyCount);

const char* const SectionHeaders[DungeonSectionCount] = {
    "[Main Data]",
    "[New - Sounds]",
    "[New - Playlists]",
    "[New - Bitmaps]",
    "[New - Animations]",
    "[New - Wallsets]",
    "[New - Methods]",
    "[New - Spells]",
    "[New - Objects]",
    "[Description]",
    "[Text Strings]",
    "[Audio - Party]",
    "[Audio - Runes]",
    "[Audio - Misc]",
    "[Graphics - Menus]",
    "[Graphics - Fonts]",
    "[Graphics - Utility]",
    "[Graphics - Entrance]",
    "[Graphics - Interface]",
    "[Graphics - Inventory]",
    "[Graphics - Inventory Boxes]",
    "[Graphics - Misc]",
    "[End Game Text - Win First Time]",
    "[End Game Text - Win Repeat]",
    "[End Game Text - Lose Dead]",
    "[End Game Text - Lose Time]",
    "[Hint Oracle - Monsters]",
    "[Hint Oracle - Locations]",
    "[Hint Oracle - Objects]",
    "[Layout]",
    "[Characters]",
    "[Party]",
    "[Items]",
};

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

const WallsetPairKey WallsetPairKeys[WallsetPairKeyCount] = {
    {"WALL_FRONT1", 14, 28}, {"WALL_FRONT2", 12, 26}, {"WALL_FRONT3", 10, 24},
    {"WALL_LEFT1", 13, 27},  {"WALL_LEFT2", 11, 25},  {"WALL_LEFT3", 9, 23},
    {"WALL_SIDE0", 7, 21},   {"WALL_SIDE1", 6, 20},   {"WALL_SIDE2", 5, 19},
    {"WALL_SIDE3", 3, 17},   {"WALL_FAR3", 2, 16},
};

const char* const AudioPartyKeys[AudioPartyKeyCount] = {
    "FOOTSTEP",      "SLEEP",          "CHARACTER_DIES", "PARTY_DIES",  "FALL_DOWN_PIT",
    "KNOCK_ON_WALL", "WALK_INTO_WALL", "HIT_BY_MONSTER", "HIT_BY_DOOR",
};

const char* const AudioRuneKeys[AudioRuneKeyCount] = {
    "XA", "QE",   "ZU", "IX",  "MOR", "VAS", "KE",  "DU",   "SY",   "TIR", "WAM", "BU",   "HOV",
    "NI", "SOLM", "UG", "FEL", "TUV", "PY",  "NEM", "SURA", "WOLK", "JE",  "KIV", "BACK",
};

const char* const AudioMiscKeys[AudioMiscKeyCount] = {
    "MENU_BUTTONS", "ENTRANCE",     "ENTRANCE_BUTTONS",  "ENTRANCE_DOOR",     "ADD_RUNE",
    "THROW_ITEM",   "DU_ALTAR_ZAP", "DU_ALTAR_EXPLODE",  "FUSE_ZAP",          "FUSE_BUZZ",
    "FUSE_EXPLODE", "THE_END_WIN",  "THE_END_LOSE_DEAD", "THE_END_LOSE_TIME",
};

const char* const GraphicsMenusKeys[GraphicsMenusKeyCount] = {
    "STYLE_INFO",        "STYLE_EMPTY",     "STYLE_SINGLE",      "STYLE_DOUBLE",
    "STYLE_SAVE",        "BUTTON_SMALL_UP", "BUTTON_SMALL_DOWN", "BUTTON_LARGE_UP",
    "BUTTON_LARGE_DOWN", "BUTTON_CHECK_UP", "BUTTON_CHECK_DOWN",
};

const char* const GraphicsFontsKeys[GraphicsFontsKeyCount] = {
    "MAIN",
    "SCROLL",
    "HINT",
    "MAIN_COL_MENU_NORMAL",
    "MAIN_COL_MENU_SELECTED",
    "MAIN_COL_MENU_SEPARATOR",
    "MAIN_COL_MENU_VERSION",
    "MAIN_COL_MENU_BUTTON_ACTIVE",
    "MAIN_COL_MENU_BUTTON_INACTIVE",
    "MAIN_COL_DESCRIPTION",
    "MAIN_COL_GAME_STATUS",
    "MAIN_COL_OBJECT_NAME",
    "MAIN_COL_MESSAGE_SYSTEM",
    "MAIN_COL_MESSAGE_INFO",
    "MAIN_COL_WEAPON_CHAR",
    "MAIN_COL_WEAPON_METHOD",
    "MAIN_COL_WEAPON_INFO",
    "MAIN_COL_RUNE_CHAR",
    "MAIN_COL_RUNE_AVAILABLE",
    "MAIN_COL_RUNE_UNAVAILABLE",
    "MAIN_COL_RUNE_INVERSE",
    "MAIN_COL_DAMAGE",
    "MAIN_COL_CHAR_NAME_NORMAL",
    "MAIN_COL_CHAR_NAME_LEADER",
    "MAIN_COL_CHAR_NAME_DEAD",
    "MAIN_COL_STATS_NAME",
    "MAIN_COL_STATS_VALUE_NORMAL",
    "MAIN_COL_STATS_VALUE_DAMAGE",
    "MAIN_COL_STATS_VALUE_BOOST",
    "MAIN_COL_LOAD_NORMAL",
    "MAIN_COL_LOAD_HEAVY",
    "MAIN_COL_LOAD_VERY_HEAVY",
    "MAIN_COL_MAP_ACTIVE",
    "MAIN_COL_MAP_INACTIVE",
    "MAIN_COL_BOOK_ACTIVE",
    "MAIN_COL_BOOK_ACTIVE_SHADOW",
    "MAIN_COL_BOOK_INACTIVE",
    "MAIN_COL_SHOP_DESCRIPTION",
    "MAIN_COL_SCORES_NAME",
    "MAIN_COL_SCORES_POSITIVE",
    "MAIN_COL_SCORES_NEGATIVE",
    "MAIN_COL_SECRETS_SUMMARY",
    "MAIN_COL_SECRETS_FOUND",
    "MAIN_COL_SECRETS_HIDDEN",
    "MAIN_COL_MONSTERS_KILLED",
};

const char* const GraphicsEntranceKeys[GraphicsEntranceKeyCount] = {
    "BACKGROUND",   "FOREGROUND",    "DOOR_LEFT",   "DOOR_RIGHT",
    "SWITCH_ENTER", "SWITCH_RESUME", "SWITCH_QUIT", "SWITCH_SCROLL",
};

const char* const GraphicsUtilityKeys[GraphicsUtilityKeyCount] = {
    "TABLET",          "TABLET_DESCRIPTION", "TABLET_MAKENEW", "TABLET_ORACLE",
    "TABLET_ENTRANCE", "DESCRIPTION",        "MAKENEW",        "ORACLE",
    "SCORES",          "GREAT_HALL",
};

const char* const GraphicsInterfaceKeys[GraphicsInterfaceKeyCount] = {
    "BACKGROUND",
    "ARROWS_UP",
    "ARROWS_DOWN",
    "WEAPON_BOXES",
    "WEAPON_READY",
    "WEAPON_HIT",
    "RUNE_SELECTOR",
    "CHAR_STATS",
    "CHAR_STATS_DAMAGE_HEALTH",
    "CHAR_STATS_DAMAGE_STAMINA",
    "CHAR_STATS_DAMAGE_MANA",
    "CHAR_PORTRAIT",
    "CHAR_PORTRAIT_DAMAGE_HEALTH",
    "CHAR_PORTRAIT_DAMAGE_STAMINA",
    "CHAR_PORTRAIT_DAMAGE_MANA",
    "CHAR_DEAD",
    "CHAR_POSITIONS",
    "CHAR_SHIELD_FIRE",
    "CHAR_SHIELD_SPELL",
    "CHAR_SHIELD_MONSTER",
    "CHAR_COLS_1",
    "CHAR_COLS_2",
    "CHAR_COLS_3",
    "CHAR_COLS_4",
};

const char* const GraphicsInventoryKeys[GraphicsInventoryKeyCount] = {
    "BACKGROUND",      "ICON_EXIT",      "ICON_SLEEP",     "ICON_SAVE",        "ICON_SOUND",
    "VIEW_FOOD_WATER", "VIEW_POISONED",  "VIEW_STATS",     "VIEW_ITEM",        "BAR_FOOD_LONG",
    "BAR_FOOD_MEDIUM", "BAR_FOOD_SHORT", "BAR_WATER_LONG", "BAR_WATER_MEDIUM", "BAR_WATER_SHORT",
};

const char* const GraphicsInventoryBoxesKeys[GraphicsInventoryBoxesKeyCount] = {
    "BORDER_PLAIN",
    "BORDER_HIGHLIGHT",
    "BORDER_DAMAGE",
    "BORDER_BOOST",
    "ICON_EYE_NORMAL",
    "ICON_EYE_LOOKING",
    "ICON_MOUTH_OPEN",
    "ICON_MOUTH_MIDDLE",
    "ICON_MOUTH_CLOSED",
    "ICON_HEAD",
    "ICON_BODY",
    "ICON_HAND_LEFT",
    "ICON_HAND_RIGHT",
    "ICON_LEGS",
    "ICON_FEET",
    "ICON_HEAD_INJURED",
    "ICON_BODY_INJURED",
    "ICON_HAND_LEFT_INJURED",
    "ICON_HAND_RIGHT_INJURED",
    "ICON_LEGS_INJURED",
    "ICON_FEET_INJURED",
    "ICON_NECK",
    "ICON_POUCH",
    "ICON_SHEATH",
    "ICON_BACKPACK",
};

const char* const GraphicsMiscKeys[GraphicsMiscKeyCount] = {
    "MOUSE_POINTER",    "DU_ALTAR_EXPLOSION", "DU_ALTAR_LIGHTNING", "SPELL_WINDOW_DOOR",
    "FUSE_FUSE",        "FUSE_EXPLOSION",     "FUSE_LORD_HESK",     "FUSE_LORD_SYLTH",
    "FUSE_LORD_UMBRAK", "THE_END_WIN",        "THE_END_LOSE_DEAD",  "THE_END_LOSE_TIME",
};
