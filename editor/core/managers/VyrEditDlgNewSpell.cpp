#include "editor/core/managers/VyrEditDlgNewSpell.h"

#include <string>

#include "data/VyrData.h"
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

int16_t SoundNo(const SoundDefinition* sound) {
  const VyrData* data = EditCommonContext.data;
  return data != nullptr ? data->GetSoundNo(sound) : -1;
}

}  // namespace

CDlgNewSpellPowers::CDlgNewSpellPowers(const std::string& caption, SoundDefinition** sounds)
    : EditRecordPage(caption) {
  for (int32_t power = 0; power < SpellSoundCount; ++power) {
    const std::string label = std::string(powers[power]) + ":";
    if (sounds == nullptr) {
      rows[power] = AddNumber(label, false);
      continue;
    }
    rows[power] = AddReference(label, [this, sounds, power] {
      SelectSound(&Field(rows[power]).text, sounds[power], SoundPickerAll);
    });
  }
}

CDlgNewSpell::CDlgNewSpell(ModuleSpellRecord& record)
    : EditFormDialog("CDlgNewSpell", "Edit Spell", "Edit Spell"),
      cast("Cast Spell Sounds", castSounds),
      failed("Failed Spell Sounds", failedSounds),
      times("Recovery Time After Casting", nullptr),
      record_(record) {
  name = own.AddReference("Name:", [this] { VyrEditCommon::SelectText(own.Field(name).text, EditNameLines, spellNameLength); });
  type = own.AddRadio("Experience Type", {"Fighter", "Ninja", "Priest", "Wizard"});
  actions.AddTo(own);
  for (CDlgNewSpellPowers* page : {&cast, &failed, &times}) pages_.AddPage(*page);
  sheet = &pages_;
}

void CDlgNewSpell::SetValues() {
  VYR_TRACE(record_.uniqueId);
  own.Field(type).choice = record_.type >= 2 && record_.type <= 4 ? record_.type - 1 : 0;
  own.Field(name).text = utilTextOrEmpty(record_.name);
  actions.SetValues(record_.action, record_.actionObject1, record_.actionObject2);
  for (int32_t power = 0; power < SpellSoundCount; ++power) {
    castSounds[power] = EditSoundRecord(record_.castSounds[power]);
    failedSounds[power] = EditSoundRecord(record_.failureSounds[power]);
    SetEditBoxValueSound(cast.Field(cast.rows[power]).text, castSounds[power]);
    SetEditBoxValueSound(failed.Field(failed.rows[power]).text, failedSounds[power]);
    times.SetNumber(times.rows[power], record_.times[power]);
  }
  caption = EditRecordCaption("Edit Spell", "New Method", record_.uniqueId);
}

bool CDlgNewSpell::CheckValues() {
  VYR_TRACE();
  // The times are read before the rules; the sheet's pass keeps this reading.
  if (!times.TakeNumbers()) return false;
  const bool named = !own.Field(name).text.empty();
  if (!named) own.Warn(textNoSpellName);
  return actions.CheckValues() && named;
}

void CDlgNewSpell::GetValues() {
  VYR_TRACE();
  VYR_REPLACE_TEXT(record_.name, own.Field(name).text, VyrCategorySpell);
  const int32_t choice = own.Field(type).choice;
  record_.type = static_cast<uint8_t>(choice >= 1 && choice <= 3 ? choice + 1 : 1);
  actions.GetValues(record_.action, record_.actionObject1, record_.actionObject2);
  for (int32_t power = 0; power < SpellSoundCount; ++power) {
    record_.castSounds[power] = SoundNo(castSounds[power]);
    record_.failureSounds[power] = SoundNo(failedSounds[power]);
    record_.times[power] = static_cast<int16_t>(times.Number(times.rows[power]));
  }
}
