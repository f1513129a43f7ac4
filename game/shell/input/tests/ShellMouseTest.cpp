// Mouse dispatch: the pointer kept in the game area, clicks queued behind
// moves, the dispatch tables, the menu hit tests and the pointer drawn at
// the edges of the back buffer.
#include <gtest/gtest.h>

#include <vector>

#include "game/media/VyrMediaGraphics.h"
#include "game/shell/states/ProgState.h"
#include "game/shell/states/ProgStates.h"
#include "game/shell/panels/ScreenLayout.h"
#include "game/shell/screens/ShellMenuList.h"
#include "game/shell/screens/ShellMenus.h"
#include "game/shell/input/ShellMouse.h"
#include "game/shell/input/ShellPointer.h"
#include "game/shell/tests/ShellFixture.h"
#include "game/world/InputQueue.h"
#include "game/world/WorldState.h"
#include "game/world/WorldTick.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"

namespace {

struct Click {
  int32_t x, y;
  bool armed;
};
std::vector<Click> presses;
std::vector<Click> releases;

void RecordPress(PlatformWindow*) {
  presses.push_back(Click{Mouse.PointerX, Mouse.PointerY, false});
}

// The menu-button protocol as a screen uses it: arm on a press over the
// button, act on a release over the armed button.
void ArmButton3(PlatformWindow*) {
  if (MouseOverMenuButton(MenuButtonLeft, MenuPlacementCentred)) ArmMenuButton(MenuButtonLeft);
}
void ReleaseButton3(PlatformWindow*) {
  const bool acts = MenuList.PressedMenuButton == MenuButtonLeft &&
                    MouseOverMenuButton(MenuButtonLeft, MenuPlacementCentred);
  releases.push_back(Click{Mouse.PointerX, Mouse.PointerY, acts});
}

class ShellMouseTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    Mouse = MouseValues();
    presses.clear();
    releases.clear();
    InputQueueClear();
    for (int32_t k = 0; k < 2; ++k) {
      kept[k][0] = FindClickHandler(MouseLeftPress, keptStates[k]);
      kept[k][1] = FindClickHandler(MouseLeftRelease, keptStates[k]);
    }
  }
  void TearDown() override {
    // The game's own handlers go back for the tests that follow.
    for (int32_t k = 0; k < 2; ++k) {
      SetClickHandler(MouseLeftPress, keptStates[k], kept[k][0]);
      SetClickHandler(MouseLeftRelease, keptStates[k], kept[k][1]);
    }
    InputQueueClear();
    FreeMenuItems();
    ShellFixture::TearDown();
  }
  const int32_t keptStates[2] = {StateInDungeon, StateCompileResults};
  ClickHandler kept[2][2] = {};
  // Moves the pointer to (x, y) of the game area.
  void MoveTo(int32_t x, int32_t y) {
    OnMouseMove(nullptr, ScreenLayout.GameArea.x + x, ScreenLayout.GameArea.y + y);
  }
};

TEST_F(ShellMouseTest, ThePointerStaysInTheGameArea) {
  ShellInstallation installation;
  StartUp(800, 600);
  const ScreenPoint area = ScreenLayout.GameArea;
  ASSERT_EQ(area.x, 80);
  const struct {
    int32_t x, y, pointerX, pointerY;
  } cases[] = {
      {-50, 900, 80, 499},  {79, 99, 80, 100},    {80, 100, 80, 100},
      {719, 499, 719, 499}, {720, 500, 719, 499}, {5000, -5000, 719, 100},
  };
  Shell.CurrentProgState = StateCompileResults;
  SetClickHandler(MouseLeftPress, StateCompileResults, RecordPress);
  for (const auto& c : cases) {
    OnMouseMove(nullptr, c.x, c.y);
    EXPECT_EQ(Mouse.PointerX, c.pointerX) << c.x;
    EXPECT_EQ(Mouse.PointerY, c.pointerY) << c.y;
    // A press outside acts at the clamped edge, not where the message says.
    OnLMouseButtonDown(nullptr, c.x, c.y);
    ASSERT_FALSE(presses.empty());
    EXPECT_EQ(presses.back().x, c.pointerX);
    EXPECT_EQ(presses.back().y, c.pointerY);
  }
  EXPECT_TRUE(Mouse.LeftButtonDown);
}

