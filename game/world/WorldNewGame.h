// Bringing a loaded dungeon into play: the world's share of a load, a new
// game on entering the dungeon or from the party maker, recomputing one
// member, and handing the start tile's objects to the champions.
#pragma once

#include <cstdint>

#include "module/VyrModuleRecords.h"

// What the player chose that a new game is scaled by.
struct NewGameChoices {
  int32_t difficulty = 0;     // "DIFFICULTY"; the scaling stores it back limited to 0-15
  int32_t extraMonsters = 0;  // "EXTRA_MONSTERS"
  double partyRating = 0;     // of the party the party maker chose; 0 without
};

// After a module or saved game was loaded into GameModule: resets the
// world's values of play, stamps every item for the next tick and works out
// whether it needs updates, recomputes the members (choosing a leader when
// there is none) and finds the party's-tile wall item.
void WorldResetAfterLoad();
// Food, then water, of -1 (not set) becomes 22500 to 26250, one draw each.
void DrawStartFoodAndWater(CharacterRecord* member);
// Recomputes the member in the party slot and rebuilds its colour.
void InitCharacter(int32_t slot);
// A new game: a game identifier no hall-of-fame entry has, scaling, the
// save's name, statistics, the start tile's objects, start food and water,
// and the party's arrival on its start tile.
void InitNewGame(NewGameChoices& choices);
// A new game of the champions the party maker took out of saved games
// (null for an empty slot; the party owns them from now on): they stand at
// the module's import place with full values and nothing carried; then the
// game is in the dungeon and set up as InitNewGame does.
void InitMakeNewGame(CharacterRecord* const champions[PartySlotCount], NewGameChoices& choices);
// Moves the objects lying on the party's tile into the backpacks of the
// living members standing over them.
void AddItemsToBackpacks();
