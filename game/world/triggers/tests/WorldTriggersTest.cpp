// Triggers: the draw, the condition and the switch byte of a firing, the
// shifted place, the operations and the targets' behaviours, the party
// wildcards and the cap on firings that fire themselves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/world/triggers/WorldTriggerQueue.h"
#include "game/world/tests/WorldTriggerFixture.h"
#include "module/verify/ItemTableCheck.h"

namespace {

// What the recording action handler was given, call by call.
struct ActionCall {
  CharacterRecord* member;
  // Kept as a pointer, so a test can check that the very same record was passed on and not one
  // that looks like it.
  ItemRecord* target;
  int32_t power;
  int16_t* holderSlot;
  uint8_t x;
  uint8_t y;
  uint8_t facing;
};
// Lives outside the fixture because the handler is a plain function with no object to write to.
std::vector<ActionCall> actionCalls;

// The 7 is unlike the 0 and 1 that other targets return, so a test can tell that the handler's own
// result came back through the firing.
int32_t RecordAction(const ActionArguments& a) {
  actionCalls.push_back({a.member, a.target, a.power, a.holderSlot, a.x, a.y, a.facing});
  return 7;
}

// Supplies one type for each common reaction and installs the recording handler. Switches are
// placed on one wall side and targets elsewhere, so a test wires them together and fires.
class WorldTriggers : public WorldTriggerFixture {
 protected:
  WorldTriggers() {
    // The list outlives a single test, so calls from the one before are dropped here.
    actionCalls.clear();
    ActionHandlers[recorded] = RecordAction;
    plainWall = MakeObject(ObjectKindWall);
    doorType = MakeObject(ObjectKindDoor);
    // A lever: another front picture when switched.
    lever = MakeObject(ObjectKindWall);
    lever->bitmaps[BitmapsMain][0] = 1;
    lever->bitmaps[BitmapsMain][2] = 2;
    actionWall = TypeWith(ObjectKindWall, ObjectRole::WallAction);
  }

  // All switches share cell (10, 9) and its south side. They are told apart by index alone, and
  // anything lying at that place lies at every one of them.
  int16_t Switch(ObjectDefinition* type = nullptr) {
    return Place(type != nullptr ? type : plainWall, 10, 9, 0, TilePositionSouth);
  }
  int16_t Door(uint8_t state = DoorStateClosed) {
    const int16_t door = Place(doorType, 12, 12, 0, TilePositionCentre);
    DoorData(door).state = state;
    return door;
  }

  // The place in the handler table that the recording handler takes, passed to ActionTarget to
  // reach it.
  static constexpr int recorded = 100;
  // Has no second picture, so as a target it is shown or hidden instead of switched.
  ObjectDefinition* plainWall;
  ObjectDefinition* doorType;
  // Its two differing pictures are what make a target change its switch state and not its
  // visibility.
  ObjectDefinition* lever;
  ObjectDefinition* actionWall;
};

// The switch byte follows the firing and not the target: with TriggerNull the door stays put, yet
// the lamp flips. A failed draw or condition leaves both as they were.
TEST_F(WorldTriggers, ProbabilityDrawsOnceAndTheSwitchFlipsOnlyWhenTheFiringPasses) {
  struct Case {
    uint8_t probability;
    bool conditionHolds;
    uint8_t operation;
    bool targetWorked;
    bool flips;
  };
  const Case cases[] = {
      {0, true, TriggerToggle, false, false},     {100, true, TriggerToggle, true, true},
      {100, false, TriggerToggle, false, false},  {100, true, TriggerNull, false, true},
      {100, true, TriggerDestroyTargets, false, true},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.probability) << " " << c.conditionHolds << " "
                                    << int(c.operation));
    const int16_t door = Door();
    const int16_t lamp = Switch();
    TriggerRecord* trigger = Wire(lamp, c.operation, {door});
    trigger->probability = c.probability;
    // Changing one side of the comparison makes the condition fail.
    if (!c.conditionHolds) trigger->conditionValueB = 2;
    WallData(lamp).switched = 1;
    const uint32_t seed = RandGetSeed();
    // A deactivation with DESTROY does nothing but still flips the switch.
    Fire(lamp, c.operation != TriggerDestroyTargets);
    // One draw is made even where the outcome is certain, at probability 0 or 100 or with a failed
    // condition. An extra or missing draw would shift all later random results.
    EXPECT_EQ(DrawsSince(seed), 1);
    // The door starts closed at 0, and a toggle that gets through puts it at 1.
    EXPECT_EQ(DoorData(door).state, c.targetWorked ? 1 : 0);
    EXPECT_EQ(WallData(lamp).switched, c.flips ? 0 : 1);
  }
}

