/*
 * Sets marks in the catalogue's unique-ID registry for a type or an item and for what it names.
 * ObjectUsed and ItemUsed walk lists of references; ReferenceID turns each into a unique ID for
 * EditMarkUsed, except that object types go back through ObjectUsed. The marks live in the
 * context's data and are only ever set here, so calls add up and their order matters only for deep
 * marking.
 */
#include "editor/core/map/VyrEditUsedMarks.h"

#include "data/VyrData.h"
#include "editor/core/checks/EditReferenceTable.h"
#include "editor/core/VyrEditCommon.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditUsedMarks")

namespace {

bool Marked(int32_t uniqueId) {
  const VyrData* data = EditCommonContext.data;
  // An ID outside the registry counts as not marked, so ObjectUsed still goes on to the references
  // of such a type.
  return data != nullptr && uniqueId >= 0 && uniqueId < data->uniqueIds.count &&
         data->uniqueIds.editorMarks[uniqueId] != 0;
}

// The unique ID a reference leads to; -1 when it leads nowhere.
int32_t ReferenceID(const EditReference& reference) {
  switch (reference.kind) {
    case EditReferenceKind::Object: {
      const ObjectDefinition* object = EditObjectRecord(reference.number);
      return object != nullptr ? object->uniqueId : -1;
    }
    case EditReferenceKind::Bitmap: {
      const BitmapDefinition* bitmap = EditBitmapRecord(reference.number);
      return bitmap != nullptr ? bitmap->uniqueId : -1;
    }
    case EditReferenceKind::Method: {
      const MethodDefinition* method = EditMethodRecord(reference.number);
      return method != nullptr ? method->uniqueId : -1;
    }
    case EditReferenceKind::Sound: {
      const SoundDefinition* sound = EditSoundRecord(reference.number);
      return sound != nullptr ? sound->uniqueId : -1;
    }
    case EditReferenceKind::Action: {
      const ActionDefinition* action = EditActionRecord(reference.number);
      return action != nullptr ? action->uniqueId : -1;
    }
    case EditReferenceKind::Wallset: {
      const WallsetDefinition* wallset = EditWallsetRecord(reference.number);
      return wallset != nullptr ? wallset->uniqueId : -1;
    }
    case EditReferenceKind::Character: {
      const VyrModule* module = EditCommonContext.module;
      // Characters are read straight from the module's array, so the number is checked here first;
      // an empty slot gives -1 as well.
      if (module == nullptr || reference.number < 0 || reference.number >= module->characterCount) return -1;
      const CharacterRecord* character = module->characters[reference.number];
      return character != nullptr ? character->uniqueId : -1;
    }
  }
  return -1;
}

}  // namespace

void EditMarkUsed(int32_t uniqueId) {
  VyrData* data = EditCommonContext.data;
  // Takes the -1 that ReferenceID gives for a reference that leads nowhere, so callers need no
  // test of their own.
  if (data == nullptr || uniqueId < 0 || uniqueId >= data->uniqueIds.count) return;
  data->uniqueIds.editorMarks[uniqueId] = 1;
}

void ObjectUsed(const ObjectDefinition* object, bool deep) {
  VYR_TRACE(object, deep);
  // A marked type is done, which also ends a loop of types naming each other.
  if (object == nullptr || Marked(object->uniqueId)) return;
  // The mark is set before the references are walked, so a type that names itself is found done.
  EditMarkUsed(object->uniqueId);
  if (!deep) return;
  for (const EditReference& reference : EditObjectReferences(*object, EditReferenceReach::UsageMarks)) {
    if (reference.kind == EditReferenceKind::Object) {
      // Goes one step only: if a deep call on A finds B, B is marked but its bitmaps are not. A
      // later deep call on B then returns at once, because B already has its mark.
      ObjectUsed(EditObjectRecord(reference.number), false);
    } else {
      EditMarkUsed(ReferenceID(reference));
    }
  }
}

void ItemUsed(int16_t item) {
  VYR_TRACE(item);
  const VyrModule* module = EditCommonContext.module;
  if (module == nullptr) return;
  const ObjectDefinition* object = module->ItemObject(item);
  if (object == nullptr) return;
  ObjectUsed(object, false);
  // The item's own references are walked even when its type was marked before, since two items of
  // one type may name different things.
  for (const EditReference& reference : EditItemReferences(*module, item, EditReferenceReach::UsageMarks)) {
    if (reference.kind == EditReferenceKind::Object) {
      ObjectUsed(EditObjectRecord(reference.number), false);
    } else {
      EditMarkUsed(ReferenceID(reference));
    }
  }
}
