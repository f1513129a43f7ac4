// Bringing a loaded dungeon into play: the world's share of a load, a new
// game on entering the dungeon or from the party maker, recomputing one
// member, and the scaling to the difficulty and to extra monsters.
#pragma once

#include <cstdint>

struct ObjectDefinition;

// After a module or saved game was loaded into GameModule: resets the
// world's values of play, stamps every item for the next tick and works out
// whether it needs updates, recomputes the members (choosing a leader when
// there is none) and finds the party's-tile wall item.
void WorldResetAfterLoad();
// Recomputes the member in the party slot and rebuilds its colour.
void InitCharacter(int32_t slot);
// A new game: a game identifier, scaling, statistics, start values, and the
// party placed on its start tile.
void InitNewGame();
void InitMakeNewGame();
// Moves the objects lying on the party's tile into the backpacks of the
// members standing over them.
void AddItemsToBackpacks();
void ScaleToDifficulty();
void ScaleToExtraMonsters();
// Whether a copy was placed on the cell or the nearest reachable free one.
bool AddExtraMonster(ObjectDefinition* type, int32_t health, uint8_t x, uint8_t y, uint8_t level);
