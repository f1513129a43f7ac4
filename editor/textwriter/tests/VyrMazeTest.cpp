/*
 * Builds mazes from fixed seeds, turns them into rows of text and checks their shape. Mazes from
 * the same seed with one parameter changed are compared to show what that parameter does. The
 * helpers measure the rows without asking the maze class: a flood fill tests that the open cells
 * connect, a search for open squares tells rooms from plain corridors, and Pruned redoes the
 * pruning so that its result can be matched with the maze's own.
 */
#include "editor/textwriter/VyrMaze.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/utilMaths.h"
#include "support/utilMemory.h"

namespace {

// The brace lists in the tests follow this field order. MazeRows narrows width and length to
// uint8_t, so neither may pass 255.
struct Parameters {
  int width;
  int length;
  int branching;
  int twisting;
  int looping;
  int rooms;
  int roomSize;
};

// The maze's cells, row by row: '1' open, '0' wall, as a level's layout rows.
using Rows = std::vector<std::string>;

Rows MazeRows(const Parameters& p, uint32_t seed) {
  RandSetSeed(seed);
  utilTrackedPtr<VyrMaze> maze(utilNewTracked<VyrMaze>(
      "VyrMazeTest", __func__, __LINE__, static_cast<uint8_t>(p.width), static_cast<uint8_t>(p.length),
      p.branching, p.twisting, p.looping, p.rooms, p.roomSize));
  Rows rows(p.length, std::string(p.width, '?'));
  for (int y = 0; y < p.length; ++y) {
    for (int x = 0; x < p.width; ++x) {
      const uint8_t cell = maze->GetMazeTile(x, y);
      EXPECT_TRUE(cell == VyrMaze::Open || cell == VyrMaze::Wall) << x << "," << y;
      rows[y][x] = cell == VyrMaze::Open ? '1' : '0';
    }
  }
  return rows;
}

// Cells outside the rows count as not open, so callers may ask for neighbours at the edges.
bool IsOpen(const Rows& rows, int x, int y) {
  return y >= 0 && y < static_cast<int>(rows.size()) && x >= 0 && x < static_cast<int>(rows[0].size()) &&
         rows[y][x] == '1';
}

int CountOpen(const Rows& rows) {
  int open = 0;
  for (const std::string& row : rows) open += static_cast<int>(std::count(row.begin(), row.end(), '1'));
  return open;
}

// How many open cells one flood from the first open cell reaches.
int Reached(Rows rows) {
  std::vector<std::pair<int, int>> todo;
  for (int y = 0; y < static_cast<int>(rows.size()) && todo.empty(); ++y) {
    const size_t x = rows[y].find('1');
    if (x != std::string::npos) todo.push_back({static_cast<int>(x), y});
  }
  int reached = 0;
  while (!todo.empty()) {
    const auto [x, y] = todo.back();
    todo.pop_back();
    // A cell can be pushed by several neighbours; once marked '*' it is no longer open, so it
    // counts once and the flood comes to an end.
    if (!IsOpen(rows, x, y)) continue;
    rows[y][x] = '*';
    ++reached;
    todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
  }
  return reached;
}

bool HasOpenSquare(const Rows& rows) {
  for (int y = 0; y + 1 < static_cast<int>(rows.size()); ++y) {
    for (int x = 0; x + 1 < static_cast<int>(rows[0].size()); ++x) {
      if (IsOpen(rows, x, y) && IsOpen(rows, x + 1, y) && IsOpen(rows, x, y + 1) && IsOpen(rows, x + 1, y + 1)) {
        return true;
      }
    }
  }
  return false;
}

// An open cell with one open neighbour or none, so a lone cell counts too.
bool IsDeadEnd(const Rows& rows, int x, int y) {
  const int open = IsOpen(rows, x + 1, y) + IsOpen(rows, x - 1, y) + IsOpen(rows, x, y + 1) + IsOpen(rows, x, y - 1);
  return IsOpen(rows, x, y) && open <= 1;
}

// One pruning pass: every dead end of the rows closes at once.
Rows Pruned(const Rows& rows) {
  Rows pruned = rows;
  for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
    for (int x = 0; x < static_cast<int>(rows[0].size()); ++x) {
      // Tests rows but writes the copy, so a lone corridor 1111 becomes 0110 in one pass. Written
      // in place, each closed cell would make the next a dead end and all four would go.
      if (IsDeadEnd(rows, x, y)) pruned[y][x] = '0';
    }
  }
  return pruned;
}

