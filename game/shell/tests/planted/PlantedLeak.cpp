// Linked with the game's main into VyrPlantedLeak, a copy of the game whose
// own code leaks: a block allocated once main has returned, after every
// call into the window system, so that a mark any of them left on would
// hide it, and never freed. Its test shows that the leak check still finds
// a leak of the game's own in a windowed run.
#include "game/shell/tests/planted/PlantedLeak.h"

#include <cstdlib>

namespace {

// Where the block goes before it is dropped, so that the compiler keeps it.
void* volatile plantedBlock = nullptr;

struct PlantedLeak {
  ~PlantedLeak() {
    plantedBlock = malloc(PlantedLeakBytes);
    plantedBlock = nullptr;
  }
} planted;

}  // namespace
