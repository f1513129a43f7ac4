/*
 * Checks how item lines are converted when a real module answers the converter's questions. Each
 * test prepares levels, the identifier counter or characters on the module, hands one piece of
 * text to a method of convert together with queries, and compares the values written, the module's
 * state and the messages logged. The module and the identifier table are shared by all calls
 * within a test, so a number given to an identifier by one call is found again by the next.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "module/VyrModuleConvertQueries.h"
#include "module/tests/NewTestRecord.h"
#include "module/tests/VyrModuleFixture.h"
#include "support/tests/TempFolder.h"
#include "support/utilFileConfig.h"
#include "support/utilHashTable.h"

VYR_TRACE_MODULE("VyrModuleConvertQueriesTest")

namespace {

// The converters of item lines over a real module and identifier table.
class VyrModuleConvertQueriesTest : public VyrModuleFixture {
 protected:
  VyrModuleConvertQueriesTest()
      : table(utilNewTracked<utilHashTable>("test", "table", __LINE__, 15, 0)),
        queries(module.get(), table.get()) {
    OpenLog();
  }

  // The line goes through a file because the converter reads its fields from an open
  // utilFileConfig, split at tabs. The outputs start at 0, so a result of 255 must have been
  // written by the converter.
  std::vector<uint8_t> Coordinates(const std::string& line) {
    utilFileConfig file;
    EXPECT_EQ(file.Open(folder.Write("items.txt", line + "\n").c_str(), "\t"), 0);
    convert->GetNextLine(&file);
    uint8_t x = 0, y = 0, level = 0;
    convert->CTDungeonCoordinates(&file, queries, &x, &y, &level);
    return {x, y, level};
  }

  // A character with a unique ID and a pool index, owned by whoever holds it.
  CharacterRecord* Character(const char* uniqueId, int16_t poolIndex) {
    // A name that already has an ID keeps it, which lets two records share CHAR_BOTH; Id is called
    // only when the lookup gives a negative number. A null name leaves the record without an ID,
    // as -1.
    CharacterRecord* character = NewTestCharacter();
    character->uniqueId = uniqueId != nullptr ? convert->GetUIDFromString(uniqueId) : -1;
    if (uniqueId != nullptr && character->uniqueId < 0) character->uniqueId = Id(uniqueId);
    character->poolIndex = poolIndex;
    return character;
  }

  TempFolder folder;
  // Declared before queries, because members are initialised in declaration order and queries is
  // built from table.get().
  utilTrackedPtr<utilHashTable> table;
  VyrModuleConvertQueries queries;
};

TEST_F(VyrModuleConvertQueriesTest, ItemPlacesAreCheckedAgainstTheModulesLevels) {
  AddLevel(42, 42);  // text size 32 x 32
  AddLevel(20, 30);  // text size 10 x 20
  // Text coordinates count from the first inner cell: with a border of 5, 31 becomes 36, and 42 -
  // 2 * 5 = 32 makes 31 the last valid value.
  EXPECT_EQ(Coordinates("31\t31\t0"), (std::vector<uint8_t>{36, 36, 0}));
  EXPECT_EQ(Coordinates("9\t19\t1"), (std::vector<uint8_t>{14, 24, 1}));
  EXPECT_TRUE(Criticals().empty());
  // The first value past the end. One bad part turns all three outputs into 255.
  EXPECT_EQ(Coordinates("10\t0\t1"), (std::vector<uint8_t>{255, 255, 255}));
  EXPECT_EQ(Coordinates("0\t0\t2"), (std::vector<uint8_t>{255, 255, 255}));
  EXPECT_EQ(Criticals(),
            (std::vector<std::string>{"Level x-coordinate (10) beyond level limits (0 to 9).",
                                      "Level number (2) beyond dungeon limits (0 to 1)."}));
}

TEST_F(VyrModuleConvertQueriesTest, ItemListsNumberIdentifiersOnFirstMention) {
  module->lastIdentifierSlot = 7;
  int16_t targets[ConvertTargetCount];
  // The counter stands at 7, so the first 1000 gets 8 and door gets 9; the second 1000 finds 8
  // again, and the five unnamed targets become 0.
  convert->CTTargets("TARGET=(1000,door,1000)", queries, targets);
  EXPECT_EQ(std::vector<int16_t>(targets, targets + ConvertTargetCount),
            (std::vector<int16_t>{8, 9, 8, 0, 0, 0, 0, 0}));
  EXPECT_STREQ(module->items[9].identifier, "door");
  int16_t carried[ConvertCarriedCount] = {};
  convert->CTOptionCarrying("CARRYING=(door,sword)", queries, carried);
  EXPECT_EQ(carried[0], 9);
  EXPECT_EQ(carried[1], 10);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(VyrModuleConvertQueriesTest, AFullItemTableStoresNoItemAndReportsOnce) {
  module->lastIdentifierSlot = ItemTableSize - 1;
  int16_t contents[4] = {5, 5, 5, 5};
  convert->CTOptionHolds("HOLDS=(NULL,gem)", queries, 4, contents);
  // NULL and the gem that found no free number both store 0, not -1. Slots past the end of the
  // list keep their 5.
  EXPECT_EQ(std::vector<int16_t>(contents, contents + 4), (std::vector<int16_t>{0, 0, 5, 5}));
  EXPECT_EQ(Criticals(), std::vector<std::string>{
                             "Too many items specified. Expecting a total of 20000 or fewer."});
}

TEST_F(VyrModuleConvertQueriesTest, ConditionsFindCharactersInThePoolFirstThenInTheParty) {
  VYR_MALLOC(module->characters, sizeof(CharacterRecord*) * 3, VyrCategoryCharacter);
  // The search has to step over an empty pool slot and a record without an ID.
  module->characters[0] = nullptr;
  module->characters[1] = Character(nullptr, 1);
  module->characters[2] = Character("CHAR_BOTH", 2);
  module->characterCount = 3;
  module->party.members[1] = Character("CHAR_MEMBER", 6);
  module->party.members[2] = Character("CHAR_BOTH", 7);
  ConvertCondition condition{};
  convert->CTCondition("CONDITION=(CHARACTER:CHAR_BOTH,EQUAL_TO,CHARACTER:CHAR_MEMBER)", queries,
                       &condition);
  EXPECT_EQ(condition.kindA, 5);
  // CHAR_BOTH has index 2 in the pool and 7 in the party, so 2 shows that the pool wins.
  EXPECT_EQ(condition.valueA, 2);
  EXPECT_EQ(condition.kindB, 5);
  EXPECT_EQ(condition.valueB, 6);
  EXPECT_TRUE(host.messages.empty());
  int32_t poolIndex = 99;
  EXPECT_FALSE(queries.CharacterPoolIndex("CHAR_NONE", &poolIndex));
  // A failed lookup leaves the output as it was.
  EXPECT_EQ(poolIndex, 99);
}

TEST_F(VyrModuleConvertQueriesTest, ConditionValuesNumberItemsThroughTheModule) {
  module->lastIdentifierSlot = 7;
  ConvertCondition condition{};
  convert->CTCondition("CONDITION=(VALUE:1000,EQUAL_TO,NUMBER:0)", queries, &condition);
  EXPECT_EQ(condition.kindA, 2);
  EXPECT_EQ(condition.valueA, 8);
  EXPECT_STREQ(module->items[8].identifier, "1000");
}

}  // namespace
