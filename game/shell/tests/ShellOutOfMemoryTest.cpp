// Memory that runs out in the game is terminal error 3, whose words are a
// path alone: the file at work where the work names one, no path where it
// names none, never another file. Each road runs in child processes under
// the game's handler, in each with one of its allocations failing as the
// test hook fails it in the program.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/media/VyrMediaAudio.h"
#include "game/shell/load/ShellDiscovery.h"
#include "game/shell/load/ShellLoad.h"
#include "game/shell/recording/RecordingFile.h"
#include "game/shell/recording/ShellRecording.h"
#include "game/shell/screens/ShellOracle.h"
#include "game/shell/states/ProgStates.h"
#include "game/shell/ShellFileAtWork.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/ShellOutOfMemory.h"
#include "game/shell/ShellStartup.h"
#include "game/shell/ShellTerminalError.h"
#include "game/shell/tests/ShellFixture.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/tests/ChildProcess.h"
#include "support/tests/TempFolder.h"
#include "support/utilAllocationFailure.h"
#include "support/utilOutOfMemory.h"

VYR_TRACE_MODULE("ShellOutOfMemoryTest")

namespace {

// How many of a road's allocations are failed, spread evenly over them (all
// of a shorter road): each failure is a process of its own. A setting no
// road reaches.
constexpr uint64_t memoryRoadFailures = 32;
constexpr uint64_t memoryRoadNever = 1000000000;

// The child's reporter: the message's words after its heading, and the end.
void ReportMemoryRoadEnd(const std::string& message) {
  const std::string heading = TerminalErrorMessage(TerminalOutOfMemory, "");
  const std::string words = message.rfind(heading, 0) == 0 ? message.substr(heading.size()) : "not 3: " + message;
  fprintf(stderr, "road: [%s]\n", words.c_str());
  _exit(TerminalErrorExitCode);
}

// A road, with what the game's message must name when memory runs out on
// it: the file, or none (null).
struct MemoryRoad {
  const char* name;
  std::function<void()> prepare;  // in the test, before the road
  std::function<void()> run;      // in the child, with an allocation failing
  const char* file;
};

class ShellOutOfMemoryTest : public ShellFixture {
 protected:
  void TearDown() override {
    utilSetOutOfMemoryHandler(nullptr);
    ShellFixture::TearDown();
  }

  // What the road ends with when its n-th allocation fails: the message's
  // words in brackets, "completed after K" (allocations) when none failed,
  // or how the child ended.
  static std::string RunFailing(const MemoryRoad& road, uint64_t n) {
    const auto [exitCode, errors] = RunInChild([&road, n] {
      SetTerminalErrorReporter(ReportMemoryRoadEnd);
      InstallShellOutOfMemory();
      setenv(utilAllocationFailureVariable, std::to_string(n).c_str(), 1);
      std::string error;
      if (!utilArmAllocationFailure(&error)) _exit(2);
      road.run();
      fprintf(stderr, "road: completed after %llu\n", static_cast<unsigned long long>(utilAllocationsCounted()));
      _exit(0);
    });
    const size_t at = errors.find("road: ");
    const size_t end = errors.find('\n', at);
    if (exitCode != -1 && at != std::string::npos && end != std::string::npos) return errors.substr(at + 6, end - at - 6);
    return "ended with exit code " + std::to_string(exitCode) + ": " + errors.substr(0, 600);
  }

