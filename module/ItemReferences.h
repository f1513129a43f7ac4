// Where a module in play refers to its items from, so that what a
// conversion asks costs what the item's own references cost, not a walk of
// the item table: which item's holdings (a container's content places, a
// monster's carried places) a place lies in, which holds an item, and which
// items' triggers name an item as a target. Built when play begins
// (VyrModule::IndexItemReferences) and forgotten with the item table; a
// module not in play (the editor's, a compile's) walks the table instead.
// The holders are kept as items are made and destroyed, each checked
// against the item's holdings before it is trusted. Play never names a new
// target (it only clears them) and an item made in play has no trigger: the
// names found when play began can only go stale, and each is checked
// against the trigger that named it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class VyrModule;

class ItemReferences {
 public:
  bool Built() const { return built_; }
  void Build(const VyrModule& module);
  void Forget();

  // An item was made (its data with it), or is about to be destroyed.
  void Made(const VyrModule& module, int16_t item);
  void Destroyed(int16_t item);

  // The item whose holdings the place lies in; 0 for none.
  int16_t HolderOfPlace(const VyrModule& module, const int16_t* place) const;
  // The content or carried place of any item that holds the item; null for
  // none.
  int16_t* PlaceHolding(VyrModule& module, int16_t item);
  // The items whose triggers may name the item as a target, each to be
  // asked; at most ItemTableSize.
  const int16_t* NamersBegin(int16_t item) const;
  const int16_t* NamersEnd(int16_t item) const;

  // For the item table's check: false, with the fault, when an item's
  // holdings or a trigger's target is not indexed.
  bool Covers(const VyrModule& module, std::string* fault) const;

 private:
  struct Holder {
    const int16_t* places;  // the holdings as they were indexed
    int16_t item;
  };
  // Whether the entry still names the item's holdings.
  static bool Current(const VyrModule& module, const Holder& holder, int& count);
  void Add(const VyrModule& module, int16_t item);

  bool built_ = false;
  std::vector<Holder> holders_;  // by the address of their places
  // By item, the holder it was last found in (0: not found yet).
  std::vector<int16_t> lastHolder_;
  // By target item, its namers from namerStart_[item] to namerStart_[item + 1].
  std::vector<int32_t> namerStart_;
  std::vector<int16_t> namers_;
};
