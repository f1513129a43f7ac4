/*
 * Lists the wallsets, previews the front wall of the selected one and clones, edits or deletes it.
 * OnSelchange sets the state the buttons share: current is the catalogue's entry, and
 * currentRecord is the module's record with the same ID, or null when the module has none. Cloning
 * lends its new record to currentRecord so that the same edit method serves new and existing
 * records. After a change the list is selected again, which sets both pointers anew.
 */
#include "editor/core/managers/VyrEditDlgNewWallsets.h"

#include <cstring>

#include "editor/core/EditTextChange.h"
#include "data/VyrData.h"
#include "editor/core/map/EditCommandDialogs.h"
#include "editor/core/forms/EditDialogTexts.h"
#include "editor/core/checks/EditResourceUses.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/moduledialogs/VyrEditDlgEditUniqueID.h"
#include "editor/core/managers/VyrEditDlgNewWallset.h"
#include "editor/core/pickers/VyrEditDlgSelectSound.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgNewWallsets")

namespace {

const char* const captionDeleteWallset = "Delete Wallset";
const char* const textWallsetKept = "This wallset has not been deleted.";
const char* const prefixWall = "BITMAP_WALL_";
const char* const prefixBitmap = "BITMAP_";
const char* const endingFront = "_FRONT1";
// The main set's slot of WALL_FRONT1, which the preview shows.
constexpr int32_t frontSlot = WallsetSlotMain + 13;

// A search from position 0 backwards can match at the start only, so the rest of the text is not
// scanned.
bool StartsWith(const std::string& text, const char* start) { return text.rfind(start, 0) == 0; }

}  // namespace

std::string EditProposeWallsetID(const std::string& frontBitmap) {
  VYR_TRACE(frontBitmap);
  std::string name = frontBitmap;
  // The longer prefix is tried first, as it begins with the shorter one; the other order would
  // leave "WALL_" in the name. "BITMAP_CAVE_FRONT1" loses only "BITMAP_" and ends as
  // "WALLSET_CAVE".
  if (StartsWith(name, prefixWall)) {
    name = name.substr(strlen(prefixWall));
  } else if (StartsWith(name, prefixBitmap)) {
    name = name.substr(strlen(prefixBitmap));
  }
  std::string proposal = EditProposeIDFromName("WALLSET_", name);
  const size_t ending = strlen(endingFront);
  // The size test keeps the subtraction from wrapping round when the proposal is shorter than the
  // ending.
  if (proposal.size() >= ending && proposal.compare(proposal.size() - ending, ending, endingFront) == 0) {
    proposal.erase(proposal.size() - ending);
  }
  return proposal;
}

CDlgNewWallsets::CDlgNewWallsets(VyrData& data, VyrModule& module) : data(data), module(module) {
  previews.resize(1);
  previews[0].caption = "Preview";
  previews[0].frame = PlatformRect{0, 0, 224, 160};
  AddButton(std::string(), EditButtonClone, "Clone", [this] { OnButtonClone(); });
  AddButton(std::string(), EditButtonEdit, "Edit", [this] { OnButtonEditEx(); });
  AddButton(std::string(), EditButtonDelete, "Delete", [this] { OnButtonDelete(); });
}

utilTrackedPtr<CDlgSelectFilledSheet> CDlgNewWallsets::MakeSheet() {
  return utilTrackedPtr<CDlgSelectFilledSheet>(VYR_NEW(CDlgSelectWallsetSheet, 1));
}

std::string CDlgNewWallsets::CurrentName() const {
  return EditUniqueIDName(current != nullptr ? current->uniqueId : -1);
}

void CDlgNewWallsets::OnSelchange(const std::string& text) {
  VYR_TRACE(text);
  // Both pointers and all three buttons are reset first, so a line without a wallset leaves
  // nothing to act on.
  current = nullptr;
  currentRecord = nullptr;
  for (const char* name : {EditButtonClone, EditButtonEdit, EditButtonDelete}) EnableButton(name, false);
  if (!SelectLineIsNone(text)) current = EditWallsetRecord(VyrEditCommon::GetWallsetFromUniqueID(text));
  // The caption measures the front wall as drawn once at time 0.
  BitmapDefinition* front =
      current != nullptr ? EditBitmapRecord(current->mainWalls[frontSlot - WallsetSlotMain]) : nullptr;
  // Comes before the early return, so that the preview is also set when nothing is selected.
  SetPreview(0, front, front, 0);
  if (current == nullptr) return;
  const int16_t id = current->uniqueId;
  // -1 marks a wallset without an ID and is not looked up. A wallset without a module record can
  // only be cloned.
  if (id != -1) {
    currentRecord = EditLastRecord(module.addedWallsets, module.addedWallsetCount,
                                   [id](const ModuleWallsetRecord& record) { return record.slots[0] == id; });
  }
  EnableButton(EditButtonClone, true);
  EnableButton(EditButtonEdit, currentRecord != nullptr);
  EnableButton(EditButtonDelete, currentRecord != nullptr);
}

