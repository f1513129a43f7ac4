#include "editor/core/moduledialogs/VyrEditDlgEditSlots.h"

#include "editor/core/EditDialogNames.h"
#include "editor/core/pickers/VyrEditPickers.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "module/VyrModule.h"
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

// A tab of bitmap rows whose slots follow each other from first.
EditSlotTab BitmapTab(const char* caption, int32_t first, std::initializer_list<SizedLabel> rows) {
  EditSlotTab tab{caption, {}};
  int32_t slot = first;
  for (const SizedLabel& row : rows) {
    const bool sized = row.width >= 0;
    tab.rows.push_back({row.label, slot++, sized ? BitmapPickerRecommended : bitmapModeAll, row.width, row.height});
  }
  return tab;
}

// A tab of bitmap rows that all expect one size.
EditSlotTab SameSizeTab(const char* caption, int32_t first, int32_t size, std::initializer_list<const char*> labels) {
  EditSlotTab tab{caption, {}};
  int32_t slot = first;
  for (const char* label : labels) tab.rows.push_back({label, slot++, BitmapPickerRecommended, size, size});
  return tab;
}

// A tab of text rows, each at its place on the page.
struct PlacedLabel {
  const char* label;
  int32_t slot;
  int32_t place;
};
EditSlotTab PlacedTab(const char* caption, std::initializer_list<PlacedLabel> rows) {
  EditSlotTab tab{caption, {}};
  for (const PlacedLabel& row : rows) tab.rows.push_back({row.label, row.slot, 1, -1, -1, row.place});
  return tab;
}

EditSlotTab PlainTab(const char* caption, std::initializer_list<std::pair<const char*, int32_t>> rows) {
  EditSlotTab tab{caption, {}};
  for (const auto& row : rows) tab.rows.push_back({row.first, row.second});
  return tab;
}

constexpr int32_t fontColoursFirst = GraphicsSlot(SectionGraphicsFonts, "MAIN_COL_MENU_NORMAL");
constexpr int32_t fontColours2First = GraphicsSlot(SectionGraphicsFonts, "MAIN_COL_CHAR_NAME_NORMAL");
constexpr int32_t boxIconsFirst = GraphicsSlot(SectionGraphicsInventoryBoxes, "ICON_EYE_NORMAL");
constexpr int32_t fontColourSize = 12;
constexpr int32_t boxBorderSize = 36;
constexpr int32_t boxIconSize = 32;
constexpr int32_t runesFirst = AudioPartyCount;
constexpr int32_t miscFirst = AudioPartyCount + AudioRuneCount;

template <typename Dialog>
bool RunSlots(Dialog& dialog, VyrData& data, VyrModule& module) {
  dialog.data = &data;
  dialog.module = &module;
  return EditCurrentDialogs().Run(dialog) == EditDialogResult::Ok;
}

}  // namespace

SoundDefinition*& EditAudioSlot(VyrModule& module, int32_t slot) {
  if (slot < runesFirst) return module.audioParty[slot];
  if (slot < miscFirst) return module.audioRunes[slot - runesFirst];
  return module.audioMisc[slot - miscFirst];
}

const std::vector<EditSlotTab>& EditAudioTabs() {
  static const std::vector<EditSlotTab> tabs = [] {
    std::vector<EditSlotTab> made;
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
      runes.rows.push_back({std::string(AudioRuneKeys[rune]) + ":", runesFirst + rune});
    }
    runes.rows.push_back({"Back:", runesFirst + AudioRuneCount - 1});
    made.push_back(runes);
    const char* const misc[AudioMiscCount] = {
        "Menu Buttons:",  "Entrance:",    "Entrance Buttons:", "Entrance Door:",      "Add Rune:",
        "Throw Item:",    "DU Altar Zap:", "DU Altar Explode:", "Fuse Zap:",           "Fuse Buzz:",
        "Fuse Explode:",  "The End Win:", "The End Lose Dead:", "The End Lose Time:"};
    EditSlotTab miscTab{"  Misc  ", {}};
    for (int32_t row = 0; row < AudioMiscCount; ++row) miscTab.rows.push_back({misc[row], miscFirst + row});
    made.push_back(miscTab);
    return made;
  }();
  return tabs;
}

