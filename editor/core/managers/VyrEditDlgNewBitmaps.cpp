/*
 * Runs the manager dialog for a module's bitmaps and animations, keeping the module's record and
 * the catalogue entry it describes in step. OnSelchange passes the chosen entry to SelectEntry;
 * editing and deleting then work on current together with currentBitmap or currentAnimation. New
 * records start in FreshBitmapRecord and get their values from CDlgNewBitmap or CDlgNewAnimation.
 * After a confirmed edit the values travel from the record into current, by reloading the file for
 * a bitmap and by copying fields for an animation. Deleting clears all three pointers before the
 * list is asked to select nothing.
 */
#include "editor/core/managers/VyrEditDlgNewBitmaps.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "editor/core/EditTextChange.h"
#include "data/VyrData.h"
#include "editor/core/map/EditCommandDialogs.h"
#include "editor/core/forms/EditDialogTexts.h"
#include "editor/core/checks/EditResourceUses.h"
#include "editor/core/media/VyrEditCallback.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/moduledialogs/VyrEditDlgEditUniqueID.h"
#include "editor/core/managers/VyrEditDlgNewBitmap.h"
#include "editor/core/pickers/VyrEditDlgSelectBitmap.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "editor/textwriter/VyrTextWriterHelpers.h"
#include "module/VyrModule.h"
#include "support/utilFormat.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgNewBitmaps")

namespace {

const char* const buttonAddBitmap = "Add Bitmap";
const char* const buttonAddAnimation = "Add Animation";
const char* const buttonReplaceBitmap = "Replace Bitmap";
const char* const buttonReplaceAnimation = "Replace Animation";

const char* const captionDeleteBitmap = "Delete Bitmap";
const char* const captionDeleteAnimation = "Delete Animation";
const char* const textBitmapKept = "This bitmap has not been deleted.";
const char* const textAnimationKept = "This animation has not been deleted.";

// Builds a record with no ID yet (-1) and returns null when the allocation fails. The add flag is
// 1 for a new entry and 0 for one put in place of a built-in entry; OnButtonDelete later depends
// on that difference.
ModuleBitmapRecord* FreshBitmapRecord(const BitmapDefinition* replaced, bool animation) {
  ModuleBitmapRecord* record = nullptr;
  VYR_MALLOC(record, sizeof(ModuleBitmapRecord), VyrCategoryBitmap);
  if (record == nullptr) return nullptr;
  memset(record, 0, sizeof(ModuleBitmapRecord));
  record->uniqueId = -1;
  record->add = replaced == nullptr ? 1 : 0;
  if (animation) {
    record->animation = 1;
    // An empty frame is -1, not 0. After the memset alone, ListWhole would take the zeros for
    // filled frames and accept an animation that has none.
    std::fill(std::begin(record->frames), std::end(record->frames), int16_t{-1});
    std::fill(std::begin(record->frameEnds), std::end(record->frameEnds), int16_t{1});
    return record;
  }
  record->scalings = 1;
  record->alwaysSet = 1;
  record->shaded = 1;
  // A replacement starts from the properties of the entry it replaces, so the editor opens with
  // the same size, position, scaling and flags. The path stays null from the memset, because the
  // entry's image is not carried over, and a file has to be chosen.
  if (replaced != nullptr) {
    record->scalings = replaced->slotCount;
    record->width = replaced->widths[0];
    record->height = replaced->heights[0];
    record->x = replaced->offsetAX[0];
    record->y = replaced->offsetAY[0];
    record->alwaysSet = replaced->colourKeyed;
    record->transparent = replaced->halfTransparent;
    record->shaded = replaced->shaded;
  }
  return record;
}

// The catalogue bitmap's images and kept bytes go; its properties stay.
void ReleaseBitmap(VyrData& data, BitmapDefinition& bitmap) {
  // Must run before new images are loaded into the same entry, since the load is given the entry
  // itself. Sizes, surfaces and realised flags are reset along with the freed bytes, so that none
  // of them still describes an image that is gone.
  VYR_FREE(bitmap.packedBytes, VyrCategoryBitmapBytes);
  VYR_FREE(bitmap.plainBytes, VyrCategoryBitmapBytes);
  bitmap.packedSize = bitmap.plainSize = 0;
  for (void*& surface : bitmap.surfaces) {
    if (surface != nullptr) data.DeleteTile(&surface);
    surface = nullptr;
  }
  std::fill(std::begin(bitmap.realised), std::end(bitmap.realised), uint8_t{0});
}

}  // namespace

