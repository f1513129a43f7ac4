/*
 * Holds what the item dialogs have in common: their title, the target rows of a trigger and the
 * making of a new trigger record. EditTargetRows works on item pointers while the dialog is open:
 * Load turns stored numbers into pointers, the buttons change them, and Store turns them back into
 * numbers. Show must follow each change of a target, since the box displays the text and not the
 * pointer. Load and EditPickItemNear take the module from EditCommonContext, which must be set
 * beforehand.
 */
#include "editor/core/itemdialogs/VyrEditDlgEditItem.h"

#include "editor/core/VyrEditCommon.h"
#include "editor/core/itemdialogs/EditItemDialogTable.h"
#include "editor/core/pickers/VyrEditDlgSelectLocation.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "editor/textwriter/VyrEditStartRecords.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditItem")

CDlgEditItem::CDlgEditItem(const EditItemDialogSetup& setup)
    : data(setup.data),
      module(setup.module),
      item(&setup.module->items[setup.item]),
      x(setup.x),
      y(setup.y),
      level(setup.level),
      row_(*setup.row) {
  for (int position = 0; position < EditTilePositionCount; ++position) allowed[position] = setup.allowed[position];
}

// The table row is held by reference and must outlive the dialog.
const char* CDlgEditItem::ViewName() const { return row_.dialog; }

std::string CDlgEditItem::Caption() const { return EditItemTitle(*module, *item, row_.Title()); }

std::string EditItemTitle(const VyrModule& module, const ItemRecord& item, const char* title) {
  std::string caption = title;
  // Without an identifier the title stands alone, even if the item has an object type.
  if (item.identifier == nullptr) return caption;
  caption += " - ";
  caption += item.identifier;
  if (item.object == -1) return caption;
  const ObjectDefinition* object = module.ItemObject(item.number);
  caption += " (";
  caption += object != nullptr ? EditUniqueIDText(object->uniqueId) : "";
  caption += ")";
  return caption;
}

void EditTargetRows::Load(const TriggerRecord* trigger) {
  VYR_TRACE(trigger);
  VyrModule* module = EditCommonContext.module;
  for (int row = 0; row < TriggerTargetCount; ++row) {
    targets[row] = nullptr;
    const int16_t number = trigger != nullptr ? trigger->targets[row] : 0;
    // Number 0 means no target, and a slot whose object is -1 is free. A number dropped here is
    // written back as 0 by Store, so targets 12, 0, 40 with slot 40 free become 12, 0, 0.
    if (number > 0 && number < ItemTableSize && module->items[number].object != -1) {
      targets[row] = &module->items[number];
    }
    Show(row);
  }
}

void EditTargetRows::Store(TriggerRecord& trigger) const {
  for (int row = 0; row < TriggerTargetCount; ++row) {
    trigger.targets[row] = targets[row] != nullptr ? targets[row]->number : 0;
  }
}

void EditTargetRows::OnEditItemAdd(int row, const ItemRecord& own) {
  VYR_TRACE(row);
  if (EditPickItemNear(targets[row], own)) Show(row);
}

bool EditPickItemNear(ItemRecord*& item, const ItemRecord& own) {
  VYR_TRACE(item, own.number);
  VyrModule* module = EditCommonContext.module;
  // The search starts at the present target, or at the item being edited when the row is empty.
  const int16_t from = item != nullptr ? item->number : own.number;
  uint8_t atX = 0;
  uint8_t atY = 0;
  uint8_t atLevel = 0;
  module->GetItemXYZ(from, atX, atY, atLevel, CoordinateNone, CoordinateNone, CoordinateNone, false);
  if (!SelectLocation(atX, atY, atLevel)) return false;
  return SelectItem(atX, atY, atLevel, item);
}

void EditTargetRows::OnEditItemDelete(int row) {
  VYR_TRACE(row);
  targets[row] = nullptr;
  Show(row);
}

void EditTargetRows::Show(int row) { SetEditBoxValueItem(texts[row], targets[row]); }

void EditTargetRows::AddTo(EditFormPage& page, EditFormBindings& bindings, const std::string& caption,
                           const ItemRecord& own, std::function<bool(int)> addEnabled,
                           std::function<bool(int)> deleteEnabled) {
  page.BeginGroup(caption);
  for (int row = 0; row < TriggerTargetCount; ++row) {
    const std::string number = std::to_string(row + 1);
    // The box is bound to the address of the row's text, and the lambdas below keep this object
    // and own by reference, so both must outlive the bindings.
    const int32_t box = bindings.Shows(page.AddText(std::string()), &texts[row]);
    page.Field(box).readOnly = true;
    page.Field(box).name = "Target " + number;
    const int32_t add = bindings.Press(page.AddButton("A", nullptr), [this, row, &own] { OnEditItemAdd(row, own); });
    page.Field(add).beside = true;
    page.Field(add).name = "A " + number;
    // The label changes between A and E with the target, while the field's name stays "A 1" and so
    // on.
    bindings.Words(add, [this, row] { return AddLabel(row); });
    bindings.Enabling(add, [addEnabled, row] { return addEnabled(row); });
    const int32_t remove = bindings.Press(page.AddButton("D", nullptr), [this, row] { OnEditItemDelete(row); });
    page.Field(remove).beside = true;
    page.Field(remove).name = "D " + number;
    bindings.Enabling(remove, [deleteEnabled, row] { return deleteEnabled(row); });
  }
  page.EndGroup();
}

TriggerRecord* EditRebuildTrigger(const TriggerRecord* old) { return EditRebuildTrigger(old, EditStartTrigger()); }

TriggerRecord* EditRebuildTrigger(const TriggerRecord* old, const TriggerRecord& start) {
  VYR_TRACE(old);
  TriggerRecord* trigger = nullptr;
  VYR_MALLOC(trigger, sizeof(TriggerRecord), VyrCategoryItemData);
  *trigger = old != nullptr ? *old : start;
  return trigger;
}
