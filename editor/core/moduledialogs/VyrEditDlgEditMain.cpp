#include "editor/core/moduledialogs/VyrEditDlgEditMain.h"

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

const std::vector<std::string> facingCaptions = {"Facing North", "Facing East", "Facing South", "Facing West"};
const std::vector<std::string> reincarnation = {"Half",           "Large Decrease", "Medium Decrease",
                                                "Small Decrease", "No Change",      "Small Increase",
                                                "Medium Increase", "Large Increase", "Double"};
constexpr int32_t endNone = 0;
constexpr int32_t endFuse = 1;
constexpr int32_t endEscape = 2;

}  // namespace

CDlgEditMain::CDlgEditMain(EditMainData& values)
    : EditFormDialog("CDlgEditMain", "Edit Main Data", "Edit Main Data"), values_(values) {
  name = EditAddTextRow(general, "Name:", values_.name, mainTextLines, mainTextChars);
  author = EditAddTextRow(general, "Author:", values_.author, mainTextLines, mainTextChars);
  date = EditAddTextRow(general, "Date:", values_.date, mainTextLines, mainTextChars);
  endCondition = general.AddRadio("End Game Conditions", {"None", "Fuse Umbrak", "Escape"});
  general.Field(endCondition).changed = [this] { values_.endOfGame = general.Field(endCondition).choice; };
  entranceFacing = AddLocationGroup("Entrance", [this] { OnEntranceLocation(); });
  general.Field(entranceFacing).changed = [this] {
    values_.entranceFacing = static_cast<uint8_t>(general.Field(entranceFacing).choice);
  };
  importFacing = AddLocationGroup("Import", [this] { OnImportLocation(); });
  general.Field(importFacing).changed = [this] {
    values_.importTo.facing = static_cast<uint8_t>(general.Field(importFacing).choice);
  };
  restrictRunes = rules.AddCheck("Restrict Runes");
  restrictSaves = rules.AddCheck("Restrict Saves");
  autoEquip = rules.AddCheck("Auto Equip");
  const auto switches = [this] {
    values_.restrictRunes = rules.Field(restrictRunes).checked ? 1 : 0;
    values_.restrictSaves = rules.Field(restrictSaves).checked ? 1 : 0;
    values_.autoEquip = rules.Field(autoEquip).checked ? 1 : 0;
  };
  for (int32_t box : {restrictRunes, restrictSaves, autoEquip}) rules.Field(box).changed = switches;
  partySize = rules.AddRadio("Maximum Party Size", {"1", "2", "3", "4"});
  rules.Field(partySize).changed = [this] { values_.maxPartySize = rules.Field(partySize).choice + 1; };
  maxTime = rules.AddNumber("Maximum Time:", false);
  reincarnateStats = rules.AddRadio("Reincarnated Stats", reincarnation);
  rules.Field(reincarnateStats).changed = [this] { values_.reincarnateStats = rules.Field(reincarnateStats).choice + 1; };
  reincarnateAttrs = rules.AddRadio("Reincarnated Attributes", reincarnation);
  rules.Field(reincarnateAttrs).changed = [this] { values_.reincarnateAttrs = rules.Field(reincarnateAttrs).choice + 1; };
  pages_.pages = {&general, &rules};
  sheet = &pages_;
}

int32_t CDlgEditMain::AddLocationGroup(const std::string& place, std::function<void()> select) {
  // Both buttons read the same, so each has a name for the test hook.
  const std::string group = place + " Location";
  general.BeginGroup(group);
  const int32_t button = general.AddButton("Select Location", std::move(select));
  general.Field(button).name = "Select " + group;
  const int32_t facing = general.AddRadio(std::string(), facingCaptions);
  general.Field(facing).name = group;
  general.EndGroup();
  return facing;
}

void CDlgEditMain::SetValues() {
  VYR_TRACE();
  general.Field(name).text = values_.name;
  general.Field(author).text = values_.author;
  general.Field(date).text = values_.date;
  general.Field(entranceFacing).choice = values_.entranceFacing;
  general.Field(importFacing).choice = values_.importTo.facing;
  rules.Field(partySize).choice = values_.maxPartySize - 1;
  rules.Field(reincarnateStats).choice = values_.reincarnateStats - 1;
  rules.Field(reincarnateAttrs).choice = values_.reincarnateAttrs - 1;
  // Any value but the fuse and the escape shows "None".
  const int32_t end = values_.endOfGame;
  general.Field(endCondition).choice = end == endFuse || end == endEscape ? end : endNone;
  rules.Field(restrictRunes).checked = values_.restrictRunes != 0;
  rules.Field(restrictSaves).checked = values_.restrictSaves != 0;
  rules.Field(autoEquip).checked = values_.autoEquip != 0;
  rules.SetNumber(maxTime, values_.maxTime);
}

void CDlgEditMain::GetValues() {
  VYR_TRACE();
  values_.maxTime = rules.Number(maxTime);
}

void CDlgEditMain::OnEntranceLocation() {
  VYR_TRACE();
  SelectLocation(values_.entranceX, values_.entranceY, values_.entranceLevel);
}

void CDlgEditMain::OnImportLocation() {
  VYR_TRACE();
  SelectLocation(values_.importTo.x, values_.importTo.y, values_.importTo.level);
}

CDlgEditDescription::CDlgEditDescription(EditDescriptionData& values)
    : EditFormDialog("CDlgEditDescription", "Edit Description", "Edit Description"), values_(values) {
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
