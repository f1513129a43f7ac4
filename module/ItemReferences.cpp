/*
 * Keeps an index from places inside item data back to the items that hold them, and from trigger
 * targets back to the items naming them. Build scans the whole table; from then on Made and
 * Destroyed keep the holders up to date, sorted by the address where their places start. The namer
 * lists change only in Build and Forget. Lookups by place check a holder's entry against the
 * module before they trust it.
 */
#include "module/ItemReferences.h"

#include <algorithm>
#include <functional>

#include "module/VyrModule.h"
#include "module/verify/VyrModuleRecordChecks.h"
#include "support/utilFormat.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ItemReferences")

namespace {

// Places of different blocks compared as one order, as std::less gives.
const std::less<const int16_t*> Before;

}  // namespace

// An entry counts only while its slot is in use and the module gives the same start for its
// places; count is then their present number.
bool ItemReferences::Current(const VyrModule& module, const Holder& holder, int& count) {
  return module.items[holder.item].object != -1 &&
         module.ItemHoldings(holder.item, count) == holder.places;
}

void ItemReferences::Add(const VyrModule& module, int16_t item) {
  int count = 0;
  const int16_t* places = module.ItemHoldings(item, count);
  if (places == nullptr) return;
  // Among equal starts the new entry goes last, where HolderOfPlace's step back meets it first.
  const auto at = std::upper_bound(holders_.begin(), holders_.end(), places,
                                   [](const int16_t* p, const Holder& h) { return Before(p, h.places); });
  holders_.insert(at, Holder{places, item});
  for (int i = 0; i < count; ++i) {
    // Only a hint, which PlaceHolding tests by searching that holder's places.
    if (IsItemNumber(places[i])) lastHolder_[places[i]] = item;
  }
}

void ItemReferences::Build(const VyrModule& module) {
  VYR_TRACE();
  Forget();
  // Room for every item, so that play adds holders without allocating.
  holders_.reserve(ItemTableSize);
  lastHolder_.assign(ItemTableSize, 0);
  for (int16_t item = 1; item < ItemTableSize; ++item) {
    if (module.items[item].object != -1) Add(module, item);
  }
  // The namer lists lie end to end in one array. The first pass counts each target one element up,
  // the running sum turns counts into starts, and the second pass fills the lists. If items 5 and
  // 9 name item 3 and no lower target is named, namerStart_[3] is 0, namerStart_[4] is 2 and
  // namers_ begins with 5, 9.
  namerStart_.assign(ItemTableSize + 1, 0);
  const auto eachTarget = [&module](auto visit) {
    for (int16_t namer = 1; namer < ItemTableSize; ++namer) {
      const TriggerRecord* trigger = module.ItemTrigger(namer);
      if (trigger == nullptr) continue;
      for (const int16_t target : trigger->targets) {
        if (IsItemNumber(target)) visit(namer, target);
      }
    }
  };
  eachTarget([this](int16_t, int16_t target) { ++namerStart_[target + 1]; });
  for (int item = 0; item < ItemTableSize; ++item) namerStart_[item + 1] += namerStart_[item];
  namers_.assign(static_cast<size_t>(namerStart_.back()), 0);
  std::vector<int32_t> next(namerStart_.begin(), namerStart_.end() - 1);
  eachTarget([&](int16_t namer, int16_t target) { namers_[next[target]++] = namer; });
  built_ = true;
}

void ItemReferences::Forget() {
  built_ = false;
  holders_.clear();
  lastHolder_.clear();
  namerStart_.clear();
  namers_.clear();
}

void ItemReferences::Made(const VyrModule& module, int16_t item) {
  if (built_ && IsItemNumber(item)) Add(module, item);
}

// Only the holder's entry goes; namers_ may still give the item's number afterwards.
void ItemReferences::Destroyed(int16_t item) {
  if (!built_) return;
  holders_.erase(std::remove_if(holders_.begin(), holders_.end(),
                                [item](const Holder& holder) { return holder.item == item; }),
                 holders_.end());
}

int16_t ItemReferences::HolderOfPlace(const VyrModule& module, const int16_t* place) const {
  // Live holdings never overlap: the one that starts last at or before the
  // place is the only one that may hold it.
  auto at = std::upper_bound(holders_.begin(), holders_.end(), place,
                             [](const int16_t* p, const Holder& h) { return Before(p, h.places); });
  if (at == holders_.begin()) return 0;
  --at;
  int count = 0;
  // The end needs its own test: with 4 places from p, p + 3 is held but p + 4 is not.
  return Current(module, *at, count) && Before(place, at->places + count) ? at->item : 0;
}

// Needs a built index, as lastHolder_ has no elements otherwise. The hint is tried first, and a
// full pass over the holders renews it when it fails.
int16_t* ItemReferences::PlaceHolding(VyrModule& module, int16_t item) {
  if (!IsItemNumber(item)) return nullptr;
  const auto placeIn = [&module, item](int16_t holder) -> int16_t* {
    int count = 0;
    int16_t* places = holder != item ? module.ItemHoldings(holder, count) : nullptr;
    int16_t* place = places != nullptr ? std::find(places, places + count, item) : nullptr;
    // A failed find ends at places + count and becomes null; without places, place is null
    // already.
    return place != places + count ? place : nullptr;
  };
  if (int16_t* place = placeIn(lastHolder_[item])) return place;
  for (const Holder& holder : holders_) {
    int count = 0;
    if (!Current(module, holder, count)) continue;
    if (int16_t* place = placeIn(holder.item)) {
      lastHolder_[item] = holder.item;
      return place;
    }
  }
  return nullptr;
}

const int16_t* ItemReferences::NamersBegin(int16_t item) const {
  // Null here and in NamersEnd for the same inputs, so that the range is empty.
  return built_ && IsItemNumber(item) ? namers_.data() + namerStart_[item] : nullptr;
}

const int16_t* ItemReferences::NamersEnd(int16_t item) const {
  return built_ && IsItemNumber(item) ? namers_.data() + namerStart_[item + 1] : nullptr;
}

// Checks one way only: what the module holds or names must be in the index, while surplus entries
// pass. An index not built passes too, and fault is written only on failure.
bool ItemReferences::Covers(const VyrModule& module, std::string* fault) const {
  if (!built_) return true;
  for (int16_t item = 1; item < ItemTableSize; ++item) {
    if (module.items[item].object == -1) continue;
    int count = 0;
    const int16_t* places = module.ItemHoldings(item, count);
    if (places != nullptr && HolderOfPlace(module, places) != item) {
      *fault = utilFormat("item %d holds places its module's index does not know", item);
      return false;
    }
    const TriggerRecord* trigger = module.ItemTrigger(item);
    for (int target = 0; trigger != nullptr && target < TriggerTargetCount; ++target) {
      const int16_t named = trigger->targets[target];
      if (IsItemNumber(named) && std::find(NamersBegin(named), NamersEnd(named), item) == NamersEnd(named)) {
        *fault = utilFormat("item %d's trigger names item %d, which its module's index does not know",
                            item, named);
        return false;
      }
    }
  }
  return true;
}
