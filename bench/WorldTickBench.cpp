// The world's tick over one pass over the item table's used types (the
// floor, measured in the same run): on the sample dungeon, and on a large
// generated one of 16 levels of 200 by 200 with 1,000 monsters and 2,000
// torches. The host plays nothing. A sample tick must allocate nothing:
// no operator new and no tracked block that outlives it, the party's
// statistics nodes for a kind first counted aside.
//
// The tick visits every inner cell of every level column by column; on the
// large dungeon that walk over 640,000 cells, which lie row by row in
// memory, is most of the tick.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "bench/BenchDungeon.h"
#include "bench/BenchGoal.h"
#include "data/VyrData.h"
#include "data/VyrDataInit.h"
#include "data/VyrDataNullHost.h"
#include "game/world/WorldHost.h"
#include "game/world/WorldNewGame.h"
#include "game/world/WorldTick.h"
#include "game/world/tests/allocations/TickAllocationCount.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/tests/TempFolder.h"
#include "support/utilMemory.h"
#include "tools/starter/StarterInstall.h"

VYR_TRACE_MODULE("WorldTickBench")

namespace {

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The floor: every used slot's object type, as any walk over the items
// touches it.
int64_t PassOverUsedTypes(const VyrModule& module) {
  int64_t sum = 0;
  for (int item = 1; item < ItemTableSize; ++item) {
    const int16_t object = module.items[item].object;
    if (object < 0) continue;
    sum += module.data->objects.records[object]->kind;
  }
  return sum;
}

// The walk the tick makes before any item is updated: every inner cell of
// every level, column by column, read where it lies row by row.
int64_t ColumnSweep(const VyrModule& module) {
  int64_t heads = 0;
  for (int level = 0; level < module.levelCount; ++level) {
    const LevelRecord* record = module.levels[level];
    for (int x = LevelBorder; x < record->width - LevelBorder; ++x) {
      for (int y = LevelBorder; y < record->height - LevelBorder; ++y) {
        const int16_t head = record->firstItem[y * record->width + x];
        if (head != 0) benchmark::DoNotOptimize(heads += head);
      }
    }
  }
  return heads;
}

struct Game {
  TempFolder folder;
  utilTrackedPtr<VyrData> data;
  utilTrackedPtr<VyrModule> module;
  WorldNullHost host;
};

void Play(Game& game) {
  GameData = game.data.get();
  GameModule = game.module.get();
  SetWorldHost(&game.host);
}

// Loads the dungeon text on a fresh installation and plays it from its
// first tick on; an empty text loads the sample.
bool LoadGame(Game& game, const std::string& text, std::string* error) {
  if (!StarterWriteInstallation(game.folder.Path(), error)) return false;
  game.data.reset(VYR_NEW(VyrData, VyrDataNullHost::Callbacks()));
  if (InitAll(*game.data, game.folder.Path().c_str()) != 0) {
    *error = "the installation does not load";
    return false;
  }
  const std::string path = text.empty() ? std::string(VYR_CONTENT_DIR) + "/Modules/Sample.txt"
                                        : game.folder.Write("Large.txt", text);
  game.module.reset(VYR_NEW(VyrModule, game.data.get(), uint8_t{1}));
  if (game.module->LoadModule(path.c_str()) != 0) {
    *error = "the dungeon does not load";
    return false;
  }
  Play(game);
  WorldResetAfterLoad();
  UpdateDungeon();  // the first tick after a load is a walk of its own
  return true;
}

void EndGame() {
  SetWorldHost(nullptr);
  GameModule = nullptr;
  GameData = nullptr;
}

void TickOverPass(benchmark::State& state, const std::string& text, bool countAllocations,
                  double goal) {
  // The benchmark library may call this more than once; each game is made
  // once and lives to the end of the program.
  static auto* games = new std::map<std::string, std::unique_ptr<Game>>();
  std::unique_ptr<Game>& game = (*games)[text];
  if (game == nullptr) {
    game = std::make_unique<Game>();
    std::string error;
    if (!LoadGame(*game, text, &error)) {
      fprintf(stderr, "%s\n", error.c_str());
      game->data.reset();
    }
  }
  if (game->data == nullptr) {
    state.SkipWithError("the game did not load");
    return;
  }
  Play(*game);
  double tickTime = 0, passTime = 0, sweepTime = 0;
  long allocations = 0;
  int64_t sum = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    sum += PassOverUsedTypes(*game->module);
    passTime += Seconds(start);
    start = std::chrono::steady_clock::now();
    sum += ColumnSweep(*game->module);
    sweepTime += Seconds(start);

    const TickAllocationCount count;
    start = std::chrono::steady_clock::now();
    UpdateMovement();
    UpdateDungeon();
    tickTime += Seconds(start);
    allocations += count.Since();
  }
  benchmark::DoNotOptimize(sum);
  const double rounds = static_cast<double>(state.iterations());
  state.counters["tick_us"] = tickTime * 1e6 / rounds;
  state.counters["pass_us"] = passTime * 1e6 / rounds;
  state.counters["tick_over_pass"] = passTime > 0 ? tickTime / passTime : 0;
  state.counters["sweep_over_pass"] = passTime > 0 ? sweepTime / passTime : 0;
  if (goal > 0) {
    BenchGoalLabel(state, "", {{"tick_over_pass", state.counters["tick_over_pass"], BenchGoalIs::AtMost, goal}});
  }
  int items = 0;
  for (int item = 1; item < ItemTableSize; ++item) items += game->module->items[item].object >= 0;
  state.counters["items"] = items;
  if (countAllocations) {
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations != 0) state.SkipWithError("a sample tick allocated");
  }
  EndGame();
}

void SampleTickOverPass(benchmark::State& state) { TickOverPass(state, "", true, 0); }

void LargeTickOverPass(benchmark::State& state) {
  const BenchDungeonShape shape{16, 200, 3000,
                                {"MONSTER_BEETLE", "MISC_TORCH", "MISC_TORCH"},
                                {"HEALTH=(40)", "", ""}};
  const std::string sections =
      BenchSampleSection(SectionMainData) + BenchSampleSection(SectionNewWallsets);
  TickOverPass(state, BenchDungeonText(sections, shape), false, 30);
}

}  // namespace

// Each iteration one pass and one tick; fixed counts keep the run short.
BENCHMARK(SampleTickOverPass)->Iterations(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(LargeTickOverPass)->Iterations(400)->Unit(benchmark::kMicrosecond);
