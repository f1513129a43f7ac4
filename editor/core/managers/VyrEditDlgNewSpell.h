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

// One row per power rune (XA to VAS): sound pickers, or recovery times.
class CDlgNewSpellPowers : public EditRecordPage<ModuleSpellRecord> {
 public:
  // With sounds, each row's "..." picks into the sound of its power.
  CDlgNewSpellPowers(const std::string& caption, SoundDefinition** sounds);
  void SetValues(ModuleSpellRecord&) override {}
  void GetValues(ModuleSpellRecord&) override {}
  int32_t rows[SpellSoundCount];
};

class CDlgNewSpell : public EditFormDialog {
 public:
  explicit CDlgNewSpell(ModuleSpellRecord& record);

  EditActionRows actions;
  SoundDefinition* castSounds[SpellSoundCount] = {};
  SoundDefinition* failedSounds[SpellSoundCount] = {};

  int32_t name;
  int32_t type;
  CDlgNewSpellPowers cast;
  CDlgNewSpellPowers failed;
  CDlgNewSpellPowers times;

 protected:
  void SetValues() override;
  bool CheckValues() override;
  void GetValues() override;

 private:
  ModuleSpellRecord& record_;
  EditRecordSheet<ModuleSpellRecord> pages_;
};
