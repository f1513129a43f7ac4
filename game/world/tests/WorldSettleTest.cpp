// The settle point frees what left play only once nothing long-lived names
// it: a member sent into a mirror that a holder still names fails the test
// builds with the holder's name, and lets go of it in the release build.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "game/actions/ActionContext.h"
#include "game/world/WorldSettle.h"
#include "game/world/party/WorldDeparture.h"
#include "game/world/tests/WorldRulesFixture.h"
#include "support/utilDiagnostics.h"
#include "support/utilMemory.h"

namespace {

class WorldSettle : public WorldRulesFixture {
 protected:
  WorldSettle() {
    AddSturdy(0, "Ann");
    AddSturdy(1, "Tam");
    Start();
    gone = module->party.members[0];
    const PartyRecord& party = module->party;
    FreePartyMember(module->party.members[0],
                    DepartureTo({party.x, party.y, party.level}, TilePositionCentre, true));
  }
  ~WorldSettle() override {
    SettleProofFails = true;
    ActionContext = ActionContextValues{};
    World.InfoScreenSource = TriggerSource{};
  }

  CharacterRecord* gone = nullptr;
};

// A holder that kept the departed member (or a place of its record) after
// the departure, and what it holds once it let go.
struct Holder {
  const char* name;
  std::function<void(VyrModule&, CharacterRecord*)> keep;
  std::function<bool(const VyrModule&)> letGo;
};

const Holder Holders[] = {
    {"the party's leader", [](VyrModule& m, CharacterRecord* g) { m.party.leader = g; },
     [](const VyrModule& m) { return m.party.leader == m.party.members[1]; }},
    {"the party's caster", [](VyrModule& m, CharacterRecord* g) { m.party.caster = g; },
     [](const VyrModule& m) { return m.party.caster == m.party.leader; }},
    {"the marching-order pick",
     [](VyrModule& m, CharacterRecord* g) { m.party.positionChangeMember = g; },
     [](const VyrModule& m) { return m.party.positionChangeMember == nullptr; }},
    {"the weapon menu", [](VyrModule& m, CharacterRecord* g) { m.party.weaponMenuMember = g; },
     [](const VyrModule& m) { return m.party.weaponMenuMember == nullptr; }},
    {"a party slot", [](VyrModule& m, CharacterRecord* g) { m.party.members[2] = g; },
     [](const VyrModule& m) { return m.party.members[2] == nullptr; }},
    {"the shown sheet",
     [](VyrModule&, CharacterRecord* g) {
       static_cast<WorldRecordingHost&>(GetWorldHost()).sheetMember = g;
     },
     [](const VyrModule&) { return GetWorldHost().SheetMember() == nullptr; }},
    {"the action context's member", [](VyrModule&, CharacterRecord* g) { ActionContext.member = g; },
     [](const VyrModule&) { return ActionContext.member == nullptr; }},
    {"the action context's holder",
     [](VyrModule&, CharacterRecord* g) { ActionContext.holderSlot = &g->slots[SlotActionHand]; },
     [](const VyrModule&) { return ActionContext.holderSlot == nullptr; }},
    {"the information screen's holder",
     [](VyrModule&, CharacterRecord* g) { World.InfoScreenSource.holderSlot = &g->slots[0]; },
     [](const VyrModule&) { return World.InfoScreenSource.holderSlot == nullptr; }},
};

class WorldSettleHolder : public WorldSettle, public testing::WithParamInterface<Holder> {};

TEST_P(WorldSettleHolder, StillNamingADepartedMemberIsAFaultThatNamesTheHolder) {
  const Holder& holder = GetParam();
  holder.keep(*module, gone);
  EXPECT_EXIT(
      {
        setenv(utilDiagnosticsFolderVariable, testing::TempDir().c_str(), 1);
        SettleWorld();
      },
      testing::ExitedWithCode(utilFatalExitCode),
      std::string(SettleFaultWords) + holder.name + " still names what left play");
  // In the release build's way, the holder lets go and the record goes.
  SettleProofFails = false;
  SettleWorld();
  EXPECT_TRUE(holder.letGo(*module));
  EXPECT_EQ(utilMemoryCountRetired(), 0);
}

INSTANTIATE_TEST_SUITE_P(EachHolder, WorldSettleHolder, testing::ValuesIn(Holders),
                         [](const testing::TestParamInfo<Holder>& info) {
                           return std::to_string(info.index);
                         });

// An item destroyed in play whose number the mouse hand kept.
TEST_F(WorldSettle, TheMouseHandThatStillNamesADestroyedItemLetsGoOrIsAFault) {
  const int16_t item = NewItem(MakeStandard());
  module->party.mouseItem = item;
  module->DestroyItem(item, true);
  EXPECT_EXIT(
      {
        setenv(utilDiagnosticsFolderVariable, testing::TempDir().c_str(), 1);
        SettleWorld();
      },
      testing::ExitedWithCode(utilFatalExitCode),
      std::string(SettleFaultWords) + "the mouse hand still names what left play");
  SettleProofFails = false;
  SettleWorld();
  EXPECT_EQ(module->party.mouseItem, 0);
}

// What the departure itself let go of is no fault.
TEST_F(WorldSettle, ADepartureThatLetGoOfEverythingSettlesQuietly) {
  EXPECT_GT(utilMemoryCountRetired(), 0);
  SettleWorld();
  EXPECT_EQ(utilMemoryCountRetired(), 0);
  EXPECT_EQ(module->party.leader, module->party.members[1]);
}

}  // namespace
