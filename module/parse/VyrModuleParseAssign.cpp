// The audio and graphics assignment sections: which catalogue sound or
// bitmap each of the game's own screens uses. Every key names one slot of
// the module.
#include <iterator>

#include "data/convert/VyrConvertText.h"
#include "data/VyrData.h"
#include "module/VyrModule.h"
#include "module/parse/VyrModuleParse.h"
#include "module/parse/VyrModuleParseCommon.h"

VYR_TRACE_MODULE("VyrModuleParseAssign")

namespace {

constexpr const char* messageNoBitmap = "No bitmap specified for interface element \"%s\".";

// --- Audio ------------------------------------------------------------------------

// Reads a sound section into its slots; the two entrance keys of the misc
// section also say whether the sound loops.
void ParseAudio(VyrModule* module, utilFileConfig* reader, int section, const char* prefix,
                const char* const* keys, int count, SoundDefinition** slots) {
  VYR_TRACE(section, prefix);
  if (ParseAlreadyDefined(module, section, prefix)) return;
  VyrConvertText* converter = module->converter;
  const bool misc = section == SectionAudioMisc;
  ParseKeyedSection(module, reader, prefix, keys, nullptr, count,
                    [&](int key, const char* token) {
                      if (misc && key == AudioMiscEntrance) {
                        converter->CTSoundEx(keys[key], token, &slots[key], &module->entranceLoops);
                      } else if (misc && key == AudioMiscEntranceDoor) {
                        converter->CTSoundEx(keys[key], token, &slots[key],
                                             &module->entranceDoorLoops);
                      } else {
                        slots[key] = GetSoundPtrFromUniqueID(
                            module, converter->CTOptionString(keys[key], token));
                      }
                    });
  module->sectionDefined[section] = 1;
}

// --- Graphics ---------------------------------------------------------------------

// How a bitmap key is read: through the interface helper (required or not,
// with its size checked when a width is given), or as a plain lookup.
struct GraphicKey {
  const char* key;
  bool required;
  int width;  // 0: the size is not checked
  int height;
  bool plain;
};

constexpr GraphicKey Required(const char* key, int width = 0, int height = 0) {
  return {key, true, width, height, false};
}
constexpr GraphicKey Optional(const char* key, int width = 0, int height = 0) {
  return {key, false, width, height, false};
}
constexpr GraphicKey Lookup(const char* key) { return {key, false, 0, 0, true}; }

constexpr GraphicKey menusKeys[] = {
    Required("STYLE_INFO", 448, 124),        Required("STYLE_EMPTY", 448, 272),
    Required("STYLE_SINGLE", 448, 272),      Required("STYLE_DOUBLE", 448, 272),
    Required("STYLE_SAVE", 448, 272),        Required("BUTTON_SMALL_UP", 194, 54),
    Required("BUTTON_SMALL_DOWN", 194, 54),  Required("BUTTON_LARGE_UP", 406, 54),
    Required("BUTTON_LARGE_DOWN", 406, 54),  Required("BUTTON_CHECK_UP", 14, 14),
    Required("BUTTON_CHECK_DOWN", 14, 14),
};

constexpr int colour = 12;
constexpr GraphicKey fontsKeys[] = {
    Required("MAIN", 384, 36),
    Required("SCROLL", 384, 36),
    Required("HINT", 576, 60),
    Required("MAIN_COL_MENU_NORMAL", colour, colour),
    Required("MAIN_COL_MENU_SELECTED", colour, colour),
    Required("MAIN_COL_MENU_SEPARATOR", colour, colour),
    Required("MAIN_COL_MENU_VERSION", colour, colour),
    Required("MAIN_COL_MENU_BUTTON_ACTIVE", colour, colour),
    Required("MAIN_COL_MENU_BUTTON_INACTIVE", colour, colour),
    Required("MAIN_COL_DESCRIPTION", colour, colour),
    Required("MAIN_COL_GAME_STATUS", colour, colour),
    Required("MAIN_COL_OBJECT_NAME", colour, colour),
    Required("MAIN_COL_MESSAGE_SYSTEM", colour, colour),
    Required("MAIN_COL_MESSAGE_INFO", colour, colour),
    Required("MAIN_COL_WEAPON_CHAR", colour, colour),
    Required("MAIN_COL_WEAPON_METHOD", colour, colour),
    Required("MAIN_COL_WEAPON_INFO", colour, colour),
    Required("MAIN_COL_RUNE_CHAR", colour, colour),
    Required("MAIN_COL_RUNE_AVAILABLE", colour, colour),
    Required("MAIN_COL_RUNE_UNAVAILABLE", colour, colour),
    Required("MAIN_COL_RUNE_INVERSE", colour, colour),
    Required("MAIN_COL_DAMAGE", colour, colour),
    Required("MAIN_COL_CHAR_NAME_NORMAL", colour, colour),
    Required("MAIN_COL_CHAR_NAME_LEADER", colour, colour),
    Required("MAIN_COL_CHAR_NAME_DEAD", colour, colour),
    Required("MAIN_COL_STATS_NAME", colour, colour),
    Required("MAIN_COL_STATS_VALUE_NORMAL", colour, colour),
    Required("MAIN_COL_STATS_VALUE_DAMAGE", colour, colour),
    Required("MAIN_COL_STATS_VALUE_BOOST", colour, colour),
    Required("MAIN_COL_LOAD_NORMAL", colour, colour),
    Required("MAIN_COL_LOAD_HEAVY", colour, colour),
    Required("MAIN_COL_LOAD_VERY_HEAVY", colour, colour),
    Required("MAIN_COL_MAP_ACTIVE", colour, colour),
    Required("MAIN_COL_MAP_INACTIVE", colour, colour),
    Required("MAIN_COL_BOOK_ACTIVE", colour, colour),
    Required("MAIN_COL_BOOK_ACTIVE_SHADOW", colour, colour),
    Required("MAIN_COL_BOOK_INACTIVE", colour, colour),
    Required("MAIN_COL_SHOP_DESCRIPTION", colour, colour),
    Required("MAIN_COL_SCORES_NAME", colour, colour),
    Required("MAIN_COL_SCORES_POSITIVE", colour, colour),
    Required("MAIN_COL_SCORES_NEGATIVE", colour, colour),
    Required("MAIN_COL_SECRETS_SUMMARY", colour, colour),
    Required("MAIN_COL_SECRETS_FOUND", colour, colour),
    Required("MAIN_COL_SECRETS_HIDDEN", colour, colour),
    Required("MAIN_COL_MONSTERS_KILLED", colour, colour),
};

constexpr GraphicKey utilityKeys[] = {
    Required("TABLET"),         Required("TABLET_DESCRIPTION"), Required("TABLET_MAKENEW"),
    Required("TABLET_ORACLE"),  Required("TABLET_ENTRANCE"),    Required("DESCRIPTION"),
    Required("MAKENEW"),        Required("ORACLE"),             Required("SCORES"),
    Required("GREAT_HALL"),
};

constexpr GraphicKey entranceKeys[] = {
    Required("BACKGROUND"),         Optional("FOREGROUND"),     Optional("DOOR_LEFT", 210, 322),
    Optional("DOOR_RIGHT", 256, 322), Required("SWITCH_ENTER"), Required("SWITCH_RESUME"),
    Required("SWITCH_QUIT"),        Required("SWITCH_SCROLL"),
};

constexpr GraphicKey interfaceKeys[] = {
    Optional("BACKGROUND"),
    Required("ARROWS_UP", 174, 90),
    Required("ARROWS_DOWN", 174, 90),
    Required("WEAPON_BOXES", 174, 90),
    Required("WEAPON_READY", 174, 90),
    Required("WEAPON_HIT", 174, 90),
    Required("RUNE_SELECTOR", 174, 66),
    Required("CHAR_STATS", 134, 58),
    Required("CHAR_STATS_DAMAGE_HEALTH", 86, 14),
    Required("CHAR_STATS_DAMAGE_STAMINA", 86, 14),
    Required("CHAR_STATS_DAMAGE_MANA", 86, 14),
    Required("CHAR_PORTRAIT", 134, 58),
    Required("CHAR_PORTRAIT_DAMAGE_HEALTH", 64, 58),
    Required("CHAR_PORTRAIT_DAMAGE_STAMINA", 64, 58),
    Required("CHAR_PORTRAIT_DAMAGE_MANA", 64, 58),
    Required("CHAR_DEAD", 134, 58),
    Required("CHAR_POSITIONS", 152, 28),
    Required("CHAR_SHIELD_FIRE", 134, 58),
    Required("CHAR_SHIELD_SPELL", 134, 58),
    Required("CHAR_SHIELD_MONSTER", 134, 58),
    Required("CHAR_COLS_1", 48, 50),
    Required("CHAR_COLS_2", 48, 50),
    Required("CHAR_COLS_3", 48, 50),
    Required("CHAR_COLS_4", 48, 50),
};
// The three damage keys of each kind are looked for as one.
constexpr const char* groupStatsDamage = "CHAR_STATS_DAMAGE";
constexpr const char* groupPortraitDamage = "CHAR_PORTRAIT_DAMAGE";
constexpr const char* interfaceReportNames[] = {
    "BACKGROUND",         "ARROWS_UP",          "ARROWS_DOWN",         "WEAPON_BOXES",
    "WEAPON_READY",       "WEAPON_HIT",         "RUNE_SELECTOR",       "CHAR_STATS",
    groupStatsDamage,     groupStatsDamage,     groupStatsDamage,      "CHAR_PORTRAIT",
    groupPortraitDamage,  groupPortraitDamage,  groupPortraitDamage,   "CHAR_DEAD",
    "CHAR_POSITIONS",     "CHAR_SHIELD_FIRE",   "CHAR_SHIELD_SPELL",   "CHAR_SHIELD_MONSTER",
    "CHAR_COLS_1",        "CHAR_COLS_2",        "CHAR_COLS_3",         "CHAR_COLS_4",
};
static_assert(std::size(interfaceReportNames) == std::size(interfaceKeys));
// The text writer knows the groups by their slots.
constexpr bool IsReportedAs(int first, const char* group) {
  for (int slot = first; slot < first + GraphicsInterfaceDamageGroupSize; ++slot) {
    if (interfaceReportNames[slot] != group) return false;
  }
  return true;
}
static_assert(IsReportedAs(GraphicsInterfaceDamageGroups[0], groupStatsDamage));
static_assert(IsReportedAs(GraphicsInterfaceDamageGroups[1], groupPortraitDamage));

constexpr GraphicKey inventoryKeys[] = {
    Required("BACKGROUND", 448, 272),    Required("ICON_EXIT"),
    Required("ICON_SLEEP"),              Required("ICON_SAVE"),
    Required("ICON_SOUND"),              Required("VIEW_FOOD_WATER", 230, 146),
    Required("VIEW_POISONED", 230, 146), Required("VIEW_STATS", 230, 146),
    Required("VIEW_ITEM", 230, 146),     Required("BAR_FOOD_LONG"),
    Required("BAR_FOOD_MEDIUM"),         Required("BAR_FOOD_SHORT"),
    Required("BAR_WATER_LONG"),          Required("BAR_WATER_MEDIUM"),
    Required("BAR_WATER_SHORT"),
};

constexpr int box = 36;
constexpr int icon = 32;
constexpr GraphicKey inventoryBoxesKeys[] = {
    Required("BORDER_PLAIN", box, box),
    Required("BORDER_HIGHLIGHT", box, box),
    Required("BORDER_DAMAGE", box, box),
    Required("BORDER_BOOST", box, box),
    Required("ICON_EYE_NORMAL", icon, icon),
    Required("ICON_EYE_LOOKING", icon, icon),
    Required("ICON_MOUTH_OPEN", icon, icon),
    Required("ICON_MOUTH_MIDDLE", icon, icon),
    Required("ICON_MOUTH_CLOSED", icon, icon),
    Required("ICON_HEAD", icon, icon),
    Required("ICON_BODY", icon, icon),
    Required("ICON_HAND_LEFT", icon, icon),
    Required("ICON_HAND_RIGHT", icon, icon),
    Required("ICON_LEGS", icon, icon),
    Required("ICON_FEET", icon, icon),
    Required("ICON_HEAD_INJURED", icon, icon),
    Required("ICON_BODY_INJURED", icon, icon),
    Required("ICON_HAND_LEFT_INJURED", icon, icon),
    Required("ICON_HAND_RIGHT_INJURED", icon, icon),
    Required("ICON_LEGS_INJURED", icon, icon),
    Required("ICON_FEET_INJURED", icon, icon),
    Required("ICON_NECK", icon, icon),
    Required("ICON_POUCH", icon, icon),
    Required("ICON_SHEATH", icon, icon),
    Required("ICON_BACKPACK", icon, icon),
};

constexpr GraphicKey miscKeys[] = {
    Optional("MOUSE_POINTER", 32, 32), Lookup("DU_ALTAR_EXPLOSION"), Lookup("DU_ALTAR_LIGHTNING"),
    Lookup("SPELL_WINDOW_DOOR"),       Lookup("FUSE_FUSE"),           Lookup("FUSE_EXPLOSION"),
    Lookup("FUSE_LORD_HESK"),          Lookup("FUSE_LORD_SYLTH"),     Lookup("FUSE_LORD_UMBRAK"),
    Required("THE_END_WIN"),           Required("THE_END_LOSE_DEAD"), Required("THE_END_LOSE_TIME"),
};

static_assert(GraphicsMenusStart + std::size(menusKeys) == GraphicsFontsStart);
static_assert(GraphicsFontsStart + std::size(fontsKeys) == GraphicsEntranceStart);
static_assert(GraphicsEntranceStart + std::size(entranceKeys) == GraphicsUtilityStart);
static_assert(GraphicsUtilityStart + std::size(utilityKeys) == GraphicsInterfaceStart);
static_assert(GraphicsInterfaceStart + std::size(interfaceKeys) == GraphicsInventoryStart);
static_assert(GraphicsInventoryStart + std::size(inventoryKeys) == GraphicsInventoryBoxesStart);
static_assert(GraphicsInventoryBoxesStart + std::size(inventoryBoxesKeys) == GraphicsMiscStart);
static_assert(GraphicsMiscStart + std::size(miscKeys) == GraphicsCount);

template <size_t Count>
void ParseGraphics(VyrModule* module, utilFileConfig* reader, int section, const char* prefix,
                   const GraphicKey (&keys)[Count], const char* const* reportNames, int start) {
  VYR_TRACE(section, prefix);
  if (ParseAlreadyDefined(module, section, prefix)) return;
  VyrConvertText* converter = module->converter;
  const char* names[Count];
  for (size_t i = 0; i < Count; ++i) names[i] = keys[i].key;
  BitmapDefinition** slots = module->graphics + start;
  ParseKeyedSection(module, reader, prefix, names, reportNames, static_cast<int>(Count),
                    [&](int index, const char* token) {
                      const GraphicKey& key = keys[index];
                      if (key.plain) {
                        slots[index] = GetBitmapPtrFromUniqueID(
                            module, converter->CTOptionString(key.key, token));
                      } else {
                        slots[index] = ParseGraphicsInterfaceGetBitmap(
                            module, key.key, token, key.required, key.width, key.height,
                            key.width != 0);
                      }
                    });
  module->sectionDefined[section] = 1;
}

}  // namespace

