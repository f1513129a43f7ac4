// The plates of a trial dungeon and the walls they set off: plates in turn
// under the party's cell and those around it, each cell's operated in turn
// by the members' bones, the party, a trial laid and a type an action
// makes; each plate's wall runs an action of a trial drawn (with objects
// the compile takes of a wall's action), half of them one of the first
// actions (WorldTrialFirstActions.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/world/harness/WorldConversionTrials.h"
#include "game/world/harness/WorldSeededDraw.h"
#include "game/world/harness/WorldTrialPlaces.h"

class VyrModule;

// The [Items] lines of count plates and their walls; empty when the
// catalogue has no plate or wall action, or the places no cell or wall.
std::string WorldTrialPlateLines(VyrModule& dungeon, const WorldConversionTrials& list,
                                 const std::vector<const WorldConversionTrial*>& laid,
                                 const WorldTrialPlaces& places, int32_t count, WorldSeededDraw& draw);
