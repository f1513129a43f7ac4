/*
 * Edits the module's sounds, bitmaps and text strings with one tabbed dialog driven by tables. A
 * table row ties a label to a slot number, and the kind of the page decides which of the module's
 * arrays that number indexes. Loading copies each slot into a row of the page, a pick changes only
 * that row, and GetValues writes all the rows back, so the module stays as it was until then. The
 * tables are built at first use and shared by later dialogs. Their slot numbers index the arrays
 * directly and so must be valid.
 */
#include "editor/core/moduledialogs/VyrEditDlgEditSlots.h"

#include "editor/core/EditDialogNames.h"
#include "editor/core/pickers/VyrEditPickers.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "module/VyrModule.h"
#include "module/VyrModuleGraphicsKeys.h"
#include "module/parse/VyrModuleSectionKeys.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditSlots")

namespace {

// Sounds and playlists.
constexpr int32_t soundModeBoth = 1;
// Every scaling's tabs.
constexpr int32_t bitmapModeAll = 1;
// A text string is one line of at most 80 characters.
constexpr uint32_t textLines = 1;
constexpr int32_t textChars = 80;

struct SizedLabel {
  const char* label;
  int32_t width;  // -1: no recommended size
  int32_t height;
};

// A bitmap row: the graphics key of its slot, its label and the picker's
// recommended size (-1: none; the key's checked size is another fact).
struct KeyedLabel {
  const char* key;
  const char* label;
  int32_t width;
  int32_t height;
};

// The slot of the section's key; -1 when the section has no such key, so
// that a label whose key is gone fails the tables' test.
int32_t GraphicsKeySlot(DungeonSection section, const char* key) {
  const int index = GraphicsKeyIndex(section, key);
  // The key's index counts within its section, while the module keeps the bitmaps of all sections
  // in one array. Index 2 in a section that starts at slot 20 is slot 22.
  return index < 0 ? -1 : GraphicsStart(section) + index;
}

// A tab of bitmap rows of one section, each tied to its key.
EditSlotTab GraphicsTab(const char* caption, DungeonSection section, std::initializer_list<KeyedLabel> rows) {
  EditSlotTab tab{caption, {}};
  for (const KeyedLabel& row : rows) {
    // The width alone decides the picker's mode. The mouse pointer's 32 by 32 opens it with a
    // recommended size, while the fuse bitmaps' -1 opens it for all bitmaps and hands the -1 on as
    // width and height.
    const bool sized = row.width >= 0;
    tab.rows.push_back({row.label, GraphicsKeySlot(section, row.key), sized ? BitmapPickerRecommended : bitmapModeAll,
                        row.width, row.height});
  }
  return tab;
}

// A tab of bitmap rows of one section that all expect one size.
struct KeyLabel {
  const char* key;
  const char* label;
};
// The one size serves as width and height, so font colours are 12 by 12 and box borders 36 by 36.
// Every row of such a tab opens the picker with that recommendation.
EditSlotTab SameSizeTab(const char* caption, DungeonSection section, int32_t size,
                        std::initializer_list<KeyLabel> rows) {
  EditSlotTab tab{caption, {}};
  for (const KeyLabel& row : rows) {
    tab.rows.push_back({row.label, GraphicsKeySlot(section, row.key), BitmapPickerRecommended, size, size});
  }
  return tab;
}

// A tab of text rows, each at its place on the page.
struct PlacedLabel {
  // The place counts through the two columns line by line: 0 is top left, 1 top right, 2 the left
  // of the second line. Gaps between places become empty spots on the page.
  const char* label;
  int32_t slot;
  int32_t place;
};
EditSlotTab PlacedTab(const char* caption, std::initializer_list<PlacedLabel> rows) {
  EditSlotTab tab{caption, {}};
  // The 1 and the two -1 are there to reach the place member, which comes last. OnPick does not
  // read mode or size for a text row.
  for (const PlacedLabel& row : rows) tab.rows.push_back({row.label, row.slot, 1, -1, -1, row.place});
  return tab;
}

// Sets only label and slot; the other members keep the row type's defaults. That is enough for the
// sounds, whose picker gets neither a mode nor a size from the row.
EditSlotTab PlainTab(const char* caption, std::initializer_list<std::pair<const char*, int32_t>> rows) {
  EditSlotTab tab{caption, {}};
  for (const auto& row : rows) tab.rows.push_back({row.first, row.second});
  return tab;
}

constexpr int32_t fontColourSize = 12;
constexpr int32_t boxBorderSize = 36;
constexpr int32_t boxIconSize = 32;
// Audio slots form one run over three arrays: party first, then runes, then the rest. With 9 party
// and 25 rune sounds, the runes would start at 9 and the rest at 34.
constexpr int32_t runesFirst = AudioPartyCount;
constexpr int32_t miscFirst = AudioPartyCount + AudioRuneCount;

// The module has to be set before Run, because loading and storing the pages dereferences it.
template <typename Dialog>
bool RunSlots(Dialog& dialog, VyrData& data, VyrModule& module) {
  dialog.data = &data;
  dialog.module = &module;
  return EditCurrentDialogs().Run(dialog) == EditDialogResult::Ok;
}

}  // namespace

