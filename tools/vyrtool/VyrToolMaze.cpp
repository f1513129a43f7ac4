// vyrtool maze WIDTH LENGTH BRANCHING TWISTING LOOPING ROOMS ROOMSIZE --seed N:
// prints the random maze the editor's Add Random Level makes from the same
// parameters and generator state, as the rows of a level's layout.
#include <cstdint>
#include <cstdio>
#include <string>

#include "editor/textwriter/VyrMaze.h"
#include "support/utilMaths.h"
#include "support/utilMemory.h"
#include "support/utilTrace.h"
#include "tools/vyrtool/VyrToolCommand.h"
#include "tools/vyrtool/VyrToolFiles.h"
#include "tools/vyrtool/VyrToolOptions.h"

VYR_TRACE_MODULE("VyrToolMaze")

namespace {

constexpr char openCell = '1';
constexpr char wallCell = '0';

// The checks of the editor's parameters, with its words.
constexpr int mostSide = 200;
constexpr int mostPercent = 100;
constexpr int leastRoomSize = 4;
constexpr const char* sizeText = "Level must be between 1 and 200 tiles in size.";
constexpr const char* percentText = "Characteristics must be between 0 and 100%.";
constexpr const char* roomsText = "Number of rooms must be 0 or more.";
constexpr const char* roomSizeText = "Average room size must be 4 or more.";
// Each room searches the whole level for its place, so a maze of many rooms
// takes long: the command makes no more than this many.
constexpr int mostRooms = 1000;

int RunMaze(const VyrToolArguments& arguments);

const VyrToolCommand mazeCommand(
    "maze", "WIDTH LENGTH BRANCHING TWISTING LOOPING ROOMS ROOMSIZE --seed N",
    "prints the random maze of a new level, LENGTH rows of WIDTH cells (1 open, 0 wall); width and "
    "length 1 to 200, branching, twisting and looping 0 to 100 per cent, rooms 0 to 1000, room size "
    "4 or more cells",
    RunMaze);

int RunMaze(const VyrToolArguments& arguments) {
  VYR_TRACE();
  // Each parameter with its range and the editor's words for a value outside it.
  struct Parameter {
    const char* name;
    int least;
    int most;
    const char* outside;
  };
  static constexpr Parameter parameters[7] = {
      {"WIDTH", 1, mostSide, sizeText},
      {"LENGTH", 1, mostSide, sizeText},
      {"BRANCHING", 0, mostPercent, percentText},
      {"TWISTING", 0, mostPercent, percentText},
      {"LOOPING", 0, mostPercent, percentText},
      {"ROOMS", 0, INT32_MAX, roomsText},
      {"ROOMSIZE", leastRoomSize, INT32_MAX, roomSizeText},
  };
  int values[7] = {};
  uint32_t seed = 0;
  VyrToolOptions options(mazeCommand);
  for (int i = 0; i < 7; ++i) {
    const Parameter& parameter = parameters[i];
    options.Word(parameter.name, VyrToolInteger(parameter.least, parameter.most, &values[i], parameter.outside));
  }
  const int read = options.Seed(&seed, VyrToolOptions::Required).Read(arguments);
  if (read != VyrToolDone) return read;
  if (values[5] > mostRooms) {
    return VyrToolError(mazeCommand, "", "ROOMS " + std::to_string(values[5]) + ": more rooms than the " +
                                             std::to_string(mostRooms) + " this command makes");
  }
  const int width = values[0];
  const int length = values[1];
  RandSetSeed(seed);
  utilTrackedPtr<VyrMaze> maze(VYR_NEW(VyrMaze, static_cast<uint8_t>(width), static_cast<uint8_t>(length),
                                       values[2], values[3], values[4], values[5], values[6]));
  std::string row;
  for (int y = 0; y < length; ++y) {
    row.clear();
    for (int x = 0; x < width; ++x) row += maze->GetMazeTile(x, y) == VyrMaze::Open ? openCell : wallCell;
    printf("%s\n", row.c_str());
  }
  return VyrToolDone;
}

}  // namespace
