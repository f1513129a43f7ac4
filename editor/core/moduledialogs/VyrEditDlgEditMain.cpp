/*
 * Builds the two dialogs that edit the module's main data and its description, both working on
 * values the opener passes by reference. SetValues carries the values to the controls, turning
 * counts that start at 1 into button positions that start at 0, and the callbacks set in the
 * constructor carry each click back the other way. The maximum time is the exception and is stored
 * in GetValues. The run functions at the end attach the data and module, run the dialog and report
 * whether it closed with OK.
 */
#include "editor/core/moduledialogs/VyrEditDlgEditMain.h"

#include "editor/core/EditDialogNames.h"
#include "editor/core/forms/EditFormTextRow.h"
#include "editor/core/pickers/VyrEditDlgSelectLocation.h"
#include "editor/core/pickers/VyrEditPickers.h"
#include "module/VyrModuleTextSizes.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditMain")

namespace {

// The author and the date have the name's room.
constexpr uint32_t mainTextLines = DungeonNameSize.lines;
constexpr int32_t mainTextChars = DungeonNameSize.lineChars;

// The position in this list is the stored facing, 0 for north to 3 for west, so a new order would
// turn existing entrances.
const std::vector<std::string> facingCaptions = {"Facing North", "Facing East", "Facing South", "Facing West"};
// Stored as the position plus 1: "Half" is 1, "No Change" is 5 and "Double" is 9. Both
// reincarnation controls use the list.
const std::vector<std::string> reincarnation = {"Half",           "Large Decrease", "Medium Decrease",
                                                "Small Decrease", "No Change",      "Small Increase",
                                                "Medium Increase", "Large Increase", "Double"};
// These equal the positions of the captions given to the end condition's radio buttons, because
// the callback stores the chosen position unchanged.
constexpr int32_t endNone = 0;
constexpr int32_t endFuse = 1;
constexpr int32_t endEscape = 2;

}  // namespace

CDlgEditMain::CDlgEditMain(EditMainData& values)
    : EditFormDialog(EditDialogName::CDlgEditMain, "Edit Main Data", "Edit Main Data"), values_(values) {
  // The rows are handed the strings of the values themselves; GetValues stores none of the three
  // texts.
  name = EditAddTextRow(own, "Name:", values_.name, mainTextLines, mainTextChars);
  author = EditAddTextRow(own, "Author:", values_.author, mainTextLines, mainTextChars);
  date = EditAddTextRow(own, "Date:", values_.date, mainTextLines, mainTextChars);
  endCondition = own.AddRadio("End Game Conditions", {"None", "Fuse Umbrak", "Escape"});
  own.Field(endCondition).across = 3;
  own.Field(endCondition).changed = [this] { values_.endOfGame = own.Field(endCondition).choice; };
  entranceFacing = AddLocationGroup("Entrance", [this] { OnEntranceLocation(); });
  own.Field(entranceFacing).changed = [this] {
    values_.entranceFacing = static_cast<uint8_t>(own.Field(entranceFacing).choice);
  };
  importFacing = AddLocationGroup("Import", [this] { OnImportLocation(); });
  own.Field(importFacing).changed = [this] {
    values_.importTo.facing = static_cast<uint8_t>(own.Field(importFacing).choice);
  };
  own.NextColumn();
  own.BeginGroup("Other");
  restrictRunes = own.AddCheck("Restrict Runes");
  restrictSaves = own.AddCheck("Restrict Saves");
  autoEquip = own.AddCheck("Auto Equip");
  own.EndGroup();
  // One handler serves all three boxes and stores all three on each click. It therefore needs
  // SetValues to have loaded every box first, or a click on one would overwrite the other two with
  // unloaded states.
  const auto switches = [this] {
    values_.restrictRunes = own.Field(restrictRunes).checked ? 1 : 0;
    values_.restrictSaves = own.Field(restrictSaves).checked ? 1 : 0;
    values_.autoEquip = own.Field(autoEquip).checked ? 1 : 0;
  };
  for (int32_t box : {restrictRunes, restrictSaves, autoEquip}) own.Field(box).changed = switches;
  partySize = own.AddRadio("Maximum Party Size", {"1", "2", "3", "4"});
  own.Field(partySize).across = 4;
  // The first button means one member, so position 3 is stored as 4; SetValues takes the 1 off
  // again.
  own.Field(partySize).changed = [this] { values_.maxPartySize = own.Field(partySize).choice + 1; };
  maxTime = own.Boxed(own.AddNumber(std::string(), false), "Maximum Time");
  reincarnateStats = own.AddRadio("Reincarnated Stats", reincarnation);
  own.Field(reincarnateStats).across = 3;
  own.Field(reincarnateStats).changed = [this] { values_.reincarnateStats = own.Field(reincarnateStats).choice + 1; };
  reincarnateAttrs = own.AddRadio("Reincarnated Attributes", reincarnation);
  own.Field(reincarnateAttrs).across = 3;
  own.Field(reincarnateAttrs).changed = [this] { values_.reincarnateAttrs = own.Field(reincarnateAttrs).choice + 1; };
}