// The place is shifted first and then held to the inner cells. Going forward from x = 5 facing
// west gives 4, which becomes 5 again. In the last row x = 2 and y = 30 end at 5 and 14, and the
// facing of 7 comes back as 3, its remainder by 4.
TEST_F(WorldTriggers, TheFiringsPlaceIsShiftedAndKeptInsideTheLevel) {
  struct Case {
    uint8_t code;
    uint8_t x, y, facing;
    uint8_t wantX, wantY, wantFacing;
  };
  // The level is 20 by 20: inner cells 5 to 14.
  const Case cases[] = {
      {0, 9, 9, DirectionNorth, 9, 9, DirectionNorth},
      {1, 9, 9, DirectionWest, 9, 9, DirectionNorth},       // clockwise
      {2, 9, 9, DirectionNorth, 9, 9, DirectionWest},       // anticlockwise
      {3, 9, 9, DirectionEast, 9, 9, DirectionWest},        // 180
      {6, 9, 9, DirectionNorth, 9, 9, DirectionSouth},      // face south
      {8, 5, 9, DirectionWest, 5, 9, DirectionWest},        // forward at the western edge
      {8, 9, 9, DirectionSouth, 9, 10, DirectionSouth},     // forward
      {9, 9, 9, DirectionNorth, 9, 10, DirectionNorth},     // backward
      {10, 9, 9, DirectionNorth, 8, 9, DirectionNorth},     // left
      {10, 9, 9, DirectionEast, 9, 8, DirectionEast},       // left
      {11, 9, 9, DirectionWest, 9, 8, DirectionWest},       // right
      {13, 14, 9, DirectionNorth, 14, 9, DirectionNorth},   // east at the eastern edge
      {15, 9, 9, DirectionNorth, 8, 9, DirectionNorth},     // west
      {8, 2, 30, 7, 5, 14, 3},                              // a place outside, a facing of 7
  };
  Start();
  const int16_t target = ActionTarget(recorded);
  const int16_t lamp = Switch();
  TriggerRecord* trigger = Wire(lamp, TriggerActivate, {target});
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.code));
    actionCalls.clear();
    // The same trigger serves all rows; just its shift code changes.
    trigger->alterLocation = c.code;
    const TriggerSource source = {nullptr, 0, nullptr, c.x, c.y, 0, TilePositionCentre, c.facing};
    ActivateTrigger(lamp, source, true);
    // Asserted, because the checks below read the first call and there would be none to read.
    ASSERT_EQ(actionCalls.size(), 1u);
    EXPECT_EQ(actionCalls[0].x, c.wantX);
    EXPECT_EQ(actionCalls[0].y, c.wantY);
    EXPECT_EQ(actionCalls[0].facing, c.wantFacing);
  }
}

