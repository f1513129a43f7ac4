/*
 * Adds spells for rune combinations, puts module spells in place of existing ones, and edits or
 * deletes the module's own. A line of the list names either a spell or a bare rune combination, so
 * a choice ends in current with its module record if there is one, or in selectedCode, or in
 * neither, and the buttons are enabled accordingly. Adding builds a record, runs the edit handler
 * on it and enters it in the module only once the editor was confirmed. Until then its ID is -1,
 * which keeps the edit handler away from the catalogue.
 */
#include "editor/core/managers/VyrEditDlgNewSpells.h"

#include <cstring>

#include "editor/core/EditTextChange.h"
#include "data/VyrData.h"
#include "editor/core/map/EditCommandDialogs.h"
#include "editor/core/forms/EditDialogTexts.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/managers/VyrEditDlgNewSpell.h"
#include "editor/core/pickers/VyrEditDlgSelectSpell.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgNewSpells")

namespace {

const char* const buttonAdd = "Add";
const char* const buttonReplace = "Replace";
const char* const actionNoneID = "ACTION_NONE";
// A new spell's recovery time for each power rune.
constexpr int16_t newTimes[SpellSoundCount] = {30, 35, 40, 45, 50, 55};
// The spell editor shows type 4 as its last choice, Wizard.
constexpr uint8_t newType = 4;

// Used for a record whose editor was cancelled, before it has entered the module's list.
void FreeSpellRecord(ModuleSpellRecord* record) {
  VYR_FREE(record->name, VyrCategorySpell);
  VYR_FREE(record->actionObject1Id, VyrCategoryObject);
  VYR_FREE(record->actionObject2Id, VyrCategoryObject);
  VYR_FREE(record, VyrCategorySpell);
}

}  // namespace

CDlgNewSpells::CDlgNewSpells(VyrData& data, VyrModule& module) : data(data), module(module) {
  // OnSelchange fills these by position: 0 is the name, 1 the runes.
  fields = {{"Name:", EditTextNotApplicable, -1, "Properties"}, {"Runes:", "", -1, "Properties"}};
  AddButton(std::string(), buttonAdd, "Add", [this] { OnButtonAddEx(nullptr); });
  AddButton(std::string(), buttonReplace, "Replace", [this] { OnButtonAddEx(current); });
  AddButton(std::string(), EditButtonEdit, "Edit", [this] { OnButtonEditEx(); });
  AddButton(std::string(), EditButtonDelete, "Delete", [this] { OnButtonDelete(); });
}

utilTrackedPtr<CDlgSelectFilledSheet> CDlgNewSpells::MakeSheet() {
  return utilTrackedPtr<CDlgSelectFilledSheet>(VYR_NEW(CDlgSelectSpellSheet, 1));
}

std::string CDlgNewSpells::CurrentName() const { return EditUniqueIDName(current != nullptr ? current->uniqueId : -1); }

void CDlgNewSpells::OnSelchange(const std::string& text) {
  VYR_TRACE(text);
  current = nullptr;
  currentRecord = nullptr;
  selectedCode = 0;
  for (const char* name : {buttonAdd, buttonReplace, EditButtonEdit, EditButtonDelete}) EnableButton(name, false);
  // Runs from the end, so if two spells had the same ID the later one would be chosen. Empty table
  // slots are skipped.
  for (int32_t i = data.spells.count - 1; i >= 0 && current == nullptr; --i) {
    SpellDefinition* spell = data.spells.records[i];
    if (spell != nullptr && text == EditUniqueIDText(spell->uniqueId)) current = spell;
  }
  if (current != nullptr) {
    const int16_t id = current->uniqueId;
    currentRecord = EditLastRecord(module.addedSpells, module.addedSpellCount,
                                   [id](const ModuleSpellRecord& record) { return record.uniqueId == id; });
  } else {
    // The text names no spell, so it is tried as a rune combination. If that fails too,
    // selectedCode stays 0, and both Add and Replace stay off.
    for (int32_t code : SpellRuneCodes()) {
      if (SpellRuneName(code) == text) selectedCode = code;
    }
  }
  fields[0].value = current != nullptr && current->name != nullptr ? current->name : EditTextNotApplicable;
  fields[1].value = SpellRunesText(current != nullptr ? current->runes : selectedCode);
  // A spell that already has a module record is changed through that record, so Add and Replace
  // are offered only where there is none.
  if (currentRecord != nullptr) {
    EnableButton(EditButtonEdit, true);
    EnableButton(EditButtonDelete, true);
  } else {
    EnableButton(buttonAdd, selectedCode != 0);
    EnableButton(buttonReplace, selectedCode == 0 && current != nullptr);
  }
}