SoundDefinition* GetSoundPtrFromUniqueID(VyrModule* module, const char* text) {
  VYR_TRACE(text);
  const int16_t number = module->converter->GetSoundFromUniqueID(text);
  return number >= 0 ? module->data->sounds.records[number] : nullptr;
}

BitmapDefinition* GetBitmapPtrFromUniqueID(VyrModule* module, const char* text) {
  VYR_TRACE(text);
  const int16_t number = module->converter->GetBitmapFromUniqueID(text);
  return number >= 0 ? module->data->bitmaps.records[number] : nullptr;
}

BitmapDefinition* ParseGraphicsInterfaceGetBitmap(VyrModule* module, const char* key,
                                                  const char* token, bool required, int width,
                                                  int height, bool checkSize) {
  VYR_TRACE(key, token, required, width, height, checkSize);
  const int16_t number =
      module->converter->GetBitmapFromUniqueID(module->converter->CTOptionString(key, token));
  module->VerfiyGraphicScalings(token, number, 1);
  BitmapDefinition* bitmap = number >= 0 ? module->data->bitmaps.records[number] : nullptr;
  if (bitmap != nullptr) {
    if (checkSize) module->VerifyGraphicSize(bitmap, width, height, key, true);
    return bitmap;
  }
  if (required) ParseCritical(module, messageNoBitmap, key);
  return nullptr;
}

