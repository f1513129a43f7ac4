// Operations that outlive what they act on: in the middle of each, a
// trigger or a conversion sends its member into a mirror or destroys the
// container whose places it walks. Each row adds its items to the dungeon
// of OutlivedBase.txt and replays its script as the world's random driver
// does, in a process of its own with the item table checked after every
// command and step, so that a sanitizer's report fails the row; a row may
// name a line the run must tell. Each row is then swept by the departure
// sweep (game/world/harness/WorldDepartureSweep.h).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "data/VyrData.h"
#include "data/VyrDataInit.h"
#include "data/VyrDataNullHost.h"
#include "game/world/tests/driver/WorldDriverRun.h"
#include "game/world/tests/driver/WorldDriverScript.h"
#include "module/VyrModule.h"
#include "support/utilMemory.h"

namespace fs = std::filesystem;

VYR_TRACE_MODULE("WorldOutlivedRowsTest")

namespace {

const std::string BaseText = VYR_TEST_DATA_DIR "/../outlived/OutlivedBase.txt";
// The sweep's stride in make test.
constexpr int64_t DefaultStride = 8;

// Its [Items] lines go after the base's; the script's coordinates are
// stored ones (the text's plus 5). What the run must tell, when given: a
// line of the host's calls ("host: @STEP CALL ...") or of the run's end
// ("driver: ended in state S: NAME health H ...").
struct Row {
  const char* name;
  const char* items;
  const char* script;
  int32_t ticks;
  const char* expect = nullptr;
};

// A wall item at the far wall that sends the leader into the spare mirror.
#define LEAVE_CALL                                                                  \
  "leave_call\tWALLITEM_ACTION\t5\t3\t0\tNORTH\t"                                   \
  "ACTION=(ACTION_REMOVE_CHARACTER_FROM_PARTY,MIRROR_SPARE,NULL)\tSTRENGTH=(100)\n"
// A plate at a cell of the text that sends the leader away when remains fall on it.
#define BONES_PLATE(x, y) \
  "bones_plate\tFLOORITEM_TRIGGER\t" x "\t" y "\t0\tOPBY=(MISC_BONES)\tACTION=(ACTIVATE)\tTARGET=(leave_call)\n"

const Row Rows[] = {
    // The bump's first blow kills Calla in front, whose remains send the
    // leader away before the second blow falls on it.
    {"a bump's second blow", LEAVE_CALL BONES_PLATE("2", "1"),
     "@2 party 8 6 0 0\n@3 damage 0 10000 3\n@5 mirror mirror_calla resurrect 100\n"
     "@7 party 7 6 0 0\n@9 damage 2 3780 3\n@11 move 1\n",
     15},
    // The step's stamina cost kills the leader, whose remains send it away
    // while the step's loop still reads its rates.
    {"a step that kills the leader", LEAVE_CALL BONES_PLATE("2", "2"),
     "@2 party 7 7 0 0\n@3 tile 7 7 0 4500 11\n@3 damage 0 5989 3\n@3 move 1\n", 8},
    // Combining what the left hand holds sends the member away before the
    // action hand's turn.
    {"a combine of both hands",
     "stone_parting\tSTONE_PARTING\t2\t2\t0\tSOUTHEAST\n"
     "stone_bright\tSTONE_BRIGHT\t2\t2\t0\tSOUTHEAST\n",
     "@2 mouse stone_parting\n@2 swap 0 4\n@2 mouse stone_bright\n@2 swap 0 5\n"
     "@3 action ACTION_COMBINE member=0 typeA=STONE_PARTING typeB=STONE_BRIGHT\n",
     6},
    // Eating the object the boost makes sends the member away before its
    // stats are worked out.
    {"a boost by a consumed object", "",
     "@3 action ACTION_BOOST_CHARACTER_BYOBJECT member=0 typeA=FOOD_PARTING power=5\n", 6},
    // A troll's blow kills the leader, whose remains send it away before
    // the attack poisons and turns it.
    {"a monster's blow", LEAVE_CALL BONES_PLATE("2", "1") "troll\tMONSTER_TROLL\t3\t1\t0\tNORTHWEST\tHEALTH=(1000)\n",
     "@2 party 7 6 0 1\n@3 damage 0 5900 3\n@3 damage 1 4400 3\n", 120},
    // The first arrow swapped for a warden lands it on the party's plate,
    // which destroys the quiver whose places the swap still walks.
    {"a swap over a quiver's places",
     "quiver\tCONTAINER_QUIVER\t3\t2\t0\tSOUTHEAST\tHOLDS=(arrow_a,arrow_b)\n"
     "arrow_a\tWEAPON_ARROW\t-1\t-1\t-1\tCENTRE\n"
     "arrow_b\tWEAPON_ARROW\t-1\t-1\t-1\tCENTRE\n"
     "swap_call\tWALLITEM_ACTION\t5\t3\t0\tNORTH\t"
     "ACTION=(ACTION_SWAP_GLOBAL,CONTAINER_QUIVER,NULL)\tSTRENGTH=(100)\n"
     "warden_plate\tFLOORITEM_TRIGGER\t2\t2\t0\tOPBY=(MONSTER_WARDEN)\tACTION=(ACTIVATE)\t"
     "TARGET=(swap_call)\n",
     "@2 party 7 7 0 0\n"
     "@3 action ACTION_SWAP_TILE typeA=WEAPON_ARROW typeB=MONSTER_WARDEN x=8 y=7 level=0\n",
     6},
    // The member's step presses a plate whose first target sends it away;
    // the second target's blow must not be handed the gone member.
    {"a trigger's later target after its member left",
     LEAVE_CALL "hurt_call\tWALLITEM_ACTION\t4\t3\t0\tNORTH\t"
                "ACTION=(ACTION_DAMAGE_BYMONSTER_HEALTH,NULL,NULL)\tSTRENGTH=(100)\n"
                "party_plate\tFLOORITEM_TRIGGER\t4\t1\t0\tOPBY=(PARTY)\tACTION=(ACTIVATE)\t"
                "TARGET=(leave_call,hurt_call)\n",
     "@2 party 9 7 0 0\n@3 action ACTION_MOVE_PARTY_FORWARD member=0\n", 6},
    // The plate's first target sends the member away; the relay it fires
    // next asks the member's health in its condition.
    {"a trigger's condition after its member left",
     LEAVE_CALL "party_plate\tFLOORITEM_TRIGGER\t4\t1\t0\tOPBY=(PARTY)\tACTION=(ACTIVATE)\t"
                "TARGET=(leave_call,health_relay)\n"
                "health_relay\tWALLITEM_RELAY\t3\t3\t0\tNORTH\t"
                "CONDITION=(TRIGGERING:MEMBER_HEALTH,GREATER_THAN,NUMBER:0)\tACTION=(ACTIVATE)\t"
                "TARGET=(leave_call)\n",
     "@2 party 9 7 0 0\n@3 action ACTION_MOVE_PARTY_FORWARD member=0\n", 6},
    // The troll's first dropped stone presses a plate that kills every
    // monster, the troll too, while its death still walks what it carried.
    {"a monster's drop that ends the monster",
     "troll\tMONSTER_TROLL\t3\t1\t0\tNORTHWEST\tHEALTH=(1000)\tCARRYING=(stone_a,stone_b)\n"
     "stone_a\tMISC_ROCK\t-1\t-1\t-1\tCENTRE\n"
     "stone_b\tMISC_ROCK\t-1\t-1\t-1\tCENTRE\n"
     "kill_call\tWALLITEM_ACTION\t4\t3\t0\tNORTH\t"
     "ACTION=(ACTION_KILL_ALL_MONSTERS,NULL,NULL)\tSTRENGTH=(100)\n"
     "stone_plate\tFLOORITEM_TRIGGER\t3\t1\t0\tOPBY=(MISC_ROCK)\tACTION=(ACTIVATE)\t"
     "TARGET=(kill_call)\n",
     "@3 action ACTION_KILL_ALL_MONSTERS\n", 6},
    // The throw's conversion sends the thrower away before the throw's
    // experience is counted.
    {"a throw that sends the thrower away", "stone_leaving\tSTONE_LEAVING\t2\t2\t0\tSOUTHEAST\n",
     "@2 party 7 6 0 0\n@2 mouse stone_leaving\n@3 throw 0\n", 6},
    // The tile's move steps the quiver a corner at a time: the first step
    // lands it on a plate that takes it into the mouse hand, and the second
    // must not link it on the tile again.
    {"a whole-tile move whose first step's plate takes the object",
     "quiver\tCONTAINER_QUIVER\t3\t1\t0\tSOUTHEAST\n"
     "mouse_call\tWALLITEM_ACTION\t5\t3\t0\tNORTH\t"
     "ACTION=(ACTION_MOVE_TILE_TO_MOUSE,NULL,NULL)\tSTRENGTH=(100)\n"
     "quiver_plate\tFLOORITEM_TRIGGER\t4\t1\t0\tOPBY=(CONTAINER_QUIVER)\tACTION=(ACTIVATE)\t"
     "TARGET=(mouse_call)\n",
     "@3 action ACTION_MOVE_TILE_EAST x=8 y=6 level=0\n", 6},
    // The quiver taken into the mouse hand leaves a plate, whose release
    // fills the hand with the arrow first: neither may be lost.
    {"a take into the mouse hand whose plate fills the hand",
     "quiver\tCONTAINER_QUIVER\t2\t1\t0\tSOUTHEAST\n"
     "arrow\tWEAPON_ARROW\t2\t1\t0\tSOUTHEAST\n"
     "mouse_call\tWALLITEM_ACTION\t5\t3\t0\tNORTH\t"
     "ACTION=(ACTION_MOVE_TILE_TO_MOUSE,NULL,NULL)\tSTRENGTH=(100)\n"
     "quiver_plate\tFLOORITEM_TRIGGER\t3\t1\t0\tOPBY=(CONTAINER_QUIVER)\tACTION=(DEACTIVATE)\t"
     "TARGET=(mouse_call)\tOPTIONS=(CONSTANT_WEIGHT)\n",
     "@2 action ACTION_MOVE_TILE_EAST x=7 y=6 level=0\n"
     "@3 action ACTION_MOVE_TILE_TO_MOUSE x=8 y=6 level=0\n",
     6},
    // Dara's mirror moves the party onto a plate that sends each member
    // into a spare mirror, Dara, the new champion, last: her stats, the
    // leading and the casting must not be written into her record once
    // she left.
    {"a mirror's trigger that sends the new champion away",
     LEAVE_CALL
     "mirror_dara\tMIRROR_CALLA\t2\t0\t0\tSOUTH\tHOLDS=(CHARACTER_DARA)\tACTION=(ACTIVATE)\t"
     "TARGET=(east_call)\n"
     "east_call\tWALLITEM_ACTION\t4\t3\t0\tNORTH\tACTION=(ACTION_MOVE_PARTY_EAST,NULL,NULL)\t"
     "STRENGTH=(100)\n"
     "each_plate\tFLOORITEM_TRIGGER\t3\t1\t0\tOPBY=(EACH_PARTY_MEMBER)\tACTION=(ACTIVATE)\t"
     "TARGET=(leave_call)\n"
     "mirror_spare2\tMIRROR_SPARE\t4\t0\t0\tSOUTH\tHOLDS=(NULL)\n"
     "mirror_spare3\tMIRROR_SPARE\t3\t3\t0\tNORTH\tHOLDS=(NULL)\n",
     "@2 party 7 6 0 0\n@3 mirror mirror_dara resurrect 100\n", 6},
    // Eating bread whose health bonus kills the eater, whose remains send
    // the leader (the eater) away: the bread's poison must not be added to
    // the departed record.
    {"a food that kills its eater, whose remains send it away",
     LEAVE_CALL BONES_PLATE("2", "1") "food_deadly\tFOOD_DEADLY\t2\t2\t0\tSOUTHEAST\n",
     "@2 party 7 6 0 0\n@2 mouse food_deadly\n@3 eat 0\n", 6},
    // A potion whose food bonus starves its drinker to death: the remains
    // send it away before the potion's health bonus reads its maximum.
    {"a potion that starves its drinker, whose remains send it away",
     LEAVE_CALL BONES_PLATE("2", "1")
     "potion_starving\tPOTION_STARVING\t2\t2\t0\tSOUTHEAST\tCHARGE=(10)\n",
     "@2 party 7 6 0 0\n@2 mouse potion_starving\n@3 eat 0\n", 6},
    // Bryn lies dead; Arden dies in a mail whose unequip conversion sends
    // him away as his belongings fall: the party left is dead and the game
    // ends.
    {"a dying member whose dropped mail sends it away, the rest dead",
     "mail_parting\tMAIL_PARTING\t2\t2\t0\tSOUTHEAST\n",
     "@2 damage 1 10000 3\n@2 mouse mail_parting\n@2 swap 0 1\n@3 damage 0 10000 3\n", 6,
     "driver: ended in state 202:"},
    // Bryn lies dead; the last living member is sent away by an action:
    // the party left is dead and the game ends.
    {"the last living member sent away, the rest dead", LEAVE_CALL,
     "@2 damage 1 10000 3\n@3 action ACTION_REMOVE_CHARACTER_FROM_PARTY member=0 "
     "typeA=MIRROR_SPARE\n",
     6, "driver: ended in state 202:"},
    // The plate's first target sends the member away; the relay it fires
    // next queues a blow for the member, which must neither keep the gone
    // member past the settle point that frees it nor strike anybody, as the
    // same blow without a delay does: not the new leader.
    {"a delayed blow for a member who left strikes nobody",
     LEAVE_CALL "hurt_call\tWALLITEM_ACTION\t4\t3\t0\tNORTH\t"
                "ACTION=(ACTION_DAMAGE_BYMONSTER_HEALTH,NULL,NULL)\tSTRENGTH=(100)\n"
                "party_plate\tFLOORITEM_TRIGGER\t4\t1\t0\tOPBY=(PARTY)\tACTION=(ACTIVATE)\t"
                "TARGET=(leave_call,later_relay)\n"
                "later_relay\tWALLITEM_RELAY\t3\t3\t0\tNORTH\tACTION=(ACTIVATE)\t"
                "TARGET=(hurt_call)\tOPTIONS=(DELAY:2)\n",
     "@2 party 9 7 0 0\n@3 action ACTION_MOVE_PARTY_FORWARD member=0\n", 10,
     "driver: ended in state 50: BRYN health 4500"},
    // The same blow queued before the member leaves.
    {"a delayed blow queued before its member left strikes nobody",
     LEAVE_CALL "hurt_call\tWALLITEM_ACTION\t4\t3\t0\tNORTH\t"
                "ACTION=(ACTION_DAMAGE_BYMONSTER_HEALTH,NULL,NULL)\tSTRENGTH=(100)\n"
                "party_plate\tFLOORITEM_TRIGGER\t4\t1\t0\tOPBY=(PARTY)\tACTION=(ACTIVATE)\t"
                "TARGET=(later_relay,leave_call)\n"
                "later_relay\tWALLITEM_RELAY\t3\t3\t0\tNORTH\tACTION=(ACTIVATE)\t"
                "TARGET=(hurt_call)\tOPTIONS=(DELAY:2)\n",
     "@2 party 9 7 0 0\n@3 action ACTION_MOVE_PARTY_FORWARD member=0\n", 10,
     "driver: ended in state 50: BRYN health 4500"},
    // An attack whose method sends its member away still sounds.
    {"an attack whose action sends its member away", "",
     "@3 attack 0 ATTACK_METHOD_PARTING\n", 6, "MakeSoundXYZ SOUND_ATTACK_SWING"},
};

std::string ReadText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// A row's dungeon loaded, its script read.
class LoadedRow {
 public:
  LoadedRow(const fs::path& folder, const std::string& base, const Row& row) {
    const fs::path text = folder / "row.dungeon.txt";
    std::ofstream(text, std::ios::binary | std::ios::trunc) << base << row.items;
    data_.reset(VYR_NEW(VyrData, VyrDataNullHost::Callbacks()));
    if (InitAll(*data_, VYR_TEST_INSTALLATION) != 0) {
      fault_ = "the installation does not load";
      return;
    }
    module_.reset(VYR_NEW(VyrModule, data_.get(), uint8_t{1}));
    if (module_->LoadModule(text.string().c_str()) != 0 || module_->compileCriticals != 0) {
      fault_ = "the row's dungeon does not compile";
      return;
    }
    ReadWorldDriverScript(row.script, row.ticks, &script_, &fault_);
  }
  // Empty when the row is ready to play.
  const std::string& Fault() const { return fault_; }
  WorldDriverGame Game() const { return {data_.get(), module_.get(), 1, 60}; }
  const WorldDriverScript& Script() const { return script_; }

