// Add / Replace Graphics: every bitmap and animation of the catalogue with
// its properties and preview; adds bitmaps and animations of the module,
// puts them in place of built-in ones, edits and deletes them. Every change
// reaches the module and the catalogue at once.
#pragma once

#include "editor/core/EditDialogNames.h"
#include "editor/core/managers/EditAddedResourceManager.h"
#include "module/VyrModuleResourceRecords.h"

class VyrData;
class VyrModule;
struct BitmapDefinition;
struct EditModuleDialog;

class CDlgNewBitmaps : public EditAddedResourceManager<BitmapDefinition, ModuleBitmapRecord> {
 public:
  CDlgNewBitmaps(VyrData& data, VyrModule& module);
  const char* ViewName() const override { return EditDialogName::CDlgNewBitmaps; }
  std::string Caption() const override { return "Add / Replace Graphics"; }

  // A new bitmap or animation (replaced none) or one in place of the
  // replaced built-in entry.
  void OnButtonAddBitmapEx(BitmapDefinition* replaced) { AddSingle(replaced); }
  void OnButtonAddAnimationEx(BitmapDefinition* replaced) { AddList(replaced); }
  void OnButtonDelete();

  ModuleBitmapRecord* currentBitmap = nullptr;
  ModuleBitmapRecord* currentAnimation = nullptr;

 protected:
  utilTrackedPtr<CDlgSelectFilledSheet> MakeSheet() override;
  std::string CurrentName() const override;
  void OnSelchange(const std::string& text) override;

  ModuleBitmapRecord*& SelectedSingle() override { return currentBitmap; }
  ModuleBitmapRecord*& SelectedList() override { return currentAnimation; }
  bool IsList(const ModuleBitmapRecord& record) const override { return record.animation != 0; }
  void EditSingle() override;
  void EditList() override;
  ModuleBitmapRecord* FreshRecord(const BitmapDefinition* replaced, bool animation) override;
  bool ListWhole(const ModuleBitmapRecord& record) const override;
  std::string ListIDProposal(const ModuleBitmapRecord& record) const override;
};

// The bitmap manager on the module (a row of the module dialog table).
bool EditRunNewBitmaps(VyrData& data, VyrModule& module, const EditModuleDialog& dialog);
