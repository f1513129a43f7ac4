/*
 * Sets used marks in the catalogue's registry. An item leads to its object type and that to its
 * unique ID; EditMarkUsed does the range check for both, and without a loaded catalogue nothing
 * happens.
 */
#include "editor/core/VyrEditUsedMarks.h"

#include "data/VyrData.h"
#include "editor/core/VyrEditCommon.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditUsedMarks")

void EditMarkUsed(int32_t uniqueId) {
  VyrData* data = EditCommonContext.data;
  if (data == nullptr || uniqueId < 0 || uniqueId >= data->uniqueIds.count) return;
  data->uniqueIds.editorMarks[uniqueId] = 1;
}

void ObjectUsed(const ObjectDefinition* object, bool deep) {
  VYR_TRACE(object, deep);
  if (object != nullptr) EditMarkUsed(object->uniqueId);
}

void ItemUsed(int16_t item) {
  VYR_TRACE(item);
  const VyrModule* module = EditCommonContext.module;
  if (module != nullptr) ObjectUsed(module->ItemObject(item), false);
}
