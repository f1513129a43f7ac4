/*
 * Captures a slot's number and generation when a handle is made, and compares both with the table
 * at each later question. Copying carries the captured generation over instead of reading it anew,
 * so a copy of a stale handle stays stale. In test builds the constructors link each handle into
 * one list, which the destructor leaves and OpenItemHandles walks.
 */
#include "module/ItemHandle.h"

#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ItemHandle")

// Asked after every call that may destroy an item, in the tick's loops too:
// no trace.

namespace {

#ifdef VYR_TEST_BUILD
// The handles alive, the newest first.
ItemHandle* openHandles = nullptr;
#endif

}  // namespace

ItemHandle::ItemHandle() {
#ifdef VYR_TEST_BUILD
  Open();
#endif
}

ItemHandle::ItemHandle(const VyrModule& module, int16_t item)
    : module_(&module), number_(item) {
  if (item > 0 && item < ItemTableSize) generation_ = module.itemGenerations[item];
#ifdef VYR_TEST_BUILD
  Open();
#endif
}

ItemHandle::ItemHandle(int16_t item) : number_(item) {
  module_ = GameModule;
  if (module_ != nullptr && item > 0 && item < ItemTableSize) {
    generation_ = module_->itemGenerations[item];
  }
#ifdef VYR_TEST_BUILD
  Open();
#endif
}

ItemHandle::ItemHandle(const ItemHandle& other)
    : module_(other.module_), number_(other.number_), generation_(other.generation_) {
#ifdef VYR_TEST_BUILD
  Open();
#endif
}

// The handle keeps its own place in the test builds' list, which follows the object's lifetime and
// not the item named.
ItemHandle& ItemHandle::operator=(const ItemHandle& other) {
  module_ = other.module_;
  number_ = other.number_;
  generation_ = other.generation_;
  return *this;
}

ItemHandle::~ItemHandle() {
#ifdef VYR_TEST_BUILD
  Close();
#endif
}

bool ItemHandle::StillThere() const {
  // The bounds must come before the table reads. A handle taken at generation 4 fails once its
  // slot stands at 5, even with an item in it.
  return module_ != nullptr && number_ > 0 && number_ < ItemTableSize &&
         module_->items[number_].object != -1 && module_->itemGenerations[number_] == generation_;
}

const ItemRecord* ItemHandle::Record() const {
  return StillThere() ? &module_->items[number_] : nullptr;
}

#ifdef VYR_TEST_BUILD
void ItemHandle::Open() {
  next_ = openHandles;
  if (next_ != nullptr) next_->previous_ = this;
  openHandles = this;
}

void ItemHandle::Close() {
  if (previous_ != nullptr) {
    previous_->next_ = next_;
  } else {
    openHandles = next_;
  }
  if (next_ != nullptr) next_->previous_ = previous_;
}
#endif

std::vector<int16_t> OpenItemHandles() {
  std::vector<int16_t> items;
#ifdef VYR_TEST_BUILD
  for (const ItemHandle* handle = openHandles; handle != nullptr; handle = handle->next_) {
    if (handle->StillThere()) items.push_back(handle->Number());
  }
#endif
  return items;
}
