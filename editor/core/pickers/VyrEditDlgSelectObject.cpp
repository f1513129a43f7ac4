/*
 * Sorts the objects of the loaded data onto thirteen tabs and shows the type, name, picture and
 * icon of the one picked. The opener's mode filters twice: it decides which tabs get a page, and
 * then which standard objects and which OpBy are listed on them. A picked line is turned back into
 * a record through its unique ID, and the boxes and previews are rewritten from that record.
 */
#include "editor/core/pickers/VyrEditDlgSelectObject.h"

#include <cstring>
#include <utility>

#include "data/ObjectDefinition.h"
#include "data/ObjectDefinitionFlags.h"
#include "data/VyrData.h"
#include "editor/core/forms/EditDialogTexts.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/pickers/VyrEditPickers.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "module/VyrCharacterFields.h"
#include "module/VyrModule.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgSelectObject")

namespace {

const char* const objectTabCaptions[SelectObjectTabCount] = {
    "  Doors  ",         "  Wall Mechanics  ", "  Wall Objects  ", "  Floor Mechanics  ", "  Floor Objects  ",
    "  Monsters  ",      "  Clothes  ",        "  Consumables  ",  "  Weapons  ",          "  Misc  ",
    "  Clouds  ",        "  Spells  ",         "  OpBys  ",
};

// The modes that offer each tab, as inclusive ranges.
using ModeRanges = std::vector<std::pair<int32_t, int32_t>>;
// Rows follow the tab numbers, as the captions do. Mode 12 falls in 10 to 14 and so offers
// Clothes, Consumables, Weapons and Misc, while mode 20 offers Misc alone.
const ModeRanges tabModes[SelectObjectTabCount] = {
    {{1, 1}, {6, 6}, {27, 27}, {33, 33}},
    {{1, 2}, {28, 28}, {33, 33}},
    {{1, 2}, {28, 28}, {33, 33}},
    {{1, 1}, {4, 4}, {27, 27}, {33, 33}},
    {{1, 1}, {4, 4}, {27, 27}, {33, 33}},
    {{1, 1}, {5, 5}, {27, 27}, {29, 29}, {33, 33}},
    {{1, 1}, {3, 3}, {10, 14}, {27, 33}},
    {{1, 1}, {3, 3}, {10, 14}, {22, 22}, {27, 33}},
    {{1, 1}, {3, 3}, {10, 19}, {27, 33}},
    {{1, 1}, {3, 3}, {10, 14}, {20, 25}, {27, 34}},
    {{1, 1}, {7, 7}, {29, 29}, {32, 33}},
    {{1, 1}, {8, 8}, {29, 29}, {31, 33}},
    {{1, 1}, {9, 9}, {29, 31}},
};

// The container kind whose rule a content mode (10 to 25) applies.
const int32_t contentKinds[] = {1, 2, 3, 4, 5, 6, 7, 9, 8, 10, 11, 12, 13, 14, 15, 16};
// Mode minus 10 indexes contentKinds, so both bounds must match its sixteen entries. The kinds are
// not in plain sequence: mode 17 gives entry 7, which is kind 9, and mode 18 gives kind 8.
constexpr int32_t firstContentMode = 10;
constexpr int32_t lastContentMode = 25;
constexpr int32_t operatorMode = 31;
const char* const operatorObject = "OBJECT";

// The group value that marks mechanics, and the standard groups.
constexpr int32_t groupMechanics = 1;
// Equal to groupMechanics without clashing, since subType is compared with this group for standard
// objects and with that one for walls and floors.
constexpr int32_t groupClothes = 1;
constexpr int32_t groupConsumables = 2;
constexpr int32_t groupWeapons = 3;
constexpr int32_t wornShapes = ShapeHead | ShapeBody | ShapeLegs | ShapeFeet | ShapeNeck;

const char* const kindTexts[] = {"Monster", "Door", "Floor", "Wall", "Standard", "Spell", "Cloud", "OpBy"};

}  // namespace

int32_t SelectObjectTabOf(const ObjectDefinition& object) {
  switch (object.kind) {
    case ObjectKindDoor:
      return SelectObjectDoors;
    case ObjectKindWall:
      return object.subType == groupMechanics ? SelectObjectWallMechanics : SelectObjectWallObjects;
    case ObjectKindFloor:
      return object.subType == groupMechanics ? SelectObjectFloorMechanics : SelectObjectFloorObjects;
    case ObjectKindMonster:
      return SelectObjectMonsters;
    case ObjectKindStandard:
      // The first match wins: a worn shape outranks the group, so a weapon-group object with
      // ShapeHead set goes to Clothes.
      if (object.subType == groupClothes || (object.shape & wornShapes) != 0) return SelectObjectClothes;
      // A food or water bonus likewise takes even a weapon-group object to Consumables, but only
      // after the test for clothes.
      if (object.subType == groupConsumables || object.bonuses[BonusFood] != 0 || object.bonuses[BonusWater] != 0) {
        return SelectObjectConsumables;
      }
      return object.subType == groupWeapons ? SelectObjectWeapons : SelectObjectMisc;
    case ObjectKindCloud:
      return SelectObjectClouds;
    case ObjectKindSpell:
      return SelectObjectSpells;
    case ObjectKindOperatedBy:
      return SelectObjectOpBys;
    default:
      // RePopulate leaves out an object with this result, so a kind without a tab is not listed.
      return -1;
  }
}

