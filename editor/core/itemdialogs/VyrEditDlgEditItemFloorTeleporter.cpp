/*
 * Edits the teleporter record that hangs off a floor item. The rows read through Shown and
 * Destination, which supply start values while the item has no record. They store through
 * TeleporterStore and StoreDestination, which use the record pointer without a check. Write
 * therefore attaches a new zeroed record first and lets the table store into it afterwards.
 */
#include "editor/core/itemdialogs/VyrEditDlgEditItemFloors.h"

#include <cstring>

#include "editor/core/VyrEditCommon.h"
#include "editor/core/pickers/VyrEditPickers.h"
#include "editor/textwriter/VyrEditStartRecords.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditItemFloorTeleporter")

namespace {

// A teleporter without its record yet shows the one its first OK makes; its
// destination, the item's own cell, comes from Destination.
const TeleporterRecord& Shown(const ItemRecord& item) {
  // Shown returns a reference, so the start record has to outlive the call; a static is made once
  // and then shared by later calls.
  static const TeleporterRecord fresh = EditStartTeleporter(0, 0, 0);
  const TeleporterRecord* teleporter = item.Floor()->teleporter;
  return teleporter != nullptr ? *teleporter : fresh;
}

template <typename Field>
EditItemGet TeleporterField(Field TeleporterRecord::*field) {
  // The member pointer is captured by value, so the getter still works after this function
  // returns, and the cast lets fields of different widths share one int32_t getter.
  return [field](const ItemRecord& item) { return static_cast<int32_t>(Shown(item).*field); };
}

// Write replaces the record before the rows are stored, so there is one.
template <typename Field>
EditItemSet TeleporterStore(Field TeleporterRecord::*field) {
  // The cast keeps just what Field can hold, so the row's rule or its list of codes has to bound
  // the value before it gets here.
  return [field](ItemRecord& item, int32_t value) { item.Floor()->teleporter->*field = static_cast<Field>(value); };
}

EditItemLocation Destination(const ItemRecord& item) {
  EditItemLocation location;
  const TeleporterRecord* teleporter = item.Floor()->teleporter;
  if (teleporter != nullptr) return {teleporter->destX, teleporter->destY, teleporter->destLevel};
  EditCommonContext.module->GetItemXYZ(item.number, location.x, location.y, location.level, CoordinateNone,
                                       CoordinateNone, CoordinateNone, false);
  return location;
}

void StoreDestination(ItemRecord& item, const EditItemLocation& location) {
  TeleporterRecord* teleporter = item.Floor()->teleporter;
  teleporter->destX = location.x;
  teleporter->destY = location.y;
  teleporter->destLevel = location.level;
}

}  // namespace

CDlgEditItemFloorTeleporter::CDlgEditItemFloorTeleporter(const EditItemDialogSetup& setup)
    : CDlgEditItemTable(setup, "Edit Teleporter") {
  VYR_TRACE(setup.item);
  EditAddFloorState(table, "State", "Active", "Inactive");
  const int32_t probability =
      table.Boxed(table.AddNumber("Probability (%)", false, 1, TeleporterField(&TeleporterRecord::probability),
                                  TeleporterStore(&TeleporterRecord::probability)));
  // One choice in two boxes: the turns of the party, then the directions it faces.
  const int32_t rotation =
      table.AddCodes(std::string(), {"None", "Right", "180 degrees", "Left", "North", "East", "South", "West"},
                     {0, 1, 2, 3, 4, 5, 6, 7}, TeleporterField(&TeleporterRecord::rotation),
                     TeleporterStore(&TeleporterRecord::rotation));
  // The eight buttons remain one choice split four and four: codes 0 to 3 stand under Rotation and
  // 4 to 7 under Destination. Picking North (4) thus replaces a turn such as Left (3). The section
  // sizes must add up to the number of codes.
  EditField& turns = page.Field(table.Row(rotation).control);
  turns.sections = {{"Rotation", 4}, {"Destination", 4}};
  turns.name = "Rotation / Destination";
  const int32_t operatedBy = table.Boxed(table.AddReference(
      "Operated By", EditItemReferenceKind::Object, ObjectPickerFloorOperatedBy,
      TeleporterField(&TeleporterRecord::operatedBy), TeleporterStore(&TeleporterRecord::operatedBy)));
  table.Boxed(table.AddReference("Sound", EditItemReferenceKind::Sound, SoundPickerAll,
                                 TeleporterField(&TeleporterRecord::sound), TeleporterStore(&TeleporterRecord::sound)));
  destination = table.AddLocation("Select Location", &Destination, &StoreDestination);
  // The row numbers are locals of this constructor, so the rules capture them by value; they are
  // used long after it has ended.
  table.AddRule(
      [this, probability] { return table.Number(probability) >= 0 && table.Number(probability) <= 100; },
      "The probability of the teleporter operating must be between 0 and 100.", true);
  table.AddRule([this, operatedBy] { return table.Target(operatedBy) != nullptr; },
                "A teleporter must be operated by something.");
}

void CDlgEditItemFloorTeleporter::Write() {
  VYR_TRACE(item->number);
  FloorItemData* floor = item->Floor();
  TeleporterRecord* teleporter = nullptr;
  VYR_MALLOC(teleporter, sizeof(TeleporterRecord), VyrCategoryItemData);
  // The new memory has no defined content, so it is cleared; a field that no row stores ends up 0
  // and is not carried over from the old record.
  std::memset(teleporter, 0, sizeof(TeleporterRecord));
  if (floor->teleporter != nullptr) VYR_FREE(floor->teleporter, VyrCategoryItemData);
  floor->teleporter = teleporter;
  // This has to come last: the stores write through floor->teleporter, which before the assignment
  // above is either null or the record just freed.
  table.GetValues(*item);
}