void ParseAudioParty(VyrModule* module, utilFileConfig* reader) {
  VYR_TRACE(reader);
  ParseAudio(module, reader, SectionAudioParty, "[Audio - Party]", AudioPartyKeys,
             AudioPartyCount, module->audioParty);
}

void ParseAudioRunes(VyrModule* module, utilFileConfig* reader) {
  VYR_TRACE(reader);
  ParseAudio(module, reader, SectionAudioRunes, "[Audio - Runes]", AudioRuneKeys, AudioRuneCount,
             module->audioRunes);
}

void ParseAudioMisc(VyrModule* module, utilFileConfig* reader) {
  VYR_TRACE(reader);
  ParseAudio(module, reader, SectionAudioMisc, "[Audio - Misc]", AudioMiscKeys, AudioMiscCount,
             module->audioMisc);
}

void ParseGraphicsMenus(VyrModule* module, utilFileConfig* reader) {
  VYR_TRACE(reader);
  ParseGraphics(module, reader, SectionGraphicsMenus, "[Graphics - Menus]", menusKeys, nullptr,
                GraphicsMenusStart);
}

void ParseGraphicsFonts(VyrModule* module, utilFileConfig* reader) {
  VYR_TRACE(reader);
  ParseGraphics(module, reader, SectionGraphicsFonts, "[Graphics - Fonts]", fontsKeys, nullptr,
                GraphicsFontsStart);
}

