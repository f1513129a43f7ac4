/*
 * Fills ShellHooks and ShellInput from environment variables, then serves those values to the rest
 * of the game. ReadShellTestHooks must run first, as the clock, the wait and the snapshot writers
 * go by what it stored. With a frame time set, ShellClockMs counts frames instead of real time and
 * ShellWaitMs returns at once, so neither depends on the machine's speed. The snapshot writers do
 * nothing while the folder is empty.
 */
#include "game/shell/ShellTestHooks.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "game/media/VyrMediaGraphics.h"
#include "game/shell/input/ShellInputScript.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/load/ShellLoad.h"
#include "game/world/harness/WorldDepartureSweep.h"
#include "game/world/party/WorldRoster.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "platform/PlatformSnapshot.h"
#include "platform/PlatformSystem.h"
#include "support/utilFormat.h"
#include "support/utilSafeFile.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellTestHooks")

ShellTestHookValues ShellHooks;

namespace {

// A whole number from `least` to `limit`, or false; true when not set.
bool ReadCount(const char* variable, int64_t limit, int64_t* value, std::string* error,
               int64_t least = 1) {
  VYR_TRACE(variable);
  const char* text = getenv(variable);
  // Unset or empty leaves *value alone, so what the caller put there beforehand is the default.
  if (text == nullptr || *text == '\0') return true;
  char* end = nullptr;
  const long long number = strtoll(text, &end, 10);
  // Text without digits leaves end at its start, so "abc" fails here just as "12x" does, which
  // stops at the x.
  if (*end != '\0' || number < least || number > limit) {
    *error = utilFormat("%s=%s: not a whole number from %lld to %lld", variable, text,
                        static_cast<long long>(least), static_cast<long long>(limit));
    return false;
  }
  *value = number;
  return true;
}

}  // namespace

bool ReadShellTestHooks(std::string* error) {
  VYR_TRACE();
  ShellHooks = ShellTestHookValues();
  int64_t frameMs = 0;
  const char* exitAfter = getenv("VYR_EXIT_AFTER");
  ShellHooks.exitAfterPlayback = exitAfter != nullptr && strcmp(exitAfter, "playback") == 0;
  // With "playback" the second read is skipped, as the word would fail as a number, and exitAfter
  // keeps its 0.
  if (!ReadCount("VYR_FRAME_MS", 1000000, &frameMs, error) ||
      (!ShellHooks.exitAfterPlayback &&
       !ReadCount("VYR_EXIT_AFTER", INT32_MAX, &ShellHooks.exitAfter, error))) {
    return false;
  }
  ShellHooks.frameMs = static_cast<uint32_t>(frameMs);
  // -1 lies below the least value accepted, so it can only mean that no seed was given; 0 itself
  // is a valid seed.
  int64_t seed = -1;
  if (!ReadCount("VYR_SEED", UINT32_MAX, &seed, error, 0)) return false;
  ShellHooks.seedGiven = seed >= 0;
  ShellHooks.seed = ShellHooks.seedGiven ? static_cast<uint32_t>(seed) : 0;
  if (!ReadCount("VYR_CHECK_EVERY", INT32_MAX, &ShellHooks.checkEvery, error)) return false;
  if (!ReadCount("VYR_DEPART_AT", INT64_MAX, &ShellHooks.departAt, error, 0)) return false;
  if (ShellHooks.departAt >= 0) ArmDepartureSweep(ShellHooks.departAt);
  const char* folder = getenv("VYR_SNAPSHOT");
  if (folder != nullptr) ShellHooks.snapshotFolder = folder;
  ShellInput = InputScript();
  const char* input = getenv("VYR_INPUT");
  return input == nullptr || *input == '\0' || ReadInputScript(input, &ShellInput, error);
}

uint32_t ShellClockMs() {
  if (ShellHooks.frameMs == 0) return PlatformClockMs();
  // The + 1 makes the first frame read frameMs, not 0: at 20 ms a frame, framesRun 4 reads 100.
  return static_cast<uint32_t>((ShellHooks.framesRun + 1) * ShellHooks.frameMs);
}

void ShellWaitMs(uint32_t milliseconds) {
  if (ShellHooks.frameMs == 0) PlatformSleepMs(milliseconds);
}

void WriteShellFrame(const char* name) {
  VYR_TRACE(name);
  if (ShellHooks.snapshotFolder.empty()) return;
  const std::string folder = ShellHooks.snapshotFolder + "/";
  // The error_code overload reports a failure instead of throwing, and a folder that exists
  // already is no failure.
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  if (Shell.GameGraphics != nullptr && Shell.GameGraphics->BackBuffer != nullptr) {
    PlatformSurfaceSavePNG(*Shell.GameGraphics->BackBuffer->Pixels(),
                           (folder + name + ".png").c_str());
  }
}

void TellDepartureSweep() {
  if (ShellHooks.departAt >= 0) fprintf(stderr, "%s\n", DepartureSweepReport().c_str());
}

void WriteShellSnapshot() {
  VYR_TRACE();
  if (ShellHooks.snapshotFolder.empty()) return;
  const std::string folder = ShellHooks.snapshotFolder + "/";
  WriteShellFrame("frame");
  // A game a terminal error left half loaded is not saved: its records are
  // not all there.
  if (GameLoadedWhole()) {
    // A saved game never holds a champion seated at a mirror: the seating
    // ends as a cancel first.
    CancelCharacterFromMirror();
    GameModule->SaveGameFile((folder + "state.sav").c_str());
  }
  // Written even when the game was not saved, so the state reached can still be read.
  const std::string state = utilFormat("%d\n", Shell.CurrentProgState);
  utilSafeFileWriteAll((folder + "progstate.txt").c_str(), state.data(), state.size());
}
