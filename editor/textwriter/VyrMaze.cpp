#include "editor/textwriter/VyrMaze.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "editor/textwriter/VyrEditRandomLocations.h"
#include "support/utilMaths.h"
#include "support/utilMemory.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrMaze")

namespace {

// Steps by direction: 0 north (y - 1), 1 east, 2 south, 3 west.
constexpr int stepX[4] = {0, 1, 0, -1};
constexpr int stepY[4] = {-1, 0, 1, 0};
constexpr int clockwise = 1;
constexpr int anticlockwise = 3;

int Turn(int d, int turn) { return (d + turn) % 4; }

constexpr int fullPasses = 100;
constexpr int percent = 100;
constexpr int minRoomSide = 2;

// Cost of a wall cell by how many of its sides are not open (0 to 4): rooms
// are drawn to rock that just touches the corridors.
constexpr uint8_t roomCost[5] = {100, 100, 3, 1, 0};
constexpr uint8_t borderCost = 255;

}  // namespace

VyrMaze::VyrMaze(uint8_t width, uint8_t length, int32_t branching_, int32_t twisting_, int32_t looping_,
                 int32_t rooms_, int32_t roomSize_)
    : grid(nullptr),
      W(static_cast<uint8_t>(width + 2)),
      L(static_cast<uint8_t>(length + 2)),
      branching(branching_),
      twisting(twisting_),
      looping(looping_),
      rooms(rooms_),
      roomSize(roomSize_) {
  VYR_TRACE(width, length, branching, twisting, looping, rooms, roomSize);
  VYR_MALLOC(grid, static_cast<size_t>(W) * L, VyrCategoryEditWork);
  if (grid == nullptr) return;
  DoCorridors();
  const int passes = (fullPasses - branching) * (fullPasses - branching) / fullPasses;
  for (int pass = 0; pass < passes; ++pass) RemoveDeadEnds();
  AddLoops();
  for (int room = 0; room < rooms; ++room) AddRoom();
}

VyrMaze::~VyrMaze() { VYR_FREE(grid, VyrCategoryEditWork); }

uint8_t VyrMaze::GetMazeTile(int x, int y) const {
  if (grid == nullptr || x < 0 || y < 0 || x >= W - 2 || y >= L - 2) return Border;
  return Cell(x + 1, y + 1);
}

int VyrMaze::ClosedNeighbours(const uint8_t* cells, int x, int y) const {
  int closed = 0;
  for (int d = 0; d < 4; ++d) closed += cells[(y + stepY[d]) * W + x + stepX[d]] != Open;
  return closed;
}

bool VyrMaze::IsDeadEnd(const uint8_t* cells, int x, int y) const {
  return cells[y * W + x] == Open && ClosedNeighbours(cells, x, y) >= 3;
}

void VyrMaze::DoCorridors() {
  VYR_TRACE(W, L);
  for (int y = 0; y < L; ++y) {
    for (int x = 0; x < W; ++x) {
      const bool border = x == 0 || y == 0 || x == W - 1 || y == L - 1;
      Cell(x, y) = border ? Border : Wall;
    }
  }
  const int x = RandNext() % (W - 2) + 1;
  const int y = RandNext() % (L - 2) + 1;
  int d = RandNext() % 4;
  Cell(x, y) = Open;
  for (int branch = 0; branch < 4; ++branch) {
    CarveCorridor(x, y, d);
    d = Turn(d, clockwise);
  }
}

void VyrMaze::CarveCorridor(int x, int y, int d) { Carve(x, y, d, false); }

void VyrMaze::ExtendLoop(int x, int y, int d) { Carve(x, y, d, true); }

// One carving step per cell, kept on a stack of its own in place of the
// call stack, so a corridor as long as the whole maze needs no deep
// recursion. Each frame is a cell opened and the four directions still to
// try from it; a frame's next direction is tried, to its end, before the
// one after.
void VyrMaze::Carve(int x, int y, int d, bool loop) {
  VYR_TRACE(x, y, d, loop);
  struct Frame {
    int x;
    int y;
    int d;
    int turn;
    int left;
  };
  std::vector<Frame> frames;
  // Opens the cell beyond (fromX, fromY) in direction d when it may be, and
  // pushes its frame when carving goes on from it.
  auto enter = [&](int fromX, int fromY, int d) {
    const int tx = fromX + stepX[d];
    const int ty = fromY + stepY[d];
    if (Cell(tx, ty) != Wall) return;
    const bool touchesOpen = Cell(tx + stepX[d], ty + stepY[d]) == Open ||
                             Cell(tx + stepX[Turn(d, clockwise)], ty + stepY[Turn(d, clockwise)]) == Open ||
                             Cell(tx + stepX[Turn(d, anticlockwise)], ty + stepY[Turn(d, anticlockwise)]) == Open;
    if (touchesOpen && !loop) return;
    Cell(tx, ty) = Open;
    if (touchesOpen) return;  // the loop closed
    if (RandNext() % percent < twisting) d = RandNext() % 4;
    const int turn = RandNext() % 2 == 0 ? clockwise : anticlockwise;
    frames.push_back({tx, ty, d, turn, 4});
  };
  enter(x, y, d);
  while (!frames.empty()) {
    Frame& frame = frames.back();
    if (frame.left == 0) {
      frames.pop_back();
      continue;
    }
    --frame.left;
    const Frame from = frame;
    frame.d = Turn(frame.d, frame.turn);
    enter(from.x, from.y, from.d);
  }
}

