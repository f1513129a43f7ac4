// Blits and scaling over the plain copy of a first-person view's pixels
// (memcpy of 448 x 272 pixels, the floor, timed in the same run):
//   over_memcpy: the blit of a whole view over the floor, or, for the scaler,
//   its time per output pixel over the floor's time per pixel;
//   shaded_over_plain: the shaded scale over the same scale unshaded.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <vector>

#include "bench/BenchGoal.h"
#include "data/VyrDataColourKey.h"
#include "game/media/VyrMediaGraphics.h"
#include "platform/PlatformWindow.h"
#include "support/utilMaths.h"
#include "support/utilMemory.h"

VYR_TRACE_MODULE("VyrMediaBlitBench")

namespace {

constexpr int32_t viewWidth = 448, viewHeight = 272;
constexpr uint32_t transparent = DataColourKey;
// The five distance sizes of a six-slot bitmap, with their shades.
constexpr float slotFactors[] = {0.816f, 0.667f, 0.544f, 0.444f, 0.363f};
constexpr int32_t slotShades[] = {25, 51, 76, 102, 153};

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// A graphics object with a view-sized source and destination.
struct Bench {
  PlatformWindow window;
  VyrMediaGraphics graphics{&window};
  MediaSurface* source = nullptr;
  MediaSurface* destination = nullptr;
  MediaSurface* sprite = nullptr;  // 192 x 176, what the scaler takes
  std::vector<uint32_t> floorFrom, floorTo;

  Bench() : floorFrom(viewWidth * viewHeight), floorTo(viewWidth * viewHeight) {
    graphics.ColourTable[0] = transparent;
    graphics.SurfaceCreate(&graphics.ShadeScratch, 1600, 1200);
    graphics.SurfaceCreate(&source, viewWidth, viewHeight);
    graphics.SurfaceCreate(&destination, viewWidth, viewHeight);
    graphics.SurfaceCreate(&sprite, 192, 176);
    // Noise with one pixel in four transparent, as a sprite has around its shape.
    RandSetSeed(777);
    for (MediaSurface* surface : {source, sprite}) {
      surface->Pixels()->colourKey = transparent;
      for (int32_t y = 0; y < surface->height; ++y) {
        for (int32_t x = 0; x < surface->width; ++x) {
          const uint32_t noise = static_cast<uint32_t>(RandNext()) & 0xFFFFFF;
          surface->Pixels()->SetPixel(x, y, (x + y) % 4 == 0 ? transparent : noise);
        }
      }
    }
    std::memcpy(floorFrom.data(), source->Pixels()->Row(0), floorFrom.size() * sizeof(uint32_t));
  }
  ~Bench() {
    graphics.SurfaceDestroy(&source);
    graphics.SurfaceDestroy(&destination);
    graphics.SurfaceDestroy(&sprite);
    graphics.Destroy();
  }
  double Floor() {
    const auto start = std::chrono::steady_clock::now();
    std::memcpy(floorTo.data(), floorFrom.data(), floorTo.size() * sizeof(uint32_t));
    benchmark::DoNotOptimize(floorTo.data());
    benchmark::ClobberMemory();
    return Seconds(start);
  }
};

// The blit of a whole view, and the floor, in turn.
void RunBlit(benchmark::State& state, const std::function<void(Bench&)>& blit) {
  Bench bench;
  double floor = 0, blits = 0;
  for (auto _ : state) {
    floor += bench.Floor();
    const auto start = std::chrono::steady_clock::now();
    blit(bench);
    benchmark::ClobberMemory();
    const double time = Seconds(start);
    blits += time;
    state.SetIterationTime(time);
  }
  state.counters["over_memcpy"] = floor > 0 ? blits / floor : 0;
}

const MediaRect view{0, 0, viewWidth, viewHeight};

void DrawBlk(benchmark::State& state) {
  RunBlit(state, [](Bench& b) { b.graphics.DrawBlk(b.source, b.destination, 0, 0, view); });
}
void DrawTrans(benchmark::State& state) {
  RunBlit(state, [](Bench& b) { b.graphics.DrawTrans(b.source, b.destination, 0, 0, view); });
}
void DrawTransAlpha(benchmark::State& state) {
  RunBlit(state,
          [](Bench& b) { b.graphics.DrawTransAlpha(b.source, b.destination, 0, 0, view, 128); });
}

// The sprite to its five distance sizes; seconds and output pixels.
double ScaleSlots(Bench& b, bool antiAlias, bool shaded, int64_t* pixels) {
  const auto start = std::chrono::steady_clock::now();
  for (int slot = 0; slot < 5; ++slot) {
    const int32_t w = static_cast<int32_t>(192 * slotFactors[slot]);
    const int32_t h = static_cast<int32_t>(176 * slotFactors[slot]);
    const int32_t shade = shaded ? slotShades[slot] : 0;
    b.graphics.ScaleBitmap(b.sprite, b.destination, 0, 0, 192, 176, 0, 0, w, h, shade, shade,
                           0x000000, false, antiAlias);
    *pixels += int64_t{w} * h;
  }
  benchmark::ClobberMemory();
  return Seconds(start);
}

// Goals: the anti-aliased scale's cost per pixel, the nearest scale's shading.
void RunScale(benchmark::State& state, bool antiAlias) {
  Bench bench;
  double floor = 0, plain = 0, shaded = 0;
  int64_t plainPixels = 0, shadedPixels = 0;
  for (auto _ : state) {
    floor += bench.Floor();
    const double time = ScaleSlots(bench, antiAlias, false, &plainPixels);
    plain += time;
    shaded += ScaleSlots(bench, antiAlias, true, &shadedPixels);
    state.SetIterationTime(time);
  }
  const double floorPerPixel =
      floor / (static_cast<double>(state.iterations()) * viewWidth * viewHeight);
  state.counters["over_memcpy"] =
      floorPerPixel > 0 ? plain / static_cast<double>(plainPixels) / floorPerPixel : 0;
  state.counters["shaded_over_plain"] = plain > 0 ? shaded / plain : 0;
  if (antiAlias) {
    BenchGoalLabel(state, "", {{"over_memcpy", state.counters["over_memcpy"], BenchGoalIs::AtMost, 40}});
  } else {
    BenchGoalLabel(state, "", {{"shaded_over_plain", state.counters["shaded_over_plain"],
                                BenchGoalIs::AtMost, 3}});
  }
}

void ScaleNormal(benchmark::State& state) { RunScale(state, false); }
void ScaleAntiAlias(benchmark::State& state) { RunScale(state, true); }

}  // namespace

BENCHMARK(DrawBlk)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawTrans)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawTransAlpha)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(ScaleNormal)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(ScaleAntiAlias)->UseManualTime()->Unit(benchmark::kMicrosecond);