// Splits the single slot number back into an array and an index. With runes starting at 9 and the
// rest at 34, slot 10 is audioRunes[1] and slot 35 is audioMisc[1]. It returns a reference to the
// pointer in the module, so SetValues reads and GetValues assigns through the same function. The
// slot must lie within the three arrays together, as the last return takes whatever is left.
SoundDefinition*& EditAudioSlot(VyrModule& module, int32_t slot) {
  if (slot < runesFirst) return module.audioParty[slot];
  if (slot < miscFirst) return module.audioRunes[slot - runesFirst];
  return module.audioMisc[slot - miscFirst];
}

const std::vector<EditSlotTab>& EditAudioTabs() {
  // The lambda runs once, on the first call. The tables cannot change afterwards, so the returned
  // reference stays good for every later dialog.
  static const std::vector<EditSlotTab> tabs = [] {
    std::vector<EditSlotTab> made;
    // The party constants serve as slot numbers without an offset, which works because the party
    // sounds come first in the run.
    made.push_back(PlainTab("  Party  ", {{"Footstep:", AudioFootstep},
                                          {"Sleep:", AudioSleep},
                                          {"Char Dies:", AudioCharacterDies},
                                          {"Party Dies:", AudioPartyDies},
                                          {"Fall Down Pit:", AudioFallDownPit},
                                          {"Knock On Wall:", AudioKnockOnWall},
                                          {"Walk Into Wall:", AudioWalkIntoWall},
                                          {"Hit By Monster:", AudioHitByMonster},
                                          {"Hit By Door:", AudioHitByDoor}}));
    EditSlotTab runes{"  Runes  ", {}};
    // The 24 runes by name, then Back.
    for (int32_t rune = 0; rune + 1 < AudioRuneCount; ++rune) {
      // The label comes from the rune's key, so names and slots cannot drift apart; only the
      // offset of the rune block is added.
      runes.rows.push_back({std::string(AudioRuneKeys[rune]) + ":", runesFirst + rune});
    }
    // Back is the last slot of the rune block. The loop stops one short of it so that it gets this
    // label and not its key.
    runes.rows.push_back({"Back:", runesFirst + AudioRuneCount - 1});
    made.push_back(runes);
    // A label's position is its index in audioMisc, so this order must follow that array. A list
    // that is too short would leave null labels at the end, and one that is too long does not
    // compile.
    const char* const misc[AudioMiscCount] = {
        "Menu Buttons:",  "Entrance:",    "Entrance Buttons:", "Entrance Door:",      "Add Rune:",
        "Throw Item:",    "DU Altar Zap:", "DU Altar Explode:", "Fuse Zap:",           "Fuse Buzz:",
        "Fuse Explode:",  "The End Win:", "The End Lose Dead:", "The End Lose Time:"};
    EditSlotTab miscTab{"  Misc  ", {}};
    // The rows take the labels in order: the first, "Menu Buttons:", gets slot miscFirst and
    // "Entrance:" the one after it.
    for (int32_t row = 0; row < AudioMiscCount; ++row) miscTab.rows.push_back({misc[row], miscFirst + row});
    made.push_back(miscTab);
    return made;
  }();
  return tabs;
}

