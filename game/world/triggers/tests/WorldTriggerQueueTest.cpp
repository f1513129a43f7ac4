// The delayed trigger queue: when a node runs, the context it runs in and
// leaves behind, what it keeps of the firing, and spent nodes.
#include <gtest/gtest.h>

#include <vector>

#include "game/world/WorldPlacement.h"
#include "game/world/WorldSettle.h"
#include "game/world/party/WorldDeparture.h"
#include "game/world/triggers/WorldTriggerQueue.h"
#include "game/world/tests/WorldTriggerFixture.h"

namespace {

// One run of the recording handler, kept so that tests can look at it after the queue has freed
// the node.
struct Ran {
  CharacterRecord* member;
  ItemRecord* target;
  int16_t* holderSlot;
  int32_t power;
  int32_t charges;
  uint8_t x;
};
std::vector<Ran> ran;
// A node for the recording handler to add when it runs, if any.
int16_t appendDoor = 0;

int32_t RecordAndAppend(const ActionArguments& a) {
  // The charges are read from the global context and not from the arguments, which shows that the
  // context was set up for the run.
  ran.push_back({a.member, a.target, a.holderSlot, a.power, ActionContext.charges, a.x});
  if (appendDoor != 0) {
    const TriggerSource none = {};
    AddToTriggerQueue(TriggerQueueDoor, appendDoor, none, TriggerToggle, 0, 0);
    // Cleared after the first use, so only one node is appended however often the handler runs.
    appendDoor = 0;
  }
  return 1;
}

class WorldTriggerQueue : public WorldTriggerFixture {
 protected:
  WorldTriggerQueue() {
    // The record and the door number are globals that outlive a test, so each fixture starts by
    // clearing them.
    ran.clear();
    appendDoor = 0;
    ActionHandlers[recorded] = RecordAndAppend;
    door = MakeObject(ObjectKindDoor);
  }
  int Nodes() const {
    int count = 0;
    // Counts every node still linked, whether or not it has been spent.
    for (const TriggerQueueNode* n = module->triggerQueue; n != nullptr; n = n->next) ++count;
    return count;
  }

