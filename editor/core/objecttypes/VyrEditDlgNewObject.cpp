/*
 * Builds the editor window for one object type, driven by a table that gives each kind its view
 * name, caption words and name limit. The constructor fills the tab sheet with the pages of the
 * kind and hands that sheet to the base dialog. The window and its pages work on one record held
 * by reference: SetValues copies it into the fields and GetValues copies the fields back.
 * CheckValues here judges the name alone, as the pages carry their own checks.
 */
#include "editor/core/objecttypes/VyrEditDlgNewObject.h"

#include <iterator>

#include "data/VyrDataRecords.h"
#include "editor/core/EditDialogNames.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/objecttypes/VyrEditDlgNewObjectConvert.h"
#include "editor/core/pickers/VyrEditPickers.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgNewObject")

namespace {

constexpr int32_t nameLimit = 40;
// Standard objects are named in the inventory's narrow box.
constexpr int32_t standardNameLimit = 14;

const NewObjectKindInfo kinds[] = {
    {ObjectKindMonster, EditDialogName::CDlgNewObjectMonster, "Monster", "Edit Monster", nameLimit},
    {ObjectKindDoor, EditDialogName::CDlgNewObjectDoor, "Door", "Edit Door", nameLimit},
    {ObjectKindFloor, EditDialogName::CDlgNewObjectFloor, "Floor", "Edit Floor Object", nameLimit},
    {ObjectKindWall, EditDialogName::CDlgNewObjectWall, "Wall", "Edit Wall Object", nameLimit},
    {ObjectKindStandard, EditDialogName::CDlgNewObjectStandard, "Standard", "Edit Standard Object", standardNameLimit},
    {ObjectKindSpell, EditDialogName::CDlgNewObjectSpell, "Spell", "Edit Spell", nameLimit},
    {ObjectKindCloud, EditDialogName::CDlgNewObjectCloud, "Cloud", "Edit Cloud Object", nameLimit},
};

constexpr int32_t hazeWidth = 96;
constexpr int32_t hazeHeight = 62;

// An id of -1 stands for a type not yet numbered, so a door then gives "Edit Door Object - <New
// Object>"; with another id the looked-up name ends the title.
std::string Title(const NewObjectKindInfo& info, int16_t uniqueId) {
  const std::string name = uniqueId == -1 ? "<New Object>" : EditUniqueIDName(uniqueId);
  return std::string("Edit ") + info.word + " Object - " + name;
}

}  // namespace

// The result points into the constant table, so it stays valid for the whole run and CDlgNewObject
// can keep it by reference. Test for null before dereferencing it.
const NewObjectKindInfo* NewObjectKindOf(int32_t kind) {
  for (const NewObjectKindInfo& info : kinds) {
    if (info.kind == kind) return &info;
  }
  return nullptr;
}

// Labels and slots pair by position, so "Flying To:" edits slot 2 of the main bitmaps; slot 0 gets
// no row here.
void AddSpellPages(CDlgNewObjectSheet& sheet) {
  sheet.Add<CDlgNewObjectIcons>("Sura Mapping:");
  sheet.Add<CDlgNewObjectReferencePage>(
      "Bitmaps", Grouped("Dungeon Bitmaps", BitmapRows({"Flying From:", "Flying To:", "Flying Side:"}, BitmapsMain,
                                                       {1, 2, 3}, BitmapPickerSixScalings)));
  sheet.Add<CDlgNewObjectConvert>(ObjectKindSpell);
}

void AddCloudPages(CDlgNewObjectSheet& sheet) {
  sheet.Add<CDlgNewObjectIcons>("Sura Mapping:");
  std::vector<ObjectReferenceRow> rows = BitmapRows({"Front:"}, BitmapsMain, {0}, BitmapPickerSixScalings);
  // The haze rows need another picker mode and a size of 96 by 62, so they come from a second
  // BitmapRows call and are appended. Grouped then puts all four rows under one heading.
  for (const ObjectReferenceRow& haze : BitmapRows({"Haze 1:", "Haze 2:", "Haze 3:"}, BitmapsMain, {1, 2, 3},
                                                   BitmapPickerRecommended, hazeWidth, hazeHeight)) {
    rows.push_back(haze);
  }
  sheet.Add<CDlgNewObjectReferencePage>("Bitmaps", Grouped("Dungeon Bitmaps", std::move(rows)));
}

// Both arguments are kept by reference and must outlive the dialog. The title is composed once,
// from the id the record has at this moment.
CDlgNewObject::CDlgNewObject(const NewObjectKindInfo& kindInfo, ModuleObjectRecord& record)
    : EditFormDialog(kindInfo.viewName, Title(kindInfo, record.definition.uniqueId), kindInfo.nameCaption),
      info(kindInfo),
      record_(record) {
  // Clones on the left, the display name on the right.
  clones = own.Boxed(own.AddText(std::string()), "Clones");
  own.Field(clones).readOnly = true;
  own.NextColumn();
  // The callback captures this and reads displayName when it runs, by which time the assignment
  // made here has finished.
  displayName =
      own.Boxed(own.AddReference(
                    std::string(),
                    [this] { VyrEditCommon::SelectText(own.Field(displayName).text, EditNameLines, info.nameLimit); }),
                "Display Name");
  switch (info.kind) {
    case ObjectKindMonster:
      AddMonsterPages(pages);
      break;
    case ObjectKindDoor:
      AddDoorPages(pages);
      break;
    case ObjectKindFloor:
      AddFloorPages(pages);
      break;
    case ObjectKindWall:
      AddWallPages(pages);
      break;
    case ObjectKindStandard:
      AddStandardPages(pages);
      break;
    case ObjectKindSpell:
      AddSpellPages(pages);
      break;
    // Clouds are handled as the remaining kind, so a kind added to the table needs its own case
    // above or it gets the cloud pages.
    default:
      AddCloudPages(pages);
      break;
  }
  sheet = &pages;
}

void CDlgNewObject::SetValues() {
  VYR_TRACE(info.word);
  pages.SetValues(record_);
  const ObjectDefinition& definition = record_.definition;
  own.Field(displayName).text = utilTextOrEmpty(definition.name);
  // A record without a base object gives null here, and -1 then goes to the name lookup in place
  // of an id.
  const ObjectDefinition* base = EditObjectRecord(record_.baseObject);
  own.Field(clones).text = EditUniqueIDName(base != nullptr ? base->uniqueId : -1);
}

// Name length is not tested here; the limit of the kind is given to the text picker in the
// constructor.
bool CDlgNewObject::CheckValues() {
  VYR_TRACE(info.word);
  if (!own.Field(displayName).text.empty()) return true;
  own.Warn("Please enter a name for this object.");
  return false;
}

// Nothing is tested again while writing, so this relies on the checks of the name and of the pages
// having passed.
void CDlgNewObject::GetValues() {
  VYR_TRACE(info.word);
  VYR_REPLACE_TEXT(record_.definition.name, own.Field(displayName).text, VyrCategoryObject);
  pages.GetValues(record_);
}
