// New Spells: every rune combination, as the spell that uses it or as a
// free one; adds a spell of the module on a free combination, puts one in
// place of a built-in spell, edits and deletes the module's spells.
#pragma once

#include "editor/core/EditDialogNames.h"
#include "editor/core/managers/EditResourceManager.h"
#include "module/VyrModuleResourceRecords.h"

class VyrData;
class VyrModule;
struct EditModuleDialog;
struct SpellDefinition;

class CDlgNewSpells : public EditResourceManager {
 public:
  CDlgNewSpells(VyrData& data, VyrModule& module);
  const char* ViewName() const override { return EditDialogName::CDlgNewSpells; }
  std::string Caption() const override { return "New Spells"; }

  void OnButtonAddEx(SpellDefinition* replaced);
  // True when Edit Spell ended with OK.
  bool OnButtonEditEx();
  void OnButtonDelete();

  VyrData& data;
  VyrModule& module;
  SpellDefinition* current = nullptr;
  ModuleSpellRecord* currentRecord = nullptr;
  int32_t selectedCode = 0;

 protected:
  utilTrackedPtr<CDlgSelectFilledSheet> MakeSheet() override;
  std::string CurrentName() const override;
  void OnSelchange(const std::string& text) override;
};

bool EditRunNewSpells(VyrData& data, VyrModule& module, const EditModuleDialog& dialog);