// Returns the facing's control and not the button's, because the constructor still has to attach
// the callback that stores the facing, which differs between entrance and import.
int32_t CDlgEditMain::AddLocationGroup(const std::string& place, std::function<void()> select) {
  // Both buttons read the same, so each has a name for the test hook.
  const std::string group = place + " Location";
  own.BeginGroup(group);
  const int32_t button = own.AddButton("Select Location", std::move(select));
  own.Field(button).name = "Select " + group;
  const int32_t facing = own.AddRadio(std::string(), facingCaptions);
  own.Field(facing).name = group;
  own.Field(facing).across = 2;
  own.EndGroup();
  return facing;
}

void CDlgEditMain::SetValues() {
  VYR_TRACE();
  own.Field(name).text = values_.name;
  own.Field(author).text = values_.author;
  own.Field(date).text = values_.date;
  own.Field(entranceFacing).choice = values_.entranceFacing;
  own.Field(importFacing).choice = values_.importTo.facing;
  // The reverse of the callbacks' plus 1, here and for the two reincarnation values: a stored 5
  // there selects position 4, "No Change".
  own.Field(partySize).choice = values_.maxPartySize - 1;
  own.Field(reincarnateStats).choice = values_.reincarnateStats - 1;
  own.Field(reincarnateAttrs).choice = values_.reincarnateAttrs - 1;
  // Any value but the fuse and the escape shows "None".
  const int32_t end = values_.endOfGame;
  // Only the control is set. A stored 7 shows "None" but stays 7 unless the changed callback runs.
  own.Field(endCondition).choice = end == endFuse || end == endEscape ? end : endNone;
  own.Field(restrictRunes).checked = values_.restrictRunes != 0;
  own.Field(restrictSaves).checked = values_.restrictSaves != 0;
  own.Field(autoEquip).checked = values_.autoEquip != 0;
  own.SetNumber(maxTime, values_.maxTime);
}

// The number is the one value without a changed callback or a string of its own in the row, so it
// is collected here.
void CDlgEditMain::GetValues() {
  VYR_TRACE();
  values_.maxTime = own.Number(maxTime);
}

// Hands over position and level only; the facing is set by the radio buttons beside the button.
void CDlgEditMain::OnEntranceLocation() {
  VYR_TRACE();
  SelectLocation(values_.entranceX, values_.entranceY, values_.entranceLevel);
}

void CDlgEditMain::OnImportLocation() {
  VYR_TRACE();
  SelectLocation(values_.importTo.x, values_.importTo.y, values_.importTo.level);
}

// Each text has its own limit of lines and characters, taken from the module's text sizes. As with
// the main data's texts, the rows are given the strings to edit.
CDlgEditDescription::CDlgEditDescription(EditDescriptionData& values)
    : EditFormDialog(EditDialogName::CDlgEditDescription, "Edit Description", "Edit Description"), values_(values) {
  own.BeginGroup("Text");
  title = EditAddTextRow(own, "Title:", values_.title, DungeonTitleSize.lines, DungeonTitleSize.lineChars);
  body = EditAddTextRow(own, "Body:", values_.body, DungeonBodySize.lines, DungeonBodySize.lineChars);
  credit = EditAddTextRow(own, "Credit:", values_.credit, DungeonCreditSize.lines, DungeonCreditSize.lineChars);
  own.EndGroup();
}

void CDlgEditDescription::SetValues() {
  VYR_TRACE();
  own.Field(title).text = values_.title;
  own.Field(body).text = values_.body;
  own.Field(credit).text = values_.credit;
}

bool EditRunMainData(VyrData& data, VyrModule& module, EditMainData& values) {
  VYR_TRACE();
  CDlgEditMain dialog(values);
  dialog.data = &data;
  dialog.module = &module;
  return EditCurrentDialogs().Run(dialog) == EditDialogResult::Ok;
}

bool EditRunDescription(VyrData& data, VyrModule& module, EditDescriptionData& values) {
  VYR_TRACE();
  CDlgEditDescription dialog(values);
  dialog.data = &data;
  dialog.module = &module;
  return EditCurrentDialogs().Run(dialog) == EditDialogResult::Ok;
}
