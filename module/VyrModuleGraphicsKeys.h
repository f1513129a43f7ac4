// The keys of the eight graphics sections of a dungeon text, one row per
// key, each section's rows in the order of its slots of
// VyrModule::graphics. The compiler, the defaults of a missing section, the
// compiled file, the text writer and the game's screens all read them here;
// a constant that names a key its section lacks does not compile.
#pragma once

#include <cstdint>
#include <iterator>

#include "module/parse/VyrModuleSectionKeys.h"

// How the compiler reads a key's bitmap.
enum class GraphicsNeed : uint8_t {
  Required,  // scalings and size checked; none is a critical error
  Optional,  // scalings and size checked; none is allowed
  LookUp,    // looked up, nothing checked
};

// Rows fill these fields by position, so the order of the fields is part of each table. The two
// with initialisers stand last so that a row can leave them out; one that names reportedAs has to
// spell out blankAfter first, as the damage rows do with false.
struct GraphicsKey {
  const char* key;
  GraphicsNeed need;
  int16_t width;  // 0: the size is not checked
  int16_t height;
  // Null in three rows, entrance FOREGROUND, interface BACKGROUND and MOUSE_POINTER, and all three
  // are Optional. Each Required key has a default, so leaving out its section does not leave it
  // without a bitmap.
  const char* byDefault;  // the bitmap of a module without the section; null: none
  // A file holds the slot when this is no greater than the file's version: SWITCH_SCROLL with 39
  // is absent from a version 35 file. A key added later needs the new version here, or the slot
  // count for older files would no longer match their contents.
  int8_t storedFrom;      // the first compiled-file version that holds the slot
  // At least as long as the longest key of the rows written together: STYLE_DOUBLE has 12
  // characters and its group 12, BUTTON_LARGE_DOWN 17 and 17. A longer key means a larger number
  // for its whole group.
  int8_t column;          // the text writer's dot width
  bool blankAfter = false;           // the writer leaves a blank line after it
  // Rows sharing a name have to stay next to each other; a key put between them would break the
  // run.
  const char* reportedAs = nullptr;  // keys side by side with one name are missed as one
};

