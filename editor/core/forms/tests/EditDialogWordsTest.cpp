// The dialogs' own controls, complete: every control each dialog shows, in
// the order its view lays them out, with its page, the group box it stands
// in, its kind and its words. A control the list does not name, a missing
// one, a label where a group box belongs or a page too many fails.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "editor/core/itemdialogs/EditItemDispatch.h"
#include "editor/core/itemdialogs/EditItemFieldTable.h"
#include "editor/core/managers/EditResourceManager.h"
#include "editor/core/managers/VyrEditDlgNewBitmap.h"
#include "editor/core/managers/VyrEditDlgNewBitmaps.h"
#include "editor/core/managers/VyrEditDlgNewMethod.h"
#include "editor/core/managers/VyrEditDlgNewMethods.h"
#include "editor/core/managers/VyrEditDlgNewSound.h"
#include "editor/core/managers/VyrEditDlgNewSounds.h"
#include "editor/core/managers/VyrEditDlgNewSpell.h"
#include "editor/core/managers/VyrEditDlgNewSpells.h"
#include "editor/core/managers/VyrEditDlgNewWallset.h"
#include "editor/core/managers/VyrEditDlgNewWallsets.h"
#include "editor/core/moduledialogs/VyrEditDlgEditCharacter.h"
#include "editor/core/moduledialogs/VyrEditDlgEditCharacters.h"
#include "editor/core/moduledialogs/VyrEditDlgEditEGT.h"
#include "editor/core/moduledialogs/VyrEditDlgEditHints.h"
#include "editor/core/moduledialogs/VyrEditDlgEditLevel.h"
#include "editor/core/moduledialogs/VyrEditDlgEditLevelRandom.h"
#include "editor/core/moduledialogs/VyrEditDlgEditMain.h"
#include "editor/core/moduledialogs/VyrEditDlgEditParty.h"
#include "editor/core/moduledialogs/VyrEditDlgEditSlots.h"
#include "editor/core/moduledialogs/VyrEditDlgEditUniqueID.h"
#include "editor/core/moduledialogs/VyrEditDlgRandom.h"
#include "editor/core/objecttypes/VyrEditDlgNewObject.h"
#include "editor/core/objecttypes/VyrEditDlgNewObjects.h"
#include "editor/core/pickers/VyrEditDlgSelectAction.h"
#include "editor/core/pickers/VyrEditDlgSelectBitmap.h"
#include "editor/core/pickers/VyrEditDlgSelectCharacter.h"
#include "editor/core/pickers/VyrEditDlgSelectObject.h"
#include "editor/core/pickers/VyrEditDlgSelectSound.h"
#include "editor/core/pickers/VyrEditDlgSelectText.h"
#include "editor/core/tests/EditAllKindsFixture.h"
#include "editor/core/tests/EditDialogsFixture.h"
#include "module/VyrModule.h"