CDlgNewBitmaps::CDlgNewBitmaps(VyrData& data, VyrModule& module)
    : EditAddedResourceManager(data, module,
                               {buttonReplaceBitmap, &VyrModule::addedBitmaps, &VyrModule::addedBitmapCount,
                                &VyrModule::AddModuleBitmap},
                               {buttonReplaceAnimation, &VyrModule::addedAnimations, &VyrModule::addedAnimationCount,
                                &VyrModule::AddModuleAnimation},
                               "BITMAP_", VyrCategoryBitmap) {
  // The order of these rows is fixed by OnSelchange, which fills them by index from 0 to 4.
  fields = {{"Scalings:", EditTextNotApplicable},
            {"Size:", EditTextNotApplicable},
            {"Position:", EditTextNotApplicable},
            {"Transparent:", EditTextNotApplicable},
            {"Shaded:", EditTextNotApplicable}};
  previews.resize(1);
  previews[0].caption = "Preview";
  previews[0].frame = PlatformRect{0, 0, 224, 160};
  AddButton(EditGroupAdd, buttonAddBitmap, "Bitmap", [this] { OnButtonAddBitmapEx(nullptr); }, true);
  AddButton(EditGroupAdd, buttonAddAnimation, "Animation", [this] { OnButtonAddAnimationEx(nullptr); }, true);
  // The replace buttons read current when they are pressed, not when they are created, so they act
  // on the entry selected at that moment. The add buttons pass null, which makes FreshBitmapRecord
  // set the add flag.
  AddButton(EditGroupReplace, buttonReplaceBitmap, "Bitmap", [this] { OnButtonAddBitmapEx(current); });
  AddButton(EditGroupReplace, buttonReplaceAnimation, "Animation", [this] { OnButtonAddAnimationEx(current); });
  AddButton(EditGroupModify, EditButtonEdit, "Edit", [this] { OnButtonEdit(); });
  AddButton(EditGroupModify, EditButtonDelete, "Delete", [this] { OnButtonDelete(); });
}

utilTrackedPtr<CDlgSelectFilledSheet> CDlgNewBitmaps::MakeSheet() {
  CDlgSelectBitmapSheet* sheet = VYR_NEW(CDlgSelectBitmapSheet, 1);
  sheet->animationsAllowed = true;
  return utilTrackedPtr<CDlgSelectFilledSheet>(sheet);
}

std::string CDlgNewBitmaps::CurrentName() const { return EditUniqueIDName(current != nullptr ? current->uniqueId : -1); }

// The old selection and its field values are cleared first, so the "none" line, or an ID without a
// bitmap, leaves every row as not applicable and the preview is given null.
void CDlgNewBitmaps::OnSelchange(const std::string& text) {
  VYR_TRACE(text);
  ForgetSelection();
  for (SelectField& field : fields) field.value = EditTextNotApplicable;
  SelectEntry(SelectLineIsNone(text) ? nullptr : EditBitmapRecord(VyrEditCommon::GetBitmapFromUniqueID(text)));
  SetPreview(0, current);
  if (current == nullptr) return;
  fields[0].value = utilFormat("%i", current->slotCount);
  fields[1].value = utilFormat("%i x %i", current->widths[0], current->heights[0]);
  // Position uses the same pattern as size: offsets 4 and -2 are shown as "4 x -2".
  fields[2].value = utilFormat("%i x %i", current->offsetAX[0], current->offsetAY[0]);
  fields[3].value = SMTTrueFalse(current->halfTransparent);
  fields[4].value = SMTTrueFalse(current->shaded);
}

ModuleBitmapRecord* CDlgNewBitmaps::FreshRecord(const BitmapDefinition* replaced, bool animation) {
  return FreshBitmapRecord(replaced, animation);
}

// An animation has two frames at least.
bool CDlgNewBitmaps::ListWhole(const ModuleBitmapRecord& record) const { return record.frames[1] != -1; }

// "ANIM_" and the first frame's ID after its "BITMAP_".
std::string CDlgNewBitmaps::ListIDProposal(const ModuleBitmapRecord& record) const {
  const BitmapDefinition* first = EditBitmapRecord(record.frames[0]);
  std::string name = first != nullptr ? EditUniqueIDText(first->uniqueId) : "";
  // The prefix is cut only where it starts the ID: "BITMAP_WALL" gives "WALL", which is then
  // proposed under "ANIM_". Without a first frame the name passed on is empty.
  if (name.rfind("BITMAP_", 0) == 0) name = name.substr(strlen("BITMAP_"));
  return EditProposeIDFromName("ANIM_", name);
}