const std::vector<EditSlotTab>& EditGraphicsTabs() {
  static const std::vector<EditSlotTab> tabs = {
      BitmapTab("  Menus  ", GraphicsMenusStart,
                {{"Style Info:", 448, 124},
                 {"Style Empty:", 448, 272},
                 {"Style Single:", 448, 272},
                 {"Style Double:", 448, 272},
                 {"Style Save:", 448, 272},
                 {"Button Small Up:", 194, 54},
                 {"Button Small Down:", 194, 54},
                 {"Button Large Up:", 406, 54},
                 {"Button Large Down:", 406, 54},
                 {"Button Check Up:", 14, 14},
                 {"Button Check Down:", 14, 14}}),
      BitmapTab("  Fonts  ", GraphicsFontsStart, {{"Main:", 384, 36}, {"Scroll:", 384, 36}, {"Hint:", 576, 60}}),
      SameSizeTab("  Font Colours 1  ", fontColoursFirst, fontColourSize,
                  {"Menu Normal:", "Menu Selected:", "Menu Separator:", "Menu Version:", "Menu Button Active:",
                   "Menu Button Inactive:", "Description:", "Game Status:", "Object Name:", "Message System:",
                   "Message Info:", "Weapon Char:", "Weapon Method:", "Weapon Info:", "Rune Char:",
                   "Rune Available:", "Rune Unavailable:", "Rune Inverse:", "Damage:"}),
      SameSizeTab("  Font Colours 2  ", fontColours2First, fontColourSize,
                  {"Char Name Normal:", "Char Name Leader:", "Char Name Dead:", "Stats Name:",
                   "Stats Value Normal:", "Stats Value Damage:", "Stats Value Boost:", "Load Normal:",
                   "Load Heavy:", "Load Very Heavy:", "Map Active:", "Map Inactive:", "Book Active:",
                   "Book Active Shadow:", "Book Inactive:", "Shop Description:", "Scores Name:",
                   "Scores Positive:", "Scores Negative:", "Secrets Summary:", "Secrets Found:",
                   "Secrets Hidden:", "Monsters Killed:"}),
      // The Utility tab comes first although its slots follow the Entrance's.
      BitmapTab("  Utility  ", GraphicsUtilityStart,
                {{"Tablet:", 640, 400},
                 {"Tablet Description:", 128, 80},
                 {"Tablet Make New:", 128, 80},
                 {"Tablet Oracle:", 128, 80},
                 {"Tablet Entrance:", 128, 80},
                 {"Description:", 640, 400},
                 {"Make New:", 640, 400},
                 {"Oracle:", 640, 400},
                 {"Scores:", 640, 400},
                 {"Great Hall:", 640, 400}}),
      BitmapTab("  Entrance  ", GraphicsEntranceStart,
                {{"Background:", 640, 400},
                 {"Foreground:", 640, 400},
                 {"Door 1:", 210, 322},
                 {"Door 2:", 256, 322},
                 {"Switch Enter:", 24, 24},
                 {"Switch Resume:", 24, 24},
                 {"Switch Quit:", 24, 24},
                 {"Switch Scroll:", 74, 16}}),
      BitmapTab("  Interface  ", GraphicsInterfaceStart,
                {{"Background:", 640, 400},
                 {"Arrows Up:", 174, 90},
                 {"Arrows Down:", 174, 90},
                 {"Weapon Boxes:", 174, 90},
                 {"Weapon Ready:", 174, 90},
                 {"Weapon Hit:", 174, 90},
                 {"Rune Selector:", 174, 66},
                 {"Char Stats:", 134, 58},
                 {"Char Stats Health:", 86, 14},
                 {"Char Stats Stamina:", 86, 14},
                 {"Char Stats Mana:", 86, 14},
                 {"Char Portrait:", 134, 58},
                 {"Char Portrait Health:", 64, 58},
                 {"Char Portrait Stamina:", 64, 58},
                 {"Char Portrait Mana:", 64, 58},
                 {"Char Dead:", 134, 58},
                 {"Char Positions:", 152, 28},
                 {"Char Shield Fire:", 134, 58},
                 {"Char Shield Spell:", 134, 58},
                 {"Char Shield Monster:", 134, 58},
                 {"Char Cols 1:", 48, 50},
                 {"Char Cols 2:", 48, 50},
                 {"Char Cols 3:", 48, 50},
                 {"Char Cols 4:", 48, 50}}),
      BitmapTab("  Inventory  ", GraphicsInventoryStart,
                {{"Background:", 448, 272},
                 {"Icon Exit:", 18, 18},
                 {"Icon Sleep:", 38, 22},
                 {"Icon Save:", 18, 18},
                 {"Icon Sound:", 22, 22},
                 {"View Food/Water:", 230, 146},
                 {"View Poisoned:", 230, 146},
                 {"View Stats:", 230, 146},
                 {"View Item:", 230, 146},
                 {"Bar Food Long:", 188, 12},
                 {"Bar Food Medium:", 62, 12},
                 {"Bar Food Short:", 31, 12},
                 {"Bar Water Long:", 188, 12},
                 {"Bar Water Medium:", 62, 12},
                 {"Bar Water Short:", 31, 12}}),
      SameSizeTab("  Box Borders  ", GraphicsInventoryBoxesStart, boxBorderSize,
                  {"Plain:", "Highlight:", "Damage:", "Boost:"}),
      SameSizeTab("  Box Icons  ", boxIconsFirst, boxIconSize,
                  {"Eye Normal:", "Eye Looking:", "Mouth Open:", "Mouth Middle:", "Mouth Closed:", "Head:",
                   "Body:", "Hand Left:", "Hand Right:", "Legs:", "Feet:", "Head Injured:", "Body Injured:",
                   "Hand Left Injured:", "Hand Right Injured:", "Legs Injured:", "Feet Injured:", "Neck:",
                   "Pouch:", "Sheath:", "Backpack:"}),
      BitmapTab("  Misc  ", GraphicsMiscStart,
                {{"Mouse Pointer:", 32, 32},
                 {"DU Altar Explosion:", -1, -1},
                 {"DU Altar Lightning:", -1, -1},
                 {"Spell Window Door:", -1, -1},
                 {"Fuse Fuse:", -1, -1},
                 {"Fuse Explosion:", -1, -1},
                 {"Fuse Lord Hesk:", -1, -1},
                 {"Fuse Lord Sylth:", -1, -1},
                 {"Fuse Lord Umbrak:", -1, -1},
                 {"The End Win:", 160, 28},
                 {"The End Lose Dead:", 160, 28},
                 {"The End Lose Time:", 160, 28}}),
  };
  return tabs;
}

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

