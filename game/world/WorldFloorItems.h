// The rules several parts share: footprints and hazes on tiles, the attack
// methods a member can use, spending charges, matching an item against a
// trigger's operated-by type, luck, percentages, secrets found and taking an
// item out of wherever it is.
#pragma once

#include <cstdint>
#include <functional>

#include "game/world/WorldState.h"

struct CharacterRecord;
struct MethodDefinition;
struct ObjectDefinition;

// Footprints refresh to the stronger trace, hazes add up; either is made
// when the tile has none of its type (and the item table has room).
void AddFootprintsToTile(ObjectDefinition* footprints, uint8_t x, uint8_t y, uint8_t level,
                         int32_t strength);
void AddHazeToTile(ObjectDefinition* haze, uint8_t x, uint8_t y, uint8_t level, int32_t strength);
// Keeps the methods the member may use, moved to the front; the first given
// method when none remains.
void GetAvailableMethods(CharacterRecord* member, const int16_t methods[3],
                         MethodDefinition* available[3]);
// Spends charges of the object held in the item place.
void UseItem(int16_t* place, int32_t amount);
// With an item, a container's contents count too; without, only the type.
bool DoesOpByMatchObject(ObjectDefinition* operatedBy, ObjectDefinition* type, int16_t item);
// Whether the party, with or without members, works what the type operates:
// "ALL" always, "PARTY_EMPTY" without members, the party's wildcards with.
bool DoesOpByMatchParty(const ObjectDefinition* operatedBy, bool hasMembers);
// Offers the content places of the standard objects nested in the item,
// the item's own first, to accept until it takes one; only containers that
// opens admits (null: any) are looked into. Whether one was taken.
bool FindNestedContentPlace(int16_t item, bool (*opens)(const ObjectDefinition* type),
                            const std::function<bool(int16_t* place)>& accept);
// Each draws once.
bool IsMemberLucky(CharacterRecord* member);
// amount x percent / 100 with the fraction as the chance of one more.
int32_t AdjustByPercentage(int32_t amount, int32_t percent);
void FoundSecret(int16_t secret);
// Where the item lies on a tile: the cell (the hint first), with place null
// when it is on the cell's chain, else the content or carried place that
// holds it in something lying there; false when it lies on no tile.
bool FindWhereItemLies(int16_t item, uint8_t hintX, uint8_t hintY, uint8_t hintLevel,
                       WorldPlace& cell, int16_t*& place);
// Takes the item out of its holder place (a member's slot, the mouse hand or
// a content place) or, without one, out of the place that holds it
// (VyrModule::FindHoldingPlace) or else off the tile. A place that no longer
// holds the item is left alone and the item taken from wherever it lies on
// a tile or in what lies there. The number of the item taken out (what an
// unequip conversion left), 0 when nothing was or when the tile's reactions
// to its leaving ended it.
int16_t RemoveItemFromDungeon(int16_t item, int16_t* holder, uint8_t x, uint8_t y, uint8_t level);
