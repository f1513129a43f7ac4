/*
 * Builds tables of reference rows and runs a page from such a table. The row builders pair each
 * label with an accessor into the definition, and the page's constructor makes one control per
 * row. SetValues turns the stored numbers into record pointers, Pick lets the user replace a
 * pointer and its text, and GetValues turns the pointers back into numbers. The definition is
 * therefore touched only while loading and storing, never while picking. Rows, controls and
 * choices are parallel lists sharing one index, so their order must stay the same.
 */
#include "editor/core/objecttypes/VyrEditDlgNewObjectPage.h"

#include "data/VyrData.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/pickers/VyrEditPickers.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "editor/textwriter/VyrEditStoredValues.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgNewObjectPage")

namespace {

constexpr int32_t iconSize = 32;
constexpr int32_t mapIconSize = 14;
// The order here is the slot order: the label at index n edits sound slot EditFirstHitSound + n,
// so "Fire:" at index 7 edits EditFirstHitSound + 7. Swapping two labels would make each edit the
// other's sound.
const char* const hitSoundLabels[] = {"Force:", "Blunt:", "Sharp:", "Skill:", "Smite:", "Magic:",
                                      "Ghost:", "Fire:",  "Light:", "Poison:", "Wam Ni:"};

}  // namespace

// Only the first row carries the caption; the rows after it have none and so stay in the group it
// opened. An empty table drops the caption, and no group appears for it.
std::vector<ObjectReferenceRow> Grouped(const std::string& group, std::vector<ObjectReferenceRow> rows) {
  if (!rows.empty()) rows.front().group = group;
  return rows;
}

