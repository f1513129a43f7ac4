// Large generated dungeon texts for the benchmarks: the sample dungeon's
// sections that a layout needs, levels of floor with a pillar every fourth
// cell both ways, and items of the starter installation scattered over the
// floor from a fixed seed.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "module/parse/VyrModuleSectionKeys.h"
#include "support/utilMaths.h"

// One section of the sample dungeon, header included.
inline std::string BenchSampleSection(DungeonSection section) {
  std::ifstream sample(std::string(VYR_CONTENT_DIR) + "/Modules/Sample.txt");
  std::string line;
  std::string lines;
  bool inside = false;
  while (std::getline(sample, line)) {
    if (!line.empty() && line[0] == '[') {
      if (inside) break;
      inside = line == SectionHeaders[section];
    }
    if (inside) lines += line + "\n";
  }
  return lines;
}

struct BenchDungeonShape {
  int levels;
  int size;       // width and height of every level
  int itemCount;  // item i is of types[i mod count], with that type's options
  std::vector<std::string> types;
  std::vector<std::string> options;  // "" for none
};

// Floor everywhere but the border and a pillar every fourth cell both ways.
inline bool BenchIsFloor(const BenchDungeonShape& shape, int x, int y) {
  if (x == 0 || y == 0 || x == shape.size - 1 || y == shape.size - 1) return false;
  return x % 4 != 0 || y % 4 != 0;
}

// The text of the dungeon: the given sections (a wallset named
// WALLSET_TOWER among them), the layout and the items.
inline std::string BenchDungeonText(const std::string& sections, const BenchDungeonShape& shape) {
  std::ostringstream text;
  text << sections << SectionHeaders[SectionLayout] << "\n";
  for (int level = 0; level < shape.levels; ++level) {
    text << "WALLSET=(WALLSET_TOWER)\nLIGHT_LEVEL=(700)\nOFFSET=(0,0)\nSIZE=(" << shape.size << ","
         << shape.size << ")\n";
    for (int y = 0; y < shape.size; ++y) {
      for (int x = 0; x < shape.size; ++x) text << (BenchIsFloor(shape, x, y) ? '1' : '0');
      text << "\n";
    }
  }
  const char* corners[] = {"NORTHWEST", "NORTHEAST", "SOUTHWEST", "SOUTHEAST"};
  const int typeCount = static_cast<int>(shape.types.size());
  text << SectionHeaders[SectionItems] << "\n";
  RandSetSeed(2024);
  for (int i = 0; i < shape.itemCount; ++i) {
    int x = 0;
    int y = 0;
    do {
      x = 1 + static_cast<int>(RandNext() % (shape.size - 2));
      y = 1 + static_cast<int>(RandNext() % (shape.size - 2));
    } while (!BenchIsFloor(shape, x, y));
    const int level = static_cast<int>(RandNext() % shape.levels);
    const int type = i % typeCount;
    text << "item_" << i << '\t' << shape.types[type] << '\t' << x << '\t' << y << '\t' << level
         << '\t' << corners[(i / typeCount) % 4];
    if (!shape.options[type].empty()) text << '\t' << shape.options[type];
    text << "\n";
  }
  return text.str();
}
