// The door type's pages: its picture, its sounds, and how new doors of the
// type open, stop missiles and start out.
#include "editor/core/objecttypes/VyrEditDlgNewObject.h"
#include "editor/core/objecttypes/VyrEditDlgNewObjectConvert.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgNewObjectDoor")

namespace {

// Select Bitmap's "Recommended" with the three-scalings tabs.
constexpr int32_t bitmapModeThreeScalings = 5;
constexpr int32_t doorWidth = 192;
constexpr int32_t doorHeight = 176;
// The states a new door starts in, by the radio buttons' order.
constexpr uint8_t doorStates[] = {8, 0, 255};
constexpr EditNumberRange strengthRange{0, DoorFullStrength};

class CDlgNewObjectDoorOther : public CDlgNewObjectPage {
 public:
  CDlgNewObjectDoorOther() : CDlgNewObjectPage("Other") {
    opens = AddRadio("Opening Style",
                     {"Up", "Down", "Up and Down", "Left", "Right", "Left and Right", "Quarters", "Fade"});
    blocks = AddCheck("Blocks Missiles");
    state = AddRadio("Default State", {"Opened", "Closed", "Hacked"});
    // A byte would keep only the low part of a larger number, which the
    // text reader then refuses: the reader takes 0 to 100.
    BeginGroup("Default Strength (%)");
    bash = AddNumber("Bash:", true, strengthRange);
    fire = AddNumber("Fire:", true, strengthRange);
    EndGroup();
  }

  void SetValues(ModuleObjectRecord& record) override {
    VYR_TRACE();
    const ObjectDefinition& door = record.definition;
    Field(opens).choice = door.style >= 0 && door.style < static_cast<int32_t>(Field(opens).items.size()) ? door.style : -1;
    Field(blocks).checked = door.shape == 0;
    Field(state).choice = -1;
    for (size_t n = 0; n < std::size(doorStates); ++n) {
      if (door.doorDefaultState == doorStates[n]) Field(state).choice = static_cast<int32_t>(n);
    }
    SetNumber(bash, door.bashStrength);
    SetNumber(fire, door.fireStrength);
  }

  void GetValues(ModuleObjectRecord& record) override {
    VYR_TRACE();
    ObjectDefinition& door = record.definition;
    // No button checked keeps what the type had.
    if (Field(opens).choice >= 0) door.style = Field(opens).choice;
    door.shape = Field(blocks).checked ? 0 : 1;
    if (Field(state).choice >= 0) door.doorDefaultState = doorStates[Field(state).choice];
    door.bashStrength = static_cast<uint8_t>(Number(bash));
    door.fireStrength = static_cast<uint8_t>(Number(fire));
  }

  int32_t opens;
  int32_t blocks;
  int32_t state;
  int32_t bash;
  int32_t fire;
};

}  // namespace

void AddDoorPages(CDlgNewObjectSheet& sheet) {
  sheet.Add<CDlgNewObjectIcons>("Nem Mapping:");
  sheet.Add<CDlgNewObjectReferencePage>(
      "Bitmaps",
      Grouped("Dungeon Bitmap", BitmapRows({"Front:"}, BitmapsMain, {0}, bitmapModeThreeScalings, doorWidth, doorHeight)));
  sheet.Add<CDlgNewObjectReferencePage>("Sounds", SoundsWithHitRows("Sound", {"Open:", "Obstructed:"}));
  sheet.Add<CDlgNewObjectConvert>(ObjectKindDoor);
  sheet.Add<CDlgNewObjectDoorOther>();
}
