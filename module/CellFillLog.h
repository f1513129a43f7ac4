// Cells whose item chain went from empty to holding an item, noted while a
// walk over the cells that hold items runs (the world's tick), so that it
// also visits those that begin to hold items on its way.
// VyrModule::AddItemToTile notes them in CellFills while it is set.
#pragma once

#include <cstdint>

struct CellFillLog {
  static constexpr int Capacity = 16;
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
