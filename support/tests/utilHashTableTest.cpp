#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/utilHashTable.h"

namespace {

TEST(utilHashTable, Lookup3Vectors) {
  const char* text = "Four score and seven years ago";
  EXPECT_EQ(utilHashGetHash("", 0, 0), 0xdeadbeefu);
  EXPECT_EQ(utilHashGetHash(text, strlen(text), 0), 0x17770551u);
  EXPECT_EQ(utilHashGetHash(text, strlen(text), 1), 0xcd628161u);
}

// Keys live in the caller's table; value v names keys[v] (0 is empty).
struct KeyedTable {
  explicit KeyedTable(int bits) : table(bits, 0), keys(1) {}

  // The value of key, adding it when absent; slot is where it ended up.
  int32_t FindOrAdd(const std::string& key, uint32_t* slot = nullptr) {
    uint32_t at = Home(key);
    int32_t v = table.IsKeyInTable(key.data(), key.size());
    while (v != 0 && keys[v] != key) {
      v = table.GetNextValue();
      at = (at + 1) % table.GetSize();
    }
    if (v == 0) {
      v = static_cast<int32_t>(keys.size());
      keys.push_back(key);
      table.AddValue(v);
    }
    if (slot != nullptr) *slot = at;
    return v;
  }

  uint32_t Home(const std::string& key) const {
    return utilHashGetHash(key.data(), key.size(), 0) & (table.GetSize() - 1);
  }

  utilHashTable table;
  std::vector<std::string> keys;
};

// The first key "k0", "k1", ... whose home slot is wanted and that is not avoid.
std::string KeyWithHome(const KeyedTable& t, uint32_t wanted, const std::string& avoid = "") {
  for (int i = 0;; ++i) {
    std::string key = "k" + std::to_string(i);
    if (key != avoid && t.Home(key) == wanted) return key;
  }
}

TEST(utilHashTable, NewTableHoldsFillValue) {
  utilHashTable zeros(4, 0);
  EXPECT_EQ(zeros.GetSize(), 16u);
  EXPECT_EQ(zeros.IsKeyInTable("abc", 3), 0);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(zeros.GetNextValue(), 0);
  utilHashTable minus(0, -1);
  EXPECT_EQ(minus.GetSize(), 1u);
  EXPECT_EQ(minus.IsKeyInTable("", 0), -1);
}

TEST(utilHashTable, CollisionGoesOneSlotOn) {
  KeyedTable t(2);
  std::string first = KeyWithHome(t, 1);
  std::string second = KeyWithHome(t, 1, first);
  uint32_t slot = 9;
  EXPECT_EQ(t.FindOrAdd(first, &slot), 1);
  EXPECT_EQ(slot, 1u);
  EXPECT_EQ(t.FindOrAdd(second, &slot), 2);
  EXPECT_EQ(slot, 2u);
  EXPECT_EQ(t.FindOrAdd(second), 2);
  EXPECT_EQ(t.FindOrAdd(first), 1);
}

TEST(utilHashTable, ProbeWrapsFromLastSlotToSlotZero) {
  KeyedTable t(3);
  std::string first = KeyWithHome(t, 7);
  std::string second = KeyWithHome(t, 7, first);
  uint32_t slot = 9;
  t.FindOrAdd(first);
  EXPECT_EQ(t.FindOrAdd(second, &slot), 2);
  EXPECT_EQ(slot, 0u);
  // Slot 0 holds the second key's value, seen straight after the last slot.
  EXPECT_EQ(t.table.IsKeyInTable(first.data(), first.size()), 1);
  EXPECT_EQ(t.table.GetNextValue(), 2);
  EXPECT_EQ(t.FindOrAdd(second), 2);
}

TEST(utilHashTable, ItemIdentifiersAtFullSize) {
  // The dungeon compiler's use: up to 19999 identifiers in 2^15 slots.
  KeyedTable t(15);
  for (int i = 1; i <= 19999; ++i) ASSERT_EQ(t.FindOrAdd(std::to_string(i * 7)), i);
  for (int i = 19999; i >= 1; --i) ASSERT_EQ(t.FindOrAdd(std::to_string(i * 7)), i);
  EXPECT_EQ(t.keys.size(), 20000u);
}

}  // namespace
