// The floor type's pages: its views for every facing and for each facing
// of its own, the ceiling object that goes with it, its default wallset,
// strength and movability.
#include "data/ObjectDefinitionFlags.h"
#include "editor/core/objecttypes/VyrEditDlgNewObject.h"
#include "editor/core/objecttypes/VyrEditDlgNewObjectConvert.h"
#include "editor/core/pickers/VyrEditPickers.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgNewObjectFloor")

namespace {

// Select Bitmap's one-scaling tabs; Select Object's floor tabs; Select
constexpr int32_t bitmapModeOneScaling = 2;
constexpr int32_t objectModeFloor = 4;

ObjectReferenceRow ViewRow(const std::string& label, int array, int row, FloorViewSide side) {
  // The table turns a distance row and a side into a slot of the bitmap array. It is read once
  // here, and the accessor captures the resulting slot by value.
  const int slot = FloorViewSlots[row][side];
  return {label, [array, slot](ObjectDefinition& o) -> int16_t& { return o.bitmaps[array][slot]; },
          ObjectRowPicker::Bitmap, bitmapModeOneScaling};
}

// Labels count from 0 like the table rows, giving "Front 0:", "Front 1:" and so on.
std::vector<ObjectReferenceRow> ViewRows(const std::string& name, int array, FloorViewSide side) {
  std::vector<ObjectReferenceRow> rows;
  for (int row = 0; row < FloorViewRowCount; ++row) {
    rows.push_back(ViewRow(name + " " + std::to_string(row) + ":", array, row, side));
  }
  return rows;
}

// A page of floor views. The reader keeps a copy of the nearest front view
// in slot 0, and a symmetric side view stands for the left and the right.
class CDlgNewObjectFloorBitmaps : public CDlgNewObjectReferencePage {
 public:
  // The rows must edit the same array that is passed as bitmapArray, because GetValues fills the
  // derived slots of that array.
  CDlgNewObjectFloorBitmaps(std::string caption, int bitmapArray, std::vector<ObjectReferenceRow> rows)
      : CDlgNewObjectReferencePage(std::move(caption), std::move(rows)), array(bitmapArray) {}

  void GetValues(ModuleObjectRecord& record) override {
    VYR_TRACE(array);
    // This must run first: it stores the choices of the rows, which the lines below copy into the
    // slots that have no row of their own.
    CDlgNewObjectReferencePage::GetValues(record);
    int16_t* views = record.definition.bitmaps[array];
    views[FloorNearestFrontCopy] = views[FloorViewSlots[0][FloorViewFront]];
    // The facing pages have Right rows of their own, and mirroring would overwrite the choices
    // just stored. The main page has only Side rows, which fill the left slots, so there each
    // right slot takes the value of its left one.
    if (array != BitmapsMain) return;
    for (int row = 0; row < FloorViewRowCount; ++row) {
      views[FloorViewSlots[row][FloorViewRight]] = views[FloorViewSlots[row][FloorViewLeft]];
    }
  }

  const int array;
};

class CDlgNewObjectFloorOther : public CDlgNewObjectReferencePage {
 public:
  // The ceiling and the wallset are 16-bit references, so the base class moves them through the
  // two accessors. Strength and movability are added as plain fields, and the overrides below must
  // load and store them.
  CDlgNewObjectFloorOther()
      : CDlgNewObjectReferencePage(
            "Other", {{"Ceiling:", [](ObjectDefinition& o) -> int16_t& { return o.ceilingObject; },
                       ObjectRowPicker::Object, objectModeFloor, -1, -1, "Associated Object"},
                      {"Default:", [](ObjectDefinition& o) -> int16_t& { return o.defaultWallset; },
                       ObjectRowPicker::Wallset, WallsetPickerAll, -1, -1, "Wallsets"}}) {
    BeginGroup("Default Values");
    strength = AddNumber("Strength:", false);
    BeginGroup("Movability");
    movable = AddCheck("Movable:");
    EndGroup();
  }

  void SetValues(ModuleObjectRecord& record) override {
    VYR_TRACE();
    CDlgNewObjectReferencePage::SetValues(record);
    SetNumber(strength, record.definition.defaultStrength);
    Field(movable).checked = HasFlag(record.definition, FlagMovable);
  }

  void GetValues(ModuleObjectRecord& record) override {
    VYR_TRACE();
    CDlgNewObjectReferencePage::GetValues(record);
    record.definition.defaultStrength = Number(strength);
    // Only the entry for movability is written, as 0 or 1; the other flags of the type are left
    // alone.
    record.definition.flags[FlagMovable] = Field(movable).checked ? 1 : 0;
  }

  int32_t strength;
  int32_t movable;
};

}  // namespace

void AddFloorPages(CDlgNewObjectSheet& sheet) {
  sheet.Add<CDlgNewObjectIcons>("Nem Mapping:");
  // The Side rows are built for the left slots; GetValues of this page then copies them to the
  // right, so one choice serves both sides.
  sheet.Add<CDlgNewObjectFloorBitmaps>(
      "Bitmaps", BitmapsMain,
      Grouped("Symmetric Dungeon Bitmaps",
              Joined({ViewRows("Front", BitmapsMain, FloorViewFront), ViewRows("Side", BitmapsMain, FloorViewLeft)})));
  const struct {
    const char* caption;
    int array;
  } facings[] = {{"  Bitmaps (North)  ", BitmapsNorth},
                 {"  Bitmaps (East)  ", BitmapsEast},
                 {"  Bitmaps (South)  ", BitmapsSouth},
                 {"  Bitmaps (West)  ", BitmapsWest}};
  // Each facing repeats the same slots in an array of its own, so a choice for North never touches
  // the one for East. Left and right are separate lists here because these views need not be
  // symmetric.
  for (const auto& facing : facings) {
    sheet.Add<CDlgNewObjectFloorBitmaps>(
        facing.caption, facing.array,
        Grouped("Asymmetric Dungeon Bitmaps (If specified these replace the symmetric bitmaps)",
                Joined({ViewRows("Front", facing.array, FloorViewFront), ViewRows("Left", facing.array, FloorViewLeft),
                        ViewRows("Right", facing.array, FloorViewRight)})));
  }
  // The kind given here must be the floor's, since it decides which event tabs appear: Destroy
  // followed by the eight clicks.
  sheet.Add<CDlgNewObjectConvert>(ObjectKindFloor);
  sheet.Add<CDlgNewObjectFloorOther>();
}