// Rows are found by section and key, so their order here is display order only and they can be
// moved without touching a slot. The section matters as much as the key: "BACKGROUND" appears
// under Entrance, Interface and Inventory and means another slot in each. A renamed key must be
// renamed here too, or its row gets slot -1.
const std::vector<EditSlotTab>& EditGraphicsTabs() {
  static const std::vector<EditSlotTab> tabs = {
      GraphicsTab("  Menus  ", SectionGraphicsMenus,
                  {{"STYLE_INFO", "Style Info:", 448, 124},
                   {"STYLE_EMPTY", "Style Empty:", 448, 272},
                   {"STYLE_SINGLE", "Style Single:", 448, 272},
                   {"STYLE_DOUBLE", "Style Double:", 448, 272},
                   {"STYLE_SAVE", "Style Save:", 448, 272},
                   {"BUTTON_SMALL_UP", "Button Small Up:", 194, 54},
                   {"BUTTON_SMALL_DOWN", "Button Small Down:", 194, 54},
                   {"BUTTON_LARGE_UP", "Button Large Up:", 406, 54},
                   {"BUTTON_LARGE_DOWN", "Button Large Down:", 406, 54},
                   {"BUTTON_CHECK_UP", "Button Check Up:", 14, 14},
                   {"BUTTON_CHECK_DOWN", "Button Check Down:", 14, 14}}),
      GraphicsTab("  Fonts  ", SectionGraphicsFonts,
                  {{"MAIN", "Main:", 384, 36},
                   {"SCROLL", "Scroll:", 384, 36},
                   {"HINT", "Hint:", 576, 60}}),
      SameSizeTab("  Font Colours 1  ", SectionGraphicsFonts, fontColourSize,
                  {{"MAIN_COL_MENU_NORMAL", "Menu Normal:"},
                   {"MAIN_COL_MENU_SELECTED", "Menu Selected:"},
                   {"MAIN_COL_MENU_SEPARATOR", "Menu Separator:"},
                   {"MAIN_COL_MENU_VERSION", "Menu Version:"},
                   {"MAIN_COL_MENU_BUTTON_ACTIVE", "Menu Button Active:"},
                   {"MAIN_COL_MENU_BUTTON_INACTIVE", "Menu Button Inactive:"},
                   {"MAIN_COL_DESCRIPTION", "Description:"},
                   {"MAIN_COL_GAME_STATUS", "Game Status:"},
                   {"MAIN_COL_OBJECT_NAME", "Object Name:"},
                   {"MAIN_COL_MESSAGE_SYSTEM", "Message System:"},
                   {"MAIN_COL_MESSAGE_INFO", "Message Info:"},
                   {"MAIN_COL_WEAPON_CHAR", "Weapon Char:"},
                   {"MAIN_COL_WEAPON_METHOD", "Weapon Method:"},
                   {"MAIN_COL_WEAPON_INFO", "Weapon Info:"},
                   {"MAIN_COL_RUNE_CHAR", "Rune Char:"},
                   {"MAIN_COL_RUNE_AVAILABLE", "Rune Available:"},
                   {"MAIN_COL_RUNE_UNAVAILABLE", "Rune Unavailable:"},
                   {"MAIN_COL_RUNE_INVERSE", "Rune Inverse:"},
                   {"MAIN_COL_DAMAGE", "Damage:"}}),
      SameSizeTab("  Font Colours 2  ", SectionGraphicsFonts, fontColourSize,
                  {{"MAIN_COL_CHAR_NAME_NORMAL", "Char Name Normal:"},
                   {"MAIN_COL_CHAR_NAME_LEADER", "Char Name Leader:"},
                   {"MAIN_COL_CHAR_NAME_DEAD", "Char Name Dead:"},
                   {"MAIN_COL_STATS_NAME", "Stats Name:"},
                   {"MAIN_COL_STATS_VALUE_NORMAL", "Stats Value Normal:"},
                   {"MAIN_COL_STATS_VALUE_DAMAGE", "Stats Value Damage:"},
                   {"MAIN_COL_STATS_VALUE_BOOST", "Stats Value Boost:"},
                   {"MAIN_COL_LOAD_NORMAL", "Load Normal:"},
                   {"MAIN_COL_LOAD_HEAVY", "Load Heavy:"},
                   {"MAIN_COL_LOAD_VERY_HEAVY", "Load Very Heavy:"},
                   {"MAIN_COL_MAP_ACTIVE", "Map Active:"},
                   {"MAIN_COL_MAP_INACTIVE", "Map Inactive:"},
                   {"MAIN_COL_BOOK_ACTIVE", "Book Active:"},
                   {"MAIN_COL_BOOK_ACTIVE_SHADOW", "Book Active Shadow:"},
                   {"MAIN_COL_BOOK_INACTIVE", "Book Inactive:"},
                   {"MAIN_COL_SHOP_DESCRIPTION", "Shop Description:"},
                   {"MAIN_COL_SCORES_NAME", "Scores Name:"},
                   {"MAIN_COL_SCORES_POSITIVE", "Scores Positive:"},
                   {"MAIN_COL_SCORES_NEGATIVE", "Scores Negative:"},
                   {"MAIN_COL_SECRETS_SUMMARY", "Secrets Summary:"},
                   {"MAIN_COL_SECRETS_FOUND", "Secrets Found:"},
                   {"MAIN_COL_SECRETS_HIDDEN", "Secrets Hidden:"},
                   {"MAIN_COL_MONSTERS_KILLED", "Monsters Killed:"}}),
      // The Utility tab comes first although its slots follow the Entrance's.
      GraphicsTab("  Utility  ", SectionGraphicsUtility,
                  {{"TABLET", "Tablet:", 640, 400},
                   {"TABLET_DESCRIPTION", "Tablet Description:", 128, 80},
                   {"TABLET_MAKENEW", "Tablet Make New:", 128, 80},
                   {"TABLET_ORACLE", "Tablet Oracle:", 128, 80},
                   {"TABLET_ENTRANCE", "Tablet Entrance:", 128, 80},
                   {"DESCRIPTION", "Description:", 640, 400},
                   {"MAKENEW", "Make New:", 640, 400},
                   {"ORACLE", "Oracle:", 640, 400},
                   {"SCORES", "Scores:", 640, 400},
                   {"GREAT_HALL", "Great Hall:", 640, 400}}),
      GraphicsTab("  Entrance  ", SectionGraphicsEntrance,
                  {{"BACKGROUND", "Background:", 640, 400},
                   {"FOREGROUND", "Foreground:", 640, 400},
                   {"DOOR_LEFT", "Door 1:", 210, 322},
                   {"DOOR_RIGHT", "Door 2:", 256, 322},
                   {"SWITCH_ENTER", "Switch Enter:", 24, 24},
                   {"SWITCH_RESUME", "Switch Resume:", 24, 24},
                   {"SWITCH_QUIT", "Switch Quit:", 24, 24},
                   {"SWITCH_SCROLL", "Switch Scroll:", 74, 16}}),
      GraphicsTab("  Interface  ", SectionGraphicsInterface,
                  {{"BACKGROUND", "Background:", 640, 400},
                   {"ARROWS_UP", "Arrows Up:", 174, 90},
                   {"ARROWS_DOWN", "Arrows Down:", 174, 90},
                   {"WEAPON_BOXES", "Weapon Boxes:", 174, 90},
                   {"WEAPON_READY", "Weapon Ready:", 174, 90},
                   {"WEAPON_HIT", "Weapon Hit:", 174, 90},
                   {"RUNE_SELECTOR", "Rune Selector:", 174, 66},
                   {"CHAR_STATS", "Char Stats:", 134, 58},
                   {"CHAR_STATS_DAMAGE_HEALTH", "Char Stats Health:", 86, 14},
                   {"CHAR_STATS_DAMAGE_STAMINA", "Char Stats Stamina:", 86, 14},
                   {"CHAR_STATS_DAMAGE_MANA", "Char Stats Mana:", 86, 14},
                   {"CHAR_PORTRAIT", "Char Portrait:", 134, 58},
                   {"CHAR_PORTRAIT_DAMAGE_HEALTH", "Char Portrait Health:", 64, 58},
                   {"CHAR_PORTRAIT_DAMAGE_STAMINA", "Char Portrait Stamina:", 64, 58},
                   {"CHAR_PORTRAIT_DAMAGE_MANA", "Char Portrait Mana:", 64, 58},
                   {"CHAR_DEAD", "Char Dead:", 134, 58},
                   {"CHAR_POSITIONS", "Char Positions:", 152, 28},
                   {"CHAR_SHIELD_FIRE", "Char Shield Fire:", 134, 58},
                   {"CHAR_SHIELD_SPELL", "Char Shield Spell:", 134, 58},
                   {"CHAR_SHIELD_MONSTER", "Char Shield Monster:", 134, 58},
                   {"CHAR_COLS_1", "Char Cols 1:", 48, 50},
                   {"CHAR_COLS_2", "Char Cols 2:", 48, 50},
                   {"CHAR_COLS_3", "Char Cols 3:", 48, 50},
                   {"CHAR_COLS_4", "Char Cols 4:", 48, 50}}),
      GraphicsTab("  Inventory  ", SectionGraphicsInventory,
                  {{"BACKGROUND", "Background:", 448, 272},
                   {"ICON_EXIT", "Icon Exit:", 18, 18},
                   {"ICON_SLEEP", "Icon Sleep:", 38, 22},
                   {"ICON_SAVE", "Icon Save:", 18, 18},
                   {"ICON_SOUND", "Icon Sound:", 22, 22},
                   {"VIEW_FOOD_WATER", "View Food/Water:", 230, 146},
                   {"VIEW_POISONED", "View Poisoned:", 230, 146},
                   {"VIEW_STATS", "View Stats:", 230, 146},
                   {"VIEW_ITEM", "View Item:", 230, 146},
                   {"BAR_FOOD_LONG", "Bar Food Long:", 188, 12},
                   {"BAR_FOOD_MEDIUM", "Bar Food Medium:", 62, 12},
                   {"BAR_FOOD_SHORT", "Bar Food Short:", 31, 12},
                   {"BAR_WATER_LONG", "Bar Water Long:", 188, 12},
                   {"BAR_WATER_MEDIUM", "Bar Water Medium:", 62, 12},
                   {"BAR_WATER_SHORT", "Bar Water Short:", 31, 12}}),
      SameSizeTab("  Box Borders  ", SectionGraphicsInventoryBoxes, boxBorderSize,
                  {{"BORDER_PLAIN", "Plain:"},
                   {"BORDER_HIGHLIGHT", "Highlight:"},
                   {"BORDER_DAMAGE", "Damage:"},
                   {"BORDER_BOOST", "Boost:"}}),
      SameSizeTab("  Box Icons  ", SectionGraphicsInventoryBoxes, boxIconSize,
                  {{"ICON_EYE_NORMAL", "Eye Normal:"},
                   {"ICON_EYE_LOOKING", "Eye Looking:"},
                   {"ICON_MOUTH_OPEN", "Mouth Open:"},
                   {"ICON_MOUTH_MIDDLE", "Mouth Middle:"},
                   {"ICON_MOUTH_CLOSED", "Mouth Closed:"},
                   {"ICON_HEAD", "Head:"},
                   {"ICON_BODY", "Body:"},
                   {"ICON_HAND_LEFT", "Hand Left:"},
                   {"ICON_HAND_RIGHT", "Hand Right:"},
                   {"ICON_LEGS", "Legs:"},
                   {"ICON_FEET", "Feet:"},
                   {"ICON_HEAD_INJURED", "Head Injured:"},
                   {"ICON_BODY_INJURED", "Body Injured:"},
                   {"ICON_HAND_LEFT_INJURED", "Hand Left Injured:"},
                   {"ICON_HAND_RIGHT_INJURED", "Hand Right Injured:"},
                   {"ICON_LEGS_INJURED", "Legs Injured:"},
                   {"ICON_FEET_INJURED", "Feet Injured:"},
                   {"ICON_NECK", "Neck:"},
                   {"ICON_POUCH", "Pouch:"},
                   {"ICON_SHEATH", "Sheath:"},
                   {"ICON_BACKPACK", "Backpack:"}}),
      GraphicsTab("  Misc  ", SectionGraphicsMisc,
                  {{"MOUSE_POINTER", "Mouse Pointer:", 32, 32},
                   {"DU_ALTAR_EXPLOSION", "DU Altar Explosion:", -1, -1},
                   {"DU_ALTAR_LIGHTNING", "DU Altar Lightning:", -1, -1},
                   {"SPELL_WINDOW_DOOR", "Spell Window Door:", -1, -1},
                   {"FUSE_FUSE", "Fuse Fuse:", -1, -1},
                   {"FUSE_EXPLOSION", "Fuse Explosion:", -1, -1},
                   {"FUSE_LORD_HESK", "Fuse Lord Hesk:", -1, -1},
                   {"FUSE_LORD_SYLTH", "Fuse Lord Sylth:", -1, -1},
                   {"FUSE_LORD_UMBRAK", "Fuse Lord Umbrak:", -1, -1},
                   {"THE_END_WIN", "The End Win:", 160, 28},
                   {"THE_END_LOSE_DEAD", "The End Lose Dead:", 160, 28},
                   {"THE_END_LOSE_TIME", "The End Lose Time:", 160, 28}}),
  };
  return tabs;
}