TEST(VyrMazeTest, OneCellWithEveryBranchKeptIsOneOpenCell) {
  // Branching 100 runs no pruning pass; a single pass would close this cell as a dead end.
  EXPECT_EQ(MazeRows({1, 1, 100, 50, 0, 0, 4}, 1), Rows{"1"});
  // Read from inside the border: the first inner cell, and outside nothing.
  RandSetSeed(1);
  utilTrackedPtr<VyrMaze> maze(utilNewTracked<VyrMaze>("VyrMazeTest", __func__, __LINE__, uint8_t{1}, uint8_t{1},
                                                       100, 50, 0, 0, 4));
  EXPECT_EQ(maze->GetMazeTile(0, 0), VyrMaze::Open);
  EXPECT_EQ(maze->GetMazeTile(1, 0), VyrMaze::Border);
  EXPECT_EQ(maze->GetMazeTile(0, -1), VyrMaze::Border);
}

TEST(VyrMazeTest, OpenCellsHangTogetherAndCorridorsKeepApart) {
  const Parameters cases[] = {
      {32, 32, 85, 100, 75, 0, 4},  {32, 32, 100, 0, 0, 0, 4},   {40, 20, 50, 50, 0, 0, 4},
      {20, 40, 0, 100, 0, 0, 4},    {32, 32, 85, 100, 75, 6, 9}, {60, 60, 30, 20, 100, 10, 20},
      {1, 30, 100, 50, 100, 3, 4},  {30, 1, 80, 50, 100, 0, 4},  {2, 2, 100, 0, 100, 1, 4},
      {200, 200, 50, 50, 50, 10, 20},
  };
  for (const Parameters& p : cases) {
    for (uint32_t seed : {1u, 77u}) {
      SCOPED_TRACE(testing::Message() << p.width << "x" << p.length << " b" << p.branching << " t" << p.twisting
                                      << " l" << p.looping << " r" << p.rooms << "/" << p.roomSize << " seed "
                                      << seed);
      const Rows rows = MazeRows(p, seed);
      // A maze pruned down to nothing passes as well, both counts being 0.
      EXPECT_EQ(Reached(rows), CountOpen(rows));
      if (p.looping == 0 && p.rooms == 0) {
        EXPECT_FALSE(HasOpenSquare(rows));
      }
      // The same generator state gives the same maze.
      EXPECT_EQ(MazeRows(p, seed), rows);
    }
  }
}

TEST(VyrMazeTest, BranchingSetsHowManyPruningPassesRun) {
  // Branching 100 is the corridor tree itself; 90 prunes it once, 0 a
  // hundred times, each pass closing every dead end at once.
  const uint32_t seed = 5;
  const Rows tree = MazeRows({40, 30, 100, 40, 0, 0, 4}, seed);
  int deadEnds = 0;
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) deadEnds += IsDeadEnd(tree, x, y);
  }
  EXPECT_GT(deadEnds, 5);
  // The passes expected at 90, 50 and 0 are 1, 25 and 100, which fits (100 - branching) squared
  // over 100. The match also needs the same tree to grow from the seed whatever the branching.
  EXPECT_EQ(MazeRows({40, 30, 90, 40, 0, 0, 4}, seed), Pruned(tree));
  Rows pruned = tree;
  for (int pass = 0; pass < 25; ++pass) pruned = Pruned(pruned);
  EXPECT_EQ(MazeRows({40, 30, 50, 40, 0, 0, 4}, seed), pruned);
  for (int pass = 25; pass < 100; ++pass) pruned = Pruned(pruned);
  EXPECT_EQ(MazeRows({40, 30, 0, 40, 0, 0, 4}, seed), pruned);
}

TEST(VyrMazeTest, RoomsOpenSquaresBesideTheCorridors) {
  // Only the room count differs between the two mazes, so their corridors can be matched cell by
  // cell. Looping stays 0, which leaves the rooms as the source of open squares.
  const Rows corridors = MazeRows({40, 40, 70, 60, 0, 0, 16}, 3);
  const Rows withRooms = MazeRows({40, 40, 70, 60, 0, 4, 16}, 3);
  EXPECT_FALSE(HasOpenSquare(corridors));
  EXPECT_TRUE(HasOpenSquare(withRooms));
  // Rooms only open cells: every corridor cell stays open.
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      if (IsOpen(corridors, x, y)) {
        EXPECT_TRUE(IsOpen(withRooms, x, y)) << x << "," << y;
      }
    }
  }
  EXPECT_EQ(Reached(withRooms), CountOpen(withRooms));
}

}  // namespace
