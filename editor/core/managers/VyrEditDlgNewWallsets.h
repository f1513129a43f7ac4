// New Wallsets: every wallset of the catalogue with a preview of its front
// wall; clones one into a wallset of the module, edits and deletes the
// module's. Every change reaches the module and the catalogue at once.
#pragma once

#include "editor/core/EditDialogNames.h"
#include "editor/core/managers/EditResourceManager.h"
#include "module/VyrModuleResourceRecords.h"

class VyrData;
class VyrModule;
struct EditModuleDialog;
struct WallsetDefinition;

class CDlgNewWallsets : public EditResourceManager {
 public:
  CDlgNewWallsets(VyrData& data, VyrModule& module);
  const char* ViewName() const override { return EditDialogName::CDlgNewWallsets; }
  std::string Caption() const override { return "New Wallsets"; }

  void OnButtonClone();
  // True when Edit Wallset ended with OK.
  bool OnButtonEditEx();
  void OnButtonDelete();

  VyrData& data;
  VyrModule& module;
  WallsetDefinition* current = nullptr;
  ModuleWallsetRecord* currentRecord = nullptr;

 protected:
  utilTrackedPtr<CDlgSelectFilledSheet> MakeSheet() override;
  std::string CurrentName() const override;
  void OnSelchange(const std::string& text) override;
};

// "WALLSET_STONE" from the front bitmap "BITMAP_WALL_STONE_FRONT1".
std::string EditProposeWallsetID(const std::string& frontBitmap);

bool EditRunNewWallsets(VyrData& data, VyrModule& module, const EditModuleDialog& dialog);
