// The action dispatcher: one handler per slot, the context around every
// call, and what the acting member pays.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <utility>

#include "data/VyrDataInit.h"
#include "data/VyrDataNullHost.h"
#include "game/actions/ActionMembers.h"
#include "game/actions/ActionMonsterMoods.h"
#include "game/actions/ActionPartyEffects.h"
#include "game/world/tests/ActionFixture.h"
#include "module/GameGlobals.h"

namespace {

// What the test handlers saw and answer.
int32_t handlerResult = 10;
// Handlers are plain functions that cannot capture anything, so what they see and answer passes
// through these globals. The fixture constructor resets handlerResult, handlerCalls and
// lastArguments before each test. The two contexts and innerAction are not reset, so a test that
// reads them has to fill them first.
int handlerCalls = 0;
ActionArguments lastArguments;
ActionContextValues innerContext;
// Copied after the inner action has returned but while the outer handler still runs, the one
// moment when a context that was not put back would show.
ActionContextValues outerContextAfterInner;
// The nested call the outer test handler makes.
ActionDefinition* innerAction = nullptr;

// The answer is whatever handlerResult holds at the call, so a test picks success, failure or a
// negative result by setting it beforehand.
int32_t Record(const ActionArguments& a) {
  ++handlerCalls;
  lastArguments = a;
  return handlerResult;
}

// The context is copied because it has been put back by the time the test can look at it.
int32_t RecordInner(const ActionArguments&) {
  innerContext = ActionContext;
  return 1;
}

// Runs a second action from inside a handler. Each number passed here differs from the outer
// call's, so a value leaking from one context into the other cannot go unseen. The slot is a local
// that ends with this function, so the address kept in innerContext must not be followed
// afterwards.
int32_t CallInner(const ActionArguments&) {
  int16_t hand = 0;
  ActionAction(innerAction, nullptr, nullptr, nullptr, &hand, -1, -1, 77, 7, 6, 5, 4, &hand, 1, 2,
               3, 4, 3);
  outerContextAfterInner = ActionContext;
  return 1;
}

// The fifteen values, to compare as one.
auto Values(const ActionContextValues& c) {
  // A tuple compares in one step, pointers by address. A field added to ActionContextValues has to
  // be added here too, or the comparisons pass it over.
  return std::make_tuple(c.member, c.source, c.target, c.handSlot, c.power, c.charges, c.mana,
                         c.time, c.extra, c.holderSlot, c.x, c.y, c.level, c.position, c.facing);
}

class ActionDispatch : public ActionFixture {
 protected:
  // gtest builds a new fixture object for each test, so one test's answer and counts never reach
  // the next.
  ActionDispatch() {
    handlerResult = 10;
    handlerCalls = 0;
    lastArguments = ActionArguments{};
  }
};

// The context is checked at four moments: before any action, inside the inner handler, back in the
// outer handler, and after everything has returned.
TEST_F(ActionDispatch, NestedActionsSeeTheirOwnContextAndRestoreTheCallers) {
  CharacterRecord* member = AddSturdy(0);
  const int16_t thing = Place(MakeStandard(), 7, 7);
  const int16_t source = Place(MakeStandard(), 7, 7);
  Start();
  ActionHandlers[Slot("ACTION_LIGHT")] = CallInner;
  ActionHandlers[Slot("ACTION_DARK")] = RecordInner;
  innerAction = Action(Slot("ACTION_DARK"));
  // With no action running, the context equals a default-constructed one. The same comparison
  // closes the test.
  EXPECT_EQ(Values(ActionContext), Values(ActionContextValues{}));

  int16_t holder = 0;
  // The list is positional, so moving a field in ActionContextValues would shift the values after
  // it without a compile error wherever the types agree.
  ActionContextValues outer = {member,
                               &module->items[source],
                               &module->items[thing],
                               &holder,
                               50,
                               1,
                               2,
                               3,
                               9,
                               &holder,
                               7,
                               8,
                               0,
                               6,
                               2};
  // The two -1 values are object numbers meaning no type. They have no counterpart in the context,
  // which is why outer does not hold them.
  EXPECT_EQ(ActionAction(Action(Slot("ACTION_LIGHT")), outer.member, outer.source, outer.target,
                         outer.handSlot, -1, -1, outer.power, outer.charges, outer.mana, outer.time,
                         outer.extra, outer.holderSlot, outer.x, outer.y, outer.level,
                         outer.position, outer.facing),
            1);
  // The nulls passed by CallInner must arrive as nulls. An inner call that fell back on the outer
  // member or target would fail here.
  EXPECT_EQ(innerContext.member, nullptr);
  EXPECT_EQ(innerContext.target, nullptr);
  EXPECT_EQ(innerContext.power, 77);
  EXPECT_EQ(std::make_tuple(innerContext.charges, innerContext.mana, innerContext.time,
                            innerContext.extra),
            std::make_tuple(7, 6, 5, 4));
  EXPECT_EQ(std::make_tuple(innerContext.x, innerContext.y, innerContext.level,
                            innerContext.position, innerContext.facing),
            std::make_tuple(1, 2, 3, 4, 3));
  // The inner call put back what it found, and the outer call what it found.
  EXPECT_EQ(Values(outerContextAfterInner), Values(outer));
  EXPECT_EQ(Values(ActionContext), Values(ActionContextValues{}));
}

// The caller names types by object number and the handler receives definitions: the number of
// typeA becomes its pointer and -1 becomes null.
TEST_F(ActionDispatch, HandlersGetTheSlotsArgumentsWithTypesAsDefinitions) {
  CharacterRecord* member = AddSturdy(0);
  ObjectDefinition* typeA = MakeStandard();
  Start();
  ActionHandlers[Slot("ACTION_HEAL_CHARACTER")] = Record;
  int16_t hand = 0;
  // After the types come power 40, no charges, mana or time, extra 3 and no holder, then tile 7, 8
  // on level 0, position 2, facing 1.
  EXPECT_EQ(ActionAction(Action(Slot("ACTION_HEAL_CHARACTER")), member, nullptr, nullptr, &hand,
                         ObjectNumber(typeA), -1, 40, 0, 0, 0, 3, nullptr, 7, 8, 0, 2, 1),
            10);
  EXPECT_EQ(lastArguments.action, Action(Slot("ACTION_HEAL_CHARACTER")));
  EXPECT_EQ(lastArguments.member, member);
  // Compared by address: the handler gets the caller's own slot, so it can change what the slot
  // holds.
  EXPECT_EQ(lastArguments.handSlot, &hand);
  EXPECT_EQ(lastArguments.typeA, typeA);
  EXPECT_EQ(lastArguments.typeB, nullptr);
  EXPECT_EQ(lastArguments.power, 40);
  EXPECT_EQ(lastArguments.extra, 3);
  EXPECT_EQ(std::make_tuple(lastArguments.x, lastArguments.y, lastArguments.position,
                            lastArguments.facing),
            std::make_tuple(7, 8, 2, 1));
}

// Two actions belong to no slot: one created beside the slot table, and null. Both must answer 0
// without reaching a handler.
TEST_F(ActionDispatch, AnActionInNoSlotDoesNothingAndCostsNothing) {
  CharacterRecord* member = AddSturdy(0);
  Start();
  // With Record in every slot, a call routed to any of them by mistake is counted.
  for (ActionHandler& handler : ActionHandlers) handler = Record;
  ActionDefinition* unbound = data->CreateNewAction(Id("ACTION_OF_THE_MODULE"));
  // A search of the slot table for a null action would now find a match here, so this makes the
  // null case a real test.
  data->actionSlots[Slot("ACTION_LIGHT")] = nullptr;  // an empty slot
  const PartyRecord& party = module->party;
  for (ActionDefinition* action : {unbound, static_cast<ActionDefinition*>(nullptr)}) {
    // Mana 3 and time 30 are offered as the price, so a charge made in spite of the 0 would show
    // in mana or busy.
    EXPECT_EQ(ActionAction(action, member, nullptr, nullptr, nullptr, -1, -1, 0, 0, 3, 30, 0,
                           nullptr, party.x, party.y, party.level, 8, 0),
              0);
  }
  EXPECT_EQ(handlerCalls, 0);
  EXPECT_EQ(member->busy, 0);
  EXPECT_EQ(member->mana, 500);
}

// Each case sets the timers, runs one action and compares the busy time after it. Time 31 drops to
// 24 when the blow meets no monster. Slowness then gives 48, twice the shortened 24 and not twice
// 31, and speed gives 16, a third less than 24. An action is added to the busy time only when it
// outlasts what is there: 20 + 30 = 50, but 50 stays 50 for a time of 30.
TEST_F(ActionDispatch, TheActingMemberPaysManaAndBusyTimeForASuccess) {
  CharacterRecord* member = AddSturdy(0);
  ObjectDefinition* monster = MakeObject(ObjectKindMonster);
  monster->numberPerTile = 1;
  Start();
  const int attack = Slot("ACTION_DAMAGE_BYPARTYFRONT_FORCE");
  const int light = Slot("ACTION_LIGHT");
  ActionHandlers[attack] = Record;
  ActionHandlers[light] = Record;
  struct Case {
    const char* what;
    int slot;
    int32_t result;
    int32_t time;
    int32_t busy;  // before
    int32_t speed;
    // A positive value is a running countdown; -1 marks the permanent kind, which does not double
    // the time.
    int32_t slowness;
    bool monsterAhead;
    int32_t busyAfter;
  };
  const Case cases[] = {
      {"a blow at nothing is quicker", attack, 10, 31, 0, 0, 0, false, 24},
      {"a blow at a monster is not", attack, 10, 31, 0, 0, 0, true, 31},
      {"slowness running doubles", attack, 10, 31, 0, 0, 5, false, 48},
      {"speed alone takes a third off", attack, 10, 31, 0, 5, 0, false, 16},
      {"both cancel", attack, 10, 31, 0, 5, 5, false, 24},
      {"permanent slowness leaves it", attack, 10, 31, 0, 0, -1, false, 24},
      {"a short blow keeps its time", attack, 10, 10, 0, 0, 0, false, 10},
      {"busy for longer: no more", light, 10, 30, 50, 0, 0, false, 50},
      {"busy for less: added", light, 10, 30, 20, 0, 0, false, 50},
      {"nothing happened: nothing paid", light, 0, 30, 20, 0, 0, false, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    handlerResult = c.result;
    // Busy and mana are set again for each case, since a successful case before it has changed
    // both.
    member->busy = c.busy;
    member->mana = 500;
    module->party.speedTimer = c.speed;
    module->party.slownessTimer = c.slowness;
    // Tile 10, 9 is the one the party faces. An item number of 0 means that nothing was placed,
    // which the clearing step below relies on.
    const int16_t ahead = c.monsterAhead ? Place(monster, 10, 9, 0, TilePositionCentre) : 0;
    EXPECT_EQ(Act(c.slot, member, nullptr, 0, 3, c.time), c.result);
    EXPECT_EQ(member->busy, c.busyAfter);
    // The mana argument of 3 costs 30, whatever the case's time is, and a result of 0 costs
    // nothing.
    EXPECT_EQ(member->mana, c.result != 0 ? 470 : 500);
    // Neither slot is a throw or a shot, so the reload countdown stays out of it.
    EXPECT_EQ(member->reloadTimer, 0);
    if (ahead != 0) {
      uint8_t x = 10, y = 9, level = 0;
      // The monster leaves the tile before it is destroyed, and is gone before the next case,
      // which expects nothing ahead.
      module->RemoveItemFromTile(ahead, x, y, level);
      module->DestroyItem(ahead, true);
    }
  }
}

// Unlike busy time and mana, the countdown is charged for a failed throw or shot as well.
TEST_F(ActionDispatch, ThrowsAndShotsAddToTheReloadCountdownWhateverCameOfThem) {
  CharacterRecord* member = AddSturdy(0);
  Start();
  module->party.slownessTimer = 5;
  for (const char* keyword : {"ACTION_THROW", "ACTION_SHOOT_ARROW", "ACTION_SHOOT_STAR"}) {
    SCOPED_TRACE(keyword);
    ActionHandlers[Slot(keyword)] = Record;
    for (const int32_t result : {0, 10}) {
      handlerResult = result;
      // The time is added to the countdown, so without this the second result would read 12 + 24 =
      // 36.
      member->reloadTimer = 0;
      Act(Slot(keyword), member, nullptr, 0, 0, 12);
      // A success pays the time slowness doubled, a failure the time given.
      EXPECT_EQ(member->reloadTimer, result != 0 ? 24 : 12);
    }
  }
}

// Two wands of one type lie in the two hands, so only the hand can explain a difference. The
// action hand's wand goes from 10 to 7 on the success; the other keeps its 10.
TEST_F(ActionDispatch, TheActionHandsObjectSpendsTheCharges) {
  CharacterRecord* member = AddSturdy(0);
  ObjectDefinition* wand = MakeStandard();
  Start();
  ActionHandlers[Slot("ACTION_LIGHT")] = Record;
  member->slots[SlotActionHand] = NewItem(wand);
  member->slots[SlotLeftHand] = NewItem(wand);
  ItemRecord& held = module->items[member->slots[SlotActionHand]];
  ItemRecord& other = module->items[member->slots[SlotLeftHand]];
  held.Standard()->charge = other.Standard()->charge = 10;
  Act(Slot("ACTION_LIGHT"), member, &held, 3);
  Act(Slot("ACTION_LIGHT"), member, &other, 3);
  // A failure spends nothing: the held wand must stay at 7 and not fall to 4.
  handlerResult = 0;
  Act(Slot("ACTION_LIGHT"), member, &held, 3);
  EXPECT_EQ(held.Standard()->charge, 7);
  EXPECT_EQ(other.Standard()->charge, 10);
}

// Here the member is the one being hit and the source is a monster. The handler succeeds and a
// price is offered, yet neither busy time nor mana may change.
TEST_F(ActionDispatch, AMonstersAttackOnAMemberChargesTheMemberNothing) {
  CharacterRecord* member = AddSturdy(0);
  const int16_t monster = Place(MakeObject(ObjectKindMonster), 10, 9);
  Start();
  ActionHandlers[Slot("ACTION_DAMAGE_BYMONSTER_HEALTH")] = Record;
  EXPECT_EQ(Act(Slot("ACTION_DAMAGE_BYMONSTER_HEALTH"), member, &module->items[monster], 0, 3, 30),
            10);
  EXPECT_EQ(member->busy, 0);
  EXPECT_EQ(member->mana, 500);
}

// Each function must use exactly one random draw even when it returns 0. An early return without
// the draw would shift all later rolls of the sequence.
TEST_F(ActionDispatch, AHandlerActingOnAMonsterDrawsItsPowerWhetherItFindsOneOrNot) {
  AddSturdy(0);  // a leader facing no monster
  Start();
  using Handler = int32_t (*)(ItemRecord* target);
  struct Case {
    const char* what;
    // The lambdas capture nothing, so they convert to one function pointer type, and calls with
    // different parameters share a single loop.
    Handler act;
  };
  const Case cases[] = {
      {"heal", [](ItemRecord* target) { return ActionHealMonster(target, 0); }},
      {"make invisible", [](ItemRecord* target) { return ActionInvisibleMonster(target, 0); }},
      {"teleport",
       [](ItemRecord* target) { return ActionTeleportMonster(target, 10, 10, 0, 0); }},
      {"teleport in danger",
       [](ItemRecord* target) { return ActionTeleportMonsterIfInDanger(target, 10, 10, 0, 0); }},
  };
  ItemRecord* notAMonster = &module->items[Place(MakeStandard(), 10, 10)];
  // Kept because the loop sets GameModule to null. The module itself lives on, so notAMonster
  // stays a valid pointer in that round.
  VyrModule* const playing = module.get();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // With no module loaded too.
    for (VyrModule* played : {playing, static_cast<VyrModule*>(nullptr)}) {
      GameModule = played;
      // Read right before the call, so that only the draws of that call are counted.
      const uint32_t seed = RandGetSeed();
      EXPECT_EQ(c.act(notAMonster), 0);
      EXPECT_EQ(DrawsSince(seed), 1);
    }
    GameModule = playing;
  }
}

// The fixture constructor does not touch this count; the test clears it before each result.
int backwardMoves = 0;
int32_t CountBackwardMove(const ActionArguments&) {
  ++backwardMoves;
  return 1;
}

// Only a positive result counts as a hit: 0 and the negative -2 leave the party where it is.
TEST_F(ActionDispatch, APushingBlowThatHitsMovesThePartyBackOnce) {
  AddSturdy(0);
  Start();
  const int push = Slot("ACTION_DAMAGE_BYMONSTER_HEALTH_PUSH");
  ActionHandlers[push] = Record;
  ActionHandlers[Slot("ACTION_MOVE_PARTY_BACKWARD")] = CountBackwardMove;
  for (const int32_t result : {0, -2, 5}) {
    backwardMoves = 0;
    handlerResult = result;
    EXPECT_EQ(Act(push, nullptr, nullptr), result);
    EXPECT_EQ(backwardMoves, result > 0 ? 1 : 0) << result;
  }
  // The plain blow never pushes.
  ActionHandlers[Slot("ACTION_DAMAGE_BYMONSTER_HEALTH")] = Record;
  // Still a hit, since handlerResult keeps the 5 of the last round. The expected count of 1 is
  // that round's single move, so the list of results has to end with a positive one.
  Act(Slot("ACTION_DAMAGE_BYMONSTER_HEALTH"), nullptr, nullptr);
  EXPECT_EQ(backwardMoves, 1);
}

// One counting handler per slot.
std::array<int, ActionSlotCount> slotCalls;
// A function pointer cannot carry a slot number, so each slot gets a function of its own. The
// answer is 0 because a hit in the pushing slot would also run the backward move and count that
// slot twice.
template <int Slot>
int32_t CountSlot(const ActionArguments&) {
  ++slotCalls[Slot];
  return 0;
}
// The pack expands in order, so entry n of the table counts calls for slot n.
template <int... Slots>
ActionHandlerTable CountingTable(std::integer_sequence<int, Slots...>) {
  return {CountSlot<Slots>...};
}

// Uses no fixture: it loads the test installation into data of its own, points the globals at it,
// and runs the action of each slot once with the counting table in place.
TEST(ActionDispatchStarter, EachStarterActionReachesItsOwnSlotsHandler) {
  utilTrackedPtr<VyrData> starter(utilNewTracked<VyrData>("ActionDispatchTest", "Starter", __LINE__,
                                                          VyrDataNullHost::Callbacks()));
  ASSERT_EQ(InitAll(*starter, VYR_TEST_INSTALLATION), 0);
  // The data loaded here is freed when the test ends, so the previous pointer has to go back
  // before that.
  VyrData* const before = GameData;
  GameData = starter.get();
  ActionHandlers = CountingTable(std::make_integer_sequence<int, ActionSlotCount>());
  slotCalls.fill(0);
  for (int slot = 0; slot < ActionSlotCount; ++slot) {
    ActionDefinition* action = starter->actionSlots[slot];
    ASSERT_NE(action, nullptr) << ActionSlotNames[slot];
    ActionAction(action, nullptr, nullptr, nullptr, nullptr, -1, -1, 0, 0, 0, 0, 0, nullptr, 10, 10,
                 0, 8, 0);
    // Checked right after its own call, so that a wrong route is reported under the name of the
    // slot that caused it.
    ASSERT_EQ(slotCalls[slot], 1) << ActionSlotNames[slot];
  }
  int calls = 0;
  for (const int count : slotCalls) calls += count;
  // The check in the loop sees one slot at a time. The total also catches a later action that
  // reached a slot already checked.
  EXPECT_EQ(calls, ActionSlotCount);
  ActionHandlers = ActionSlotHandlers;
  GameData = before;
}

}  // namespace
