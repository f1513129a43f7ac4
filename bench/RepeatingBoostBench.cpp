// The frame of a dungeon whose boost repeats: the party steps onto a plate
// whose wall boosts every member by an object whose consumption boosts the
// party again (the first of the repeating rows,
// game/world/tests/outlived/WorldRepeatingRowsTest.cpp), with one member and
// with two. The floor, measured in the same run, is the same frame whose
// wall boosts by plain bread: one conversion a member. Each conversion
// once walked the whole item table three times; the reaction budget bounds
// how many run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/BenchGoal.h"
#include "data/VyrData.h"
#include "data/VyrDataInit.h"
#include "data/VyrDataNullHost.h"
#include "game/world/harness/WorldRecordingHost.h"
#include "game/world/harness/WorldRunner.h"
#include "game/world/harness/WorldTrialTextSplice.h"
#include "module/VyrModule.h"
#include "support/tests/TempFolder.h"
#include "support/utilFile.h"
#include "support/utilMaths.h"
#include "support/utilMemory.h"
#include "tools/starter/StarterInstall.h"

VYR_TRACE_MODULE("RepeatingBoostBench")

namespace {

const std::string OutlivedBase =
    std::string(VYR_CONTENT_DIR) + "/../game/world/tests/outlived/OutlivedBase.txt";
constexpr const char* LoopBread =
    "ADD\tFOOD_LOOP\tCLONES=(FOOD_BREAD)\tNAME=(LOOP BREAD)\t"
    "CONVERT_CONSUME=(NEW_OBJECT:NULL,ACTION:ACTION_BOOST_PARTY_BYOBJECT,ACTION_OBJECT1:FOOD_LOOP)\n";
// The party steps forward from (4,2) onto the plate at (4,1).
constexpr const char* StepOntoThePlate =
    "@1 party 9 7 0 0\n@1 action ACTION_MOVE_PARTY_FORWARD member=0\n";

std::string Items(const char* food) {
  return std::string("boost_call\tWALLITEM_ACTION\t5\t3\t0\tNORTH\tACTION=(ACTION_BOOST_PARTY_BYOBJECT,") +
         food + ",NULL)\tSTRENGTH=(100)\n"
                "party_plate\tFLOORITEM_TRIGGER\t4\t1\t0\tOPBY=(PARTY)\tACTION=(ACTIVATE)\tTARGET=(boost_call)\n";
}

struct Installation {
  TempFolder folder;
  utilTrackedPtr<VyrData> data;
  std::string error;
};

Installation& TheInstallation() {
  static auto* installation = new Installation();
  if (installation->data == nullptr && installation->error.empty()) {
    if (!StarterWriteInstallation(installation->folder.Path(), &installation->error)) {
      return *installation;
    }
    installation->data.reset(VYR_NEW(VyrData, VyrDataNullHost::Callbacks()));
    if (InitAll(*installation->data, installation->folder.Path().c_str()) != 0) {
      installation->error = "the installation does not load";
      installation->data.reset();
    }
  }
  return *installation;
}

// Seconds of the frame in which the party steps onto the plate, in a new
// game of the text; negative when the dungeon does not load.
double FrameSeconds(Installation& installation, const std::string& path) {
  utilTrackedPtr<VyrModule> module(VYR_NEW(VyrModule, installation.data.get(), uint8_t{1}));
  if (module->LoadModule(path.c_str()) != 0 || module->compileCriticals != 0) return -1;
  WorldRecordingHost host;
  WorldRunner runner(host);
  std::string error;
  if (!runner.SetScript(StepOntoThePlate, &error)) return -1;
  runner.Start(installation.data.get(), module.get(), false);
  RandSetSeed(1);
  const auto start = std::chrono::steady_clock::now();
  runner.Step();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  host.Clear();
  return seconds;
}

void BoostFrame(benchmark::State& state, bool twoMembers) {
  Installation& installation = TheInstallation();
  std::string base;
  if (installation.data == nullptr || !FileReadAllText(OutlivedBase.c_str(), &base)) {
    state.SkipWithError(installation.error.empty() ? "the dungeon cannot be read"
                                                   : installation.error.c_str());
    return;
  }
  // One member: the second leaves the party's list.
  if (!twoMembers) base.replace(base.find("CHARACTER_BRYN\n[Items]"), 15, "");
  const std::string loop = installation.folder.Write(
      "Loop.txt", WorldTrialSplicedText(base, LoopBread, Items("FOOD_LOOP")));
  const std::string plain =
      installation.folder.Write("Plain.txt", WorldTrialSplicedText(base, "", Items("FOOD_BREAD")));
  double loopTime = 0, floorTime = 0;
  for (auto _ : state) {
    const double floor = FrameSeconds(installation, plain);
    const double frame = FrameSeconds(installation, loop);
    if (floor < 0 || frame < 0) {
      state.SkipWithError("a dungeon does not load");
      return;
    }
    floorTime += floor;
    loopTime += frame;
  }
  const double rounds = static_cast<double>(state.iterations());
  state.counters["frame_ms"] = loopTime * 1e3 / rounds;
  state.counters["floor_ms"] = floorTime * 1e3 / rounds;
  state.counters["frame_over_floor"] = floorTime > 0 ? loopTime / floorTime : 0;
  BenchGoalLabel(state, "", {{"frame_ms", state.counters["frame_ms"], BenchGoalIs::AtMost, 1000}});
}

void OneMemberBoostFrame(benchmark::State& state) { BoostFrame(state, false); }
void TwoMembersBoostFrame(benchmark::State& state) { BoostFrame(state, true); }

}  // namespace

// Each iteration loads both dungeons afresh; the loads are not timed.
BENCHMARK(OneMemberBoostFrame)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(TwoMembersBoostFrame)->Iterations(5)->Unit(benchmark::kMillisecond);
