// The object type editors: one host per kind (Clones and Display Name above
// a sheet of the kind's pages) on the module's record of an added type. OK
// writes the name and every page into the record only when the name is
// given and every page's check passed.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "editor/core/forms/EditForm.h"
#include "editor/core/objecttypes/VyrEditDlgNewObjectPage.h"
#include "support/utilMemory.h"

// What the editor of a kind is called and how long its names may be.
struct NewObjectKindInfo {
  int32_t kind;
  const char* viewName;
  const char* word;         // in the window title
  const char* nameCaption;  // of the name message
  int32_t nameLimit;
};

// The kind's editor, null for a kind without one.
const NewObjectKindInfo* NewObjectKindOf(int32_t kind);

class CDlgNewObjectSheet : public EditRecordSheet<ModuleObjectRecord> {
 public:
  // A page the sheet keeps, shown as the next tab.
  template <typename Page, typename... Args>
  Page& Add(Args&&... args) {
    Page* page = utilNewTracked<Page>("VyrEditDlgNewObject", "Add", __LINE__, std::forward<Args>(args)...);
    owned_.emplace_back(page);
    AddPage(*page);
    return *page;
  }

 private:
  std::vector<utilTrackedPtr<CDlgNewObjectPage>> owned_;
};

// The pages of each kind, in tab order.
void AddMonsterPages(CDlgNewObjectSheet& sheet);
void AddDoorPages(CDlgNewObjectSheet& sheet);
void AddFloorPages(CDlgNewObjectSheet& sheet);
void AddWallPages(CDlgNewObjectSheet& sheet);
void AddStandardPages(CDlgNewObjectSheet& sheet);
void AddSpellPages(CDlgNewObjectSheet& sheet);
void AddCloudPages(CDlgNewObjectSheet& sheet);

class CDlgNewObject : public EditFormDialog {
 public:
  CDlgNewObject(const NewObjectKindInfo& info, ModuleObjectRecord& record);

  const NewObjectKindInfo& info;
  int32_t clones;
  int32_t displayName;
  CDlgNewObjectSheet pages;

 protected:
  void SetValues() override;
  bool CheckValues() override;
  void GetValues() override;

 private:
  ModuleObjectRecord& record_;
};
