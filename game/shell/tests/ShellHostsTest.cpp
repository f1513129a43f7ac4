/*
 * Checks both directions of the links around the shell. Calls on the object from GetWorldHost()
 * must show up in Shell and Media or answer from GameSettings, and the free Host functions must
 * answer from Shell, GameSettings, ScreenLayout and World. Each test sets globals directly, makes
 * the call and compares, with no frame run in between.
 */
#include <gtest/gtest.h>

#include "game/media/MediaGlobals.h"
#include "game/media/MediaHost.h"
#include "game/media/MediaSurface.h"
#include "game/media/view/VyrMediaViewWalls.h"
#include "game/shell/panels/ScreenLayout.h"
#include "game/shell/tests/ShellFixture.h"
#include "game/world/WorldHost.h"
#include "game/world/WorldState.h"

namespace {

using ShellHostsTest = ShellFixture;

TEST_F(ShellHostsTest, TheWorldReachesTheShellsStateTimerAndSwitches) {
  WorldHost& host = GetWorldHost();
  Shell.CurrentProgState = 12;
  host.ChangeProgState(50);
  EXPECT_EQ(50, Shell.CurrentProgState);
  EXPECT_EQ(50, host.CurrentProgState());
  EXPECT_TRUE(Shell.RedrawNextFrame);
  host.SetStateTimer(6251);
  EXPECT_EQ(6251u, Shell.StateTimer);
  // Cleared first, so that the true below can come only from RequestRedraw.
  Shell.RedrawRequested = false;
  host.RequestRedraw();
  EXPECT_TRUE(Shell.RedrawRequested);
  // One false against two trues: FireballLight() would fail here if it read either of the other
  // two settings.
  GameSettings.fireballLight = false;
  GameSettings.stepLighting = true;
  GameSettings.footsteps = true;
  EXPECT_FALSE(host.FireballLight());
  EXPECT_TRUE(host.StepLighting());
  EXPECT_TRUE(host.Footsteps());
  // Only the address matters: it is stored and compared, never read as a character here.
  CharacterRecord* member = reinterpret_cast<CharacterRecord*>(&Shell);
  host.SetSheetMember(member);
  EXPECT_EQ(member, Shell.SheetMember);
  // Shell outlives this test, so the false record must not stay in it.
  Shell.SheetMember = nullptr;
}

TEST_F(ShellHostsTest, DroppedMirrorPortraitsAreMadeAgainForTheSamePool) {
  AllocateMirrorPortraitCache(3);
  MediaSurface placeholder{};
  Media.MirrorPortraitCache[5] = &placeholder;  // no graphics here: nothing is deleted
  GetWorldHost().DropMirrorPortraits();
  ASSERT_NE(nullptr, Media.MirrorPortraitCache);
  // The count of 3 survives the drop and sizes the new pool, whose slot 5 is empty again.
  EXPECT_EQ(3, Media.MirrorPortraitCacheCharacters);
  EXPECT_EQ(nullptr, Media.MirrorPortraitCache[5]);
  FreeMirrorPortraitCache();
  GetWorldHost().DropMirrorPortraits();  // no cache: none is made
  EXPECT_EQ(nullptr, Media.MirrorPortraitCache);
}

TEST_F(ShellHostsTest, MediaReadsTheShellsValues) {
  Shell.CurrentProgState = 9;
  Shell.FrameClock = 4321;
  GameSettings.media.antiAlias = false;
  EXPECT_EQ(9, HostProgState());
  EXPECT_EQ(4321u, HostFrameTime());
  EXPECT_FALSE(HostSettings().antiAlias);
  Shell.RedrawRequested = false;
  HostRequestRedraw();
  EXPECT_TRUE(Shell.RedrawRequested);
  // The view stands where the screen layout puts it.
  const ScreenLayoutRecord kept = ScreenLayout;
  // The layout is a global, so the copy kept above goes back after the two checks.
  ScreenLayout = ComputeScreenLayout(1024, 768);
  EXPECT_EQ(192, HostViewOriginX());
  EXPECT_EQ(250, HostViewOriginY());
  ScreenLayout = kept;
  World.LightLevel = 300;
  World.WakingCountdown = 75;
  EXPECT_EQ(300, HostLightLevel());
  EXPECT_EQ(75, HostWakingCountdown());
}

}  // namespace