namespace graphicskeys {

constexpr GraphicsNeed Required = GraphicsNeed::Required;
constexpr GraphicsNeed Optional = GraphicsNeed::Optional;
constexpr GraphicsNeed LookUp = GraphicsNeed::LookUp;
// The interface's damage bars of each kind are looked for as one key.
inline constexpr char StatsDamage[] = "CHAR_STATS_DAMAGE";
// An inline variable has one address in the whole program, so rows that share the name hold the
// same pointer, not just equal text.
inline constexpr char PortraitDamage[] = "CHAR_PORTRAIT_DAMAGE";

// key, need, width, height, default, stored from, writer's dot width
inline constexpr GraphicsKey menus[] = {
    {"STYLE_INFO", Required, 448, 124, "BITMAP_MENU_STYLE_INFO", 35, 12},
    {"STYLE_EMPTY", Required, 448, 272, "BITMAP_MENU_STYLE_EMPTY", 35, 12},
    {"STYLE_SINGLE", Required, 448, 272, "BITMAP_MENU_STYLE_SINGLE", 35, 12},
    {"STYLE_DOUBLE", Required, 448, 272, "BITMAP_MENU_STYLE_DOUBLE", 35, 12},
    {"STYLE_SAVE", Required, 448, 272, "BITMAP_MENU_STYLE_SAVE", 35, 12, true},
    {"BUTTON_SMALL_UP", Required, 194, 54, "BITMAP_MENU_BUTTON_SMALL_UP", 35, 17},
    {"BUTTON_SMALL_DOWN", Required, 194, 54, "BITMAP_MENU_BUTTON_SMALL_DOWN", 35, 17},
    {"BUTTON_LARGE_UP", Required, 406, 54, "BITMAP_MENU_BUTTON_LARGE_UP", 35, 17},
    {"BUTTON_LARGE_DOWN", Required, 406, 54, "BITMAP_MENU_BUTTON_LARGE_DOWN", 35, 17},
    {"BUTTON_CHECK_UP", Required, 14, 14, "BITMAP_MENU_BUTTON_CHECK_UP", 39, 17},
    {"BUTTON_CHECK_DOWN", Required, 14, 14, "BITMAP_MENU_BUTTON_CHECK_DOWN", 39, 17},
};

// Slots 11 to 55, after the 11 rows of menus. Several keys share a default, such as
// BITMAP_FONT_MAIN_COLOUR_WHITE, so a default does not tell which key it came from.
// MAIN_COL_SHOP_DESCRIPTION is stored from version 39 but stands mid-table, so the keys after it
// have no fixed distance from the section's start across file versions.
inline constexpr GraphicsKey fonts[] = {
    {"MAIN", Required, 384, 36, "BITMAP_FONT_MAIN", 35, 6},
    {"SCROLL", Required, 384, 36, "BITMAP_FONT_SCROLL", 35, 6},
    {"HINT", Required, 576, 60, "BITMAP_FONT_HINT", 35, 6, true},
    {"MAIN_COL_MENU_NORMAL", Required, 12, 12, "BITMAP_FONT_MAIN_COLOUR_WHITE", 35, 29},
    {"MAIN_COL_MENU_SELECTED", Required, 12, 12, "BITMAP_FONT_MAIN_COLOUR_YELLOW", 35, 29},
    {"MAIN_COL_MENU_SEPARATOR", Required, 12, 12, "BITMAP_FONT_MAIN_COLOUR_GREY", 35, 29},
    {"MAIN_COL_MENU_VERSION", Required, 12, 12, "BITMAP_FONT_MAIN_COLOUR_GREY", 35, 29},
    {"MAIN_COL_MENU_BUTTON_ACTIVE", Required, 12, 12, "BITMAP_FONT_MAIN_COLOUR_WHITE", 35, 29},
    {"MAIN_COL_MENU_BUTTON_INACTIVE", Required, 12, 12, "BITMAP_FONT_MAIN_COLOUR_GREY", 35, 29},
    {"MAIN_COL_DESCRIPTION", Required, 12, 12, "BITMAP_FONT_MAIN_COLOUR_BLACK", 35, 29},
    {"MAIN_COL_GAME_STATUS", Required, 12, 12, "BITMAP_FONT_MAIN_COLOUR_CYAN", 35, 29},
    {"MAIN_COL_OBJECT_NAME", Required, 12, 12, "BITMAP_FONT_MAIN_COLOUR_CYAN", 35, 29},
    {"MAIN_COL_MESSAGE_SYSTEM", Required, 12, 12, "BITMAP_FONT_MAIN_COLOUR_WHITE", 35, 29},
    {"MAIN_COL_MESSAGE_INFO", Required, 12, 12, "BITMAP_FONT_MAIN_COLOUR_CYAN", 35, 29},
    {"MAIN_COL_WEAPON_CHAR", Required, 12, 12, "BITMAP_FONT_MAIN_COLOUR_BLACK", 35, 29},
    {"MAIN_COL_WEAPON_METHOD", Required, 12, 12, "BITMAP_FONT_MAIN_COLOUR_CYAN", 35, 29},
    {"MAIN_COL_WEAPON_INFO", Required, 12, 12, "BITMAP_FONT_MAIN_COLOUR_CYAN", 35, 29},
    {"MAIN_COL_RUNE_CHAR", Required, 12, 12, "BITMAP_FONT_MAIN_COLOUR_BLACK", 35, 29},
    {"MAIN_COL_RUNE_AVAILABLE", Required, 12, 12, "BITMAP_FONT_MAIN_COLOUR_CYAN", 35, 29},
    {"MAIN_COL_RUNE_UNAVAILABLE", Required, 12, 12, "BITMAP_FONT_MAIN_COLOUR_CYAN_VERY_DARK", 35, 29},
    {"MAIN_COL_RUNE_INVERSE", Required, 12, 12, "BITMAP_FONT_MAIN_COLOUR_BLACK", 35, 29},
    {"MAIN_COL_DAMAGE", Required, 12, 12, "BITMAP_FONT_MAIN_COLOUR_WHITE", 35, 29},
    {"MAIN_COL_CHAR_NAME_NORMAL", Required, 12, 12, "BITMAP_FONT_MAIN_COLOUR_ORANGE", 35, 29},
    {"MAIN_COL_CHAR_NAME_LEADER", Required, 12, 12, "BITMAP_FONT_MAIN_COLOUR_YELLOW", 35, 29},
    {"MAIN_COL_CHAR_NAME_DEAD", Required, 12, 12, "BITMAP_FONT_MAIN_COLOUR_GREY_LIGHT", 35, 29},
    {"MAIN_COL_STATS_NAME", Required, 12, 12, "BITMAP_FONT_MAIN_COLOUR_GREY_LIGHT", 35, 29},
    {"MAIN_COL_STATS_VALUE_NORMAL", Required, 12, 12, "BITMAP_FONT_MAIN_COLOUR_GREY_LIGHT", 35, 29},
    {"MAIN_COL_STATS_VALUE_DAMAGE", Required, 12, 12, "BITMAP_FONT_MAIN_COLOUR_RED", 35, 29},
    {"MAIN_COL_STATS_VALUE_BOOST", Required, 12, 12, "BITMAP_FONT_MAIN_COLOUR_GREEN", 35, 29},
    {"MAIN_COL_LOAD_NORMAL", Required, 12, 12, "BITMAP_FONT_MAIN_COLOUR_GREY_LIGHT", 35, 29},
    {"MAIN_COL_LOAD_HEAVY", Required, 12, 12, "BITMAP_FONT_MAIN_COLOUR_YELLOW", 35, 29},
    {"MAIN_COL_LOAD_VERY_HEAVY", Required, 12, 12, "BITMAP_FONT_MAIN_COLOUR_RED", 35, 29},
    {"MAIN_COL_MAP_ACTIVE", Required, 12, 12, "BITMAP_FONT_MAIN_COLOUR_RED", 35, 29},
    {"MAIN_COL_MAP_INACTIVE", Required, 12, 12, "BITMAP_FONT_MAIN_COLOUR_BLACK", 35, 29},
    {"MAIN_COL_BOOK_ACTIVE", Required, 12, 12, "BITMAP_FONT_MAIN_COLOUR_GREY_DARK", 35, 29},
    {"MAIN_COL_BOOK_ACTIVE_SHADOW", Required, 12, 12, "BITMAP_FONT_MAIN_COLOUR_GREY_LIGHT", 35, 29},
    {"MAIN_COL_BOOK_INACTIVE", Required, 12, 12, "BITMAP_FONT_MAIN_COLOUR_GREY_VERY_LIGHT", 35, 29},
    {"MAIN_COL_SHOP_DESCRIPTION", Required, 12, 12, "BITMAP_FONT_MAIN_COLOUR_WHITE", 39, 29},
    {"MAIN_COL_SCORES_NAME", Required, 12, 12, "BITMAP_FONT_MAIN_COLOUR_BLACK", 35, 29},
    {"MAIN_COL_SCORES_POSITIVE", Required, 12, 12, "BITMAP_FONT_MAIN_COLOUR_BLACK", 35, 29},
    {"MAIN_COL_SCORES_NEGATIVE", Required, 12, 12, "BITMAP_FONT_MAIN_COLOUR_RED", 35, 29},
    {"MAIN_COL_SECRETS_SUMMARY", Required, 12, 12, "BITMAP_FONT_MAIN_COLOUR_BLACK", 35, 29},
    {"MAIN_COL_SECRETS_FOUND", Required, 12, 12, "BITMAP_FONT_MAIN_COLOUR_BLACK", 35, 29},
    {"MAIN_COL_SECRETS_HIDDEN", Required, 12, 12, "BITMAP_FONT_MAIN_COLOUR_GREY", 35, 29},
    {"MAIN_COL_MONSTERS_KILLED", Required, 12, 12, "BITMAP_FONT_MAIN_COLOUR_BLACK", 35, 29},
};

// Slots 56 to 63. The doors may be left out but are checked when given, and their widths differ,
// 210 and 256, so the two bitmaps cannot change places.
inline constexpr GraphicsKey entrance[] = {
    {"BACKGROUND", Required, 0, 0, "BITMAP_ENTRANCE_BACKGROUND_QZ", 22, 13},
    {"FOREGROUND", Optional, 0, 0, nullptr, 22, 13},
    {"DOOR_LEFT", Optional, 210, 322, "BITMAP_ENTRANCE_DOOR_LEFT_QZ", 22, 13},
    {"DOOR_RIGHT", Optional, 256, 322, "BITMAP_ENTRANCE_DOOR_RIGHT_QZ", 22, 13},
    {"SWITCH_ENTER", Required, 0, 0, "BITMAP_ENTRANCE_SWITCH_ENTER_QZ", 22, 13},
    {"SWITCH_RESUME", Required, 0, 0, "BITMAP_ENTRANCE_SWITCH_RESUME_QZ", 22, 13},
    {"SWITCH_QUIT", Required, 0, 0, "BITMAP_ENTRANCE_SWITCH_QUIT_QZ", 22, 13},
    {"SWITCH_SCROLL", Required, 0, 0, "BITMAP_ENTRANCE_SWITCH_SCROLL_QZ", 39, 13},
};

// Slots 64 to 73. The zeros turn the size check off for the whole section. DESCRIPTION, SCORES and
// GREAT_HALL are separate keys that fall back on one banner.
inline constexpr GraphicsKey utility[] = {
    {"TABLET", Required, 0, 0, "BITMAP_UTILITY_TABLET", 35, 18},
    {"TABLET_DESCRIPTION", Required, 0, 0, "BITMAP_UTILITY_TABLET_DESCRIPTION", 35, 18},
    {"TABLET_MAKENEW", Required, 0, 0, "BITMAP_UTILITY_TABLET_MAKENEW", 35, 18},
    {"TABLET_ORACLE", Required, 0, 0, "BITMAP_UTILITY_TABLET_ORACLE", 35, 18},
    {"TABLET_ENTRANCE", Required, 0, 0, "BITMAP_UTILITY_TABLET_ENTRANCE", 35, 18},
    {"DESCRIPTION", Required, 0, 0, "BITMAP_UTILITY_BANNER", 35, 18},
    {"MAKENEW", Required, 0, 0, "BITMAP_UTILITY_MAKENEW", 35, 18},
    {"ORACLE", Required, 0, 0, "BITMAP_UTILITY_ORACLE", 35, 18},
    {"SCORES", Required, 0, 0, "BITMAP_UTILITY_BANNER", 35, 18},
    {"GREAT_HALL", Required, 0, 0, "BITMAP_UTILITY_BANNER", 35, 18},
};

// Slots 74 to 97. Ten rows are stored from version 22, the four CHAR_COLS rows from 33 and ten
// more from 35. They are mixed by place, so which slots an older file holds has to be asked row by
// row; taking the first so many would pick wrong ones.
inline constexpr GraphicsKey interface[] = {
    {"BACKGROUND", Optional, 0, 0, nullptr, 22, 28},
    {"ARROWS_UP", Required, 174, 90, "BITMAP_INTERF_ARROWS_UP", 22, 28},
    {"ARROWS_DOWN", Required, 174, 90, "BITMAP_INTERF_ARROWS_DOWN", 22, 28},
    {"WEAPON_BOXES", Required, 174, 90, "BITMAP_INTERF_WEAPON_BOXES", 22, 28},
    {"WEAPON_READY", Required, 174, 90, "BITMAP_INTERF_WEAPON_READY", 22, 28},
    {"WEAPON_HIT", Required, 174, 90, "BITMAP_INTERF_WEAPON_HIT", 22, 28},
    {"RUNE_SELECTOR", Required, 174, 66, "BITMAP_INTERF_RUNE_SELECTOR", 22, 28},
    {"CHAR_STATS", Required, 134, 58, "BITMAP_INTERF_CHAR_STATS", 22, 28},
    {"CHAR_STATS_DAMAGE_HEALTH", Required, 86, 14, "BITMAP_INTERF_CHAR_STATS_DAMAGE_HEALTH", 35, 28, false, StatsDamage},
    {"CHAR_STATS_DAMAGE_STAMINA", Required, 86, 14, "BITMAP_INTERF_CHAR_STATS_DAMAGE_STAMINA", 35, 28, false, StatsDamage},
    {"CHAR_STATS_DAMAGE_MANA", Required, 86, 14, "BITMAP_INTERF_CHAR_STATS_DAMAGE_MANA", 35, 28, false, StatsDamage},
    {"CHAR_PORTRAIT", Required, 134, 58, "BITMAP_INTERF_CHAR_PORTRAIT", 22, 28},
    {"CHAR_PORTRAIT_DAMAGE_HEALTH", Required, 64, 58, "BITMAP_INTERF_CHAR_PORTRAIT_DAMAGE_HEALTH", 35, 28, false, PortraitDamage},
    {"CHAR_PORTRAIT_DAMAGE_STAMINA", Required, 64, 58, "BITMAP_INTERF_CHAR_PORTRAIT_DAMAGE_STAMINA", 35, 28, false, PortraitDamage},
    {"CHAR_PORTRAIT_DAMAGE_MANA", Required, 64, 58, "BITMAP_INTERF_CHAR_PORTRAIT_DAMAGE_MANA", 35, 28, false, PortraitDamage},
    {"CHAR_DEAD", Required, 134, 58, "BITMAP_INTERF_CHAR_DEAD", 22, 28},
    {"CHAR_POSITIONS", Required, 152, 28, "BITMAP_INTERF_CHAR_POSITIONS", 35, 28},
    {"CHAR_SHIELD_FIRE", Required, 134, 58, "BITMAP_INTERF_CHAR_SHIELD_FIRE", 35, 28},
    {"CHAR_SHIELD_SPELL", Required, 134, 58, "BITMAP_INTERF_CHAR_SHIELD_SPELL", 35, 28},
    {"CHAR_SHIELD_MONSTER", Required, 134, 58, "BITMAP_INTERF_CHAR_SHIELD_MONSTER", 35, 28},
    {"CHAR_COLS_1", Required, 48, 50, "BITMAP_INTERF_CHAR_COLOURS_GREEN", 33, 28},
    {"CHAR_COLS_2", Required, 48, 50, "BITMAP_INTERF_CHAR_COLOURS_YELLOW", 33, 28},
    {"CHAR_COLS_3", Required, 48, 50, "BITMAP_INTERF_CHAR_COLOURS_RED", 33, 28},
    {"CHAR_COLS_4", Required, 48, 50, "BITMAP_INTERF_CHAR_COLOURS_BLUE", 33, 28},
};

// Slots 98 to 112. The background and the four VIEW_ bitmaps have fixed sizes, the icons and bars
// do not. The whole section is stored from version 35, so a version 33 file holds none of it.
inline constexpr GraphicsKey inventory[] = {
    {"BACKGROUND", Required, 448, 272, "BITMAP_INVENTORY_BACKGROUND", 35, 17},
    {"ICON_EXIT", Required, 0, 0, "BITMAP_INVENTORY_ICON_EXIT", 35, 17},
    {"ICON_SLEEP", Required, 0, 0, "BITMAP_INVENTORY_ICON_SLEEP", 35, 17},
    {"ICON_SAVE", Required, 0, 0, "BITMAP_INVENTORY_ICON_SAVE", 35, 17},
    {"ICON_SOUND", Required, 0, 0, "BITMAP_INVENTORY_ICON_SOUND", 35, 17},
    {"VIEW_FOOD_WATER", Required, 230, 146, "BITMAP_INVENTORY_VIEW_FOOD_WATER", 35, 17},
    {"VIEW_POISONED", Required, 230, 146, "BITMAP_INVENTORY_VIEW_POISONED", 35, 17},
    {"VIEW_STATS", Required, 230, 146, "BITMAP_INVENTORY_VIEW_STATS", 35, 17},
    {"VIEW_ITEM", Required, 230, 146, "BITMAP_INVENTORY_VIEW_ITEM", 35, 17},
    {"BAR_FOOD_LONG", Required, 0, 0, "BITMAP_INVENTORY_BAR_FOOD_LONG", 35, 17},
    {"BAR_FOOD_MEDIUM", Required, 0, 0, "BITMAP_INVENTORY_BAR_FOOD_MEDIUM", 35, 17},
    {"BAR_FOOD_SHORT", Required, 0, 0, "BITMAP_INVENTORY_BAR_FOOD_SHORT", 35, 17},
    {"BAR_WATER_LONG", Required, 0, 0, "BITMAP_INVENTORY_BAR_WATER_LONG", 35, 17},
    {"BAR_WATER_MEDIUM", Required, 0, 0, "BITMAP_INVENTORY_BAR_WATER_MEDIUM", 35, 17},
    {"BAR_WATER_SHORT", Required, 0, 0, "BITMAP_INVENTORY_BAR_WATER_SHORT", 35, 17},
};

// Slots 113 to 137: four borders of 36 by 36, then 21 icons of 32 by 32. The injured icons repeat
// the order HEAD to FEET, so each stands six places after its plain one: ICON_HEAD is slot 122 and
// ICON_HEAD_INJURED 128.
inline constexpr GraphicsKey inventoryBoxes[] = {
    {"BORDER_PLAIN", Required, 36, 36, "BITMAP_INVENTORY_BOX_BORDER_PLAIN", 35, 23},
    {"BORDER_HIGHLIGHT", Required, 36, 36, "BITMAP_INVENTORY_BOX_BORDER_HIGHLIGHT", 35, 23},
    {"BORDER_DAMAGE", Required, 36, 36, "BITMAP_INVENTORY_BOX_BORDER_DAMAGE", 35, 23},
    {"BORDER_BOOST", Required, 36, 36, "BITMAP_INVENTORY_BOX_BORDER_BOOST", 35, 23},
    {"ICON_EYE_NORMAL", Required, 32, 32, "BITMAP_INVENTORY_BOX_ICON_EYE_NORMAL", 35, 23},
    {"ICON_EYE_LOOKING", Required, 32, 32, "BITMAP_INVENTORY_BOX_ICON_EYE_LOOKING", 35, 23},
    {"ICON_MOUTH_OPEN", Required, 32, 32, "BITMAP_INVENTORY_BOX_ICON_MOUTH_OPEN", 35, 23},
    {"ICON_MOUTH_MIDDLE", Required, 32, 32, "BITMAP_INVENTORY_BOX_ICON_MOUTH_MIDDLE", 35, 23},
    {"ICON_MOUTH_CLOSED", Required, 32, 32, "BITMAP_INVENTORY_BOX_ICON_MOUTH_CLOSED", 35, 23},
    {"ICON_HEAD", Required, 32, 32, "BITMAP_INVENTORY_BOX_ICON_HEAD", 35, 23},
    {"ICON_BODY", Required, 32, 32, "BITMAP_INVENTORY_BOX_ICON_BODY", 35, 23},
    {"ICON_HAND_LEFT", Required, 32, 32, "BITMAP_INVENTORY_BOX_ICON_HAND_LEFT", 35, 23},
    {"ICON_HAND_RIGHT", Required, 32, 32, "BITMAP_INVENTORY_BOX_ICON_HAND_RIGHT", 35, 23},
    {"ICON_LEGS", Required, 32, 32, "BITMAP_INVENTORY_BOX_ICON_LEGS", 35, 23},
    {"ICON_FEET", Required, 32, 32, "BITMAP_INVENTORY_BOX_ICON_FEET", 35, 23},
    {"ICON_HEAD_INJURED", Required, 32, 32, "BITMAP_INVENTORY_BOX_ICON_HEAD_INJURED", 35, 23},
    {"ICON_BODY_INJURED", Required, 32, 32, "BITMAP_INVENTORY_BOX_ICON_BODY_INJURED", 35, 23},
    {"ICON_HAND_LEFT_INJURED", Required, 32, 32, "BITMAP_INVENTORY_BOX_ICON_HAND_LEFT_INJURED", 35, 23},
    {"ICON_HAND_RIGHT_INJURED", Required, 32, 32, "BITMAP_INVENTORY_BOX_ICON_HAND_RIGHT_INJURED", 35, 23},
    {"ICON_LEGS_INJURED", Required, 32, 32, "BITMAP_INVENTORY_BOX_ICON_LEGS_INJURED", 35, 23},
    {"ICON_FEET_INJURED", Required, 32, 32, "BITMAP_INVENTORY_BOX_ICON_FEET_INJURED", 35, 23},
    {"ICON_NECK", Required, 32, 32, "BITMAP_INVENTORY_BOX_ICON_NECK", 35, 23},
    {"ICON_POUCH", Required, 32, 32, "BITMAP_INVENTORY_BOX_ICON_POUCH", 35, 23},
    {"ICON_SHEATH", Required, 32, 32, "BITMAP_INVENTORY_BOX_ICON_SHEATH", 35, 23},
    {"ICON_BACKPACK", Required, 32, 32, "BITMAP_INVENTORY_BOX_ICON_BACKPACK", 35, 23},
};

// Slots 138 to 149, the end of the array. The LookUp rows keep a size of 0 because nothing is
// checked for them; a size written there would have no effect while the need is LookUp. The three
// THE_END_ keys fall back on the same bitmap.
inline constexpr GraphicsKey misc[] = {
    {"MOUSE_POINTER", Optional, 32, 32, nullptr, 35, 18},
    {"DU_ALTAR_EXPLOSION", LookUp, 0, 0, "BITMAP_CLOUD_FIREBALL", 35, 18},
    {"DU_ALTAR_LIGHTNING", LookUp, 0, 0, "BITMAP_SPELL_LIGHTNING2", 35, 18},
    {"SPELL_WINDOW_DOOR", LookUp, 0, 0, "BITMAP_SPELL_WINDOW_DOOR", 35, 18},
    {"FUSE_FUSE", LookUp, 0, 0, "BITMAP_CLOUD_WAMNI", 35, 18},
    {"FUSE_EXPLOSION", LookUp, 0, 0, "BITMAP_CLOUD_FIREBALL", 35, 18},
    {"FUSE_LORD_HESK", LookUp, 0, 0, "BITMAP_MONSTER_LORD_HESK_FRONT", 35, 18},
    {"FUSE_LORD_SYLTH", LookUp, 0, 0, "BITMAP_MONSTER_LORD_SYLTH_FRONT", 35, 18},
    {"FUSE_LORD_UMBRAK", LookUp, 0, 0, "BITMAP_MONSTER_LORD_UMBRAK_FRONT", 35, 18},
    {"THE_END_WIN", Required, 0, 0, "BITMAP_THEEND", 35, 18},
    {"THE_END_LOSE_DEAD", Required, 0, 0, "BITMAP_THEEND", 35, 18},
    {"THE_END_LOSE_TIME", Required, 0, 0, "BITMAP_THEEND", 35, 18},
};
}  // namespace graphicskeys