namespace {

// One control as the user meets it: the page it stands on ("" for the
// dialog's own controls) and "[GROUP] kind words", with "beside" for a
// control on the line of the one before and "at ROW,COLUMN" on a page of
// placed rows.
struct Shown {
  std::string page;
  std::string control;
  bool operator==(const Shown& other) const { return page == other.page && control == other.control; }
};

std::string Quoted(const std::string& text) { return " \"" + text + "\""; }

std::string Words(const EditField& field) {
  std::string words;
  switch (field.kind) {
    case EditFieldKind::Text:
      words = field.readOnly ? "read-only text" : "text";
      break;
    case EditFieldKind::Number:
      words = "number";
      break;
    case EditFieldKind::Check:
      return "check" + Quoted(field.label);
    case EditFieldKind::Radio: {
      // A radio group with a caption stands in a box of its own.
      words = field.label.empty() ? "radio:" : "[" + field.label + "] radio:";
      size_t button = 0;
      for (const EditRadioSection& section : field.sections) {
        words += " (" + section.caption + ":";
        for (int32_t n = 0; n < section.buttons && button < field.items.size(); ++n) {
          words += (n == 0 ? " " : ", ") + field.items[button++];
        }
        words += ")";
      }
      for (; button < field.items.size(); ++button) words += (button == 0 ? " " : ", ") + field.items[button];
      // Each button opens the line of the control after it that it names.
      return field.buttonRows ? words + " each opening a line" : words;
    }
    case EditFieldKind::Reference:
      words = "reference";
      break;
    case EditFieldKind::List:
      words = "list";
      break;
    case EditFieldKind::Combo:
      words = "combo";
      break;
    case EditFieldKind::Button:
      return "button" + Quoted(field.label);
    case EditFieldKind::Label:
      return "label" + Quoted(field.label);
    case EditFieldKind::Picture:
      return "picture" + Quoted(field.label);
  }
  return field.label.empty() ? words : words + Quoted(field.label);
}

void AddPage(std::vector<Shown>& shown, const std::string& name, const EditFormPage& page) {
  for (size_t n = 0; n < page.fields.size(); ++n) {
    const EditField& field = page.fields[n];
    // An empty place of a page of placed rows shows nothing.
    if (page.columns > 1 && field.kind == EditFieldKind::Label && field.label.empty()) continue;
    std::string control = field.group.empty() ? "" : "[" + field.group + "] ";
    control += Words(field);
    if (field.beside) control += " beside";
    if (page.columns > 1) {
      const size_t columns = static_cast<size_t>(page.columns);
      control += " at " + std::to_string(n / columns) + "," + std::to_string(n % columns);
    }
    shown.push_back({name, control});
  }
  if (page.innerSheet == nullptr) return;
  for (const EditFormPage* inner : page.innerSheet->pages) AddPage(shown, name + "/" + inner->caption, *inner);
}

// A picker or manager: a list on each tab, then the boxes, pictures and
// buttons beside the tabs.
void AddSelect(std::vector<Shown>& shown, const CDlgSelect& picker) {
  const CDlgSelectSheet& sheet = *picker.Sheet();
  for (int32_t page : sheet.shown) shown.push_back({sheet.pages[static_cast<size_t>(page)].caption, "list"});
  for (const SelectField& field : picker.fields) {
    shown.push_back({"", "read-only text" + Quoted(field.label) + (field.besideOf >= 0 ? " beside" : "")});
  }
  for (const SelectPreview& preview : picker.previews) shown.push_back({"", "picture" + Quoted(preview.caption)});
  if (const auto* manager = dynamic_cast<const EditResourceManager*>(&picker)) {
    for (const EditManagerButton& button : manager->managerButtons) {
      shown.push_back({"", (button.group.empty() ? "" : "[" + button.group + "] ") + "button" + Quoted(button.label)});
    }
    return;
  }
  const std::string caption = picker.ButtonsCaption();
  for (const std::string& label : picker.Buttons()) {
    shown.push_back({"", (caption.empty() ? "" : "[" + caption + "] ") + "button" + Quoted(label)});
  }
}

std::vector<Shown> Controls(EditDialogModel& model) {
  std::vector<Shown> shown;
  if (auto* form = dynamic_cast<EditFormDialog*>(&model)) {
    AddPage(shown, "", form->own);
    if (form->sheet != nullptr) {
      for (const EditFormPage* page : form->sheet->pages) AddPage(shown, page->caption, *page);
    }
  }
  if (auto* picker = dynamic_cast<CDlgSelect*>(&model)) AddSelect(shown, *picker);
  if (auto* paged = dynamic_cast<EditPageOwner*>(&model)) AddPage(shown, "", paged->Page());
  return shown;
}

std::string Listed(const std::vector<Shown>& shown) {
  std::ostringstream text;
  for (const Shown& control : shown) text << "  {\"" << control.page << "\", \"" << control.control << "\"},\n";
  return text.str();
}

const char* const itemDialogs[] = {
    "CDlgEditItemDoor",
    "CDlgEditItemMonster",
    "CDlgEditItemFloor",
    "CDlgEditItemFloorPit",
    "CDlgEditItemFloorDamage",
    "CDlgEditItemFloorLight",
    "CDlgEditItemFloorMonGen",
    "CDlgEditItemFloorMonsterAttractor",
    "CDlgEditItemFloorSecret",
    "CDlgEditItemFloorShopCounter",
    "CDlgEditItemFloorSound",
    "CDlgEditItemFloorTeleporter",
    "CDlgEditItemFloorText",
    "CDlgEditItemFloorWallset",
    "CDlgEditItemFloorTrigger",
    "CDlgEditItemStandard",
    "CDlgEditItemStandardScroll",
    "CDlgEditItemStandardChest",
    "CDlgEditItemWall",
    "CDlgEditItemWallText",
    "CDlgEditItemWallSpeech",
    "CDlgEditItemWallMirror",
    "CDlgEditItemWallAction",
    "CDlgEditItemWallInfoScreen",
    "CDlgEditItemWallRelay",
    "CDlgEditItemWallSound",
    "CDlgEditItemWallWallset",
    "CDlgEditItemWallCounter",
    "CDlgEditItemWallShooter",
    "CDlgEditItemWallShop",
    "CDlgEditItemWallShopCurrency",
    "CDlgEditItemWallShopFront",
    "CDlgEditItemWallShopStock",
};

// A control of a dialog's list; a run of equal controls is one row, and
// "again N" repeats the dialog's last N controls (a row of boxes and
// buttons) so many times.
struct Row {
  const char* dialog;
  const char* page;
  const char* control;
  int times = 1;
};

class EditDialogWordsTest : public EditAllKindsFixture<EditDialogsFixture> {
 protected:
  int16_t Named(const char* identifier) const {
    for (int16_t item = 1; item < ItemTableSize; ++item) {
      const char* own = module->items[item].identifier;
      if (module->items[item].object != -1 && own != nullptr && strcmp(own, identifier) == 0) return item;
    }
    ADD_FAILURE() << identifier;
    return 0;
  }

