// New Objects: every object type of the catalogue with its preview; any
// type can be cloned into a type the module adds, and the module's own
// types edited and deleted. The module's record of a type and the
// catalogue's entry of it are kept in step.
#pragma once

#include <string>
#include <vector>

#include "editor/core/EditDialogNames.h"
#include "editor/core/moduledialogs/EditModuleDialogTable.h"
#include "editor/core/pickers/VyrEditDlgSelectObject.h"

struct ModuleObjectRecord;

class CDlgNewObjects : public CDlgSelectObject {
 public:
  CDlgNewObjects();
  const char* ViewName() const override { return EditDialogName::CDlgNewObjects; }
  std::string Caption() const override { return "New Objects"; }
  std::vector<std::string> Buttons() const override { return {"Clone", "Edit", "Delete"}; }
  std::string ButtonsCaption() const override { return std::string(); }
  bool ButtonEnabled(const std::string& label) const override;
  void OnButton(const std::string& label) override;
  // A double click does nothing here.
  void OnDblclk() override {}

  void OnButtonClone();
  // True when the editor of the selected module type was closed with OK.
  bool OnButtonEditEx();
  void OnButtonDelete();

  VyrModule* module = nullptr;
  // The module's record of the selected type, none for a built-in one.
  ModuleObjectRecord* added = nullptr;

 protected:
  void OnSelchange(const std::string& text) override;

 private:
  // The lists filled again, the entry of the name selected.
  void RePopulate(const std::string& name);

  // After a clone no button acts until the user selects an entry again.
  bool awaitingSelection_ = false;
};

// "DOOR_WOODEN" and "Iron gate" give "DOOR_IRON_GATE".
std::string NewObjectProposal(const std::string& sourceId, const std::string& name);

// The runner of Resources > Create New Objects.
bool RunNewObjects(VyrData& data, VyrModule& module, const EditModuleDialog& dialog);
