// A tick of the sample dungeon allocates nothing, counted as the world's
// tick benchmark counts it. A program of its own: it replaces the global
// allocation functions.
#include <gtest/gtest.h>

#include "data/VyrData.h"
#include "data/VyrDataInit.h"
#include "data/VyrDataNullHost.h"
#include "game/world/WorldHost.h"
#include "game/world/WorldNewGame.h"
#include "game/world/WorldTick.h"
#include "game/world/tests/allocations/TickAllocationCount.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilMemory.h"

namespace {

// The benchmark's count: the sample's monsters step onto its damaging
// floor, whose blow walks the cell and hurts them, a few hundred times, the
// first within 300 ticks.
constexpr int Ticks = 20000;

TEST(WorldTickAllocations, ASampleTickAllocatesNothing) {
  utilTrackedPtr<VyrData> data(utilNewTracked<VyrData>("WorldTickAllocationsTest", "Data",
                                                       __LINE__, VyrDataNullHost::Callbacks()));
  ASSERT_EQ(InitAll(*data, VYR_TEST_INSTALLATION), 0);
  utilTrackedPtr<VyrModule> module(
      utilNewTracked<VyrModule>("WorldTickAllocationsTest", "Module", __LINE__, data.get(), uint8_t{1}));
  ASSERT_EQ(module->LoadModule(VYR_CONTENT_DIR "/Modules/Sample.txt"), 0);
  WorldNullHost host;
  GameData = data.get();
  GameModule = module.get();
  SetWorldHost(&host);
  WorldResetAfterLoad();
  UpdateDungeon();  // the first tick after a load is a walk of its own

  long allocations = 0;
  int firstTick = -1;
  for (int tick = 0; tick < Ticks; ++tick) {
    const TickAllocationCount count;
    UpdateMovement();
    UpdateDungeon();
    const long made = count.Since();
    if (made != 0 && firstTick < 0) firstTick = tick;
    allocations += made;
  }
  SetWorldHost(nullptr);
  GameModule = nullptr;
  GameData = nullptr;
  EXPECT_EQ(allocations, 0) << "the first in tick " << firstTick;
}

}  // namespace