bool SelectObjectModeOffers(int32_t mode, int32_t tab) {
  if (tab < 0 || tab >= SelectObjectTabCount) return false;
  for (const auto& range : tabModes[tab]) {
    if (mode >= range.first && mode <= range.second) return true;
  }
  return false;
}

bool SelectObjectModeLists(int32_t mode, const ObjectDefinition& object) {
  if (object.kind == ObjectKindOperatedBy && mode == operatorMode) {
    return EditUniqueIDName(object.uniqueId) == operatorObject;
  }
  // Past the OpBy case above, kinds other than standard are filtered by their tab alone.
  if (object.kind != ObjectKindStandard) return true;
  if (mode >= firstContentMode && mode <= lastContentMode) {
    return VyrModule::DoesObjectFitInContainerKind(object, contentKinds[mode - firstContentMode]);
  }
  if (mode == ObjectPickerBones) return HasFlag(object, FlagBones);
  return true;
}

CDlgSelectObjectSheet::CDlgSelectObjectSheet(int32_t selectMode)
    : CDlgSelectFilledSheet(std::vector<std::string>(std::begin(objectTabCaptions), std::end(objectTabCaptions))), mode(selectMode) {
  // All captions go to the base, yet a page is added only for the tabs the mode offers; tab
  // numbers therefore stay the same in every mode.
  for (int32_t tab = 0; tab < SelectObjectTabCount; ++tab) {
    if (SelectObjectModeOffers(mode, tab)) AddPage(tab);
  }
}

void CDlgSelectObjectSheet::RePopulate(const std::string& name) {
  VYR_TRACE(name);
  const int32_t previous = activePage;
  for (CDlgSelectPage& page : pages) UIDListBoxInit(page, true, true);
  const VyrData* data = EditCommonContext.data;
  for (int32_t number = 0; data != nullptr && number < data->objects.count; ++number) {
    const ObjectDefinition* object = data->objects.records[number];
    if (object == nullptr) continue;
    const int32_t tab = SelectObjectTabOf(*object);
    if (tab < 0 || !SelectObjectModeLists(mode, *object)) continue;
    UIDListBoxAddUID(pages[tab], object->uniqueId);
  }
  std::vector<int32_t> backwards;
  for (int32_t tab = SelectObjectTabCount - 1; tab >= 0; --tab) backwards.push_back(tab);
  SelectInOrder(backwards, name, previous);
}

CDlgSelectObject::CDlgSelectObject() {
  // OnSelchange writes these by position: box 0 is the type and 1 the name, preview 0 the picture
  // and 1 the icon.
  fields = {{"Type:", ""}, {"Name:", ""}};
  previews.resize(2);
  previews[0].caption = "Preview";
  previews[0].frame = PlatformRect{0, 0, 160, 120};
  previews[1].caption = "Icon";
  previews[1].frame = PlatformRect{0, 0, 48, 48};
}

utilTrackedPtr<CDlgSelectFilledSheet> CDlgSelectObject::MakeSheet() {
  return utilTrackedPtr<CDlgSelectFilledSheet>(VYR_NEW(CDlgSelectObjectSheet, mode));
}

std::string CDlgSelectObject::CurrentName() const {
  return EditUniqueIDName(choice != nullptr ? choice->uniqueId : -1);
}

void CDlgSelectObject::OnSelchange(const std::string& text) {
  VYR_TRACE(text);
  choice = SelectLineIsNone(text) ? nullptr : EditObjectRecord(VyrEditCommon::GetObjectFromUniqueID(text));
  if (choice == nullptr) {
    fields[0].value = EditTextNotApplicable;
    fields[1].value = EditTextNotApplicable;
    SetPreview(0, nullptr);
    previews[1].bitmap = nullptr;
    return;
  }
  // The range test keeps the index within kindTexts; a kind outside it shows an empty type.
  fields[0].value = choice->kind >= ObjectKindMonster && choice->kind <= ObjectKindOperatedBy
                        ? kindTexts[choice->kind - ObjectKindMonster]
                        : "";
  fields[1].value = utilTextOrEmpty(choice->name);
  // The caption measures the bitmap as drawn once at time 0: an animation's
  // frames may differ in size.
  const int16_t* dungeon = choice->bitmaps[BitmapsMain];
  // A floor's front view has its slot looked up in a table, while other kinds start at slot 0.
  if (choice->kind == ObjectKindFloor) {
    BitmapDefinition* front = EditBitmapRecord(dungeon[FloorViewSlots[1][FloorViewFront]]);
    SetPreview(0, front, front, 0);
  } else {
    // The caption measures the first slot even when the second is drawn.
    BitmapDefinition* first = EditBitmapRecord(dungeon[0]);
    // When slot 0 has no bitmap, slot 1 is drawn while the caption gets null to measure.
    SetPreview(0, first != nullptr ? first : EditBitmapRecord(dungeon[1]), first, 0);
  }
  previews[1].bitmap = EditBitmapRecord(choice->icon);
}
