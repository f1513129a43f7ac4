// Add / Replace Graphics: every bitmap and animation of the catalogue with
// its properties and preview; adds bitmaps and animations of the module,
// puts them in place of built-in ones, edits and deletes them. Every change
// reaches the module and the catalogue at once.
#pragma once

#include "editor/core/managers/EditResourceManager.h"
#include "module/VyrModuleResourceRecords.h"

class VyrData;
class VyrModule;
struct BitmapDefinition;
struct EditModuleDialog;

class CDlgNewBitmaps : public EditResourceManager {
 public:
  CDlgNewBitmaps(VyrData& data, VyrModule& module);
  const char* ViewName() const override { return "CDlgNewBitmaps"; }
  std::string Caption() const override { return "Add / Replace Graphics"; }

  // A new bitmap or animation (replaced none) or one in place of the
  // replaced built-in entry.
  void OnButtonAddBitmapEx(BitmapDefinition* replaced);
  void OnButtonAddAnimationEx(BitmapDefinition* replaced);
  void OnButtonEdit();
  void OnButtonDelete();

  VyrData& data;
  VyrModule& module;
  BitmapDefinition* current = nullptr;
  ModuleBitmapRecord* currentBitmap = nullptr;
  ModuleBitmapRecord* currentAnimation = nullptr;

 protected:
  utilTrackedPtr<CDlgSelectFilledSheet> MakeSheet() override;
  std::string CurrentName() const override;
  void OnSelchange(const std::string& text) override;

 private:
  // The editor on a fresh record, made the selection's for the time of the edit.
  void EditAsSelection(ModuleBitmapRecord* record);
  void EditAnimation();
  void EditBitmap();
};

// The bitmap manager on the module (a row of the module dialog table).
bool EditRunNewBitmaps(VyrData& data, VyrModule& module, const EditModuleDialog& dialog);
