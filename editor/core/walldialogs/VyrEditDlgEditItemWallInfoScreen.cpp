/*
 * Edits an info screen on a wall, whose item record holds parallel arrays of actions, objects and
 * strengths indexed by slot. Each sheet page edits one slot, and the dialog around the sheet edits
 * what belongs to the screen as a whole. While the dialog is open, choices are kept as pointers to
 * definitions; SetValues resolves them from the stored numbers, where -1 means none, and GetValues
 * turns them back into numbers. Because the pointers and the box texts are separate, both must be
 * refreshed together.
 */
#include "editor/core/walldialogs/VyrEditDlgEditItemWallInfoScreen.h"

#include "data/convert/ConvertInfoScreenTimes.h"
#include "data/VyrData.h"
#include "editor/core/forms/EditDialogTexts.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/itemdialogs/EditItemDialogTable.h"
#include "editor/core/itemdialogs/VyrEditDlgEditItem.h"
#include "editor/core/pickers/VyrEditPickers.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditItemWallInfoScreen")

namespace {

const char* const captionScreen = "Edit Info Screen";
const char* const textActionRequired = "An action is required.";

constexpr int32_t selectOneScaling = 2;
// A value a box accepted must be the value stored and compiled, where
// keeping the low 16 bits of a larger one would store another: the boxes
// take the times the reader takes.
constexpr EditNumberRange timeoutRange{InfoScreenTimeoutRange.least, InfoScreenTimeoutRange.most};
constexpr EditNumberRange fadeRange{InfoScreenFadeRange.least, InfoScreenFadeRange.most};

// The order is that of screenBitmaps in the item: label n names the bitmap stored at index n.
const char* const bitmapLabels[WallScreenBitmapCount] = {
    "Background:", "Foreground 1:", "Foreground 2:", "Foreground 3:", "Foreground 4:"};

void PickBitmap(std::string& text, BitmapDefinition*& bitmap) {
  SelectBitmap(&text, bitmap, selectOneScaling, -1, -1, true);
}

void Complain(const char* caption, const std::string& text) {
  EditCurrentPrompt().Message(caption, text, EditPromptIcon::Warning, EditPromptButtons::Ok);
}

}  // namespace

// The slot fixes the title for good: 0 gives " Timeout " and 3 gives " Button 3 ".
CDlgEditItemWallInfoScreenPage::CDlgEditItemWallInfoScreenPage(int32_t slot)
    : EditRecordPage<ItemRecord>(slot == 0 ? " Timeout " : " Button " + std::to_string(slot) + " "), slot(slot) {
  // The handler looks the field up by its number when pressed. It captures only this, because
  // actionField has no value until AddReference returns.
  actionField =
      AddReference("Action:", [this] { SelectAction(&Field(actionField).text, action, ActionPickerWall); });
  objectFields[0] =
      AddReference("Object 1:", [this] { SelectObject(&Field(objectFields[0]).text, objects[0], ObjectPickerAll); });
  objectFields[1] =
      AddReference("Object 2:", [this] { SelectObject(&Field(objectFields[1]).text, objects[1], ObjectPickerAll); });
  strengthField = AddNumber("Strength:", false);
  // One member serves two kinds of field, a number on the timeout page and a reference on a button
  // page. Code that uses extraField must therefore test the slot first.
  if (slot == 0) {
    extraField = AddNumber("Duration:", false, timeoutRange);
  } else {
    extraField = AddReference("Bitmap:", [this] { PickBitmap(Field(extraField).text, bitmap); });
  }
}

void CDlgEditItemWallInfoScreenPage::SetValues(ItemRecord& item) {
  VYR_TRACE(slot);
  const WallItemData* wall = item.Wall();
  SetNumber(strengthField, wall->actionStrengths[slot]);
  if (slot == 0) SetNumber(extraField, wall->timeout);
  action = wall->actions[slot] != -1 ? EditActionRecord(wall->actions[slot]) : nullptr;
  objects[0] = wall->actionObjectsA[slot] != -1 ? EditObjectRecord(wall->actionObjectsA[slot]) : nullptr;
  objects[1] = wall->actionObjectsB[slot] != -1 ? EditObjectRecord(wall->actionObjectsB[slot]) : nullptr;
  // The bitmap array is indexed by slot like the others, so button 1 uses entry 1, and the timeout
  // page neither reads nor writes entry 0.
  if (slot != 0) bitmap = wall->buttonBitmaps[slot] != -1 ? EditBitmapRecord(wall->buttonBitmaps[slot]) : nullptr;
  Show();
}

// Only the reference boxes are filled here, from the pointers; SetValues has already put the
// numbers in their boxes.
void CDlgEditItemWallInfoScreenPage::Show() {
  SetEditBoxValueAction(Field(actionField).text, action);
  SetEditBoxValueObject(Field(objectFields[0]).text, objects[0]);
  SetEditBoxValueObject(Field(objectFields[1]).text, objects[1]);
  if (slot != 0) SetEditBoxValueBitmap(Field(extraField).text, bitmap);
}

