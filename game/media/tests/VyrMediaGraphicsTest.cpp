/*
 * Exercises VyrMediaGraphics from choosing a screen mode to loading, copying and deleting tiles.
 * The screen tests hand a list of modes to the screen, call GetOptimalScreenMode or Create, then
 * read the sizes, the text of the message boxes on standard error and the messages left in the
 * window's queue. The tile tests turn rows of letters or alpha values into image bytes, load them
 * and compare pixels, alpha plane and colour key with what went in. A mode list has to be in place
 * before Create runs, since the choice is made there.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include "game/media/tests/MediaFixture.h"
#include "platform/PlatformScreen.h"
#include "support/tests/TempFolder.h"

namespace {

using Rows = std::vector<std::string>;
using Bytes = std::vector<uint8_t>;

class VyrMediaGraphicsTest : public MediaFixture {
 protected:
  void SetUp() override {
    // Set before the fixture's own SetUp and removed after its TearDown, so the variable holds for
    // the fixture's whole life and does not reach tests of other classes in the same process.
    setenv("VYR_HEADLESS", "1", 1);  // message boxes go to standard error
    MediaFixture::SetUp();
  }
  void TearDown() override {
    MediaFixture::TearDown();
    unsetenv("VYR_HEADLESS");
  }
  // The screen offering these modes, not yet started.
  void OfferModes(const std::vector<PlatformDisplayMode>& modes) {
    // CreateScreen has to come first because the mode list belongs to the screen object. A failed
    // assertion here returns from this helper alone, though the test is still marked as failed.
    std::string error;
    ASSERT_TRUE(graphics.CreateScreen(error));
    graphics.Screen()->UseModes(modes);
  }
  // Drains the window's queue, so a second call reports just what was posted since the first.
  // Tests compare the whole list, which also catches an unexpected extra message.
  std::vector<uint32_t> Posted() {
    std::vector<uint32_t> messages;
    PlatformMessage message;
    while (window.PollMessage(&message)) messages.push_back(message.message);
    return messages;
  }
  // A BMP image of the picture.
  static Bytes Bmp(const Rows& rows) { return MediaBmp(rows); }
  // The height follows from the number of alpha values: six values at width 3 make an image of
  // 3x2.
  static Bytes RedPng(uint32_t width, const std::vector<uint8_t>& alpha) {
    return MediaRedPng(width, alpha);
  }
  int LoadTile(MediaSurface** tile, const Bytes& bytes, bool half = false, bool swatch = false) {
    // Both start at -1, a size no image has, so a loader that leaves them untouched shows up even
    // where 0 is the expected answer.
    width = height = -1;
    const int result = graphics.LoadTileFromMemory(tile, static_cast<uint32_t>(bytes.size()),
                                                   bytes.data(), &width, &height, half, swatch);
    // Handed over whatever the result was, because an image that cannot be decoded still yields a
    // tile record.
    Keep(*tile);
    return result;
  }

  int32_t width = -1;
  int32_t height = -1;
};

TEST_F(VyrMediaGraphicsTest, OptimalScreenMode) {
  struct Case {
    const char* name;
    std::vector<PlatformDisplayMode> modes;
    PlatformDisplayMode best;
  };
  // The order of preference is depth 24, then 32, then 16, and within a depth the smallest area.
  // In the third case 320x200x24 is too small to count, so depth 32 decides: 800x600 is 480000
  // pixels against 786432 for 1024x768. In the last, 800x600 and 600x800 tie and the earlier one
  // wins.
  const Case cases[] = {
      {"24 bits first", {{800, 600, 16}, {640, 480, 32}, {1024, 768, 24}}, {1024, 768, 24}},
      {"only 16 bits: the smallest", {{640, 480, 16}, {800, 600, 16}}, {640, 480, 16}},
      {"32 before 16, then the smaller",
       {{640, 480, 16}, {1024, 768, 32}, {800, 600, 32}, {320, 200, 24}},
       {800, 600, 32}},
      {"equal areas: the first", {{800, 600, 24}, {600, 800, 24}, {1024, 768, 8}}, {800, 600, 24}},
  };
  for (const Case& c : cases) {
    OfferModes(c.modes);
    PlatformDisplayMode best{0, 0, 0};
    EXPECT_TRUE(graphics.GetOptimalScreenMode(&best.width, &best.height, &best.depth)) << c.name;
    EXPECT_EQ((std::vector<int32_t>{best.width, best.height, best.depth}),
              (std::vector<int32_t>{c.best.width, c.best.height, c.best.depth}))
        << c.name;
  }
  // Finding a mode must not post anything; the quit message belongs to the failing path.
  EXPECT_TRUE(Posted().empty());
}

TEST_F(VyrMediaGraphicsTest, NoModeLargeEnough) {
  // Each mode fails for a different reason: the first is too small both ways, the second is wide
  // enough but 350 lines high where 480 would do, and the third is large enough but has 8 bits.
  OfferModes({{320, 200, 32}, {640, 350, 24}, {1024, 768, 8}});
  int32_t w = 0, h = 0, d = 0;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(graphics.GetOptimalScreenMode(&w, &h, &d));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Error\nVYR requires a 16, 24 or 32 bit palette DirectX mode\nto be available on your "
            "graphics card.\n");
  // The width keeps the search's starting value when nothing fits, so callers must go by the
  // returned false and not by the sizes.
  EXPECT_EQ(w, 9999);
  EXPECT_EQ(Posted(), (std::vector<uint32_t>{PlatformMsgQuit}));
}

TEST_F(VyrMediaGraphicsTest, FullScreenFallsBackToAnotherDepth) {
  // 800x600 is offered, but not at the 24 bits asked for. Depth 32 is taken before 16, and the
  // smaller 640x480x32 is passed over because the size asked for is kept.
  OfferModes({{640, 480, 32}, {800, 600, 32}, {800, 600, 16}});
  std::string error;
  ASSERT_TRUE(graphics.Create(error, 800, 600, 24, true, true)) << error;
  EXPECT_EQ(graphics.screenDepth, 32);
  EXPECT_EQ(graphics.BackBuffer->width, 800);
  EXPECT_EQ(window.FrameWidth(), 800);
}

TEST_F(VyrMediaGraphicsTest, FullScreenTakesTheBestModeWhenNoneIsConfigured) {
  OfferModes({{1280, 1024, 32}, {1024, 768, 24}});
  std::string error;
  // With -1 for width, height and depth the mode comes from the same preference as above: 1024x768
  // wins by its 24 bits over the larger 32 bit mode.
  ASSERT_TRUE(graphics.Create(error, -1, -1, -1, true, false)) << error;
  EXPECT_EQ(
      (std::vector<int32_t>{graphics.screenWidth, graphics.screenHeight, graphics.screenDepth}),
      (std::vector<int32_t>{1024, 768, 24}));
  EXPECT_EQ(graphics.GameAreaSurface->width, 1024);
}

TEST_F(VyrMediaGraphicsTest, FullScreenModeMissing) {
  // No depth offers 1000x700, so there is nothing to fall back to. The best mode is named in the
  // message but not switched to.
  OfferModes({{640, 480, 32}, {1024, 768, 24}});
  std::string error;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(graphics.Create(error, 1000, 700, 24, true, true));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Vyrhold - Terminal Error\nFailed to set video mode 1000x700x24.\n\nPlease edit the "
            "SCREEN_MODE entry in "
            "your\n\"config.txt\" file to a valid mode and try again.\n\nVYR has determined that "
            "the best mode for "
            "the\ngame available on your computer is 1024x768x24.\n");
  EXPECT_EQ(error, "Failed to create window.");
  // A missing configured mode posts close, whereas finding no usable mode at all posts quit.
  EXPECT_EQ(Posted(), (std::vector<uint32_t>{PlatformMsgClose}));
}

TEST_F(VyrMediaGraphicsTest, WindowedScreenAndItsSurfaces) {
  std::string error;
  ASSERT_TRUE(graphics.Create(error, 800, 600, 32, false, true)) << error;
  struct Expected {
    const char* name;
    MediaSurface* surface;
    int32_t width, height;
    bool final;
  };
  const Expected surfaces[] = {
      {"back buffer", graphics.BackBuffer, 800, 600, true},
      {"scratch 1", graphics.Scratch1, 800, 600, false},
      {"view", graphics.ViewSurface, 448, 272, true},
      {"scratch 2", graphics.Scratch2, 800, 600, false},
      {"scale scratch", graphics.ScaleScratch, 800, 600, false},
      {"game area", graphics.GameAreaSurface, 640, 400, true},
      {"shade scratch", graphics.ShadeScratch, 1600, 1200, false},
  };
  // Final surfaces carry no alpha plane; the others have one, checked at its last byte, so a plane
  // filled short of width times height would fail. The plane starts at 255 and is ignored until a
  // caller sets ignoreAlpha to 0.
  for (const Expected& e : surfaces) {
    ASSERT_NE(e.surface, nullptr) << e.name;
    EXPECT_EQ(e.surface->width, e.width) << e.name;
    EXPECT_EQ(e.surface->height, e.height) << e.name;
    EXPECT_EQ(graphics.IsFinalSurface(e.surface), e.final) << e.name;
    EXPECT_EQ(e.surface->alpha == nullptr, e.final) << e.name;
    EXPECT_TRUE(graphics.GetIgnoreAlpha(e.surface)) << e.name;
    if (!e.final) {
      EXPECT_EQ(e.surface->alpha[e.width * e.height - 1], 255) << e.name;
    }
  }
  graphics.ColourTable[1] = 0x102030;
  // The flip and the fade together present once, and the last pixel ends up as entry 1 of the
  // colour table, which is why that entry is given a distinctive value first.
  graphics.ScreenFlip(graphics.BackBuffer);
  graphics.ScreenFadeToBlack();
  EXPECT_EQ(graphics.Screen()->PresentCount(), 1);
  EXPECT_EQ(graphics.GetPixel(graphics.BackBuffer, 799, 599), 0x102030u);
}

TEST_F(VyrMediaGraphicsTest, ScreenFailures) {
  // Without a window Create fails at its first stage, the screen, and Destroy must cope with an
  // object that got no further.
  VyrMediaGraphics windowless(nullptr);
  std::string error;
  EXPECT_FALSE(windowless.Create(error, 640, 480, 32, false, true));
  EXPECT_EQ(error, "Failed to create screen.");
  windowless.Destroy();

  testing::internal::CaptureStderr();
  // In a window -1 does not mean "choose the best mode" as it does in full screen; it is an error.
  EXPECT_FALSE(graphics.Create(error, -1, -1, -1, false, true));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Error\nTerminal error.\n\nCould not set\n-1x-1\nvideo mode\n");
  EXPECT_EQ(error, "Failed to create window.");
  EXPECT_EQ(Posted(), (std::vector<uint32_t>{PlatformMsgQuit}));
}

TEST_F(VyrMediaGraphicsTest, FillMakesTheSurfaceOpaque) {
  MediaSurface* surface = Surface({"rg"});
  GiveAlpha(surface, {"30"});
  // A whole fill resets the plane to 255 and marks it ignored, so old transparency cannot show
  // through the new colour. The 2 is an index into the colour table, here white.
  graphics.SurfaceFill(surface, 2);
  EXPECT_TRUE(graphics.GetIgnoreAlpha(surface));
  EXPECT_EQ(AlphaRow(surface, 0), (std::vector<int>{255, 255}));
  EXPECT_EQ(Picture(surface), (Rows{"ww"}));
  surface->ignoreAlpha = 0;
  graphics.SurfaceFillBlack(surface);
  EXPECT_TRUE(graphics.GetIgnoreAlpha(surface));
  EXPECT_EQ(Picture(surface), (Rows{"kk"}));
  // Rectangles and lines keep the plane as it was.
  GiveAlpha(surface, {"30"});
  // The rectangle's right and bottom edges are exclusive, so 1 to 2 paints column 1 alone. The
  // line's end is inclusive: from -3 to 0 it is clipped at the left and still paints column 0.
  graphics.SurfaceFillRect(surface, 1, 0, 2, 1, 2);
  graphics.SurfaceHLineRaw(surface, -3, 0, 0, 0xC00000);
  EXPECT_EQ(Picture(surface), (Rows{"rw"}));
  EXPECT_FALSE(graphics.GetIgnoreAlpha(surface));
  // An index just past the table gives 0 instead of reading beyond it.
  EXPECT_EQ(graphics.Colour(ColourTableSize), 0u);
}

TEST_F(VyrMediaGraphicsTest, TilesFromBmpAndPng) {
  MediaSurface* bmp = nullptr;
  EXPECT_EQ(LoadTile(&bmp, Bmp({"rgb", "yc."})), MediaTileOk);
  EXPECT_EQ(width, 3);
  EXPECT_EQ(height, 2);
  EXPECT_EQ(Picture(bmp), (Rows{"rgb", "yc."}));
  EXPECT_EQ(bmp->alpha, nullptr);
  EXPECT_TRUE(graphics.GetIgnoreAlpha(bmp));
  EXPECT_EQ(bmp->tile->colourKey, graphics.ColourTable[0]);
  // A loaded tile keeps its pixels in the tile member; the surface member is for working surfaces
  // and stays null.
  EXPECT_EQ(bmp->surface, nullptr);

  // Run-length compressed, as paint programs may save a picture.
  const std::vector<std::string> busy = {"rrrrgbyc", "kkwkkwwm", "oooooooo"};
  for (const bool four : {false, true}) {
    MediaSurface* packed = nullptr;
    EXPECT_EQ(LoadTile(&packed, MediaRunLengthBmp(busy, four)), MediaTileOk) << four;
    EXPECT_EQ(width, 8);
    EXPECT_EQ(height, 3);
    EXPECT_EQ(Picture(packed), busy) << four;
  }

  MediaSurface* png = nullptr;
  EXPECT_EQ(LoadTile(&png, RedPng(2, {255, 128, 0, 64})), MediaTileOk);
  EXPECT_EQ(AlphaRow(png, 0), (std::vector<int>{255, 128}));
  EXPECT_EQ(AlphaRow(png, 1), (std::vector<int>{0, 64}));
  EXPECT_FALSE(graphics.GetIgnoreAlpha(png));

  // Half transparent: a plane is halved, a missing one becomes 128.
  MediaSurface* halfPng = nullptr;
  LoadTile(&halfPng, RedPng(2, {255, 128, 0, 64}), true);
  EXPECT_EQ(AlphaRow(halfPng, 0), (std::vector<int>{127, 64}));
  EXPECT_EQ(AlphaRow(halfPng, 1), (std::vector<int>{0, 32}));
  MediaSurface* halfBmp = nullptr;
  LoadTile(&halfBmp, Bmp({"rg"}), true);
  EXPECT_EQ(AlphaRow(halfBmp, 0), (std::vector<int>{128, 128}));
  EXPECT_FALSE(graphics.GetIgnoreAlpha(halfBmp));

  int32_t w = 0, h = 0;
  const Bytes image = RedPng(3, {1, 2, 3, 4, 5, 6});
  // With no record to fill, the call just reports the image's size. The junk below must overwrite
  // the earlier 1x3 with 0x0.
  EXPECT_EQ(graphics.LoadBitmapFromMemory(nullptr, static_cast<uint32_t>(image.size()),
                                          image.data(), &w, &h),
            0);
  EXPECT_EQ((std::vector<int32_t>{w, h}), (std::vector<int32_t>{3, 2}));
  const Bytes small = Bmp({"r", "g", "b"});
  graphics.LoadBitmapFromMemory(nullptr, static_cast<uint32_t>(small.size()), small.data(), &w, &h);
  EXPECT_EQ((std::vector<int32_t>{w, h}), (std::vector<int32_t>{1, 3}));
  graphics.LoadBitmapFromMemory(nullptr, 5, "junk!", &w, &h);
  EXPECT_EQ((std::vector<int32_t>{w, h}), (std::vector<int32_t>{0, 0}));
}

TEST_F(VyrMediaGraphicsTest, UndecodableImagesGiveAnEmptyTile) {
  const Bytes png = RedPng(2, {255, 128, 0, 64});
  // Bytes with no known signature, a PNG cut off after 40 bytes, and no bytes at all.
  const std::vector<Bytes> images = {Bytes{'n', 'o', 'n', 'e'},
                                     Bytes(png.begin(), png.begin() + 40), Bytes{}};
  for (const Bytes& image : images) {
    MediaSurface* tile = nullptr;
    EXPECT_EQ(LoadTile(&tile, image, true, true), MediaTileBadImage);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
    EXPECT_EQ(tile->tile->Width(), 0);
  }
  // The swatch option on an empty tile keeps the colour table.
  EXPECT_EQ(graphics.ColourTable[0], MediaPalette().at('.'));
}

TEST_F(VyrMediaGraphicsTest, TileFiles) {
  TempFolder folder;
  MediaSurface* tile = nullptr;
  // A file that cannot be opened leaves the tile null, unlike an undecodable image, which yields
  // an empty tile.
  EXPECT_EQ(graphics.LoadTileFromFile(&tile, (folder / "none.bmp").c_str(), &width, &height, false,
                                      false),
            MediaTileCannotOpen);
  EXPECT_EQ(tile, nullptr);

  // What SurfaceSaveAsBMP writes loads back as the same pixels.
  MediaSurface* surface = Surface({"rgbyc", "mokw.", "kwrgb"});
  const std::string path = folder / "saved.bmp";
  ASSERT_TRUE(graphics.SurfaceSaveAsBMP(surface, path.c_str()));
  EXPECT_EQ(graphics.LoadTileFromFile(&tile, path.c_str(), &width, &height, false, false),
            MediaTileOk);
  Keep(tile);
  EXPECT_EQ(SurfaceHash24(*tile->Pixels()), SurfaceHash24(*surface->Pixels()));
  EXPECT_EQ(utilMemoryCountBlocks(5), 0);  // the file's bytes
}

TEST_F(VyrMediaGraphicsTest, SwatchFillsTheColourTable) {
  // These surfaces must exist before the swatch is loaded, because loading it also passes the new
  // entry 0 on as colour key to surfaces already made.
  graphics.SurfaceCreate(&graphics.Scratch1, 4, 4);
  graphics.SurfaceCreate(&graphics.GameAreaSurface, 4, 4);
  std::string row;
  const std::string letters = "kwrgbycmo";
  for (int i = 0; i < ColourTableSize; ++i) row += letters[i % letters.size()];
  MediaSurface* swatch = nullptr;
  LoadTile(&swatch, Bmp({row, row}), false, true);
  for (int i = 0; i < ColourTableSize; ++i)
    EXPECT_EQ(graphics.ColourTable[i], MediaPalette().at(row[i])) << i;
  EXPECT_EQ(graphics.Scratch1->Pixels()->colourKey, MediaPalette().at('k'));
  EXPECT_EQ(graphics.GameAreaSurface->Pixels()->colourKey, 0u);  // not among the keyed surfaces
  EXPECT_EQ(swatch->tile->colourKey, MediaPalette().at('k'));

  // A narrower swatch fills the entries it has.
  MediaSurface* narrow = nullptr;
  // Three pixels replace entries 0 to 2; entry 3 still holds the colour from the wide swatch.
  LoadTile(&narrow, Bmp({"rgb"}), false, true);
  EXPECT_EQ(graphics.ColourTable[2], MediaPalette().at('b'));
  EXPECT_EQ(graphics.ColourTable[3], MediaPalette().at(row[3]));
}

TEST_F(VyrMediaGraphicsTest, TilesMadeFromBitmaps) {
  MediaSurface* blank = nullptr;
  EXPECT_EQ(graphics.LoadTileFromBitmap(&blank, 64, 32, 16, 16, true), MediaTileOk);
  Keep(blank);
  // 64 / 16 = 4 columns by 32 / 16 = 2 rows gives 8 cells. A cell width of 0 below must give 0
  // cells and not divide.
  EXPECT_EQ(blank->tile->cellCount, 8);
  EXPECT_EQ(blank->alpha[0], 128);
  EXPECT_FALSE(graphics.GetIgnoreAlpha(blank));
  MediaSurface* noCells = nullptr;
  graphics.LoadTileFromBitmap(&noCells, 4, 4, 0, 4, false);
  Keep(noCells);
  EXPECT_EQ(noCells->tile->cellCount, 0);
  EXPECT_EQ(noCells->alpha, nullptr);

  MediaSurface* source = Surface({"rgby", "cmok"});
  MediaSurface* copy = nullptr;
  // The rectangle's right edge is exclusive, so 1 to 3 copies columns 1 and 2. Half transparency
  // is asked for, yet no plane is made.
  graphics.LoadTileFromBitmap(&copy, source, 2, 2, 2, 2, true, MediaRect{1, 0, 3, 2});
  Keep(copy);
  EXPECT_EQ(Picture(copy), (Rows{"gb", "mo"}));
  EXPECT_EQ(copy->alpha, nullptr);  // the source's plane is not live
  GiveAlpha(source, {"1234", "5678"});
  MediaSurface* withAlpha = nullptr;
  graphics.LoadTileFromBitmap(&withAlpha, source, 2, 2, 2, 2, false, MediaRect{1, 0, 3, 2});
  Keep(withAlpha);
  EXPECT_EQ(Picture(withAlpha), (Rows{"gb", "mo"}));
  // A digit d in GiveAlpha stands for d * 255 / 9: the copied 6 and 7 of the second row become 170
  // and 198.
  EXPECT_EQ(AlphaRow(withAlpha, 1), (std::vector<int>{170, 198}));
  EXPECT_FALSE(graphics.GetIgnoreAlpha(withAlpha));
}

TEST_F(VyrMediaGraphicsTest, DeleteTile) {
  MediaSurface* tile = nullptr;
  graphics.LoadTileFromBitmap(&tile, 4, 4, 4, 4, true);
  graphics.DeleteTile(&tile);
  EXPECT_EQ(tile, nullptr);
  // A record whose tile object is gone: only the plane and the record.
  graphics.LoadTileFromBitmap(&tile, 4, 4, 4, 4, true);
  // The tile object is freed and its pointer cleared by hand, so DeleteTile must not free it
  // again. The last call, on a pointer that is already null, must do nothing.
  utilDeleteTracked(tile->tile);
  tile->tile = nullptr;
  graphics.DeleteTile(&tile);
  EXPECT_EQ(tile, nullptr);
  graphics.DeleteTile(&tile);
}

}  // namespace