// The record, holder slot and value of the source must reach the handler unchanged, so that an
// action can work on the item that set it off and on the place holding it.
TEST_F(WorldTriggers, AnActionTargetTakesTheSourcesObjectHolderAndValue) {
  Start();
  const int16_t target = ActionTarget(recorded);
  const int16_t lamp = Switch();
  Wire(lamp, TriggerActivate, {target});
  const int16_t gem = Place(MakeStandard(), 10, 10);
  // A local variable stands in for the hand; its address is what the handler must be given.
  int16_t hand = gem;
  const TriggerSource source = {&module->items[gem], 33, &hand, 10, 10, 0, 0, DirectionEast};
  EXPECT_EQ(ActivateTrigger(lamp, source, true), 7);
  // The first call, with the target's own strength unset, passes on the source's 33. Once it is
  // 12, that takes precedence.
  WallData(target).actionStrengths[0] = 12;
  ActivateTrigger(lamp, source, true);
  // A deactivation reaches the target as DEACTIVATE, which an action ignores.
  EXPECT_EQ(ActivateTrigger(lamp, source, false), 0);
  ASSERT_EQ(actionCalls.size(), 2u);
  EXPECT_EQ(actionCalls[0].target, &module->items[gem]);
  EXPECT_EQ(actionCalls[0].holderSlot, &hand);
  EXPECT_EQ(actionCalls[0].power, 33);
  EXPECT_EQ(actionCalls[1].power, 12);
}

// A firing hands out one target and clears its entry, so the list empties from the front over
// several firings. With the list used up, the release falls back on what lies at the switch.
TEST_F(WorldTriggers, ReleaseHandsOutOneTargetAFiringAndOnlyIntoAnEmptyHand) {
  Start();
  ObjectDefinition* thing = MakeStandard();
  const int16_t lamp = Switch();
  const int16_t a = Place(thing, 12, 12);
  const int16_t b = Place(thing, 12, 12);
  const int16_t c = Place(thing, 12, 12);
  // The leading 0 is an empty entry that must be passed over, which is why the i-th item handed
  // out sits at i + 1.
  TriggerRecord* trigger = Wire(lamp, TriggerRelease, {0, a, b, c});
  int16_t& hand = module->party.mouseItem;
  const std::vector<int16_t> handedOut = {a, b, c};
  for (size_t i = 0; i < handedOut.size(); ++i) {
    EXPECT_EQ(Fire(lamp), 1);
    EXPECT_EQ(hand, handedOut[i]);
    EXPECT_EQ(trigger->targets[i + 1], 0);
    EXPECT_EQ(Fire(lamp, false), 0);  // the hand is full
    // Takes the item out of the hand, or the next round would be refused.
    hand = 0;
  }
  EXPECT_TRUE(Chain(12, 12).empty());
  // With every target gone, the top object lying at the switch's own place.
  const int16_t onShelf = Place(thing, 10, 9, 0, TilePositionSouth);
  // Lies in the same cell but on the other side, so it must not be handed out. That is why the
  // last firing returns 0 while this object is still there.
  Place(thing, 10, 9, 0, TilePositionNorth);
  EXPECT_EQ(Fire(lamp), 1);
  EXPECT_EQ(hand, onShelf);
  hand = 0;
  EXPECT_EQ(Fire(lamp), 0);
}

// Both held items are named in the trigger but belong to a bag and a pouch. Handing one out would
// give it two holders, so the release skips to the third target.
TEST_F(WorldTriggers, ReleasePassesOverATargetSomeoneHolds) {
  CharacterRecord* member = AddSturdy(0);
  Start();
  ObjectDefinition* thing = MakeStandard();
  ObjectDefinition* bag = MakeStandard(1, 4);
  const int16_t lamp = Switch();
  const int16_t inBag = NewItem(thing);
  const int16_t carried = NewItem(thing);
  const int16_t kept = NewItem(thing);  // waits in the trigger, on no tile
  const int16_t holder = Place(bag, 12, 12);
  module->items[holder].Standard()->contents[1] = inBag;
  member->slots[SlotPouch1] = carried;
  TriggerRecord* trigger = Wire(lamp, TriggerRelease, {inBag, carried, kept});
  EXPECT_EQ(Fire(lamp), 1);
  EXPECT_EQ(module->party.mouseItem, kept);
  EXPECT_EQ(module->items[holder].Standard()->contents[1], inBag);
  EXPECT_EQ(member->slots[SlotPouch1], carried);
  EXPECT_EQ(trigger->targets[0], inBag) << "still the trigger's, should it come back";
  // The table check looks at the item table as a whole and puts its finding in fault, which is
  // printed if the test fails.
  std::string fault;
  EXPECT_TRUE(CheckItemTable(*module, &fault)) << fault;
}

