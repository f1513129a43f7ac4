// The first-person view of the sample's entrance, drawn warm (every picture
// realised and every distance copy kept), over the floor of a plain copy of
// a whole view from ViewSurface to the back buffer, timed in turn in the
// same run:
//   view_over_copy: the median view over the median copy.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "data/VyrData.h"
#include "data/VyrDataInit.h"
#include "data/VyrDataNullHost.h"
#include "game/media/MediaHost.h"
#include "game/media/VyrMediaCallbacks.h"
#include "game/media/VyrMediaGraphics.h"
#include "game/media/VyrMediaView.h"
#include "game/media/VyrMediaViewShot.h"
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
// starter installation, and its view prepared.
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
    ViewShotScene entrance;
    entrance.x = 3;
    entrance.y = 2;
    entrance.facing = DirectionEast;
    return shot->Draw(entrance);
  }
};

void SampleEntrance(benchmark::State& state) {
  // The benchmark library may call this more than once; the game is made
  // once and lives to the end of the program.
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
    return;
  }
  VyrMediaGraphics& graphics = game->graphics;
  const MediaRect view{0, 0, ViewWidth, ViewHeight};
  std::vector<double> copies, views;
  for (auto _ : state) {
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
  const double copy = Median(copies);
  state.counters["view_over_copy"] = copy > 0 ? Median(views) / copy : 0;
}

}  // namespace

BENCHMARK(SampleEntrance)->UseManualTime()->Unit(benchmark::kMicrosecond);
