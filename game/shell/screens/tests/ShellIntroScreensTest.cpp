// The intro and entrance pictures of the starter installation and the
// sample, compared by the hashes of their colours kept in
// data/IntroGoldens.txt. With VYR_TEST_IMAGES=DIR each is also written as
// DIR/intro-NAME.png to look at.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/media/VyrMediaGraphics.h"
#include "game/shell/states/ProgStates.h"
#include "game/shell/screens/ShellIntroScreens.h"
#include "game/shell/load/ShellLoad.h"
#include "game/shell/tests/ShellFixture.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "platform/PlatformSnapshot.h"
#include "platform/tests/GoldenHashes.h"
#include "support/utilMaths.h"

namespace {

class ShellIntroScreensTest : public ShellFixture {
 protected:
  // The back buffer drawn at t ms by the screen function; its result.
  bool At(uint32_t t, bool (*screen)()) {
    Shell.StateTimer = t;
    return screen();
  }
  void Expect(const std::string& name) {
    const PlatformSurface& picture = *Shell.GameGraphics->BackBuffer->Pixels();
    if (const char* folder = getenv("VYR_TEST_IMAGES")) {
      PlatformSurfaceSavePNG(picture, (std::string(folder) + "/intro-" + name + ".png").c_str());
    }
    ExpectGoldenHash(VYR_TEST_DATA_DIR "/IntroGoldens.txt", name, SurfaceHash24(picture));
  }
};

TEST_F(ShellIntroScreensTest, TheLogosThenTheTitleSequence) {
  ShellInstallation installation;
  StartUp();
  EXPECT_FALSE(At(250, DoPreIntro));
  Expect("pre-250");
  EXPECT_FALSE(At(900, DoPreIntro));
  Expect("pre-900");
  EXPECT_TRUE(Shell.TimedScreenDone);
  // Finished: the next call draws nothing and says so.
  Shell.GameGraphics->SurfaceFill(Shell.GameGraphics->BackBuffer, 3);
  EXPECT_TRUE(At(1000, DoPreIntro));
  EXPECT_EQ(Shell.GameGraphics->BackBuffer->Pixels()->GetPixel(0, 0),
            Shell.GameGraphics->Colour(3));

  Shell.TimedScreenDone = false;
  for (uint32_t t : {1200u, 2500u, 3500u, 5000u}) {
    EXPECT_FALSE(At(t, DoIntro)) << t;
    Expect("intro-" + std::to_string(t));
  }
  EXPECT_FALSE(Shell.TimedScreenDone);
  EXPECT_FALSE(At(6251, DoIntro));
  EXPECT_TRUE(At(6300, DoIntro));
}

TEST_F(ShellIntroScreensTest, TheEntranceDoorsSlideOpen) {
  ShellInstallation installation;
  LoadSample(installation, 1);
  Shell.CurrentProgState = StateEntrace;
  DoEntrance(Shell.GameGraphics->BackBuffer);
  Expect("entrance");
  Shell.CurrentProgState = StateEntranceEnter;
  for (uint32_t t : {0u, 1500u, 3000u}) {
    EXPECT_EQ(At(t, SlideEntranceDoors), t >= 3000) << t;
    Expect("doors-" + std::to_string(t));
  }

  // Without doors the slide ends at once.
  Shell.TimedScreenDone = false;
  GameModule->graphicsEntrance()[3] = nullptr;
  EXPECT_TRUE(At(0, SlideEntranceDoors));
}

TEST_F(ShellIntroScreensTest, ADarkLevelShowsTheDarkestView) {
  ShellInstallation installation;
  LoadSample(installation, 1);
  GameModule->levels[GameModule->party.level]->lightAmbient = 0;
  EXPECT_EQ(EntranceViewLight(), 16);
  GameModule->levels[GameModule->party.level]->lightAmbient = 100;
  EXPECT_EQ(EntranceViewLight(), 271);
}

}  // namespace