// Several slots are counted from a first constant, so the strings behind it must keep their order.
// From TextStatHealth on that is health, stamina, mana, strength, vitality, dexterity, wisdom,
// anti-fire and anti-magic; from TextSkillFighter on it is fighter, ninja, priest and wizard. A
// string inserted among them would put the wrong text beside each label after it.
const std::vector<EditSlotTab>& EditTextStringTabs() {
  static const std::vector<EditSlotTab> tabs = {
      // Even places on the left, odd ones on the right; 6, 13 and 15 stay empty.
      PlacedTab("  Stats  ", {{"Health:", TextStatHealth, 0},
                              {"Strength:", TextStatHealth + 3, 1},
                              {"Stamina:", TextStatHealth + 1, 2},
                              {"Vitality:", TextStatHealth + 4, 3},
                              {"Mana:", TextStatHealth + 2, 4},
                              {"Dexterity:", TextStatHealth + 5, 5},
                              {"Wisdom:", TextStatHealth + 6, 7},
                              {"Fighter:", TextSkillFighter, 8},
                              {"Anti-fire:", TextStatHealth + 7, 9},
                              {"Ninja:", TextSkillFighter + 1, 10},
                              {"Anti-magic:", TextStatHealth + 8, 11},
                              {"Priest:", TextSkillFighter + 2, 12},
                              {"Wizard:", TextSkillFighter + 3, 14}}),
      [] {
        EditSlotTab levels{"  Levels  ", {}};
        constexpr int32_t half = 8;
        // Adds the rows in pairs because the page fills left and right in turn. Round 1 adds
        // "Level 1" and "Level 9" side by side, so 0 to 7 run down the left column and 8 to 15
        // down the right.
        for (int32_t level = 0; level < half; ++level) {
          levels.rows.push_back({"Level " + std::to_string(level) + ":", TextLevel0 + level});
          levels.rows.push_back({"Level " + std::to_string(level + half) + ":", TextLevel0 + level + half});
        }
        return levels;
      }(),
      // Level Down stands under Level Up, its right neighbour's place empty.
      PlacedTab("  Characters  ", {{"Reincarnated:", TextCharacterReincarnated, 0},
                                   {"Spell Unknown:", TextSpellUnknown, 1},
                                   {"Resurrected:", TextCharacterResurrected, 2},
                                   {"Spell Fizzles:", TextSpellFizzles, 3},
                                   {"Joined Party:", TextCharacterJoinedParty, 4},
                                   {"Spell Flask:", TextSpellFlask, 5},
                                   {"Left Party:", TextCharacterLeftParty, 6},
                                   {"Spell Practice:", TextSpellPractice, 7},
                                   {"Level Up:", TextCharacterLevelUp, 8},
                                   {"Level Down:", TextCharacterLevelDown, 10}}),
  };
  return tabs;
}

