// The world's values by name, for headless runs: the runner's script sets
// them ("set NAME VALUE") and the state dump prints them, one table for
// both. Names are the names in the code.
#pragma once

#include <cstdint>
#include <string>

struct WorldValueName {
  const char* name;
  int64_t (*get)();
  void (*set)(int64_t value);
  bool dumped;  // printed by DumpWorldState; the others live in the module dump
};

// Null for a name the table does not hold.
const WorldValueName* FindWorldValue(const std::string& name);
// "name value" lines of the world's values, the wallset in force, the
// program state, the queued input, every monster on a cell (place,
// facing, health, fear, countdowns), and what monsters carry, mirrors hold
// and counters count, in a stable order.
std::string DumpWorldState();
