// Levels drawn as text for the random content's tests: '#' a solid cell,
// anything else open, one string per inner row from the top.
#pragma once

#include <string>
#include <vector>

#include "editor/textwriter/VyrEditRandomContent.h"
#include "editor/textwriter/tests/VyrTextWriterFixture.h"

// A corridor running north to south from a blind end, a corridor joining it
// from the west, a room reached by a corridor from its west side, a cell
// walled in on all sides and a blind corridor with a bend.
inline const std::vector<std::string> drawnLevel = {
    "##.#######",  //
    "...#######",  //
    "##.#######",  //
    "##.##....#",  //
    "##.##....#",  //
    "##.......#",  //
    "##.##....#",  //
    "#########.",  //
    "#....#####",  //
    "####.#####",  //
};
// The class of each open cell of that level: R corridor, D dead end, I room
// interior, E room edge, C room corner, X walled in.
inline const std::vector<std::string> drawnClasses = {
    "##D#######",  //
    "DRR#######",  //
    "##R#######",  //
    "##R##CEEC#",  //
    "##R##EIIE#",  //
    "##RRRIIIE#",  //
    "##D##CEEC#",  //
    "#########X",  //
    "#DRRR#####",  //
    "####D#####",  //
};

class VyrEditRandomFixture : public VyrTextWriterFixture {
 protected:
  // A new level drawn by the rows; answers its number.
  uint8_t DrawLevel(const std::vector<std::string>& rows) {
    const int width = static_cast<int>(rows[0].size()) + 2 * LevelBorder;
    const int height = static_cast<int>(rows.size()) + 2 * LevelBorder;
    const uint8_t level = AddLevel(width, height);
    for (size_t y = 0; y < rows.size(); ++y) {
      for (size_t x = 0; x < rows[y].size(); ++x) {
        SetSolid(static_cast<uint8_t>(x + LevelBorder), static_cast<uint8_t>(y + LevelBorder), level,
                 rows[y][x] == '#' ? 1 : 0);
      }
    }
    return level;
  }

  // The class letter of a stored cell of the drawn level.
  static char ClassAt(int x, int y) { return drawnClasses[y - LevelBorder][x - LevelBorder]; }

  static std::string Text(const RandomContentMessage& message) {
    return message != nullptr ? message.get() : "(none)";
  }

  int UsedSlots() const {
    int used = 0;
    for (const ItemRecord& record : module->items) used += record.object != -1 ? 1 : 0;
    return used;
  }

  // The items in use on the level, lowest slot first.
  std::vector<int16_t> ItemsOn(uint8_t level) const {
    std::vector<int16_t> found;
    for (int slot = 1; slot < ItemTableSize; ++slot) {
      const ItemRecord& record = module->items[slot];
      if (record.object != -1 && record.level == level) found.push_back(static_cast<int16_t>(slot));
    }
    return found;
  }

  // Takes every free slot but the last few.
  void FillItemTable(int16_t object, int leaveFree) {
    for (int slot = 1; slot < ItemTableSize; ++slot) {
      if (module->items[slot].object == -1 && slot > leaveFree) module->items[slot].object = object;
    }
  }
};