// The count runs 2, 1, 0 on the way down and 0, 1, 2 on the way up. The counter fires on the step
// from 1 to 0 and again on the step from 0 to 1; the other two steps return 0.
TEST_F(WorldTriggers, ACounterFiresReachingZeroAndAgainLeavingIt) {
  Start();
  const int16_t counter = Switch(TypeWith(ObjectKindWall, ObjectRole::Counter));
  const int16_t shown = Switch(lever);
  // Starts switched, because ACTIVATE clears this byte and would show no effect on a lever at 0.
  WallData(shown).switched = 1;
  Wire(counter, TriggerActivate, {shown})->count = 2;
  const int16_t down = Switch();
  const int16_t up = Switch();
  Wire(down, TriggerActivate, {counter});
  Wire(up, TriggerDeactivate, {counter});
  EXPECT_EQ(Fire(down), 0);
  EXPECT_EQ(WallData(shown).switched, 1);
  EXPECT_EQ(Fire(down), 1);  // 0 reached: ACTIVATE on the lever
  EXPECT_EQ(WallData(shown).switched, 0);
  EXPECT_EQ(Fire(up), 1);  // 0 left: fired as a deactivation, DEACTIVATE
  EXPECT_EQ(WallData(shown).switched, 1);
  EXPECT_EQ(Fire(up), 0);
  EXPECT_EQ(WallData(counter).trigger->count, 2);
}

// States 1 to 7 move away from closed at 0 towards open at 8, and 9 to 15 lead back. A moving door
// turns round at 16 minus its state: 3 becomes 13, 12 becomes 4 and 15 becomes 1. ACTIVATE closes
// and DEACTIVATE opens, so a door already going the right way keeps its state, and states such as
// 252 and 255 stay as they are.
TEST_F(WorldTriggers, DoorsTurnBackFromTheMatchingPointAndAreUpdated) {
  struct Case {
    uint8_t state;
    uint8_t operation;
    uint8_t after;
  };
  const Case cases[] = {
      {3, TriggerActivate, 13},    {8, TriggerActivate, 9},      {0, TriggerActivate, 0},
      {12, TriggerActivate, 12},   {0, TriggerDeactivate, 1},    {12, TriggerDeactivate, 4},
      {8, TriggerDeactivate, 8},   {5, TriggerDeactivate, 5},    {0, TriggerToggle, 1},
      {8, TriggerToggle, 9},       {15, TriggerToggle, 1},       {255, TriggerToggle, 255},
      {252, TriggerDeactivate, 252},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.state) << " " << int(c.operation));
    const int16_t door = Door(c.state);
    // Cleared first to show that the call sets it, which it does even where the state does not
    // change.
    module->items[door].requiresUpdate = 0;
    EXPECT_EQ(TriggerDoor(door, c.operation), 1);
    EXPECT_EQ(DoorData(door).state, c.after);
    EXPECT_EQ(module->items[door].requiresUpdate, 1);
  }
  // Item 0 is no item, so there is no door to work and the result is 0.
  EXPECT_EQ(TriggerDoor(0, TriggerToggle), 0);
}