TEST_F(ShellMouseTest, APressWhileAMoveWaitsActsAfterTheMoveAtItsOwnPosition) {
  ShellInstallation installation;
  LoadSample(installation, 3);
  ChangeProgState(StateInDungeon);
  SetClickHandler(MouseLeftPress, StateInDungeon, RecordPress);
  World.MoveCountdown = 0;
  ArrowKeyPressed(MoveTurnRight);
  MoveTo(100, 120);
  OnLMouseButtonDown(nullptr, 0, 0);
  MoveTo(300, 50);
  ASSERT_EQ(InputQueue.count, 2);
  EXPECT_TRUE(presses.empty());
  EXPECT_EQ(InputQueue.entries[1].kind, InputLeftPress);
  // The first step only counts down; the next takes the turn, then the click.
  UpdateMovement();
  EXPECT_EQ(InputQueue.count, 2);
  UpdateMovement();
  EXPECT_EQ(InputQueue.count, 1);
  EXPECT_TRUE(presses.empty());
  UpdateMovement();
  ASSERT_EQ(presses.size(), 1u);
  EXPECT_EQ(presses[0].x, ScreenLayout.GameArea.x + 100);
  EXPECT_EQ(presses[0].y, ScreenLayout.GameArea.y + 120);
  // The pointer is back where it is now.
  EXPECT_EQ(Mouse.PointerX, ScreenLayout.GameArea.x + 300);
  EXPECT_FALSE(InputQueueHoldsEntries());
}

TEST_F(ShellMouseTest, AMenuButtonActsOnlyWhenPressedAndReleasedOnIt) {
  ShellInstallation installation;
  StartUp();
  Shell.CurrentProgState = StateCompileResults;
  SetClickHandler(MouseLeftPress, StateCompileResults, ArmButton3);
  SetClickHandler(MouseLeftRelease, StateCompileResults, ReleaseButton3);
  const ScreenPoint box = MenuOrigin(MenuPlacementCentred);
  const int32_t onX = box.x + 100 - ScreenLayout.GameArea.x, onY = box.y + 220;
  // Press on it, move off, release: nothing, and the button is disarmed.
  MoveTo(onX, onY);
  OnLMouseButtonDown(nullptr, 0, 0);
  EXPECT_EQ(MenuList.PressedMenuButton, MenuButtonLeft);
  MoveTo(onX + 200, onY);
  OnLMouseButtonUp(nullptr, 0, 0);
  ASSERT_EQ(releases.size(), 1u);
  EXPECT_FALSE(releases[0].armed);
  EXPECT_EQ(MenuList.PressedMenuButton, MenuButtonNone);
  EXPECT_FALSE(Mouse.LeftButtonDown);
  // Press elsewhere, release on it: nothing.
  OnLMouseButtonDown(nullptr, 0, 0);
  MoveTo(onX, onY);
  OnLMouseButtonUp(nullptr, 0, 0);
  EXPECT_FALSE(releases[1].armed);
  // Press and release on it: it acts.
  OnLMouseButtonDown(nullptr, 0, 0);
  OnLMouseButtonUp(nullptr, 0, 0);
  EXPECT_TRUE(releases[2].armed);
}

