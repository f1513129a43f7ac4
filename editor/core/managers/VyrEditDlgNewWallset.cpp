/*
 * Moves a wallset's bitmaps between three forms: the catalogue's WallsetDefinition, the flat slot
 * array of a module record, and the boxes of the edit pages. One static table of rows drives the
 * pages: a page takes the rows that carry its caption, shows the bitmap of each row's slot and
 * later writes the chosen bitmap's number back to that slot. A pick works on the page's own row,
 * and the record changes only in GetValues. The dialog edits the record alone; the two slot
 * functions carry values from and to the catalogue.
 */
#include "editor/core/managers/VyrEditDlgNewWallset.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "data/VyrData.h"
#include "editor/core/EditDialogNames.h"
#include "editor/core/managers/EditResourceManager.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/pickers/VyrEditPickers.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgNewWallset")

namespace {

// The wall elements of the main and alternate sets, by meaning.
enum WallElement {
  // Each value is an offset into a set of walls. 0, 3 and 7 have no name here, so no row of the
  // table reaches them.
  WallFar3 = 1,
  WallSide3 = 2,
  WallSide2 = 4,
  WallSide1 = 5,
  WallSide0 = 6,
  WallLeft3 = 8,
  WallFront3 = 9,
  WallLeft2 = 10,
  WallFront2 = 11,
  WallLeft1 = 12,
  WallFront1 = 13,
};
// The offset is added to the set's first slot, so Main(WallFront1) is WallsetSlotMain + 13.
constexpr int32_t Main(int32_t element) { return WallsetSlotMain + element; }
constexpr int32_t Alternate(int32_t element) { return WallsetSlotAlternate + element; }

// The bitmap picker's mode of one scaling with the recommended tab.
constexpr int32_t pickOneScaling = 3;
// Floors and roofs have one bitmap per facing, at offsets 0 to 3 for north, east, south and west,
// as in the table below.
constexpr int32_t facingCount = 4;

}  // namespace