// The delay of 3 makes a target wait in the queue instead of reacting now, and the node's kind
// tells which reaction was chosen. Objects, monsters, spells and clouds return 0 and queue
// nothing.
TEST_F(WorldTriggers, EachTargetReactsByItsTypeOrWaitsInItsQueueKind) {
  struct Case {
    ObjectDefinition* type;
    int kind;  // -1: no reaction
  };
  ObjectDefinition* exempt = MakeObject(ObjectKindWall);
  *exempt = *lever;
  // A copy of the lever, pictures included, with one flag more. That flag alone sends it to
  // visibility instead of the switch state.
  exempt->flags[RoleDefinition(ObjectRole::StateExemptB).indices[0]] = 1;
  const Case cases[] = {
      {TypeWith(ObjectKindWall, ObjectRole::Relay), TriggerQueueRelay},
      {actionWall, TriggerQueueAction},
      {TypeWith(ObjectKindWall, ObjectRole::InformationScreen), TriggerQueueInfoScreen},
      {TypeWith(ObjectKindWall, ObjectRole::Counter), TriggerQueueCounter},
      {TypeWith(ObjectKindFloor, ObjectRole::MonsterGenerator), TriggerQueueMonsterGenerator},
      {TypeWith(ObjectKindWall, ObjectRole::Shooter), TriggerQueueShooter},
      {TypeWith(ObjectKindFloor, ObjectRole::SoundFitting), TriggerQueueSound},
      {TypeWith(ObjectKindWall, ObjectRole::Music), TriggerQueueMusic},
      {doorType, TriggerQueueDoor},
      {lever, TriggerQueueItemState},
      {exempt, TriggerQueueItemVisibility},
      {plainWall, TriggerQueueItemVisibility},
      {MakeObject(ObjectKindFloor), TriggerQueueItemVisibility},
      {MakeObject(ObjectKindMonster), -1},
      {MakeStandard(), -1},
      {MakeObject(ObjectKindSpell), -1},
      {MakeObject(ObjectKindCloud), -1},
  };
  Start();
  for (const Case& c : cases) {
    const int16_t target = Place(c.type, 12, 12);
    EXPECT_EQ(TriggerTarget(target, PartySource(), TriggerToggle, 0, 3), c.kind < 0 ? 0 : 1);
    // New nodes go to the end, so the last one belongs to the target just triggered.
    const TriggerQueueNode* node = module->triggerQueue;
    while (node != nullptr && node->next != nullptr) node = node->next;
    if (c.kind < 0) {
      // Nodes from earlier rows are still waiting, so an empty queue cannot be demanded; the last
      // one just must not be this target's.
      EXPECT_TRUE(node == nullptr || node->target != &module->items[target]) << target;
    } else {
      ASSERT_NE(node, nullptr);
      EXPECT_EQ(node->target, &module->items[target]);
      EXPECT_EQ(node->kind, c.kind) << target;
      EXPECT_EQ(node->delay, 3);
    }
  }
}

// For a lever DEACTIVATE sets the switch byte and TOGGLE flips it. The screen ignores DEACTIVATE
// and opens on ACTIVATE, remembering its item, the source and the state to return to.
TEST_F(WorldTriggers, ALeverFollowsTheOperationAndAnInformationScreenOpens) {
  Start();
  const int16_t shown = Switch(lever);
  EXPECT_EQ(TriggerTarget(shown, PartySource(), TriggerDeactivate, 0, 0), 1);
  EXPECT_EQ(WallData(shown).switched, 1);
  TriggerTarget(shown, PartySource(), TriggerToggle, 0, 0);
  EXPECT_EQ(WallData(shown).switched, 0);

  const int16_t screen = Switch(TypeWith(ObjectKindWall, ObjectRole::InformationScreen));
  EXPECT_EQ(TriggerTarget(screen, PartySource(), TriggerDeactivate, 0, 0), 0);
  // Opened from this state, the screen is to return to the character sheet and not to the state it
  // came from.
  worldHost.progState = ConsumeWaterState;
  TriggerSource source = PartySource();
  source.value = 9;
  EXPECT_EQ(TriggerTarget(screen, source, TriggerActivate, 0, 0), 1);
  EXPECT_EQ(worldHost.progState, InfoScreenInitState);
  EXPECT_EQ(World.InfoScreenReturnState, CharacterSheetState);
  EXPECT_EQ(World.InfoScreenItem, &module->items[screen]);
  EXPECT_EQ(World.InfoScreenSource.value, 9);
}