  static constexpr int recorded = 100;
  ObjectDefinition* door;
};

TEST_F(WorldTriggerQueue, ANodeRunsInTheTickAfterItsDelayAndIsFreed) {
  Start();
  const int16_t target = ActionTarget(recorded);
  // With a delay of 2, two walks only count down and the third runs the node.
  AddToTriggerQueue(TriggerQueueAction, target, PartySource(), TriggerActivate, 0, 2);
  EXPECT_TRUE(IsInTriggerQueue(target));
  EmptyTriggerQueue();
  EmptyTriggerQueue();
  EXPECT_TRUE(ran.empty());
  EmptyTriggerQueue();
  EXPECT_EQ(ran.size(), 1u);
  EXPECT_EQ(Nodes(), 0);
  EXPECT_FALSE(IsInTriggerQueue(target));
}

TEST_F(WorldTriggerQueue, NodesAddedInTheWalkRunInItOnlyAfterANodeThatIsNotTheLast) {
  struct Case {
    bool appenderLast;
    uint8_t afterOneWalk;
  };
  // The appended door has moved after one walk when another node follows the appender, and is
  // still at 0 when the appender comes last.
  const Case cases[] = {{false, 1}, {true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.appenderLast);
    Start();
    const int16_t target = ActionTarget(recorded);
    const int16_t other = Place(door, 12, 12);
    appendDoor = Place(door, 13, 12);
    if (c.appenderLast) AddToTriggerQueue(TriggerQueueDoor, other, {}, TriggerToggle, 0, 0);
    AddToTriggerQueue(TriggerQueueAction, target, {}, TriggerActivate, 0, 0);
    if (!c.appenderLast) AddToTriggerQueue(TriggerQueueDoor, other, {}, TriggerToggle, 0, 0);
    const int16_t appended = appendDoor;
    EmptyTriggerQueue();
    EXPECT_EQ(DoorData(other).state, 1);
    EXPECT_EQ(DoorData(appended).state, c.afterOneWalk);
    EmptyTriggerQueue();
    // State 1 also proves that the node ran once only: a second toggle would turn the opening door
    // back, from 1 to 16 - 1 = 15.
    EXPECT_EQ(DoorData(appended).state, 1);
    EXPECT_EQ(Nodes(), 0);
  }
}

TEST_F(WorldTriggerQueue, ANodeRunsInItsSnapshotWithoutHolderAndClearsTheContextAfter) {
  CharacterRecord* member = AddSturdy(0);
  Start();
  const int16_t target = ActionTarget(recorded);
  const int16_t gem = Place(MakeStandard(), 12, 12);
  const int16_t gone = Place(MakeStandard(), 12, 12);
  // A local stands in for the holder's slot. A queued node may outlast such a place, so the node
  // must hold null instead of this address.
  int16_t hand = gem;
  ActionContext = {member, &module->items[gem], &module->items[gone], &hand, 40, 3, 0, 0,
                   0,      &hand,               9,                    9,     0,  8, 1};
  TriggerSource source = {&module->items[gem], 5, &hand, 10, 10, 0, 8, 0};
  AddToTriggerQueue(TriggerQueueAction, target, source, TriggerActivate, 0, 1);
  // The source is changed after the first node was added, so the two runs can only differ if each
  // node kept its own copy.
  source.object = &module->items[gone];
  AddToTriggerQueue(TriggerQueueAction, target, source, TriggerActivate, 0, 1);
  EXPECT_EQ(module->triggerQueue->source.holderSlot, nullptr);
  // Emptying the live context means that the member and the 3 charges seen later can only come
  // from what the nodes stored.
  ActionContext = ActionContextValues{};
  // The second firing's object is destroyed before its node runs.
  Vyr::RemoveItemFromTile(gone, 12, 12, 0);
  module->DestroyItem(gone, true);
  // Both nodes have a delay of 1: this walk counts them down and the next one runs them.
  EmptyTriggerQueue();
  EmptyTriggerQueue();
  ASSERT_EQ(ran.size(), 2u);
  for (const Ran& r : ran) {
    EXPECT_EQ(r.member, member);
    EXPECT_EQ(r.holderSlot, nullptr);
    EXPECT_EQ(r.power, 5);  // the wall's strength is 0: the source's value
    EXPECT_EQ(r.charges, 3);
    EXPECT_EQ(r.x, 10);
  }
  EXPECT_EQ(ran[0].target, &module->items[gem]);
  // A destroyed object reaches the handler as null, not as a pointer to a freed slot.
  EXPECT_EQ(ran[1].target, nullptr);
  EXPECT_EQ(ActionContext.member, nullptr);
  EXPECT_EQ(ActionContext.target, nullptr);
  EXPECT_EQ(ActionContext.power, 0);
  EXPECT_EQ(ActionContext.charges, 0);
  EXPECT_EQ(ActionContext.x, 0);
  EXPECT_EQ(ActionContext.facing, 0);
}

TEST_F(WorldTriggerQueue, SpentNodesAndDestroyedTargetsAreDroppedAndMembersForgotten) {
  CharacterRecord* member = AddSturdy(0);
  Start();
  const int16_t target = ActionTarget(recorded);
  ActionContext.member = member;
  AddToTriggerQueue(TriggerQueueAction, target, {}, TriggerActivate, 0, 1);
  AddToTriggerQueue(TriggerQueueAction, target, {}, TriggerActivate, 0, 5);
  const int16_t doomed = Place(door, 12, 12);
  // Delay 0 makes this node due in the first walk, after its door has been destroyed.
  AddToTriggerQueue(TriggerQueueDoor, doomed, {}, TriggerToggle, 0, 0);
  ActionContext = ActionContextValues{};
  ForgetMemberInTriggerQueue(member);
  EXPECT_EQ(module->triggerQueue->contextMember, nullptr);
  Vyr::RemoveItemFromTile(doomed, 12, 12, 0);
  module->DestroyItem(doomed, true);
  EmptyTriggerQueue();
  // The door's node is gone, while the two action nodes remain, their delays counted down but not
  // yet run out.
  EXPECT_EQ(Nodes(), 2);
  SpendTriggerQueueNodes(target);
  // Spent nodes no longer count as waiting, even before a walk has removed them.
  EXPECT_FALSE(IsInTriggerQueue(target));
  EmptyTriggerQueue();
  EXPECT_EQ(Nodes(), 0);
  // The node with delay 1 was due in the second walk, so an empty record shows that spending it
  // kept it from running.
  EXPECT_TRUE(ran.empty());
}

// A blow for a member who left play, queued before the departure or after
// it, does what the same blow without a delay does for a gone member:
// nothing. Its node is spent, so the blow falls on nobody else when it is
// due; an action that acts on no member goes on.
TEST_F(WorldTriggerQueue, ANodeForAMemberWhoLeftIsSpentAndOneForNoMemberGoesOn) {
  const int forMember = Slot("ACTION_HEAL_CHARACTER");
  // The test needs one action that takes the member and one that does not; were the two slots
  // alike, its result would prove nothing.
  ASSERT_TRUE(ActionSlotTakesMember[forMember]);
  ASSERT_FALSE(ActionSlotTakesMember[recorded]);
  ActionHandlers[forMember] = RecordAndAppend;
  CharacterRecord* ann = AddSturdy(0, "Ann");
  AddSturdy(1, "Tam");
  Start();
  const int16_t blow = ActionTarget(forMember);
  const int16_t light = Place(TypeWith(ObjectKindWall, ObjectRole::WallAction), 12, 9, 0,
                              TilePositionSouth);
  WallData(light).actions[0] = ActionNumber(recorded);
  ActionContext.member = ann;
  AddToTriggerQueue(TriggerQueueAction, blow, {}, TriggerActivate, 0, 1);
  AddToTriggerQueue(TriggerQueueAction, light, {}, TriggerActivate, 0, 1);
  const PartyRecord& party = module->party;
  FreePartyMember(module->party.members[0],
                  DepartureTo({party.x, party.y, party.level}, TilePositionCentre, true));
  ASSERT_TRUE(IsGone(ann));
  // The same pair is queued again after the departure, so both orders of leaving and queueing are
  // covered.
  AddToTriggerQueue(TriggerQueueAction, blow, {}, TriggerActivate, 0, 1);
  AddToTriggerQueue(TriggerQueueAction, light, {}, TriggerActivate, 0, 1);
  ActionContext = ActionContextValues{};
  EXPECT_FALSE(IsInTriggerQueue(blow));
  EXPECT_TRUE(IsInTriggerQueue(light));
  SettleWorld();
  EmptyTriggerQueue();
  EmptyTriggerQueue();
  // Four nodes were added, and only the two for the light ran, one from before the departure and
  // one from after it.
  ASSERT_EQ(ran.size(), 2u);
  for (const Ran& r : ran) EXPECT_EQ(r.member, nullptr);
  EXPECT_EQ(Nodes(), 0);
}

}  // namespace
