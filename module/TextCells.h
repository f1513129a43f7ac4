// What the compile of a dungeon text leaves in the cells that fake,
// illusory and invisible walls stand on. The game takes the cells the walls
// make (FixRealDrawWalls). The editor takes the cells as the text draws
// them, which its writer writes back; its checks still see the cells the
// walls make (CompiledWallsScope).
#pragma once

#include <cstdint>

enum class TextCells : uint8_t { Compiled, AsDrawn };