// A sound starts on ACTIVATE even if it is already playing, while music asks first and leaves a
// running tune alone. DEACTIVATE asks too and stops only what is playing. TOGGLE picks between the
// two by the same answer.
TEST_F(WorldTriggers, SoundsLoopAtTheirFittingAndMusicStartsOnlyWhenSilent) {
  struct Case {
    bool music;
    uint8_t operation;
    bool playing;
    const char* call;  // the last call, empty for none
  };
  const Case cases[] = {
      {false, TriggerActivate, true, "MakeSoundXYZ SOUND_BELL 11.000 9.000 0 queued=1 repeat=1 "
                                     "reach=1 buffer=yes music=0"},
      {true, TriggerActivate, true, "IsSoundPlaying SOUND_BELL buffer=-1 queued=1"},
      {true, TriggerActivate, false, "MakeSoundXYZ SOUND_BELL 11.000 9.000 0 queued=1 repeat=1 "
                                     "reach=1 buffer=yes music=1"},
      {false, TriggerDeactivate, true, "MakeSoundStop SOUND_BELL buffer=-1 queued=0"},
      {false, TriggerDeactivate, false, "IsSoundPlaying SOUND_BELL buffer=-1 queued=0"},
      {true, TriggerToggle, true, "MakeSoundStop SOUND_BELL buffer=-1 queued=1"},
      {false, TriggerToggle, false, "MakeSoundXYZ SOUND_BELL 11.000 9.000 0 queued=1 repeat=1 "
                                    "reach=1 buffer=yes music=0"},
      {false, TriggerNull, false, ""},
  };
  const int16_t bell = Sound("SOUND_BELL");
  ObjectDefinition* fitting = TypeWith(ObjectKindWall, ObjectRole::SoundFitting);
  Start();
  const int16_t item = Place(fitting, 11, 9, 0, TilePositionSouth);
  WallData(item).sound = bell;
  // This and the scope below come back in the log as repeat=1 and reach=1.
  WallData(item).soundLoops = 1;
  WallData(item).soundScopeLevel = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.music << " " << int(c.operation));
    worldHost.Clear();
    // Sets what the host answers when asked whether the sound is playing.
    worldHost.soundsPlaying = c.playing;
    // Both functions return 1 throughout, even for TriggerNull, so the log is the only sign of
    // what was done.
    EXPECT_EQ(c.music ? TriggerMusic(item, c.operation) : TriggerSound(item, c.operation), 1);
    // The first three characters of a log line are cut off before the comparison.
    EXPECT_EQ(worldHost.log.empty() ? "" : worldHost.log.back().substr(3), std::string(c.call));
  }
  // No sound, or music on a floor item: nothing.
  worldHost.Clear();
  WallData(item).sound = -1;
  EXPECT_EQ(TriggerSound(item, TriggerActivate), 1);
  const int16_t floor = Place(TypeWith(ObjectKindFloor, ObjectRole::SoundFitting), 11, 9);
  FloorData(floor).sound = bell;
  // Returns 1 like the rest, but a floor item starts no music even though it names a sound.
  EXPECT_EQ(TriggerMusic(floor, TriggerActivate), 1);
  EXPECT_TRUE(worldHost.log.empty());
}

