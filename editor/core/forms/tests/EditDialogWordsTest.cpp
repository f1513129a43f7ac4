// The dialogs' own words: the captions, labels and group titles of their
// controls as the models give them to the views, read from one table over
// the module dialogs, the item dialogs, the object type editors and the
// resource editors.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "editor/core/itemdialogs/EditItemDispatch.h"
#include "editor/core/itemdialogs/EditItemFieldTable.h"
#include "editor/core/managers/VyrEditDlgNewSound.h"
#include "editor/core/managers/VyrEditDlgNewSpell.h"
#include "editor/core/managers/VyrEditDlgNewWallset.h"
#include "editor/core/moduledialogs/VyrEditDlgEditLevel.h"
#include "editor/core/moduledialogs/VyrEditDlgEditMain.h"
#include "editor/core/moduledialogs/VyrEditDlgEditSlots.h"
#include "editor/core/objecttypes/VyrEditDlgNewObject.h"
#include "editor/core/tests/EditAllKindsFixture.h"
#include "editor/core/tests/EditDialogsFixture.h"

namespace {

const char* const kindNames[] = {"text", "number", "check", "radio", "reference", "list", "combo", "button",
                                 "label", "picture"};

// The control as the user reads it: its group, kind and text, the boxes
// of a radio group's buttons, the control it stands beside, and its row
// and column on a page of columns.
std::string Describe(const EditFormPage& page, size_t index) {
  const EditField& field = page.fields[index];
  std::string text = field.group.empty() ? "" : "[" + field.group + "] ";
  text += kindNames[static_cast<int>(field.kind)];
  text += " \"" + field.label + "\"";
  size_t button = 0;
  for (const EditRadioSection& section : field.sections) {
    text += " (" + section.caption + ":";
    for (int32_t n = 0; n < section.buttons && button < field.items.size(); ++n) {
      text += (n == 0 ? " " : ",") + field.items[button++];
    }
    text += ")";
  }
  if (field.beside && index > 0) text += " beside \"" + page.fields[index - 1].label + "\"";
  if (page.columns > 1) {
    const size_t columns = static_cast<size_t>(page.columns);
    text += " at " + std::to_string(index / columns) + "," + std::to_string(index % columns);
  }
  return text;
}

// The control a test hook would name: by its name first, else its label.
int32_t Handle(const EditFormPage& page, const std::string& handle) {
  for (size_t n = 0; n < page.fields.size(); ++n) {
    if (page.fields[n].name == handle) return static_cast<int32_t>(n);
  }
  return page.FindField(handle);
}

// A dialog's pages by tab caption; its own controls under "".
std::map<std::string, const EditFormPage*> Pages(EditDialogModel& model) {
  std::map<std::string, const EditFormPage*> pages;
  if (auto* table = dynamic_cast<CDlgEditItemTable*>(&model)) pages[""] = &table->page;
  if (auto* form = dynamic_cast<EditFormDialog*>(&model)) {
    pages[""] = &form->own;
    if (form->sheet != nullptr) {
      for (const EditFormPage* page : form->sheet->pages) pages[page->caption] = page;
    }
  }
  return pages;
}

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

  std::unique_ptr<EditDialogModel> ItemDialog(const char* dialog, const char* identifier) {
    const ItemRecord& item = module->items[Named(identifier)];
    static const bool allowed[EditTilePositionCount] = {};
    const EditItemDialogFactory factory = EditFindItemDialog(dialog);
    EXPECT_NE(factory, nullptr) << dialog;
    return factory(EditItemDialogSetup{data.get(), module.get(), item.number, item.x, item.y, item.level, allowed});
  }

  std::unique_ptr<EditDialogModel> ObjectEditor(int32_t kind) {
    objectRecord.definition.uniqueId = -1;
    return std::make_unique<CDlgNewObject>(*NewObjectKindOf(kind), objectRecord);
  }

  EditMainData mainData{};
  EditDescriptionData description{};
  ModuleObjectRecord objectRecord{};
  ModuleSpellRecord spellRecord{};
  ModuleWallsetRecord wallsetRecord{};
  ModuleSoundRecord playlistRecord{};
};

