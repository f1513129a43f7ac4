// A random maze for a new level: a tree of corridors one cell wide, its dead
// ends pruned, loops added and rectangular rooms cut in. The maze is wholly
// given by the random generator's state when construction begins.
#pragma once

#include <cstdint>

class VyrMaze {
 public:
  // Cell values of the grid.
  static constexpr uint8_t Border = 0;
  static constexpr uint8_t Open = 1;
  static constexpr uint8_t Wall = 2;

  // width and length: 1 to 200 cells (the caller keeps them so). branching,
  // twisting and looping are per cent: branching 100 keeps every dead end,
  // 0 prunes them 100 cells deep; twisting is how often a corridor turns;
  // looping how often a dead end is carried on into a loop. rooms: how many
  // rooms to try, each of about roomSize cells.
  VyrMaze(uint8_t width, uint8_t length, int32_t branching, int32_t twisting, int32_t looping,
          int32_t rooms, int32_t roomSize);
  virtual ~VyrMaze();
  VyrMaze(const VyrMaze&) = delete;
  VyrMaze& operator=(const VyrMaze&) = delete;

  // The cell x, y counted from 0 inside the border: Open or Wall; Border
  // for a cell outside the maze.
  uint8_t GetMazeTile(int x, int y) const;

 private:
  void DoCorridors();
  void RemoveDeadEnds();
  void AddLoops();
  void AddRoom();
  // Carves on from (x, y) in direction d, depth first. A corridor keeps off
  // the open cells beside it; a loop runs until it meets one.
  void CarveCorridor(int x, int y, int d);
  void ExtendLoop(int x, int y, int d);
  void Carve(int x, int y, int d, bool loop);

  uint8_t& Cell(int x, int y) { return grid[y * W + x]; }
  uint8_t Cell(int x, int y) const { return grid[y * W + x]; }
  // Whether a cell is a dead end: open, with three or four sides not open.
  bool IsDeadEnd(const uint8_t* cells, int x, int y) const;
  // How many of the cell's four neighbours are not open.
  int ClosedNeighbours(const uint8_t* cells, int x, int y) const;

  uint8_t* grid;
  uint8_t W;  // width + 2: a border cell on each side
  uint8_t L;  // length + 2
  int32_t branching;
  int32_t twisting;
  int32_t looping;
  int32_t rooms;
  int32_t roomSize;
};
