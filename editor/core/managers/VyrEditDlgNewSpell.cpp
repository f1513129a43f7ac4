/*
 * Edits one module spell record: its name, class, action and, for each of six powers, a cast
 * sound, a failed sound and a recovery time. SetValues fills the rows from the record, CheckValues
 * tests the name and the action, and GetValues writes everything back. Sounds are held as
 * catalogue pointers while the dialog is open and become sound numbers on the way out. The same
 * row builder serves all three groups of powers.
 */
#include "editor/core/managers/VyrEditDlgNewSpell.h"

#include <string>

#include "data/VyrData.h"
#include "editor/core/EditDialogNames.h"
#include "editor/core/managers/EditResourceManager.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/pickers/VyrEditPickers.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "module/VyrModuleTextSizes.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgNewSpell")

namespace {

const char* const textNoSpellName = "Please enter a name for this spell.";

constexpr int32_t spellNameLength = SpellNameSize.lineChars;
const char* const powers[SpellSoundCount] = {"XA", "QE", "ZU", "IX", "MOR", "VAS"};

// Gives -1, the number of no sound, when there is no catalogue to look in.
int16_t SoundNo(const SoundDefinition* sound) {
  const VyrData* data = EditCommonContext.data;
  return data != nullptr ? data->GetSoundNo(sound) : -1;
}

}  // namespace

CDlgNewSpell::CDlgNewSpell(ModuleSpellRecord& record)
    : EditFormDialog(EditDialogName::CDlgNewSpell, "Edit Spell", "Edit Spell"), record_(record) {
  // One dialog in two columns: name, class, action and cast sounds; failed
  // sounds and recovery times.
  name = own.Boxed(
      own.AddReference(std::string(),
                       [this] { VyrEditCommon::SelectText(own.Field(name).text, EditNameLines, spellNameLength); }),
      "Name");
  type = own.AddRadio("Experience Type", {"Fighter", "Ninja", "Priest", "Wizard"});
  own.Field(type).across = 4;
  own.BeginGroup("Action");
  actions.AddTo(own);
  own.EndGroup();
  AddPowers("Cast Spell Sounds", castSounds, cast);
  own.NextColumn();
  AddPowers("Failed Spell Sounds", failedSounds, failed);
  // Null in place of a sound array makes AddPowers build number boxes here.
  AddPowers("Recovery Time After Casting", nullptr, times);
}

void CDlgNewSpell::AddPowers(const std::string& caption, SoundDefinition** sounds, int32_t* rows) {
  own.BeginGroup(caption);
  for (int32_t power = 0; power < SpellSoundCount; ++power) {
    const std::string label = std::string(powers[power]) + ":";
    if (sounds == nullptr) {
      // A recovery time the box accepted must be the time stored and
      // compiled: the reader takes 0 to 32767, where keeping the low 16
      // bits of a larger one would store another.
      rows[power] = own.AddNumber(label, false, EditRangeShortPositive);
      continue;
    }
    // The lambda keeps the pointers to the arrays and reads rows[power] only when pressed, after
    // the assignment here is done. The arrays are members of the dialog, so they live as long as
    // its buttons.
    rows[power] = own.AddReference(label, [this, sounds, rows, power] {
      SelectSound(&own.Field(rows[power]).text, sounds[power], SoundPickerAll);
    });
  }
  own.EndGroup();
}

void CDlgNewSpell::SetValues() {
  VYR_TRACE(record_.uniqueId);
  // Stored types count from 1 and radio choices from 0, so type 3 selects choice 2, Priest. A
  // value outside 1 to 4 falls back to choice 0, Fighter.
  own.Field(type).choice = record_.type >= 2 && record_.type <= 4 ? record_.type - 1 : 0;
  own.Field(name).text = utilTextOrEmpty(record_.name);
  actions.SetValues(record_.action, record_.actionObject1, record_.actionObject2);
  for (int32_t power = 0; power < SpellSoundCount; ++power) {
    // The pointers are kept beside the box texts because GetValues takes the sounds from them and
    // never parses the text.
    castSounds[power] = EditSoundRecord(record_.castSounds[power]);
    failedSounds[power] = EditSoundRecord(record_.failureSounds[power]);
    SetEditBoxValueSound(own.Field(cast[power]).text, castSounds[power]);
    SetEditBoxValueSound(own.Field(failed[power]).text, failedSounds[power]);
    own.SetNumber(times[power], record_.times[power]);
  }
  caption = EditRecordCaption("Edit Spell", "New Method", record_.uniqueId);
}

bool CDlgNewSpell::CheckValues() {
  VYR_TRACE();
  const bool named = !own.Field(name).text.empty();
  if (!named) own.Warn(textNoSpellName);
  // The action check stands first so that it runs even when the name is missing; the other way
  // round, the short circuit would skip it.
  return actions.CheckValues() && named;
}

void CDlgNewSpell::GetValues() {
  VYR_TRACE();
  VYR_REPLACE_TEXT(record_.name, own.Field(name).text, VyrCategorySpell);
  const int32_t choice = own.Field(type).choice;
  // The reverse of the mapping in SetValues: choice 2 is stored as 3, and choice 0 or one out of
  // range as 1.
  record_.type = static_cast<uint8_t>(choice >= 1 && choice <= 3 ? choice + 1 : 1);
  actions.GetValues(record_.action, record_.actionObject1, record_.actionObject2);
  for (int32_t power = 0; power < SpellSoundCount; ++power) {
    record_.castSounds[power] = SoundNo(castSounds[power]);
    record_.failureSounds[power] = SoundNo(failedSounds[power]);
    record_.times[power] = static_cast<int16_t>(own.Number(times[power]));
  }
}
