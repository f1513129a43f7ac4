// Select Action and Select Method: an action, or an attack method, of the
// catalogue on five tabs by who may use it (the party, standard objects,
// monsters, spells, wall items). A method is listed by its action's use,
// and everywhere when it has none. The mode (1 to 6) offers all tabs (1)
// or one.
#pragma once

#include "editor/core/EditDialogNames.h"
#include "editor/core/pickers/VyrEditDlgSelect.h"

class VyrData;
struct ActionDefinition;
struct MethodDefinition;

enum SelectActionTab {
  SelectActionParty,
  SelectActionStandard,
  SelectActionMonster,
  SelectActionSpell,
  SelectActionWall,
  SelectActionTabCount,
};

// Whether the action may be used as the tab asks; an absent action passes.
bool SelectActionUsableOn(const ActionDefinition* action, int32_t tab);

class CDlgSelectActionSheet : public CDlgSelectFilledSheet {
 public:
  // Methods list each method by its action, with the null line.
  CDlgSelectActionSheet(int32_t mode, bool methods);
  void RePopulate(const std::string& name) override;
  bool methods;
};

class CDlgSelectAction : public CDlgSelect {
 public:
  const char* ViewName() const override { return EditDialogName::CDlgSelectAction; }
  std::string Caption() const override { return "Select Action"; }

  VyrData* data = nullptr;
  ActionDefinition* choice = nullptr;
  int32_t mode = 1;

 protected:
  utilTrackedPtr<CDlgSelectFilledSheet> MakeSheet() override;
  std::string CurrentName() const override;
  void OnSelchange(const std::string& text) override;
};

class CDlgSelectMethod : public CDlgSelect {
 public:
  const char* ViewName() const override { return EditDialogName::CDlgSelectMethod; }
  std::string Caption() const override { return "Select Method"; }

  VyrData* data = nullptr;
  MethodDefinition* choice = nullptr;
  int32_t mode = 1;

 protected:
  utilTrackedPtr<CDlgSelectFilledSheet> MakeSheet() override;
  std::string CurrentName() const override;
  void OnSelchange(const std::string& text) override;
};