// A table with its length. The pointer alone loses the size of the array, so count travels with
// it; the rows belong to the tables above and last as long as the program.
struct GraphicsSectionKeys {
  DungeonSection section;
  const GraphicsKey* keys;
  // Taken with std::size below, so a new row is counted by itself; it also moves the first slot of
  // the sections that follow.
  int count;
};

// The sections in the order of their slots. Texts and compiled files hold
// them in the order of the section numbers.
inline constexpr GraphicsSectionKeys GraphicsSections[] = {
    {SectionGraphicsMenus, graphicskeys::menus, static_cast<int>(std::size(graphicskeys::menus))},
    {SectionGraphicsFonts, graphicskeys::fonts, static_cast<int>(std::size(graphicskeys::fonts))},
    {SectionGraphicsEntrance, graphicskeys::entrance, static_cast<int>(std::size(graphicskeys::entrance))},
    {SectionGraphicsUtility, graphicskeys::utility, static_cast<int>(std::size(graphicskeys::utility))},
    {SectionGraphicsInterface, graphicskeys::interface, static_cast<int>(std::size(graphicskeys::interface))},
    {SectionGraphicsInventory, graphicskeys::inventory, static_cast<int>(std::size(graphicskeys::inventory))},
    {SectionGraphicsInventoryBoxes, graphicskeys::inventoryBoxes,
     static_cast<int>(std::size(graphicskeys::inventoryBoxes))},
    {SectionGraphicsMisc, graphicskeys::misc, static_cast<int>(std::size(graphicskeys::misc))},
};

