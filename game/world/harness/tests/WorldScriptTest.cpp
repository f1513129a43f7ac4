// The runner's scripts: what they accept, and the verbs that act.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "game/world/harness/WorldScript.h"
#include "game/world/harness/WorldValueNames.h"
#include "game/world/tests/ActionFixture.h"
#include "game/world/tests/WorldFixture.h"
#include "game/world/tests/WorldTriggerFixture.h"

namespace {

TEST(WorldScript, RefusesWhatNoVerbTakesNamingTheLine) {
  struct Case {
    const char* script;
    const char* error;
  };
  const Case cases[] = {
      {"move 1\n", "line 1: a command begins with @STEP, a step from 1"},
      {"@0 move 1\n", "line 1: a command begins with @STEP, a step from 1"},
      {"# a comment\n\n@2 jump 1\n", "line 3: unknown verb \"jump\""},
      {"@1 move\n", "line 1: usage: move CODE (0 to 5)"},
      {"@1 move 6\n", "line 1: movement codes are 0 to 5"},
      {"@1 press 10 y\n", "line 1: \"y\" is no number"},
      {"@1 set Nothing 3\n", "line 1: no value is named \"Nothing\""},
      {"@1 set MoveCountdown three\n", "line 1: \"three\" is no number"},
      {"@1 damage 4 100 0\n", "line 1: MEMBER is a number from 0 to 3"},
      {"@1 damage 0 100 21\n", "line 1: KIND is a number from 0 to 20"},
      {"@1 damage 0 100\n", "line 1: usage: damage MEMBER AMOUNT KIND"},
      {"@1 tile 10 256 0 100 5\n", "line 1: X, Y and L is a number from 0 to 255"},
      {"@1 exp 0 5 100\n", "line 1: CLASS is a number from 1 to 4"},
      {"@1 mouse\n", "line 1: usage: mouse ID"},
      {"@1 swap 0 30\n", "line 1: SLOT is a number from 0 to 29"},
      {"@1 stow 0 arrow hands\n", "line 1: the third word of stow is nohands"},
      {"@1 stow 0 arrow nohands more\n", "line 1: usage: stow MEMBER ID [nohands]"},
      {"@1 action LIGHT\n", "line 1: no action slot is named \"LIGHT\""},
      {"@1 action ACTION_LIGHT colour=2\n",
       "line 1: \"colour=2\" is no KEY=VALUE of member, power, target, typeA, typeB, x, y, "
       "level, position or facing"},
      {"@1 action ACTION_LIGHT position=9\n", "line 1: position is a number from 0 to 8"},
      {"@1 attack 0\n", "line 1: usage: attack MEMBER METHOD"},
      {"@1 attack 5 ATTACK_METHOD_PUNCH\n", "line 1: MEMBER is a number from 0 to 3"},
      {"@1 action ACTION_LIGHT member=4\n", "line 1: member is a number from 0 to 3"},
      {"@1 convert lamp 27\n", "line 1: EVENT is a number from 0 to 26"},
      {"@1 fire\n", "line 1: usage: fire ID [off]"},
      {"@1 fire lever on\n", "line 1: the second word of fire is off"},
      {"@1 rune 0 7\n", "line 1: R is a number from 1 to 6"},
      {"@1 cast\n", "line 1: usage: cast MEMBER"},
      {"@1 cast 4\n", "line 1: MEMBER is a number from 0 to 3"},
      {"@1 mirror m keep\n",
       "line 1: the second word of mirror is resurrect, reincarnate, join or cancel"},
      {"@1 mirror m join 101\n", "line 1: POWER is a number from 0 to 100"},
      {"@1 mirror m join 100 ABCDEFGHIJKLMNOPQRSTUVWXYZA\n",
       "line 1: TYPED holds at most 26 characters"},
      {"@1 leave 0 m all\n", "line 1: the third word of leave is items"},
      {"@1 spell S 1 1 0 0\n", "line 1: POWER is a number from 1 to 32767"},
      {"@1 action ACTION_LIGHT x=256\n", "line 1: x is a number from 0 to 255"},
      {"@1 exp 0 1 x\n", "line 1: AMOUNT is a number from -2147483648 to 2147483647"},
      {"@1 scores 1\n", "line 1: usage: scores"},
  };
  for (const Case& c : cases) {
    // Fresh for each case, so that a message left by an earlier script cannot pass for this one's.
    std::vector<WorldScriptCommand> commands;
    std::string error;
    EXPECT_FALSE(ParseWorldScript(c.script, &commands, &error)) << c.script;
    EXPECT_EQ(error, c.error) << c.script;
  }
}

// Sorting by step must be stable. The lines give steps 3, 1, 3, 1 and come back as 1, 1, 3, 3,
// with move 2 still before state 51 and move 1 before move 0. The last line also shows that spaces
// before the @ are accepted.
TEST(WorldScript, CommandsInStepOrderKeepingTheOrderOfOneStep) {
  std::vector<WorldScriptCommand> commands;
  std::string error;
  ASSERT_TRUE(
      ParseWorldScript("@3 move 1\n@1 move 2\n@3 move 0\n  @1 state 51\n", &commands, &error))
      << error;
  // Joins step, verb and first argument, as in "1move2", so one comparison checks both the order
  // and what was parsed.
  std::vector<std::string> order;
  for (const WorldScriptCommand& c : commands)
    order.push_back(std::to_string(c.step) + c.verb + c.arguments[0]);
  EXPECT_EQ(order, (std::vector<std::string>{"1move2", "1state51", "3move1", "3move0"}));
}

class WorldScriptRun : public WorldFixture {};

// A command for step N acts before that step is played, so its value has already gone through one
// tick when the step returns: 5 reads as 4, and 7 as 6.
TEST_F(WorldScriptRun, SetAndStateActBeforeTheirStep) {
  AddChampion(0);
  Start("@2 set invisibilityTimer 5\n@2 set MoveCountdown 7\n@4 state 51\n@5 state 99\n");
  runner.Step();
  EXPECT_EQ(module->party.invisibilityTimer, 0);
  runner.Step();
  EXPECT_EQ(module->party.invisibilityTimer, 4);  // set, then one tick
  EXPECT_EQ(World.MoveCountdown, 6);
  // Step 3 takes MoveCountdown from 6 to 5. Step 4 turns to the sheet before it is played, so the
  // countdown stays there.
  runner.Step();
  runner.Step();
  EXPECT_EQ(worldHost.progState, CharacterSheetState);
  EXPECT_EQ(World.MoveCountdown, 5);  // the sheet runs no movement step
  // State 99 ends the run before step 5 is played: Step returns false and the count stays at 4.
  EXPECT_FALSE(runner.Step());
  EXPECT_EQ(runner.Steps(), 4);
  EXPECT_EQ(runner.Ended(), "state 99 before step 5");
}

// The three steps make 1008 ms, just over the one whole second expected. At half the rate they
// would make 504 ms, which is short of it.
TEST_F(WorldScriptRun, SleepRunsPlayTimeDoubleAndTheUpkeepSooner) {
  Start("@1 state 54\n");
  runner.Run(3);
  EXPECT_EQ(module->party.secondsPlayed, 1);  // 3 x 336 ms
  EXPECT_EQ(module->party.counters[CounterTimeAsleep], 1);
  // After the rise to 67, the two ticks left add one each: 68, then 69.
  EXPECT_EQ(World.PartyUpkeepCounter, 69);  // raised to 67 after the first tick
}

// The screen's state is never seen from outside: by the end of the step the runner is in the
// stored return state. TickCounter stands at 1 after two steps, so the step that passes through
// the screen adds no tick.
TEST_F(WorldScriptRun, AnInformationScreenGoesBackAtOnce) {
  Start("@2 state 66\n");
  // Differs from the state play starts in, so the check can tell a return to the stored state from
  // a return to play.
  World.InfoScreenReturnState = CharacterSheetState;
  runner.Run(2);
  EXPECT_EQ(worldHost.progState, CharacterSheetState);
  EXPECT_EQ(World.TickCounter, 1);
}

// Kind 3 comes off health and kind 11, struck at the party's tile, off stamina. The last command
// names member 3, a place this test leaves empty, so the run also meets a command with nobody to
// hurt.
TEST_F(WorldScriptRun, ScriptsHurtMembersAndTilesAndGrantExperience) {
  AddChampion(0);
  module->damageTakenFactor = 100;
  Start("@1 damage 0 100 3\n@2 set damageDealtFactor 100\n@2 tile 10 10 0 50 11\n"
        "@3 exp 0 2 250\n@3 damage 3 100 3\n");
  CharacterRecord* member = module->party.members[0];
  runner.Step();
  EXPECT_EQ(member->health, 400);
  runner.Step();
  EXPECT_EQ(module->damageDealtFactor, 100);
  EXPECT_EQ(member->stamina, 450);
  runner.Step();
  // CLASS counts from 1 and the array from 0, so class 2 is found at index 1.
  EXPECT_EQ(member->experience[1], 250);
}

// Looks up a sample of lines, not the whole dump. The line break at the end of each pattern makes
// the value match to its last digit, so 3000 would not pass for 300.
TEST_F(WorldScriptRun, TheStateDumpNamesEveryWorldValue) {
  Start();
  World.LightLevel = 300;
  ArrowKeyPressed(MoveRight);
  const std::string dump = DumpWorldState();
  EXPECT_NE(dump.find("LightLevel 300\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find("PartysTileLocation.level 0\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find("ProgState 50\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find("InputQueue 1 1:5:0\n"), std::string::npos) << dump;
  EXPECT_EQ(dump.find("invisibilityTimer"), std::string::npos)
      << "party values are the module dump's";
}

// The verbs that move items and run actions.
class WorldScriptItems : public ActionFixture {
 protected:
  // An item of the type with the identifier.
  int16_t Named(ObjectDefinition* type, const char* identifier) {
    // The new item is not put anywhere yet; each test places it in a container, a slot or on a
    // tile.
    const int16_t item = NewItem(type);
    // Script commands such as mouse, stow and convert find the item by this identifier.
    utilStralloc(&module->items[item].identifier, identifier, VyrCategoryItemData, "Test",
                 __func__, __LINE__);
    return item;
  }
};

// Arguments of the latest recorded call. Action handlers are plain functions that can capture
// nothing, hence a variable shared by the tests; clear it before a step that is expected to make
// no call.
ActionArguments acted;
int32_t RecordScriptAction(const ActionArguments& a) {
  acted = a;
  return 10;
}

// One item at a time travels from chest to mouse, hand, mouse again and floor, while the stone
// goes from floor to mouse to pack. Each move must also empty the place it came from, or an item
// would be held twice.
TEST_F(WorldScriptItems, ItemsComeFromWhereverTheyAreIntoTheMouseAndThePack) {
  CharacterRecord* member = AddSturdy(0);
  ObjectDefinition* sword = MakeStandard();
  sword->shape = ShapeRightHand | ShapeRemovable;
  ObjectDefinition* chest = MakeStandard(0, 2);
  const int16_t blade = Named(sword, "blade");
  const int16_t box = Place(chest, 7, 7);
  // The blade starts in the chest's second place, so step 1 has to find it inside a container and
  // set that place back to 0.
  module->items[box].Standard()->contents[1] = blade;
  const int16_t stone = Named(MakeStandard(), "stone");
  module->AddItemToTile(stone, 8, 8, 0, TilePositionNorthwest, false);
  // Slot 5 is the action hand. With nohands the stone goes to the first backpack place, although
  // step 3 left the action hand empty. The unknown identifier of step 6 passes the parser and
  // leaves the mouse as it was.
  Start("@1 mouse blade\n@2 swap 0 5\n@3 swap 0 5\n@4 mouse stone\n@5 stow 0 stone nohands\n"
        "@6 mouse nothing\n");
  runner.Step();
  EXPECT_EQ(module->party.mouseItem, blade);
  EXPECT_EQ(module->items[box].Standard()->contents[1], 0);
  runner.Step();
  EXPECT_EQ(member->slots[SlotActionHand], blade);
  EXPECT_EQ(module->party.mouseItem, 0);
  runner.Step();
  EXPECT_EQ(module->party.mouseItem, blade);
  runner.Step();
  // The mouse's former item lies down where the party stands.
  EXPECT_EQ(module->party.mouseItem, stone);
  EXPECT_EQ(Chain(10, 10), std::vector<int16_t>{blade});
  EXPECT_TRUE(Chain(8, 8).empty());
  runner.Step();
  EXPECT_EQ(member->slots[SlotBackpack], stone);
  EXPECT_EQ(module->party.mouseItem, 0);
  runner.Step();
  EXPECT_EQ(module->party.mouseItem, 0);
}

TEST_F(WorldScriptItems, ActionsRunForTheMemberWithThePowerAndItemsConvert) {
  CharacterRecord* member = AddSturdy(1);
  ObjectDefinition* lamp = MakeStandard();
  ObjectDefinition* ash = MakeStandard();
  // The only conversion set here. The script's event 8 must select it for both lamps, the one in a
  // hand and the one on the floor.
  lamp->conversions[ConvertBreak].newObject = ObjectNumber(ash);
  const int16_t held = Named(lamp, "held");
  member->slots[SlotLeftHand] = held;
  const int16_t lying = Named(lamp, "lying");
  module->AddItemToTile(lying, 7, 7, 0, TilePositionSoutheast, false);
  Start("@1 action ACTION_HEAL_CHARACTER member=1 power=30\n@2 action ACTION_HEAL_CHARACTER\n"
        "@3 convert held 8\n@3 convert lying 8\n");
  // Puts the recorder in place of the real handler, so the test sees the arguments and nobody is
  // healed.
  ActionHandlers[Slot("ACTION_HEAL_CHARACTER")] = RecordScriptAction;
  runner.Step();
  EXPECT_EQ(acted.member, member);
  EXPECT_EQ(acted.power, 30);
  // With x, y and position left out, the action gets the party's cell, 10,10, and position 8.
  EXPECT_EQ(std::make_tuple(acted.x, acted.y, acted.position), std::make_tuple(10, 10, 8));
  runner.Step();
  // The second command names no member and no power, and must not inherit those of the first.
  EXPECT_EQ(acted.member, nullptr);
  EXPECT_EQ(acted.power, 0);
  runner.Step();
  // Looks through the slot, and below through the tile, not by the old item numbers, so the check
  // holds whether conversion keeps the item or makes another.
  EXPECT_EQ(module->ItemObject(member->slots[SlotLeftHand]), ash);
  // Exactly one item: the ash takes the lamp's place and does not lie beside it.
  ASSERT_EQ(Chain(7, 7).size(), 1u);
  EXPECT_EQ(module->ItemObject(Chain(7, 7)[0]), ash);
}

class WorldScriptFire : public WorldTriggerFixture {};

// The lever hangs on the south side of 10,9, yet the action must be given 10,10 with the leader's
// position and the party's facing: a fired trigger acts from where the leader stands, not from
// where the lever is.
TEST_F(WorldScriptFire, FireWorksATriggerFromTheLeadersPlaceTheWayThePartyFaces) {
  CharacterRecord* leader = AddSturdy(1);
  module->party.facing = DirectionEast;
  const int16_t target = ActionTarget(Slot("ACTION_HEAL_CHARACTER"));
  const int16_t lever = Place(MakeObject(ObjectKindWall), 10, 9, 0, TilePositionSouth);
  Name(lever, "lever");
  Wire(lever, TriggerActivate, {target});
  Start("@1 fire lever\n@2 fire lever off\n@3 fire nothing\n");
  ActionHandlers[Slot("ACTION_HEAL_CHARACTER")] = RecordScriptAction;
  // The recorder is shared, so what an earlier test left is cleared before the first step.
  acted = ActionArguments{};
  runner.Step();
  EXPECT_EQ(std::make_tuple(acted.x, acted.y, acted.level), std::make_tuple(10, 10, 0));
  EXPECT_EQ(acted.position, module->GetMemberTilePosition(leader));
  EXPECT_EQ(acted.facing, DirectionEast);
  EXPECT_EQ(WallData(lever).switched, 1);
  // Off: DEACTIVATE reaches the action, which does nothing.
  acted = ActionArguments{};
  // Plays steps 2 and 3, so it also covers the identifier that no item has, which must not reach
  // the action either.
  runner.Run(2);
  EXPECT_EQ(acted.action, nullptr);
  EXPECT_EQ(WallData(lever).switched, 0);
}

}  // namespace
