// The held container a trial dungeon may lay: a container of the
// catalogue's holding its first type of every other kind, each line as its
// kind's items are written (the held monster carrying a cloud of its own,
// which its death drops). The compile warns of each; play must keep each
// where it is held.
#pragma once

#include <cstdint>
#include <string>

#include "game/world/harness/WorldTrialPlaces.h"

class VyrData;

// The [Items] lines of the container at the place and position and of what
// it holds; empty when the catalogue has no such container or nothing to
// hold.
std::string WorldTrialHeldLines(const VyrData& data, const WorldTrialPlace& place, int32_t position);