void CDlgNewWallsets::OnButtonClone() {
  VYR_TRACE();
  if (current == nullptr) return;
  ModuleWallsetRecord* record = nullptr;
  VYR_MALLOC(record, sizeof(ModuleWallsetRecord), VyrCategoryWallset);
  if (record == nullptr) return;
  // Clears the slots that EditWallsetToSlots does not assign.
  memset(record, 0, sizeof(ModuleWallsetRecord));
  EditWallsetToSlots(*current, record->slots);
  // With -1 in slot 0, OnButtonEditEx leaves the catalogue alone. Otherwise it would write the
  // clone's bitmaps into current, which is still the wallset being cloned.
  record->slots[0] = -1;
  const std::string source = EditUniqueIDText(current->uniqueId);
  ModuleWallsetRecord* kept = currentRecord;
  currentRecord = record;
  const bool confirmed = OnButtonEditEx();
  // Put back before the result is tested, because a cancelled record is freed next.
  currentRecord = kept;
  if (!confirmed) {
    // The record is in no list yet, so freeing it is all there is to undo.
    VYR_FREE(record, VyrCategoryWallset);
    return;
  }
  EditAppendRecord(module.addedWallsets, module.addedWallsetCount, record, VyrCategoryWallset);
  // A front wall cleared in the editor leaves the cloned wallset's ID to go by.
  const BitmapDefinition* front = EditBitmapRecord(record->slots[frontSlot]);
  const std::string proposal =
      front != nullptr ? EditProposeWallsetID(EditUniqueIDText(front->uniqueId)) : source;
  record->slots[0] = static_cast<int16_t>(EditNewUniqueID(proposal, nullptr));
  module.AddModuleWallset(record);
  SelectUniqueID(record->slots[0]);
}

// The dialog writes straight into the record. The catalogue's entry is then updated in place, but
// only for a record that has its ID.
bool CDlgNewWallsets::OnButtonEditEx() {
  VYR_TRACE();
  if (currentRecord == nullptr) return false;
  ModuleWallsetRecord& record = *currentRecord;
  CDlgNewWallset dialog(record);
  dialog.data = &data;
  dialog.module = &module;
  if (EditCurrentDialogs().Run(dialog) != EditDialogResult::Ok) return false;
  if (record.slots[0] != -1 && current != nullptr) {
    EditWallsetFromSlots(record.slots, *current);
    Reselect();
  }
  return true;
}

void CDlgNewWallsets::OnButtonDelete() {
  VYR_TRACE();
  if (currentRecord == nullptr) return;
  // A copy of the text, since it is needed again after the records are gone from the catalogue and
  // the module.
  const std::string name = EditUniqueIDText(currentRecord->slots[0]);
  const int16_t number = static_cast<int16_t>(VyrEditCommon::GetWallsetFromUniqueID(name));
  if (!EditCheckUses(captionDeleteWallset, EditWallsetUses(number), textWallsetKept)) return;
  if (TableRecord(data.wallsets, number) != nullptr) VYR_FREE(data.wallsets.records[number], VyrCategoryWallset);
  // Taken out of the module's list before it is freed below, so the list never points to freed
  // memory.
  EditForgetRecord(module.addedWallsets, module.addedWallsetCount, currentRecord);
  VyrEditCommon::RemoveUniqueID(name);
  VYR_FREE(currentRecord, VyrCategoryWallset);
  // The catalogue's entry was freed above, so the pointer is dropped before the selection changes.
  current = nullptr;
  SelectUniqueID(-1);
}

bool EditRunNewWallsets(VyrData& data, VyrModule& module, const EditModuleDialog&) {
  VYR_TRACE();
  CDlgNewWallsets manager(data, module);
  return EditRunChangesText(module, [&manager] { return EditCurrentDialogs().Run(manager); });
}