bool CDlgEditItemWallInfoScreenPage::CheckValues() {
  VYR_TRACE(slot);
  if (action == nullptr) {
    Complain(EditCaptionAction, textActionRequired);
    return false;
  }
  char result[512] = "";
  // The action is known to be set by now, while either object may still be null. Text left in the
  // buffer is the reason for refusal and keeps the page from passing.
  module->VerifyActionObject(result, sizeof(result), -1, action, objects[0], objects[1]);
  if (result[0] == '\0') return true;
  Complain(captionScreen, result);
  return false;
}

void CDlgEditItemWallInfoScreenPage::GetValues(ItemRecord& item) {
  VYR_TRACE(slot);
  WallItemData* wall = item.Wall();
  wall->actionStrengths[slot] = Number(strengthField);
  if (slot == 0) wall->timeout = static_cast<int16_t>(Number(extraField));
  wall->actions[slot] = data->GetActionNo(action);
  wall->actionObjectsA[slot] = data->GetObjectNo(objects[0]);
  wall->actionObjectsB[slot] = data->GetObjectNo(objects[1]);
  if (slot != 0) wall->buttonBitmaps[slot] = data->GetBitmapNo(bitmap);
}

CDlgEditItemWallInfoScreenSheet::CDlgEditItemWallInfoScreenSheet() {
  // Buttons count from 0 in the array but from 1 as slots: buttons[0] edits slot 1 and buttons[6]
  // slot 7, since slot 0 belongs to the timeout. The pages must exist before AddControlPages,
  // which dereferences each pointer.
  for (int button = 0; button < InfoScreenButtonCount; ++button) {
    buttons[button] = std::make_unique<CDlgEditItemWallInfoScreenPage>(button + 1);
  }
  AddControlPages();
}

void CDlgEditItemWallInfoScreenSheet::AddControlPages() {
  AddPage(timeout);
  for (auto& button : buttons) AddPage(*button);
}

CDlgEditItemWallInfoScreen::CDlgEditItemWallInfoScreen(const EditItemDialogSetup& setup)
    : EditFormDialog(setup.row->dialog,
                     EditItemTitle(*setup.module, setup.module->items[setup.item], setup.row->Title()),
                     setup.row->Title()),
      item(&setup.module->items[setup.item]) {
  data = setup.data;
  module = setup.module;
  // The base dialog gets a pointer to a member, so the sheet lives exactly as long as this object.
  sheet = &pages;
  for (int n = 0; n < WallScreenBitmapCount; ++n) {
    // The index is captured by value because the handler runs long after the loop has ended.
    bitmapFields[n] =
        own.AddReference(bitmapLabels[n], [this, n] { PickBitmap(own.Field(bitmapFields[n]).text, bitmaps[n]); });
  }
  // A box of no text beside its label, named by the label for the test hook.
  own.AddLabel("Mouse:");
  mouseField = own.AddCheck(std::string());
  own.Field(mouseField).beside = true;
  own.Field(mouseField).name = "Mouse:";
  fadeInField = own.AddNumber("Fade In:", false, fadeRange);
  fadeOutField = own.AddNumber("Fade Out:", false, fadeRange);
}

std::unique_ptr<EditDialogModel> CDlgEditItemWallInfoScreen::Make(const EditItemDialogSetup& setup) {
  return std::make_unique<CDlgEditItemWallInfoScreen>(setup);
}

void CDlgEditItemWallInfoScreen::SetValues() {
  VYR_TRACE(item->number);
  pages.SetValues(*item);
  const WallItemData* wall = item->Wall();
  own.SetNumber(fadeInField, wall->fadeIn);
  own.SetNumber(fadeOutField, wall->fadeOut);
  // Any value but 0 shows as checked, and saving it writes 1.
  own.Field(mouseField).checked = wall->showMouse != 0;
  for (int n = 0; n < WallScreenBitmapCount; ++n) {
    bitmaps[n] = wall->screenBitmaps[n] != -1 ? EditBitmapRecord(wall->screenBitmaps[n]) : nullptr;
    SetEditBoxValueBitmap(own.Field(bitmapFields[n]).text, bitmaps[n]);
  }
}

void CDlgEditItemWallInfoScreen::GetValues() {
  VYR_TRACE(item->number);
  pages.GetValues(*item);
  // The screen's own fields go into the same wall record as the pages' slots, but the two sets do
  // not overlap.
  WallItemData* wall = item->Wall();
  wall->fadeIn = static_cast<int16_t>(own.Number(fadeInField));
  wall->fadeOut = static_cast<int16_t>(own.Number(fadeOutField));
  wall->showMouse = own.Field(mouseField).checked ? 1 : 0;
  for (int n = 0; n < WallScreenBitmapCount; ++n) wall->screenBitmaps[n] = data->GetBitmapNo(bitmaps[n]);
}
