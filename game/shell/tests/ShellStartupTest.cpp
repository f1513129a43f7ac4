/*
 * Runs the shell's start-up and teardown against an installation made for the test, and checks the
 * screen layout arithmetic by itself. StartUp fills globals such as GameData, Shell.GameGraphics
 * and Media.BootFont, and Vyr_DeInit sets them back to null. The count of tracked allocations
 * taken in SetUp tells whether anything stayed behind.
 */
#include <gtest/gtest.h>

#include "data/VyrData.h"
#include "data/VyrDataInit.h"
#include "data/VyrDataNullHost.h"
#include "game/media/MediaGlobals.h"
#include "game/media/VyrFont.h"
#include "game/media/VyrMediaGraphics.h"
#include "game/shell/panels/ScreenLayout.h"
#include "game/shell/ShellStartup.h"
#include "game/shell/tests/ShellFixture.h"
#include "module/GameGlobals.h"
#include "platform/PlatformWindow.h"
#include "support/utilMemory.h"

VYR_TRACE_MODULE("ShellStartupTest")

namespace {

class ShellStartupTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    // Counted after the base SetUp, so that the fixture's own blocks belong to the baseline.
    trackedBefore = TrackedCount();
  }
  int trackedBefore = 0;
};

TEST(ScreenLayoutTest, TheGameAreaIsCentredAndTheAnchorsFollowIt) {
  // The area is 640 by 400: (1024 - 640) / 2 = 192 and (768 - 400) / 2 = 184, and the dungeon view
  // lies 66 lower, at 250. A half pixel is cut, so a width of 801 gives 80.
  const ScreenLayoutRecord big = ComputeScreenLayout(1024, 768);
  EXPECT_EQ(192, big.GameArea.x);
  EXPECT_EQ(184, big.GameArea.y);
  EXPECT_EQ(192, big.DungeonView.x);
  EXPECT_EQ(250, big.DungeonView.y);
  EXPECT_EQ(80, ComputeScreenLayout(801, 600).GameArea.x);
  // At the area's own size its origin is 0, 0, so the anchors are their bare offsets.
  const ScreenLayoutRecord plain = ComputeScreenLayout(640, 400);
  const struct {
    ScreenPoint point;
    int16_t x, y;
  } anchors[] = {
      {plain.GameArea, 0, 0},      {plain.DungeonView, 0, 66},     {plain.ItemText, 466, 66},
      {plain.SpellPanel, 466, 84}, {plain.ActionsPanel, 466, 154}, {plain.MovementArrows, 466, 248},
      {plain.Messages, 0, 346},    {plain.MarchingOrder, 562, 0},  {plain.PartyEditor, 16, 128},
  };
  for (const auto& anchor : anchors) {
    EXPECT_EQ(anchor.x, anchor.point.x);
    EXPECT_EQ(anchor.y, anchor.point.y);
  }
}

TEST_F(ShellStartupTest, StartUpMakesTheScreenTheCatalogueAndTheFonts) {
  ShellInstallation installation;
  StartUp(1024, 768);
  EXPECT_EQ(1024, Shell.GameGraphics->BackBuffer->width);
  EXPECT_EQ(768, Shell.GameGraphics->BackBuffer->height);
  EXPECT_EQ(250, ScreenLayout.DungeonView.y);
  ASSERT_NE(nullptr, Media.BootFont);
  ASSERT_NE(nullptr, Media.SafeFont);
  EXPECT_EQ(nullptr, Media.BootFont->variants[1]);   // one colour
  EXPECT_NE(nullptr, Media.SafeFont->variants[17]);  // seventeen
  const TileDefinition* tiny = GameData->wellKnownTiles[TileFontTiny];
  // The tiny font's tile is a sheet of 32 columns and 3 rows of glyphs.
  EXPECT_EQ(tiny->width / 32, Media.BootFont->glyphWidth);
  EXPECT_EQ(tiny->height / 3, Media.BootFont->glyphHeight);
  EXPECT_EQ(2, Media.SafeFont->gaps[2]);

  // The intro elements stand in the game area: moved by its origin.
  VyrData plain(VyrDataNullHost::Callbacks());
  // A second catalogue, loaded without the shell, keeps the unmoved places to compare with.
  ASSERT_EQ(0, InitPart1(plain, ""));
  for (int i = 0; i < IntroElementCount; ++i) {
    ASSERT_NE(nullptr, GameData->introElements[i]);
    EXPECT_EQ(plain.introElements[i]->x + 192, GameData->introElements[i]->x) << i;
    EXPECT_EQ(plain.introElements[i]->y + 184, GameData->introElements[i]->y) << i;
  }
}

TEST_F(ShellStartupTest, TheTearDownFreesEverythingAlsoAfterTheSafeFontWent) {
  ShellInstallation installation;
  StartUp(640, 400);
  // Gives the teardown an owned string to free as well, so that a leak of it would show in the
  // count.
  SetOwnedText(&Shell.DungeonFilePath, "Modules/Sample.txt");
  VYR_DELETE(Media.SafeFont);  // as when the party has entered the dungeon
  Vyr_DeInit(false);
  EXPECT_EQ(nullptr, GameData);
  EXPECT_EQ(nullptr, Shell.GameGraphics);
  EXPECT_EQ(nullptr, Shell.MainWindow);
  EXPECT_EQ(nullptr, Media.BootFont);
  EXPECT_EQ(trackedBefore, TrackedCount());
  Vyr_DeInit(false);  // everything already gone
  EXPECT_EQ(trackedBefore, TrackedCount());
}

TEST_F(ShellStartupTest, DamagedStartUpDataIsATerminalError) {
  ShellInstallation installation;
  installation.Folder().Write("Data/Init.dat", "not a bundle at all");
  // EXPECT_EXIT runs StartUp in a child process, so the exit does not end the test run.
  EXPECT_EXIT(StartUp(640, 400), ::testing::ExitedWithCode(1),
              "Critical Error - Terminating Program\n\nFile corrupt:\n\n\nAttempting");
}

}  // namespace
