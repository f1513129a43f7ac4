// A trial dungeon: a dungeon text with a seeded handful of trial objects
// laid (WorldConversionTrials.h, at the places of WorldTrialPlaces.h),
// every trial of one action the seed draws and others, the plates that set
// off walls' actions (WorldTrialPlates.h) and, for some seeds, the held
// container (WorldTrialHeldContainer.h). Spells are cast by the runners.
#pragma once

#include <cstdint>
#include <string>

#include "support/utilMemory.h"

class VyrData;
class VyrModule;

struct WorldTrialChoices {
  uint32_t seed = 1;
  // How many trials a dungeon lays, each its own: those of the seed's
  // action, and others drawn up to this many.
  int32_t objects = 12;
  // How many plates a dungeon lays, each setting off its own wall action.
  int32_t plates = 16;
  // Only the trials of this kind of object type (a dungeon holds too few
  // types for all the trials of every kind at once); 0 for every kind.
  int32_t bearer = 0;
  // One dungeon in heldOneIn (none for 0) also lays a container holding an
  // object of every other kind, which the compile warns of, on the entrance
  // where a member stows it as the party enters.
  int32_t heldOneIn = 8;
};

struct WorldTrialDungeon {
  std::string text;
  bool held = false;  // it lays the held container
};

// The dungeon's text (the module loaded from it, not started) with trials
// drawn by the seed: their types in [New - Objects] and their items in
// [Items], and the held container where the seed draws one.
WorldTrialDungeon WorldTrialDungeonText(VyrModule& dungeon, const std::string& text,
                                        const WorldTrialChoices& choices);

struct WorldTrialFault {
  std::string file;  // the file at fault
  std::string what;  // what is wrong with it
};

// Writes the trial dungeon of the dungeon text at base to out and loads it
// into *loaded, a module of the catalogue (loaded, not started); out is
// replaced only once the dungeon loads without critical errors. False with
// the fault when the base or the trial dungeon does not load or compile, or
// out cannot be written.
bool MakeWorldTrialDungeon(VyrData& data, const std::string& base, const std::string& out,
                           const WorldTrialChoices& choices, utilTrackedPtr<VyrModule>* loaded,
                           WorldTrialFault* fault);
