/*
 * Fills the tabs from which an action or an attack method is picked. One sheet class serves both
 * dialogs: a flag decides whether it walks the catalogue's actions or its methods, and the mode
 * decides which tabs are added. Either way the action's flags sort an entry onto tabs, and the
 * dialog turns the selected line back into a record.
 */
#include "editor/core/pickers/VyrEditDlgSelectAction.h"

#include <iterator>

#include "data/VyrData.h"
#include "data/VyrDataActionFlags.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgSelectAction")

namespace {

const char* const actionTabCaptions[SelectActionTabCount] = {
    "  Party ", "  Standard Object ", "  Monster  ", "  Spell  ", "  Wall Object  ",
};
// The action flag each tab tests: standard objects use the party's.
const ActionFlag tabFlags[SelectActionTabCount] = {ActionFlagParty, ActionFlagParty, ActionFlagMonster,
                                                    ActionFlagSpell, ActionFlagWallItem};
// The one tab of modes 2 to 6.
const SelectActionTab modeTabs[] = {SelectActionSpell, SelectActionParty, SelectActionStandard,
                                    SelectActionMonster, SelectActionWall};
// Selection runs from here; the last tab that holds the name is the one shown.
const std::vector<int32_t> selectOrder = {SelectActionWall, SelectActionMonster, SelectActionStandard,
                                          SelectActionParty, SelectActionSpell};

}  // namespace

// Tabs outside the range are refused first, since the number indexes tabFlags. Party and Standard
// Object test the same flag, so an action passes for both or for neither.
bool SelectActionUsableOn(const ActionDefinition* action, int32_t tab) {
  if (tab < 0 || tab >= SelectActionTabCount) return false;
  return action == nullptr || action->flags[tabFlags[tab]] != 0;
}

CDlgSelectActionSheet::CDlgSelectActionSheet(int32_t mode, bool listMethods)
    : CDlgSelectFilledSheet(std::vector<std::string>(std::begin(actionTabCaptions), std::end(actionTabCaptions))),
      methods(listMethods) {
  if (mode == 1) {
    for (int32_t tab = 0; tab < SelectActionTabCount; ++tab) AddPage(tab);
  } else if (mode >= 2 && mode <= 6) {
    // Mode 5, for example, gives index 3, the monster tab. A mode outside 1 to 6 adds no tab.
    AddPage(modeTabs[mode - 2]);
  }
}

// All five lists are emptied and refilled whatever the mode, so pages must hold an entry for each
// tab, including those not added to the sheet.
void CDlgSelectActionSheet::RePopulate(const std::string& name) {
  VYR_TRACE(name, methods);
  // Read before the lists are rebuilt, to hand the tab that was active to SelectInOrder.
  const int32_t previous = activePage;
  for (CDlgSelectPage& page : pages) UIDListBoxInit(page, true, methods);
  const VyrData* data = EditCommonContext.data;
  // Without a catalogue the count is 0, and the tabs keep only what UIDListBoxInit puts there.
  const int32_t count = data == nullptr ? 0 : methods ? data->methods.count : data->actions.count;
  for (int32_t number = 0; number < count; ++number) {
    int16_t uniqueId = -1;
    const ActionDefinition* action = nullptr;
    if (methods) {
      const MethodDefinition* method = data->methods.records[number];
      if (method == nullptr) continue;
      uniqueId = method->uniqueId;
      // The method's own ID is listed, but its action decides the tabs.
      action = EditActionRecord(method->action);
    } else {
      action = data->actions.records[number];
      if (action == nullptr) continue;
      uniqueId = action->uniqueId;
    }
    // An entry may land on several tabs. When a name stands on both Party and Standard Object,
    // Party comes later in selectOrder and is the one shown.
    for (int32_t tab = 0; tab < SelectActionTabCount; ++tab) {
      if (SelectActionUsableOn(action, tab)) UIDListBoxAddUID(pages[tab], uniqueId);
    }
  }
  SelectInOrder(selectOrder, name, previous);
}

utilTrackedPtr<CDlgSelectFilledSheet> CDlgSelectAction::MakeSheet() {
  return utilTrackedPtr<CDlgSelectFilledSheet>(VYR_NEW(CDlgSelectActionSheet, mode, false));
}

std::string CDlgSelectAction::CurrentName() const {
  // With no choice, -1 is passed on to get the name of the null entry.
  return EditUniqueIDName(choice != nullptr ? choice->uniqueId : -1);
}

void CDlgSelectAction::OnSelchange(const std::string& text) {
  VYR_TRACE(text);
  // The null line is caught before the lookup, as it names no action.
  choice = SelectLineIsNone(text) ? nullptr : EditActionRecord(VyrEditCommon::GetActionFromUniqueID(text));
}

utilTrackedPtr<CDlgSelectFilledSheet> CDlgSelectMethod::MakeSheet() {
  return utilTrackedPtr<CDlgSelectFilledSheet>(VYR_NEW(CDlgSelectActionSheet, mode, true));
}

std::string CDlgSelectMethod::CurrentName() const {
  return EditUniqueIDName(choice != nullptr ? choice->uniqueId : -1);
}

void CDlgSelectMethod::OnSelchange(const std::string& text) {
  VYR_TRACE(text);
  choice = SelectLineIsNone(text) ? nullptr : EditMethodRecord(VyrEditCommon::GetMethodFromUniqueID(text));
}
