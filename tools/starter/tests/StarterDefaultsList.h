// The pictures and sounds that the defaults of missing sections name, at
// the sizes and scalings the compiler checks them against. Shared by the
// tests of the inventory and of the installation built from it.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace StarterDefaultsList {

// One picture that has to exist. Entries are filled by position, so the order of the fields
// matters to the add helper in RequiredPictures.
struct Required {
  std::string id;
  int width;   // 0: any size
  // Zero together with width in this list; no entry fixes just one of the two.
  int height;
  // 1 for a picture kept at a single size, 6 for those the view draws at several distances.
  int scalings;
};

// Builds the list anew on each call and returns it by value, so a caller may change its copy. It
// is inline because a header included by several test sources would otherwise define it more than
// once.
inline std::vector<Required> RequiredPictures() {
  std::vector<Required> list;
  // Captures the list by reference, so each call appends to the one returned at the end.
  auto add = [&](const std::string& id, int w, int h, int s) { list.push_back({id, w, h, s}); };
  add("BITMAP_MENU_STYLE_INFO", 448, 124, 1);
  // The prefix is made a std::string first, since two C strings cannot be joined with +.
  // STYLE_EMPTY, for example, becomes BITMAP_MENU_STYLE_EMPTY.
  for (const char* k : {"STYLE_EMPTY", "STYLE_SINGLE", "STYLE_DOUBLE", "STYLE_SAVE"}) add(std::string("BITMAP_MENU_") + k, 448, 272, 1);
  for (const char* k : {"BUTTON_SMALL_UP", "BUTTON_SMALL_DOWN"}) add(std::string("BITMAP_MENU_") + k, 194, 54, 1);
  for (const char* k : {"BUTTON_LARGE_UP", "BUTTON_LARGE_DOWN"}) add(std::string("BITMAP_MENU_") + k, 406, 54, 1);
  for (const char* k : {"BUTTON_CHECK_UP", "BUTTON_CHECK_DOWN"}) add(std::string("BITMAP_MENU_") + k, 14, 14, 1);
  // 384 x 36 is a sheet of 32 by 3 cells of 12 x 12 pixels, the size the font test also gets for
  // such cells.
  add("BITMAP_FONT_MAIN", 384, 36, 1);
  add("BITMAP_FONT_SCROLL", 384, 36, 1);
  add("BITMAP_FONT_HINT", 576, 60, 1);
  for (const char* c : {"WHITE", "YELLOW", "GREY", "BLACK", "CYAN", "CYAN_VERY_DARK", "ORANGE", "GREY_LIGHT", "RED",
                        "GREEN", "GREY_DARK", "GREY_VERY_LIGHT"}) {
    // One 12 x 12 picture for each colour name; these are separate entries beside the font sheets
    // above.
    add(std::string("BITMAP_FONT_MAIN_COLOUR_") + c, 12, 12, 1);
  }
  for (const char* k : {"TABLET", "TABLET_DESCRIPTION", "TABLET_MAKENEW", "TABLET_ORACLE", "TABLET_ENTRANCE", "MAKENEW",
                        "ORACLE", "BANNER"}) {
    add(std::string("BITMAP_UTILITY_") + k, 0, 0, 1);
  }
  add("BITMAP_ENTRANCE_BACKGROUND_QZ", 0, 0, 1);
  add("BITMAP_ENTRANCE_DOOR_LEFT_QZ", 210, 322, 1);
  add("BITMAP_ENTRANCE_DOOR_RIGHT_QZ", 256, 322, 1);
  for (const char* k : {"SWITCH_ENTER", "SWITCH_RESUME", "SWITCH_QUIT", "SWITCH_SCROLL"}) {
    // Here the key stands in the middle of the name: SWITCH_ENTER gives
    // BITMAP_ENTRANCE_SWITCH_ENTER_QZ.
    add(std::string("BITMAP_ENTRANCE_") + k + "_QZ", 0, 0, 1);
  }
  for (const char* k : {"ARROWS_UP", "ARROWS_DOWN", "WEAPON_BOXES", "WEAPON_READY", "WEAPON_HIT"}) {
    add(std::string("BITMAP_INTERF_") + k, 174, 90, 1);
  }
  add("BITMAP_INTERF_RUNE_SELECTOR", 174, 66, 1);
  for (const char* k : {"CHAR_STATS", "CHAR_PORTRAIT", "CHAR_DEAD", "CHAR_SHIELD_FIRE", "CHAR_SHIELD_SPELL",
                        "CHAR_SHIELD_MONSTER"}) {
    add(std::string("BITMAP_INTERF_") + k, 134, 58, 1);
  }
  // Each key yields two pictures of different size, so a name added here has to exist in both the
  // stats and the portrait form.
  for (const char* k : {"HEALTH", "STAMINA", "MANA"}) {
    add(std::string("BITMAP_INTERF_CHAR_STATS_DAMAGE_") + k, 86, 14, 1);
    add(std::string("BITMAP_INTERF_CHAR_PORTRAIT_DAMAGE_") + k, 64, 58, 1);
  }
  add("BITMAP_INTERF_CHAR_POSITIONS", 152, 28, 1);
  for (const char* c : {"GREEN", "YELLOW", "RED", "BLUE"}) add(std::string("BITMAP_INTERF_CHAR_COLOURS_") + c, 48, 50, 1);
  add("BITMAP_INVENTORY_BACKGROUND", 448, 272, 1);
  for (const char* k : {"ICON_EXIT", "ICON_SLEEP", "ICON_SAVE", "ICON_SOUND", "BAR_FOOD_LONG", "BAR_FOOD_MEDIUM",
                        "BAR_FOOD_SHORT", "BAR_WATER_LONG", "BAR_WATER_MEDIUM", "BAR_WATER_SHORT"}) {
    add(std::string("BITMAP_INVENTORY_") + k, 0, 0, 1);
  }
  // 230 x 146 is also the size StarterInstallTest demands of the inventory views of mirrors,
  // scrolls and maps.
  for (const char* k : {"VIEW_FOOD_WATER", "VIEW_POISONED", "VIEW_STATS", "VIEW_ITEM"}) {
    add(std::string("BITMAP_INVENTORY_") + k, 230, 146, 1);
  }
  // The borders measure 36 x 36, four pixels more each way than the 32 x 32 box icons listed next.
  for (const char* k : {"BORDER_PLAIN", "BORDER_HIGHLIGHT", "BORDER_DAMAGE", "BORDER_BOOST"}) {
    add(std::string("BITMAP_INVENTORY_BOX_") + k, 36, 36, 1);
  }
  for (const char* k : {"EYE_NORMAL", "EYE_LOOKING", "MOUTH_OPEN", "MOUTH_MIDDLE", "MOUTH_CLOSED", "HEAD", "BODY",
                        "HAND_LEFT", "HAND_RIGHT", "LEGS", "FEET", "HEAD_INJURED", "BODY_INJURED", "HAND_LEFT_INJURED",
                        "HAND_RIGHT_INJURED", "LEGS_INJURED", "FEET_INJURED", "NECK", "POUCH", "SHEATH", "BACKPACK"}) {
    add(std::string("BITMAP_INVENTORY_BOX_ICON_") + k, 32, 32, 1);
  }
  // [Graphics - Misc]: plain lookups; their own kinds want these scalings.
  add("BITMAP_CLOUD_FIREBALL", 0, 0, 6);
  add("BITMAP_SPELL_LIGHTNING_SIDE", 0, 0, 6);  // looked up as BITMAP_SPELL_LIGHTNING2
  add("BITMAP_SPELL_WINDOW_DOOR", 0, 0, 1);
  add("BITMAP_CLOUD_WAMNI", 0, 0, 6);
  // The lord's name goes between prefix and suffix, as in BITMAP_MONSTER_LORD_HESK_FRONT.
  // StarterDefaultsTest checks the six scalings of these three as well.
  for (const char* k : {"HESK", "SYLTH", "UMBRAK"}) add(std::string("BITMAP_MONSTER_LORD_") + k + "_FRONT", 0, 0, 6);
  add("BITMAP_THEEND", 0, 0, 1);
  // The default wallset.
  for (const char* k : {"FAR3", "SIDE3", "SIDE2", "SIDE1", "SIDE0", "LEFT3", "LEFT2", "LEFT1"}) {
    // Each of the eight faces needs a main picture and an _ALT one, sixteen entries in all,
    // matching the main and alternate slots a wallset line names in pairs.
    add(std::string("BITMAP_WALL_") + k, 0, 0, 1);
    add(std::string("BITMAP_WALL_") + k + "_ALT", 0, 0, 1);
  }
  // These have no _ALT entry; the wallset text writes them outside the paired lines.
  for (const char* k : {"FRONT3", "FRONT2", "FRONT1", "WINDOW", "ROOF", "FLOOR"}) add(std::string("BITMAP_WALL_") + k, 0, 0, 1);
  add("BITMAP_WALL_SHADE", 1, 1, 1);
  add("BITMAP_WALL_FONT", 512, 54, 1);
  add("BITMAP_MAP_ICON_WALL", 14, 14, 1);
  add("BITMAP_MAP_ICON_FLOOR", 14, 14, 1);
  // The new dungeon's test champion, and the pointer bitmaps the game binds.
  add("BITMAP_PORTRAIT_KOL", 64, 58, 1);
  add("BITMAP_ICON_PARTY_HAND", 32, 32, 1);
  // StarterInstallTest repeats these six names with their 32 x 32 size in a table of its own, so a
  // change of size has to be made in both places.
  for (const char* k : {"HAND_PC", "ARROW_PC", "HAND_ST", "ARROW_ST", "HAND_AMIGA", "ARROW_AMIGA"}) {
    add(std::string("BITMAP_MOUSE_") + k, 32, 32, 1);
  }
  return list;
}

