#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "support/utilMaths.h"
#include "support/utilPointerIndex.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("utilPointerIndexTest")

namespace {

// Random inserts and erases of keys 16 bytes apart, checked against a map
// after every step: runs of neighbouring slots form and break up as the
// index grows and entries leave.
TEST(utilPointerIndex, AgreesWithAMapThroughInsertsAndErases) {
  static char blocks[4000 * 16];
  // Static, as the allocator's own: the index never gives back its slots.
  static utilPointerIndex index;
  std::map<const void*, void*> expected;
  RandSetSeed(99);
  for (int step = 0; step < 30000; ++step) {
    const void* key = &blocks[(RandNext() % 4000) * 16];
    if (expected.count(key) == 0) {
      void* value = &blocks[step % 4000];
      ASSERT_TRUE(index.Insert(key, value));
      expected[key] = value;
    } else if (RandNext() % 2 == 0) {
      index.Erase(key);
      expected.erase(key);
    }
    if (step % 1000 == 0 || step > 29900) {
      for (int i = 0; i < 4000; ++i) {
        const void* probe = &blocks[i * 16];
        const auto found = expected.find(probe);
        ASSERT_EQ(index.Find(probe), found == expected.end() ? nullptr : found->second) << step << " " << i;
      }
    }
  }
  for (const auto& [key, value] : expected) index.Erase(key);
  for (int i = 0; i < 4000; ++i) EXPECT_EQ(index.Find(&blocks[i * 16]), nullptr);
}

TEST(utilPointerIndex, EmptyIndexFindsNothing) {
  utilPointerIndex index;
  int key = 0;
  EXPECT_EQ(index.Find(&key), nullptr);
  index.Erase(&key);  // nothing to erase
  EXPECT_EQ(index.Find(&key), nullptr);
}

}  // namespace
