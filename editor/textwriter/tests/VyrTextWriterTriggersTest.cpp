/*
 * Pins the exact text written for the options, operating object, action, targets and condition of
 * a trigger, and for the options of teleporters and shooters. The writers append to a string
 * handed to them, so the helpers start from an empty one on every call. Tests change the shared
 * record, or the module in which names are looked up, and write again, so the order of statements
 * within a test matters.
 */
#include "editor/textwriter/VyrTextWriterTriggers.h"

#include <gtest/gtest.h>

#include <functional>

#include "editor/textwriter/tests/VyrTextWriterFixture.h"
#include "module/VyrModuleItemFields.h"

namespace {

class VyrTextWriterTriggersTest : public VyrTextWriterFixture {
 protected:
  // Zero is not neutral for every field: a probability of 0 is written as PROBABILITY:0, while 100
  // is left out. Tests that expect an empty line rely on this start.
  VyrTextWriterTriggersTest() {
    trigger.operatedBy = -1;
    trigger.direction = DirectionAny;
    trigger.probability = 100;
    trigger.sound = -1;
    ItemFields::SetDefaultCondition(trigger);
  }

  std::string WallOptions(uint8_t alternateState = 0) {
    std::string line;
    SMTDungeonItemWallTriggerOptions(*module, line, trigger, alternateState);
    return line;
  }
  // The hidden writer gets no module, and of the options set in the record it leaves out those for
  // destroying, storing, constant weight and sound.
  std::string HiddenOptions() {
    std::string line;
    SMTDungeonItemWallHiddenTriggerOptions(line, trigger);
    return line;
  }
  std::string FloorOptions() {
    std::string line;
    SMTDungeonItemFloorTriggerOptions(*module, line, trigger);
    return line;
  }
  std::string Condition() {
    std::string line;
    SMTDungeonItemCondition(*module, line, trigger);
    return line;
  }
  std::string Targets() {
    std::string line;
    SMTDungeonItemTargets(*module, line, trigger.targets);
    return line;
  }

