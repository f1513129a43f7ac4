// The test programs' command lines: each name read into its place, and a
// line with a name nobody gave, a missing value or a number out of range
// refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/utilCommandLine.h"

namespace {

struct Read {
  std::string work = "work";
  int64_t seeds = 7;
  std::vector<std::string> dungeons;
  bool mirrors = false;
  bool ok = false;
};

Read ReadLine(std::vector<const char*> words) {
  Read read;
  words.insert(words.begin(), "program");
  read.ok = utilCommandLine()
                .Text("--work", &read.work)
                .Number("--seeds", &read.seeds)
                .Each("--dungeon", [&read](const std::string& d) { read.dungeons.push_back(d); })
                .Flag("--mirrors", [&read] { read.mirrors = true; })
                .Read(static_cast<int>(words.size()), words.data());
  return read;
}

TEST(utilCommandLine, EachNameGoesToItsPlace) {
  const Read read = ReadLine({"--dungeon", "a.txt", "--mirrors", "--seeds", "4294967295",
                              "--dungeon", "b.txt", "--work", "w1", "--work", "w2"});
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.work, "w2");
  EXPECT_EQ(read.seeds, 4294967295);
  EXPECT_EQ(read.dungeons, (std::vector<std::string>{"a.txt", "b.txt"}));
  EXPECT_TRUE(read.mirrors);

  const Read none = ReadLine({});
  EXPECT_TRUE(none.ok);
  EXPECT_EQ(none.seeds, 7);
  EXPECT_FALSE(none.mirrors);
}

TEST(utilCommandLine, WhatNoNameTakesIsRefused) {
  const std::vector<std::vector<const char*>> lines = {
      {"--frames", "3"},          // a name nobody gave
      {"--seeds"},                // its value missing
      {"--work"},
      {"--seeds", "-1"},          // numbers from 0
      {"--seeds", "4294967296"},  // to 32 bits
      {"--seeds", "99999999999999999999"},
      {"--seeds", "7x"},
      {"--seeds", ""},
      {"--mirrors", "yes"},  // a flag takes no value
  };
  for (const auto& line : lines) {
    SCOPED_TRACE(line[0] + std::string(" ") + (line.size() > 1 ? line[1] : ""));
    EXPECT_FALSE(ReadLine(line).ok);
  }
}

}  // namespace
