// The trial object types of the random driver's and the soak's trial
// dungeons (WorldTrialDungeon.h): for each action slot of the catalogue,
// each kind of object type that has conversions (monster, door, floor,
// wall, standard, spell) and each kind of object type the action may be
// given as both its objects, a type of that kind whose every conversion
// event (as the dungeon text's reader lists them for the kind) runs the
// action; and one more given its own type as both, so that an action that
// looks for objects of its type meets the object it converts. Made from
// the catalogue's action slots and object types, the reader's conversion
// keys and the compile's own checks, so that a new action or event reaches
// the runners without an edit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class VyrModule;

struct WorldConversionTrial {
  int32_t slot;         // the action slot its conversions run
  int32_t kind;         // ObjectKind of its object types
  int32_t bearer;       // ObjectKind of the trial type itself
  bool itself = false;  // they are its own type
  std::string id;       // its own unique ID
  std::string action;   // the action's unique ID
  std::string objects;  // the unique ID given as both object types
};

struct WorldConversionTrials {
  // By kind, the type the trials of that kind clone (of standard objects a
  // torch); empty for a kind that has no trials.
  std::vector<std::string> clonedTypes;
  std::vector<WorldConversionTrial> trials;  // by slot, kinds in order, bearers in order
};

// Every trial the catalogue gives, with a dungeon loaded (the types it
// places go before the catalogue's others of a kind). Of each kind the
// first type that the compile's checks of the action's objects take is
// given, one that the catalogue's action flags ask for first: a mirror to
// the mirror actions, a counter to the counters. A slot with no action, and
// a kind of which the compile takes no type for the action (the trial
// itself checked as the type it clones), make no trial. Of a kind of object
// whose catalogue has no type to clone, no trial is made.
WorldConversionTrials ListWorldConversionTrials(VyrModule& dungeon);

// The trial's [New - Objects] line.
std::string WorldConversionTrialLine(const WorldConversionTrials& trials,
                                     const WorldConversionTrial& trial);