// Needs currentAnimation and current to be set, as both are used unchecked. An animation that
// already has an ID holds its frames to the first frame's scaling and size; a new one leaves the
// requirements at 0, and the editor's picker goes by the first frame present.
void CDlgNewBitmaps::EditList() {
  ModuleBitmapRecord& record = *currentAnimation;
  const BitmapDefinition* first = record.uniqueId != -1 ? EditBitmapRecord(record.frames[0]) : nullptr;
  const bool edited = RunEditor<CDlgNewAnimation>(record, [first](CDlgNewAnimation& editor) {
    if (first == nullptr) return;
    editor.requiredScaling = first->slotCount;
    editor.requiredWidth = first->widths[0];
    editor.requiredHeight = first->heights[0];
  });
  if (!edited) return;
  std::copy(std::begin(record.frames), std::end(record.frames), current->frames);
  std::copy(std::begin(record.frameEnds), std::end(record.frameEnds), current->frameEnds);
  current->frameCount = record.frameCount;
  // Looked up again because the edit may have put another bitmap in the first place. The catalogue
  // entry takes its size, offsets, flags and scaling from that frame; if it is not found, the
  // entry keeps the ones it had.
  first = EditBitmapRecord(record.frames[0]);
  if (first != nullptr) {
    current->widths[0] = first->widths[0];
    current->heights[0] = first->heights[0];
    current->offsetAX[0] = current->offsetBX[0] = first->offsetAX[0];
    current->offsetAY[0] = current->offsetBY[0] = first->offsetAY[0];
    current->colourKeyed = first->colourKeyed;
    current->halfTransparent = first->halfTransparent;
    current->shaded = first->shaded;
    current->slotCount = first->slotCount;
  }
  Reselect();
}

void CDlgNewBitmaps::EditSingle() {
  ModuleBitmapRecord& record = *currentBitmap;
  // Kept from before the edit, because a confirmed editor writes straight into the record and the
  // old values could not be compared afterwards.
  const uint8_t scalings = record.scalings;
  const int16_t width = record.width;
  const int16_t height = record.height;
  if (!RunEditor<CDlgNewBitmap>(record)) return;
  // Reached only after OK, so a cancelled edit leaves the images alone. The entry is emptied and
  // refilled in place, and pointers to it, such as an animation editor's frames, keep their
  // target.
  ReleaseBitmap(data, *current);
  data.LoadBitmapFromFile(data.converter, current, record.path, record.width, record.height, record.x, record.y,
                          record.alwaysSet != 0, record.transparent != 0, record.shaded != 0, record.scalings);
  // A change from 32 x 32 to 64 x 32, for example, goes through SelectUniqueID, while a change of
  // offset or flags alone only reselects.
  if (scalings == record.scalings && width == record.width && height == record.height) {
    Reselect();
  } else {
    // Another size or scaling may put it on another tab.
    SelectUniqueID(record.uniqueId);
  }
}

void CDlgNewBitmaps::OnButtonDelete() {
  VYR_TRACE();
  ModuleBitmapRecord* record = currentAnimation != nullptr ? currentAnimation : currentBitmap;
  if (record == nullptr || current == nullptr) return;
  const bool animation = record == currentAnimation;
  // Only an added entry owns its ID, so only then are its uses checked and the ID removed. A
  // replacement shares the ID of a built-in entry, which other data may go on using. When
  // EditCheckUses returns false nothing has been changed yet.
  if (record->add != 0) {
    const std::vector<std::string> uses = EditBitmapUses(*current, data.GetBitmapNo(current));
    if (!EditCheckUses(animation ? captionDeleteAnimation : captionDeleteBitmap, uses,
                       animation ? textAnimationKept : textBitmapKept)) {
      return;
    }
    VyrEditCommon::RemoveUniqueID(EditUniqueIDText(record->uniqueId));
  }
  // The ID is read from the record above, before the record is handed over for removal. Afterwards
  // the pointers are cleared, so nothing here reaches the removed record or its entry through
  // them.
  module.RemoveModuleBitmap(record);
  current = nullptr;
  currentBitmap = currentAnimation = nullptr;
  SelectUniqueID(-1);
}

bool EditRunNewBitmaps(VyrData& data, VyrModule& module, const EditModuleDialog&) {
  VYR_TRACE();
  CDlgNewBitmaps manager(data, module);
  return EditRunChangesText(module, [&manager] { return EditCurrentDialogs().Run(manager); });
}
