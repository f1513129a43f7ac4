// An object type of the catalogue: every monster, door, floor item, wall
// item, standard object, spell and cloud in a dungeon is an item of a type.
#pragma once

#include <cstdint>
#include <type_traits>

struct ObjectDefinition {
  int16_t uniqueId;
  int32_t kind;  // 1 monster, 2 door, 3 floor, 4 wall, 5 standard object, 6 spell, 7 cloud
  int32_t subType;
  char* name;
  char* firstInfoText;   // null when absent
  char* secondInfoText;  // null when absent
};
static_assert(std::is_trivially_copyable_v<ObjectDefinition>);
