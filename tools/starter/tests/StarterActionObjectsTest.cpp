// The objects the installation's actions are given, as a dungeon on the
// starter installation names them: what compiles, and the one text the
// compile keeps for what does not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/starter/tests/StarterCompileFixture.h"

namespace {

class StarterActionObjectsTest : public StarterCompileFixture {
 protected:
  // One open cell with an action wall item north of it, after the
  // sections given.
  void CompileAction(const std::string& sections, const std::string& action) {
    // A catalogue of its own: a dungeon's resources stay registered in the last.
    module.reset();
    data.reset(utilNewTracked<VyrData>("StarterActionObjectsTest", "CompileAction", __LINE__,
                                       VyrDataRecordingHost::Callbacks()));
    CompileText(sections +
                "[Layout]\nWALLSET=(NULL)\nLIGHT_LEVEL=(500)\nOFFSET=(0,0)\nSIZE=(3,3)\n"
                "000\n010\n000\n"
                "[Items]\nlamp\tWALLITEM_ACTION\t1\t0\t0\tSOUTH\tACTION=(" +
                action + ")\tSTRENGTH=(50)\n");
  }
  // The critical messages without their line numbers.
  std::vector<std::string> Criticals() const {
    std::vector<std::string> texts;
    for (const std::string& line : Messages(VyrErrorLogCritical)) {
      texts.push_back(line.substr(line.find(": ") + 2));
    }
    return texts;
  }
};

TEST_F(StarterActionObjectsTest, ActionsCompileWithTheObjectsTheirHandlersTake) {
  // A type of the dungeon's own whose use runs the action with type A.
  const auto useRuns = [](const char* action, const char* object) {
    return std::string("[New - Objects]\nADD\tBREAD_CHARM\tCLONES=(FOOD_BREAD)\tNAME=(CHARM)\t"
                       "CONVERT_USE=(ACTION:") +
           action + ",ACTION_OBJECT1:" + object + ",ACTION_OBJECT2:NULL)\n";
  };
  const std::string wall = "Object \"WALLITEM_ACTION\" (action \"";
  struct Case {
    std::string sections;
    std::string action;
    std::vector<std::string> criticals;
  };
  const Case cases[] = {
      // The fuse without a spell still ends the game; another kind's burst
      // is skipped in play.
      {"", "ACTION_FUSE,NULL,NULL", {}},
      {"", "ACTION_FUSE,FOOD_BREAD,NULL", {}},
      {useRuns("ACTION_FUSE", "FOOD_BREAD"), "ACTION_LIGHT,NULL,NULL", {}},
      // A monster type matches nothing carried: put down, nothing drops.
      {useRuns("ACTION_PUTDOWN_OBJECT_TILE", "MONSTER_TROLL"), "ACTION_LIGHT,NULL,NULL", {}},
      {useRuns("ACTION_PUTDOWN_OBJECT_TILE_INFRONT", "MONSTER_TROLL"), "ACTION_LIGHT,NULL,NULL",
       {}},
      // A door made in a hand: of the tests that fail, the last one's text
      // remains.
      {"",
       "ACTION_CREATE_NEW_IN_HAND,DOOR_WOODEN,FOOD_BREAD",
       {wall + "ACTION_CREATE_NEW_IN_HAND\") secondary action object will be ignored. Expecting "
               "no object."}},
      {useRuns("ACTION_CREATE_NEW_IN_HAND", "DOOR_WOODEN"),
       "ACTION_LIGHT,NULL,NULL",
       {"Object \"BREAD_CHARM\" (action \"ACTION_CREATE_NEW_IN_HAND\") must have a primary action "
        "object. Expecting a standard object."}},
  };
  for (const Case& c : cases) {
    CompileAction(c.sections, c.action);
    EXPECT_EQ(Criticals(), c.criticals) << c.sections << c.action;
  }
}

}  // namespace
