// A tile position's word in a dungeon text, by the position's number: the
// four corners, the four sides, the centre. The converter reads them and
// the text writer and the trial dungeons write them from here.
#pragma once

#include <cstddef>

inline constexpr const char* TilePositionWords[] = {"NORTHWEST", "NORTHEAST", "SOUTHEAST",
                                                    "SOUTHWEST", "NORTH",     "EAST",
                                                    "SOUTH",     "WEST",      "CENTRE"};
inline constexpr size_t TilePositionWordCount = std::size(TilePositionWords);
// The sides' numbers follow the corners'.
inline constexpr size_t TilePositionFirstSide = 4;
inline constexpr size_t TilePositionSideCount = 4;
