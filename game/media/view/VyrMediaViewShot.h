// The dungeon view of a loaded module drawn headless from a chosen place of
// the party, as the game would show it, and its picture: for vyrtool
// viewshot and the tests, which draw through the same calls.
#pragma once

#include <cstdint>

#include "game/media/MediaHost.h"
#include "platform/PlatformSurface.h"

// The random seed to load a module with, so that the items' animation
// phases, and so the pictures, come out the same on every run.
constexpr uint32_t ViewShotSeed = 1;

struct ViewShotScene {
  // The party's place in the coordinates of the dungeon text; facing is a Direction.
  int32_t x = 0, y = 0, level = 0, facing = 0;
  int32_t light = 255;            // the world's light level
  int32_t wakingCountdown = 0;    // ticks since the party woke, counted down from 75
  int32_t progState = MediaInDungeonState;  // the program state
  int32_t windowTimer = 0;        // the window spell's time left
};

// Works over the installed media host, whose catalogue, module and
// graphics (with its working surfaces) must be there: while it lives, the
// host reads its own settings, light, waking countdown, program state and
// the wallset of the party's level.
class ViewShot {
 public:
  ViewShot();
  // Releases what Prepare made and puts the host back as it was.
  ~ViewShot();
  ViewShot(const ViewShot&) = delete;
  ViewShot& operator=(const ViewShot&) = delete;

  // What a load prepares for the view, in the loader's order.
  void Prepare();
  // Places the party and draws the view; false (nothing drawn) when the
  // place is not a cell of the module's levels.
  bool Draw(const ViewShotScene& scene);
  // The view as lit on the back buffer, from the last draw.
  const PlatformSurface& Lit() const { return lit_; }

  // The installed host's switches at first; changes count from the next draw.
  MediaSettings settings;

 private:
  WallsetDefinition* PartysLevelWallset() const;

  MediaHost before_;
  int32_t light_ = 255;
  int32_t wakingCountdown_ = 0;
  int32_t progState_ = MediaInDungeonState;
  WallsetDefinition* wallset_ = nullptr;
  PlatformSurface lit_;
};