// The sounds the defaults name; the two first travel with the tiles.
inline std::vector<std::string> RequiredSounds() {
  // PLAYLIST_OOF is an entry beside its four sounds because it only refers to them, in the order
  // OOF1 to OOF4; without them it would have nothing to play.
  return {"SOUND_OTHER_SCREAM", "SOUND_ATTACK_THUD", "SOUND_OTHER_BUMP", "PLAYLIST_OOF",
          "SOUND_OTHER_OOF1", "SOUND_OTHER_OOF2", "SOUND_OTHER_OOF3", "SOUND_OTHER_OOF4",
          "SOUND_OTHER_CLICK", "SOUND_OTHER_CLANK", "SOUND_OTHER_ZAP", "SOUND_ATTACK_SWING",
          "SOUND_OTHER_EXPLODE", "SOUND_OTHER_BUZZ", "SOUND_OTHER_SWOOSH"};
}

// Object types and attack methods that the system names by unique ID.
inline std::vector<std::string> RequiredObjectsAndMethods() {
  // Two kinds share this list: six object types, then three attack methods. They are looked up
  // through different calls, and the ATTACK_METHOD_ prefix tells them apart.
  return {"DOOR_WOODEN", "FLOORITEM_DOORFRAME", "FLOORITEM_DOORBUTTON", "FLOORITEM_FOOTPRINTS",
          "WALLITEM_PARTYS_TILE", "MISC_BONES", "ATTACK_METHOD_PUNCH", "ATTACK_METHOD_KICK",
          "ATTACK_METHOD_WAR_CRY"};
}