// Turns the tab's rows into reference buttons and keeps one Row for each, holding the layout, the
// control and later the value being edited. The buttons capture the page's address, so a page must
// stay where it was built.
CDlgEditSlotPage::CDlgEditSlotPage(EditSlotKind slotKind, const EditSlotTab& tab)
    : EditFormPage(tab.caption), kind(slotKind) {
  // Even rows on the left, odd ones on the right.
  columns = 2;
  rows.reserve(tab.rows.size());
  for (size_t n = 0; n < tab.rows.size(); ++n) {
    Row row;
    // Empty labels are added until the next control falls on the row's place. In the Stats tab
    // places 0 to 5 make six fields, so the row for place 7 first gets one empty label at 6.
    // Places must rise along the table: a place already passed adds nothing, and the row simply
    // takes the next spot.
    row.layout = tab.rows[n];
    // The empty places before the row's own.
    while (static_cast<int32_t>(fields.size()) < row.layout.place) AddLabel(std::string());
    // The handler keeps the row's number and looks the row up when clicked, so it does not depend
    // on where the vector holds its rows.
    row.field = AddReference(row.layout.label, [this, n] { OnPick(n); });
    rows.push_back(row);
  }
}

// Makes the control's text again from the row's value, after loading and after each pick. Of the
// row's sound, bitmap and text only the one for the page's kind is in use.
void CDlgEditSlotPage::Show(Row& row) {
  std::string& text = Field(row.field).text;
  switch (kind) {
    case EditSlotKind::Sound:
      SetEditBoxValueSound(text, row.sound);
      break;
    case EditSlotKind::Bitmap:
      SetEditBoxValueBitmap(text, row.bitmap);
      break;
    case EditSlotKind::Text:
      text = row.text;
      break;
  }
}

