/*
 * Lets a dialog fill, edit and empty a short row of item places, working on a copy of their
 * numbers that is written back only on OK. The controls are built first, then Load ties the copy
 * to the places, and each button handler changes one slot and refreshes it. An item created here
 * belongs to the dialog until OK, so removing it or cancelling destroys it at once, while an item
 * already in the places is destroyed only on OK. Each session should therefore end in OnOK or
 * OnCancel.
 */
#include "editor/core/itemdialogs/EditItemSlots.h"

#include <algorithm>

#include "editor/core/checks/EditDestroyItem.h"
#include "editor/core/forms/EditForm.h"
#include "editor/core/map/EditMapModel.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/pickers/VyrEditPickers.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "editor/textwriter/VyrEditIdentifiers.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("EditItemSlots")

namespace {

// A slot's controls after its box: E, A, D.
constexpr int32_t controlsPerSlot = 4;
// These hold because AddControls adds the box, E, A and D in this order with nothing between. The
// D button of slot 2 is first_ + 2 * 4 + 3, that is first_ + 11.
constexpr int32_t offsetEdit = 1;
constexpr int32_t offsetAdd = 2;
constexpr int32_t offsetDelete = 3;

}  // namespace

void EditItemSlots::AddControls(EditFormPage& page, const std::string& caption) {
  page_ = &page;
  page.BeginGroup(caption);
  for (int32_t slot = 0; slot < count; ++slot) {
    const std::string number = std::to_string(slot + 1);
    // The box is named by its group; E, A and D stand beside it.
    const int32_t box = page.AddText(std::string());
    if (slot == 0) first_ = box;
    page.Field(box).readOnly = true;
    page.Field(box).name = caption + " " + number;
    const char* const labels[] = {"E", "A", "D"};
    for (int32_t button = 0; button < 3; ++button) {
      // slot and button are captured by value, but the object by its address, so it must outlive
      // the page's buttons.
      const int32_t index = page.AddButton(labels[button], [this, slot, button] {
        if (button == 0) OnEditItemEdit(slot);
        if (button == 1) OnEditItemAdd(slot);
        if (button == 2) OnEditItemDelete(slot);
      });
      page.Field(index).beside = true;
      page.Field(index).name = std::string(labels[button]) + " " + number;
    }
  }
  page.EndGroup();
}

void EditItemSlots::Load(int16_t* places, int32_t usable, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(usable, x, y, level);
  const VyrModule* module = EditCommonContext.module;
  places_ = places;
  // Null places make all slots unusable. With 8 places and a count of 5, only the first 5 are
  // shown and written.
  usable_ = places != nullptr ? std::min(usable, count) : 0;
  x_ = x;
  y_ = y;
  level_ = level;
  for (int32_t slot = 0; slot < count; ++slot) {
    const int16_t number = slot < usable_ ? places_[slot] : 0;
    // A number naming no item shows as an empty slot.
    items_[slot] = number > 0 && number < ItemTableSize && module->items[number].object != -1 ? number : 0;
    SetAEDButtons(slot);
  }
}

// Searches all usable places, not just one slot's own, to tell an item the dialog found from one
// it created.
bool EditItemSlots::Stored(int16_t item) const {
  for (int32_t place = 0; place < usable_; ++place) {
    if (places_[place] == item) return true;
  }
  return false;
}

// An empty usable slot offers only A, a filled one only E and D, and a slot past usable_ nothing.
// Without a page there is nothing to refresh.
void EditItemSlots::SetAEDButtons(int32_t slot) {
  if (page_ == nullptr) return;
  const bool usable = slot < usable_;
  const bool holds = items_[slot] != 0;
  const int32_t box = first_ + slot * controlsPerSlot;
  SetEditBoxValueItem(page_->Field(box).text, holds ? &EditCommonContext.module->items[items_[slot]] : nullptr);
  page_->Field(box).enabled = usable;
  page_->Enable(box + offsetAdd, usable && !holds);
  page_->Enable(box + offsetEdit, usable && holds);
  page_->Enable(box + offsetDelete, usable && holds);
}

void EditItemSlots::OnEditItemAdd(int32_t slot) {
  VYR_TRACE(slot, mode);
  if (slot >= usable_ || items_[slot] != 0 || mode == 0) return;
  VyrModule* module = EditCommonContext.module;
  ObjectDefinition* object = nullptr;
  if (!SelectObject(nullptr, object, mode) || object == nullptr) return;
  const int16_t item = EditCreateItem(*module, object);
  // Item numbers start at 1, so 0 means that no item was made and the slot stays empty.
  if (item == 0) return;
  module->items[item].position = TilePositionCentre;
  EnsureValidIdentifier(*module, item, x_, y_, level_);
  // Only the copy gets the number. Its absence from places_ is what marks the item as new for
  // Stored and OnCancel.
  items_[slot] = item;
  SetAEDButtons(slot);
}

void EditItemSlots::OnEditItemEdit(int32_t slot) {
  VYR_TRACE(slot);
  if (slot >= usable_ || items_[slot] == 0) return;
  EditCommonContext.module->items[items_[slot]].position = TilePositionCentre;
  // An item the dialog found here keeps its edit even when the dialog is
  // cancelled, so the dungeon counts as changed now.
  if (EditItem(items_[slot], x_, y_, level_, true) && Stored(items_[slot]) && EditCommonContext.mapView != nullptr) {
    EditCommonContext.mapView->RemoveModuleChanged();
  }
  SetAEDButtons(slot);
}

void EditItemSlots::OnEditItemDelete(int32_t slot) {
  VYR_TRACE(slot);
  if (slot >= usable_ || items_[slot] == 0) return;
  // A stored item must survive here, because a cancel has to leave it in its place; OnOK destroys
  // it later. A new one is in no place, so this is the last chance to destroy it.
  if (!Stored(items_[slot])) EditCommonContext.module->DestroyItem(items_[slot], true);
  items_[slot] = 0;
  SetAEDButtons(slot);
}

void EditItemSlots::OnOK() {
  VYR_TRACE(usable_);
  VyrModule* module = EditCommonContext.module;
  // Destroying comes before the places are overwritten, since the old numbers are read from them.
  // With places 12 and 15 and slots 12 and 0, item 12 stays, 15 is destroyed and the places become
  // 12 and 0.
  for (int32_t place = 0; place < usable_; ++place) {
    const int16_t stored = places_[place];
    // A stored number naming no item was shown as empty: only the place is cleared.
    const bool names = stored > 0 && stored < ItemTableSize && module->items[stored].object != -1;
    if (names && stored != items_[place]) {
      EditDestroyItem(*module, stored);
    }
  }
  for (int32_t place = 0; place < usable_; ++place) places_[place] = items_[place];
}

void EditItemSlots::OnCancel() {
  VYR_TRACE(usable_);
  VyrModule* module = EditCommonContext.module;
  for (int32_t place = 0; place < usable_; ++place) {
    // A filled slot that differs from its place holds an item created here: if 20 was added where
    // 12 is stored, 20 is destroyed and 12 remains.
    if (items_[place] != 0 && items_[place] != places_[place]) {
      module->DestroyItem(items_[place], true);
      // Emptying the slot keeps a second call from destroying the same item again.
      items_[place] = 0;
    }
  }
}