  TriggerRecord trigger{};
};

TEST_F(VyrTextWriterTriggersTest, WallTriggerOptionsInTheirOrderAndTheClickLeftOut) {
  // On a wall the click is the default and goes unwritten, whereas -1 is spelled SOUND:NULL.
  // Floors, teleporters and shooters do the reverse: -1 is left out and the click is named.
  trigger.sound = clickSound;
  EXPECT_EQ(WallOptions(), "");
  trigger.sound = -1;
  EXPECT_EQ(WallOptions(), "OPTIONS=(SOUND:NULL)\t");
  trigger.sound = clickSound;
  EXPECT_EQ(WallOptions(1), "OPTIONS=(STATE:B)\t");

  trigger.destroyItem = trigger.storeItem = trigger.disableSelf = trigger.constantWeight = 1;
  trigger.delay = 3;
  trigger.probability = 0;
  trigger.alterLocation = 15;
  trigger.sound = Sound("SOUND_GONG");
  EXPECT_EQ(WallOptions(1),
            "OPTIONS=(DESTROY_ITEM,STORE_ITEM,DISABLE_SELF,CONSTANT_WEIGHT,STATE:B,DELAY:3,"
            "PROBABILITY:0,ALTER_LOCATION:MOVE_WEST,SOUND:SOUND_GONG)\t");
  EXPECT_EQ(HiddenOptions(), "OPTIONS=(DISABLE_SELF,DELAY:3,PROBABILITY:0,ALTER_LOCATION:MOVE_WEST)\t");

  // A delay of 0 or below is never written; an alter-location code beyond the words keeps its key.
  trigger = TriggerRecord{};
  // The fresh record has lost the constructor's values; left at 0, the probability would add
  // PROBABILITY:0 to the line.
  trigger.probability = 100;
  trigger.sound = clickSound;
  trigger.delay = -4;
  trigger.alterLocation = 16;
  EXPECT_EQ(WallOptions(), "OPTIONS=(ALTER_LOCATION:)\t");
  trigger.alterLocation = 0;
  EXPECT_EQ(HiddenOptions(), "");
}

TEST_F(VyrTextWriterTriggersTest, FloorTriggerOptionsAndTheirDirection) {
  EXPECT_EQ(FloorOptions(), "");
  trigger.direction = DirectionSouth;
  EXPECT_EQ(FloorOptions(), "OPTIONS=(DIRECTION:SOUTH)\t");
  for (uint8_t noWord : {4, 6, 255}) {
    trigger.direction = noWord;
    EXPECT_EQ(FloorOptions(), "") << int{noWord};
  }
  trigger.direction = DirectionNorth;
  trigger.disableSelf = trigger.constantWeight = 1;
  trigger.delay = 6;
  trigger.probability = 25;
  trigger.alterLocation = 1;
  trigger.sound = clickSound;
  EXPECT_EQ(FloorOptions(),
            "OPTIONS=(DISABLE_SELF,CONSTANT_WEIGHT,DELAY:6,PROBABILITY:25,"
            "ALTER_LOCATION:ROTATE_CLOCKWISE,SOUND:SOUND_OTHER_CLICK,DIRECTION:NORTH)\t");
}

TEST_F(VyrTextWriterTriggersTest, TeleporterAndShooterOptions) {
  TeleporterRecord teleporter{-1, -1, 0, 100, 5, 5, 0};
  auto options = [&] {
    std::string line;
    SMTDungeonItemTeleporterOptions(*module, line, teleporter);
    return line;
  };
  EXPECT_EQ(options(), "");
  const char* const rotations[] = {"RIGHT", "180", "LEFT", "NORTH", "EAST", "SOUTH", "WEST"};
  for (uint8_t code = 1; code <= 7; ++code) {
    teleporter.rotation = code;
    // Codes count from 1, 0 being no rotation, hence code - 1: code 4 takes the entry at index 3,
    // NORTH.
    EXPECT_EQ(options(), std::string("OPTIONS=(ROTATE:") + rotations[code - 1] + ")\t");
  }
  teleporter.probability = 75;
  teleporter.sound = clickSound;
  teleporter.rotation = 8;  // no word: only the separating comma
  EXPECT_EQ(options(), "OPTIONS=(PROBABILITY:75,SOUND:SOUND_OTHER_CLICK,)\t");

  auto shooter = [&](int32_t charge, int16_t sound, int32_t recharge) {
    std::string line;
    SMTDungeonItemShooterOptions(*module, line, charge, sound, recharge);
    return line;
  };
  EXPECT_EQ(shooter(0, -1, 0), "");
  EXPECT_EQ(shooter(0, clickSound, 0), "OPTIONS=(SOUND:SOUND_OTHER_CLICK)\t");
  EXPECT_EQ(shooter(5, clickSound, 10), "OPTIONS=(CHARGE:5,RECHARGE_TIME:10,SOUND:SOUND_OTHER_CLICK)\t");
  EXPECT_EQ(shooter(0, -1, 4), "OPTIONS=(RECHARGE_TIME:4)\t");
  EXPECT_EQ(shooter(-2, -1, 0), "");
}

TEST_F(VyrTextWriterTriggersTest, OperatedByActionAndTargets) {
  ObjectDefinition* key = Named("MISC_KEY", ObjectKindStandard);
  trigger.operatedBy = Number(key);
  // With neither flag set the text is the same as with on alone. Only over adds a word, and which
  // one depends on whether on is set too.
  const struct {
    uint8_t on, over;
    const char* expected;
  } modes[] = {{1, 0, "OPBY=(MISC_KEY)\t"},
               {0, 1, "OPBY=(MISC_KEY,OVER_ONLY)\t"},
               {1, 1, "OPBY=(MISC_KEY,ON_AND_OVER)\t"},
               {0, 0, "OPBY=(MISC_KEY)\t"}};
  for (const auto& mode : modes) {
    trigger.on = mode.on;
    trigger.over = mode.over;
    std::string line;
    SMTDungeonItemOpBy(*module, line, trigger);
    EXPECT_EQ(line, mode.expected);
  }
  trigger.operatedBy = -1;
  std::string line;
  SMTDungeonItemOpBy(*module, line, trigger);
  EXPECT_EQ(line, "OPBY=(NULL)\t");

  const char* const actions[] = {"NULL", "ACTIVATE", "DEACTIVATE", "TOGGLE", "RELEASE", "DESTROY", "UNKNOWN"};
  // 6 lies one past the last operation that has a word and falls back to UNKNOWN.
  for (uint8_t operation = 0; operation <= 6; ++operation) {
    trigger.operation = operation;
    line.clear();
    SMTDungeonItemAction(line, trigger);
    EXPECT_EQ(line, std::string("ACTION=(") + actions[operation] + ")\t");
  }

  EXPECT_EQ(Targets(), "TARGET=(NULL)\t");
  const int16_t first = Item(key, "first");
  const int16_t second = Item(key, "second");
  // Slots at 0 count as empty and leave no stray commas: filling slots 2 and 5 gives first,second.
  trigger.targets[2] = first;
  trigger.targets[5] = second;
  EXPECT_EQ(Targets(), "TARGET=(first,second)\t");
  int16_t excluded[] = {first, second};
  module->writerExclusions = excluded;
  // The count, not the array's length, says how far the exclusions reach: with 1 only first is
  // dropped, with 2 no target remains and NULL is written.
  module->writerExclusionCount = 1;
  EXPECT_EQ(Targets(), "TARGET=(second)\t");
  module->writerExclusionCount = 2;
  EXPECT_EQ(Targets(), "TARGET=(NULL)\t");
  // The array ends with this test body, before the fixture is destroyed, so the module must let go
  // of it here.
  module->writerExclusions = nullptr;
  module->writerExclusionCount = 0;
}

TEST_F(VyrTextWriterTriggersTest, ConditionOperandsOfEveryType) {
  EXPECT_EQ(Condition(), "");
  // Setting the operator is enough to bring out the condition; both operands still hold the
  // default NUMBER:1.
  trigger.conditionOperator = 2;
  EXPECT_EQ(Condition(), "CONDITION=(NUMBER:1,GREATER_THAN,NUMBER:1)\t");

  ObjectDefinition* troll = Named("MONSTER_TROLL", ObjectKindMonster);
  const int16_t named = Item(Named("MISC_GEM", ObjectKindStandard), "gem");
  CharacterRecord* pooled = Character("CHARACTER_POOLED", 4);
  CharacterRecord* member = Character("CHARACTER_MEMBER", 9);
  // One character goes into the pool and one into the party, so that operand type 5 has to find
  // both; the empty pool slot must be passed over.
  SetPool({nullptr, pooled});
  module->party.members[2] = member;
  module->party.hasLeader = 1;

  const struct {
    uint8_t type;
    int32_t value;
    const char* expected;
  } operands[] = {
      {1, -12, "NUMBER:-12"},
      {2, named, "VALUE:gem"},
      {2, 0, "VALUE:NULL"},
      {2, 70000, "VALUE:NULL"},
      {3, 6, "TRIGGERING:MEMBER_HEALTH"},
      {3, 27, "TRIGGERING:CHARACTER"},
      {3, 99, "TRIGGERING:"},
      {4, 23, "PARTY:DIRECTION"},
      {4, 22, "PARTY:OBJECT_ON_MOUSE"},
      {4, -1, "PARTY:"},
      {5, 4, "CHARACTER:CHARACTER_POOLED"},
      {5, 9, "CHARACTER:CHARACTER_MEMBER"},
      {5, 5, "CHARACTER:"},
      {6, Number(troll), "OBJECT:MONSTER_TROLL"},
      {6, -1, "OBJECT:NULL"},
      {0, 1, "???"},
      {7, 1, "???"},
  };
  for (const auto& operand : operands) {
    std::string line;
    SMTDungeonItemConditionType(*module, line, operand.type, operand.value);
    EXPECT_EQ(line, operand.expected) << int{operand.type} << " " << operand.value;
  }
  const char* const operators[] = {"EQUAL_TO", "NOT_EQUAL_TO", "GREATER_THAN", "GREATER_THAN_OR_EQUAL_TO",
                                   "LESS_THAN", "LESS_THAN_OR_EQUAL_TO", "OR", "AND", "XOR", "NOR", "NAND", ""};
  // Code 11 is one past NAND and writes nothing.
  for (uint8_t code = 0; code <= 11; ++code) {
    std::string line;
    SMTDungeonItemConditionOperation(*module, line, code);
    EXPECT_EQ(line, operators[code]);
  }
  trigger.conditionKindA = 3;
  trigger.conditionValueA = 23;
  trigger.conditionOperator = 7;
  trigger.conditionKindB = 5;
  trigger.conditionValueB = 9;
  EXPECT_EQ(Condition(), "CONDITION=(TRIGGERING:MEMBER_LOAD,AND,CHARACTER:CHARACTER_MEMBER)\t");
}

}  // namespace