// Built on the first call and kept until the program ends, so the pages can hold pointers to its
// rows. The rows of one group must stay next to each other, because a page opens a new group box
// whenever the group's text changes.
const std::vector<EditWallsetRow>& EditWallsetRows() {
  static const std::vector<EditWallsetRow> rows = {
      {"Front", "Front Bitmaps", "Front 1:", Main(WallFront1), 320, 222, true},
      {"Front", "Front Bitmaps", "Front 2:", Main(WallFront2), 208, 142, true},
      {"Front", "Front Bitmaps", "Front 3:", Main(WallFront3), 152, 102, true},
      {"Left", "Main Left Bitmaps", "Left 1:", Main(WallLeft1), 64, 222, true},
      {"Left", "Main Left Bitmaps", "Left 2:", Main(WallLeft2), 120, 142, true},
      {"Left", "Main Left Bitmaps", "Left 3:", Main(WallLeft3), 148, 102, true},
      {"Left", "Alternate Left Bitmaps", "Left 1:", Alternate(WallLeft1), 64, 222, true, "Alternate Left 1:"},
      {"Left", "Alternate Left Bitmaps", "Left 2:", Alternate(WallLeft2), 120, 142, true, "Alternate Left 2:"},
      {"Left", "Alternate Left Bitmaps", "Left 3:", Alternate(WallLeft3), 148, 102, true, "Alternate Left 3:"},
      {"Side", "Main Side Bitmaps", "Side 0:", Main(WallSide0), 64, 272, true},
      {"Side", "Main Side Bitmaps", "Side 1:", Main(WallSide1), 56, 222, true},
      {"Side", "Main Side Bitmaps", "Side 2:", Main(WallSide2), 30, 142, true},
      {"Side", "Main Side Bitmaps", "Side 3:", Main(WallSide3), 22, 102, true},
      {"Side", "Main Side Bitmaps", "Far 3:", Main(WallFar3), 48, 102, true},
      {"Side", "Alternate Side Bitmaps", "Side 0:", Alternate(WallSide0), 64, 272, true, "Alternate Side 0:"},
      {"Side", "Alternate Side Bitmaps", "Side 1:", Alternate(WallSide1), 56, 222, true, "Alternate Side 1:"},
      {"Side", "Alternate Side Bitmaps", "Side 2:", Alternate(WallSide2), 30, 142, true, "Alternate Side 2:"},
      {"Side", "Alternate Side Bitmaps", "Side 3:", Alternate(WallSide3), 22, 102, true, "Alternate Side 3:"},
      {"Side", "Alternate Side Bitmaps", "Far 3:", Alternate(WallFar3), 48, 102, true, "Alternate Far 3:"},
      {"Floor", "Floor Bitmaps", "Main (North):", WallsetSlotFloors, 448, 140, true},
      {"Floor", "Floor Bitmaps", "East:", WallsetSlotFloors + 1, 448, 140, true},
      {"Floor", "Floor Bitmaps", "South:", WallsetSlotFloors + 2, 448, 140, true},
      {"Floor", "Floor Bitmaps", "West:", WallsetSlotFloors + 3, 448, 140, true},
      {"Roof", "Roof Bitmaps", "Main (North):", WallsetSlotRoofs, 448, 58, true},
      {"Roof", "Roof Bitmaps", "East:", WallsetSlotRoofs + 1, 448, 58, true},
      {"Roof", "Roof Bitmaps", "South:", WallsetSlotRoofs + 2, 448, 58, true},
      {"Roof", "Roof Bitmaps", "West:", WallsetSlotRoofs + 3, 448, 58, true},
      {"Other", "Window", "Bitmap:", WallsetSlotWindow, 192, 190, true, "Window Bitmap:"},
      {"Other", "Background Shading", "Bitmap:", WallsetSlotShadeBitmap, 1, 1, false, "Shading Bitmap:"},
      {"Other", "Magic Map Icons", "Wall:", WallsetSlotMapIconWall, 14, 14, true},
      {"Other", "Magic Map Icons", "Floor:", WallsetSlotMapIconFloor, 14, 14, true},
      {"Other", "Font", "Bitmap:", WallsetSlotFont, 512, 54, true, "Font Bitmap:"},
  };
  return rows;
}

// Slots that are not assigned here keep what they held, so a caller with fresh memory clears it
// first.
void EditWallsetToSlots(const WallsetDefinition& wallset, int16_t* slots) {
  slots[0] = wallset.uniqueId;
  std::copy_n(wallset.mainWalls, WallsetElementCount, slots + WallsetSlotMain);
  std::copy_n(wallset.alternateWalls, WallsetElementCount, slots + WallsetSlotAlternate);
  slots[WallsetSlotWindow] = wallset.window;
  std::copy_n(wallset.roofs, facingCount, slots + WallsetSlotRoofs);
  std::copy_n(wallset.floors, facingCount, slots + WallsetSlotFloors);
  slots[WallsetSlotShadeBitmap] = wallset.shadeBitmap;
  slots[WallsetSlotShadePercent] = wallset.shadePercent;
  slots[WallsetSlotFont] = wallset.fontBitmap;
  slots[WallsetSlotMapIconWall] = wallset.mapIconWalls;
  slots[WallsetSlotMapIconFloor] = wallset.mapIconFloors;
}

// Slot 0 is not copied back: the catalogue's entry keeps its unique ID whatever the record holds.
void EditWallsetFromSlots(const int16_t* slots, WallsetDefinition& wallset) {
  std::copy_n(slots + WallsetSlotMain, WallsetElementCount, wallset.mainWalls);
  std::copy_n(slots + WallsetSlotAlternate, WallsetElementCount, wallset.alternateWalls);
  wallset.window = slots[WallsetSlotWindow];
  std::copy_n(slots + WallsetSlotRoofs, facingCount, wallset.roofs);
  std::copy_n(slots + WallsetSlotFloors, facingCount, wallset.floors);
  wallset.shadeBitmap = slots[WallsetSlotShadeBitmap];
  wallset.shadePercent = static_cast<uint8_t>(slots[WallsetSlotShadePercent]);
  wallset.fontBitmap = slots[WallsetSlotFont];
  wallset.mapIconWalls = slots[WallsetSlotMapIconWall];
  wallset.mapIconFloors = slots[WallsetSlotMapIconFloor];
}