TEST_F(EditDialogWordsTest, EveryDialogShowsItsOwnWords) {
  const std::map<std::string, std::function<std::unique_ptr<EditDialogModel>()>> dialogs = {
      {"main", [this] { return std::make_unique<CDlgEditMain>(mainData); }},
      {"text strings",
       [] {
         return std::make_unique<CDlgEditSlots>("CDlgEditTextStrings", "Edit Text Strings", EditSlotKind::Text,
                                                EditTextStringTabs());
       }},
      {"description", [this] { return std::make_unique<CDlgEditDescription>(description); }},
      {"level", [this] { return std::make_unique<CDlgEditLevel>(*module->levels[0], 0); }},
      {"secret", [this] { return ItemDialog("CDlgEditItemFloorSecret", "secret"); }},
      {"teleporter", [this] { return ItemDialog("CDlgEditItemFloorTeleporter", "portal"); }},
      {"info screen", [this] { return ItemDialog("CDlgEditItemWallInfoScreen", "screen"); }},
      {"action", [this] { return ItemDialog("CDlgEditItemWallAction", "lamp_action"); }},
      {"spell type", [this] { return ObjectEditor(ObjectKindSpell); }},
      {"cloud type", [this] { return ObjectEditor(ObjectKindCloud); }},
      {"door type", [this] { return ObjectEditor(ObjectKindDoor); }},
      {"monster type", [this] { return ObjectEditor(ObjectKindMonster); }},
      {"floor type", [this] { return ObjectEditor(ObjectKindFloor); }},
      {"standard type", [this] { return ObjectEditor(ObjectKindStandard); }},
      {"playlist", [this] { return std::make_unique<CDlgNewPlaylist>(playlistRecord); }},
      {"wallset", [this] { return std::make_unique<CDlgNewWallset>(wallsetRecord); }},
      {"spell", [this] { return std::make_unique<CDlgNewSpell>(spellRecord); }},
  };
  const struct {
    const char* dialog;
    const char* page;    // the tab's caption; "" for the dialog's own controls
    const char* handle;  // the control's name, else its label
    const char* shown;
  } cases[] = {
      {"main", "  General  ", "Select Entrance Location", "[Entrance Location] button \"Select Location\""},
      {"main", "  General  ", "Entrance Location", "[Entrance Location] radio \"\""},
      {"main", "  General  ", "Select Import Location", "[Import Location] button \"Select Location\""},
      {"main", "  General  ", "Import Location", "[Import Location] radio \"\""},
      // Two columns of eight rows; the sixth row's left cell stays empty.
      {"text strings", "  Stats  ", "Mana:", "reference \"Mana:\" at 2,0"},
      {"text strings", "  Stats  ", "Dexterity:", "reference \"Dexterity:\" at 2,1"},
      {"text strings", "  Stats  ", "Wisdom:", "reference \"Wisdom:\" at 3,1"},
      {"text strings", "  Stats  ", "Fighter:", "reference \"Fighter:\" at 4,0"},
      {"text strings", "  Stats  ", "Anti-fire:", "reference \"Anti-fire:\" at 4,1"},
      {"text strings", "  Stats  ", "Anti-magic:", "reference \"Anti-magic:\" at 5,1"},
      {"text strings", "  Stats  ", "Priest:", "reference \"Priest:\" at 6,0"},
      {"text strings", "  Stats  ", "Wizard:", "reference \"Wizard:\" at 7,0"},
      {"description", "", "Title:", "[Text] reference \"Title:\""},
      {"description", "", "Body:", "[Text] reference \"Body:\""},
      {"description", "", "Credit:", "[Text] reference \"Credit:\""},
      {"level", "", "Width:", "[Size] number \"Width:\""},
      {"level", "", "Offset Width:", "[Offset] number \"Width:\""},
      {"level", "", "Offset Length:", "[Offset] number \"Length:\""},
      {"secret", "", "Text:", "[Discovery] reference \"Text:\""},
      {"secret", "", "Sound:", "[Discovery] reference \"Sound:\""},
      {"teleporter", "", "Rotation / Destination",
       "radio \"\" (Rotation: None,Right,180 degrees,Left) (Destination: North,East,South,West)"},
      {"info screen", "", "Mouse:", "check \"\" beside \"Mouse:\""},
      {"action", "", "Object 1:", "reference \"Object 1:\""},
      {"action", "", "Object 2:", "reference \"Object 2:\""},
      {"action", "", "Strength:", "number \"Strength:\""},
      {"spell type", "Bitmaps", "Flying From:", "[Dungeon Bitmaps] reference \"Flying From:\""},
      {"spell type", "Bitmaps", "Flying Side:", "[Dungeon Bitmaps] reference \"Flying Side:\""},
      {"cloud type", "Bitmaps", "Front:", "[Dungeon Bitmaps] reference \"Front:\""},
      {"cloud type", "Bitmaps", "Haze 3:", "[Dungeon Bitmaps] reference \"Haze 3:\""},
      {"door type", "Bitmaps", "Front:", "[Dungeon Bitmap] reference \"Front:\""},
      {"door type", "Sounds", "Open:", "[Sound] reference \"Open:\""},
      {"door type", "Sounds", "Obstructed:", "[Sound] reference \"Obstructed:\""},
      {"door type", "Sounds", "Force:", "[Sounds When Hit By...] reference \"Force:\""},
      {"door type", "Sounds", "Wam Ni:", "[Sounds When Hit By...] reference \"Wam Ni:\""},
      {"monster type", "Sounds", "Movement:", "[Sounds] reference \"Movement:\""},
      {"monster type", "Sounds", "Attack:", "[Sounds] reference \"Attack:\""},
      {"monster type", "Sounds", "Force:", "[Sounds When Hit By...] reference \"Force:\""},
      {"floor type", "Other", "Strength:", "[Default Values] number \"Strength:\""},
      {"floor type", "Other", "Movable:", "[Movability] check \"Movable:\""},
      {"standard type", "Bonuses", "Fighter:", "[Experience] number \"Fighter:\""},
      {"standard type", "Bonuses", "Wizard:", "[Experience] number \"Wizard:\""},
      {"standard type", "Bonuses", "Health:", "[Stats] number \"Health:\""},
      {"standard type", "Bonuses", "Mana:", "[Stats] number \"Mana:\""},
      {"standard type", "Bonuses", "Strength:", "[Attributes] number \"Strength:\""},
      {"standard type", "Bonuses", "Anti-Fire:", "[Attributes] number \"Anti-Fire:\""},
      {"standard type", "Bonuses", "Anti-Hunger:", "[Hidden Attributes (%)] number \"Anti-Hunger:\""},
      {"standard type", "Bonuses", "Recovery Asleep:", "[Hidden Attributes (%)] number \"Recovery Asleep:\""},
      {"standard type", "Bonuses", "Food:", "[Other] number \"Food:\""},
      {"standard type", "Bonuses", "Attack (%):", "[Other] number \"Attack (%):\""},
      {"standard type", "Shape", "Head", "[Object Fits On] check \"Head\""},
      {"standard type", "Shape", "Missile", "[Object Fits On] check \"Missile\""},
      {"standard type", "Shape", "When In Left Hand", "[Object Is Equipped?] check \"When In Left Hand\""},
      {"standard type", "Shape", "When In Right Hand", "[Object Is Equipped?] check \"When In Right Hand\""},
      {"standard type", "Shape", "Removable", "[Object Can Be Unequiped?] check \"Removable\""},
      {"standard type", "Other", "Rune 1", "[Default Runes] check \"\""},
      {"standard type", "Other", "Rune 2", "[Default Runes] check \"\" beside \"\""},
      {"standard type", "Other", "Rune 24", "[Default Runes] check \"\" beside \"\""},
      {"playlist", "", "Frame 1:", "[Frames] reference \"Frame 1:\""},
      {"playlist", "", "Frame 16:", "[Frames] reference \"Frame 16:\""},
      {"wallset", "Left", "Alternate Left 1:", "[Alternate Left Bitmaps] reference \"Left 1:\""},
      {"wallset", "Left", "Alternate Left 3:", "[Alternate Left Bitmaps] reference \"Left 3:\""},
      {"wallset", "Side", "Alternate Side 0:", "[Alternate Side Bitmaps] reference \"Side 0:\""},
      {"wallset", "Side", "Alternate Side 3:", "[Alternate Side Bitmaps] reference \"Side 3:\""},
      {"wallset", "Side", "Alternate Far 3:", "[Alternate Side Bitmaps] reference \"Far 3:\""},
      {"wallset", "Other", "Window Bitmap:", "[Window] reference \"Bitmap:\""},
      {"wallset", "Other", "Shading Bitmap:", "[Background Shading] reference \"Bitmap:\""},
      {"wallset", "Other", "Font Bitmap:", "[Font] reference \"Bitmap:\""},
      {"spell", "Cast Spell Sounds", "XA:", "reference \"XA:\""},
      {"spell", "Failed Spell Sounds", "VAS:", "reference \"VAS:\""},
      {"spell", "Recovery Time After Casting", "MOR:", "number \"MOR:\""},
  };
  std::map<std::string, std::unique_ptr<EditDialogModel>> built;
  for (const auto& expected : cases) {
    SCOPED_TRACE(std::string(expected.dialog) + " / " + expected.page + " / " + expected.handle);
    std::unique_ptr<EditDialogModel>& model = built[expected.dialog];
    if (model == nullptr) model = dialogs.at(expected.dialog)();
    ASSERT_NE(model, nullptr);
    const auto pages = Pages(*model);
    const auto page = pages.find(expected.page);
    if (page == pages.end()) {
      ADD_FAILURE() << "no page";
      continue;
    }
    const int32_t control = Handle(*page->second, expected.handle);
    if (control < 0) {
      ADD_FAILURE() << "no control";
      continue;
    }
    EXPECT_EQ(Describe(*page->second, static_cast<size_t>(control)), expected.shown);
  }
}

}  // namespace
