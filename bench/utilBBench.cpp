// Bundle load time over the plain read time of the same file (the floor):
// load_over_read is what checksum, key stream and parsing cost on top of the disk.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "support/tests/BenchData.h"
#include "support/tests/TempFolder.h"
#include "support/utilB.h"
#include "support/utilMemory.h"

// Writes one bundle holding a packed text block and an unpacked noise block, then in each
// iteration reads the file plainly and loads it as a bundle. Both times are summed for the ratio,
// but only the load is reported as the iteration's time.
VYR_TRACE_MODULE("utilBBench")

namespace {

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Reads at most the buffer's size, so the caller must size it to the file. Opening and closing
// count towards the floor as well.
void ReadPlain(const std::string& path, std::vector<unsigned char>& buffer) {
  FILE* file = fopen(path.c_str(), "rb");
  size_t got = fread(buffer.data(), 1, buffer.size(), file);
  fclose(file);
  benchmark::DoNotOptimize(got);
}

void BundleLoad(benchmark::State& state) {
  TempFolder folder;
  std::string path = folder / "bench.dat";
  {
    // The scope releases the inputs and the written bundle before any timing starts.
    utilB bundle;
    bundle.SetIdentifier("VYRBENCH");
    utilMemBlock text;
    std::vector<unsigned char> words = BenchText(4 << 20);
    text.WriteBytes(words.data(), static_cast<uint32_t>(words.size()));
    // Packed before it is added, while the noise goes in as it is.
    text.Pack();
    bundle.AddBlock(text, "TEXT");
    utilMemBlock noise;
    std::vector<unsigned char> bytes = BenchNoise(4 << 20);
    noise.WriteBytes(bytes.data(), static_cast<uint32_t>(bytes.size()));
    bundle.AddBlock(noise, "NOISE");
    if (bundle.SaveToFile(path.c_str()) != 0) state.SkipWithError("cannot save the bundle");
  }
  // Allocated once, outside the loop, so the plain read is not charged for memory.
  std::vector<unsigned char> buffer(TempFolder::Read(path).size());
  double readTime = 0;
  double loadTime = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    ReadPlain(path, buffer);
    readTime += Seconds(start);
    start = std::chrono::steady_clock::now();
    utilB bundle;
    if (bundle.Create(path.c_str()) != utilBLoaded) state.SkipWithError("cannot load the bundle");
    // Read before the bundle is destroyed, so only construction and loading count.
    double load = Seconds(start);
    loadTime += load;
    state.SetIterationTime(load);
  }
  // Counts the file's bytes, not the 8 MiB of unpacked input.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * buffer.size()));
  state.counters["load_over_read"] = readTime > 0 ? loadTime / readTime : 0;
}

}  // namespace

BENCHMARK(BundleLoad)->UseManualTime()->Unit(benchmark::kMillisecond);
