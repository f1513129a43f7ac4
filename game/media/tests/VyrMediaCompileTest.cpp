/*
 * Compiles the sample module against a full installation and draws with the font and portraits
 * that result. The set-up replaces the fixture's module with the installation's data and makes a
 * work folder; the test then copies the sample there, loads it through a new module, builds the
 * game font and registers its colour variants. Most of the drawing is for the eye, and the check
 * at the end counts pixels of one variant's colour.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/VyrDataInit.h"
#include "game/media/VyrFont.h"
#include "game/media/tests/MediaCatalogueFixture.h"
#include "support/utilFile.h"
#include "support/utilMaths.h"

namespace {

// The sample dungeon compiled on the starter installation through the
// game's media callbacks, as the game compiles a text before it plays.
class VyrMediaCompileTest : public MediaCatalogueFixture {
 protected:
  void SetUp() override {
    MediaCatalogueFixture::SetUp();
    // The module must come after the installation it adds to.
    module.reset();
    // The fixture's module is gone, so the pointer must not go on referring to it until NewModule
    // sets it again.
    modulePointer = nullptr;
    ASSERT_EQ(InitAll(*data, VYR_TEST_INSTALLATION), 0);
    // The process id keeps test runs going on at the same time out of each other's folders.
    folder = testing::TempDir() + "/media-compile-" + std::to_string(getpid());
    mkdir(folder.c_str(), 0755);
  }
  void TearDown() override {
    // The compiled module was built on the fixture's data, so it has to go before the base class
    // tears that down.
    compiled.reset();
    modulePointer = nullptr;
    std::string command = "rm -rf '" + folder + "'";
    EXPECT_EQ(system(command.c_str()), 0);
    MediaCatalogueFixture::TearDown();
  }

  // A copy of the sample in its own folder under the work folder.
  std::string Sample(const std::string& name) {
    // Each name gets its own folder, so whatever a load writes beside the text stays apart from
    // other copies.
    const std::string sub = folder + "/" + name;
    mkdir(sub.c_str(), 0755);
    const std::string command = "cp '" VYR_CONTENT_DIR "/Modules/Sample.txt' '" + sub + "/'";
    EXPECT_EQ(system(command.c_str()), 0);
    return sub + "/Sample.txt";
  }

  // Makes a module on the current data and points the fixture at it. The compiled member owns it,
  // and a second call destroys the module before it.
  VyrModule* NewModule() {
    compiled.reset(utilNewTracked<VyrModule>("VyrMediaCompileTest", "NewModule", __LINE__,
                                             data.get(), uint8_t{1}));
    modulePointer = compiled.get();
    return compiled.get();
  }

  std::string folder;
  utilTrackedPtr<VyrModule> compiled;
};

// The sample's game font with its colour variants, and the portraits, to
// look at (VYR_TEST_IMAGES).
TEST_F(VyrMediaCompileTest, TheSamplesFontDrawsInItsColours) {
  VyrModule* module = NewModule();
  ASSERT_EQ(module->LoadModule(Sample("font").c_str()), 0);
  BitmapDefinition* main = module->graphicsFonts()[0];
  ASSERT_NE(main, nullptr);
  // The slots must be restored first, since the font below is built from the surface of slot 0.
  RestoreBitmap(main, main->slotCount);
  // The sheet is divided into 32 columns and 3 rows, 96 cells, which gives the glyph size.
  Media.GameFont = utilNewTracked<VyrFont>("VyrMediaCompileTest", "Font", __LINE__, &graphics,
                                           main->widths[0] / 32, main->heights[0] / 3, 2, 2, 2,
                                           SlotSurface(main, 0), true);
  // Font entries 3 to 6 are not in variant order: entry 5 is variant 25 and entry 6 is variant 24.
  // Entries 7 to 44 then follow on evenly as 26 to 63.
  const int fromEntry[] = {22, 23, 25, 24};
  for (int entry = 3; entry <= 6; ++entry)
    InitFontCol(fromEntry[entry - 3], module->graphicsFonts()[entry]);
  for (int entry = 7; entry <= 44; ++entry)
    InitFontCol(26 + entry - 7, module->graphicsFonts()[entry]);
  MediaSurface* page = Surface(640, 260);
  graphics.SurfaceFillRect(page, 0, 0, 640, 260, 1);
  const char* const lines[] = {"THE QUICK BROWN FOX, 0123456789", "JUMPS OVER (THE) LAZY DOG! 50%",
                               "a b c d e f g"};
  int32_t y = 4;
  for (int32_t variant : {1, 2, 3, 4, 5, 7, 11, 17, 22, 23, 24, 25, 26, 30, 40, 56}) {
    DrawText(Media.GameFont, page, lines[variant % 3], 4, y, variant, 0, FontAlignLeft);
    y += Media.GameFont->glyphHeight + 2;
  }
  int32_t x = 400;
  // Portraits start at x 400 and step by 70, so at most three fit before 600. An empty character
  // slot takes up no room.
  for (int i = 0; i < module->characterCount && x < 600; ++i) {
    if (module->characters[i] == nullptr) continue;
    DrawTile(page, module->characters[i]->mirrorPortrait, x, 4, BlitModeNormal, 0);
    x += 70;
  }
  DrawText(Media.GameFont, page, "CENTRED\\BOTH WAYS", 500, 200, 4, 0, FontAlignCentreBoth);
  MediaShow(page, "sample-font");
  // The glyph shapes of a variant take its colour.
  MediaSurface* word = Surface(40, 20);
  graphics.SurfaceFillRect(word, 0, 0, 40, 20, 1);
  DrawText(Media.GameFont, word, "W", 0, 0, 4, 0, FontAlignLeft);
  // Counts only exact matches with colour 4, the one variant 4 draws in. The surface was filled
  // with colour 1 first, so the matches come from the glyph.
  int coloured = 0;
  for (int32_t py = 0; py < 20; ++py) {
    for (int32_t px = 0; px < 40; ++px)
      coloured += word->Pixels()->GetPixel(px, py) == graphics.ColourTable[4] ? 1 : 0;
  }
  EXPECT_GT(coloured, 4);
  EXPECT_TRUE(terminalErrors.empty());
}

}  // namespace
