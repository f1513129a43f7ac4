// LZARI throughput on 1 MiB of text and of noise (bytes_per_second: unpacked bytes).
#include <benchmark/benchmark.h>

#include "bench/BenchData.h"
#include "support/utilMemory.h"
#include "support/utilP.h"

VYR_TRACE_MODULE("utilPBench")

namespace {

constexpr size_t inputSize = 1 << 20;

std::vector<unsigned char> Input(int kind) { return kind == 0 ? BenchText(inputSize) : BenchNoise(inputSize); }

void Pack(benchmark::State& state) {
  std::vector<unsigned char> input = Input(static_cast<int>(state.range(0)));
  utilTrackedPtr<utilP> coder(VYR_NEW(utilP));
  uint32_t packedSize = 0;
  for (auto _ : state) {
    unsigned char* packed = coder->P(input.data(), inputSize, &packedSize);
    benchmark::DoNotOptimize(packed);
    utilFree(packed, 0);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * inputSize));
  state.counters["packed_ratio"] = static_cast<double>(packedSize) / inputSize;
  state.SetLabel(state.range(0) == 0 ? "text" : "noise");
}

void Unpack(benchmark::State& state) {
  std::vector<unsigned char> input = Input(static_cast<int>(state.range(0)));
  utilTrackedPtr<utilP> coder(VYR_NEW(utilP));
  uint32_t packedSize = 0;
  unsigned char* packed = coder->P(input.data(), inputSize, &packedSize);
  for (auto _ : state) {
    uint32_t size = 0;
    unsigned char* plain = coder->E(packed, packedSize, &size);
    benchmark::DoNotOptimize(plain);
    utilFree(plain, 0);
  }
  utilFree(packed, 0);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * inputSize));
  state.SetLabel(state.range(0) == 0 ? "text" : "noise");
}

}  // namespace

BENCHMARK(Pack)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Unpack)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
