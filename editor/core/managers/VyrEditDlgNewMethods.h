// New Attack Methods: every attack method of the catalogue; clones one into
// a method of the module, edits and deletes the module's. Every change
// reaches the module and the catalogue at once.
#pragma once

#include "editor/core/EditDialogNames.h"
#include "editor/core/managers/EditResourceManager.h"
#include "module/VyrModuleResourceRecords.h"

class VyrData;
class VyrModule;
struct EditModuleDialog;
struct MethodDefinition;

class CDlgNewMethods : public EditResourceManager {
 public:
  CDlgNewMethods(VyrData& data, VyrModule& module);
  const char* ViewName() const override { return EditDialogName::CDlgNewMethods; }
  std::string Caption() const override { return "New Attack Methods"; }

  void OnButtonClone();
  void OnButtonEdit();
  void OnButtonDelete();

  VyrData& data;
  VyrModule& module;
  MethodDefinition* current = nullptr;
  ModuleMethodRecord* currentRecord = nullptr;

 protected:
  utilTrackedPtr<CDlgSelectFilledSheet> MakeSheet() override;
  std::string CurrentName() const override;
  void OnSelchange(const std::string& text) override;
};

bool EditRunNewMethods(VyrData& data, VyrModule& module, const EditModuleDialog& dialog);