// Not constexpr, so that a constant naming what the tables lack does not
// compile; at run time they answer -1 and the first section.
int GraphicsKeyNotFound(const char* key);
// Returns a reference, so there has to be a real row to refer to: a lookup that fails at run time
// goes on with the keys of menus.
const GraphicsSectionKeys& GraphicsSectionNotFound(DungeonSection section);

// Written out because strcmp is not constexpr. The loop ends at the first difference or at the end
// of a; the last comparison then tells a match from a mere prefix: MAIN against MAIN_COL_DAMAGE
// stops with the terminator facing an underscore and is false. Neither pointer may be null.
constexpr bool GraphicsSameText(const char* a, const char* b) {
  while (*a != '\0' && *a == *b) {
    ++a;
    ++b;
  }
  return *a == *b;
}

// Returns the row itself, not a copy. A constant evaluated with an unlisted section reaches the
// last line, whose call is not constexpr, and so fails to build.
constexpr const GraphicsSectionKeys& GraphicsKeysOf(DungeonSection section) {
  for (const GraphicsSectionKeys& keys : GraphicsSections) {
    if (keys.section == section) return keys;
  }
  return GraphicsSectionNotFound(section);
}

// The first slot of the section.
constexpr int GraphicsStart(DungeonSection section) {
  int start = 0;
  // Adds up the counts of the sections that come before: entrance starts at 11 + 45 = 56. The test
  // stands before the addition, so the section's own rows are not counted in.
  for (const GraphicsSectionKeys& keys : GraphicsSections) {
    if (keys.section == section) return start;
    start += keys.count;
  }
  return GraphicsKeyNotFound("");
}

