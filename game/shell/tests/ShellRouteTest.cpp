// The route: SampleWin.input plays the sample dungeon in the real program,
// headless, from the first frame to its winning end, in a copy of the
// starter installation played as `make run` plays it. Its first line names
// the seed and the frame time it was made with. A change that breaks it
// changes how the game plays: check the behaviour first, then the route.
// With VYR_TEST_IMAGES=DIR the pictures it takes on the way are copied to
// DIR/route-NAME.png.
//
// The route numbers the reaction points it meets (VYR_DEPART_AT=0) and is
// played again with the departure sweep's worst at every stride-th of them
// (game/world/harness/WorldDepartureSweep.h): VYR_DEPARTURE_STRIDE, by
// default a stride that keeps the test short, from the day's turn; make
// depart-sweep sets 1 and plays VYR_TEST_JOBS of them at a time. A run so
// departed may lose its way, but its item table stays whole at every tick,
// no sanitizer, settle point or leak check speaks, and a dead party ends
// the game.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "game/world/WorldSettle.h"
#include "game/world/harness/WorldDepartureSweep.h"
#include "support/tests/TempFolder.h"
#include "support/utilRunPool.h"

namespace {

const std::string route = VYR_TEST_DATA_DIR "/../SampleWin.input";
// The sweep's stride in make test.
constexpr int64_t DefaultStride = 256;
// The frames a departed run may play past the route's own.
constexpr int64_t FramesPastTheRoute = 500;
// A departed run's item table is checked every this many frames: at the
// route's frame time (50 ms) a tick of the world runs every 3 or 4 frames.
constexpr int64_t FramesATick = 3;

// The hooks the route names in its first line, "# VYR_SEED=N VYR_FRAME_MS=M".
std::string RouteHooks() {
  const std::string text = TempFolder::Read(route);
  std::smatch found;
  const std::string first = text.substr(0, text.find('\n'));
  if (!std::regex_match(first, found, std::regex("# (VYR_SEED=[0-9]+) (VYR_FRAME_MS=[0-9]+)")))
    return "";
  return found[1].str() + " " + found[2].str();
}

// A copy of the installation that plays the sample's text.
void Install(const TempFolder& folder) {
  std::filesystem::copy(std::string(VYR_TEST_INSTALLATION) + "/Data", folder / "Data",
                        std::filesystem::copy_options::recursive);
  folder.Write("config.txt", TempFolder::Read(std::string(VYR_CONTENT_DIR) + "/config.txt"));
  folder.Write("Modules/Sample.txt",
               TempFolder::Read(std::string(VYR_CONTENT_DIR) + "/Modules/Sample.txt"));
}

// The route played in the folder with the hooks given besides its own; the
// shell's status.
int PlayRoute(const TempFolder& folder, const std::string& hooks) {
  const std::string command = "cd '" + folder.Path() + "' && VYR_HEADLESS=1 VYR_SNAPSHOT=snap " +
                              hooks + " VYR_INPUT='" + route + "' " + RouteHooks() + " '" +
                              VYR_GAME + "' Modules/Sample.txt 2> errors.txt";
  return system(command.c_str());
}

// What a departed run must not tell: a soak check's fault, a sanitizer's
// report, the settle point's fault, a leak.
std::string FaultIn(const std::string& errors) {
  for (const char* words : {"soak: frame", "ERROR: ", "runtime error", SettleFaultWords, "leak"}) {
    const size_t at = errors.find(words);
    if (at != std::string::npos) return errors.substr(at, errors.find('\n', at) - at);
  }
  return "";
}

int64_t Frames(const std::string& errors) {
  long long frames = 0;
  const size_t at = errors.rfind("soak frames: ");
  if (at != std::string::npos) sscanf(errors.c_str() + at, "soak frames: %lld", &frames);
  return frames;
}

TEST(ShellRouteTest, TheSampleIsPlayedFromTheEntranceToItsWinningEnd) {
  ASSERT_FALSE(RouteHooks().empty()) << route << ": no seed and frame time in its first line";
  TempFolder folder;
  Install(folder);
  // The frame bound only ends a route that has lost its way; the soak's
  // checks are asked for their count of frames.
  const int status =
      PlayRoute(folder, "VYR_EXIT_AFTER=200000 VYR_DEPART_AT=0 VYR_CHECK_EVERY=100000");
  const std::string errors = TempFolder::Read(folder / "errors.txt");
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << errors;
  EXPECT_EQ(errors.find("leak"), std::string::npos) << errors;
  EXPECT_EQ(TempFolder::Read(folder / "snap/progstate.txt"), "205\n");

  // The game was saved on the way, and the won game's hall of fame went
  // into the compiled module.
  EXPECT_TRUE(std::filesystem::exists(folder / "Modules/Sample.SV0"));
  EXPECT_TRUE(std::filesystem::exists(folder / "Modules/Sample.VYR"));
  for (const char* picture : {"menu", "saving", "saved", "stats"}) {
    const std::string taken = folder / ("snap/" + std::string(picture) + ".png");
    EXPECT_TRUE(std::filesystem::exists(taken)) << picture;
    if (const char* images = getenv("VYR_TEST_IMAGES")) {
      std::filesystem::copy_file(taken, std::string(images) + "/route-" + picture + ".png",
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }

  const int64_t entries = ReadDepartureEntryCount(errors);
  EXPECT_GT(entries, 0) << errors;
  const char* given = getenv("VYR_DEPARTURE_STRIDE");
  const int64_t stride = given != nullptr && atoll(given) > 0 ? atoll(given) : DefaultStride;
  const int64_t offset = DepartureSweepOffset(stride);
  const std::vector<int64_t> swept = SweptDepartureEntries(entries, stride, offset);
  const char* jobs = getenv("VYR_TEST_JOBS");
  const std::string bound =
      "VYR_EXIT_AFTER=" + std::to_string(Frames(errors) + FramesPastTheRoute);
  // Each departed run in a child of its own, its fault's line into a file
  // the parent reads as the child ends.
  const auto faultFile = [](pid_t parent, int64_t run) {
    return std::string(testing::TempDir()) + "/route-departure-" + std::to_string(parent) + "-" +
           std::to_string(run);
  };
  std::vector<std::string> faults(swept.size());
  utilRunPoolCalls calls;
  calls.start = [&](int64_t run) {
    const pid_t child = fork();
    if (child != 0) return child;
    std::string fault;
    {
      TempFolder departed;
      Install(departed);
      const int played = PlayRoute(departed, bound + " VYR_CHECK_EVERY=" +
                                                 std::to_string(FramesATick) + " VYR_DEPART_AT=" +
                                                 std::to_string(swept[run]));
      fault = FaultIn(TempFolder::Read(departed / "errors.txt"));
      if (fault.empty() && !(WIFEXITED(played) && WEXITSTATUS(played) == 0)) {
        fault = "status " + std::to_string(played);
      }
    }
    std::ofstream(faultFile(getppid(), run), std::ios::binary) << fault;
    _exit(0);
  };
  calls.ended = [&](int64_t run, int) {
    faults[run] = TempFolder::Read(faultFile(getpid(), run));
    std::error_code ignored;
    std::filesystem::remove(faultFile(getpid(), run), ignored);
  };
  ASSERT_TRUE(utilRunPool(static_cast<int64_t>(swept.size()), jobs != nullptr ? atoll(jobs) : 1,
                          calls));
  for (size_t run = 0; run < swept.size(); ++run) {
    EXPECT_EQ(faults[run], "") << "departure at entry " << swept[run] << " of the route";
  }
  printf("departure sweep of the route: %lld reaction points, %zu swept, every %lld from %lld\n",
         static_cast<long long>(entries), swept.size(), static_cast<long long>(stride),
         static_cast<long long>(offset + 1));
}

}  // namespace