// Slot 2 is empty and B in slot 1 has no health, so everyone means 0, 1 and 3, the living are 0
// and 3, and the dead are 1 alone. Each admitted member gets a firing with its own draw, and acts
// as the member during it.
TEST_F(WorldTriggers, PartyWildcardsFireOncePerAdmittedMemberAsThatMember) {
  struct Case {
    int slot;
    std::vector<int> members;
  };
  const Case cases[] = {
      {SpecialObjectEachPartyMember, {0, 1, 3}},
      {SpecialObjectEachLivingPartyMember, {0, 3}},
      {SpecialObjectEachDeadPartyMember, {1}},
  };
  CharacterRecord* party[PartySlotCount] = {AddSturdy(0, "A"), AddSturdy(1, "B"), nullptr,
                                            AddSturdy(3, "D")};
  Start();
  party[1]->health = 0;
  const int16_t target = ActionTarget(recorded);
  const int16_t lamp = Switch();
  TriggerRecord* trigger = Wire(lamp, TriggerActivate, {target});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    actionCalls.clear();
    trigger->operatedBy = ObjectNumber(Wildcard(c.slot));
    // A value set beforehand shows that the acting member is put back after the last firing.
    ActionContext.member = party[3];
    const uint32_t seed = RandGetSeed();
    EXPECT_EQ(Fire(lamp), 7);
    EXPECT_EQ(DrawsSince(seed), static_cast<int>(c.members.size()));
    ASSERT_EQ(actionCalls.size(), c.members.size());
    for (size_t i = 0; i < c.members.size(); ++i) {
      EXPECT_EQ(actionCalls[i].member, party[c.members[i]]);
    }
    EXPECT_EQ(ActionContext.member, party[3]);
  }
  // With nobody alive the wildcard admits no one, so no firing happens and the result is 0.
  party[0]->health = party[3]->health = 0;
  trigger->operatedBy = ObjectNumber(Wildcard(SpecialObjectEachLivingPartyMember));
  EXPECT_EQ(Fire(lamp), 0);
}

// A firing makes one draw, so 64 draws mean 64 firings before the cap stops the nesting. The cap
// counts the whole nest: two relays firing each other share the 64 and do not get that many each.
TEST_F(WorldTriggers, RelaysFiringThemselvesAtOnceStopAtTheCap) {
  struct Case {
    bool pair;
    bool disableSelf;
  };
  const Case cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
  ObjectDefinition* relayType = TypeWith(ObjectKindWall, ObjectRole::Relay);
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pair << " " << c.disableSelf);
    const int16_t shown = Switch(lever);
    // ACTIVATE clears it, so a 0 at the end proves the lever was reached after the nested firings
    // returned.
    WallData(shown).switched = 1;
    const int16_t first = Switch(relayType);
    const int16_t second = c.pair ? Switch(relayType) : first;
    // The relay also works a lever after firing itself: the outer firings
    // reach it after the inner ones.
    TriggerRecord* trigger = Wire(first, TriggerActivate, {second, shown});
    trigger->disableSelf = c.disableSelf ? 1 : 0;
    if (c.pair) Wire(second, TriggerActivate, {first})->disableSelf = trigger->disableSelf;
    const uint32_t seed = RandGetSeed();
    EXPECT_EQ(Fire(first), 1);
    EXPECT_EQ(DrawsSince(seed), 64);
    EXPECT_EQ(WallData(shown).switched, 0);
    // A trigger that disables itself still reaches all 64 firings, so it is removed only after the
    // nest has begun to unwind and not at the first firing.
    EXPECT_EQ(WallData(first).trigger == nullptr, c.disableSelf);
  }
}

// The relay is its own target with a delay of 10, so a firing leaves one node that will start the
// next. Letting a second start through would leave two nodes, and the clock would run twice over.
TEST_F(WorldTriggers, AClockLetsNoNewStartPassWhileItWaits) {
  Start();
  const int16_t clock = Switch(TypeWith(ObjectKindWall, ObjectRole::Relay));
  Wire(clock, TriggerActivate, {clock}, 10);
  EXPECT_EQ(TriggerTarget(clock, PartySource(), TriggerActivate, 0, 0), 1);
  ASSERT_NE(module->triggerQueue, nullptr);
  EXPECT_EQ(module->triggerQueue->next, nullptr);
  // A start while it waits is dropped; so is a toggle with the switch off.
  const uint32_t seed = RandGetSeed();
  EXPECT_EQ(TriggerTarget(clock, PartySource(), TriggerActivate, 0, 0), 1);
  EXPECT_EQ(TriggerTarget(clock, PartySource(), TriggerToggle, 0, 0), 1);
  // No draw was made, so the dropped starts were turned away before the firing began.
  EXPECT_EQ(DrawsSince(seed), 0);
  EXPECT_EQ(module->triggerQueue->next, nullptr);
  // A toggle with the switch on stops it.
  EXPECT_EQ(TriggerTarget(clock, PartySource(), TriggerToggle, 1, 0), 1);
  EXPECT_FALSE(IsInTriggerQueue(clock));
}