// Loads every row from the module and shows it. A sound row takes the pointer to the definition
// and not a copy of the sound, so a pick exchanges which sound the slot refers to.
void CDlgEditSlotPage::SetValues(VyrModule& module) {
  VYR_TRACE(caption);
  for (Row& row : rows) {
    switch (kind) {
      case EditSlotKind::Sound:
        row.sound = EditAudioSlot(module, row.layout.slot);
        break;
      case EditSlotKind::Bitmap:
        row.bitmap = module.graphics[row.layout.slot];
        break;
      case EditSlotKind::Text: {
        const char* text = module.textStrings[row.layout.slot];
        // The row keeps its own text, so typing in the text picker leaves the module's string
        // alone until GetValues.
        row.text = utilTextOrEmpty(text);
        break;
      }
    }
    Show(row);
  }
}

// Writes every row back, changed or not; an untouched row returns the value it was loaded with.
// SetValues must have run before, or rows never loaded would be written over the module's slots.
void CDlgEditSlotPage::GetValues(VyrModule& module) {
  VYR_TRACE(caption);
  for (Row& row : rows) {
    switch (kind) {
      case EditSlotKind::Sound:
        EditAudioSlot(module, row.layout.slot) = row.sound;
        break;
      case EditSlotKind::Bitmap:
        module.graphics[row.layout.slot] = row.bitmap;
        break;
      case EditSlotKind::Text:
        // Replaced through the macro and not by assigning a pointer, because the row's text
        // belongs to the page and goes away with the dialog.
        VYR_REPLACE_TEXT(module.textStrings[row.layout.slot], row.text, VyrCategoryModuleText);
        break;
    }
  }
}

