// Cells whose item chain went from empty to holding an item, noted for an
// index of the cells that hold items (the world's tick keeps one from tick
// to tick), so that it also knows those that begin to hold items.
// VyrModule::AddItemToTile notes them in CellFills while it is set; a level's
// item map made, read or freed whole counts in CellMapsReplaced instead.
#pragma once

#include <cstdint>

struct CellFillLog {
  static constexpr int Capacity = 256;
  struct Cell {
    uint8_t x;
    uint8_t y;
    uint8_t level;
  };
  Cell cells[Capacity];
  int count = 0;  // cells filled; those past Capacity were not kept

  void Add(uint8_t x, uint8_t y, uint8_t level) {
    if (count < Capacity) cells[count] = Cell{x, y, level};
    ++count;
  }
};

extern CellFillLog* CellFills;

// Grows whenever a level's item map is allocated or freed: an index built
// before may not match the maps any more.
extern uint32_t CellMapsReplaced;
