// Edit Spell: a spell's name, experience class, action with its objects,
// and per power rune its cast sound, failed sound and recovery time. OK
// writes the record once every check passed.
#pragma once

#include <cstdint>

#include "editor/core/EditForm.h"
#include "module/VyrModuleResourceRecords.h"

struct ActionDefinition;
struct ObjectDefinition;
struct SoundDefinition;

class CDlgNewSpell : public EditFormDialog {
 public:
  explicit CDlgNewSpell(ModuleSpellRecord& record);

  ActionDefinition* action = nullptr;
  ObjectDefinition* object1 = nullptr;
  ObjectDefinition* object2 = nullptr;
  SoundDefinition* castSounds[ModuleSpellSoundCount] = {};
  SoundDefinition* failedSounds[ModuleSpellSoundCount] = {};

  int32_t name;
  int32_t type;
  int32_t actionBox;
  int32_t object1Box;
  int32_t object2Box;
  int32_t castBoxes[ModuleSpellSoundCount];
  int32_t failedBoxes[ModuleSpellSoundCount];
  int32_t times[ModuleSpellSoundCount];

 protected:
  void SetValues() override;
  bool CheckValues() override;
  void GetValues() override;

 private:
  ModuleSpellRecord& record_;
};
