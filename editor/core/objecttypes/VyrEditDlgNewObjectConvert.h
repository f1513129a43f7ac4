// The Convert tab of the object type editors: an inner notebook with one
// page per event of the kind (what the item becomes, a sound, and an
// additional action with its two objects and strength).
#pragma once

#include <cstdint>
#include <vector>

#include "editor/core/objecttypes/VyrEditDlgNewObjectPage.h"
#include "support/utilMemory.h"

class CDlgNewObjectConvertPage : public CDlgNewObjectReferencePage {
 public:
  // The page of one conversion slot, under its tab title.
  CDlgNewObjectConvertPage(std::string title, int slot);
  void SetValues(ModuleObjectRecord& record) override;
  // With an action, its objects must suit it.
  bool CheckValues() override;
  void GetValues(ModuleObjectRecord& record) override;

  const int slot;
  int32_t strength;
};

class CDlgNewObjectConvert : public CDlgNewObjectPage {
 public:
  // The kind's events, none for a cloud or an unknown kind.
  explicit CDlgNewObjectConvert(int32_t kind);
  void SetValues(ModuleObjectRecord& record) override;
  // Every event page's check, each showing its own message.
  bool CheckValues() override;
  void GetValues(ModuleObjectRecord& record) override;

  const int32_t kind;
  EditRecordSheet<ModuleObjectRecord> events;

 private:
  std::vector<utilTrackedPtr<CDlgNewObjectConvertPage>> pages_;
};
