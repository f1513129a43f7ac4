// An item named across a call that may destroy it: an action, a trigger, a
// tile's reactions, a conversion or a death. A destroyed item gives its
// slot back to the table at once, and a new item may take the slot in the
// same operation, so an item number alone cannot tell. A handle keeps the
// number with the generation of its slot (VyrModule::itemGenerations) and
// answers, in one place, whether it still names the item it was taken of.
//
// The world's entry points that act on an item take a handle: made from a
// number, it is taken at the call, so that they refuse a free slot; handed
// on by a caller that holds it, they refuse the slot's next tenant too.
//
// In the test builds (VYR_TEST_BUILD) every handle alive is listed, so
// that the departure sweep can destroy what the running operations hold
// (game/world/harness/WorldDepartureSweep.h).
#pragma once

#include <cstdint>
#include <vector>

class VyrModule;
struct ItemRecord;

class ItemHandle {
 public:
  // None.
  ItemHandle();
  ItemHandle(const VyrModule& module, int16_t item);
  // An item of the game's module (GameModule); none without one.
  ItemHandle(int16_t item);  // NOLINT: implicit, so that a number is a handle taken now
  ItemHandle(const ItemHandle& other);
  ItemHandle& operator=(const ItemHandle& other);
  ~ItemHandle();

  int16_t Number() const { return number_; }
  // Whether the item is still in the table as the item taken: its slot in
  // use with the generation it had.
  bool StillThere() const;
  // The number while the item is still there, else 0.
  int16_t Here() const { return StillThere() ? number_ : 0; }
  // Its record while the item is still there, else null.
  const ItemRecord* Record() const;

 private:
  const VyrModule* module_ = nullptr;
  int16_t number_ = 0;
  uint16_t generation_ = 0;
  friend std::vector<int16_t> OpenItemHandles();
#ifdef VYR_TEST_BUILD
  void Open();
  void Close();
  ItemHandle* previous_ = nullptr;
  ItemHandle* next_ = nullptr;
#endif
};

// The items of the handles alive now that are still there, innermost first
// (empty outside the test builds).
std::vector<int16_t> OpenItemHandles();