void CDlgNewSpells::OnButtonAddEx(SpellDefinition* replaced) {
  VYR_TRACE(replaced);
  ModuleSpellRecord* record = nullptr;
  VYR_MALLOC(record, sizeof(ModuleSpellRecord), VyrCategorySpell);
  if (record == nullptr) return;
  memset(record, 0, sizeof(ModuleSpellRecord));
  record->uniqueId = -1;
  const int32_t code = selectedCode;
  if (replaced != nullptr) {
    // The record needs a copy of the name, since it frees its name on its own and the catalogue's
    // spell keeps using the other.
    if (replaced->name != nullptr) VYR_STRALLOC(record->name, replaced->name, VyrCategorySpell);
    static_cast<SpellValues&>(*record) = *replaced;
  } else {
    record->add = 1;
    record->action = static_cast<int16_t>(VyrEditCommon::GetActionFromUniqueID(actionNoneID));
    // Object and sound numbers need -1 for none, because the zeros left by memset would read as
    // number 0.
    record->actionObject1 = record->actionObject2 = -1;
    record->type = newType;
    record->runes = code;
    for (int32_t power = 0; power < SpellSoundCount; ++power) {
      record->castSounds[power] = record->failureSounds[power] = -1;
      // The six powers start at 30 and rise by 5, so the last one gets 55.
      record->times[power] = newTimes[power];
    }
  }
  // OnButtonEditEx works on currentRecord, so the new record takes its place for the run and the
  // former pointer is restored whether or not the user confirms.
  ModuleSpellRecord* kept = currentRecord;
  currentRecord = record;
  const bool confirmed = OnButtonEditEx();
  currentRecord = kept;
  if (!confirmed) {
    FreeSpellRecord(record);
    return;
  }
  EditAppendRecord(module.addedSpells, module.addedSpellCount, record, VyrCategorySpell);
  // A replacement takes over the ID of the spell it replaces, while a new spell gets one suggested
  // from the name of its runes. It is set before AddModuleSpell and the selection, which follow
  // with the finished record.
  record->uniqueId = replaced != nullptr
                         ? replaced->uniqueId
                         : static_cast<int16_t>(VyrEditCommon::AddUniqueID(
                               VyrEditCommon::SuggestUniqueID(SpellRuneName(code))));
  module.AddModuleSpell(record);
  SelectUniqueID(record->uniqueId);
}

bool CDlgNewSpells::OnButtonEditEx() {
  VYR_TRACE();
  if (currentRecord == nullptr) return false;
  // A reference to the record itself, still valid after SelectUniqueID has changed the selection.
  ModuleSpellRecord& record = *currentRecord;
  CDlgNewSpell dialog(record);
  dialog.data = &data;
  dialog.module = &module;
  if (EditCurrentDialogs().Run(dialog) != EditDialogResult::Ok) return false;
  // For a new record this is skipped: during a replacement current is still the existing spell,
  // and it must not be altered through a record that has not been entered yet.
  if (record.uniqueId != -1 && current != nullptr) {
    // The spell's old name is freed and a fresh copy made, so record and catalogue never share one
    // allocation.
    VYR_FREE(current->name, VyrCategorySpell);
    if (record.name != nullptr) VYR_STRALLOC(current->name, record.name, VyrCategorySpell);
    current->action = record.action;
    current->actionObject1 = record.actionObject1;
    current->actionObject2 = record.actionObject2;
    current->type = record.type;
    SelectUniqueID(current->uniqueId);
  }
  return true;
}

void CDlgNewSpells::OnButtonDelete() {
  VYR_TRACE();
  if (currentRecord == nullptr) return;
  module.RemoveModuleSpell(currentRecord);
  // Both pointers are dropped before the selection is renewed, so nothing here refers to the
  // removed record any more.
  current = nullptr;
  currentRecord = nullptr;
  SelectUniqueID(-1);
}

bool EditRunNewSpells(VyrData& data, VyrModule& module, const EditModuleDialog&) {
  VYR_TRACE();
  // The manager lives only for this run and holds data and module by reference.
  CDlgNewSpells manager(data, module);
  return EditRunChangesText(module, [&manager] { return EditCurrentDialogs().Run(manager); });
}
