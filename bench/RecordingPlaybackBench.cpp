// The headless playback of a recorded game: the game time the recording
// holds (about 2000 frames of 16 ms) over the wall time of its playback by
// the real program, start-up and loading included. The playback is meant
// to run at least 20 times faster than the game it replays.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "support/tests/TempFolder.h"

namespace {

constexpr int recordedFrames = 2000;
// Must agree with VYR_FRAME_MS=16 in Run, because the game time is computed from this constant and
// not read from the recording.
constexpr double frameMs = 16;

// The shell changes into the folder first, so relative names in hooks and arguments resolve there,
// and a failed cd skips the program and gives a nonzero result. system blocks until the program
// ends, which lets the caller time a whole run.
int Run(const TempFolder& folder, const std::string& hooks, const std::string& arguments) {
  const std::string command = "cd '" + folder.Path() +
                              "' && VYR_HEADLESS=1 VYR_FRAME_MS=16 VYR_SEED=7 " + hooks + " '" +
                              VYR_GAME + "' " + arguments + " 2> /dev/null";
  return system(command.c_str());
}

void BM_RecordingPlayback(benchmark::State& state) {
  TempFolder folder;
  std::error_code error;
  std::filesystem::copy(std::string(VYR_INSTALLATION) + "/Data", folder / "Data",
                        std::filesystem::copy_options::recursive, error);
  if (error) {
    state.SkipWithError(("the installation's Data/ was not copied: " + error.message()).c_str());
    return;
  }
  folder.Write("Modules/Sample.txt",
               TempFolder::Read(std::string(VYR_CONTENT_DIR) + "/Modules/Sample.txt"));
  const std::string config = "FULLSCREEN\tNO\nSCREEN_MODE\t640x400x32\n";
  folder.Write("config.txt", config);
  std::string script =
      "state 9\nkey 13\nstate 12\nkey 13\nstate 50\nwait 5\nkey 17\nkey 82\nkeyup 17\n";
  // 20 rounds, each with waits of 40 + 40 + 17 = 97, so 1940 in all; changing the waits moves the
  // recording away from recordedFrames.
  for (int round = 0; round < recordedFrames / 100; ++round) {
    script += "key 38\nwait 40\nmove 320 150\nldown\nlup\nwait 40\nkey 39\nwait 17\n";
  }
  folder.Write("record.txt", script + "exit\n");
  if (Run(folder, "VYR_INPUT=record.txt", "Modules/Sample.txt") != 0) {
    state.SkipWithError("the recording run failed");
    return;
  }
  // PLAYBACK is added only after the recording run, which has to start without it.
  folder.Write("config.txt", config + "PLAYBACK\tVyrRecording_Sample_0000.rec\n");
  folder.Write("play.txt", "state 118\nkey 13\n");
  double wallMs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (Run(folder, "VYR_INPUT=play.txt VYR_EXIT_AFTER=playback", "") != 0) {
      state.SkipWithError("the playback run failed");
      return;
    }
    wallMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                  .count();
  }
  const double gameMs = recordedFrames * frameMs;
  // Uses the mean wall time of a playback: 2000 * 16 = 32000 ms of game over a mean of 1600 ms
  // gives 20.
  state.counters["game_over_wall"] = gameMs / (wallMs / static_cast<double>(state.iterations()));
}
// A fixed count spares the library's trial calls, each of which would record the game again.
BENCHMARK(BM_RecordingPlayback)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
