// The dialogs' own controls, complete: every control each dialog shows, in
// the order its view lays them out, with its page, the group box it stands
// in, its kind and its words. A control the list does not name, a missing
// one, a label where a group box belongs or a page too many fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "editor/core/EditDialogNames.h"
#include "editor/core/checks/EditVerifyRows.h"
#include "editor/core/itemdialogs/EditItemDialogTable.h"
#include "editor/core/itemdialogs/EditItemFieldTable.h"
#include "editor/core/itemdialogs/VyrEditDlgEdit.h"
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
#include "editor/core/moduledialogs/EditFindList.h"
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
#include "editor/core/moduledialogs/VyrEditDlgLevelSelect.h"
#include "editor/core/moduledialogs/VyrEditDlgRandom.h"
#include "editor/core/objecttypes/VyrEditDlgNewObject.h"
#include "editor/core/objecttypes/VyrEditDlgNewObjects.h"
#include "editor/core/pickers/VyrEditDlgSelectAction.h"
#include "editor/core/pickers/VyrEditDlgSelectBitmap.h"
#include "editor/core/pickers/VyrEditDlgSelectCharacter.h"
#include "editor/core/pickers/VyrEditDlgSelectLocation.h"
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
  // A page inside another page's inner sheet is named by its path, the captions joined with a
  // slash, as in "Convert/  Death  ". The blanks that belong to a caption are kept, so a caption
  // that gains or loses one no longer matches its list.
  std::string page;
  std::string control;
  // With this, two whole vectors can be compared by ==, which demands the same length and the same
  // order as well as equal strings. A control that merely moved therefore fails just as a missing
  // one does.
  bool operator==(const Shown& other) const { return page == other.page && control == other.control; }
};

// The leading blank lets the result be appended straight to a kind's word. Empty text still yields
// a pair of quotes, which is how a check box without words comes out as check "" and not as plain
// check.
std::string Quoted(const std::string& text) { return " \"" + text + "\""; }

// A picture's caption without the shrink it shows ("Preview (50%)").
std::string Caption(const std::string& caption) {
  // The text is cut only if it also ends in "%)", so "Preview (50%)" becomes "Preview" while a
  // caption such as "Value (Buy)" stays whole. The test for npos comes first on purpose: once " ("
  // has been found the caption has at least two characters, so back() and the index size() - 2 are
  // valid, and an empty caption does not reach them.
  const size_t shrink = caption.find(" (");
  return shrink != std::string::npos && caption.back() == ')' && caption[caption.size() - 2] == '%'
             ? caption.substr(0, shrink)
             : caption;
}

