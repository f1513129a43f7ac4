/*
 * Turns the findings in the editor's log into rows of plain text that a dialog can list.
 * EditVerifyRows asks EditGetLogs for the entries and the two totals, makes the title from the
 * totals, and adds one row per entry in the log's order. An entry's item number leads through the
 * module to its identifier, unique ID and cell, so the module must still hold the items the log
 * speaks of.
 */
#include "editor/core/checks/EditVerifyRows.h"

#include "editor/core/checks/EditErrorLog.h"
#include "editor/core/VyrEditCommon.h"
#include "module/VyrModule.h"
#include "support/VyrErrorLog.h"
#include "support/utilFormat.h"
#include "support/utilText.h"

VYR_TRACE_MODULE("EditVerifyRows")

namespace {

const char* const titleFormat = "Verify Dungeon - %i Error%s and %i Warning%s found";
const char* const locationFormat = "%i,%i,%i";
const char* const none = "-";
const char* const typeError = "Error";
const char* const typeWarning = "Warning";

// Only 1 drops the s: no errors and one warning read "0 Errors and 1 Warning".
const char* Plural(int32_t count) { return count == 1 ? "" : "s"; }

}  // namespace

const char* const EditVerifyHeadings[EditVerifyColumnCount] = {"Type", "Item Reference", "Object Unique ID",
                                                               "Item Location", "Problem"};

std::vector<std::string> EditVerifyRowTexts(const EditVerifyRow& row) {
  return {row.type, row.reference, row.uniqueId, row.location, row.problem};
}

std::string EditLocationText(uint8_t x, uint8_t y, uint8_t level) {
  // Only x and y carry the border; with a border of 5, stored 7,8 on level 0 reads "2,3,0".
  return x != 0 ? utilFormat(locationFormat, x - LevelBorder, y - LevelBorder, level) : none;
}

std::string EditVerifyTitle(int32_t errors, int32_t warnings) {
  return utilFormat(titleFormat, errors, Plural(errors), warnings, Plural(warnings));
}

EditVerifyList EditVerifyRows(VyrModule& module) {
  VYR_TRACE();
  EditLogEntry* const* entries = nullptr;
  int32_t count = 0;
  int32_t errors = 0;
  int32_t warnings = 0;
  EditGetLogs(&entries, &count, &errors, &warnings);
  EditVerifyList list;
  list.title = EditVerifyTitle(errors, warnings);
  for (int32_t i = 0; i < count; ++i) {
    const EditLogEntry& entry = *entries[i];
    EditVerifyRow row;
    row.error = entry.type == VyrErrorLogCritical;
    row.type = row.error ? typeError : typeWarning;
    row.reference = row.uniqueId = row.location = none;
    row.problem = utilTextOrEmpty(entry.text);
    const int16_t item = entry.item;
    // Item 0 and numbers outside the table never reach the lookup; such a row, or one whose item
    // has no object, keeps its dashes.
    const ObjectDefinition* object = item > 0 && item < ItemTableSize ? module.ItemObject(item) : nullptr;
    if (object != nullptr) {
      const ItemRecord& record = module.items[item];
      if (record.identifier != nullptr) row.reference = record.identifier;
      row.uniqueId = EditUniqueIDText(module.data, object->uniqueId);
      module.GetItemXYZ(item, row.x, row.y, row.level, 0, 0, 0, false);
      row.location = EditLocationText(row.x, row.y, row.level);
    }
    list.rows.push_back(row);
  }
  return list;
}