// Opens the picker that fits the page's kind on the row's own value. The pickers' results are not
// looked at: the row is shown again from its value in either case, so an unchanged value just
// gives the same text.
void CDlgEditSlotPage::OnPick(size_t index) {
  Row& row = rows[index];
  VYR_TRACE(row.layout.label);
  switch (kind) {
    case EditSlotKind::Sound:
      SelectSound(nullptr, row.sound, soundModeBoth);
      break;
    case EditSlotKind::Bitmap:
      // Mode and size come from the table: "Style Info:" asks for a bitmap with 448 by 124 as the
      // recommended size.
      SelectBitmap(nullptr, row.bitmap, row.layout.mode, row.layout.width, row.layout.height, true);
      break;
    case EditSlotKind::Text:
      VyrEditCommon::SelectText(row.text, textLines, textChars);
      break;
  }
  Show(row);
}

CDlgEditSlots::CDlgEditSlots(const char* viewName, const std::string& caption, EditSlotKind kind,
                             const std::vector<EditSlotTab>& tabs)
    : EditFormDialog(viewName, caption, caption) {
  for (const EditSlotTab& tab : tabs) {
    // Pages are built in place and tabs_ keeps their addresses, as do the buttons' handlers. The
    // container must therefore not move its elements when it grows; one that does would leave
    // those pointers dangling after the second tab.
    pages.emplace_back(kind, tab);
    tabs_.pages.push_back(&pages.back());
  }
  // Set once the sheet holds all its pages, in the order of the table.
  sheet = &tabs_;
}

