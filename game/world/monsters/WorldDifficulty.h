// Adapting a new game to the player: the dungeon's difficulty from the
// difficulty setting and the strength of the chosen party, and extra copies
// of the dungeon's ordinary monsters.
#pragma once

#include <cstdint>

struct ObjectDefinition;

// The highest difficulty setting, and the highest difficulty it gives.
constexpr int32_t DifficultySettingMost = 15;
constexpr int32_t DifficultyMost = 1200;

// Sets the module's difficulty, damage factors and the party's score factor
// and tells the player. difficultySetting is stored back limited to 0-15;
// partyRating is that of the party maker's party, 0 without one.
void ScaleToDifficulty(int32_t& difficultySetting, double partyRating);
// Adds up to extraMonsters copies of every ordinary monster of the dungeon,
// each as near to it as free room allows.
void ScaleToExtraMonsters(int32_t extraMonsters);

// The cells of the level that the search for room for a copy must not
// enter: walls, shut doors, stairs, and active pits and obstacles.
void BuildExtraMonsterMap(uint8_t level);
// Places a copy of the monster type with the health on the cell or, failing
// that, on the nearest free cell a depth-first search reaches through cells
// the map leaves open (east, south, west, north); every cell tried is closed
// in the map, which BuildExtraMonsterMap must have made for the level.
// Whether a copy was placed.
bool AddExtraMonster(ObjectDefinition* type, int32_t health, uint8_t x, uint8_t y, uint8_t level);