TEST_F(ShellMouseTest, TheMenuHitTests) {
  ShellInstallation installation;
  StartUp(1024, 768);
  const ScreenPoint centred = MenuOrigin(MenuPlacementCentred);
  ASSERT_EQ(centred.x, 288);
  ASSERT_EQ(centred.y, 248);
  const struct {
    int32_t x, y;  // from the centred box's corner
    int32_t button;
    bool over;
  } buttons[] = {
      {26, 204, 3, true},   {209, 245, 3, true}, {210, 204, 3, false}, {25, 204, 3, false},
      {240, 204, 4, true},  {421, 245, 4, true}, {422, 245, 4, false}, {26, 130, 5, true},
      {421, 171, 5, true},  {26, 172, 5, false}, {26, 204, 6, true},   {300, 246, 6, false},
      {100, 220, 7, false},
  };
  for (const auto& b : buttons) {
    Mouse.PointerX = centred.x + b.x;
    Mouse.PointerY = centred.y + b.y;
    EXPECT_EQ(MouseOverMenuButton(b.button, MenuPlacementCentred), b.over) << b.x << " " << b.y;
  }
  const struct {
    int32_t x, y, line;
  } lines[] = {{26, 24, 0},    {421, 39, 0}, {26, 40, 1},   {100, 183, 9},
               {100, 184, -1}, {25, 30, -1}, {422, 30, -1}, {100, 23, -1}};
  for (const auto& l : lines) {
    Mouse.PointerX = centred.x + l.x;
    Mouse.PointerY = centred.y + l.y;
    EXPECT_EQ(MouseOverMenuLine(MenuPlacementCentred), l.line) << l.x << " " << l.y;
  }
  // Over the view the origin is the view's.
  Mouse.PointerX = ScreenLayout.DungeonView.x + 26;
  Mouse.PointerY = ScreenLayout.DungeonView.y + 24;
  EXPECT_EQ(MouseOverMenuLine(MenuPlacementView), 0);

  // A press on the list: the marks scroll, a line selects what can be chosen.
  AllocateMenuItems(12);
  for (int32_t i = 0; i < 12; ++i) MenuList.MenuItems[i] = MenuItem{"ENTRY", i != 4};
  Mouse.PointerX = centred.x + 100;
  Mouse.PointerY = centred.y + 24 + 16 * 9;
  MouseLDownMenu();
  MouseLDownMenu();
  EXPECT_EQ(MenuList.MenuTop, 2);
  // At the end of the list the last line is an entry.
  MouseLDownMenu();
  EXPECT_EQ(MenuList.MenuTop, 2);
  EXPECT_EQ(MenuList.MenuSelection, 11);
  Mouse.PointerY = centred.y + 24 + 16 * 2;
  MouseLDownMenu();
  EXPECT_EQ(MenuList.MenuSelection, 11);  // item 4 cannot be chosen
  Mouse.PointerY = centred.y + 24 + 16 * 3;
  MouseLDownMenu();
  EXPECT_EQ(MenuList.MenuSelection, 5);
  Mouse.PointerY = centred.y + 24;
  MouseLDownMenu();
  EXPECT_EQ(MenuList.MenuTop, 1);
}

TEST_F(ShellMouseTest, ThePointerAtTheFarCornerStaysInsideTheBackBuffer) {
  ShellInstallation installation;
  LoadSample(installation, 1);
  Shell.AppActive = true;
  VyrMediaGraphics& graphics = *Shell.GameGraphics;
  graphics.SurfaceFill(graphics.BackBuffer, 3);
  const uint32_t background = graphics.GetPixel(graphics.BackBuffer, 0, 0);
  for (int32_t state : {StateCompileResults, StateInDungeon}) {
    Shell.CurrentProgState = state;
    MoveTo(639, 399);
    Shell.RedrawRequested = true;
    DrawMousePointer();
    Shell.RedrawRequested = false;
    DrawMouseInGame();
    DrawMousePointer();
    // Back to the top left corner: the old place is restored.
    MoveTo(0, 0);
    DrawMousePointer();
    EXPECT_EQ(graphics.GetPixel(graphics.BackBuffer, 639, 399), background) << state;
  }
  // Nothing is drawn without the focus.
  Shell.AppActive = false;
  graphics.SurfaceFill(graphics.BackBuffer, 3);
  MoveTo(300, 200);
  DrawMousePointer();
  EXPECT_EQ(graphics.GetPixel(graphics.BackBuffer, 305, 205), background);
  FreeMousePointerBuffer();
}

}  // namespace