  // The dialog of the first item on a tile that the dispatcher gives it.
  std::unique_ptr<EditDialogModel> ItemDialog(const char* dialog) {
    const EditItemDialogFactory factory = EditFindItemDialog(dialog);
    EXPECT_NE(factory, nullptr) << dialog;
    for (int16_t number = 1; factory != nullptr && number < ItemTableSize; ++number) {
      const ItemRecord& item = module->items[number];
      if (item.object == -1 || item.x == 0) continue;
      choice = EditChooseItemDialog(*module, number, item.x, item.y, item.level, false);
      if (choice.dialog == nullptr || strcmp(choice.dialog, dialog) != 0) continue;
      return factory(EditItemDialogSetup{data.get(), module.get(), number, item.x, item.y, item.level, choice.allowed});
    }
    ADD_FAILURE() << "no item for " << dialog;
    return nullptr;
  }

  template <typename Model>
  std::unique_ptr<EditDialogModel> Form(std::unique_ptr<Model> form) {
    form->data = data.get();
    form->module = module.get();
    return form;
  }

  std::unique_ptr<EditDialogModel> ObjectEditor(int32_t kind) {
    objectRecord.definition.uniqueId = -1;
    return Form(std::make_unique<CDlgNewObject>(*NewObjectKindOf(kind), objectRecord));
  }

  template <typename Model>
  std::unique_ptr<EditDialogModel> Picker() {
    auto picker = std::make_unique<Model>();
    picker->data = data.get();
    return picker;
  }