// Names that lookups rewrite, each with the name it finds.
inline std::vector<std::pair<std::string, std::string>> OldNames() {
  // The old name comes first, the name it resolves to second. Pictures, an object type and actions
  // are mixed, and no common rule links the two sides: ACTION_QUORNET shares only its prefix with
  // its new name. The new name has to be registered for the old one to resolve.
  return {{"BITMAP_DUNGEON_FLASK_HOV_POTION", "BITMAP_DUNGEON_FLASK_POTION_HOV"},
          {"BITMAP_DUNGEON_FLASK_TIR_BOMB", "BITMAP_DUNGEON_FLASK_POTION_BOMB_TIR"},
          {"BITMAP_SPELL_LIGHTNING2", "BITMAP_SPELL_LIGHTNING_SIDE"},
          {"BITMAP_DUNGEON_VORPAL", "BITMAP_DUNGEON_SWORD_VORPAL"},
          {"BITMAP_INVENTORY_ICON_SOUND_ON", "BITMAP_INVENTORY_ICON_SOUND"},
          {"MISC_SCROLL_MAP", "MISC_SCROLL_MAP_MAGIC"},
          {"ACTION_SWAP_LOCAL", "ACTION_SWAP_TILE_LOCAL"},
          {"ACTION_QUORNET", "ACTION_CREATE_HAZE_ON_TILE_INFRONT"},
          {"ACTION_PARTYSHIELD_FIRE", "ACTION_SHIELD_PARTY_FIRE"},
          {"ACTION_PARTYSHIELD_SPELL", "ACTION_SHIELD_PARTY_SPELL"},
          {"ACTION_PARTYSHIELD_MONSTER", "ACTION_SHIELD_PARTY_MONSTER"}};
}

}  // namespace StarterDefaultsList
