/*
 * Edits one spell record: a main form with name, experience type, action and objects, and a sheet
 * of three pages with one row for each power. The two sound pages work on arrays held by the
 * dialog, while the third holds plain numbers. SetValues fills the form and pages from the record,
 * CheckValues reads the times and runs the checks, and GetValues writes everything back. One power
 * index serves the labels, the rows and the record's arrays alike.
 */
#include "editor/core/VyrEditDlgNewSpell.h"

#include <string>

#include "data/VyrData.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/VyrEditDlgNewMethod.h"
#include "editor/core/VyrEditPickers.h"
#include "editor/core/VyrEditReferences.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgNewSpell")

namespace {

const char* const textNoName = "Please enter a name for this spell.";
const char* const textNoAction = "An action is required for this method.";

constexpr int32_t nameLines = 1;
constexpr int32_t nameLength = 20;
constexpr int32_t pickAll = 1;
// The order matters: a label's position is also its index in the record's sounds and times, so
// moving one would attach it to another power's data.
const char* const powers[ModuleSpellSoundCount] = {"XA", "QE", "ZU", "IX", "MOR", "VAS"};

int16_t SoundNo(const SoundDefinition* sound) {
  // Without a sound or a catalogue the number is -1, the value that EditSoundRecord reads back as
  // no sound.
  const VyrData* data = EditCommonContext.data;
  return data != nullptr && sound != nullptr ? data->GetSoundNo(sound) : -1;
}

}  // namespace

CDlgNewSpellPowers::CDlgNewSpellPowers(const std::string& caption, SoundDefinition** sounds)
    : EditRecordPage(caption) {
  for (int32_t power = 0; power < ModuleSpellSoundCount; ++power) {
    const std::string label = std::string(powers[power]) + ":";
    // A null array selects the number page, so one class builds both kinds; the recovery times are
    // made this way.
    if (sounds == nullptr) {
      rows[power] = AddNumber(label, false);
      continue;
    }
    // The array pointer is kept in the callback and the picker writes through it, so the dialog's
    // arrays must live as long as the page. The page itself stores no sounds.
    rows[power] = AddReference(label, [this, sounds, power] {
      SelectSound(&Field(rows[power]).text, sounds[power], pickAll);
    });
  }
}

CDlgNewSpell::CDlgNewSpell(ModuleSpellRecord& record)
    : EditFormDialog("CDlgNewSpell", "Edit Spell", "Edit Spell"),
      cast("Cast Sounds", castSounds),
      failed("Failed Sounds", failedSounds),
      times("Recovery Times", nullptr),
      record_(record) {
  name = own.AddReference("Name:", [this] { VyrEditCommon::SelectText(own.Field(name).text, nameLines, nameLength); });
  type = own.AddRadio("Experience Type", {"Fighter", "Ninja", "Priest", "Wizard"});
  actionBox = own.AddReference("Action:", [this] { SelectAction(&own.Field(actionBox).text, action, pickAll); });
  object1Box = own.AddReference("Object 1:", [this] { SelectObject(&own.Field(object1Box).text, object1, pickAll); });
  object2Box = own.AddReference("Object 2:", [this] { SelectObject(&own.Field(object2Box).text, object2, pickAll); });
  // The pages are added in this order: cast sounds, failed sounds, recovery times.
  for (CDlgNewSpellPowers* page : {&cast, &failed, &times}) pages_.AddPage(*page);
  sheet = &pages_;
}

void CDlgNewSpell::SetValues() {
  VYR_TRACE(record_.uniqueId);
  // Types 2 to 4 give buttons 1 to 3, so type 4 selects Wizard; any other value selects Fighter.
  own.Field(type).choice = record_.type >= 2 && record_.type <= 4 ? record_.type - 1 : 0;
  own.Field(name).text = record_.name != nullptr ? record_.name : "";
  action = EditActionRecord(record_.action);
  object1 = EditObjectRecord(record_.actionObject1);
  object2 = EditObjectRecord(record_.actionObject2);
  SetEditBoxValueAction(own.Field(actionBox).text, action);
  SetEditBoxValueObject(own.Field(object1Box).text, object1);
  SetEditBoxValueObject(own.Field(object2Box).text, object2);
  // All three pages are filled in one pass, and each sound goes into the array first so that the
  // text shown is made from the same pointer that will be saved.
  for (int32_t power = 0; power < ModuleSpellSoundCount; ++power) {
    castSounds[power] = EditSoundRecord(record_.castSounds[power]);
    failedSounds[power] = EditSoundRecord(record_.failureSounds[power]);
    SetEditBoxValueSound(cast.Field(cast.rows[power]).text, castSounds[power]);
    SetEditBoxValueSound(failed.Field(failed.rows[power]).text, failedSounds[power]);
    times.SetNumber(times.rows[power], record_.times[power]);
  }
  caption = record_.uniqueId == -1 ? "Edit Spell - <New Method>"
                                   : "Edit Spell - " + std::string(EditUniqueIDText(record_.uniqueId));
}

bool CDlgNewSpell::CheckValues() {
  VYR_TRACE();
  // The times are read here, before the sheet's own pass.
  if (!times.TakeNumbers()) return false;
  // A missing name is warned about but does not stop the checks, so a missing action is reported
  // in the same pass. It still makes the result false at the end.
  const bool named = !own.Field(name).text.empty();
  if (!named) own.Warn(textNoName);
  if (action == nullptr) {
    own.Warn(textNoAction);
    return false;
  }
  const std::string problem = EditVerifyNewActionObjects(action, object1, object2);
  if (!problem.empty()) {
    own.Warn(problem);
    return false;
  }
  return named;
}

void CDlgNewSpell::GetValues() {
  VYR_TRACE();
  VYR_REPLACE_TEXT(record_.name, own.Field(name).text, VyrCategorySpell);
  const int32_t choice = own.Field(type).choice;
  // Button 3 is stored as 4. Button 0 and no choice at all both become 1, so the stored type stays
  // within 1 to 4.
  record_.type = static_cast<uint8_t>(choice >= 1 && choice <= 3 ? choice + 1 : 1);
  const VyrData* data = EditCommonContext.data;
  record_.action = data != nullptr && action != nullptr ? data->GetActionNo(action) : -1;
  record_.actionObject1 = data != nullptr && object1 != nullptr ? data->GetObjectNo(object1) : -1;
  record_.actionObject2 = data != nullptr && object2 != nullptr ? data->GetObjectNo(object2) : -1;
  // Writes back the same index that SetValues read, so each power keeps its place. The times come
  // from the numbers page, which CheckValues had read before the record is touched.
  for (int32_t power = 0; power < ModuleSpellSoundCount; ++power) {
    record_.castSounds[power] = SoundNo(castSounds[power]);
    record_.failureSounds[power] = SoundNo(failedSounds[power]);
    record_.times[power] = static_cast<int16_t>(times.Number(times.rows[power]));
  }
}