  EditItemDialogChoice choice;
  EditMainData mainData{};
  EditDescriptionData description{};
  ModuleObjectRecord objectRecord{};
  ModuleSpellRecord spellRecord{};
  ModuleWallsetRecord wallsetRecord{};
  ModuleSoundRecord soundRecord{};
  ModuleSoundRecord playlistRecord{};
  ModuleMethodRecord methodRecord{};
  ModuleBitmapRecord bitmapRecord{};
  ModuleBitmapRecord animationRecord{};
  CharacterRecord character{};
  HintRecord hint{};
  HintRecord* hintList = &hint;
  HintRecord** hints = &hintList;
  int32_t hintCount = 1;
  EndGameText endText{};
};

TEST_F(EditDialogWordsTest, EveryDialogShowsWhatItsListNames) {
  std::map<std::string, std::function<std::unique_ptr<EditDialogModel>()>> dialogs = {
      {"main", [this] { return Form(std::make_unique<CDlgEditMain>(mainData)); }},
      {"description", [this] { return Form(std::make_unique<CDlgEditDescription>(description)); }},
      {"party", [this] { return Form(std::make_unique<CDlgEditParty>()); }},
      {"text strings",
       [this] {
         return Form(std::make_unique<CDlgEditSlots>("CDlgEditTextStrings", "Edit Text Strings", EditSlotKind::Text,
                                                     EditTextStringTabs()));
       }},
      {"audio",
       [this] {
         return Form(
             std::make_unique<CDlgEditSlots>("CDlgEditAudio", "Edit Audio", EditSlotKind::Sound, EditAudioTabs()));
       }},
      {"graphics",
       [this] {
         return Form(std::make_unique<CDlgEditSlots>("CDlgEditGraphics", "Edit Graphics", EditSlotKind::Bitmap,
                                                     EditGraphicsTabs()));
       }},
      {"characters", [this] { return Picker<CDlgEditCharacters>(); }},
      {"character", [this] { return Form(std::make_unique<CDlgEditCharacter>(character)); }},
      {"location hints",
       [this] { return Form(std::make_unique<CDlgEditHints>(EditHintLocation, hints, hintCount, nullptr)); }},
      {"monster hints",
       [this] { return Form(std::make_unique<CDlgEditHints>(EditHintMonster, hints, hintCount, &hint)); }},
      {"object hints",
       [this] { return Form(std::make_unique<CDlgEditHints>(EditHintObject, hints, hintCount, nullptr)); }},
      {"location hint", [this] { return Form(std::make_unique<CDlgEditHintPaged>(false, hint)); }},
      {"object hint", [this] { return Form(std::make_unique<CDlgEditHintPaged>(true, hint)); }},
      {"monster hint", [this] { return Form(std::make_unique<CDlgEditHintMonster>()); }},
      {"monster introduction", [this] { return Form(std::make_unique<CDlgEditHintMonsterX>()); }},
      {"end game text", [this] { return Form(std::make_unique<CDlgEditEGT>(endText, true)); }},
      {"level", [this] { return Form(std::make_unique<CDlgEditLevel>(*module->levels[0], 0)); }},
      {"random level", [this] { return Form(std::make_unique<CDlgEditLevelRandom>(*module->levels[0], 0)); }},
      {"random monsters", [this] { return Form(std::make_unique<CDlgRandom>(EditRandomKind::Monsters, 0)); }},
      {"random standards", [this] { return Form(std::make_unique<CDlgRandom>(EditRandomKind::Standards, 0)); }},
      {"random floors", [this] { return Form(std::make_unique<CDlgRandom>(EditRandomKind::Floors, 0)); }},
      {"random walls", [this] { return Form(std::make_unique<CDlgRandom>(EditRandomKind::Walls, 0)); }},
      {"random doors", [this] { return Form(std::make_unique<CDlgRandomDoors>(0)); }},
      {"unique id", [] { return std::make_unique<CDlgEditUniqueID>(); }},
      {"objects",
       [this] {
         auto manager = std::make_unique<CDlgNewObjects>();
         manager->data = data.get();
         manager->module = module.get();
         return manager;
       }},
      {"monster type", [this] { return ObjectEditor(ObjectKindMonster); }},
      {"door type", [this] { return ObjectEditor(ObjectKindDoor); }},
      {"floor type", [this] { return ObjectEditor(ObjectKindFloor); }},
      {"wall type", [this] { return ObjectEditor(ObjectKindWall); }},
      {"standard type", [this] { return ObjectEditor(ObjectKindStandard); }},
      {"spell type", [this] { return ObjectEditor(ObjectKindSpell); }},
      {"cloud type", [this] { return ObjectEditor(ObjectKindCloud); }},
      {"bitmaps", [this] { return std::make_unique<CDlgNewBitmaps>(*data, *module); }},
      {"bitmap", [this] { return Form(std::make_unique<CDlgNewBitmap>(bitmapRecord)); }},
      {"animation", [this] { return Form(std::make_unique<CDlgNewAnimation>(animationRecord)); }},
      {"methods", [this] { return std::make_unique<CDlgNewMethods>(*data, *module); }},
      {"method", [this] { return Form(std::make_unique<CDlgNewMethod>(methodRecord)); }},
      {"sounds", [this] { return std::make_unique<CDlgNewSounds>(*data, *module); }},
      {"sound", [this] { return Form(std::make_unique<CDlgNewSound>(soundRecord)); }},
      {"playlist", [this] { return Form(std::make_unique<CDlgNewPlaylist>(playlistRecord)); }},
      {"spells", [this] { return std::make_unique<CDlgNewSpells>(*data, *module); }},
      {"spell", [this] { return Form(std::make_unique<CDlgNewSpell>(spellRecord)); }},
      {"wallsets", [this] { return std::make_unique<CDlgNewWallsets>(*data, *module); }},
      {"wallset", [this] { return Form(std::make_unique<CDlgNewWallset>(wallsetRecord)); }},
      {"select object", [this] { return Picker<CDlgSelectObject>(); }},
      {"select bitmap", [this] { return Picker<CDlgSelectBitmap>(); }},
      {"select action", [this] { return Picker<CDlgSelectAction>(); }},
      {"select method", [this] { return Picker<CDlgSelectMethod>(); }},
      {"select sound", [this] { return Picker<CDlgSelectSound>(); }},
      {"select wallset", [this] { return Picker<CDlgSelectWallset>(); }},
      {"select character",
       [this] {
         auto picker = Picker<CDlgSelectCharacter>();
         return picker;
       }},
      {"select text",
       [this] {
         auto picker = std::make_unique<CDlgSelectText>();
         picker->data = data.get();
         picker->module = module.get();
         return picker;
       }},
  };
  for (const char* dialog : itemDialogs) dialogs[dialog] = [this, dialog] { return ItemDialog(dialog); };
  const Row rows[] = {
      // Doors and floor items.
      {"CDlgEditItemDoor", "", "[State] radio: Opened, Closed, Hacked"},
      {"CDlgEditItemDoor", "", "[Strength (%)] number \"Bash:\""},
      {"CDlgEditItemDoor", "", "[Strength (%)] number \"Fire:\""},
      {"CDlgEditItemFloor", "", "[State] radio: Visible, Invisible"},
      {"CDlgEditItemFloorPit", "", "[State] radio: Opened, Closed"},
      {"CDlgEditItemFloorDamage", "", "[State] radio: Active, Inactive"},
      {"CDlgEditItemFloorDamage", "", "[Type] radio: Health, Stamina, Mana, Poison"},
      {"CDlgEditItemFloorDamage", "", "[Damage] number"},
      {"CDlgEditItemFloorLight", "", "[State] radio: Active, Inactive"},
      {"CDlgEditItemFloorLight", "", "[Strength] number"},
      {"CDlgEditItemFloorMonGen", "", "[Monster] reference"},
      {"CDlgEditItemFloorMonGen", "", "[Sound] reference"},
      {"CDlgEditItemFloorMonGen", "", "[Recharge In] number"},
      {"CDlgEditItemFloorMonGen", "", "[Health] number"},
      {"CDlgEditItemFloorMonGen", "", "[Total] number"},
      {"CDlgEditItemFloorMonGen", "", "[Numbers] check \"1\""},
      {"CDlgEditItemFloorMonGen", "", "[Numbers] check \"2\" beside"},
      {"CDlgEditItemFloorMonGen", "", "[Numbers] check \"3\" beside"},
      {"CDlgEditItemFloorMonGen", "", "[Numbers] check \"4\" beside"},
      {"CDlgEditItemFloorMonsterAttractor", "", "[State] radio: Active, Inactive"},
      {"CDlgEditItemFloorMonsterAttractor", "", "[Monster] reference"},
      {"CDlgEditItemFloorSecret", "", "[Description] reference"},
      {"CDlgEditItemFloorSecret", "", "[Discovery] reference \"Text:\""},
      {"CDlgEditItemFloorSecret", "", "[Discovery] reference \"Sound:\""},
      {"CDlgEditItemFloorSecret", "", "[Number] number"},
      {"CDlgEditItemFloorShopCounter", "", "[Shop] reference"},
      {"CDlgEditItemFloorSound", "", "[Sound] reference"},
      {"CDlgEditItemFloorSound", "", "[Properties] check \"Loop\""},
      {"CDlgEditItemFloorTeleporter", "", "[State] radio: Active, Inactive"},
      {"CDlgEditItemFloorTeleporter", "", "[Probability (%)] number"},
      {"CDlgEditItemFloorTeleporter", "",
       "radio: (Rotation: None, Right, 180 degrees, Left) (Destination: North, East, South, West)"},
      {"CDlgEditItemFloorTeleporter", "", "[Operated By] reference"},
      {"CDlgEditItemFloorTeleporter", "", "[Sound] reference"},
      {"CDlgEditItemFloorTeleporter", "", "button \"Select Location\""},
      {"CDlgEditItemFloorText", "", "[State] radio: Visible, Invisible"},
      {"CDlgEditItemFloorText", "", "[Text] reference"},
      {"CDlgEditItemFloorWallset", "", "[Wallset] reference"},
      {"CDlgEditItemFloorWallset", "", "[State] radio: Visible, Invisible"},
      // The monster and the standard objects.
      {"CDlgEditItemMonster", "", "[Health] number"},
      {"CDlgEditItemMonster", "", "[Tile Position] radio: NW, N, NE, W, C, E, SW, S, SE"},
      {"CDlgEditItemMonster", "", "[Carried Items] read-only text"},
      {"CDlgEditItemMonster", "", "[Carried Items] button \"E\" beside"},
      {"CDlgEditItemMonster", "", "[Carried Items] button \"A\" beside"},
      {"CDlgEditItemMonster", "", "[Carried Items] button \"D\" beside"},
      {"CDlgEditItemMonster", "", "again 4", 7},
      {"CDlgEditItemStandard", "", "[Tile Position] radio: NW, N, NE, W, C, E, SW, S, SE"},
      {"CDlgEditItemStandard", "", "[Runes] check \"\""},
      {"CDlgEditItemStandard", "", "[Runes] check \"\" beside", 5},
      {"CDlgEditItemStandard", "", "again 6", 3},
      {"CDlgEditItemStandard", "", "[Charge] number"},
      {"CDlgEditItemStandard", "", "[Lifetime] number"},
      {"CDlgEditItemStandard", "", "[Additional Descriptive Text] reference"},
      {"CDlgEditItemStandardScroll", "", "[Tile Position] radio: NW, N, NE, W, C, E, SW, S, SE"},
      {"CDlgEditItemStandardScroll", "", "[Runes] check \"\""},
      {"CDlgEditItemStandardScroll", "", "[Runes] check \"\" beside", 5},
      {"CDlgEditItemStandardScroll", "", "again 6", 3},
      {"CDlgEditItemStandardScroll", "", "[Scroll Text] reference"},
      {"CDlgEditItemStandardChest", "", "[Tile Position] radio: NW, N, NE, W, C, E, SW, S, SE"},
      {"CDlgEditItemStandardChest", "", "[Runes] check \"\""},
      {"CDlgEditItemStandardChest", "", "[Runes] check \"\" beside", 5},
      {"CDlgEditItemStandardChest", "", "again 6", 3},
      {"CDlgEditItemStandardChest", "", "[Held Items] read-only text"},
      {"CDlgEditItemStandardChest", "", "[Held Items] button \"E\" beside"},
      {"CDlgEditItemStandardChest", "", "[Held Items] button \"A\" beside"},
      {"CDlgEditItemStandardChest", "", "[Held Items] button \"D\" beside"},
      {"CDlgEditItemStandardChest", "", "again 4", 7},
      // The floor trigger. The fixture's triggers hold targets in their
      // first rows, whose A buttons read E.
      {"CDlgEditItemFloorTrigger", "", "[State] radio: Active, Inactive"},
      {"CDlgEditItemFloorTrigger", "", "[Operated By] reference"},
      {"CDlgEditItemFloorTrigger", "", "[Operated By] radio: On trigger only, Over trigger only, On and over trigger"},
      {"CDlgEditItemFloorTrigger", "", "[Action] radio: None, Activate, Deactivate, Toggle, Release, Destroy"},
      {"CDlgEditItemFloorTrigger", "", "[Sound] reference"},
      {"CDlgEditItemFloorTrigger", "", "[Targets] read-only text"},
      {"CDlgEditItemFloorTrigger", "", "[Targets] button \"E\" beside"},
      {"CDlgEditItemFloorTrigger", "", "[Targets] button \"D\" beside"},
      {"CDlgEditItemFloorTrigger", "", "again 3", 1},
      {"CDlgEditItemFloorTrigger", "", "[Targets] read-only text"},
      {"CDlgEditItemFloorTrigger", "", "[Targets] button \"A\" beside"},
      {"CDlgEditItemFloorTrigger", "", "[Targets] button \"D\" beside"},
      {"CDlgEditItemFloorTrigger", "", "again 3", 5},
      {"CDlgEditItemFloorTrigger", "", "[Probability (%)] number"},
      {"CDlgEditItemFloorTrigger", "", "[Delay (1/6s)] number"},
      {"CDlgEditItemFloorTrigger", "", "[Other Options] check \"Disable Self\""},
      {"CDlgEditItemFloorTrigger", "", "[Other Options] check \"Constant Weight\""},
      {"CDlgEditItemFloorTrigger", "", "[Operated Bys Direction] radio: North, East, South, West, Any"},
      // The wall's triggers: the plain wall item, the mirror, the counter and the relay.
      {"CDlgEditItemWall", "", "[Tile Position] radio: NW, N, NE, W, C, E, SW, S, SE"},
      {"CDlgEditItemWall", "", "[State] radio: Visible, Invisible"},
      {"CDlgEditItemWall", "", "check \"Item Is A Trigger?\""},
      {"CDlgEditItemWall", "", "[Operated By] reference"},
      {"CDlgEditItemWall", "", "[Action] radio: None, Activate, Deactivate, Toggle, Release, Destroy"},
      {"CDlgEditItemWall", "", "[Sound] reference"},
      {"CDlgEditItemWall", "", "[Targets] read-only text"},
      {"CDlgEditItemWall", "", "[Targets] button \"E\" beside"},
      {"CDlgEditItemWall", "", "[Targets] button \"D\" beside"},
      {"CDlgEditItemWall", "", "again 3", 2},
      {"CDlgEditItemWall", "", "[Targets] read-only text"},
      {"CDlgEditItemWall", "", "[Targets] button \"A\" beside"},
      {"CDlgEditItemWall", "", "[Targets] button \"D\" beside"},
      {"CDlgEditItemWall", "", "again 3", 4},
      {"CDlgEditItemWall", "", "[Probability (%)] number"},
      {"CDlgEditItemWall", "", "[Delay (1/6s)] number"},
      {"CDlgEditItemWall", "", "[Other Options] check \"Destroy Item\""},
      {"CDlgEditItemWall", "", "[Other Options] check \"Store Item\""},
      {"CDlgEditItemWall", "", "[Other Options] check \"Constant Weight\""},
      {"CDlgEditItemWall", "", "[Other Options] check \"Disable Self\""},
      {"CDlgEditItemWall", "", "[Other Options] check \"Alternate State\""},
      {"CDlgEditItemWallMirror", "", "[Tile Position] radio: NW, N, NE, W, C, E, SW, S, SE"},
      {"CDlgEditItemWallMirror", "", "[State] radio: Visible, Invisible"},
      {"CDlgEditItemWallMirror", "", "[Holds] reference"},
      {"CDlgEditItemWallMirror", "", "check \"Item Is A Trigger?\""},
      {"CDlgEditItemWallMirror", "", "[Action] radio: None, Activate, Deactivate, Toggle, Release, Destroy"},
      {"CDlgEditItemWallMirror", "", "[Sound] reference"},
      {"CDlgEditItemWallMirror", "", "[Other Options] check \"Disable Self\""},
      {"CDlgEditItemWallMirror", "", "[Other Options] check \"Constant Weight\""},
      {"CDlgEditItemWallMirror", "", "[Other Options] check \"Alternate State\""},
      {"CDlgEditItemWallMirror", "", "[Probability (%)] number"},
      {"CDlgEditItemWallMirror", "", "[Delay (1/6s)] number"},
      {"CDlgEditItemWallMirror", "", "[Targets] read-only text"},
      {"CDlgEditItemWallMirror", "", "[Targets] button \"A\" beside"},
      {"CDlgEditItemWallMirror", "", "[Targets] button \"D\" beside"},
      {"CDlgEditItemWallMirror", "", "again 3", 7},
      {"CDlgEditItemWallCounter", "", "[Count] number"},
      {"CDlgEditItemWallCounter", "", "[Action] radio: None, Activate, Deactivate, Toggle, Release, Destroy"},
      {"CDlgEditItemWallCounter", "", "[Probability (%)] number"},
      {"CDlgEditItemWallCounter", "", "[Delay (1/6s)] number"},
      {"CDlgEditItemWallCounter", "", "check \"Disable Self\""},
      {"CDlgEditItemWallCounter", "", "[Targets] read-only text"},
      {"CDlgEditItemWallCounter", "", "[Targets] button \"E\" beside"},
      {"CDlgEditItemWallCounter", "", "[Targets] button \"D\" beside"},
      {"CDlgEditItemWallCounter", "", "again 3", 1},
      {"CDlgEditItemWallCounter", "", "[Targets] read-only text"},
      {"CDlgEditItemWallCounter", "", "[Targets] button \"A\" beside"},
      {"CDlgEditItemWallCounter", "", "[Targets] button \"D\" beside"},
      {"CDlgEditItemWallCounter", "", "again 3", 5},
      {"CDlgEditItemWallRelay", "",
       "radio: Number:, Value of Item:, Triggering:, Party:, Character:, Object: each opening a line"},
      {"CDlgEditItemWallRelay", "", "text"},
      {"CDlgEditItemWallRelay", "", "reference"},
      {"CDlgEditItemWallRelay", "", "combo", 3},
      {"CDlgEditItemWallRelay", "", "reference"},
      {"CDlgEditItemWallRelay", "", "combo \"Operation:\""},
      {"CDlgEditItemWallRelay", "",
       "radio: Number:, Value of Item:, Triggering:, Party:, Character:, Object: each opening a line"},
      {"CDlgEditItemWallRelay", "", "text"},
      {"CDlgEditItemWallRelay", "", "reference"},
      {"CDlgEditItemWallRelay", "", "combo", 3},
      {"CDlgEditItemWallRelay", "", "reference"},
      {"CDlgEditItemWallRelay", "",
       "[Alter Triggered Actions Target Location?] radio: None, Clockwise, Anti-clockwise, "
       "180, Rotate North, Rotate East, Rotate South, Rotate West, Move Forward, Move Back, "
       "Move Left, Move Right, Move North, Move East, Move South, Move West"},
      {"CDlgEditItemWallRelay", "", "[Action] radio: None, Activate, Deactivate, Toggle, Release, Destroy"},
      {"CDlgEditItemWallRelay", "", "[Targets] read-only text"},
      {"CDlgEditItemWallRelay", "", "[Targets] button \"E\" beside"},
      {"CDlgEditItemWallRelay", "", "[Targets] button \"D\" beside"},
      {"CDlgEditItemWallRelay", "", "again 3", 1},
      {"CDlgEditItemWallRelay", "", "[Targets] read-only text"},
      {"CDlgEditItemWallRelay", "", "[Targets] button \"A\" beside"},
      {"CDlgEditItemWallRelay", "", "[Targets] button \"D\" beside"},
      {"CDlgEditItemWallRelay", "", "again 3", 5},
      {"CDlgEditItemWallRelay", "", "[Probability (%)] number"},
      {"CDlgEditItemWallRelay", "", "[Delay (1/6s)] number"},
      {"CDlgEditItemWallRelay", "", "check \"Disable Self\""},
      // The wall items of one page.
      {"CDlgEditItemWallAction", "", "reference \"Action:\""},
      {"CDlgEditItemWallAction", "", "reference \"Object 1:\""},
      {"CDlgEditItemWallAction", "", "reference \"Object 2:\""},
      {"CDlgEditItemWallAction", "", "number \"Strength:\""},
      {"CDlgEditItemWallShooter", "", "[Tile Position] radio: NW, N, NE, W, C, E, SW, S, SE"},
      {"CDlgEditItemWallShooter", "", "[Type] radio: Single, Left, Right, Double"},
      {"CDlgEditItemWallShooter", "", "[Shoots] reference"},
      {"CDlgEditItemWallShooter", "", "[Strength] number"},
      {"CDlgEditItemWallShooter", "", "[Charge] number"},
      {"CDlgEditItemWallShooter", "", "[Recharge] number"},
      {"CDlgEditItemWallShooter", "", "[Sound] reference"},
      {"CDlgEditItemWallSound", "", "[Sound] reference"},
      {"CDlgEditItemWallSound", "", "[Sound] check \"Loop\""},
      {"CDlgEditItemWallSound", "", "[Scope] radio: Dungeon, Level"},
      {"CDlgEditItemWallSpeech", "", "[Text] reference"},
      {"CDlgEditItemWallSpeech", "", "[Type] radio: Party, Info, System"},
      {"CDlgEditItemWallText", "", "[Tile Position] radio: NW, N, NE, W, C, E, SW, S, SE"},
      {"CDlgEditItemWallText", "", "[State] radio: Visible, Invisible"},
      {"CDlgEditItemWallText", "", "[Text] reference"},
      {"CDlgEditItemWallWallset", "", "[State] radio: Visible, Invisible"},
      {"CDlgEditItemWallWallset", "", "[Wallset] reference"},
      {"CDlgEditItemWallShop", "", "[State] radio: Open, Closed"},
      {"CDlgEditItemWallShopCurrency", "", "[State] radio: Accepted, Not accepted"},
      {"CDlgEditItemWallShopCurrency", "", "[Currency Object] reference"},
      {"CDlgEditItemWallShopCurrency", "", "[Value] number"},
      {"CDlgEditItemWallShopFront", "", "[State] radio: Visible, Invisible"},
      {"CDlgEditItemWallShopFront", "", "[Tile Position] radio: NW, N, NE, W, C, E, SW, S, SE"},
      {"CDlgEditItemWallShopFront", "", "[Shop] reference"},
      {"CDlgEditItemWallShopStock", "", "[State] radio: Visible, Invisible"},
      {"CDlgEditItemWallShopStock", "", "[Stock Object] reference"},
      {"CDlgEditItemWallShopStock", "", "number \"Value (Buy)\""},
      {"CDlgEditItemWallShopStock", "", "number \"Value (Haggle)\""},
      {"CDlgEditItemWallShopStock", "", "number \"Value (Sell)\""},
      {"CDlgEditItemWallShopStock", "", "number \"Stock Level\""},
      // The info screen: its own controls, then a page per slot.
      {"CDlgEditItemWallInfoScreen", "", "reference \"Background:\""},
      {"CDlgEditItemWallInfoScreen", "", "reference \"Foreground 1:\""},
      {"CDlgEditItemWallInfoScreen", "", "reference \"Foreground 2:\""},
      {"CDlgEditItemWallInfoScreen", "", "reference \"Foreground 3:\""},
      {"CDlgEditItemWallInfoScreen", "", "reference \"Foreground 4:\""},
      {"CDlgEditItemWallInfoScreen", "", "label \"Mouse:\""},
      {"CDlgEditItemWallInfoScreen", "", "check \"\" beside"},
      {"CDlgEditItemWallInfoScreen", "", "number \"Fade In:\""},
      {"CDlgEditItemWallInfoScreen", "", "number \"Fade Out:\""},
      {"CDlgEditItemWallInfoScreen", " Timeout ", "reference \"Action:\""},
      {"CDlgEditItemWallInfoScreen", " Timeout ", "reference \"Object 1:\""},
      {"CDlgEditItemWallInfoScreen", " Timeout ", "reference \"Object 2:\""},
      {"CDlgEditItemWallInfoScreen", " Timeout ", "number \"Strength:\""},
      {"CDlgEditItemWallInfoScreen", " Timeout ", "number \"Duration:\""},
  };
  std::map<std::string, std::vector<Shown>> expected;
  // The info screen's seven button pages are alike.
  std::vector<Row> buttonPages;
  std::vector<std::string> buttonCaptions;
  for (int button = 1; button <= 7; ++button) buttonCaptions.push_back(" Button " + std::to_string(button) + " ");
  for (const std::string& caption : buttonCaptions) {
    for (const char* control : {"reference \"Action:\"", "reference \"Object 1:\"", "reference \"Object 2:\"",
                                "number \"Strength:\"", "reference \"Bitmap:\""}) {
      buttonPages.push_back({"CDlgEditItemWallInfoScreen", caption.c_str(), control});
    }
  }
  std::vector<Row> all(std::begin(rows), std::end(rows));
  all.insert(all.end(), buttonPages.begin(), buttonPages.end());
  for (const Row& row : all) {
    std::vector<Shown>& list = expected[row.dialog];
    if (strncmp(row.control, "again ", 6) == 0) {
      const size_t last = static_cast<size_t>(std::stoi(row.control + 6));
      ASSERT_LE(last, list.size()) << row.dialog;
      const std::vector<Shown> repeated(list.end() - static_cast<std::ptrdiff_t>(last), list.end());
      for (int n = 0; n < row.times; ++n) list.insert(list.end(), repeated.begin(), repeated.end());
      continue;
    }
    for (int n = 0; n < row.times; ++n) list.push_back({row.page, row.control});
  }
  for (const auto& [name, list] : expected) {
    SCOPED_TRACE(name);
    if (dialogs.count(name) == 0) {
      ADD_FAILURE() << "no maker";
      continue;
    }
    const auto& make = dialogs.at(name);
    std::unique_ptr<EditDialogModel> model = make();
    ASSERT_NE(model, nullptr);
    model->OnInitDialog();
    const std::vector<Shown> shown = Controls(*model);
    EXPECT_TRUE(shown == expected[name]) << name << " listed:\n"
                                         << Listed(expected[name]) << "shown:\n"
                                         << Listed(shown);
    model->OnCancel();
  }
}

}  // namespace