  // Runs each road with its allocations failing one at a time (some spread
  // over it, all of a short one): every message names the road's file or
  // none, and a road with a file names it.
  void ExpectEachRoadNames(const std::vector<MemoryRoad>& roads) {
    const std::string completed = "completed after ";
    for (const MemoryRoad& road : roads) {
      if (road.prepare) road.prepare();
      const std::string whole = RunFailing(road, memoryRoadNever);
      ASSERT_EQ(whole.rfind(completed, 0), 0u) << road.name << ": " << whole;
      const uint64_t count = std::stoull(whole.substr(completed.size()));
      const uint64_t failures = std::min(count, memoryRoadFailures);
      std::map<std::string, uint64_t> firstFailing;
      for (uint64_t k = 1; k <= failures; ++k) {
        const uint64_t n = (count * k + failures - 1) / failures;
        firstFailing.emplace(RunFailing(road, n), n);
      }
      const std::string named = std::string("[") + (road.file != nullptr ? road.file : "") + "]";
      bool onlyNamedOrNone = true;
      std::string told;
      for (const auto& [ended, first] : firstFailing) {
        onlyNamedOrNone = onlyNamedOrNone && (ended == named || ended == "[]");
        told += "\n  " + ended + " (first at allocation " + std::to_string(first) + " of " + std::to_string(count) + ")";
      }
      EXPECT_TRUE(onlyNamedOrNone && firstFailing.count(named) != 0)
          << road.name << " must tell " << named << ", or no path, and told:" << told;
    }
  }
};

// The marks nest; the innermost named counts, and one told without a text
// (an installation step) leaves the message without a path, as does no mark;
// a covering mark's path is told for the marks within it.
TEST_F(ShellOutOfMemoryTest, TheMessageNamesTheInnermostFileAtWorkOrNone) {
  InstallShellOutOfMemory();
  SetOwnedText(&Shell.DungeonFilePath, "Modules/Sample.VYR");
  const auto expectNamed = [](const char* path) {
    EXPECT_EXIT(utilOutOfMemory(), ::testing::ExitedWithCode(TerminalErrorExitCode),
                std::string("^Vyrhold - Terminal Error\nCritical Error - Terminating Program\n\n") + path +
                    "\n\nAttempting to terminate now.\n$");
  };
  expectNamed("");
  {
    const FileAtWork module("Modules/Sample.txt");
    expectNamed("Modules/Sample.txt");
    {
      const FileAtWork save("Modules/Sample.SV3");
      expectNamed("Modules/Sample.SV3");
      {
        const FileAtWork none("");
        expectNamed("Modules/Sample.SV3");
      }
      const FileAtWork loading("Data/Sounds.dat", FileAtWorkTold::WithoutText);
      expectNamed("");
      EXPECT_STREQ(InnermostFileAtWork().path, "Data/Sounds.dat");
    }
    expectNamed("Modules/Sample.txt");
  }
  EXPECT_EQ(InnermostFileAtWork().path, nullptr);
  // Within a covering mark (a recording's start), the temporary the work
  // marks is told as the recording.
  {
    const FileAtWork recording("VyrRecording_Sample_0000.rec", FileAtWorkTold::Covering);
    const FileAtWork temporary("$VyrRecordingTemp.sav");
    expectNamed("VyrRecording_Sample_0000.rec");
    EXPECT_STREQ(temporary.Told(), "VyrRecording_Sample_0000.rec");
  }
}

// The catalogue reads no file, and the installation's steps raise their
// errors without a text: none names a file, not the dungeon's.
TEST_F(ShellOutOfMemoryTest, TheCatalogueAndTheInstallationsStepsNameNoFile) {
  const ShellInstallation installation;
  Shell.MainWindow = utilNewTracked<PlatformWindow>("ShellOutOfMemoryTest", __func__, __LINE__);
  ASSERT_TRUE(Vyr_Init());
  SetOwnedText(&Shell.DungeonFilePath, "Modules/Sample.VYR");
  ExpectEachRoadNames({
      {"the catalogue", nullptr, [] { InitInit(); }, nullptr},
      {"the start-up data", [] { InitInit(); }, [] { InitPrimary(); }, nullptr},
      {"the sounds", [] { InitPrimary(); }, [] { LoadInstallationStep(6); }, nullptr},
  });
}

// The searches and the oracle peek into files, the loads and saves read and
// write them: each names its own file, never the dungeon played (here a
// test game's text); a playback's load names the recording.
TEST_F(ShellOutOfMemoryTest, TheSearchesTheOracleTheLoadAndTheSaveNameTheirFile) {
  ShellInstallation installation;
  LoadSample(installation, 1);
  ASSERT_EQ(GameModule->SaveGameFile("Modules/Sample.SV0"), 0);
  SetOwnedText(&Shell.DungeonFilePath, "Modules/Sample.txt");
  ExpectEachRoadNames({
      {"the save-slot search", nullptr, [] { FindDungeonSaves(); }, "Modules/Sample.SV0"},
      {"the module list", nullptr, [] { FindModuleFiles(); }, "Modules/Sample.VYR"},
      {"the party search", nullptr, [] { FindSaveFiles(); }, "Modules/Sample.SV0"},
      {"the oracle", nullptr, [] { GetHintsFromFile("Modules/Sample.SV0"); }, "Modules/Sample.SV0"},
      {"the saved game's load", nullptr, [] { LD("Modules/Sample.SV0", true); }, "Modules/Sample.SV0"},
      {"the game's save", [] { SetOwnedText(&Shell.SaveFilePath, "Modules/Sample.SV1"); },
       [] { ProgStateSaving(); }, "Modules/Sample.SV1"},
      // Its saved game passes through a temporary, which is never named.
      {"a playback's load",
       [] {
         RecordStart();
         RecordEnd();
         SetOwnedText(&Shell.PlaybackFilePath, "VyrRecording_Sample_0000.rec");
       },
       [] {
         PlaybackInit();
         PlaybackLoadSavedGame();
       },
       "VyrRecording_Sample_0000.rec"},
  });
}

// Runs the road in a child with the n-th allocation failing, on the game's
// whole road of a terminal error (its screen, the shutdown and the removal
// of its temporaries): the child's exit code, and the path its message
// names ("completed after K" when none failed, or the child's errors when
// it was not told as terminal error 3).
std::pair<int, std::string> RunToTheEnd(const std::function<void()>& road, uint64_t n) {
  // A child has one thread of the parent's: the sound thread may hold the
  // device's lock as the child is made, and the child's shutdown would wait
  // for it for ever. The roads play no sound.
  if (Shell.GameAudio != nullptr) Shell.GameAudio->Destroy();
  const auto [exitCode, errors] = RunInChild([&road, n] {
    InstallShellOutOfMemory();
    setenv(utilAllocationFailureVariable, std::to_string(n).c_str(), 1);
    std::string error;
    if (!utilArmAllocationFailure(&error)) _exit(2);
    road();
    fprintf(stderr, "completed after %llu\n", static_cast<unsigned long long>(utilAllocationsCounted()));
    _exit(0);
  });
  const std::string completed = "completed after ";
  const std::string heading = std::string(TerminalErrorCaption) + "\n" + TerminalErrorMessage(TerminalOutOfMemory, "");
  size_t at = errors.find(completed);
  if (exitCode == 0 && at != std::string::npos) return {exitCode, errors.substr(at, errors.find('\n', at) - at)};
  at = errors.find(heading);
  if (exitCode != TerminalErrorExitCode || at == std::string::npos) return {exitCode, errors};
  at += heading.size();
  return {exitCode, errors.substr(at, errors.find('\n', at) - at)};
}

// The allocations a road makes, run to its end in a child.
uint64_t AllocationsOf(const std::function<void()>& road) {
  const auto [exitCode, told] = RunToTheEnd(road, memoryRoadNever);
  EXPECT_EQ(exitCode, 0) << told;
  const size_t at = told.find("completed after ");
  return at == std::string::npos ? 0 : std::stoull(told.substr(at + 16));
}

// Runs the road to its end with each of `failures` allocations spread over
// it failing in turn, the snapshot hook set to the installation's
// "snapshot" folder (emptied before each): each must end as terminal error
// 3, then meets the check with the path its message names. What the run
// that counts leaves is the counted callback's to clear.
void EachFailureEndsTheGame(const ShellInstallation& installation, const std::function<void()>& road,
                            const std::function<void(const std::string& path)>& check,
                            const std::function<void()>& counted = nullptr) {
  constexpr uint64_t failures = 16;
  const uint64_t count = AllocationsOf(road);
  ASSERT_GT(count, 0u);
  if (counted) counted();
  const std::string snapshot = installation / "snapshot";
  ShellHooks.snapshotFolder = snapshot;
  for (uint64_t k = 1; k <= failures; ++k) {
    const uint64_t n = (count * k + failures - 1) / failures;
    SCOPED_TRACE("allocation " + std::to_string(n) + " of " + std::to_string(count));
    std::filesystem::remove_all(snapshot);
    const auto [exitCode, path] = RunToTheEnd(road, n);
    ASSERT_EQ(exitCode, TerminalErrorExitCode) << path;
    check(path);
    EXPECT_TRUE(std::filesystem::exists(snapshot + "/progstate.txt"));
  }
}

// A recording whose start meets memory that runs out ends the game as
// every such failure does, by the whole road of a terminal error, and
// leaves nothing of its own: neither the recording's file nor the
// temporary saved game, which no message names. (A failure after the start,
// as its message is made, leaves the recording begun, its head whole.)
// The snapshot hook is set, as at the shutdown of a test's run, which then
// saves no game the load-back left half loaded. Each failure runs the
// whole road, so fewer are spread over the start than over the roads above.
TEST_F(ShellOutOfMemoryTest, ARecordingThatCannotStartLeavesNothingBehind) {
  ShellInstallation installation;
  LoadSample(installation, 7);
  EachFailureEndsTheGame(installation, RecordStart, [&](const std::string& path) {
    EXPECT_TRUE(path.empty() || path == "VyrRecording_Sample_0000.rec") << path;
    const std::string recording = installation / "VyrRecording_Sample_0000.rec";
    if (std::filesystem::exists(recording)) {
      const std::string bytes = TempFolder::Read(recording);
      RecordingReader reader(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
      RecordingHead head;
      std::string reason;
      EXPECT_TRUE(reader.ReadHead(&head, &reason)) << "a recording left without its head: " << reason;
      std::filesystem::remove(recording);
    }
    for (const auto& entry : std::filesystem::directory_iterator(installation.Path())) {
      const std::string name = entry.path().filename().string();
      EXPECT_TRUE(name == "Data" || name == "Modules" || name == "config.txt" || name == "snapshot") << name;
    }
  }, [&] { std::filesystem::remove(installation / "VyrRecording_Sample_0000.rec"); });
}

// Memory that runs out inside a load leaves the game half loaded: the
// snapshot hook at the shutdown then saves no game, whose records are not
// all there, and still writes the frame and the program state.
TEST_F(ShellOutOfMemoryTest, TheSnapshotSavesNoGameALoadLeftHalfLoaded) {
  ShellInstallation installation;
  LoadSample(installation, 1);
  ASSERT_EQ(GameModule->SaveGameFile("Modules/Sample.SV0"), 0);
  const std::string snapshot = installation / "snapshot";
  EachFailureEndsTheGame(installation, [] { LD("Modules/Sample.SV0", true); }, [&](const std::string& path) {
    EXPECT_EQ(path, "Modules/Sample.SV0");
    EXPECT_FALSE(std::filesystem::exists(snapshot + "/state.sav"));
    EXPECT_TRUE(std::filesystem::exists(snapshot + "/frame.png"));
  });
}

}  // namespace