void VyrMaze::RemoveDeadEnds() {
  VYR_TRACE();
  const size_t size = static_cast<size_t>(W) * L;
  uint8_t* block = nullptr;
  VYR_MALLOC(block, size, VyrCategoryEditWork);
  utilBlockPtr<uint8_t> copy(block, utilBlockFree{VyrCategoryEditWork});
  if (copy == nullptr) return;
  memcpy(copy.get(), grid, size);
  // Every end shortens at once: each cell is judged on the grid as it was.
  for (int x = 1; x < W - 1; ++x) {
    for (int y = 1; y < L - 1; ++y) {
      if (IsDeadEnd(copy.get(), x, y)) Cell(x, y) = Wall;
    }
  }
}

void VyrMaze::AddLoops() {
  VYR_TRACE(looping);
  for (int x = 0; x < W; ++x) {
    for (int y = 0; y < L; ++y) {
      if (!IsDeadEnd(grid, x, y)) continue;
      if (RandNext() % percent >= looping) continue;
      int d = RandNext() % 4;
      // A maze one cell wide or long has ends with border all round: no loop.
      int turns = 0;
      while (Cell(x + stepX[d], y + stepY[d]) != Wall && turns < 4) {
        d = Turn(d, clockwise);
        ++turns;
      }
      if (turns < 4) ExtendLoop(x, y, d);
    }
  }
}

void VyrMaze::AddRoom() {
  VYR_TRACE(roomSize);
  const size_t size = static_cast<size_t>(W) * L;
  uint8_t* block = nullptr;
  VYR_MALLOC(block, size, VyrCategoryEditWork);
  utilBlockPtr<uint8_t> cost(block, utilBlockFree{VyrCategoryEditWork});
  if (cost == nullptr) return;
  for (int y = 0; y < L; ++y) {
    for (int x = 0; x < W; ++x) {
      const bool border = x == 0 || y == 0 || x == W - 1 || y == L - 1;
      cost.get()[y * W + x] = border ? borderCost : roomCost[ClosedNeighbours(grid, x, y)];
    }
  }
  // Sums over every rectangle from the top-left corner, so a window's cost
  // takes four reads.
  std::vector<int32_t> sums(static_cast<size_t>(W + 1) * (L + 1), 0);
  auto sum = [&](int x, int y) -> int32_t& { return sums[static_cast<size_t>(y) * (W + 1) + x]; };
  for (int y = 0; y < L; ++y) {
    for (int x = 0; x < W; ++x) {
      sum(x + 1, y + 1) = cost.get()[y * W + x] + sum(x, y + 1) + sum(x + 1, y) - sum(x, y);
    }
  }

  const int side = static_cast<int>(std::sqrt(static_cast<double>(roomSize)));
  int w = RandNormalSpread(side);
  int h = RandNormalSpread(side);
  w = std::min(std::max(w, minRoomSide), W - 2);
  h = std::min(std::max(h, minRoomSide), L - 2);
  const int32_t none = w * h * borderCost;
  int32_t best = none;
  int bestX = 0;
  int bestY = 0;
  for (int X = 1; X <= W - w - 2; ++X) {
    for (int Y = 1; Y <= L - h - 2; ++Y) {
      const int32_t window = sum(X + w, Y + h) - sum(X, Y + h) - sum(X + w, Y) + sum(X, Y);
      if (window == 0) continue;  // wholly inside rock
      bool take = window < best;
      // An equal window takes over with a chance that falls as X grows.
      if (window == best) take = RandNext() % (W - w - 2) + 1 > X;
      if (!take) continue;
      best = window;
      bestX = X;
      bestY = Y;
    }
  }
  if (best <= 0 || best >= none) return;
  for (int y = bestY; y < bestY + h; ++y) {
    for (int x = bestX; x < bestX + w; ++x) Cell(x, y) = Open;
  }
}
