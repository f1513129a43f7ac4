// The wall type's pages: its views, the pictures of a mirror, its default
// wallset and the kind of mirror it is.
#include "editor/core/objecttypes/VyrEditDlgNewObject.h"
#include "editor/core/objecttypes/VyrEditDlgNewObjectConvert.h"
#include "editor/core/pickers/VyrEditPickers.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgNewObjectWall")

namespace {

// Select Bitmap's wall tabs.
constexpr int32_t bitmapModeWall = 4;
constexpr int32_t mirrorWidth = 230;
constexpr int32_t mirrorHeight = 146;

// Puts a radio of its own beside a table of one row. Both overrides must call the base version, or
// the wallset row would be neither loaded nor stored.
class CDlgNewObjectWallOther : public CDlgNewObjectReferencePage {
 public:
  // The base constructor has built the wallset row and closed its group before the radio is added.
  // The two -1 sizes are the defaults, spelled out only to reach the group caption behind them.
  CDlgNewObjectWallOther()
      : CDlgNewObjectReferencePage("Other", {{"Default:", [](ObjectDefinition& o) -> int16_t& { return o.defaultWallset; },
                                              ObjectRowPicker::Wallset, WallsetPickerAll, -1, -1, "Wallsets"}}) {
    mirror = AddRadio("Mirror Type", {"Resurrect or Reincarnate", "Resurrect Only", "Reincarnate Only"});
  }

  void SetValues(ModuleObjectRecord& record) override {
    VYR_TRACE();
    CDlgNewObjectReferencePage::SetValues(record);
    const int32_t style = record.definition.style;
    // With three buttons, styles 0 to 2 check one; a style of 3 or -1 checks none, and GetValues
    // then leaves the style alone.
    Field(mirror).choice = style >= 0 && style < static_cast<int32_t>(Field(mirror).items.size()) ? style : -1;
  }

  void GetValues(ModuleObjectRecord& record) override {
    VYR_TRACE();
    CDlgNewObjectReferencePage::GetValues(record);
    // No button checked keeps what the type had.
    if (Field(mirror).choice >= 0) record.definition.style = Field(mirror).choice;
  }

  int32_t mirror;
};

}  // namespace

void AddWallPages(CDlgNewObjectSheet& sheet) {
  sheet.Add<CDlgNewObjectIcons>("Nem Mapping:");
  // Labels and slots pair by position and the slots are not in order: "Right:" edits slot 4,
  // "Front Alt:" slot 2 and "Side Alt:" slot 3. A label must move together with its slot. The
  // "Select:" picture is kept in inventoryView, the member the standard type uses for its
  // inventory picture.
  sheet.Add<CDlgNewObjectReferencePage>(
      "Bitmaps",
      Joined({Grouped("Dungeon Bitmaps",
                      BitmapRows({"Front:", "Side:", "Right:", "Front Alt:", "Side Alt:", "Right Alt:"}, BitmapsMain,
                                 {0, 1, 4, 2, 3, 5}, bitmapModeWall)),
              Grouped("Mirror Bitmaps",
                      {{"Select:", [](ObjectDefinition& o) -> int16_t& { return o.inventoryView; },
                        ObjectRowPicker::Bitmap, BitmapPickerRecommended, mirrorWidth, mirrorHeight},
                       {"Enter Name:", [](ObjectDefinition& o) -> int16_t& { return o.alternateInventoryView; },
                        ObjectRowPicker::Bitmap, BitmapPickerRecommended, mirrorWidth, mirrorHeight}})}));
  sheet.Add<CDlgNewObjectConvert>(ObjectKindWall);
  sheet.Add<CDlgNewObjectWallOther>();
}
