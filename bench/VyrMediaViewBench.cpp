// The first-person view of the sample's busiest place (the one with the
// most things on its tiles), over the floor of a plain copy of a whole view from
// ViewSurface to the back buffer, timed in turn in the same run:
//   SampleBusiest: warm, every picture realised and every distance copy kept;
//   SampleBusiestUncached: CACHE off, distance copies scaled at every draw;
//   SampleBusiestAfterFog: the first draw after the fog changed, which
//     builds again every distance copy the view shows.
// Each reports view_over_copy: the median view over the median copy.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchGoal.h"
#include "data/VyrData.h"
#include "data/VyrDataInit.h"
#include "data/VyrDataNullHost.h"
#include "game/media/MediaDrawLog.h"
#include "game/media/MediaGlobals.h"
#include "game/media/MediaHost.h"
#include "game/media/VyrMediaCallbacks.h"
#include "game/media/view/VyrMediaDistance.h"
#include "game/media/VyrMediaGraphics.h"
#include "game/media/view/VyrMediaView.h"
#include "game/media/view/VyrMediaViewShot.h"
#include "module/VyrModule.h"
#include "platform/PlatformWindow.h"
#include "support/tests/TempFolder.h"
#include "support/utilMaths.h"
#include "support/utilMemory.h"
#include "tools/starter/StarterInstall.h"

VYR_TRACE_MODULE("VyrMediaViewBench")

namespace {

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double Median(std::vector<double> times) {
  if (times.empty()) return 0;
  std::nth_element(times.begin(), times.begin() + static_cast<long>(times.size() / 2), times.end());
  return times[times.size() / 2];
}

// The game's media on a headless screen with the sample loaded on a fresh
// starter installation, its view prepared, and the party at the sample's
// busiest place.
struct Game {
  TempFolder folder;
  PlatformWindow window;
  VyrMediaGraphics graphics{&window};
  VyrMediaGraphics* graphicsPointer = &graphics;
  VyrData* dataPointer = nullptr;
  VyrModule* modulePointer = nullptr;
  utilTrackedPtr<VyrData> data;
  utilTrackedPtr<VyrModule> module;
  std::unique_ptr<ViewShot> shot;
  ViewShotScene busiest;

  bool Load(std::string* error) {
    if (!graphics.Create(*error, 640, 400, 32, false, true)) return false;
    MediaHost host;
    host.GameData = &dataPointer;
    host.GameModule = &modulePointer;
    host.GameGraphics = &graphicsPointer;
    MediaHostInstall(host);
    if (!StarterWriteInstallation(folder.Path(), error)) return false;
    const VyrDataCallbacks& log = VyrDataNullHost::Callbacks();
    data.reset(VYR_NEW(VyrData, MediaCallbacks(log.OpenErrorLog, log.MakeErrorLog,
                                               log.CloseErrorLog)));
    dataPointer = data.get();
    if (InitAll(*data, folder.Path().c_str()) != 0) {
      *error = "the installation does not load";
      return false;
    }
    RandSetSeed(ViewShotSeed);
    module.reset(VYR_NEW(VyrModule, data.get(), uint8_t{1}));
    modulePointer = module.get();
    if (module->LoadModule((std::string(VYR_CONTENT_DIR) + "/Modules/Sample.txt").c_str()) != 0) {
      *error = "the sample does not load";
      return false;
    }
    shot = std::make_unique<ViewShot>();
    shot->Prepare();
    return FindBusiest(error) && shot->Draw(busiest);
  }

  // The place and facing whose view places the most things, then makes
  // the most draw calls.
  bool FindBusiest(std::string* error) {
    std::pair<size_t, size_t> most{0, 0};
    std::vector<MediaDrawCall> log;
    for (int32_t level = 0; level < module->levelCount; ++level) {
      const LevelRecord& record = *module->levels[level];
      for (int32_t y = 0; y + 2 * LevelBorder < record.height; ++y) {
        for (int32_t x = 0; x + 2 * LevelBorder < record.width; ++x) {
          if (record.solid[(y + LevelBorder) * record.width + x + LevelBorder] != 0) continue;
          for (int32_t facing = DirectionNorth; facing <= DirectionWest; ++facing) {
            ViewShotScene scene;
            scene.x = x;
            scene.y = y;
            scene.level = level;
            scene.facing = facing;
            log.clear();
            MediaDrawLogSet(&log);
            shot->Draw(scene);
            MediaDrawLogSet(nullptr);
            const auto things = static_cast<size_t>(
                std::count_if(log.begin(), log.end(), [](const MediaDrawCall& call) {
                  return call.kind == MediaDrawKind::Placement;
                }));
            if (std::pair{things, log.size()} > most) {
              most = {things, log.size()};
              busiest = scene;
            }
          }
        }
      }
    }
    if (most.first == 0) {
      *error = "no place of the sample shows a thing";
      return false;
    }
    fprintf(stderr, "busiest: %d,%d,%d facing %d: %zu things, %zu draws\n", busiest.x, busiest.y,
            busiest.level, busiest.facing, most.first, most.second);
    return true;
  }
};

Game* TheGame(benchmark::State& state) {
  // The benchmark library may call a benchmark more than once; the game
  // is made once and lives to the end of the program.
  static Game* game = nullptr;
  static bool loaded = false;
  if (game == nullptr) {
    game = new Game();
    std::string error;
    loaded = game->Load(&error);
    if (!loaded) fprintf(stderr, "%s\n", error.c_str());
  }
  if (!loaded) {
    state.SkipWithError("the sample did not load");
    return nullptr;
  }
  return game;
}

// Times the view against the plain copy, with the cache switch and, before
// each draw, a change of the fog or not; goal is 0 for none.
void TimeView(benchmark::State& state, bool cache, bool fogChange, double goal) {
  Game* game = TheGame(state);
  if (game == nullptr) return;
  game->shot->settings.cache = cache;
  game->shot->Draw(game->busiest);
  VyrMediaGraphics& graphics = game->graphics;
  const MediaRect view{0, 0, ViewWidth, ViewHeight};
  std::vector<double> copies, views;
  for (auto _ : state) {
    if (fogChange) {
      // Any other colour: the fog of the party's place is taken again.
      Media.ShadeColour ^= 0x010101;
      UpdateShadeColour();
    }
    auto start = std::chrono::steady_clock::now();
    graphics.DrawBlk(graphics.ViewSurface, graphics.BackBuffer, 0, 66, view, true);
    benchmark::ClobberMemory();
    copies.push_back(Seconds(start));
    start = std::chrono::steady_clock::now();
    DrawDungeonView();
    benchmark::ClobberMemory();
    const double time = Seconds(start);
    views.push_back(time);
    state.SetIterationTime(time);
  }
  game->shot->settings.cache = true;
  const double copy = Median(copies);
  state.counters["view_over_copy"] = copy > 0 ? Median(views) / copy : 0;
  if (goal > 0) {
    BenchGoalLabel(state, "", {{"view_over_copy", state.counters["view_over_copy"], BenchGoalIs::AtMost, goal}});
  }
}

void SampleBusiest(benchmark::State& state) { TimeView(state, true, false, 4); }
void SampleBusiestUncached(benchmark::State& state) { TimeView(state, false, false, 0); }
void SampleBusiestAfterFog(benchmark::State& state) { TimeView(state, true, true, 0); }

}  // namespace

BENCHMARK(SampleBusiest)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(SampleBusiestUncached)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(SampleBusiestAfterFog)->UseManualTime()->Unit(benchmark::kMicrosecond);