 private:
  utilTrackedPtr<VyrData> data_;
  utilTrackedPtr<VyrModule> module_;
  WorldDriverScript script_;
  std::string fault_;
};

class WorldOutlivedRowsTest : public testing::Test {
 protected:
  WorldOutlivedRowsTest()
      : base(ReadText(BaseText)),
        folder(fs::temp_directory_path() / ("vyr-outlived-" + std::to_string(getpid()))) {
    fs::create_directories(folder);
  }
  ~WorldOutlivedRowsTest() override {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  const std::string base;
  const fs::path folder;
};

// Each row is played once, numbering its reaction points, and then again
// with the departure sweep's worst (WorldDepartureSweep.h) at every
// stride-th of them: VYR_DEPARTURE_STRIDE, by default a stride that keeps
// the test short, from the day's turn (DepartureSweepOffset); make
// depart-sweep sets 1.
TEST_F(WorldOutlivedRowsTest, NothingIsReadAfterItsMemberOrHolderLeftPlay) {
  ASSERT_FALSE(base.empty()) << BaseText;
  const char* given = getenv("VYR_DEPARTURE_STRIDE");
  const int64_t stride = given != nullptr && atoll(given) > 0 ? atoll(given) : DefaultStride;
  const int64_t offset = DepartureSweepOffset(stride);
  int64_t entries = 0;
  int64_t swept = 0;
  DepartureDone done;
  for (const Row& row : Rows) {
    SCOPED_TRACE(row.name);
    const LoadedRow loaded(folder, base, row);
    ASSERT_EQ(loaded.Fault(), "");
    WorldDriverGame game = loaded.Game();
    game.tellHostCalls = row.expect != nullptr;
    game.departAt = 0;
    const WorldDriverOutcome outcome = RunWorldDriverScript(game, loaded.Script());
    EXPECT_FALSE(outcome.failed) << outcome.fault << "\n" << outcome.report;
    if (row.expect != nullptr) {
      EXPECT_NE(outcome.report.find(row.expect), std::string::npos) << row.expect << "\n" << outcome.report;
    }
    const int64_t met = ReadDepartureEntryCount(outcome.report);
    entries += met;
    game.tellHostCalls = false;
    for (const int64_t entry : SweptDepartureEntries(met, stride, offset)) {
      game.departAt = entry;
      const WorldDriverOutcome departed = RunWorldDriverScript(game, loaded.Script());
      ++swept;
      const DepartureDone worst = ReadDepartureDone(departed.report);
      done.sentAway += worst.sentAway;
      done.destroyed += worst.destroyed;
      EXPECT_FALSE(departed.failed) << "departure at entry " << entry << ": " << departed.fault
                                    << "\n" << departed.report;
    }
  }
  printf("departure sweep of the rows: %lld reaction points, %lld swept, every %lld from %lld: "
         "%lld members sent away, %lld items destroyed\n",
         static_cast<long long>(entries), static_cast<long long>(swept),
         static_cast<long long>(stride), static_cast<long long>(offset + 1),
         static_cast<long long>(done.sentAway), static_cast<long long>(done.destroyed));
}

}  // namespace
