// One run of a driver script, in a child process of its own so that a
// sanitizer's report or a crash ends only the run: the dungeon loaded here
// plays a new game seeded after its set-up, as vyrtool sim --after-setup
// plays it, and the item table is checked once the game is set up, after
// every command and after every step. And the shortest script that still
// fails the same way.
#pragma once

#include <cstdint>
#include <string>

#include "game/world/tests/driver/WorldDriverScript.h"

class VyrData;
class VyrModule;

struct WorldDriverGame {
  VyrData* data;
  VyrModule* module;  // loaded, not started: each run starts its own copy
  uint32_t seed;
  int32_t timeoutSeconds;
  // How long a cut-down may go on starting runs; the run under way then
  // ends within timeoutSeconds.
  int32_t shrinkSeconds = 600;
};

struct WorldDriverOutcome {
  bool failed = false;
  std::string fault;      // the line that tells the fault
  std::string signature;  // what two runs share when they fail the same way
  std::string report;     // everything the run printed
  int32_t lastStep = 0;   // the last step whose checks ran
  int64_t commands = 0;
  int64_t steps = 0;
  int64_t checks = 0;
};

WorldDriverOutcome RunWorldDriverScript(const WorldDriverGame& game,
                                        const WorldDriverScript& script);

// Fewer commands, fewer keys and fewer steps, as long as each cut still
// fails with the signature of the outcome given, until game.shrinkSeconds
// have passed (a cut that does not end costs a whole timeout); *outcome
// becomes the last failing run's.
WorldDriverScript ShrinkWorldDriverScript(const WorldDriverGame& game, WorldDriverScript script,
                                          WorldDriverOutcome* outcome);
