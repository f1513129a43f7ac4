// Edit Wallset: the bitmaps of a wallset on six pages (front, left, side,
// floor, roof and the others), each row a bitmap picker with the size the
// view draws it at, and the shading percentage. Built from one table of
// rows; the alternate front bitmaps and the unnamed slots are on no page
// and keep what the wallset was cloned with.
#pragma once

#include <cstdint>
#include <vector>

#include "editor/core/forms/EditForm.h"
#include "module/VyrModuleResourceRecords.h"

struct BitmapDefinition;
struct WallsetDefinition;

// One bitmap row: its slot of the record and the size recommended for it.
struct EditWallsetRow {
  const char* page;
  const char* group;
  const char* label;
  int32_t slot;
  int32_t width;
  int32_t height;
  bool animations;
  // The test hook's name of a row whose label another row of its page has.
  const char* name = nullptr;
};
const std::vector<EditWallsetRow>& EditWallsetRows();

// The catalogue's wallset as record slots (the unique ID in slot 0), and back.
void EditWallsetToSlots(const WallsetDefinition& wallset, int16_t* slots);
void EditWallsetFromSlots(const int16_t* slots, WallsetDefinition& wallset);

class CDlgNewWallsetPage : public EditRecordPage<ModuleWallsetRecord> {
 public:
  explicit CDlgNewWallsetPage(const char* caption);
  void SetValues(ModuleWallsetRecord& record) override;
  void GetValues(ModuleWallsetRecord& record) override;
  // The row's "...": the bitmap picker at the row's size.
  void SelectBitmapEx(size_t row);

  struct Row {
    const EditWallsetRow* row;
    int32_t box;
    BitmapDefinition* chosen;
  };
  std::vector<Row> rows;
  int32_t percentage = -1;  // the Other page's shading percentage
};

class CDlgNewWallset : public EditFormDialog {
 public:
  explicit CDlgNewWallset(ModuleWallsetRecord& record);
  CDlgNewWallsetPage front{"Front"};
  CDlgNewWallsetPage left{"Left"};
  CDlgNewWallsetPage side{"Side"};
  CDlgNewWallsetPage floor{"Floor"};
  CDlgNewWallsetPage roof{"Roof"};
  CDlgNewWallsetPage other{"Other"};

 protected:
  void SetValues() override;
  void GetValues() override;

 private:
  ModuleWallsetRecord& record_;
  EditRecordSheet<ModuleWallsetRecord> pages_;
};
