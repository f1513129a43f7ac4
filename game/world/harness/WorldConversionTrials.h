// Trial objects for the world's random driver and the soak: object types
// of every kind that has conversions (monster, door, floor, wall, standard,
// spell), each cloning a type of its kind, whose every conversion event (as
// the dungeon text's reader lists them for the kind) runs one action of the
// catalogue, with one object type of one kind as both its object types A
// and B, a type for every action slot, every kind given and every kind of
// trial, and one more with its own type as both, so that an action that
// looks for objects of its type meets the object it converts. They are made
// from the catalogue's action slots and object types and the reader's
// conversion keys, so that a new action or event reaches both runners
// without an edit. A trial dungeon is a dungeon text with a seeded handful
// of them laid: standard ones where the mirrors seat them into a champion
// and show them on their screen (at the mirrors that hold a champion; in a
// dungeon without, on the entrance and before the party), monsters, floor
// items and doors on the cells around the party, wall items on the walls
// beside them (spells are cast by the runners); every kind of one action
// the seed draws, and others. Plates lie under the party's cells and where
// remains, thrown, dropped and made objects land, each operated by the
// bones, the party, a trial type laid or a type an action makes, and set
// off a wall's action of the catalogue, the actions that take members,
// swap, steal, kill or move the party drawn as often as all others.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/utilMemory.h"

class VyrData;
class VyrModule;

// The words of the actions drawn first, by the plates' walls, as a seed's
// action and by the random driver: those that take a member from the party,
// swap, steal, kill, consume or combine what another operation holds, or
// move the party from under it.
inline constexpr const char* WorldTrialFirstActionWords[] = {
    "REMOVE_CHARACTER", "SWAP",    "STEAL",      "KILL",          "CONSUME",
    "BYOBJECT",         "COMBINE", "MOVE_PARTY", "TELEPORT_PARTY"};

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
