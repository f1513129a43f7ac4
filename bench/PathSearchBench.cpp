// The path search of a monster that sees across a whole 200 by 200 level
// (VIEWRANGE 255) to a goal that is walled in, so that every open cell is
// searched, over one pass over the same cells with the same per-cell
// queries (the solid flag and the chain head), measured in the same run.
// The level is floor with a pillar every fourth cell both ways.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/BenchDungeon.h"
#include "bench/BenchGoal.h"
#include "data/convert/VyrConvertText.h"
#include "data/VyrData.h"
#include "data/VyrDataInit.h"
#include "data/VyrDataNullHost.h"
#include "game/world/monsters/WorldTargeting.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/tests/TempFolder.h"
#include "support/utilMemory.h"
#include "tools/starter/StarterInstall.h"

VYR_TRACE_MODULE("PathSearchBench")

namespace {

constexpr int LevelSize = 200;
constexpr int Goal = 200;  // stored coordinates, walled in below

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The floor: every inner cell's solid flag and chain head.
int64_t PassOverCells(const LevelRecord& level) {
  int64_t open = 0;
  for (int x = LevelBorder; x < level.width - LevelBorder; ++x) {
    for (int y = LevelBorder; y < level.height - LevelBorder; ++y) {
      const int cell = y * level.width + x;
      if (level.solid[cell] == 0 && level.firstItem[cell] == 0) ++open;
    }
  }
  return open;
}

void PathOverPass(benchmark::State& state) {
  TempFolder folder;
  std::string error;
  if (!StarterWriteInstallation(folder.Path(), &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  utilTrackedPtr<VyrData> data(VYR_NEW(VyrData, VyrDataNullHost::Callbacks()));
  utilTrackedPtr<VyrModule> module(VYR_NEW(VyrModule, data.get(), uint8_t{1}));
  const BenchDungeonShape shape{1, LevelSize, 2000, {"MONSTER_BEETLE", "FOOD_BREAD"}, {"", ""}};
  const std::string sections =
      BenchSampleSection(SectionMainData) + BenchSampleSection(SectionNewWallsets);
  const std::string path = folder.Write("Open.txt", BenchDungeonText(sections, shape));
  if (InitAll(*data, folder.Path().c_str()) != 0 || module->LoadModule(path.c_str()) != 0) {
    state.SkipWithError("the dungeon does not load");
    return;
  }
  GameData = data.get();
  GameModule = module.get();
  LevelRecord& level = *module->levels[0];
  for (const int cell : {Goal * level.width + Goal - 1, Goal * level.width + Goal + 1,
                         (Goal - 1) * level.width + Goal, (Goal + 1) * level.width + Goal}) {
    level.solid[cell] = 1;
  }
  ObjectDefinition* seer =
      TableRecord(data->objects, data->converter->GetObjectFromUniqueID("MONSTER_TROLL"));
  if (seer == nullptr) {
    state.SkipWithError("no troll");
    return;
  }
  seer->viewRange = 255;
  double searchSeconds = 0;
  double passSeconds = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(PathExists(seer, 6, 6, static_cast<uint8_t>(Goal), static_cast<uint8_t>(Goal), 0, false, 0));
    searchSeconds += Seconds(start);
    start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(PassOverCells(level));
    passSeconds += Seconds(start);
  }
  state.counters["search_over_pass"] = passSeconds > 0 ? searchSeconds / passSeconds : 0;
  BenchGoalLabel(state, "", {{"search_over_pass", state.counters["search_over_pass"], BenchGoalIs::AtMost, 10}});
  GameModule = nullptr;
  GameData = nullptr;
}

}  // namespace

BENCHMARK(PathOverPass)->Unit(benchmark::kMillisecond);
