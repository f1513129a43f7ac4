// LZARI throughput on 1 MiB of text and of noise (bytes_per_second: unpacked bytes).
#include <benchmark/benchmark.h>

#include <ctime>

#include "bench/BenchGoal.h"
#include "support/tests/BenchData.h"
#include "support/utilMemory.h"
#include "support/utilP.h"

// Runs the coder in both directions over the same two inputs, with the benchmark argument choosing
// text (0) or noise (1). Each benchmark takes its own processor time around the whole loop, and
// Label turns that into a rate to hold against a goal.
VYR_TRACE_MODULE("utilPBench")

namespace {

constexpr size_t inputSize = 1 << 20;

std::vector<unsigned char> Input(int kind) { return kind == 0 ? BenchText(inputSize) : BenchNoise(inputSize); }

// The throughput's goal in MiB/s of processor time (as bytes_per_second
// shows it), 0 for none.
void Label(benchmark::State& state, double seconds, double goal) {
  const char* kind = state.range(0) == 0 ? "text" : "noise";
  // Without a goal, or when the clock has not advanced, only the input's name is shown; this also
  // avoids dividing by zero.
  if (goal == 0 || seconds <= 0) {
    state.SetLabel(kind);
    return;
  }
  // Each iteration handles 1 MiB, so 60 iterations in 2 seconds give 30 MiB/s.
  const double mibPerSecond = static_cast<double>(state.iterations()) * inputSize / seconds / (1 << 20);
  BenchGoalLabel(state, kind, {{"MiB/s", mibPerSecond, BenchGoalIs::AtLeast, goal}});
}

// Processor time, which other programs on a shared machine do not stretch.
double ProcessorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

void Pack(benchmark::State& state) {
  std::vector<unsigned char> input = Input(static_cast<int>(state.range(0)));
  utilTrackedPtr<utilP> coder(VYR_NEW(utilP));
  uint32_t packedSize = 0;
  const double start = ProcessorSeconds();
  for (auto _ : state) {
    unsigned char* packed = coder->P(input.data(), inputSize, &packedSize);
    benchmark::DoNotOptimize(packed);
    // Each call returns a new buffer that the caller must free, so freeing is part of the measured
    // time.
    utilFree(packed, 0);
  }
  const double seconds = ProcessorSeconds() - start;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * inputSize));
  // Below 1 when the input shrank: 524288 packed bytes out of 1048576 give 0.5.
  state.counters["packed_ratio"] = static_cast<double>(packedSize) / inputSize;
  // Only text has a packing goal, 30 MiB/s; noise passes 0 for none.
  Label(state, seconds, state.range(0) == 0 ? 30 : 0);
}

void Unpack(benchmark::State& state) {
  std::vector<unsigned char> input = Input(static_cast<int>(state.range(0)));
  utilTrackedPtr<utilP> coder(VYR_NEW(utilP));
  uint32_t packedSize = 0;
  // Packed once before the clock starts, and freed only after it is read, so the loop measures
  // unpacking alone.
  unsigned char* packed = coder->P(input.data(), inputSize, &packedSize);
  const double start = ProcessorSeconds();
  for (auto _ : state) {
    uint32_t size = 0;
    unsigned char* plain = coder->E(packed, packedSize, &size);
    benchmark::DoNotOptimize(plain);
    utilFree(plain, 0);
  }
  const double seconds = ProcessorSeconds() - start;
  utilFree(packed, 0);
  // Counts unpacked bytes rather than packedSize, so the rate compares directly with Pack's.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * inputSize));
  Label(state, seconds, state.range(0) == 0 ? 100 : 40);
}

}  // namespace

BENCHMARK(Pack)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Unpack)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
