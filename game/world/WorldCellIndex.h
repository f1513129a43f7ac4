// The cells of every level that hold items, column by column: the tick walks
// these instead of every cell. Built from the levels' maps once, then kept
// from walk to walk: cells that begin to hold items are added from the
// module's fill log, so a walk meets every cell that holds items when it
// gets there, as a walk over every cell would. A cell that emptied may stay
// marked until a walk finds it empty.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct CellFillLog;
class VyrModule;

class WorldCellIndex {
 public:
  // Rows of a column past the last level row.
  static constexpr int NoRow = 256;

  // Every inner cell of every level that holds items now.
  void Build(const VyrModule& module);
  // Ready for a walk of the module: the cells of the log added and the log
  // emptied, or built again when the index was built for other maps (another
  // module, maps made or freed since) or the log overflowed.
  void Refresh(CellFillLog& log, const VyrModule& module);
  // The first row after `after` of column x of the level that may hold
  // items (read the cell to know); NoRow when there is none.
  int NextRow(int level, int x, int after) const;
  // Adds the cells of the log and empties it; a log that overflowed
  // builds the index again.
  void Take(CellFillLog& log, const VyrModule& module);
  // A marked cell found empty.
  void Unmark(int level, int x, int y);

 private:
  static constexpr int WordsPerColumn = NoRow / 64;
  void Mark(int level, int x, int y);

  std::vector<uint64_t> rows_;        // per level, per column, one bit per row
  std::vector<size_t> levelStart_;    // where each level's columns begin
  std::vector<int> levelWidth_;
  // What the index was built for.
  const VyrModule* module_ = nullptr;
  uint32_t mapsReplaced_ = 0;
  std::vector<const int16_t*> maps_;
};
