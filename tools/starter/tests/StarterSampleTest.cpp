// The sample dungeon of the starter installation compiles on the
// installation that vyrtool mkdata writes, with nothing a careful author
// would leave in the compile log, not even a warning.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/ObjectRoles.h"
#include "tools/starter/tests/StarterCompileFixture.h"

namespace {

class StarterSampleTest : public StarterCompileFixture {};

TEST_F(StarterSampleTest, TheSampleDungeonCompilesWithoutCriticalErrors) {
  Compile(std::string(VYR_CONTENT_DIR) + "/Modules/Sample.txt");
  EXPECT_EQ(std::vector<std::string>{}, Messages(VyrErrorLogCritical));
  EXPECT_EQ(0, module->compileCriticals);
  EXPECT_EQ(2, module->levelCount);
  EXPECT_EQ(8, module->characterCount);
  EXPECT_NE(nullptr, module->party.members[0]);
  // A player sees the warning count on every start: the sample names every section.
  EXPECT_EQ(std::vector<std::string>{}, Messages(VyrErrorLogWarning));
}

// A saved game offers the oracle's hints that applied where the party
// stood: each hint of the sample must apply on some open cell, or no saved
// game can ever offer it.
TEST_F(StarterSampleTest, EveryHintOfTheSampleAppliesWhereThePartyCanStand) {
  Compile(std::string(VYR_CONTENT_DIR) + "/Modules/Sample.txt");
  ASSERT_EQ(0, module->compileCriticals);
  // The number of open cells of the dungeon where the hint applies.
  const auto openCellsWhere = [this](auto applies) {
    int cells = 0;
    PartyRecord& party = module->party;
    for (int level = 0; level < module->levelCount; ++level) {
      const LevelRecord& record = *module->levels[level];
      for (int y = 0; y < record.height; ++y) {
        for (int x = 0; x < record.width; ++x) {
          if (record.solid[y * record.width + x] != 0) continue;
          party.x = static_cast<uint8_t>(x);
          party.y = static_cast<uint8_t>(y);
          party.level = static_cast<uint8_t>(level);
          if (applies()) ++cells;
        }
      }
    }
    return cells;
  };
  ASSERT_EQ(3, module->creatureHintCount);
  for (int i = 0; i < module->creatureHintCount; ++i) {
    const MonsterHint& hint = *module->creatureHints[i];
    EXPECT_GT(openCellsWhere([&] { return module->MonsterHintApplies(hint); }), 0)
        << hint.pages[0];
  }
  ASSERT_EQ(4, module->locationHintCount);
  for (int i = 0; i < module->locationHintCount; ++i) {
    const LocationHint& hint = *module->locationHints[i];
    EXPECT_GT(openCellsWhere([&] { return module->DungeonHintApplies(hint); }), 0) << hint.title;
  }
  ASSERT_EQ(2, module->objectHintCount);
  for (int i = 0; i < module->objectHintCount; ++i) {
    const ObjectHint& hint = *module->objectHints[i];
    EXPECT_GT(openCellsWhere([&] { return module->ObjectHintApplies(hint); }), 0) << hint.title;
  }
}

// A torch of the sample burns until its charge is spent: a lifetime of its
// own would take it away first, even from the floor where it waits.
TEST_F(StarterSampleTest, TheSamplesTorchesLastUntilTheyBurnDown) {
  Compile(std::string(VYR_CONTENT_DIR) + "/Modules/Sample.txt");
  ASSERT_EQ(0, module->compileCriticals);
  int torches = 0;
  for (int16_t item = 1; item < ItemTableSize; ++item) {
    const ObjectDefinition* type = module->ItemObject(item);
    if (type == nullptr || !HasRole(data.get(), type, ObjectRole::Torch)) continue;
    ++torches;
    EXPECT_EQ(module->items[item].Standard()->lifetime, 0) << item;
  }
  EXPECT_GT(torches, 0);
}

// The default wallset is made after the text is read, so a layout without
// a wallset section of its own can name none; the game then draws the level
// with the first wallset, and the text compiles.
TEST_F(StarterSampleTest, ALayoutAndEmptyItemsCompileOnDefaults) {
  CompileText(
      "[Layout]\nWALLSET=(NULL)\nLIGHT_LEVEL=(500)\nOFFSET=(0,0)\nSIZE=(3,3)\n111\n101\n111\n"
      "[Items]\n");
  EXPECT_EQ(std::vector<std::string>{}, Messages(VyrErrorLogCritical));
  EXPECT_EQ(0, module->compileCriticals);
  EXPECT_EQ(-1, module->levels[0]->wallset);
}

// The checks the compiler makes of ladders and of the fire-pit monster are
// met by the installation's types alone: two stacked levels, the party
// above, and the items of each case.
TEST_F(StarterSampleTest, TheInstallationsTypesMeetTheChecksOfLaddersAndFirePits) {
  struct Case {
    const char* items;
    std::vector<std::string> warnings;
    std::vector<std::string> criticals;
  };
  const Case cases[] = {
      {"down\tWALLITEM_LADDER_DOWN\t1\t0\t0\tSOUTH\nup\tWALLITEM_LADDER_UP\t1\t0\t1\tSOUTH\n", {}, {}},
      {"down\tWALLITEM_LADDER_DOWN\t1\t0\t0\tSOUTH\n",
       {"0: Ladder down does not have a matching ladder up. Expecting ladder up at 1,0,1."},
       {}},
      {"up\tWALLITEM_LADDER_UP\t1\t0\t0\tSOUTH\n",
       {},
       {"0: This ladder is on the highest level and therefore do not lead anywhere. Expecting no ladders up on "
        "level 0."}},
      {"pit\tFLOORITEM_FIRE_PIT\t1\t1\t1\nspirit\tMONSTER_FLAME\t1\t1\t1\tCENTRE\tHEALTH=(200)\n", {}, {}},
      {"spirit\tMONSTER_FLAME\t1\t1\t1\tCENTRE\tHEALTH=(200)\n",
       {"0: Ozmorth does not have a pit. Expecting fire pit on same tile."},
       {}},
  };
  const std::string head =
      "[Main Data]\nNAME=(Roles)\nAUTHOR=(-)\nDATE=(2026)\nENTRANCE=(1,1,0,NORTH)\nIMPORT_TO=(1,1,0,NORTH)\n"
      "END_OF_GAME=(NONE)\nRESTRICT_RUNES=(FALSE)\nRESTRICT_SAVES=(FALSE)\nMAX_PARTY_SIZE=(4)\nAUTO_EQUIP=(TRUE)\n"
      "MAX_TIME=(0)\nREINCARNATE_STATS=(NO_CHANGE)\nREINCARNATE_ATTRS=(SMALL_INCREASE)\n[Layout]\n";
  const std::string level = "WALLSET=(NULL)\nLIGHT_LEVEL=(500)\nOFFSET=(0,0)\nSIZE=(3,3)\n000\n010\n000\n";
  // What every text of these cases gets for what it leaves out.
  const std::vector<std::string> ignored = {"successfully", "No mirror characters", "has no wallset"};
  auto relevant = [&](const std::vector<std::string>& messages) {
    std::vector<std::string> kept;
    for (const std::string& message : messages) {
      const bool ignore = std::any_of(ignored.begin(), ignored.end(), [&](const std::string& part) {
        return message.find(part) != std::string::npos;
      });
      if (!ignore) kept.push_back(message);
    }
    return kept;
  };
  for (const Case& c : cases) {
    module.reset();  // the catalogue forgets what the last text added
    CompileText(head + level + level + "[Items]\n" + c.items);
    EXPECT_EQ(c.criticals, relevant(Messages(VyrErrorLogCritical))) << c.items;
    EXPECT_EQ(c.warnings, relevant(Messages(VyrErrorLogWarning))) << c.items;
  }
}

TEST_F(StarterSampleTest, AnEmptyTextGivesTheDefaultsWarningsAndNoLayoutOrItems) {
  CompileText("");
  EXPECT_EQ((std::vector<std::string>{"0: Could not read [Dungeon Layout] successfully.",
                                      "0: Could not read [Dungeon Items] successfully.",
                                      "0: No levels found in dungeon."}),
            Messages(VyrErrorLogCritical));
  std::vector<std::string> warnings;
  for (const char* section :
       {"Main Data", "Description", "Text Strings", "Audio - Party", "Audio - Runes",
        "Audio - Misc", "Graphics - Menus", "Graphics - Fonts", "Graphics - Utility",
        "Graphics - Entrance", "Graphics - Interface", "Graphics - Inventory",
        "Graphics - Inventory Boxes", "Graphics - Misc", "New - Wallsets"}) {
    warnings.push_back(std::string("0: Could not read [") + section +
                       "] successfully. Using default values.");
  }
  warnings.push_back("0: No mirror characters found - Dungeon rating is being set to maximum.");
  EXPECT_EQ(warnings, Messages(VyrErrorLogWarning));
}

}  // namespace
