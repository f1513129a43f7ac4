/*
 * Sorts a place once, on construction, as a member's slot, the mouse hand, an item's place or none
 * of these; Place() later checks that record before handing the pointer back.
 */
#include "game/actions/ActionPlaceHandle.h"

#include "game/actions/ActionEquipment.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ActionPlaceHandle")

namespace {

CharacterRecord* MemberOfPlace(const int16_t* place) {
  int32_t slot = 0;
  return MemberOwningSlot(place, slot);
}

}  // namespace

PlaceHandle::PlaceHandle(int16_t* place) : place_(place), member_(MemberOfPlace(place)) {
  VYR_TRACE(place);
  const VyrModule* module = GameModule;
  if (module == nullptr || place == nullptr) return;
  if (member_ != nullptr || place == &module->party.mouseItem) {
    tablePlace_ = true;
    return;
  }
  // Not a member's slot nor the mouse hand: a content or carried place of
  // an item, or else the caller's own.
  holder_ = module->HolderOfPlace(place);
  // tablePlace_ stays false here, which is what makes CallersOwn() answer true.
  if (holder_ == 0) return;
  holderGeneration_ = module->itemGenerations[holder_];
  tablePlace_ = true;
}

int16_t* PlaceHandle::Place() const {
  const VyrModule* module = GameModule;
  if (IsGone(member_) || module == nullptr) return nullptr;
  // An item number can be taken again by a new item, so a filled record alone proves nothing; the
  // generation must match too.
  if (holder_ != 0 && (module->items[holder_].object == -1 ||
                       module->itemGenerations[holder_] != holderGeneration_)) {
    return nullptr;
  }
  return place_;
}

// A null place is nobody's, so it answers false.
bool PlaceHandle::CallersOwn() const { return place_ != nullptr && !tablePlace_; }
