/*
 * Defines the shared world and roster values, zeroed at program start.
 */
#include "game/world/WorldState.h"

WorldValues World = {};
RosterValues Roster = {};
