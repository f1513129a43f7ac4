/*
 * Checks how item identifiers in text are turned into numbers of item slots. The first mention of
 * an identifier takes the next free number and stores the name in that slot, and the hash table
 * makes later mentions return the same number. The table, the item slots and lastIdentifierSlot
 * have to agree, so the tests also disturb one of them by hand.
 */
#include <gtest/gtest.h>

#include "module/tests/VyrModuleFixture.h"
#include "support/utilHashTable.h"

VYR_TRACE_MODULE("VyrModuleIdentifiersTest")

namespace {

class VyrModuleIdentifiersTest : public VyrModuleFixture {
 protected:
  VyrModuleIdentifiersTest()
      : table(utilNewTracked<utilHashTable>("test", "table", __LINE__, 15, 0)) {
    OpenLog();
  }

  // Passes lastIdentifierSlot itself, which the lookup raises for each new identifier.
  int16_t Number(const char* identifier) {
    return GetItemnoFromIdentifier(convert, table.get(), module->items, module->lastIdentifierSlot,
                                   identifier);
  }

  utilTrackedPtr<utilHashTable> table;
};

TEST_F(VyrModuleIdentifiersTest, NoneNeedsNoNumber) {
  EXPECT_EQ(Number("NULL"), 0);
  EXPECT_EQ(Number("0"), 0);
  EXPECT_EQ(module->lastIdentifierSlot, 0);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(VyrModuleIdentifiersTest, FirstMentionsNumberAscending) {
  module->lastIdentifierSlot = 7;
  EXPECT_EQ(Number("1000"), 8);  // a reference before the definition
  EXPECT_EQ(Number("door"), 9);
  EXPECT_EQ(Number("1000"), 8);   // the definition gets the same number
  EXPECT_EQ(Number("Door"), 10);  // identifiers are case-sensitive
  // Only the exact text "0" means none; "00" is an ordinary identifier.
  EXPECT_EQ(Number("00"), 11);
  EXPECT_EQ(module->lastIdentifierSlot, 11);
  EXPECT_STREQ(module->items[8].identifier, "1000");
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(VyrModuleIdentifiersTest, SlotsWithAnIdentifierAreSkipped) {
  // Fills slot 1 without telling the table or the counter, so the search for a free slot starts at
  // 1 and has to move on to 2.
  Allocate(module->items[1].identifier, 2, VyrCategoryItemData);
  strcpy(module->items[1].identifier, "x");
  EXPECT_EQ(Number("first"), 2);
  EXPECT_EQ(module->lastIdentifierSlot, 1);  // counts identifiers, not slots
  EXPECT_EQ(Number("second"), 3);
  // "x" was never entered in the table: it is numbered anew.
  EXPECT_EQ(Number("x"), 4);
}

TEST_F(VyrModuleIdentifiersTest, AFullTableIsReportedOnce) {
  // Leaves one free slot, 19999.
  module->lastIdentifierSlot = ItemTableSize - 2;
  EXPECT_EQ(Number("last"), ItemTableSize - 1);
  EXPECT_EQ(Number("one too many"), -1);
  // A full table still resolves names it already knows.
  EXPECT_EQ(Number("last"), ItemTableSize - 1);
  EXPECT_EQ(
      Criticals(),
      (std::vector<std::string>{"Too many items specified. Expecting a total of 20000 or fewer."}));
}

}  // namespace
