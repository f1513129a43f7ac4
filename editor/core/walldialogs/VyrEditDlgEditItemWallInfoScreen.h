// The info screen dialog: the screen's bitmaps, mouse and fades above a
// sheet of one Timeout page and seven Button pages, each an action with two
// objects and a strength (and a button's bitmap, the timeout's duration).
#pragma once

#include <memory>
#include <string>

#include "editor/core/forms/EditForm.h"
#include "editor/core/itemdialogs/EditItemDispatch.h"

struct ActionDefinition;
struct BitmapDefinition;
struct ItemRecord;
struct ObjectDefinition;

constexpr int InfoScreenButtonCount = 7;

// One action slot of the screen: slot 0 the timeout, 1 to 7 the buttons.
class CDlgEditItemWallInfoScreenPage : public EditRecordPage<ItemRecord> {
 public:
  CDlgEditItemWallInfoScreenPage(int32_t slot);
  void SetValues(ItemRecord& item) override;
  // An action is required; then its objects must fit it.
  bool CheckValues() override;
  void GetValues(ItemRecord& item) override;

  int32_t slot;
  ActionDefinition* action = nullptr;
  ObjectDefinition* objects[2] = {};
  BitmapDefinition* bitmap = nullptr;  // buttons only
  int32_t actionField;
  int32_t objectFields[2];
  int32_t strengthField;
  int32_t extraField;  // the timeout's duration, a button's bitmap

 private:
  void Show();
};

class CDlgEditItemWallInfoScreenSheet : public EditRecordSheet<ItemRecord> {
 public:
  CDlgEditItemWallInfoScreenSheet();
  // The Timeout page, then the seven Button pages.
  void AddControlPages();

  CDlgEditItemWallInfoScreenPage timeout{0};
  std::unique_ptr<CDlgEditItemWallInfoScreenPage> buttons[InfoScreenButtonCount];
};

class CDlgEditItemWallInfoScreen : public EditFormDialog {
 public:
  explicit CDlgEditItemWallInfoScreen(const EditItemDialogSetup& setup);
  static std::unique_ptr<EditDialogModel> Make(const EditItemDialogSetup& setup);

  ItemRecord* item;
  CDlgEditItemWallInfoScreenSheet pages;
  BitmapDefinition* bitmaps[5] = {};
  int32_t bitmapFields[5];
  int32_t mouseField;
  int32_t fadeInField;
  int32_t fadeOutField;

 protected:
  void SetValues() override;
  void GetValues() override;
};
