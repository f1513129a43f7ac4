// vyrtool maze WIDTH LENGTH BRANCHING TWISTING LOOPING ROOMS ROOMSIZE --seed N:
// prints the random maze the editor's Add Random Level makes from the same
// parameters and generator state, as the rows of a level's layout; the
// parameters are checked by the dialog's own rules.
#include <cstdint>
#include <cstdio>
#include <string>

#include "editor/core/moduledialogs/VyrEditDlgEditLevelRandom.h"
#include "editor/textwriter/VyrMaze.h"
#include "support/utilMaths.h"
#include "support/utilMemory.h"
#include "support/utilTrace.h"
#include "tools/vyrtool/VyrToolCommand.h"
#include "tools/vyrtool/VyrToolOptions.h"
#include "tools/vyrtool/VyrToolRunFiles.h"

VYR_TRACE_MODULE("VyrToolMaze")

namespace {

constexpr char openCell = '1';
constexpr char wallCell = '0';

int RunMaze(const VyrToolArguments& arguments);

const VyrToolCommand mazeCommand(
    "maze", "WIDTH LENGTH BRANCHING TWISTING LOOPING ROOMS ROOMSIZE --seed N",
    "prints the random maze of a new level, LENGTH rows of WIDTH cells (1 open, 0 wall); width and "
    "length 1 to 200, branching, twisting and looping 0 to 100 per cent, rooms 0 to 1000, room size "
    "4 or more cells",
    RunMaze);

int RunMaze(const VyrToolArguments& arguments) {
  VYR_TRACE();
  static constexpr const char* names[EditRandomParmCount] = {"WIDTH",   "LENGTH", "BRANCHING", "TWISTING",
                                                              "LOOPING", "ROOMS",  "ROOMSIZE"};
  int32_t values[EditRandomParmCount] = {};
  uint32_t seed = 0;
  VyrToolOptions options(mazeCommand);
  for (int i = 0; i < EditRandomParmCount; ++i) {
    options.Word(names[i], VyrToolInteger(INT32_MIN, INT32_MAX, &values[i]));
  }
  const int read = options.Seed(&seed, VyrToolOptions::Required).Read(arguments);
  if (read != VyrToolDone) return read;
  // The editor's own rules, each that fails in its words, on one line.
  std::string faults;
  for (const char* fault : EditRandomLevelFaults(values)) {
    faults += (faults.empty() ? "" : " ") + std::string(fault);
  }
  if (!faults.empty()) return VyrToolUsageError(mazeCommand, faults);
  // It reads and writes no file.
  const int checked = VyrToolRunFiles(mazeCommand).Check();
  if (checked != VyrToolDone) return checked;
  const int width = values[EditRandomWidth];
  const int length = values[EditRandomLength];
  RandSetSeed(seed);
  utilTrackedPtr<VyrMaze> maze(VYR_NEW(VyrMaze, static_cast<uint8_t>(width), static_cast<uint8_t>(length),
                                       values[EditRandomBranching], values[EditRandomTwisting],
                                       values[EditRandomLooping], values[EditRandomRooms],
                                       values[EditRandomRoomSize]));
  std::string row;
  for (int y = 0; y < length; ++y) {
    row.clear();
    for (int x = 0; x < width; ++x) row += maze->GetMazeTile(x, y) == VyrMaze::Open ? openCell : wallCell;
    printf("%s\n", row.c_str());
  }
  return VyrToolDone;
}

}  // namespace
