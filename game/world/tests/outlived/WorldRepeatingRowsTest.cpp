// Dungeons whose reactions repeat: a boost that consumes an object of its
// own type for every member, facing conversions that make their own type at
// the end of the chain the tick walks, plates that move the party onto
// plates, and objects that expire into their own type as they are made.
// Each row adds its types and items to the dungeon of OutlivedBase.txt and
// plays its script with the item table checked after every command and
// step: it answers within its reaction budget (WorldReactionBudget.h), and
// nothing it makes is kept nowhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/VyrData.h"
#include "data/VyrDataInit.h"
#include "data/VyrDataNullHost.h"
#include "game/world/WorldReactionBudget.h"
#include "game/world/harness/WorldRecordingHost.h"
#include "game/world/harness/WorldRunner.h"
#include "game/world/harness/WorldTrialTextSplice.h"
#include "module/VyrModule.h"
#include "module/verify/ItemTableCheck.h"
#include "support/tests/TempFolder.h"
#include "support/utilFile.h"
#include "support/utilMaths.h"
#include "support/utilMemory.h"

namespace fs = std::filesystem;

VYR_TRACE_MODULE("WorldRepeatingRowsTest")

namespace {

const std::string RepeatingBase = VYR_TEST_DATA_DIR "/../outlived/OutlivedBase.txt";

struct RepeatingRow {
  const char* name;
  const char* types;  // [New - Objects] lines
  const char* items;  // [Items] lines
  // Whether the row's reactions repeat until an operation's budget is spent.
  bool spendsABudget;
};

// The party steps forward from the text's (4,2) onto (4,1).
constexpr const char* StepOntoThePlate = "@2 party 9 7 0 0\n@3 action ACTION_MOVE_PARTY_FORWARD member=0\n";
constexpr int32_t Ticks = 6;

// A plate at (4,1) that the party works, setting off the wall action make_call.
#define PARTY_PLATE \
  "party_plate\tFLOORITEM_TRIGGER\t4\t1\t0\tOPBY=(PARTY)\tACTION=(ACTIVATE)\tTARGET=(make_call)\n"
#define MAKE_CALL(action, object)                                                            \
  "make_call\tWALLITEM_ACTION\t5\t3\t0\tNORTH\tACTION=(" action "," object ",NULL)\t" \
  "STRENGTH=(100)\n" PARTY_PLATE
#define FACING(direction) \
  "\tCONVERT_" direction "=(NEW_OBJECT:MISC_ROCK,ACTION:ACTION_CREATE_NEW_ON_FLOOR,ACTION_OBJECT1:STONE_FACE)"
// Two plates on each cell of the room, each sending the party to a cell
// drawn nearby: every arrival works two plates.
#define JUMP_PLATES(x, y)                                                                      \
  "jump_" x "_" y "_a\tFLOORITEM_TRIGGER\t" x "\t" y "\t0\tOPBY=(PARTY)\tACTION=(ACTIVATE)\t" \
  "TARGET=(jump_call)\n"                                                                     \
  "jump_" x "_" y "_b\tFLOORITEM_TRIGGER\t" x "\t" y "\t0\tOPBY=(PARTY)\tACTION=(ACTIVATE)\t" \
  "TARGET=(jump_call)\n"

const RepeatingRow RepeatingRows[] = {
    // Each boost makes one for each of the two members and each consumed
    // boosts again: without a bound, a quarter of a million breads.
    {"a boost that consumes an object of its own type for every member",
     "ADD\tFOOD_LOOP\tCLONES=(FOOD_BREAD)\tNAME=(LOOP BREAD)\t"
     "CONVERT_CONSUME=(NEW_OBJECT:NULL,ACTION:ACTION_BOOST_PARTY_BYOBJECT,ACTION_OBJECT1:FOOD_LOOP)\n",
     MAKE_CALL("ACTION_BOOST_PARTY_BYOBJECT", "FOOD_LOOP"), true},
    // Each stone turns to a rock as the party faces and makes another
    // stone at the end of the chain the tick's walk is reading.
    {"facing conversions that make their own type at the end of the walk's chain",
     "ADD\tSTONE_FACE\tCLONES=(MISC_ROCK)\tNAME=(FACE STONE)" FACING("NORTH") FACING("EAST")
         FACING("SOUTH") FACING("WEST") "\n",
     MAKE_CALL("ACTION_CREATE_NEW_ON_FLOOR", "STONE_FACE"), true},
    {"plates that move the party onto plates", "",
     "jump_call\tWALLITEM_ACTION\t4\t3\t0\tNORTH\tACTION=(ACTION_TELEPORT_PARTY,NULL,NULL)\t"
     "STRENGTH=(100)\n" JUMP_PLATES("1", "1") JUMP_PLATES("2", "1") JUMP_PLATES("3", "1")
         JUMP_PLATES("4", "1") JUMP_PLATES("1", "2") JUMP_PLATES("2", "2") JUMP_PLATES("3", "2")
             JUMP_PLATES("4", "2"),
     true},
    // Made on the floor, the stone expires at once into its own type.
    {"an object made expiring into its own type",
     "ADD\tSTONE_SELF\tCLONES=(MISC_ROCK)\tNAME=(SELF STONE)\tPROPERTIES=(DEFAULT_LIFETIME:-1)\t"
     "CONVERT_EXPIRE=(NEW_OBJECT:STONE_SELF)\n",
     MAKE_CALL("ACTION_CREATE_NEW_ON_FLOOR", "STONE_SELF"), false},
    // Its expiry makes another, which expires as it is made, to the
    // conversions' depth cap.
    {"an object made expiring into its own type and making another",
     "ADD\tSTONE_SELF\tCLONES=(MISC_ROCK)\tNAME=(SELF STONE)\tPROPERTIES=(DEFAULT_LIFETIME:-1)\t"
     "CONVERT_EXPIRE=(NEW_OBJECT:STONE_SELF,ACTION:ACTION_CREATE_NEW_ON_FLOOR,ACTION_OBJECT1:STONE_SELF)\n",
     MAKE_CALL("ACTION_CREATE_NEW_ON_FLOOR", "STONE_SELF"), false},
    {"an object made in the air expiring into its own type",
     "ADD\tSTONE_SELF\tCLONES=(MISC_ROCK)\tNAME=(SELF STONE)\tPROPERTIES=(DEFAULT_LIFETIME:-1)\t"
     "CONVERT_EXPIRE=(NEW_OBJECT:STONE_SELF)\n",
     MAKE_CALL("ACTION_CREATE_NEW_IN_AIR", "STONE_SELF"), false},
};

TEST(WorldRepeatingRowsTest, EachAnswersWithinItsBudgetAndKeepsWhatItMakes) {
  std::string base;
  ASSERT_TRUE(FileReadAllText(RepeatingBase.c_str(), &base)) << RepeatingBase;
  TempFolder temp;
  for (const RepeatingRow& row : RepeatingRows) {
    SCOPED_TRACE(row.name);
    const fs::path text = fs::path(temp.Path()) / "row.dungeon.txt";
    std::ofstream(text, std::ios::binary | std::ios::trunc)
        << WorldTrialSplicedText(base, row.types, row.items);
    utilTrackedPtr<VyrData> data(VYR_NEW(VyrData, VyrDataNullHost::Callbacks()));
    ASSERT_EQ(InitAll(*data, VYR_TEST_INSTALLATION), 0);
    utilTrackedPtr<VyrModule> module(VYR_NEW(VyrModule, data.get(), uint8_t{1}));
    ASSERT_EQ(module->LoadModule(text.string().c_str()), 0);
    ASSERT_EQ(module->compileCriticals, 0);
    WorldRecordingHost host;
    WorldRunner runner(host);
    std::string error;
    ASSERT_TRUE(runner.SetScript(StepOntoThePlate, &error)) << error;
    runner.Start(data.get(), module.get(), false);
    RandSetSeed(1);
    const int spentBefore = ReactionBudgetsSpent();
    runner.SetWatch([&](const WorldScriptCommand* command) {
      // The host's log of a repeating row is long and read by no one.
      host.Clear();
      std::string fault;
      const bool consistent = CheckItemTable(*module, &fault);
      EXPECT_TRUE(consistent) << fault << (command != nullptr ? ", after a command" : "")
                              << " at step " << runner.Steps();
      return consistent;
    });
    EXPECT_EQ(runner.Run(Ticks), Ticks) << runner.Ended();
    EXPECT_EQ(ReactionBudgetsSpent() > spentBefore, row.spendsABudget);
  }
}

}  // namespace
