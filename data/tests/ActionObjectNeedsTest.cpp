// The needs of the action handlers stand at the slots whose actions they
// name, and what fits each.
#include <gtest/gtest.h>

#include <string>

#include "data/ActionObjectNeeds.h"
#include "data/ObjectDefinition.h"
#include "data/VyrDataSlots.h"

namespace {

using Need = ActionObjectNeed;

// Each row names its action by keyword, and the slot number is looked up at run time. A need that
// stays behind at an old number when slots move therefore fails under the keyword it belongs to.
TEST(ActionObjectNeeds, StandAtTheSlotsOfTheActionsTheyName) {
  struct Row {
    const char* keyword;
    Need primary;
    Need secondary;
  };
  const Row rows[] = {
      {"ACTION_CREATE_NEW_ON_FLOOR", Need::Any, Need::Any},
      {"ACTION_CREATE_NEW_IN_AIR", Need::Standard, Need::Any},
      {"ACTION_CREATE_NEW_IN_MOUSE", Need::Standard, Need::Any},
      {"ACTION_CREATE_NEW_IN_HAND", Need::Standard, Need::Any},
      {"ACTION_CREATE_NEW_IN_FLASK", Need::Standard, Need::Any},
      {"ACTION_CREATE_NEW_SPELL", Need::Any, Need::Any},
      {"ACTION_FREEZE_LIFE", Need::Any, Need::Any},
      {"ACTION_CREATE_HAZE_ON_TILE", Need::Any, Need::Any},
      {"ACTION_CREATE_HAZE_ON_TILE_INFRONT", Need::Any, Need::Any},
      {"ACTION_FUSE", Need::Any, Need::Any},
      {"ACTION_FOOTPRINTS_PARTY", Need::Any, Need::Any},
      {"ACTION_SWAP_GLOBAL", Need::Any, Need::Any},
      {"ACTION_SWAP_GLOBAL_FAST", Need::Any, Need::LikePrimary},
      {"ACTION_PICKUP_OBJECT_TILE", Need::Standard, Need::Any},
      {"ACTION_PICKUP_OBJECT_TILE_INFRONT", Need::Standard, Need::Any},
      {"ACTION_PICKUP_ANY_TILE", Need::Any, Need::Any},
      {"ACTION_PUTDOWN_OBJECT_TILE", Need::Any, Need::Any},
      {"ACTION_PUTDOWN_OBJECT_TILE_INFRONT", Need::Any, Need::Any},
      {"ACTION_PUTDOWN_ANY_TILE", Need::Any, Need::Any},
  };
  for (const Row& row : rows) {
    // The search stops at ActionSlotCount when no slot bears the keyword. The ASSERT_LT below then
    // ends the test before that number is used as a slot.
    int slot = 0;
    while (slot < ActionSlotCount && std::string(ActionSlotNames[slot]) != row.keyword) ++slot;
    ASSERT_LT(slot, ActionSlotCount) << row.keyword;
    const ActionObjectNeeds needs = ActionObjectNeedsOf(slot);
    EXPECT_EQ(needs.primary, row.primary) << row.keyword;
    EXPECT_EQ(needs.secondary, row.secondary) << row.keyword;
  }
  // Numbers just outside the table, below the first slot and after the last, must be answered with
  // Any for either object.
  EXPECT_EQ(ActionObjectNeedsOf(-1).primary, Need::Any);
  EXPECT_EQ(ActionObjectNeedsOf(ActionSlotCount).secondary, Need::Any);
}

// Retyped in place, an object keeps its data: only a type of its kind, with
// as many content places, reads it alike.
TEST(ActionObjectNeeds, LikeThePrimaryIsItsKindWithItsContentPlaces) {
  // All four start zeroed, so a capacity not set below is 0, as it is for the door.
  ObjectDefinition pouch = {}, bag = {}, chest = {}, door = {};
  pouch.kind = bag.kind = chest.kind = ObjectKindStandard;
  door.kind = ObjectKindDoor;
  pouch.capacity = bag.capacity = 4;
  chest.capacity = 8;
  // The candidate comes first and the primary object last: bag and pouch share the standard kind
  // and 4 places, while the chest has 8.
  EXPECT_TRUE(ActionObjectFits(Need::LikePrimary, &bag, &pouch));
  EXPECT_FALSE(ActionObjectFits(Need::LikePrimary, &chest, &pouch));
  EXPECT_FALSE(ActionObjectFits(Need::LikePrimary, &door, &pouch));
  // Without a primary there is nothing to be like, so LikePrimary refuses even an ordinary bag.
  EXPECT_FALSE(ActionObjectFits(Need::LikePrimary, &bag, nullptr));
  // Having no candidate at all satisfies Standard; only a definition that is present can be of the
  // wrong kind.
  EXPECT_TRUE(ActionObjectFits(Need::Standard, nullptr, nullptr));
  EXPECT_FALSE(ActionObjectFits(Need::Standard, &door, nullptr));
  EXPECT_TRUE(ActionObjectFits(Need::Any, &door, nullptr));
}

}  // namespace