CDlgEditSlotPage::CDlgEditSlotPage(EditSlotKind slotKind, const EditSlotTab& tab)
    : EditFormPage(tab.caption), kind(slotKind) {
  // Even rows on the left, odd ones on the right.
  columns = 2;
  rows.reserve(tab.rows.size());
  for (size_t n = 0; n < tab.rows.size(); ++n) {
    Row row;
    row.layout = tab.rows[n];
    // The empty places before the row's own.
    while (static_cast<int32_t>(fields.size()) < row.layout.place) AddLabel(std::string());
    row.field = AddReference(row.layout.label, [this, n] { OnPick(n); });
    rows.push_back(row);
  }
}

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
        row.text = utilTextOrEmpty(text);
        break;
      }
    }
    Show(row);
  }
}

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
        VYR_REPLACE_TEXT(module.textStrings[row.layout.slot], row.text, VyrCategoryModuleText);
        break;
    }
  }
}

void CDlgEditSlotPage::OnPick(size_t index) {
  Row& row = rows[index];
  VYR_TRACE(row.layout.label);
  switch (kind) {
    case EditSlotKind::Sound:
      SelectSound(nullptr, row.sound, soundModeBoth);
      break;
    case EditSlotKind::Bitmap:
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
    pages.emplace_back(kind, tab);
    tabs_.pages.push_back(&pages.back());
  }
  sheet = &tabs_;
}

void CDlgEditSlots::SetValues() {
  VYR_TRACE(caption);
  for (CDlgEditSlotPage& page : pages) page.SetValues(*module);
}

void CDlgEditSlots::GetValues() {
  VYR_TRACE(caption);
  for (CDlgEditSlotPage& page : pages) page.GetValues(*module);
}

bool EditRunAudio(VyrData& data, VyrModule& module, const EditModuleDialog&) {
  CDlgEditSlots dialog(EditDialogName::CDlgEditAudio, "Edit Audio", EditSlotKind::Sound, EditAudioTabs());
  return RunSlots(dialog, data, module);
}

bool EditRunGraphics(VyrData& data, VyrModule& module, const EditModuleDialog&) {
  CDlgEditSlots dialog(EditDialogName::CDlgEditGraphics, "Edit Graphics", EditSlotKind::Bitmap, EditGraphicsTabs());
  return RunSlots(dialog, data, module);
}

bool EditRunTextStrings(VyrData& data, VyrModule& module, const EditModuleDialog&) {
  CDlgEditSlots dialog(EditDialogName::CDlgEditTextStrings, "Edit Text Strings", EditSlotKind::Text,
                       EditTextStringTabs());
  return RunSlots(dialog, data, module);
}
