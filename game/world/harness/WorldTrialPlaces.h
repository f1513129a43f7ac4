// Where a trial dungeon lays its objects, around the party as the dungeon
// starts: the standard trials at the mirrors that hold a champion, whose
// seating takes them into the candidate and whose screen examines them
// (in a dungeon without, on the entrance and the cell before the party);
// the other kinds on the party's cell, the cells around it and the walls
// beside them; the held container on the entrance.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/world/harness/WorldSeededDraw.h"

class VyrModule;

struct WorldTrialPlace {
  uint8_t x, y, level;
  int32_t position;  // a corner drawn for each object when -1
};

struct WorldTrialPlaces {
  std::vector<WorldTrialPlace> trials;  // standard objects
  WorldTrialPlace held;                 // the held container, at a member's corner
  // Open cells: the party's, those around it and around the one before it,
  // where a member's remains, a drop, a throw and what an action makes land.
  std::vector<WorldTrialPlace> cells;
  std::vector<WorldTrialPlace> walls;  // faces of walls beside them, towards them
};

WorldTrialPlaces WorldTrialPlacesOf(VyrModule& dungeon);

// The position of an object laid at the place: its own, or a corner drawn.
int32_t WorldTrialPositionAt(const WorldTrialPlace& place, WorldSeededDraw& draw);

// The [Items] line of an object of the type at the place and position.
std::string WorldTrialItemLine(const std::string& name, const std::string& type,
                               const WorldTrialPlace& place, int32_t position);