void ParseGraphicsUtility(VyrModule* module, utilFileConfig* reader) {
  VYR_TRACE(reader);
  ParseGraphics(module, reader, SectionGraphicsUtility, "[Graphics - Utility]", utilityKeys,
                nullptr, GraphicsUtilityStart);
}

void ParseGraphicsEntrance(VyrModule* module, utilFileConfig* reader) {
  VYR_TRACE(reader);
  ParseGraphics(module, reader, SectionGraphicsEntrance, "[Graphics - Entrance]", entranceKeys,
                nullptr, GraphicsEntranceStart);
}

void ParseGraphicsInterface(VyrModule* module, utilFileConfig* reader) {
  VYR_TRACE(reader);
  ParseGraphics(module, reader, SectionGraphicsInterface, "[Graphics - Interface]", interfaceKeys,
                interfaceReportNames, GraphicsInterfaceStart);
}

void ParseGraphicsInvent(VyrModule* module, utilFileConfig* reader) {
  VYR_TRACE(reader);
  ParseGraphics(module, reader, SectionGraphicsInventory, "[Graphics - Inventory]", inventoryKeys,
                nullptr, GraphicsInventoryStart);
}

void ParseGraphicsInventBoxes(VyrModule* module, utilFileConfig* reader) {
  VYR_TRACE(reader);
  ParseGraphics(module, reader, SectionGraphicsInventoryBoxes, "[Graphics - Inventory Boxes]",
                inventoryBoxesKeys, nullptr, GraphicsInventoryBoxesStart);
}

void ParseGraphicsMisc(VyrModule* module, utilFileConfig* reader) {
  VYR_TRACE(reader);
  ParseGraphics(module, reader, SectionGraphicsMisc, "[Graphics - Misc]", miscKeys, nullptr,
                GraphicsMiscStart);
}
