// Random content: new items scattered over one level, each on a cell drawn
// by the weights of its class (rooms, corridors, dead ends).
//
// Each operation answers none when it placed all it was asked to, or a
// text to show: a check of the list failed and nothing was placed, or the
// level ran out of cells or the item table of slots, and what was placed
// until then stays. Only the low 8 bits of the level count; object numbers
// are catalogue numbers. The operations write the room weights they derive
// from the rooms weighting (and doors all of theirs) into the caller's
// weights. Every new item takes an identifier from the cell it lies on.
//
// The cells are judged as the compile will see them, fake, illusory and
// invisible walls made (CompiledWallsScope): on the cells as drawn, an
// object could land inside an active fake wall, buried once compiled. The
// cells as drawn come back when the operation ends.
#pragma once

#include <cstdint>

#include "editor/textwriter/VyrEditRandomLocations.h"

class VyrModule;

using RandomContentMessage = utilBlockPtr<char>;

// Standard items at a random corner of their cell; rooms weigh half the
// rooms weighting inside, all of it at the edges and half as much again
// (at most 255) in the corners.
RandomContentMessage RandomStandards(VyrModule& module, int level, int total, LocationWeights& weights,
                                     int typeCount, const int16_t* objects);
// Wall items on a wall cell beside the drawn cell, facing it; a drawn cell
// with no wall inside the level's border beside it is dropped and not counted.
RandomContentMessage RandomWalls(VyrModule& module, int level, int total, LocationWeights& weights,
                                 int typeCount, const int16_t* objects);
// Floor items at the centre of their cell.
RandomContentMessage RandomFloors(VyrModule& module, int level, int total, LocationWeights& weights,
                                  int typeCount, const int16_t* objects);
// objects: the door, its frame and optionally a button, put on the centre
// of a straight corridor cell in the order frame, button, door; one door
// per cell, never where something blocks. The weights given are not used.
RandomContentMessage RandomDoors(VyrModule& module, int level, int total, LocationWeights& weights,
                                 int typeCount, const int16_t* objects);
// Groups of monsters of one type each, one group per free cell, each
// monster with a health spread around the given average (whole points).
// The average's tenths, spread by half again, stay within 32 bits up to
// RandomHealthMost.
constexpr int RandomHealthMost = 1000000;
RandomContentMessage RandomMonsters(VyrModule& module, int level, int total, LocationWeights& weights,
                                    int typeCount, const int16_t* objects, int health);
