// The eight item slots of the monster and container dialogs, each a box
// with E (edit the item in its own dialog), A (add a new item) and D
// (release it). The holder's stored places stay as they were until OK:
// OK destroys the stored items released in the dialog and stores the
// slots, Cancel destroys the items created in it, so the module stays
// whole whichever way the dialog ends.
#pragma once

#include <cstdint>
#include <string>

class EditFormPage;

class EditItemSlots {
 public:
  static constexpr int32_t count = 8;

  // The slot rows under the caption, on the page.
  void AddControls(EditFormPage& page, const std::string& caption);
  // places: the holder's stored item numbers; usable: how many of the
  // eight slots stand for places (the others are disabled). The holder
  // lies on x, y, level, where new items take their identifiers.
  void Load(int16_t* places, int32_t usable, uint8_t x, uint8_t y, uint8_t level);

  // A: an object type from the picker in mode becomes a new item on no
  // tile, in the centre.
  void OnEditItemAdd(int32_t slot);
  // E: the item's own dialog, nested, with only the centre allowed; what
  // it writes stays.
  void OnEditItemEdit(int32_t slot);
  // D: the slot empties; an item that none of the stored places holds was
  // made here and is destroyed at once.
  void OnEditItemDelete(int32_t slot);

  // OK: stored items no longer in their slot are destroyed, then the
  // places take the slots' items.
  void OnOK();
  // Cancel: items in their slot that were not stored there are destroyed.
  void OnCancel();

  int16_t Item(int32_t slot) const { return items_[slot]; }

  // The picker's mode for A; 0 offers no picker.
  int32_t mode = 0;

 private:
  bool Stored(int16_t item) const;
  void SetAEDButtons(int32_t slot);

  EditFormPage* page_ = nullptr;
  int32_t first_ = -1;  // the first slot's box on the page
  int16_t* places_ = nullptr;
  int32_t usable_ = 0;
  int16_t items_[count] = {};
  uint8_t x_ = 0;
  uint8_t y_ = 0;
  uint8_t level_ = 0;
};
