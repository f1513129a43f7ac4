/*
 * Finds and resizes the contents arrays that the placed items of one container type own. Both
 * functions walk the module's item table through ContentsOf, which narrows it to standard items of
 * that type. Neither writes the type's own capacity, so the caller stores that itself.
 * EditResizeContents drops places past the new capacity without looking at them, so a caller that
 * may not lose items asks EditItemLosingContents first.
 */
#include "editor/core/itemdialogs/EditContainerCapacity.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "data/VyrData.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("EditContainerCapacity")

namespace {

StandardItemData* ContentsOf(const VyrModule& module, int16_t item, int16_t object) {
  const ItemRecord& record = module.items[item];
  if (record.object != object || record.data == nullptr) return nullptr;
  const ObjectDefinition* type = module.ItemObject(item);
  return type != nullptr && type->kind == ObjectKindStandard ? record.Standard() : nullptr;
}

}  // namespace

int16_t EditItemLosingContents(const VyrModule& module, int16_t object, int32_t capacity, int16_t* held) {
  VYR_TRACE(object, capacity);
  const ObjectDefinition* type = module.data != nullptr ? TableRecord(module.data->objects, object) : nullptr;
  if (type == nullptr) return 0;
  // Starts at 1 because a result of 0 means that no item loses anything.
  for (int16_t item = 1; item < ItemTableSize; ++item) {
    const StandardItemData* standard = ContentsOf(module, item, object);
    if (standard == nullptr || standard->contents == nullptr) continue;
    // The type must still carry its old capacity here, since that bounds the array. Going from 8
    // to 5 looks at places 5, 6 and 7; growing looks at none.
    for (int32_t place = std::max(capacity, 0); place < type->capacity; ++place) {
      if (standard->contents[place] == 0) continue;
      if (held != nullptr) *held = standard->contents[place];
      return item;
    }
  }
  return 0;
}

bool EditResizeContents(VyrModule& module, int16_t object, int32_t oldCapacity, int32_t capacity) {
  VYR_TRACE(object, oldCapacity, capacity);
  if (oldCapacity == capacity) return true;
  std::vector<StandardItemData*> items;
  for (int16_t item = 1; item < ItemTableSize; ++item) {
    if (StandardItemData* standard = ContentsOf(module, item, object)) items.push_back(standard);
  }
  // Every new block first, so that running out of memory changes nothing.
  std::vector<int16_t*> blocks(items.size(), nullptr);
  if (capacity > 0) {
    const size_t size = sizeof(int16_t) * static_cast<size_t>(capacity);
    // With capacity 0 this loop is skipped and the blocks stay null, which leaves each item
    // without contents.
    for (int16_t*& block : blocks) {
      VYR_MALLOC(block, size, VyrCategoryItemData);
      if (block == nullptr) {
        for (int16_t*& made : blocks) VYR_FREE(made, VyrCategoryItemData);
        return false;
      }
      memset(block, 0, size);
    }
  }
  // From 8 to 5 copies five entries; from 5 to 8 also copies five, and the last three stay zero,
  // meaning empty.
  const int32_t kept = std::min(std::max(oldCapacity, 0), capacity);
  for (size_t n = 0; n < items.size(); ++n) {
    StandardItemData* standard = items[n];
    if (kept > 0 && standard->contents != nullptr) {
      memcpy(blocks[n], standard->contents, sizeof(int16_t) * static_cast<size_t>(kept));
    }
    VYR_FREE(standard->contents, VyrCategoryItemData);
    standard->contents = blocks[n];
  }
  return true;
}
