// Edit Spell: a spell's name, experience class, action with its objects,
// and per power rune its cast sound, failed sound and recovery time. OK
// writes the record once every check passed.
#pragma once

#include <cstdint>
#include <string>

#include "editor/core/forms/EditActionRows.h"
#include "editor/core/forms/EditForm.h"
#include "module/VyrModuleResourceRecords.h"

struct SoundDefinition;

class CDlgNewSpell : public EditFormDialog {
 public:
  explicit CDlgNewSpell(ModuleSpellRecord& record);

  EditActionRows actions;
  SoundDefinition* castSounds[SpellSoundCount] = {};
  SoundDefinition* failedSounds[SpellSoundCount] = {};

  int32_t name;
  int32_t type;
  // One row per power rune, XA to VAS.
  int32_t cast[SpellSoundCount];
  int32_t failed[SpellSoundCount];
  int32_t times[SpellSoundCount];

 protected:
  void SetValues() override;
  bool CheckValues() override;
  void GetValues() override;

 private:
  // The rows of the power runes in a box: sound pickers into the sounds,
  // or recovery times without them.
  void AddPowers(const std::string& caption, SoundDefinition** sounds, int32_t* rows);

  ModuleSpellRecord& record_;
};
