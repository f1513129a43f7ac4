#include <gtest/gtest.h>

#include <type_traits>

#include "module/VyrModule.h"

// The file readers fill these records field by field and the game clears
// them with memset, so they stay plain.
static_assert(std::is_trivially_copyable_v<ItemRecord>);
static_assert(std::is_trivially_copyable_v<MonsterItemData>);
static_assert(std::is_trivially_copyable_v<WallItemData>);
static_assert(std::is_trivially_copyable_v<TriggerRecord>);
static_assert(std::is_trivially_copyable_v<TriggerQueueNode>);
static_assert(std::is_trivially_copyable_v<CharacterRecord>);
static_assert(std::is_trivially_copyable_v<PartyRecord>);
static_assert(std::is_trivially_copyable_v<LevelRecord>);

TEST(VyrModuleRecords, NumberingOfEnumerations) {
  EXPECT_EQ(TilePositionCentre, 8);
  EXPECT_EQ(DirectionAny, 5);
  EXPECT_EQ(PartyCounterCount, 24);
  EXPECT_EQ(CounterTeleportersUsed, 23);
  EXPECT_EQ(SlotBackpack + 17, CharacterSlotCount);
  EXPECT_EQ(TextStringCount, 39);
  EXPECT_EQ(GraphicsMiscStart + 12, GraphicsCount);
  EXPECT_EQ(TriggerQueueInfoScreen, 11);
}