// The tables give 11 + 45 + 8 + 10 + 24 + 15 + 25 + 12 = 150, so the slots run from 0 to 149.
constexpr int GraphicsSlotTotal() {
  int total = 0;
  for (const GraphicsSectionKeys& keys : GraphicsSections) total += keys.count;
  return total;
}

// The key's place within its section.
constexpr int GraphicsKeyIndex(DungeonSection section, const char* key) {
  // The section has to be settled first, as a key may occur in several: BACKGROUND is in entrance,
  // interface and inventory.
  const GraphicsSectionKeys& keys = GraphicsKeysOf(section);
  for (int k = 0; k < keys.count; ++k) {
    if (GraphicsSameText(keys.keys[k].key, key)) return k;
  }
  return GraphicsKeyNotFound(key);
}

// The key's slot of VyrModule::graphics.
constexpr int GraphicsSlot(DungeonSection section, const char* key) {
  // DOOR_LEFT of entrance gives 56 + 2 = 58. Inserting a row moves the slots after it, so ask by
  // name here and do not keep the number.
  return GraphicsStart(section) + GraphicsKeyIndex(section, key);
}

// The row of a slot of VyrModule::graphics.
constexpr const GraphicsKey& GraphicsKeyOfSlot(int slot) {
  // Undoes GraphicsSlot by taking off each section's count until the rest fits. Slot 58 becomes 47
  // after menus and 2 after fonts, below the 8 rows of entrance, so the answer is DOOR_LEFT. The
  // slot has to be 0 or more.
  for (const GraphicsSectionKeys& keys : GraphicsSections) {
    if (slot < keys.count) return keys.keys[slot];
    slot -= keys.count;
  }
  // Called for its effect, not its result: it stops a constant with a slot past the end from
  // compiling and leaves a trace at run time, where the first row of menus is then returned.
  GraphicsKeyNotFound("");
  return GraphicsSections[0].keys[0];
}

// How many slots files of the version hold.
constexpr int GraphicsSlotsStoredBy(int version) {
  int count = 0;
  for (const GraphicsSectionKeys& keys : GraphicsSections) {
    // Version 22 holds 17 slots, 7 of entrance and 10 of interface; version 33 holds 21, version
    // 35 holds 146 and version 39 all 150. Below 22 the count is 0. The count says nothing about
    // which slots they are: the lowest of version 22 is slot 56.
    for (int k = 0; k < keys.count; ++k) count += keys.keys[k].storedFrom <= version ? 1 : 0;
  }
  return count;
}