// The caption doubles as the key into the table and must equal a row's page text; any other
// caption gives a page without rows.
CDlgNewWallsetPage::CDlgNewWallsetPage(const char* caption) : EditRecordPage(caption) {
  const char* group = nullptr;
  for (const EditWallsetRow& row : EditWallsetRows()) {
    if (strcmp(row.page, caption) != 0) continue;
    // Compares the text of the groups, so the Side page gets "Main Side Bitmaps" for its first
    // five rows and "Alternate Side Bitmaps" for the rest.
    if (group == nullptr || strcmp(group, row.group) != 0) {
      group = row.group;
      BeginGroup(group);
    }
    // The handler captures the index, not the address of the row, because rows grows during this
    // loop and may move its elements.
    const size_t index = rows.size();
    rows.push_back({&row, AddReference(row.label, [this, index] { SelectBitmapEx(index); }), nullptr});
    if (row.name != nullptr) Field(rows.back().box).name = row.name;
    // Only the page with the shading bitmap gets this box. On the others percentage stays -1,
    // which SetValues and GetValues take as no box.
    if (row.slot == WallsetSlotShadeBitmap) percentage = AddNumber("Percentage:", true, EditRangeByte);
  }
  EndGroup();
}

// Fills the chosen bitmap as well as the text; GetValues reads the chosen bitmap, not the text.
void CDlgNewWallsetPage::SetValues(ModuleWallsetRecord& record) {
  VYR_TRACE(caption);
  for (Row& row : rows) {
    row.chosen = EditBitmapRecord(record.slots[row.row->slot]);
    SetEditBoxValueBitmap(Field(row.box).text, row.chosen);
  }
  if (percentage >= 0) SetNumber(percentage, record.slots[WallsetSlotShadePercent]);
}

void CDlgNewWallsetPage::GetValues(ModuleWallsetRecord& record) {
  VYR_TRACE(caption);
  const VyrData* data = EditCommonContext.data;
  for (const Row& row : rows) {
    // A row without a bitmap is stored as -1, and so is every row when the edit context has no
    // catalogue.
    record.slots[row.row->slot] = data != nullptr && row.chosen != nullptr ? data->GetBitmapNo(row.chosen) : -1;
  }
  // Kept as a byte, which would hold only the low part of a larger
  // percentage than its box takes.
  if (percentage >= 0) record.slots[WallsetSlotShadePercent] = static_cast<uint8_t>(Number(percentage));
}

// Works on the row's text and chosen bitmap only, with the row's size as the recommended one. The
// record keeps its old number until GetValues.
void CDlgNewWallsetPage::SelectBitmapEx(size_t index) {
  VYR_TRACE(index);
  Row& row = rows[index];
  SelectBitmap(&Field(row.box).text, row.chosen, pickOneScaling, row.row->width, row.row->height,
               row.row->animations);
}

// Keeps a reference to the record, which must outlive the dialog. The order of the list is the
// order in which the pages are added.
CDlgNewWallset::CDlgNewWallset(ModuleWallsetRecord& record)
    : EditFormDialog(EditDialogName::CDlgNewWallset, "Edit Wallset", "Edit Wallset"), record_(record) {
  for (CDlgNewWallsetPage* page : {&front, &left, &side, &floor, &roof, &other}) pages_.AddPage(*page);
  sheet = &pages_;
}

void CDlgNewWallset::SetValues() {
  VYR_TRACE(record_.slots[0]);
  pages_.SetValues(record_);
  // Slot 0 is still -1 in a clone that has no unique ID yet, and the caption is made from that
  // slot.
  caption = EditRecordCaption("Edit Wallset", "New Wallset", record_.slots[0]);
}

void CDlgNewWallset::GetValues() {
  VYR_TRACE();
  pages_.GetValues(record_);
}