// Runs steps and tells in which the counter went down.
std::vector<int> StepsLoweringCounter(WorldRunner& runner, const TriggerRecord& counter,
                                      int steps) {
  std::vector<int> lowered;
  // Counted from 1, so the results read as the tick numbers used in the scripts. A step is listed
  // once however far the count falls in it.
  for (int step = 1; step <= steps; ++step) {
    const int32_t before = counter.count;
    runner.Step();
    if (counter.count < before) lowered.push_back(step);
  }
  return lowered;
}

// With the counter first, the relay's node is last and its new nodes wait for the next walk: 11,
// 22, 33. With the relay first, its node has the counter's behind it, so the new nodes lose one
// tick in the same walk and the beat is 10: 11, 21, 31.
TEST_F(WorldTriggers, AClockRelayRunsEveryElevenTicksUntilADeactivation) {
  struct Case {
    bool counterFirst;
    std::vector<int> lowered;
  };
  // Nodes a node that is not the last one adds are lowered in the same walk.
  const Case cases[] = {{true, {11, 22, 33}}, {false, {11, 21, 31}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counterFirst);
    const int16_t relay = Switch(TypeWith(ObjectKindWall, ObjectRole::Relay));
    const int16_t counter = Switch(TypeWith(ObjectKindWall, ObjectRole::Counter));
    const int16_t stop = Switch();
    // Each case names its own items: scripts find the first of a name.
    Name(relay, c.counterFirst ? "R" : "Q");
    Name(stop, c.counterFirst ? "S" : "T");
    Wire(relay, TriggerActivate, {c.counterFirst ? counter : relay, c.counterFirst ? relay : counter},
         10);
    TriggerRecord* count = Wire(counter, TriggerNull, {});
    // High enough that the counter never reaches 0 and fires during the run.
    count->count = 100;
    Wire(stop, TriggerDeactivate, {relay});
    Start(c.counterFirst ? "@1 fire R\n@25 fire S\n" : "@1 fire Q\n");
    EXPECT_EQ(StepsLoweringCounter(runner, *count, c.counterFirst ? 40 : 31), c.lowered);
    if (c.counterFirst) {
      // The stop at tick 25 removes the relay's waiting node. The counter's node queued at 22 is
      // not touched and still comes due at 33; after that nothing is left.
      EXPECT_EQ(module->triggerQueue, nullptr);
    }
  }
}

// The spell is passed over even though it comes first in the list, so just the object is queued,
// with the trigger's delay of 4.
TEST_F(WorldTriggers, DestroyQueuesOrDestroysEveryTargetButSpellsAndClouds) {
  Start();
  const int16_t lamp = Switch();
  const int16_t spell = Place(MakeObject(ObjectKindSpell), 12, 12);
  const int16_t thing = Place(MakeStandard(), 12, 12);
  TriggerRecord* trigger = Wire(lamp, TriggerDestroyTargets, {spell, thing}, 4);
  EXPECT_EQ(Fire(lamp), 1);
  ASSERT_NE(module->triggerQueue, nullptr);
  EXPECT_EQ(module->triggerQueue->kind, TriggerQueueDestroy);
  EXPECT_EQ(module->triggerQueue->target, &module->items[thing]);
  EXPECT_EQ(module->triggerQueue->operation, TriggerDestroyTargets);
  EXPECT_EQ(module->triggerQueue->next, nullptr);
  // With the spell as the one target left there is nothing to destroy, so the firing returns 0.
  trigger->targets[1] = 0;
  EXPECT_EQ(Fire(lamp), 0);
}

}  // namespace
