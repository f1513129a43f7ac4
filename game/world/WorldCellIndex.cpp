/*
 * Keeps one bit for each cell of the mapped levels, set for cells that may hold items. Build reads
 * the maps and lays out the bits, Take adds logged cells, and Refresh chooses between the two by
 * comparing the maps with those it was built for. NextRow then walks a column through its set
 * bits, and Unmark clears a bit. The layout arrays and the bits belong together, so only Build
 * changes the layout.
 */
#include "game/world/WorldCellIndex.h"

#include <cstring>

#include "module/parse/CellFillLog.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldCellIndex")

namespace {

// Cells looked at together: most groups of a level's rows hold nothing.
constexpr int GroupCells = 16;

// Sixteen cells of two bytes fill four words, so one OR answers for the whole group. The copy
// avoids reading the cells through a pointer of another type.
bool GroupHoldsItems(const int16_t* cells) {
  uint64_t words[GroupCells / 4];
  memcpy(words, cells, sizeof words);
  uint64_t any = 0;
  for (const uint64_t word : words) any |= word;
  return any != 0;
}

}  // namespace

void WorldCellIndex::Build(const VyrModule& module) {
  VYR_TRACE();
  const int levels = module.levels == nullptr ? 0 : module.levelCount;
  module_ = &module;
  mapsReplaced_ = CellMapsReplaced;
  // The extra entry holds the total, which sizes the bit array. A level without a map gets width 0
  // and takes no words.
  levelStart_.assign(static_cast<size_t>(levels) + 1, 0);
  levelWidth_.assign(static_cast<size_t>(levels), 0);
  maps_.assign(static_cast<size_t>(levels), nullptr);
  for (int level = 0; level < levels; ++level) {
    const LevelRecord* record = module.levels[level];
    const bool mapped = record != nullptr && record->firstItem != nullptr;
    levelWidth_[level] = mapped ? record->width : 0;
    maps_[level] = mapped ? record->firstItem : nullptr;
    levelStart_[level + 1] = levelStart_[level] + size_t{WordsPerColumn} * levelWidth_[level];
  }
  rows_.assign(levelStart_[levels], 0);
  for (int level = 0; level < levels; ++level) {
    if (levelWidth_[level] == 0) continue;
    const LevelRecord& record = *module.levels[level];
    const int width = record.width;
    const int last = width - LevelBorder;
    for (int y = LevelBorder; y < record.height - LevelBorder; ++y) {
      const int16_t* row = record.firstItem + y * width;
      int x = LevelBorder;
      for (; x + GroupCells <= last; x += GroupCells) {
        if (!GroupHoldsItems(row + x)) continue;
        for (int i = x; i < x + GroupCells; ++i) {
          if (row[i] != 0) Mark(level, i, y);
        }
      }
      // Fewer than sixteen cells are left before the border, so they are read singly.
      for (; x < last; ++x) {
        if (row[x] != 0) Mark(level, x, y);
      }
    }
  }
}

void WorldCellIndex::Refresh(CellFillLog& log, const VyrModule& module) {
  VYR_TRACE(log.count);
  bool same = module_ == &module && mapsReplaced_ == CellMapsReplaced &&
              log.count <= CellFillLog::Capacity &&
              maps_.size() == static_cast<size_t>(module.levels == nullptr ? 0 : module.levelCount);
  // The sizes matched before this loop, so the level index stays within the module's table.
  for (size_t level = 0; same && level < maps_.size(); ++level) {
    const LevelRecord* record = module.levels[level];
    const bool mapped = record != nullptr && record->firstItem != nullptr;
    same = maps_[level] == (mapped ? record->firstItem : nullptr) &&
           levelWidth_[level] == (mapped ? record->width : 0);
  }
  if (same) {
    Take(log, module);
  } else {
    Build(module);
    // The maps just read already contain whatever the log recorded.
    log.count = 0;
  }
}

void WorldCellIndex::Unmark(int level, int x, int y) {
  rows_[levelStart_[level] + size_t{WordsPerColumn} * x + static_cast<size_t>(y / 64)] &=
      ~(uint64_t{1} << (y % 64));
}

// Row 70 of column 3 is bit 6 of word 12 + 1 from the level's start. Marking twice changes
// nothing.
void WorldCellIndex::Mark(int level, int x, int y) {
  rows_[levelStart_[level] + size_t{WordsPerColumn} * x + static_cast<size_t>(y / 64)] |=
      uint64_t{1} << (y % 64);
}

// Pass -1 to start at row 0. After row 69 the search begins in word 1 with bits 0 to 5 masked off,
// so a set bit 6 answers 64 + 6 = 70.
int WorldCellIndex::NextRow(int level, int x, int after) const {
  const uint64_t* column = &rows_[levelStart_[level] + size_t{WordsPerColumn} * x];
  const int first = after + 1;
  if (first >= NoRow) return NoRow;
  for (int word = first / 64; word < WordsPerColumn; ++word) {
    uint64_t bits = column[word];
    if (word == first / 64) bits &= ~uint64_t{0} << (first % 64);
    // Counting trailing zeros is undefined for 0, hence the test first.
    if (bits != 0) return word * 64 + __builtin_ctzll(bits);
  }
  return NoRow;
}

void WorldCellIndex::Take(CellFillLog& log, const VyrModule& module) {
  VYR_TRACE(log.count);
  if (log.count > CellFillLog::Capacity) {
    Build(module);
  } else {
    for (int i = 0; i < log.count; ++i) {
      const CellFillLog::Cell& cell = log.cells[i];
      // Width 0 turns away every cell of an unmapped level.
      if (cell.level < levelWidth_.size() && cell.x < levelWidth_[cell.level]) {
        Mark(cell.level, cell.x, cell.y);
      }
    }
  }
  log.count = 0;
}
