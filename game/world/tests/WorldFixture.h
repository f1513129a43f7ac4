// A world over a module built in code: the party fixture's level and party,
// a recording host, and a runner that plays the module as a resumed game
// (no new-game draws). The world's process-wide values start clean and the
// item walk's updates are the real ones unless a test puts its own in.
#pragma once

#include "game/world/InputQueue.h"
#include "game/world/harness/WorldRecordingHost.h"
#include "game/world/harness/WorldRunner.h"
#include "game/world/WorldState.h"
#include "game/world/WorldTick.h"
#include "module/GameGlobals.h"
#include "module/tests/VyrPartyFixture.h"

class WorldFixture : public VyrPartyFixture {
 protected:
  WorldFixture() : runner(worldHost) {
    World = WorldValues{};
    Roster = RosterValues{};
    ItemUpdates = WorldItemUpdateCalls;
  }
  ~WorldFixture() override { ItemUpdates = WorldItemUpdateCalls; }

  // Starts playing the module as it stands; a script may follow.
  void Start(const std::string& script = "") {
    runner.Start(data.get(), module.get(), true);
    std::string error;
    ASSERT_TRUE(runner.SetScript(script, &error)) << error;
  }

  // A living member in the slot, recomputed when the game starts.
  CharacterRecord* AddChampion(int slot, const char* name = "Tam") {
    CharacterRecord* member = AddMember(slot, name, 500);
    member->stamina = member->staminaMax = 500;
    member->strength = member->strengthMax = 400;
    return member;
  }

  WorldRecordingHost worldHost;
  WorldRunner runner;
};