void CDlgEditSlots::SetValues() {
  VYR_TRACE(caption);
  // Loads all the pages and not just the one in view, which is what lets GetValues store them all,
  // including tabs the user never opened.
  for (CDlgEditSlotPage& page : pages) page.SetValues(*module);
}

void CDlgEditSlots::GetValues() {
  VYR_TRACE(caption);
  for (CDlgEditSlotPage& page : pages) page.GetValues(*module);
}

// The unnamed last parameter is not used; the audio, graphics, text string and party dialogs all
// open through this same signature.
bool EditRunAudio(VyrData& data, VyrModule& module, const EditModuleDialog&) {
  CDlgEditSlots dialog(EditDialogName::CDlgEditAudio, "Edit Audio", EditSlotKind::Sound, EditAudioTabs());
  return RunSlots(dialog, data, module);
}

// Differs from the audio dialog only in the kind and the table, which must match: the slot numbers
// of the graphics tabs have meaning only in the module's graphics array.
bool EditRunGraphics(VyrData& data, VyrModule& module, const EditModuleDialog&) {
  CDlgEditSlots dialog(EditDialogName::CDlgEditGraphics, "Edit Graphics", EditSlotKind::Bitmap, EditGraphicsTabs());
  return RunSlots(dialog, data, module);
}

bool EditRunTextStrings(VyrData& data, VyrModule& module, const EditModuleDialog&) {
  // The text kind makes the pages index textStrings and open the one-line text picker.
  CDlgEditSlots dialog(EditDialogName::CDlgEditTextStrings, "Edit Text Strings", EditSlotKind::Text,
                       EditTextStringTabs());
  return RunSlots(dialog, data, module);
}