// Turns one field into its kind and words, the part of an entry after the group. The kinds fall in
// two sorts: check, button, label and picture return from inside the switch with their label
// quoted even when it is empty, while text, number, reference, list and combo only set words and
// get the label at the end if there is one. A radio group returns from its own case, because its
// label goes in front as a box caption and its buttons take the place of quoted words.
std::string Words(const EditField& field) {
  std::string words;
  // There is no default case. A kind added to EditFieldKind without a case here would leave words
  // empty, and its entry would then hold at most the quoted label, with nothing to say what kind
  // of control it is.
  switch (field.kind) {
    case EditFieldKind::Text:
      // The flag is part of the entry, so a box that becomes editable, or stops being so, fails
      // the comparison although its label and place are the same.
      words = field.readOnly ? "read-only text" : "text";
      break;
    case EditFieldKind::Number:
      words = field.readOnly ? "read-only number" : "number";
      break;
    case EditFieldKind::Check:
      // Returning here keeps an empty label visible. The boxes for runes have no words of their
      // own and are expected as check "", which the shared return at the end would shorten to
      // check.
      return "check" + Quoted(field.label);
    case EditFieldKind::Radio: {
      // A radio group with a caption stands in a box of its own.
      words = field.label.empty() ? "radio:" : "[" + field.label + "] radio:";
      // One index runs through all the items, across the sections and on into the loop after them.
      // Sections hold only a caption and a number of buttons, so their order alone decides which
      // items fall to which. The teleporter's eight items, split four and four, give "radio:
      // (Rotation: None, Right, 180 degrees, Left) (Destination: North, East, South, West)".
      size_t button = 0;
      for (const EditRadioSection& section : field.sections) {
        words += " (" + section.caption + ":";
        // The second condition stops a section that claims more buttons than there are items left,
        // so the index cannot run past the end; such a section is simply listed with fewer
        // buttons. The blank before a section's first button follows the colon of its caption, and
        // the later ones are set off by commas.
        for (int32_t n = 0; n < section.buttons && button < field.items.size(); ++n) {
          words += (n == 0 ? " " : ", ") + field.items[button++];
        }
        words += ")";
      }
      // Picks up the buttons that no section claimed. For a group without sections the index is
      // still 0, so this loop lists every button and the first follows "radio:" after a blank.
      // After sections the index is above 0 and the remaining buttons are joined on with commas.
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
      // A button's group is not added here but by AddPage, so "[Size]" and the like stand in front
      // of the kind for every sort of field in the same way.
      return "button" + Quoted(field.label);
    case EditFieldKind::Label:
      return "label" + Quoted(field.label);
    case EditFieldKind::Picture:
      // The caption goes through Caption before it is quoted, because the shrink depends on the
      // picture being shown and would make the expected list depend on the fixture's images. A
      // picture without a caption gives picture "".
      return "picture" + Quoted(Caption(field.label));
  }
  // Unlike the kinds that returned earlier, these drop an empty label altogether: a reference
  // without words is listed as reference and not as reference "". The group box is often the only
  // caption such a control has.
  return field.label.empty() ? words : words + Quoted(field.label);
}

// Appends a page's fields in their order and then descends into its inner sheet, if it has one.
// The name is passed down so that the entries of an inner page carry the path to it, and the
// dialog's own page comes in under the empty name. Entries go to the end of shown, so the order of
// calls is the order of the list.
void AddPage(std::vector<Shown>& shown, const std::string& name, const EditFormPage& page) {
  // The index counts places and not entries, because the position on a page of several columns is
  // worked out from it below. Fields that are skipped still use up their number.
  for (size_t n = 0; n < page.fields.size(); ++n) {
    const EditField& field = page.fields[n];
    // An empty place of a page of placed rows shows nothing.
    if (page.columns > 1 && field.kind == EditFieldKind::Label && field.label.empty()) continue;
    // An entry is put together in a fixed order: group, kind and words, then "beside", then the
    // place. The expected strings are compared as a whole, so a change in this order would have to
    // be made in every table of the test.
    std::string control = field.group.empty() ? "" : "[" + field.group + "] ";
    control += Words(field);
    if (field.beside) control += " beside";
    if (page.columns > 1) {
      // Places are filled line by line. On a page of two columns field 5 gives 5 / 2 = 2 and 5 % 2
      // = 1, so it is listed as "at 2,1", the third line on the right. The cast only avoids mixing
      // signed and unsigned values; the branch is entered with more than one column, so there is
      // no division by zero.
      const size_t columns = static_cast<size_t>(page.columns);
      control += " at " + std::to_string(n / columns) + "," + std::to_string(n % columns);
    }
    shown.push_back({name, control});
  }
  // This ends the recursion for a page without pages of its own.
  if (page.innerSheet == nullptr) return;
  // The inner pages follow all the fields of the outer page, wherever the sheet is drawn. With the
  // outer name "Convert" and the inner caption "  Death  " the entries get the page "Convert/
  // Death  ", the form that the events helper of the test builds for the expected lists.
  for (const EditFormPage* inner : page.innerSheet->pages) AddPage(shown, name + "/" + inner->caption, *inner);
}

// A picker or manager: a list on each tab, then the boxes, pictures and
// buttons beside the tabs.
void AddSelect(std::vector<Shown>& shown, const CDlgSelect& picker) {
  // The sheet is dereferenced without a check, so a picker has to have one by the time it is
  // listed.
  const CDlgSelectSheet& sheet = *picker.Sheet();
  // The numbers in shown are indexes into sheet.pages, and the entries follow their order. A tab
  // that exists in pages but is not in shown gets no entry, so the expected list names the tabs
  // that are on view and not all that the sheet knows.
  for (int32_t page : sheet.shown) shown.push_back({sheet.pages[static_cast<size_t>(page)].caption, "list"});
  for (const SelectField& field : picker.fields) {
    // These boxes are described by SelectField and not by EditField, so the words are put together
    // again here in the same form that Words and AddPage use: group, kind, label, beside. The two
    // have to be kept alike, since the expected rows make no difference between them. A besideOf
    // of 0 or more marks a box that shares another's line.
    shown.push_back({"", (field.group.empty() ? "" : "[" + field.group + "] ") + "read-only text" +
                             (field.label.empty() ? "" : Quoted(field.label)) +
                             (field.besideOf >= 0 ? " beside" : "")});
  }
  // Pictures come after all the boxes and before the buttons, whatever their place on the screen,
  // so the expected lists of the pickers and managers keep to that order as well.
  for (const SelectPreview& preview : picker.previews)
    shown.push_back({"", "picture" + Quoted(Caption(preview.caption))});
  // A manager is also a CDlgSelect, so it gets here with its tabs, boxes and pictures already
  // listed. What differs is the buttons: a manager keeps a group with each one, so "Bitmap" can
  // stand once under "Add New..." and once under "Replace Current Selection With...".
  if (const auto* manager = dynamic_cast<const EditResourceManager*>(&picker)) {
    for (const EditManagerButton& button : manager->managerButtons) {
      shown.push_back({"", (button.group.empty() ? "" : "[" + button.group + "] ") + "button" + Quoted(button.label)});
    }
    // Leaving here keeps the picker's own Buttons() out of a manager's list. A manager whose
    // buttons should come from there would need them in managerButtons to be listed.
    return;
  }
  // A plain picker has one caption for all its buttons. In the picker for sounds it is "Preview",
  // which gives [Preview] button "Play" and [Preview] button "Stop"; with an empty caption the
  // brackets are left out.
  const std::string caption = picker.ButtonsCaption();
  for (const std::string& label : picker.Buttons()) {
    shown.push_back({"", (caption.empty() ? "" : "[" + caption + "] ") + "button" + Quoted(label)});
  }
}

// Lists an opened dialog by asking which kinds of model it is. The three tests are separate and
// not a chain of else, so a dialog that is more than one kind contributes its entries from each,
// in the order form, picker, page owner. A model that is none of them gives an empty list, which
// then fails against any expected row.
std::vector<Shown> Controls(EditDialogModel& model) {
  std::vector<Shown> shown;
  if (auto* form = dynamic_cast<EditFormDialog*>(&model)) {
    // The dialog's own controls come before the sheet even when they are drawn around it, and they
    // carry the empty page name that the expected rows give as "".
    AddPage(shown, "", form->own);
    if (form->sheet != nullptr) {
      for (const EditFormPage* page : form->sheet->pages) AddPage(shown, page->caption, *page);
    }
  }
  if (auto* picker = dynamic_cast<CDlgSelect*>(&model)) AddSelect(shown, *picker);
  // A page owner lends a page to a view of its own. It has no caption in the list, so its fields
  // look like a form's own controls, and an expected row cannot tell which of the two ways a
  // dialog is built.
  if (auto* paged = dynamic_cast<EditPageOwner*>(&model)) AddPage(shown, "", paged->Page());
  return shown;
}

// A list of rows that a view of its own draws with only OK (and Cancel)
// beside it: its column headings, or its rows where it has none.
template <typename Words>
std::vector<Shown> ListOf(const Words& words) {
  // The number 5 below is the length of "list:". While nothing has been added the size is 5 and
  // the first word follows after a blank; from then on the size is larger and a comma comes in
  // front. Two headings thus give "list: Item Reference, Item Location". Here Words is the type of
  // the sequence and hides the function of that name; its elements may be C strings or
  // std::string, as both can be appended.
  std::string list = "list:";
  for (const auto& word : words) list += std::string(list.size() > 5 ? ", " : " ") + word;
  // All the headings go into one entry with no page, so a heading that is added, renamed or moved
  // shows up as a difference in a single string and not in the number of entries.
  return {{"", list}};
}

// Writes a list for the message of a failed comparison, one entry a line and close to the layout
// of the expected rows. The dialog's name is left out, and quotes inside the words appear without
// the backslashes that the tables need, so a line has to be completed before it can serve as a
// row.
std::string Listed(const std::vector<Shown>& shown) {
  std::ostringstream text;
  for (const Shown& control : shown) text << "  {\"" << control.page << "\", \"" << control.control << "\"},\n";
  return text.str();
}

// A control of a dialog's list; a run of equal controls is one row, and
// "again N" repeats the dialog's last N controls (a row of boxes and
// buttons) so many times.
struct Row {
  // The key under which expected collects its lists. It has to be spelled exactly like the maker's
  // name in Dialogs() or the name in lists; another spelling starts a list of its own and is
  // reported as having no maker.
  const char* dialog;
  const char* page;
  // A plain pointer: the row does not own its words. String literals last long enough by
  // themselves, but words built at run time need an owner that outlives the rows, which is what
  // placedControls does in the test.
  const char* control;
  // For a plain control this is the number of copies in all. For "again N" it is the number of
  // further copies, on top of the controls already listed: one reference and one number followed
  // by "again 2" with 31 make 32 pairs, or 64 controls.
  int times = 1;
};

// A reference row of a page of placed rows: row R stands on line R / 2,
// even rows on the left and odd ones on the right.
struct PlacedRow {
  const char* dialog;
  const char* page;
  int row;
  const char* label;
};

// Gives the test a maker for every dialog, together with the records the dialogs edit. The makers
// capture this and hand the forms references or pointers to the members below, so a model must not
// outlive the fixture. gtest builds a new fixture for each test, but within a test the records are
// shared by all the dialogs that use them.
class EditDialogWordsTest : public EditAllKindsFixture<EditDialogsFixture> {
 protected:
  // The dialog of the first item on a tile that the dispatcher gives it.
  std::unique_ptr<EditDialogModel> ItemDialog(const char* dialog) {
    // The expectation only records a failure and lets the function go on, so the loop tests the
    // pointer again before it uses it. An unknown name then ends in the failure after the loop and
    // a null result.
    const EditItemDialogRow* row = EditFindItemDialog(dialog);
    EXPECT_NE(row, nullptr) << dialog;
    // Item 0 is not looked at. The search is from the lowest number up and stops at the first item
    // that fits, so the item used for a dialog changes if the fixture puts another suitable one in
    // front of it, and with it whatever the dialog shows of that item.
    for (int16_t number = 1; row != nullptr && number < ItemTableSize; ++number) {
      const ItemRecord& item = module->items[number];
      if (item.object == -1 || item.x == 0) continue;
      // The dispatcher makes the choice from the item itself, so a dialog is found only if some
      // item of the fixture really leads to it. The result goes into a member and not a local
      // variable, so it is still there when the function has returned; the next call overwrites
      // it.
      choice = EditChooseItemDialog(*module, number, item.x, item.y, item.level, false);
      // Rows are compared by address. That works as long as the dispatcher and EditFindItemDialog
      // both give pointers into the same table, and would fail for a copy of a row.
      if (choice.row != row) continue;
      return row->make(
          EditItemDialogSetup{data.get(), module.get(), number, item.x, item.y, item.level, choice.allowed, row});
    }
    // Reached when no item leads to the dialog. The tests stop at a null model, and this message
    // says which dialog lacked an item; a new item dialog needs an item of its kind in the
    // fixture.
    ADD_FAILURE() << "no item for " << dialog;
    return nullptr;
  }

  // Completes a form that has been constructed with its own arguments. It is a template so that
  // data and module are set on the form's real type before the pointer is turned into one to the
  // base, and both are in place before anyone calls OnInitDialog.
  template <typename Model>
  std::unique_ptr<EditDialogModel> Form(std::unique_ptr<Model> form) {
    form->data = data.get();
    form->module = module.get();
    return form;
  }

  // All the object type editors work on the one objectRecord, so the id is put back to -1 whenever
  // one is made, whatever an earlier dialog left there. The rest of the record is not reset. The
  // kind picks the description of the pages through NewObjectKindOf.
  std::unique_ptr<EditDialogModel> ObjectEditor(int32_t kind) {
    objectRecord.definition.uniqueId = -1;
    return Form(std::make_unique<CDlgNewObject>(*NewObjectKindOf(kind), objectRecord));
  }

  // Only data is set here. The pickers for characters and texts also take the module, so they have
  // makers of their own in the table below and do not go through this helper.
  template <typename Model>
  std::unique_ptr<EditDialogModel> Picker() {
    auto picker = std::make_unique<Model>();
    picker->data = data.get();
    return picker;
  }

  // Every dialog by the name its list goes by, made afresh.
  using Maker = std::function<std::unique_ptr<EditDialogModel>()>;
  // Builds the table of makers without making a dialog: nothing is constructed until a maker is
  // called, so a test can go through the names freely and have one model alive at a time. The keys
  // are the names that the expected rows use. The makers hold this, so the map is of use only
  // while the fixture lives.
  std::map<std::string, Maker> Dialogs() {
    std::map<std::string, Maker> dialogs = {
        {"main", [this] { return Form(std::make_unique<CDlgEditMain>(mainData)); }},
        {"description", [this] { return Form(std::make_unique<CDlgEditDescription>(description)); }},
        {"party", [this] { return Form(std::make_unique<CDlgEditParty>()); }},
        {"text strings",
         [this] {
           // The dialogs for texts, sounds and graphics are one class. The slot kind and the set
           // of tabs passed here are what tells them apart, so the lists of all three are checked
           // through the same code, and the pages of each come from the placed rows.
           return Form(std::make_unique<CDlgEditSlots>(EditDialogName::CDlgEditTextStrings, "Edit Text Strings",
                                                       EditSlotKind::Text, EditTextStringTabs()));
         }},
        {"audio",
         [this] {
           // The same class as for the text strings, with the sound slots and their tabs.
           return Form(std::make_unique<CDlgEditSlots>(EditDialogName::CDlgEditAudio, "Edit Audio", EditSlotKind::Sound,
                                                       EditAudioTabs()));
         }},
        {"graphics",
         [this] {
           // The same class again, with the bitmap slots; it has by far the longest list of placed
           // rows.
           return Form(std::make_unique<CDlgEditSlots>(EditDialogName::CDlgEditGraphics, "Edit Graphics",
                                                       EditSlotKind::Bitmap, EditGraphicsTabs()));
         }},
        {"characters",
         [this] {
           auto manager = std::make_unique<CDlgEditCharacters>();
           manager->data = data.get();
           manager->module = module.get();
           return manager;
         }},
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
           auto picker = std::make_unique<CDlgSelectCharacter>();
           picker->data = data.get();
           picker->module = module.get();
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
    // Every item dialog of the table, so that a new one needs its list.
    for (const EditItemDialogRow& row : EditItemDialogTable()) {
      // The pointer is copied out of the row so that the closure keeps the name and not the loop's
      // reference. It points to the characters held by the table, which therefore have to last as
      // long as the makers.
      const char* dialog = row.dialog;
      // The name of the table row serves three times: as the key here, as the argument by which
      // ItemDialog finds the row again, and as the dialog name in the expected rows. A row added
      // to the table gets its maker by itself, and the check at the end of the second test then
      // asks for its list.
      dialogs[dialog] = [this, dialog] { return ItemDialog(dialog); };
    }
    // These two are added by hand because no row of the table stands for them, and they are made
    // without data or module, unlike the dialogs before them.
    dialogs["tile contents"] = [] { return std::make_unique<CDlgEdit>(); };
    dialogs["select location"] = [] { return std::make_unique<CDlgSelectLocation>(); };
    return dialogs;
  }

  // Written by ItemDialog, which passes its allowed part on to the dialog. It describes the item
  // dialog made last, so two of them should not be open at once.
  EditItemDialogChoice choice;
  // The braces value-initialise this record and those that follow, so the dialogs start from
  // settled values and not from whatever the memory held. The forms get references to them and not
  // copies.
  EditMainData mainData{};
  EditDescriptionData description{};
  ModuleObjectRecord objectRecord{};
  ModuleSpellRecord spellRecord{};
  ModuleWallsetRecord wallsetRecord{};
  ModuleSoundRecord soundRecord{};
  // A playlist has the same record type as a sound, but a record of its own, so what one dialog
  // does to its record is not seen by the other. The bitmap and the animation are kept apart in
  // the same way.
  ModuleSoundRecord playlistRecord{};
  ModuleMethodRecord methodRecord{};
  ModuleBitmapRecord bitmapRecord{};
  ModuleBitmapRecord animationRecord{};
  CharacterRecord character{};
  // One hint serves several dialogs: it is the only entry of the list below, the selected hint of
  // the monster hints, and the record of the two paged hint editors.
  HintRecord hint{};
  // The dialogs for hints take an array of pointers and a count. This single pointer acts as that
  // array, hints points to it, and the count of 1 says that it has one entry. The count and the
  // pointers have to change together. Since they point into the fixture itself, a copy of the
  // fixture would still refer to the first one.
  HintRecord* hintList = &hint;
  HintRecord** hints = &hintList;
  // Passed by name to the dialogs for hints, along with hints, so the number of entries and the
  // array they stand in stay side by side.
  int32_t hintCount = 1;
  EndGameText endText{};
};

// Every dialog goes by a name of the tables of dialogs, and one they leave
// to the shared form view is a form.
TEST_F(EditDialogWordsTest, EveryDialogIsNamedInTheTablesOfDialogs) {
  // The makers run one after another, and the model made in one round is gone before the next
  // begins. The models are not opened here: the check needs their names and kinds and no filled
  // controls.
  for (const auto& [name, make] : Dialogs()) {
    const std::unique_ptr<EditDialogModel> dialog = make();
    // A null model ends the whole test and not just this round, since the next line dereferences
    // it. The name in the message is the key of the maker, which ItemDialog may already have
    // reported with its own reason.
    ASSERT_NE(dialog, nullptr) << name;
    ExpectListedDialog(*dialog);
  }
}

// The expected lists are put together from three tables before a dialog is opened: the plain rows,
// the placed rows, which are appended after them, and the groups of pages alike, which are
// inserted into the result. Each list is then compared as a whole with what the opened dialog
// shows. The last two loops check the other direction, so a dialog without a list fails just as a
// list without a dialog does.
TEST_F(EditDialogWordsTest, EveryDialogShowsWhatItsListNames) {
  // Taken once and kept const. It is looked up by name in the comparison and walked through again
  // at the end.
  const std::map<std::string, Maker> dialogs = Dialogs();
  // The dialogs of one list and their buttons alone.
  std::map<std::string, std::function<std::vector<Shown>()>> lists = {
      {"select item", [] { return ListOf(EditItemRowHeadings); }},
      {"find", [] { return ListOf(EditFindHeadings); }},
      {"verify", [] { return ListOf(EditVerifyHeadings); }},
      {"select level",
       [this] {
         // The dialog lives only inside this closure. That is enough, because ListOf copies the
         // rows into a string before it goes out of scope. It has to be opened first, since its
         // rows are read from the model and are not a constant like the headings of the other
         // three lists.
         CDlgLevelSelect select;
         select.data = data.get();
         select.module = module.get();
         select.OnInitDialog();
         return ListOf(select.rows);
       }},
  };
  // Rows are gathered by dialog name, so only their order within a dialog counts and the dialogs
  // may be mixed. Pages whose controls are alike and pages of placed rows are not written out here
  // but added from the tables below. "again N" counts expanded controls and not table rows: for
  // the runes the two rows before "again 6" stand for 1 + 5 = 6 checks, and three repeats bring
  // them to 24. In the same way "again 4" with 7 makes eight lines of a box and three buttons.
  const Row rows[] = {
      // Module settings.
      {"main", "", "reference \"Name:\""},
      {"main", "", "reference \"Author:\""},
      {"main", "", "reference \"Date:\""},
      {"main", "", "[End Game Conditions] radio: None, Fuse Umbrak, Escape"},
      {"main", "", "[Entrance Location] button \"Select Location\""},
      {"main", "", "[Entrance Location] radio: Facing North, Facing East, Facing South, Facing West"},
      {"main", "", "[Import Location] button \"Select Location\""},
      {"main", "", "[Import Location] radio: Facing North, Facing East, Facing South, Facing West"},
      {"main", "", "[Other] check \"Restrict Runes\""},
      {"main", "", "[Other] check \"Restrict Saves\""},
      {"main", "", "[Other] check \"Auto Equip\""},
      {"main", "", "[Maximum Party Size] radio: 1, 2, 3, 4"},
      {"main", "", "[Maximum Time] number"},
      {"main", "",
       "[Reincarnated Stats] radio: Half, Large Decrease, Medium Decrease, Small Decrease, No Change, "
       "Small Increase, Medium Increase, Large Increase, Double"},
      {"main", "",
       "[Reincarnated Attributes] radio: Half, Large Decrease, Medium Decrease, Small Decrease, No Change, "
       "Small Increase, Medium Increase, Large Increase, Double"},
      {"party", "", "reference", 4},
      {"description", "", "[Text] reference \"Title:\""},
      {"description", "", "[Text] reference \"Body:\""},
      {"description", "", "[Text] reference \"Credit:\""},
      {"end game text", "", "list"},
      {"end game text", "", "button \"Add Page\""},
      {"end game text", "", "button \"Delete Page\""},
      {"end game text", "", "button \"Edit Page\""},
      // Hints.
      {"location hints", "", "list"},
      {"location hints", "", "button \"Add\""},
      {"location hints", "", "button \"Edit\""},
      {"location hints", "", "button \"Delete\""},
      {"location hints", "", "[Hint Title] read-only text"},
      {"monster hints", "", "list"},
      {"monster hints", "", "button \"Add\""},
      {"monster hints", "", "button \"Edit\""},
      {"monster hints", "", "button \"Delete\""},
      {"monster hints", "", "[Hint Text] read-only text"},
      {"object hints", "", "list"},
      {"object hints", "", "button \"Add\""},
      {"object hints", "", "button \"Edit\""},
      {"object hints", "", "button \"Delete\""},
      {"object hints", "", "[Hint Title] read-only text"},
      {"location hint", "", "button \"Select Location\""},
      {"location hint", "", "[Radius] number"},
      {"location hint", "", "reference \"Title:\""},
      {"location hint", "", "list"},
      {"location hint", "", "button \"Add\""},
      {"location hint", "", "button \"Edit\""},
      {"location hint", "", "button \"Delete\""},
      {"object hint", "", "reference \"Object:\""},
      {"object hint", "", "number \"Radius:\""},
      {"object hint", "", "reference \"Title:\""},
      {"object hint", "", "list"},
      {"object hint", "", "button \"Add\""},
      {"object hint", "", "button \"Edit\""},
      {"object hint", "", "button \"Delete\""},
      {"monster hint", "", "reference \"Monster:\""},
      {"monster hint", "", "number \"Radius:\""},
      {"monster hint", "", "reference \"Text:\""},
      {"monster introduction", "", "reference \"Title:\""},
      {"monster introduction", "", "reference \"Text:\""},
      // Levels.
      {"level", "", "[Size] number \"Width:\""},
      {"level", "", "[Size] number \"Length:\""},
      {"level", "", "[Offset] number \"Width:\""},
      {"level", "", "[Offset] number \"Length:\""},
      {"level", "", "[Wallset] reference"},
      {"level", "", "[Light Levels] number \"Ambient:\""},
      {"level", "", "[Light Levels] number \"Minimum:\""},
      {"level", "", "[Light Levels] number \"Maximum:\""},
      {"level", "", "[Item Identifiers] text \"Prefix For New Items:\""},
      {"level", "", "[Item Identifiers] button \"Apply To Existing Items\""},
      {"level", "", "text \"Description:\""},
      {"random level", "", "[Size] number \"Width:\""},
      {"random level", "", "[Size] number \"Length:\""},
      {"random level", "", "[Characteristics (%)] number \"Branching:\""},
      {"random level", "", "[Characteristics (%)] number \"Twisting:\""},
      {"random level", "", "[Characteristics (%)] number \"Looping:\""},
      {"random level", "", "[Additional Rooms] number \"Number:\""},
      {"random level", "", "[Additional Rooms] number \"Average Size:\""},
      {"random level", "", "button \"Generate Again\""},
      // Characters.
      {"characters", "  Unplaced  ", "list"},
      {"characters", "  In Mirrors  ", "list"},
      {"characters", "  In Party  ", "list"},
      {"characters", "", "read-only text \"Name:\""},
      {"characters", "", "read-only text \"Title:\""},
      {"characters", "", "read-only text \"Health:\""},
      {"characters", "", "read-only text \"Stamina:\" beside"},
      {"characters", "", "read-only text \"Mana:\""},
      {"characters", "", "read-only text \"Strength:\" beside"},
      {"characters", "", "read-only text \"Dexterity:\""},
      {"characters", "", "read-only text \"Wisdom:\" beside"},
      {"characters", "", "read-only text \"Vitality:\""},
      {"characters", "", "read-only text \"Anti-Magic:\" beside"},
      {"characters", "", "read-only text \"Anti-Fire:\""},
      {"characters", "", "read-only text \"Fighter:\""},
      {"characters", "", "read-only text \"Ninja:\""},
      {"characters", "", "read-only text \"Priest:\""},
      {"characters", "", "read-only text \"Wizard:\""},
      {"characters", "", "read-only text beside", 4},
      {"characters", "", "picture \"Portrait\""},
      {"characters", "", "[Characters] button \"Add\""},
      {"characters", "", "[Characters] button \"Edit\""},
      {"characters", "", "[Characters] button \"Delete\""},
      {"character", "", "reference \"Name:\""},
      {"character", "", "reference \"Title:\""},
      {"character", "", "reference \"Mirror:\""},
      {"character", "", "reference \"Party:\""},
      {"character", "", "reference \"Weapon:\""},
      {"character", "", "reference \"Mouse:\""},
      {"character", "", "[Attack Methods] reference \"Type 1:\""},
      {"character", "", "[Attack Methods] reference \"Type 2:\""},
      {"character", "", "[Attack Methods] reference \"Type 3:\""},
      {"character", "", "reference \"Bones:\""},
      {"character", "", "[Gender] radio: Male, Female"},
      {"character", "", "number \"Health:\""},
      {"character", "", "number \"Stamina:\""},
      {"character", "", "number \"Mana:\""},
      {"character", "", "number \"Strength:\""},
      {"character", "", "number \"Dexterity:\""},
      {"character", "", "number \"Wisdom:\""},
      {"character", "", "number \"Vitality:\""},
      {"character", "", "number \"Anti-Magic:\""},
      {"character", "", "number \"Anti-Fire:\""},
      {"character", "", "text \"Fighter:\""},
      {"character", "", "read-only text beside"},
      {"character", "", "text \"Ninja:\""},
      {"character", "", "read-only text beside"},
      {"character", "", "text \"Priest:\""},
      {"character", "", "read-only text beside"},
      {"character", "", "text \"Wizard:\""},
      {"character", "", "read-only text beside"},
      {"character", "", "[Hidden Attributes (%)] number \"Anti-Hunger:\""},
      {"character", "", "[Hidden Attributes (%)] number \"Anti-Thirst:\""},
      {"character", "", "[Hidden Attributes (%)] number \"Anti-Poison:\""},
      {"character", "", "[Hidden Attributes (%)] number \"Luck:\""},
      {"character", "", "[Hidden Attributes (%)] number \"Recovery Awake:\""},
      {"character", "", "[Hidden Attributes (%)] number \"Recovery Asleep:\""},
      {"character", "", "[Other] number \"Food:\""},
      {"character", "", "[Other] number \"Water:\""},
      {"character", "", "[Other] number \"Poison:\""},
      {"character", "", "[Other] number \"Injuries:\""},
      {"select character", "  Unplaced  ", "list"},
      {"select character", "", "read-only text \"Name:\""},
      {"select character", "", "read-only text \"Title:\""},
      {"select character", "", "read-only text \"Health:\""},
      {"select character", "", "read-only text \"Stamina:\" beside"},
      {"select character", "", "read-only text \"Mana:\""},
      {"select character", "", "read-only text \"Strength:\" beside"},
      {"select character", "", "read-only text \"Dexterity:\""},
      {"select character", "", "read-only text \"Wisdom:\" beside"},
      {"select character", "", "read-only text \"Vitality:\""},
      {"select character", "", "read-only text \"Anti-Magic:\" beside"},
      {"select character", "", "read-only text \"Anti-Fire:\""},
      {"select character", "", "read-only text \"Fighter:\""},
      {"select character", "", "read-only text \"Ninja:\""},
      {"select character", "", "read-only text \"Priest:\""},
      {"select character", "", "read-only text \"Wizard:\""},
      {"select character", "", "read-only text beside", 4},
      {"select character", "", "picture \"Portrait\""},
      // Random content.
      {"random monsters", "", "[Number to Add] number \"Total:\""},
      {"random monsters", "", "[Relative Weighting For Locations] number \"Rooms:\""},
      {"random monsters", "", "[Relative Weighting For Locations] number \"Corridors:\""},
      {"random monsters", "", "[Relative Weighting For Locations] number \"Dead-Ends:\""},
      {"random monsters", "", "[Average Attributes] number \"Health:\""},
      {"random monsters", "", "[Monsters To Select From] reference \"1:\""},
      {"random monsters", "", "[Monsters To Select From] reference \"2:\""},
      {"random monsters", "", "[Monsters To Select From] reference \"3:\""},
      {"random monsters", "", "[Monsters To Select From] reference \"4:\""},
      {"random monsters", "", "[Monsters To Select From] reference \"5:\""},
      {"random monsters", "", "[Monsters To Select From] reference \"6:\""},
      {"random monsters", "", "[Monsters To Select From] reference \"7:\""},
      {"random monsters", "", "[Monsters To Select From] reference \"8:\""},
      {"random standards", "", "[Number to Add] number \"Total:\""},
      {"random standards", "", "[Relative Weighting For Locations] number \"Rooms:\""},
      {"random standards", "", "[Relative Weighting For Locations] number \"Corridors:\""},
      {"random standards", "", "[Relative Weighting For Locations] number \"Dead-Ends:\""},
      {"random standards", "", "[Standard Items To Select From] reference \"1:\""},
      {"random standards", "", "[Standard Items To Select From] reference \"2:\""},
      {"random standards", "", "[Standard Items To Select From] reference \"3:\""},
      {"random standards", "", "[Standard Items To Select From] reference \"4:\""},
      {"random standards", "", "[Standard Items To Select From] reference \"5:\""},
      {"random standards", "", "[Standard Items To Select From] reference \"6:\""},
      {"random standards", "", "[Standard Items To Select From] reference \"7:\""},
      {"random standards", "", "[Standard Items To Select From] reference \"8:\""},
      {"random floors", "", "[Number to Add] number \"Total:\""},
      {"random floors", "", "[Relative Weighting For Locations] number \"Rooms:\""},
      {"random floors", "", "[Relative Weighting For Locations] number \"Corridors:\""},
      {"random floors", "", "[Relative Weighting For Locations] number \"Dead-Ends:\""},
      {"random floors", "", "[Floor Items To Select From] reference \"1:\""},
      {"random floors", "", "[Floor Items To Select From] reference \"2:\""},
      {"random floors", "", "[Floor Items To Select From] reference \"3:\""},
      {"random floors", "", "[Floor Items To Select From] reference \"4:\""},
      {"random floors", "", "[Floor Items To Select From] reference \"5:\""},
      {"random floors", "", "[Floor Items To Select From] reference \"6:\""},
      {"random floors", "", "[Floor Items To Select From] reference \"7:\""},
      {"random floors", "", "[Floor Items To Select From] reference \"8:\""},
      {"random walls", "", "[Number to Add] number \"Total:\""},
      {"random walls", "", "[Relative Weighting For Locations] number \"Rooms:\""},
      {"random walls", "", "[Relative Weighting For Locations] number \"Corridors:\""},
      {"random walls", "", "[Relative Weighting For Locations] number \"Dead-Ends:\""},
      {"random walls", "", "[Wall Items To Select From] reference \"1:\""},
      {"random walls", "", "[Wall Items To Select From] reference \"2:\""},
      {"random walls", "", "[Wall Items To Select From] reference \"3:\""},
      {"random walls", "", "[Wall Items To Select From] reference \"4:\""},
      {"random walls", "", "[Wall Items To Select From] reference \"5:\""},
      {"random walls", "", "[Wall Items To Select From] reference \"6:\""},
      {"random walls", "", "[Wall Items To Select From] reference \"7:\""},
      {"random walls", "", "[Wall Items To Select From] reference \"8:\""},
      {"random doors", "", "number \"Total:\""},
      {"random doors", "", "reference \"Door:\""},
      {"random doors", "", "reference \"Frame:\""},
      {"random doors", "", "reference \"Button:\""},
      // The object type editors: the host's two boxes, then the pages.
      {"monster type", "", "[Clones] read-only text"},
      {"monster type", "", "[Display Name] reference"},
      {"monster type", "Icons", "[Icon Bitmaps] reference \"Main:\""},
      {"monster type", "Icons", "[Icon Bitmaps] reference \"Alternate:\""},
      {"monster type", "Icons", "[Magic Map Icon Bitmaps] reference \"Normal:\""},
      {"monster type", "Icons", "[Magic Map Icon Bitmaps] reference \"Py Mapping:\""},
      {"monster type", "Bitmaps", "[Dungeon Bitmaps] reference \"Front:\""},
      {"monster type", "Bitmaps", "[Dungeon Bitmaps] reference \"Back:\""},
      {"monster type", "Bitmaps", "[Dungeon Bitmaps] reference \"Side:\""},
      {"monster type", "Bitmaps", "[Dungeon Bitmaps] reference \"Attack:\""},
      {"monster type", "Bitmaps", "[Close Attack Bitmaps] reference \"Type 1:\""},
      {"monster type", "Bitmaps", "[Close Attack Bitmaps] reference \"Type 2:\""},
      {"monster type", "Bitmaps", "[Close Attack Bitmaps] reference \"Type 3:\""},
      {"monster type", "Bitmaps", "[Ranged Attack Bitmaps] reference \"Type 1:\""},
      {"monster type", "Bitmaps", "[Ranged Attack Bitmaps] reference \"Type 2:\""},
      {"monster type", "Bitmaps", "[Ranged Attack Bitmaps] reference \"Type 3:\""},
      {"monster type", "Bitmaps", "[Movement Attack Bitmaps] reference \"Type 1:\""},
      {"monster type", "Bitmaps", "[Movement Attack Bitmaps] reference \"Type 2:\""},
      {"monster type", "Bitmaps", "[Movement Attack Bitmaps] reference \"Type 3:\""},
      {"monster type", "Sounds", "[Sounds] reference \"Movement:\""},
      {"monster type", "Sounds", "[Sounds] reference \"Attack:\""},
      {"monster type", "Sounds", "[Sounds When Hit By...] reference \"Force:\""},
      {"monster type", "Sounds", "[Sounds When Hit By...] reference \"Blunt:\""},
      {"monster type", "Sounds", "[Sounds When Hit By...] reference \"Sharp:\""},
      {"monster type", "Sounds", "[Sounds When Hit By...] reference \"Skill:\""},
      {"monster type", "Sounds", "[Sounds When Hit By...] reference \"Smite:\""},
      {"monster type", "Sounds", "[Sounds When Hit By...] reference \"Magic:\""},
      {"monster type", "Sounds", "[Sounds When Hit By...] reference \"Ghost:\""},
      {"monster type", "Sounds", "[Sounds When Hit By...] reference \"Fire:\""},
      {"monster type", "Sounds", "[Sounds When Hit By...] reference \"Light:\""},
      {"monster type", "Sounds", "[Sounds When Hit By...] reference \"Poison:\""},
      {"monster type", "Sounds", "[Sounds When Hit By...] reference \"Wam Ni:\""},
      {"monster type", "Stats", "[Maximum monsters of this type per tile] radio: 1, 2, 4"},
      {"monster type", "Stats", "[Body height] radio: Flat, Short, Medium, Tall"},
      {"monster type", "Stats", "[Movement rates] number \"Movement:\""},
      {"monster type", "Stats", "[Movement rates] number \"Jiggle:\""},
      {"monster type", "Stats", "[Movement rates] number \"Flip:\""},
      {"monster type", "Stats", "[Damaged by weapons (% of attack strength)] number \"Blunt:\""},
      {"monster type", "Stats", "[Damaged by weapons (% of attack strength)] number \"Sharp:\""},
      {"monster type", "Stats", "[Damaged by magic (% of attack strength)] number \"Fireball:\""},
      {"monster type", "Stats", "[Damaged by magic (% of attack strength)] number \"Lightning:\""},
      {"monster type", "Stats", "[Damaged by magic (% of attack strength)] number \"Wam Ni:\""},
      {"monster type", "Stats", "[Damaged by magic (% of attack strength)] number \"Poison Cloud:\""},
      {"monster type", "Stats", "[Damaged by magic (% of attack strength)] number \"Poison Blob:\""},
      {"monster type", "Stats", "[Default Values] number \"Health:\""},
      {"monster type", "Stats", "[Other properties] number \"View range:\""},
      {"monster type", "Stats", "[Other properties] number \"Attack range:\""},
      {"monster type", "Stats", "[Other properties] number \"Poisonousness:\""},
      {"monster type", "Stats", "[Other properties] number \"Fearfulness:\""},
      {"monster type", "Stats", "[Other properties] check \"Flying:\""},
      {"monster type", "Stats", "[Other properties] check \"Ghostly:\""},
      {"monster type", "Stats", "[Other properties] check \"Soft body:\""},
      {"monster type", "Stats", "[Other properties] check \"Invincible:\""},
      {"monster type", "Stats", "[Other properties] check \"Evades Flying Items:\""},
      {"monster type", "Stats", "[Other properties] check \"Attacks Party:\""},
      {"monster type", "Stats", "[Other properties] check \"Attacks Monsters:\""},
      {"monster type", "Body", "[Body Parts] reference \"Part 1:\""},
      {"monster type", "Body", "[Body Parts] reference \"Part 2:\""},
      {"monster type", "Body", "[Body Parts] reference \"Part 3:\""},
      {"monster type", "Body", "[Body Parts] reference \"Part 4:\""},
      {"monster type", "Body", "[Body Parts] reference \"Part 5:\""},
      {"monster type", "Body", "[Body Parts] reference \"Part 6:\""},
      {"monster type", "Body", "[Number of each part left after death] number \"Minimum:\""},
      {"monster type", "Body", "[Number of each part left after death] number \"Maximum:\""},
      {"monster type", "Other", "[Close Attack Methods] reference \"Type 1:\""},
      {"monster type", "Other", "[Close Attack Methods] reference \"Type 2:\""},
      {"monster type", "Other", "[Close Attack Methods] reference \"Type 3:\""},
      {"monster type", "Other", "[Ranged Attack Methods] reference \"Type 1:\""},
      {"monster type", "Other", "[Ranged Attack Methods] reference \"Type 2:\""},
      {"monster type", "Other", "[Ranged Attack Methods] reference \"Type 3:\""},
      {"monster type", "Other", "[Movement Attack Methods] reference \"Type 1:\""},
      {"monster type", "Other", "[Movement Attack Methods] reference \"Type 2:\""},
      {"monster type", "Other", "[Movement Attack Methods] reference \"Type 3:\""},
      {"door type", "", "[Clones] read-only text"},
      {"door type", "", "[Display Name] reference"},
      {"door type", "Icons", "[Icon Bitmaps] reference \"Main:\""},
      {"door type", "Icons", "[Icon Bitmaps] reference \"Alternate:\""},
      {"door type", "Icons", "[Magic Map Icon Bitmaps] reference \"Normal:\""},
      {"door type", "Icons", "[Magic Map Icon Bitmaps] reference \"Nem Mapping:\""},
      {"door type", "Bitmaps", "[Dungeon Bitmap] reference \"Front:\""},
      {"door type", "Sounds", "[Sound] reference \"Open:\""},
      {"door type", "Sounds", "[Sound] reference \"Obstructed:\""},
      {"door type", "Sounds", "[Sounds When Hit By...] reference \"Force:\""},
      {"door type", "Sounds", "[Sounds When Hit By...] reference \"Blunt:\""},
      {"door type", "Sounds", "[Sounds When Hit By...] reference \"Sharp:\""},
      {"door type", "Sounds", "[Sounds When Hit By...] reference \"Skill:\""},
      {"door type", "Sounds", "[Sounds When Hit By...] reference \"Smite:\""},
      {"door type", "Sounds", "[Sounds When Hit By...] reference \"Magic:\""},
      {"door type", "Sounds", "[Sounds When Hit By...] reference \"Ghost:\""},
      {"door type", "Sounds", "[Sounds When Hit By...] reference \"Fire:\""},
      {"door type", "Sounds", "[Sounds When Hit By...] reference \"Light:\""},
      {"door type", "Sounds", "[Sounds When Hit By...] reference \"Poison:\""},
      {"door type", "Sounds", "[Sounds When Hit By...] reference \"Wam Ni:\""},
      {"door type", "Other",
       "[Opening Style] radio: Up, Down, Up and Down, Left, Right, Left and Right, Quarters, Fade"},
      {"door type", "Other", "check \"Blocks Missiles\""},
      {"door type", "Other", "[Default State] radio: Opened, Closed, Hacked"},
      {"door type", "Other", "[Default Strength (%)] number \"Bash:\""},
      {"door type", "Other", "[Default Strength (%)] number \"Fire:\""},
      {"floor type", "", "[Clones] read-only text"},
      {"floor type", "", "[Display Name] reference"},
      {"floor type", "Icons", "[Icon Bitmaps] reference \"Main:\""},
      {"floor type", "Icons", "[Icon Bitmaps] reference \"Alternate:\""},
      {"floor type", "Icons", "[Magic Map Icon Bitmaps] reference \"Normal:\""},
      {"floor type", "Icons", "[Magic Map Icon Bitmaps] reference \"Nem Mapping:\""},
      {"floor type", "Bitmaps", "[Symmetric Dungeon Bitmaps] reference \"Front 0:\""},
      {"floor type", "Bitmaps", "[Symmetric Dungeon Bitmaps] reference \"Front 1:\""},
      {"floor type", "Bitmaps", "[Symmetric Dungeon Bitmaps] reference \"Front 2:\""},
      {"floor type", "Bitmaps", "[Symmetric Dungeon Bitmaps] reference \"Front 3:\""},
      {"floor type", "Bitmaps", "[Symmetric Dungeon Bitmaps] reference \"Side 0:\""},
      {"floor type", "Bitmaps", "[Symmetric Dungeon Bitmaps] reference \"Side 1:\""},
      {"floor type", "Bitmaps", "[Symmetric Dungeon Bitmaps] reference \"Side 2:\""},
      {"floor type", "Bitmaps", "[Symmetric Dungeon Bitmaps] reference \"Side 3:\""},
      {"floor type", "Other", "[Associated Object] reference \"Ceiling:\""},
      {"floor type", "Other", "[Wallsets] reference \"Default:\""},
      {"floor type", "Other", "[Default Values] number \"Strength:\""},
      {"floor type", "Other", "[Movability] check \"Movable:\""},
      {"wall type", "", "[Clones] read-only text"},
      {"wall type", "", "[Display Name] reference"},
      {"wall type", "Icons", "[Icon Bitmaps] reference \"Main:\""},
      {"wall type", "Icons", "[Icon Bitmaps] reference \"Alternate:\""},
      {"wall type", "Icons", "[Magic Map Icon Bitmaps] reference \"Normal:\""},
      {"wall type", "Icons", "[Magic Map Icon Bitmaps] reference \"Nem Mapping:\""},
      {"wall type", "Bitmaps", "[Dungeon Bitmaps] reference \"Front:\""},
      {"wall type", "Bitmaps", "[Dungeon Bitmaps] reference \"Side:\""},
      {"wall type", "Bitmaps", "[Dungeon Bitmaps] reference \"Right:\""},
      {"wall type", "Bitmaps", "[Dungeon Bitmaps] reference \"Front Alt:\""},
      {"wall type", "Bitmaps", "[Dungeon Bitmaps] reference \"Side Alt:\""},
      {"wall type", "Bitmaps", "[Dungeon Bitmaps] reference \"Right Alt:\""},
      {"wall type", "Bitmaps", "[Mirror Bitmaps] reference \"Select:\""},
      {"wall type", "Bitmaps", "[Mirror Bitmaps] reference \"Enter Name:\""},
      {"wall type", "Other", "[Wallsets] reference \"Default:\""},
      {"wall type", "Other", "[Mirror Type] radio: Resurrect or Reincarnate, Resurrect Only, Reincarnate Only"},
      {"standard type", "", "[Clones] read-only text"},
      {"standard type", "", "[Display Name] reference"},
      {"standard type", "Icons", "[Icon Bitmaps] reference \"Main:\""},
      {"standard type", "Icons", "[Icon Bitmaps] reference \"Alternate:\""},
      {"standard type", "Icons", "[Magic Map Icon Bitmaps] reference \"Normal:\""},
      {"standard type", "Icons", "[Magic Map Icon Bitmaps] reference \"Sura Mapping:\""},
      {"standard type", "Bitmaps", "[Dungeon Bitmaps] reference \"Front:\""},
      {"standard type", "Bitmaps", "[Dungeon Bitmaps] reference \"Flying From:\""},
      {"standard type", "Bitmaps", "[Dungeon Bitmaps] reference \"Flying To:\""},
      {"standard type", "Bitmaps", "[Dungeon Bitmaps] reference \"Flying Side:\""},
      {"standard type", "Bitmaps", "[Inventory Bitmaps] reference \"Inventory View:\""},
      {"standard type", "Usage", "[Attack Methods] reference \"Type 1:\""},
      {"standard type", "Usage", "[Attack Methods] reference \"Type 2:\""},
      {"standard type", "Usage", "[Attack Methods] reference \"Type 3:\""},
      {"standard type", "Bonuses", "[Experience] number \"Fighter:\""},
      {"standard type", "Bonuses", "[Experience] number \"Ninja:\""},
      {"standard type", "Bonuses", "[Experience] number \"Priest:\""},
      {"standard type", "Bonuses", "[Experience] number \"Wizard:\""},
      {"standard type", "Bonuses", "[Stats] number \"Health:\""},
      {"standard type", "Bonuses", "[Stats] number \"Stamina:\""},
      {"standard type", "Bonuses", "[Stats] number \"Mana:\""},
      {"standard type", "Bonuses", "[Attributes] number \"Strength:\""},
      {"standard type", "Bonuses", "[Attributes] number \"Dexterity:\""},
      {"standard type", "Bonuses", "[Attributes] number \"Wisdom:\""},
      {"standard type", "Bonuses", "[Attributes] number \"Vitality:\""},
      {"standard type", "Bonuses", "[Attributes] number \"Anti-Magic:\""},
      {"standard type", "Bonuses", "[Attributes] number \"Anti-Fire:\""},
      {"standard type", "Bonuses", "[Hidden Attributes (%)] number \"Anti-Hunger:\""},
      {"standard type", "Bonuses", "[Hidden Attributes (%)] number \"Anti-Thirst:\""},
      {"standard type", "Bonuses", "[Hidden Attributes (%)] number \"Anti-Poison:\""},
      {"standard type", "Bonuses", "[Hidden Attributes (%)] number \"Luck:\""},
      {"standard type", "Bonuses", "[Hidden Attributes (%)] number \"Recovery Awake:\""},
      {"standard type", "Bonuses", "[Hidden Attributes (%)] number \"Recovery Asleep:\""},
      {"standard type", "Bonuses", "[Other] number \"Food:\""},
      {"standard type", "Bonuses", "[Other] number \"Water:\""},
      {"standard type", "Bonuses", "[Other] number \"Poison:\""},
      {"standard type", "Bonuses", "[Other] number \"Attack (%):\""},
      {"standard type", "Shape", "[Object Size] radio: Tiny, Small, Medium, Large, Huge"},
      {"standard type", "Shape", "[Object Fits On] check \"Head\""},
      {"standard type", "Shape", "[Object Fits On] check \"Body\""},
      {"standard type", "Shape", "[Object Fits On] check \"Legs\""},
      {"standard type", "Shape", "[Object Fits On] check \"Feet\""},
      {"standard type", "Shape", "[Object Fits On] check \"Neck\""},
      {"standard type", "Shape", "[Object Fits On] check \"Sheath\""},
      {"standard type", "Shape", "[Object Fits On] check \"Missile\""},
      {"standard type", "Shape", "[Object Is Equipped?] check \"When In Left Hand\""},
      {"standard type", "Shape", "[Object Is Equipped?] check \"When In Right Hand\""},
      {"standard type", "Shape", "[Object Can Be Unequiped?] check \"Removable\""},
      {"standard type", "Shape",
       "[Object Can Contain Other Objects?] radio: None, Tiny, Small, Medium, Large, Huge, Arrows, Darts, Rocks, "
       "Stars, Daggers, Keys, Scrolls, Flasks, Coins, Gems, Valuables"},
      {"standard type", "Shape", "[Object Can Contain Other Objects?] number \"Capacity:\""},
      {"standard type", "Other", "[Text] reference \"Info 1:\""},
      {"standard type", "Other", "[Text] reference \"Info 2:\""},
      {"standard type", "Other", "[Sounds] reference \"Hit:\""},
      {"standard type", "Other", "[Default Values] number \"Charge:\""},
      {"standard type", "Other", "[Default Values] number \"Lifetime:\""},
      {"standard type", "Other", "[Aerodynamics] number \"Drag:\""},
      {"standard type", "Other", "[Weight] text \"Kgs:\""},
      {"standard type", "Other", "[Emitted Light level] number \"Min:\""},
      {"standard type", "Other", "[Emitted Light level] number \"Max:\""},
      {"standard type", "Other", "[Armour] number \"Defence:\""},
      {"standard type", "Other", "[Default Runes] check \"\""},
      {"standard type", "Other", "[Default Runes] check \"\" beside", 5},
      {"standard type", "Other", "again 6", 3},
      {"spell type", "", "[Clones] read-only text"},
      {"spell type", "", "[Display Name] reference"},
      {"spell type", "Icons", "[Icon Bitmaps] reference \"Main:\""},
      {"spell type", "Icons", "[Icon Bitmaps] reference \"Alternate:\""},
      {"spell type", "Icons", "[Magic Map Icon Bitmaps] reference \"Normal:\""},
      {"spell type", "Icons", "[Magic Map Icon Bitmaps] reference \"Sura Mapping:\""},
      {"spell type", "Bitmaps", "[Dungeon Bitmaps] reference \"Flying From:\""},
      {"spell type", "Bitmaps", "[Dungeon Bitmaps] reference \"Flying To:\""},
      {"spell type", "Bitmaps", "[Dungeon Bitmaps] reference \"Flying Side:\""},
      {"cloud type", "", "[Clones] read-only text"},
      {"cloud type", "", "[Display Name] reference"},
      {"cloud type", "Icons", "[Icon Bitmaps] reference \"Main:\""},
      {"cloud type", "Icons", "[Icon Bitmaps] reference \"Alternate:\""},
      {"cloud type", "Icons", "[Magic Map Icon Bitmaps] reference \"Normal:\""},
      {"cloud type", "Icons", "[Magic Map Icon Bitmaps] reference \"Sura Mapping:\""},
      {"cloud type", "Bitmaps", "[Dungeon Bitmaps] reference \"Front:\""},
      {"cloud type", "Bitmaps", "[Dungeon Bitmaps] reference \"Haze 1:\""},
      {"cloud type", "Bitmaps", "[Dungeon Bitmaps] reference \"Haze 2:\""},
      {"cloud type", "Bitmaps", "[Dungeon Bitmaps] reference \"Haze 3:\""},
      // The pickers.
      {"select object", "  Doors  ", "list"},
      {"select object", "  Wall Mechanics  ", "list"},
      {"select object", "  Wall Objects  ", "list"},
      {"select object", "  Floor Mechanics  ", "list"},
      {"select object", "  Floor Objects  ", "list"},
      {"select object", "  Monsters  ", "list"},
      {"select object", "  Clothes  ", "list"},
      {"select object", "  Consumables  ", "list"},
      {"select object", "  Weapons  ", "list"},
      {"select object", "  Misc  ", "list"},
      {"select object", "  Clouds  ", "list"},
      {"select object", "  Spells  ", "list"},
      {"select object", "  OpBys  ", "list"},
      {"select object", "", "read-only text \"Type:\""},
      {"select object", "", "read-only text \"Name:\""},
      {"select object", "", "picture \"Preview\""},
      {"select object", "", "picture \"Icon\""},
      {"select bitmap", "  1 Scaling (Small) ", "list"},
      {"select bitmap", "  1 Scaling (Medium) ", "list"},
      {"select bitmap", "  1 Scaling (Large) ", "list"},
      {"select bitmap", "  3 Scalings (Small) ", "list"},
      {"select bitmap", "  3 Scalings (Medium) ", "list"},
      {"select bitmap", "  3 Scalings (Large) ", "list"},
      {"select bitmap", "  6 Scalings (Small) ", "list"},
      {"select bitmap", "  6 Scalings (Medium) ", "list"},
      {"select bitmap", "  6 Scalings (Large) ", "list"},
      {"select bitmap", "", "read-only text \"Scalings:\""},
      {"select bitmap", "", "read-only text \"Size:\""},
      {"select bitmap", "", "read-only text \"Position:\""},
      {"select bitmap", "", "read-only text \"Transparent:\""},
      {"select bitmap", "", "read-only text \"Shaded:\""},
      {"select bitmap", "", "picture \"Preview\""},
      {"select action", "  Party ", "list"},
      {"select action", "  Standard Object ", "list"},
      {"select action", "  Monster  ", "list"},
      {"select action", "  Spell  ", "list"},
      {"select action", "  Wall Object  ", "list"},
      {"select method", "  Party ", "list"},
      {"select method", "  Standard Object ", "list"},
      {"select method", "  Monster  ", "list"},
      {"select method", "  Spell  ", "list"},
      {"select method", "  Wall Object  ", "list"},
      {"select sound", "  Sounds  ", "list"},
      {"select sound", "  Playlists  ", "list"},
      {"select sound", "", "[Preview] button \"Play\""},
      {"select sound", "", "[Preview] button \"Stop\""},
      {"select wallset", "  All  ", "list"},
      {"select wallset", "", "picture \"Preview\""},
      {"select text", "", "[Raw Text] text"},
      {"select text", "", "[Raw Text] read-only text beside"},
      {"select text", "", "again 2", 11},
      {"select text", "", "[Notes] label \"Placeholders count at the longest text they stand for:\""},
      {"select text", "", "[Notes] label \"%MEMBER_LEADER% counts 7 characters, the longest party member name.\""},
      {"unique id", "", "[Suggested Unique ID] read-only text"},
      {"unique id", "", "[Unique ID to use] text"},
      {"select location", "", "picture \"\""},
      {"select location", "", "button \"Change Level\""},
      {"select item", "", "list: Item Reference, Unique ID, Tile Position, Description"},
      // The tile's contents, and the map's lists: Find and Verify.
      {"tile contents", "", "list"},
      {"tile contents", "", "button \"Add\""},
      {"tile contents", "", "button \"Edit\""},
      {"tile contents", "", "button \"Delete\""},
      {"tile contents", "", "button \"Move Up\""},
      {"tile contents", "", "button \"Move Down\""},
      {"find", "", "list: Item Reference, Item Location"},
      {"verify", "", "list: Type, Item Reference, Object Unique ID, Item Location, Problem"},
      {"select level", "", "list: Level: 0, Level: 1"},
      // The resource managers and their editors.
      {"bitmaps", "  1 Scaling (Small) ", "list"},
      {"bitmaps", "  1 Scaling (Medium) ", "list"},
      {"bitmaps", "  1 Scaling (Large) ", "list"},
      {"bitmaps", "  3 Scalings (Small) ", "list"},
      {"bitmaps", "  3 Scalings (Medium) ", "list"},
      {"bitmaps", "  3 Scalings (Large) ", "list"},
      {"bitmaps", "  6 Scalings (Small) ", "list"},
      {"bitmaps", "  6 Scalings (Medium) ", "list"},
      {"bitmaps", "  6 Scalings (Large) ", "list"},
      {"bitmaps", "", "read-only text \"Scalings:\""},
      {"bitmaps", "", "read-only text \"Size:\""},
      {"bitmaps", "", "read-only text \"Position:\""},
      {"bitmaps", "", "read-only text \"Transparent:\""},
      {"bitmaps", "", "read-only text \"Shaded:\""},
      {"bitmaps", "", "picture \"Preview\""},
      {"bitmaps", "", "[Add New...] button \"Bitmap\""},
      {"bitmaps", "", "[Add New...] button \"Animation\""},
      {"bitmaps", "", "[Replace Current Selection With...] button \"Bitmap\""},
      {"bitmaps", "", "[Replace Current Selection With...] button \"Animation\""},
      {"bitmaps", "", "[Modify Current Selection] button \"Edit\""},
      {"bitmaps", "", "[Modify Current Selection] button \"Delete\""},
      {"bitmap", "", "reference \"File Name:\""},
      {"bitmap", "", "read-only number \"Width:\""},
      {"bitmap", "", "read-only number \"Height:\""},
      {"bitmap", "", "number \"X Offset:\""},
      {"bitmap", "", "number \"Y Offset:\""},
      {"bitmap", "", "check \"Transparent\""},
      {"bitmap", "", "check \"Shaded\""},
      {"bitmap", "", "[Scalings] radio: 1, 3, 6"},
      {"bitmap", "", "picture \"Preview\""},
      {"animation", "", "reference"},
      {"animation", "", "number beside"},
      {"animation", "", "again 2", 31},
      {"methods", "  Party ", "list"},
      {"methods", "  Standard Object ", "list"},
      {"methods", "  Monster  ", "list"},
      {"methods", "  Spell  ", "list"},
      {"methods", "  Wall Object  ", "list"},
      {"methods", "", "button \"Clone\""},
      {"methods", "", "button \"Edit\""},
      {"methods", "", "button \"Delete\""},
      {"method", "", "reference \"Name:\""},
      {"method", "", "reference \"Action:\""},
      {"method", "", "reference \"Object 1:\""},
      {"method", "", "reference \"Object 2:\""},
      {"method", "", "radio: Fighter, Ninja, Priest, Wizard"},
      {"method", "", "[Experience Level] number"},
      {"method", "", "number \"Strength:\""},
      {"method", "", "number \"Energy:\""},
      {"method", "", "number \"Time:\""},
      {"method", "", "number \"Charges:\""},
      {"method", "", "number \"Mana:\""},
      {"method", "", "reference \"Success:\""},
      {"method", "", "reference \"Failure:\""},
      {"sounds", "  Sounds  ", "list"},
      {"sounds", "  Playlists  ", "list"},
      {"sounds", "", "[Preview] button \"Play\""},
      {"sounds", "", "[Preview] button \"Stop\""},
      {"sounds", "", "[Add New...] button \"Sound\""},
      {"sounds", "", "[Add New...] button \"Playlist\""},
      {"sounds", "", "[Replace Current Selection With...] button \"Sound\""},
      {"sounds", "", "[Replace Current Selection With...] button \"Playlist\""},
      {"sounds", "", "[Modify Current Selection] button \"Edit\""},
      {"sounds", "", "[Modify Current Selection] button \"Delete\""},
      {"sound", "", "[Sound File Name] reference"},
      {"sound", "", "[Properties] number \"Buffers:\""},
      {"sound", "", "[Preview] button \"Play\""},
      {"sound", "", "[Preview] button \"Stop\""},
      {"playlist", "", "[Frames] reference", 16},
      {"spells", "  Unused  ", "list"},
      {"spells", "  Fighter  ", "list"},
      {"spells", "  Ninja  ", "list"},
      {"spells", "  Priest  ", "list"},
      {"spells", "  Wizard  ", "list"},
      {"spells", "", "[Properties] read-only text \"Name:\""},
      {"spells", "", "[Properties] read-only text \"Runes:\""},
      {"spells", "", "button \"Add\""},
      {"spells", "", "button \"Replace\""},
      {"spells", "", "button \"Edit\""},
      {"spells", "", "button \"Delete\""},
      {"spell", "", "[Name] reference"},
      {"spell", "", "[Experience Type] radio: Fighter, Ninja, Priest, Wizard"},
      {"spell", "", "[Action] reference \"Action:\""},
      {"spell", "", "[Action] reference \"Object 1:\""},
      {"spell", "", "[Action] reference \"Object 2:\""},
      {"spell", "", "[Cast Spell Sounds] reference \"XA:\""},
      {"spell", "", "[Cast Spell Sounds] reference \"QE:\""},
      {"spell", "", "[Cast Spell Sounds] reference \"ZU:\""},
      {"spell", "", "[Cast Spell Sounds] reference \"IX:\""},
      {"spell", "", "[Cast Spell Sounds] reference \"MOR:\""},
      {"spell", "", "[Cast Spell Sounds] reference \"VAS:\""},
      {"spell", "", "[Failed Spell Sounds] reference \"XA:\""},
      {"spell", "", "[Failed Spell Sounds] reference \"QE:\""},
      {"spell", "", "[Failed Spell Sounds] reference \"ZU:\""},
      {"spell", "", "[Failed Spell Sounds] reference \"IX:\""},
      {"spell", "", "[Failed Spell Sounds] reference \"MOR:\""},
      {"spell", "", "[Failed Spell Sounds] reference \"VAS:\""},
      {"spell", "", "[Recovery Time After Casting] number \"XA:\""},
      {"spell", "", "[Recovery Time After Casting] number \"QE:\""},
      {"spell", "", "[Recovery Time After Casting] number \"ZU:\""},
      {"spell", "", "[Recovery Time After Casting] number \"IX:\""},
      {"spell", "", "[Recovery Time After Casting] number \"MOR:\""},
      {"spell", "", "[Recovery Time After Casting] number \"VAS:\""},
      {"wallsets", "  All  ", "list"},
      {"wallsets", "", "picture \"Preview\""},
      {"wallsets", "", "button \"Clone\""},
      {"wallsets", "", "button \"Edit\""},
      {"wallsets", "", "button \"Delete\""},
      {"wallset", "Front", "[Front Bitmaps] reference \"Front 1:\""},
      {"wallset", "Front", "[Front Bitmaps] reference \"Front 2:\""},
      {"wallset", "Front", "[Front Bitmaps] reference \"Front 3:\""},
      {"wallset", "Left", "[Main Left Bitmaps] reference \"Left 1:\""},
      {"wallset", "Left", "[Main Left Bitmaps] reference \"Left 2:\""},
      {"wallset", "Left", "[Main Left Bitmaps] reference \"Left 3:\""},
      {"wallset", "Left", "[Alternate Left Bitmaps] reference \"Left 1:\""},
      {"wallset", "Left", "[Alternate Left Bitmaps] reference \"Left 2:\""},
      {"wallset", "Left", "[Alternate Left Bitmaps] reference \"Left 3:\""},
      {"wallset", "Side", "[Main Side Bitmaps] reference \"Side 0:\""},
      {"wallset", "Side", "[Main Side Bitmaps] reference \"Side 1:\""},
      {"wallset", "Side", "[Main Side Bitmaps] reference \"Side 2:\""},
      {"wallset", "Side", "[Main Side Bitmaps] reference \"Side 3:\""},
      {"wallset", "Side", "[Main Side Bitmaps] reference \"Far 3:\""},
      {"wallset", "Side", "[Alternate Side Bitmaps] reference \"Side 0:\""},
      {"wallset", "Side", "[Alternate Side Bitmaps] reference \"Side 1:\""},
      {"wallset", "Side", "[Alternate Side Bitmaps] reference \"Side 2:\""},
      {"wallset", "Side", "[Alternate Side Bitmaps] reference \"Side 3:\""},
      {"wallset", "Side", "[Alternate Side Bitmaps] reference \"Far 3:\""},
      {"wallset", "Floor", "[Floor Bitmaps] reference \"Main (North):\""},
      {"wallset", "Floor", "[Floor Bitmaps] reference \"East:\""},
      {"wallset", "Floor", "[Floor Bitmaps] reference \"South:\""},
      {"wallset", "Floor", "[Floor Bitmaps] reference \"West:\""},
      {"wallset", "Roof", "[Roof Bitmaps] reference \"Main (North):\""},
      {"wallset", "Roof", "[Roof Bitmaps] reference \"East:\""},
      {"wallset", "Roof", "[Roof Bitmaps] reference \"South:\""},
      {"wallset", "Roof", "[Roof Bitmaps] reference \"West:\""},
      {"wallset", "Other", "[Window] reference \"Bitmap:\""},
      {"wallset", "Other", "[Background Shading] reference \"Bitmap:\""},
      {"wallset", "Other", "[Background Shading] number \"Percentage:\""},
      {"wallset", "Other", "[Magic Map Icons] reference \"Wall:\""},
      {"wallset", "Other", "[Magic Map Icons] reference \"Floor:\""},
      {"wallset", "Other", "[Font] reference \"Bitmap:\""},
      // The object type manager.
      {"objects", "  Doors  ", "list"},
      {"objects", "  Wall Mechanics  ", "list"},
      {"objects", "  Wall Objects  ", "list"},
      {"objects", "  Floor Mechanics  ", "list"},
      {"objects", "  Floor Objects  ", "list"},
      {"objects", "  Monsters  ", "list"},
      {"objects", "  Clothes  ", "list"},
      {"objects", "  Consumables  ", "list"},
      {"objects", "  Weapons  ", "list"},
      {"objects", "  Misc  ", "list"},
      {"objects", "  Clouds  ", "list"},
      {"objects", "  Spells  ", "list"},
      {"objects", "", "[Properties] read-only text \"Name:\""},
      {"objects", "", "[Properties] read-only text \"Type:\""},
      {"objects", "", "picture \"Preview\""},
      {"objects", "", "picture \"Icon\""},
      {"objects", "", "button \"Clone\""},
      {"objects", "", "button \"Edit\""},
      {"objects", "", "button \"Delete\""},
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
  const PlacedRow placed[] = {
      {"text strings", "  Stats  ", 0, "Health:"},
      {"text strings", "  Stats  ", 2, "Stamina:"},
      {"text strings", "  Stats  ", 4, "Mana:"},
      {"text strings", "  Stats  ", 8, "Fighter:"},
      {"text strings", "  Stats  ", 10, "Ninja:"},
      {"text strings", "  Stats  ", 12, "Priest:"},
      {"text strings", "  Stats  ", 14, "Wizard:"},
      {"text strings", "  Stats  ", 1, "Strength:"},
      {"text strings", "  Stats  ", 3, "Vitality:"},
      {"text strings", "  Stats  ", 5, "Dexterity:"},
      {"text strings", "  Stats  ", 7, "Wisdom:"},
      {"text strings", "  Stats  ", 9, "Anti-fire:"},
      {"text strings", "  Stats  ", 11, "Anti-magic:"},
      {"text strings", "  Levels  ", 0, "Level 0:"},
      {"text strings", "  Levels  ", 2, "Level 1:"},
      {"text strings", "  Levels  ", 4, "Level 2:"},
      {"text strings", "  Levels  ", 6, "Level 3:"},
      {"text strings", "  Levels  ", 8, "Level 4:"},
      {"text strings", "  Levels  ", 10, "Level 5:"},
      {"text strings", "  Levels  ", 12, "Level 6:"},
      {"text strings", "  Levels  ", 14, "Level 7:"},
      {"text strings", "  Levels  ", 1, "Level 8:"},
      {"text strings", "  Levels  ", 3, "Level 9:"},
      {"text strings", "  Levels  ", 5, "Level 10:"},
      {"text strings", "  Levels  ", 7, "Level 11:"},
      {"text strings", "  Levels  ", 9, "Level 12:"},
      {"text strings", "  Levels  ", 11, "Level 13:"},
      {"text strings", "  Levels  ", 13, "Level 14:"},
      {"text strings", "  Levels  ", 15, "Level 15:"},
      {"text strings", "  Characters  ", 0, "Reincarnated:"},
      {"text strings", "  Characters  ", 2, "Resurrected:"},
      {"text strings", "  Characters  ", 4, "Joined Party:"},
      {"text strings", "  Characters  ", 6, "Left Party:"},
      {"text strings", "  Characters  ", 8, "Level Up:"},
      {"text strings", "  Characters  ", 10, "Level Down:"},
      {"text strings", "  Characters  ", 1, "Spell Unknown:"},
      {"text strings", "  Characters  ", 3, "Spell Fizzles:"},
      {"text strings", "  Characters  ", 5, "Spell Flask:"},
      {"text strings", "  Characters  ", 7, "Spell Practice:"},
      {"audio", "  Party  ", 0, "Footstep:"},
      {"audio", "  Party  ", 1, "Sleep:"},
      {"audio", "  Party  ", 2, "Char Dies:"},
      {"audio", "  Party  ", 3, "Party Dies:"},
      {"audio", "  Party  ", 4, "Fall Down Pit:"},
      {"audio", "  Party  ", 5, "Knock On Wall:"},
      {"audio", "  Party  ", 6, "Walk Into Wall:"},
      {"audio", "  Party  ", 7, "Hit By Monster:"},
      {"audio", "  Party  ", 8, "Hit By Door:"},
      {"audio", "  Runes  ", 0, "XA:"},
      {"audio", "  Runes  ", 1, "QE:"},
      {"audio", "  Runes  ", 2, "ZU:"},
      {"audio", "  Runes  ", 3, "IX:"},
      {"audio", "  Runes  ", 4, "MOR:"},
      {"audio", "  Runes  ", 5, "VAS:"},
      {"audio", "  Runes  ", 6, "KE:"},
      {"audio", "  Runes  ", 7, "DU:"},
      {"audio", "  Runes  ", 8, "SY:"},
      {"audio", "  Runes  ", 9, "TIR:"},
      {"audio", "  Runes  ", 10, "WAM:"},
      {"audio", "  Runes  ", 11, "BU:"},
      {"audio", "  Runes  ", 12, "HOV:"},
      {"audio", "  Runes  ", 13, "NI:"},
      {"audio", "  Runes  ", 14, "SOLM:"},
      {"audio", "  Runes  ", 15, "UG:"},
      {"audio", "  Runes  ", 16, "FEL:"},
      {"audio", "  Runes  ", 17, "TUV:"},
      {"audio", "  Runes  ", 18, "PY:"},
      {"audio", "  Runes  ", 19, "NEM:"},
      {"audio", "  Runes  ", 20, "SURA:"},
      {"audio", "  Runes  ", 21, "WOLK:"},
      {"audio", "  Runes  ", 22, "JE:"},
      {"audio", "  Runes  ", 23, "KIV:"},
      {"audio", "  Runes  ", 24, "Back:"},
      {"audio", "  Misc  ", 0, "Menu Buttons:"},
      {"audio", "  Misc  ", 1, "Entrance:"},
      {"audio", "  Misc  ", 2, "Entrance Buttons:"},
      {"audio", "  Misc  ", 3, "Entrance Door:"},
      {"audio", "  Misc  ", 4, "Add Rune:"},
      {"audio", "  Misc  ", 5, "Throw Item:"},
      {"audio", "  Misc  ", 6, "DU Altar Zap:"},
      {"audio", "  Misc  ", 7, "DU Altar Explode:"},
      {"audio", "  Misc  ", 8, "Fuse Zap:"},
      {"audio", "  Misc  ", 9, "Fuse Buzz:"},
      {"audio", "  Misc  ", 10, "Fuse Explode:"},
      {"audio", "  Misc  ", 11, "The End Win:"},
      {"audio", "  Misc  ", 12, "The End Lose Dead:"},
      {"audio", "  Misc  ", 13, "The End Lose Time:"},
      {"graphics", "  Menus  ", 0, "Style Info:"},
      {"graphics", "  Menus  ", 1, "Style Empty:"},
      {"graphics", "  Menus  ", 2, "Style Single:"},
      {"graphics", "  Menus  ", 3, "Style Double:"},
      {"graphics", "  Menus  ", 4, "Style Save:"},
      {"graphics", "  Menus  ", 5, "Button Small Up:"},
      {"graphics", "  Menus  ", 6, "Button Small Down:"},
      {"graphics", "  Menus  ", 7, "Button Large Up:"},
      {"graphics", "  Menus  ", 8, "Button Large Down:"},
      {"graphics", "  Menus  ", 9, "Button Check Up:"},
      {"graphics", "  Menus  ", 10, "Button Check Down:"},
      {"graphics", "  Fonts  ", 0, "Main:"},
      {"graphics", "  Fonts  ", 1, "Scroll:"},
      {"graphics", "  Fonts  ", 2, "Hint:"},
      {"graphics", "  Font Colours 1  ", 0, "Menu Normal:"},
      {"graphics", "  Font Colours 1  ", 1, "Menu Selected:"},
      {"graphics", "  Font Colours 1  ", 2, "Menu Separator:"},
      {"graphics", "  Font Colours 1  ", 3, "Menu Version:"},
      {"graphics", "  Font Colours 1  ", 4, "Menu Button Active:"},
      {"graphics", "  Font Colours 1  ", 5, "Menu Button Inactive:"},
      {"graphics", "  Font Colours 1  ", 6, "Description:"},
      {"graphics", "  Font Colours 1  ", 7, "Game Status:"},
      {"graphics", "  Font Colours 1  ", 8, "Object Name:"},
      {"graphics", "  Font Colours 1  ", 9, "Message System:"},
      {"graphics", "  Font Colours 1  ", 10, "Message Info:"},
      {"graphics", "  Font Colours 1  ", 11, "Weapon Char:"},
      {"graphics", "  Font Colours 1  ", 12, "Weapon Method:"},
      {"graphics", "  Font Colours 1  ", 13, "Weapon Info:"},
      {"graphics", "  Font Colours 1  ", 14, "Rune Char:"},
      {"graphics", "  Font Colours 1  ", 15, "Rune Available:"},
      {"graphics", "  Font Colours 1  ", 16, "Rune Unavailable:"},
      {"graphics", "  Font Colours 1  ", 17, "Rune Inverse:"},
      {"graphics", "  Font Colours 1  ", 18, "Damage:"},
      {"graphics", "  Font Colours 2  ", 0, "Char Name Normal:"},
      {"graphics", "  Font Colours 2  ", 1, "Char Name Leader:"},
      {"graphics", "  Font Colours 2  ", 2, "Char Name Dead:"},
      {"graphics", "  Font Colours 2  ", 3, "Stats Name:"},
      {"graphics", "  Font Colours 2  ", 4, "Stats Value Normal:"},
      {"graphics", "  Font Colours 2  ", 5, "Stats Value Damage:"},
      {"graphics", "  Font Colours 2  ", 6, "Stats Value Boost:"},
      {"graphics", "  Font Colours 2  ", 7, "Load Normal:"},
      {"graphics", "  Font Colours 2  ", 8, "Load Heavy:"},
      {"graphics", "  Font Colours 2  ", 9, "Load Very Heavy:"},
      {"graphics", "  Font Colours 2  ", 10, "Map Active:"},
      {"graphics", "  Font Colours 2  ", 11, "Map Inactive:"},
      {"graphics", "  Font Colours 2  ", 12, "Book Active:"},
      {"graphics", "  Font Colours 2  ", 13, "Book Active Shadow:"},
      {"graphics", "  Font Colours 2  ", 14, "Book Inactive:"},
      {"graphics", "  Font Colours 2  ", 15, "Shop Description:"},
      {"graphics", "  Font Colours 2  ", 16, "Scores Name:"},
      {"graphics", "  Font Colours 2  ", 17, "Scores Positive:"},
      {"graphics", "  Font Colours 2  ", 18, "Scores Negative:"},
      {"graphics", "  Font Colours 2  ", 19, "Secrets Summary:"},
      {"graphics", "  Font Colours 2  ", 20, "Secrets Found:"},
      {"graphics", "  Font Colours 2  ", 21, "Secrets Hidden:"},
      {"graphics", "  Font Colours 2  ", 22, "Monsters Killed:"},
      {"graphics", "  Utility  ", 0, "Tablet:"},
      {"graphics", "  Utility  ", 1, "Tablet Description:"},
      {"graphics", "  Utility  ", 2, "Tablet Make New:"},
      {"graphics", "  Utility  ", 3, "Tablet Oracle:"},
      {"graphics", "  Utility  ", 4, "Tablet Entrance:"},
      {"graphics", "  Utility  ", 5, "Description:"},
      {"graphics", "  Utility  ", 6, "Make New:"},
      {"graphics", "  Utility  ", 7, "Oracle:"},
      {"graphics", "  Utility  ", 8, "Scores:"},
      {"graphics", "  Utility  ", 9, "Great Hall:"},
      {"graphics", "  Entrance  ", 0, "Background:"},
      {"graphics", "  Entrance  ", 1, "Foreground:"},
      {"graphics", "  Entrance  ", 2, "Door 1:"},
      {"graphics", "  Entrance  ", 3, "Door 2:"},
      {"graphics", "  Entrance  ", 4, "Switch Enter:"},
      {"graphics", "  Entrance  ", 5, "Switch Resume:"},
      {"graphics", "  Entrance  ", 6, "Switch Quit:"},
      {"graphics", "  Entrance  ", 7, "Switch Scroll:"},
      {"graphics", "  Interface  ", 0, "Background:"},
      {"graphics", "  Interface  ", 1, "Arrows Up:"},
      {"graphics", "  Interface  ", 2, "Arrows Down:"},
      {"graphics", "  Interface  ", 3, "Weapon Boxes:"},
      {"graphics", "  Interface  ", 4, "Weapon Ready:"},
      {"graphics", "  Interface  ", 5, "Weapon Hit:"},
      {"graphics", "  Interface  ", 6, "Rune Selector:"},
      {"graphics", "  Interface  ", 7, "Char Stats:"},
      {"graphics", "  Interface  ", 8, "Char Stats Health:"},
      {"graphics", "  Interface  ", 9, "Char Stats Stamina:"},
      {"graphics", "  Interface  ", 10, "Char Stats Mana:"},
      {"graphics", "  Interface  ", 11, "Char Portrait:"},
      {"graphics", "  Interface  ", 12, "Char Portrait Health:"},
      {"graphics", "  Interface  ", 13, "Char Portrait Stamina:"},
      {"graphics", "  Interface  ", 14, "Char Portrait Mana:"},
      {"graphics", "  Interface  ", 15, "Char Dead:"},
      {"graphics", "  Interface  ", 16, "Char Positions:"},
      {"graphics", "  Interface  ", 17, "Char Shield Fire:"},
      {"graphics", "  Interface  ", 18, "Char Shield Spell:"},
      {"graphics", "  Interface  ", 19, "Char Shield Monster:"},
      {"graphics", "  Interface  ", 20, "Char Cols 1:"},
      {"graphics", "  Interface  ", 21, "Char Cols 2:"},
      {"graphics", "  Interface  ", 22, "Char Cols 3:"},
      {"graphics", "  Interface  ", 23, "Char Cols 4:"},
      {"graphics", "  Inventory  ", 0, "Background:"},
      {"graphics", "  Inventory  ", 1, "Icon Exit:"},
      {"graphics", "  Inventory  ", 2, "Icon Sleep:"},
      {"graphics", "  Inventory  ", 3, "Icon Save:"},
      {"graphics", "  Inventory  ", 4, "Icon Sound:"},
      {"graphics", "  Inventory  ", 5, "View Food/Water:"},
      {"graphics", "  Inventory  ", 6, "View Poisoned:"},
      {"graphics", "  Inventory  ", 7, "View Stats:"},
      {"graphics", "  Inventory  ", 8, "View Item:"},
      {"graphics", "  Inventory  ", 9, "Bar Food Long:"},
      {"graphics", "  Inventory  ", 10, "Bar Food Medium:"},
      {"graphics", "  Inventory  ", 11, "Bar Food Short:"},
      {"graphics", "  Inventory  ", 12, "Bar Water Long:"},
      {"graphics", "  Inventory  ", 13, "Bar Water Medium:"},
      {"graphics", "  Inventory  ", 14, "Bar Water Short:"},
      {"graphics", "  Box Borders  ", 0, "Plain:"},
      {"graphics", "  Box Borders  ", 1, "Highlight:"},
      {"graphics", "  Box Borders  ", 2, "Damage:"},
      {"graphics", "  Box Borders  ", 3, "Boost:"},
      {"graphics", "  Box Icons  ", 0, "Eye Normal:"},
      {"graphics", "  Box Icons  ", 1, "Eye Looking:"},
      {"graphics", "  Box Icons  ", 2, "Mouth Open:"},
      {"graphics", "  Box Icons  ", 3, "Mouth Middle:"},
      {"graphics", "  Box Icons  ", 4, "Mouth Closed:"},
      {"graphics", "  Box Icons  ", 5, "Head:"},
      {"graphics", "  Box Icons  ", 6, "Body:"},
      {"graphics", "  Box Icons  ", 7, "Hand Left:"},
      {"graphics", "  Box Icons  ", 8, "Hand Right:"},
      {"graphics", "  Box Icons  ", 9, "Legs:"},
      {"graphics", "  Box Icons  ", 10, "Feet:"},
      {"graphics", "  Box Icons  ", 11, "Head Injured:"},
      {"graphics", "  Box Icons  ", 12, "Body Injured:"},
      {"graphics", "  Box Icons  ", 13, "Hand Left Injured:"},
      {"graphics", "  Box Icons  ", 14, "Hand Right Injured:"},
      {"graphics", "  Box Icons  ", 15, "Legs Injured:"},
      {"graphics", "  Box Icons  ", 16, "Feet Injured:"},
      {"graphics", "  Box Icons  ", 17, "Neck:"},
      {"graphics", "  Box Icons  ", 18, "Pouch:"},
      {"graphics", "  Box Icons  ", 19, "Sheath:"},
      {"graphics", "  Box Icons  ", 20, "Backpack:"},
      {"graphics", "  Misc  ", 0, "Mouse Pointer:"},
      {"graphics", "  Misc  ", 1, "DU Altar Explosion:"},
      {"graphics", "  Misc  ", 2, "DU Altar Lightning:"},
      {"graphics", "  Misc  ", 3, "Spell Window Door:"},
      {"graphics", "  Misc  ", 4, "Fuse Fuse:"},
      {"graphics", "  Misc  ", 5, "Fuse Explosion:"},
      {"graphics", "  Misc  ", 6, "Fuse Lord Hesk:"},
      {"graphics", "  Misc  ", 7, "Fuse Lord Sylth:"},
      {"graphics", "  Misc  ", 8, "Fuse Lord Umbrak:"},
      {"graphics", "  Misc  ", 9, "The End Win:"},
      {"graphics", "  Misc  ", 10, "The End Lose Dead:"},
      {"graphics", "  Misc  ", 11, "The End Lose Time:"},
  };
  // Looking up a dialog with [] creates an empty list at its first mention, so the tables need no
  // separate declaration of the dialogs. Being a map it is walked in the order of the names later,
  // not in the order of the tables.
  std::map<std::string, std::vector<Shown>> expected;
  // Pages alike in their controls, standing before the page named (at the
  // end for none): a kind's conversion events, the floor's four directions
  // and the info screen's seven buttons.
  const std::vector<std::string> conversion = {
      "[Convert on event] reference \"New Object:\"", "[Convert on event] reference \"Sound:\"",
      "[Additional Action] reference \"Action:\"",    "[Additional Action] reference \"Object 1:\"",
      "[Additional Action] reference \"Object 2:\"",  "[Additional Action] number \"Strength:\""};
  // Builds the page names of the inner sheet called "Convert". It mirrors how AddPage joins names:
  // "Death" becomes "Convert/  Death  ", with the two blanks on either side that belong to the
  // inner caption. The titles come in by value, so changing them in the loop leaves the caller's
  // list as it was.
  const auto events = [](std::vector<std::string> titles) {
    // The loop needs a reference, since the new names are written back into the vector that is
    // returned.
    for (std::string& title : titles) title = "Convert/  " + title + "  ";
    return titles;
  };
  // Shared by the monster, floor and wall types, which have the same eight click events; the first
  // two put one more event in front.
  const std::vector<std::string> clicks = {"Click 1", "Click 2", "Click 3", "Click 4",
                                           "Click 5", "Click 6", "Click 7", "Click 8"};
  // Joins two lists of titles. The first is taken by value and grows, and the second is only read,
  // so clicks can be used again: {"Death"} with clicks gives nine titles, Death at the front.
  const auto with = [](std::vector<std::string> first, const std::vector<std::string>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
  };
  // Collects 3 sides with 4 numbers, which makes 12 controls, in the order Front 0 to Front 3,
  // Left 0 to Left 3, Right 0 to Right 3. They are built once and used for all four directions of
  // the floor type.
  std::vector<std::string> directionRows;
  for (const char* side : {"Front", "Left", "Right"}) {
    // The number runs inside the side, so all the rows of one side stay together, as they do on
    // the page.
    for (int n = 0; n < 4; ++n) {
      // The long group caption is part of every row, because an entry names the group box each
      // control stands in and not only the first of a box.
      directionRows.push_back(
          "[Asymmetric Dungeon Bitmaps (If specified these replace the symmetric bitmaps)] reference \"" +
          std::string(side) + " " + std::to_string(n) + ":\"");
    }
  }
  // An entry stands for every control on every page it names. The monster type's entry has 9 pages
  // of 6 controls and so adds 54 rows. The order of entries matters where two share a dialog and a
  // place: both of the floor type go before "Other", so the second lands between the first and
  // "Other", which puts the directions before the conversion events.
  const struct {
    const char* dialog;
    // The page is looked up in the list as it stands when the entry is handled, so it has to come
    // from the plain rows, the placed rows or an earlier entry. A name that is not found puts the
    // pages at the end, just as an empty one does.
    const char* before;
    // Full names as AddPage would give them, including the path of an inner page and the blanks
    // inside the captions.
    std::vector<std::string> pages;
    std::vector<std::string> controls;
  } alike[] = {
      {"monster type", "Other", events(with({"Death"}, clicks)), conversion},
      {"door type", "Other", events({"Bash", "Fire"}), conversion},
      {"floor type",
       "Other",
       {"  Bitmaps (North)  ", "  Bitmaps (East)  ", "  Bitmaps (South)  ", "  Bitmaps (West)  "},
       directionRows},
      {"floor type", "Other", events(with({"Destroy"}, clicks)), conversion},
      {"wall type", "Other", events(clicks), conversion},
      {"standard type", "Other",
       events({"Use", "Equip", "Unequip", "Throw", "Examine", "Steal", "Consume", "Combine", "Rust", "Break", "Expire",
               "North", "East", "South", "West"}),
       conversion},
      {"spell type", "", events({"Explode"}), conversion},
      {"CDlgEditItemWallInfoScreen",
       "",
       {" Button 1 ", " Button 2 ", " Button 3 ", " Button 4 ", " Button 5 ", " Button 6 ", " Button 7 "},
       {"reference \"Action:\"", "reference \"Object 1:\"", "reference \"Object 2:\"", "number \"Strength:\"",
        "reference \"Bitmap:\""}},
  };
  // A copy, because the placed rows are added to it as ordinary rows. From there on the two kinds
  // are handled by the same loop.
  std::vector<Row> all(std::begin(rows), std::end(rows));
  // A page's placed rows in the order of their places, the pages as listed.
  std::vector<PlacedRow> places(std::begin(placed), std::end(placed));
  // Gives a page a rank: the index of the first entry of placed with the same dialog and page. The
  // search has no bound of its own because the entries it is asked about are copies from placed,
  // so it finds a match at the latest at the entry itself. It reads the untouched array and not
  // places, whose elements are being moved around while the sort calls it.
  const auto pageOf = [&placed](const PlacedRow& row) {
    size_t first = 0;
    while (strcmp(placed[first].dialog, row.dialog) != 0 || strcmp(placed[first].page, row.page) != 0) ++first;
    // All the entries of a page get this same number, so comparing it keeps them together even if
    // they are scattered in the table.
    return first;
  };
  // Sorts by the rank of the page and then by the place on it, as pairs compare their first parts
  // before their second. The page "Levels" is written as 0, 2, 4 to 14 and then 1, 3, 5 to 15, and
  // comes out as 0, 1, 2 to 15, the order in which AddPage meets the fields. Being stable, the
  // sort leaves two entries for one place in the order of the table.
  std::stable_sort(places.begin(), places.end(), [&pageOf](const PlacedRow& a, const PlacedRow& b) {
    return std::make_pair(pageOf(a), a.row) < std::make_pair(pageOf(b), b.row);
  });
  // Owns the words of the placed rows, to which the rows in all only point. It has to live until
  // the last use of all, and it must not grow once a pointer into it has been taken.
  std::vector<std::string> placedControls;
  for (const PlacedRow& row : places) {
    // Uses the same arithmetic as AddPage for a page of two columns. Row 5 with the label
    // "Dexterity:" becomes reference "Dexterity:" at 2,1.
    placedControls.push_back("reference \"" + std::string(row.label) + "\" at " + std::to_string(row.row / 2) + "," +
                             std::to_string(row.row % 2));
  }
  // A loop of its own, and not part of the one before it: a push_back can move the strings to new
  // memory, which would leave pointers taken earlier dangling. By now placedControls is complete,
  // and its entries match places by index.
  for (size_t n = 0; n < places.size(); ++n)
    all.push_back({places[n].dialog, places[n].page, placedControls[n].c_str()});
  // Expands the table into the lists, one row after another. The order is essential for "again",
  // which looks back at what its dialog has collected so far.
  for (const Row& row : all) {
    // The reference stays good through the whole round, since adding to a map does not move its
    // other values.
    std::vector<Shown>& list = expected[row.dialog];
    // Compares just the six characters of "again " with its blank. No control's words begin that
    // way, as they start with a kind or with a group in brackets.
    if (strncmp(row.control, "again ", 6) == 0) {
      // Skips the six characters and reads the number after them, so "again 3" gives 3. Something
      // that is not a number there makes stoi throw, which gtest reports as a failure of the test.
      const size_t last = static_cast<size_t>(std::stoi(row.control + 6));
      // Guards the iterator arithmetic in the next line: asking for more controls than the dialog
      // has so far would start before the beginning of the list. The test ends here in that case.
      ASSERT_LE(last, list.size()) << row.dialog;
      // The controls are copied first because a vector may not be given a range of its own
      // elements to insert. The copy also fixes what is repeated, so every round adds the same
      // controls and not the tail of a list that has grown.
      const std::vector<Shown> repeated(list.end() - static_cast<std::ptrdiff_t>(last), list.end());
      // In the list of the floor trigger the three controls of a target line with E are followed
      // by "again 3" once, which makes 2 such lines, and those with A by "again 3" five times,
      // which makes 6. Together they are the eight target lines.
      for (int n = 0; n < row.times; ++n) list.insert(list.end(), repeated.begin(), repeated.end());
      // The row has done its work; without this it would also be added as a control with the words
      // "again 3".
      continue;
    }
    // Most rows leave times at 1. The party's row has 4 and becomes four equal entries, which the
    // comparison counts like any others.
    for (int n = 0; n < row.times; ++n) list.push_back({row.page, row.control});
  }
  // Runs after all the rows have been expanded, since the place of insertion is found by searching
  // the finished list. It also comes after every "again", so the inserted pages cannot be repeated
  // by mistake.
  for (const auto& pages : alike) {
    std::vector<Shown>& list = expected[pages.dialog];
    // Finds the first control of the page named, which is where that page begins. The test for an
    // empty name is needed because "" is also the page of a dialog's own controls: for the spell
    // type it would otherwise match the box "Clones" at the very front, and the event pages would
    // go before everything else. With it, nothing matches and the result is the end of the list.
    auto at = std::find_if(list.begin(), list.end(), [&pages](const Shown& shown) {
      return *pages.before != '\0' && shown.page == pages.before;
    });
    // The new entries are gathered first and inserted in one go. Inserting them singly would
    // invalidate the iterator at after the first one, and would also have to move the rest of the
    // list each time.
    std::vector<Shown> added;
    // Page by page, with all the controls of a page in a run, as AddPage would list them.
    for (const std::string& page : pages.pages) {
      for (const std::string& control : pages.controls) added.push_back({page, control});
    }
    // Puts the entries before the page found and moves that page and those after it back. The list
    // is changed in place, so a later entry for the same dialog finds "Other" at its new position.
    list.insert(at, added.begin(), added.end());
  }
  // Opens and compares one dialog after another. A difference is reported without ending the loop,
  // so one run shows all the dialogs whose lists do not fit.
  for (const auto& [name, list] : expected) {
    // Adds the dialog's name to every failure reported in this round, including those from helpers
    // that do not know it.
    SCOPED_TRACE(name);
    // The names in lists have no model that Controls could read, so they are compared through
    // their own closures and the round ends here.
    if (lists.count(name) != 0) {
      const std::vector<Shown> shown = lists.at(name)();
      // The comparison is of the whole list, so the message prints both, the expected one first.
      // The first line in which they differ shows where the dialog and the table part.
      EXPECT_TRUE(shown == list) << name << " listed:\n" << Listed(list) << "shown:\n" << Listed(shown);
      continue;
    }
    // A list without a dialog is most likely a wrong spelling in one of the tables. It is reported
    // here, as looking it up with at would throw and end the test before the remaining dialogs.
    if (dialogs.count(name) == 0) {
      ADD_FAILURE() << "no maker";
      continue;
    }
    // The map is const, so [] is not available; the check just made ensures that at finds the
    // name.
    const auto& make = dialogs.at(name);
    std::unique_ptr<EditDialogModel> model = make();
    // Ends the whole test, unlike a difference in the lists. The model is used on the next line
    // and nothing could be compared without it.
    ASSERT_NE(model, nullptr);
    // The dialog is opened before it is listed, because the entries are meant to describe what the
    // user gets to see, with the item or record already loaded. The letters on the target buttons
    // show the difference: they depend on whether a line holds a target.
    model->OnInitDialog();
    // The strings are copies, so the list does not depend on the model any more when it is
    // printed.
    const std::vector<Shown> shown = Controls(*model);
    // As with the lists above, a failure is recorded and the loop goes on. The cancelling below
    // therefore happens for a dialog that differed as well.
    EXPECT_TRUE(shown == list) << name << " listed:\n" << Listed(list) << "shown:\n" << Listed(shown);
    // The dialog is left through Cancel and not OK, so the test does not ask for its values to be
    // accepted. The model itself is destroyed at the end of the round, before the next one is made
    // from the shared records.
    model->OnCancel();
  }
  // No dialog goes without its list.
  for (const auto& [name, make] : dialogs) EXPECT_EQ(expected.count(name), 1u) << name;
  // The same check for the dialogs that are only a list. A map holds a key at most once, so the
  // count is 1 if a list exists and 0 if it is missing. Together with the "no maker" failure above
  // this makes the names on both sides agree exactly.
  for (const auto& [name, make] : lists) EXPECT_EQ(expected.count(name), 1u) << name;
}

}  // namespace
