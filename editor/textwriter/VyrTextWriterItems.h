// The item lines of [Items]: one line per item, the options its object
// type's kind and behaviour call for. What a monster carries or a
// container holds is written on lines of its own just before its holder,
// and so is what another item names on no cell, before the first item
// written that names it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class VyrModule;

// Where an item line says the item lies: text coordinates and level, or
// -1, -1, -1 for an item written as what another holds.
struct SMTPlace {
  int x;
  int y;
  int level;
};
constexpr SMTPlace SMTHeldPlace = {-1, -1, -1};

// The items one save has written: each at most once, so a loop of holders
// is not followed round again.
class SMTItemWalk {
 public:
  SMTItemWalk();
  // False when the item was already written; marks it written.
  bool Take(int16_t item);
  bool Written(int16_t item) const;
  // By item number: what other items name that no cell reaches, to be
  // written with the first item that names it (none until this is called).
  void KeepNamedItems(std::vector<bool> kept);
  // The items the item names that are written with it, in the order it
  // names them.
  std::vector<int16_t> KeptBy(const VyrModule& module, int16_t item) const;

 private:
  std::vector<bool> written_;
  std::vector<bool> keptForNamers_;
};

// The item's line, after the lines of what it holds.
void SMTDungeonItem(VyrModule& module, std::string& out, SMTItemWalk& walk, int16_t item,
                    SMTPlace place);

// The options of the fittings (after the coordinates); a wall item's
// position word is the one given.
void SMTDungeonItemWall(const VyrModule& module, std::string& line, int16_t item, uint8_t position);
void SMTDungeonItemFloor(const VyrModule& module, std::string& line, int16_t item);