// Captions travel inside their rows, so each part still opens its own group after joining.
std::vector<ObjectReferenceRow> Joined(std::vector<std::vector<ObjectReferenceRow>> parts) {
  std::vector<ObjectReferenceRow> rows;
  for (std::vector<ObjectReferenceRow>& part : parts) {
    for (ObjectReferenceRow& row : part) rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<ObjectReferenceRow> BitmapRows(const std::vector<std::string>& labels, int array,
                                           const std::vector<int>& slots, int32_t mode, int32_t width,
                                           int32_t height) {
  std::vector<ObjectReferenceRow> rows;
  // Labels and slots are paired by position, and the shorter list ends the run: a label without a
  // slot gets no row.
  for (size_t n = 0; n < labels.size() && n < slots.size(); ++n) {
    const int slot = slots[n];
    // Array and slot are captured by value because the accessor outlives this loop. It returns a
    // reference into whichever definition it is given, so one accessor serves both reading and
    // writing.
    rows.push_back({labels[n], [array, slot](ObjectDefinition& o) -> int16_t& { return o.bitmaps[array][slot]; },
                    ObjectRowPicker::Bitmap, mode, width, height});
  }
  return rows;
}

std::vector<ObjectReferenceRow> SoundRows(const std::vector<std::string>& labels, int firstSlot) {
  std::vector<ObjectReferenceRow> rows;
  for (size_t n = 0; n < labels.size(); ++n) {
    // Slots are consecutive: with firstSlot 0, two labels edit slots 0 and 1.
    const int slot = firstSlot + static_cast<int>(n);
    rows.push_back({labels[n], [slot](ObjectDefinition& o) -> int16_t& { return o.sounds[slot]; },
                    ObjectRowPicker::Sound, SoundPickerAll});
  }
  return rows;
}

// The own labels count up from slot 0 and must end before EditFirstHitSound, or two rows would
// edit the same slot.
std::vector<ObjectReferenceRow> SoundsWithHitRows(const std::string& ownGroup, const std::vector<std::string>& ownLabels) {
  return Joined({Grouped(ownGroup, SoundRows(ownLabels, 0)),
                 Grouped("Sounds When Hit By...",
                         SoundRows(std::vector<std::string>(std::begin(hitSoundLabels), std::end(hitSoundLabels)),
                                   EditFirstHitSound))});
}

// The choices are sized from the member rows_, not from the parameter, which has been moved from
// by then. This relies on rows_ being declared before chosen_ in the class.
CDlgNewObjectReferencePage::CDlgNewObjectReferencePage(std::string caption, std::vector<ObjectReferenceRow> rows)
    : CDlgNewObjectPage(std::move(caption)), rows_(std::move(rows)), chosen_(rows_.size()) {
  for (size_t row = 0; row < rows_.size(); ++row) {
    if (!rows_[row].group.empty()) BeginGroup(rows_[row].group);
    // The button captures the row's index and this page's address, so the page must stay where it
    // is while its controls are in use.
    rowFields_.push_back(AddReference(rows_[row].label, [this, row] { Pick(row); }));
  }
  EndGroup();
}

void CDlgNewObjectReferencePage::SetValues(ModuleObjectRecord& record) {
  VYR_TRACE(caption);
  for (size_t row = 0; row < rows_.size(); ++row) {
    const int16_t number = rows_[row].field(record.definition);
    Chosen& chosen = chosen_[row];
    // Clears what an earlier record left, so that only the pointer matching the row's picker can
    // be set afterwards.
    chosen = Chosen();
    switch (rows_[row].picker) {
      case ObjectRowPicker::Bitmap:
        chosen.bitmap = EditBitmapRecord(number);
        break;
      case ObjectRowPicker::Sound:
        chosen.sound = EditSoundRecord(number);
        break;
      case ObjectRowPicker::Method:
        chosen.method = EditMethodRecord(number);
        break;
      case ObjectRowPicker::Object:
        chosen.object = EditObjectRecord(number);
        break;
      case ObjectRowPicker::Wallset:
        chosen.wallset = EditWallsetRecord(number);
        break;
      case ObjectRowPicker::Action:
        chosen.action = EditActionRecord(number);
        break;
    }
    Show(row);
  }
}

// Numbers are looked up afresh from the chosen pointers; the number that SetValues read is not
// kept.
void CDlgNewObjectReferencePage::GetValues(ModuleObjectRecord& record) {
  VYR_TRACE(caption);
  const VyrData* catalogue = EditCommonContext.data;
  for (size_t row = 0; row < rows_.size(); ++row) {
    int16_t& number = rows_[row].field(record.definition);
    // This is a reference into the definition, so -1 is stored at once and stands unless a lookup
    // below replaces it. Without a catalogue the loop still goes on, leaving every row at -1.
    number = -1;
    if (catalogue == nullptr) continue;
    const Chosen& chosen = chosen_[row];
    switch (rows_[row].picker) {
      case ObjectRowPicker::Bitmap:
        if (chosen.bitmap != nullptr) number = catalogue->GetBitmapNo(chosen.bitmap);
        break;
      case ObjectRowPicker::Sound:
        if (chosen.sound != nullptr) number = catalogue->GetSoundNo(chosen.sound);
        break;
      case ObjectRowPicker::Method:
        if (chosen.method != nullptr) number = catalogue->GetMethodNo(chosen.method);
        break;
      case ObjectRowPicker::Object:
        if (chosen.object != nullptr) number = catalogue->GetObjectNo(chosen.object);
        break;
      case ObjectRowPicker::Wallset:
        if (chosen.wallset != nullptr) number = catalogue->GetWallsetNo(chosen.wallset);
        break;
      case ObjectRowPicker::Action:
        if (chosen.action != nullptr) number = catalogue->GetActionNo(chosen.action);
        break;
    }
  }
}

// The picker gets the control's text along with the current choice, which is why Show is not
// called afterwards. The mode is read by the row's own picker, so equal numbers in rows of
// different kinds need not mean the same; width and height matter to bitmaps alone.
void CDlgNewObjectReferencePage::Pick(size_t row) {
  VYR_TRACE(rows_[row].label);
  const ObjectReferenceRow& table = rows_[row];
  Chosen& chosen = chosen_[row];
  std::string* text = &Field(rowFields_[row]).text;
  switch (table.picker) {
    case ObjectRowPicker::Bitmap:
      SelectBitmap(text, chosen.bitmap, table.mode, table.width, table.height, true);
      break;
    case ObjectRowPicker::Sound:
      SelectSound(text, chosen.sound, table.mode);
      break;
    case ObjectRowPicker::Method:
      SelectMethod(text, chosen.method, table.mode);
      break;
    case ObjectRowPicker::Object:
      SelectObject(text, chosen.object, table.mode);
      break;
    case ObjectRowPicker::Wallset:
      SelectWallset(text, chosen.wallset, table.mode);
      break;
    case ObjectRowPicker::Action:
      SelectAction(text, chosen.action, table.mode);
      break;
  }
}

// Expects the row's choice to be resolved already, as SetValues does just before calling it.
void CDlgNewObjectReferencePage::Show(size_t row) {
  std::string& text = Field(rowFields_[row]).text;
  const Chosen& chosen = chosen_[row];
  switch (rows_[row].picker) {
    case ObjectRowPicker::Bitmap:
      SetEditBoxValueBitmap(text, chosen.bitmap);
      break;
    case ObjectRowPicker::Sound:
      SetEditBoxValueSound(text, chosen.sound);
      break;
    case ObjectRowPicker::Method:
      SetEditBoxValueMethod(text, chosen.method);
      break;
    case ObjectRowPicker::Object:
      SetEditBoxValueObject(text, chosen.object);
      break;
    case ObjectRowPicker::Wallset:
      SetEditBoxValueWallset(text, chosen.wallset);
      break;
    case ObjectRowPicker::Action:
      SetEditBoxValueAction(text, chosen.action);
      break;
  }
}

// Four rows in two groups, the captions sitting on the first and third. The caller's label names
// the fourth row, which edits mapIcons[1] whatever it is called.
CDlgNewObjectIcons::CDlgNewObjectIcons(const std::string& mappingLabel)
    : CDlgNewObjectReferencePage(
          "Icons",
          Joined({Grouped("Icon Bitmaps",
                          {{"Main:", [](ObjectDefinition& o) -> int16_t& { return o.icon; }, ObjectRowPicker::Bitmap,
                            BitmapPickerRecommended, iconSize, iconSize},
                           {"Alternate:", [](ObjectDefinition& o) -> int16_t& { return o.alternateIcon; },
                            ObjectRowPicker::Bitmap, BitmapPickerRecommended, iconSize, iconSize}}),
                  Grouped("Magic Map Icon Bitmaps",
                          {{"Normal:", [](ObjectDefinition& o) -> int16_t& { return o.mapIcons[0]; },
                            ObjectRowPicker::Bitmap, BitmapPickerRecommended, mapIconSize, mapIconSize},
                           {mappingLabel, [](ObjectDefinition& o) -> int16_t& { return o.mapIcons[1]; },
                            ObjectRowPicker::Bitmap, BitmapPickerRecommended, mapIconSize, mapIconSize}})})) {}
