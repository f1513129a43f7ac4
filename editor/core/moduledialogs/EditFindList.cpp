/*
 * Scans the module's item table for one object type and keeps two parallel vectors, entries with
 * raw coordinates and rows with display texts, so one row number serves both. Populate gets the
 * type from a picker and hands it to Fill. OnRowSelected stores the row that OnDblclk later turns
 * back into coordinates for the map view.
 */
#include "editor/core/moduledialogs/EditFindList.h"

#include "editor/core/checks/EditVerifyRows.h"
#include "editor/core/map/EditMapModel.h"
#include "editor/core/pickers/VyrEditPickers.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("EditFindList")

namespace {

// Every kind of object type.
constexpr int32_t selectAnyObject = 1;
const char* const noIdentifier = "-";

}  // namespace

const char* const EditFindHeadings[EditFindColumnCount] = {"Item Reference", "Item Location"};
const char* const EditFindEmptyText = "No items found.";

void EditFindList::Populate(VyrModule& module) {
  VYR_TRACE();
  entries.clear();
  rows.clear();
  selectedRow = -1;
  ObjectDefinition* object = nullptr;
  if (!SelectObject(nullptr, object, selectAnyObject) || object == nullptr) return;
  Fill(module, object);
}

void EditFindList::Fill(VyrModule& module, const ObjectDefinition* object) {
  VYR_TRACE(object);
  entries.clear();
  rows.clear();
  selectedRow = -1;
  if (object == nullptr) return;
  for (int16_t item = 1; item < ItemTableSize; ++item) {
    // Types are compared by address, so an equal copy of the definition would match nothing.
    if (module.ItemObject(item) != object) continue;
    EditFindEntry entry;
    entry.item = item;
    module.GetItemXYZ(item, entry.x, entry.y, entry.level, 0, 0, 0, true);
    entries.push_back(entry);
    const char* identifier = module.items[item].identifier;
    rows.push_back({identifier != nullptr && *identifier != 0 ? identifier : noIdentifier,
                    EditLocationText(entry.x, entry.y, entry.level)});
  }
}

void EditFindList::OnRowSelected(int32_t row) {
  VYR_TRACE(row);
  // A row outside the list keeps the earlier selection: with 3 entries, row 3 or -1 changes
  // nothing.
  if (row >= 0 && row < static_cast<int32_t>(entries.size())) selectedRow = row;
}

void EditFindList::OnDblclk(EditMapModel& view) const {
  VYR_TRACE(selectedRow);
  // After a refill selectedRow is -1, so a double click does nothing until a row is selected
  // again.
  if (selectedRow < 0 || selectedRow >= static_cast<int32_t>(entries.size())) return;
  const EditFindEntry& entry = entries[selectedRow];
  view.ShowTile(entry.x, entry.y, entry.level);
}
