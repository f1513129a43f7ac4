/*
 * Checks how catalogue bitmaps become pixels: the sizes and shades of their distance slots,
 * animation frames, fog, and drawing by blit mode, section and tile cell. Tests make records
 * through MediaCatalogueFixture, link them to objects or a wallset where that decides the result,
 * and have the slot sizes worked out by PreScaleAllBitmaps or PreScaleBitmap before a smaller slot
 * is drawn. Drawn surfaces are mostly compared as pictures of palette letters. The host points at
 * the fixture's settings, frameClock and currentWallset, so a test steers the media code by
 * setting these.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/media/view/VyrMediaDistance.h"
#include "game/media/tests/MediaCatalogueFixture.h"
#include "support/utilMemBlock.h"

namespace {

using VyrMediaBitmapsTest = MediaCatalogueFixture;

// A picture of width x height in one colour.
std::vector<std::string> Plain(int width, int height, char colour) {
  return std::vector<std::string>(static_cast<size_t>(height),
                                  std::string(static_cast<size_t>(width), colour));
}

// Both sides shrink by about the same factor: slot 1 makes 81 by 65 out of 100 by 80. Slot 0 keeps
// the full size.
TEST_F(VyrMediaBitmapsTest, DistanceSlotsTakeTheSizesOfTheirTable) {
  BitmapDefinition* six = MakeBitmap(Plain(100, 80, 'g'), 6);
  PreScaleAllBitmaps();
  const int expected[][2] = {{100, 80}, {81, 65}, {66, 53}, {54, 43}, {44, 35}, {36, 29}};
  for (int slot = 0; slot < BitmapSlotCount; ++slot) {
    EXPECT_EQ(six->widths[slot], expected[slot][0]) << slot;
    EXPECT_EQ(six->heights[slot], expected[slot][1]) << slot;
  }
}

TEST_F(VyrMediaBitmapsTest, ThreeSlotRecordsScaleByWhatShowsThem) {
  BitmapDefinition* wallItem = MakeBitmap(Plain(100, 100, 'g'), 3);
  BitmapDefinition* door = MakeBitmap(Plain(100, 100, 'g'), 3);
  BitmapDefinition* other = MakeBitmap(Plain(100, 100, 'g'), 3);
  for (BitmapDefinition* bitmap : {wallItem, door, other}) bitmap->offsetBY[0] = 10;
  // The link from an object is what marks a record as wall item or door, so it has to be in place
  // before PreScaleAllBitmaps runs. The third record is linked to nothing and gets neither mark.
  MakeObject(ObjectKindWall)->bitmaps[BitmapsMain][3] = Number(wallItem);
  MakeObject(ObjectKindDoor)->bitmaps[BitmapsMain][0] = Number(door);
  PreScaleAllBitmaps();
  EXPECT_EQ(wallItem->wallItem, 1);
  EXPECT_EQ(door->door, 1);
  EXPECT_EQ(other->wallItem + other->door, 0);
  // Offsets B follow the vertical factor, rounded up.
  EXPECT_EQ(wallItem->offsetBY[1], 8);
  EXPECT_EQ(wallItem->offsetBY[2], 6);
  // The width follows a factor of its own: 100 becomes 64, while an offset of 10 times 0.64 would
  // round up to 7 and not to the 8 above.
  EXPECT_EQ(wallItem->widths[1], 64);
  EXPECT_EQ(door->widths[1], 68);
  EXPECT_EQ(door->widths[2], 50);
  EXPECT_EQ(other->widths[2], 46);
  EXPECT_EQ(other->heights[2], 46);
}

TEST_F(VyrMediaBitmapsTest, ShadesFollowThePercentageUpTo255) {
  BitmapDefinition* six = MakeBitmap(Plain(10, 10, 'g'), 6);
  BitmapDefinition* wallItem = MakeBitmap(Plain(10, 10, 'g'), 3);
  BitmapDefinition* unshaded = MakeBitmap(Plain(10, 10, 'g'), 6);
  unshaded->shaded = 0;
  MakeObject(ObjectKindWall)->bitmaps[BitmapsMain][1] = Number(wallItem);
  PreScaleAllBitmaps();
  // At 200 percent a shade is doubled, so 204 stands for 102 at 100 percent, and the deepest slots
  // stop at 255. The left and right side can differ, as in slot 2 of the wall item.
  Media.ShadePercentage = 200;
  struct Case {
    const BitmapDefinition* record;
    int slot, left, right;
  };
  for (const Case& c :
       {Case{six, 4, 204, 204}, Case{six, 5, 255, 255}, Case{six, 0, 0, 0},
        Case{wallItem, 1, 102, 102}, Case{wallItem, 2, 204, 255}, Case{unshaded, 5, 0, 0}}) {
    // Starting from -1, which is no expected shade, shows that both values are written even where
    // the shade is 0.
    int32_t left = -1, right = -1;
    GetBitmapShades(c.record, c.slot, &left, &right);
    EXPECT_EQ(left, c.left) << c.slot;
    EXPECT_EQ(right, c.right) << c.slot;
  }
}

TEST_F(VyrMediaBitmapsTest, AnAnimationShowsTheFrameOfTheTick) {
  BitmapDefinition* frames[] = {MakeBitmap({"r"}), MakeBitmap({"g"}), MakeBitmap({"b"})};
  BitmapDefinition* animation = data->CreateNewBitmap(-1);
  animation->animation = 1;
  animation->frameCount = 3;
  // Each entry is the tick at which its frame ends, counted from the start of the animation. Frame
  // 0 shows for ticks 0 to 2, frame 1 for 3 and 4, frame 2 for 5 to 8, and tick 9 starts again.
  const int16_t ends[] = {3, 5, 9};
  for (int i = 0; i < 3; ++i) {
    animation->frames[i] = Number(frames[i]);
    animation->frameEnds[i] = ends[i];
  }
  const int expected[] = {0, 0, 0, 1, 1, 2, 2, 2, 2, 0};
  for (uint32_t tick = 0; tick < 10; ++tick) {
    // The extra 100 milliseconds put the clock inside the tick, which must still count as that
    // same tick.
    frameClock = tick * TickMilliseconds + 100;
    EXPECT_EQ(GetTrueBitmap(animation, 0, false), frames[expected[tick]]) << tick;
    // With the last argument true the animation stands still on its first frame.
    EXPECT_EQ(GetTrueBitmap(animation, 0, true), frames[0]) << tick;
  }
  // The phase shifts the animation; a frame without a bitmap shows nothing.
  frameClock = 0;
  // Phase 4 at tick 0 shows the third frame, whereas tick 4 without a phase shows the second, so
  // the phase is not simply added to the tick.
  EXPECT_EQ(GetTrueBitmap(animation, 4, false), frames[2]);
  animation->frames[2] = -1;
  EXPECT_EQ(GetTrueBitmap(animation, 4, false), nullptr);
  // No frames, or no length, shows nothing rather than dividing by zero.
  animation->frameEnds[2] = 0;
  EXPECT_EQ(GetTrueBitmap(animation, 0, false), nullptr);
  animation->frameCount = 0;
  EXPECT_EQ(GetTrueBitmap(animation, 0, false), nullptr);
  animation->frameCount = 40;
  for (int16_t& end : animation->frameEnds) end = 0;
  EXPECT_EQ(GetTrueBitmap(animation, 0, false), nullptr);
}

class VyrMediaFogTest : public MediaCatalogueFixture {
 protected:
  // The party stands on a level so that the fog of its tile can be looked up. Slot sizes must be
  // known before CacheBitmap makes the kept copy of slot 1, whose fate the tests follow through
  // realised[1].
  void SetUp() override {
    MediaCatalogueFixture::SetUp();
    AddLevel(11, 11);
    module->party = PartyRecord{};
    module->party.x = 6;
    module->party.y = 6;
    wallset = data->CreateNewWallset(-1);
    // Only the top left pixel is white, so a white fog shows that the colour is taken from there.
    wallset->shadeBitmap = Number(MakeBitmap({"wk", "kk"}));
    wallset->shadePercent = 80;
    currentWallset = wallset;
    cached = MakeBitmap(Plain(8, 8, 'g'), 3);
    PreScaleAllBitmaps();
    CacheBitmap(cached, 1);
  }

  WallsetDefinition* wallset = nullptr;
  BitmapDefinition* cached = nullptr;
};

TEST_F(VyrMediaFogTest, ANewFogColourMakesKeptCopiesAgainAndANewStrengthDoesNot) {
  ASSERT_EQ(cached->realised[1], 1);
  UpdateShadeColour();
  EXPECT_EQ(Media.ShadeColour, MediaPalette().at('w'));
  EXPECT_EQ(Media.ShadePercentage, 80u);
  // The kept copy of slot 1 is dropped because it was made for the old fog colour; slot 0, the
  // full-size image, stays.
  EXPECT_EQ(cached->realised[1], 0);
  EXPECT_EQ(cached->realised[0], 1);

  // Made again under the white fog, so the next check can tell a change of strength from a change
  // of colour.
  CacheBitmap(cached, 1);
  wallset->shadePercent = 30;
  UpdateShadeColour();
  EXPECT_EQ(Media.ShadePercentage, 30u);
  EXPECT_EQ(cached->realised[1], 1);

  wallset->shadeBitmap = Number(MakeBitmap({"k"}));
  UpdateShadeColour();
  EXPECT_EQ(Media.ShadeColour, MediaPalette().at('k'));
  EXPECT_EQ(cached->realised[1], 0);
}

TEST_F(VyrMediaFogTest, AWallsetChangingItemOnThePartysTileGivesItsFog) {
  WallsetDefinition* other = data->CreateNewWallset(-1);
  other->shadeBitmap = Number(MakeBitmap({"r"}));
  other->shadePercent = 55;
  ObjectDefinition* changer = MakeObject(ObjectKindFloor, FlagWallsetChange);
  // The item names the wallset by its index, and the one just made is the last in the catalogue.
  changer->defaultWallset = static_cast<int16_t>(data->wallsets.count - 1);
  const int16_t item = Place(changer, 6, 6);
  EXPECT_EQ(GetTileWallset(module->FirstItemOnTile(6, 6, 0)), other);
  UpdateShadeColour();
  EXPECT_EQ(Media.ShadeColour, MediaPalette().at('r'));
  EXPECT_EQ(Media.ShadePercentage, 55u);
  // A hidden item changes nothing.
  module->items[item].Floor()->inactive = 1;
  // With the changer hidden, the lookup falls back to the wallset that currentWallset points at.
  EXPECT_EQ(GetTileWallset(module->FirstItemOnTile(6, 6, 0)), wallset);
}

TEST_F(VyrMediaBitmapsTest, ASectionOfADistanceSlotIsThatPartOfTheSlot) {
  // Without smoothing the halved image holds only pure palette colours, so it can be compared
  // letter by letter.
  settings.antiAlias = false;
  for (bool cache : {true, false}) {
    SCOPED_TRACE(cache ? "kept copies" : "scaled for each draw");
    settings.cache = cache;
    // A new record for each round, so that no copy kept by the first is found in the second.
    BitmapDefinition* bitmap = MakeBitmap({"rrrrgggg", "rrrrgggg", "rrrrgggg", "rrrrgggg"}, 3);
    PreScaleBitmap(bitmap, 0, 0.5f, 0.5f, 1);
    MediaSurface* whole = Surface(4, 2);
    DrawBitmap(whole, bitmap, 1, 0, 0, BlitModeNormal, 0, 0, false);
    EXPECT_EQ(MediaPicture(whole), (std::vector<std::string>{"rrgg", "rrgg"}));
    MediaSurface* section = Surface(4, 2);
    // The section is given in pixels of the full 8 by 4 image, not of the slot. Its right half,
    // from x 4 on, becomes two columns of slot 1 and lands at x 0.
    DrawBitmapSection(section, bitmap, 1, 0, 0, BlitModeNormal, MediaRect{4, 0, 8, 4}, 0, 0);
    EXPECT_EQ(MediaPicture(section), (std::vector<std::string>{"gg..", "gg.."}));
    // With the cache off the slot is scaled for the draw alone and is not marked as kept.
    EXPECT_EQ(bitmap->realised[1], cache ? 1 : 0);
  }
}

TEST_F(VyrMediaBitmapsTest, EachBlitModeDrawsTheSlotItsWay) {
  struct Case {
    int32_t mode;
    bool keyed;
    std::vector<std::string> drawn;
  };
  // The target is white and one column wider than the bitmap, so the third column shows that
  // nothing spills over. The '.' pixel lets the white through when keyed and is drawn as it is
  // when not; under the shadow mode it casts none.
  const Case cases[] = {
      {BlitModeNormal, true, {"rgw", "bww"}},
      {BlitModeNormal, false, {"rgw", "b.w"}},
      {BlitModeMirrorLeftRight, true, {"grw", "wbw"}},
      {BlitModeMirrorTopBottom, true, {"bww", "rgw"}},
      {BlitModeShadow, true, {"kkw", "kww"}},
      {BlitModeRotate180, true, {"wbw", "grw"}},
      {BlitModeAlpha + 10, true, {"www", "www"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    BitmapDefinition* bitmap = MakeBitmap({"rg", "b."});
    bitmap->colourKeyed = c.keyed ? 1 : 0;
    MediaSurface* target = Surface(3, 2);
    graphics.SurfaceFillRect(target, 0, 0, 3, 2, 2);
    DrawBitmap(target, bitmap, 0, 0, 0, c.mode, 0, 0, false);
    EXPECT_EQ(MediaPicture(target), c.drawn);
  }
}

TEST_F(VyrMediaBitmapsTest, DrawingWithoutAlphaKnowsOnlyThePlainAndTheMirroredMode) {
  BitmapDefinition* bitmap = MakeBitmap({"rg", "b."});
  MediaSurface* target = Surface(2, 2);
  // The shadow mode draws nothing at all here, so the target keeps its transparent fill; it does
  // not fall back to the plain mode.
  DrawBitmapNoAlpha(target, bitmap, 0, 0, 0, BlitModeShadow, 0, 0);
  EXPECT_EQ(MediaPicture(target), (std::vector<std::string>{"..", ".."}));
  DrawBitmapNoAlpha(target, bitmap, 0, 0, 0, BlitModeMirrorLeftRight, 0, 0);
  EXPECT_EQ(MediaPicture(target), (std::vector<std::string>{"gr", ".b"}));
}

TEST_F(VyrMediaBitmapsTest, ACellOfATileIsDrawnColourKeyed) {
  const std::vector<unsigned char> image = Bmp({"rg.b", "yw.c"});
  TileDefinition* tile = data->CreateNewTile(-1);
  data->LoadTileFromMemory(convert, tile, static_cast<int32_t>(image.size()), image.data(), 4, 2, 0,
                           0, 2, 1, false);
  TilePointer* cell = nullptr;
  // Column 1, row 0 of cells 2 by 1 is ".b"; on the black target the key colour lets the ground
  // through, which gives "kb".
  data->MakeNewTilePointer(&cell, static_cast<int16_t>(data->tiles.count - 1), 1, 0);
  MediaSurface* target = Surface(2, 1);
  graphics.SurfaceFillRect(target, 0, 0, 2, 1, 1);
  DrawTile(target, cell, 0, 0, BlitModeNormal, 0);
  EXPECT_EQ(MediaPicture(target), std::vector<std::string>{"kb"});
  // The shift of -1, 1 moves from cell 1, 0 to cell 0, 1, which holds "yw", and mirroring turns it
  // into "wy".
  DrawTileFudge(target, cell, -1, 1, 0, 0, BlitModeMirrorLeftRight, 0);
  EXPECT_EQ(MediaPicture(target), std::vector<std::string>{"wy"});
  // The test owns this tile pointer, as no record holds it, and has to free it.
  utilFree(cell, VyrCategoryTilePointer);
}

TEST_F(VyrMediaBitmapsTest, ARecordIsRealisedOnceFromItsPackedImage) {
  const std::vector<unsigned char> image = Bmp({"rgb", "ykw"});
  utilMemBlock block;
  block.CreateFromMemory(image.data(), static_cast<uint32_t>(image.size()));
  ASSERT_TRUE(block.Pack());
  BitmapDefinition* bitmap = data->CreateNewBitmap(-1);
  data->LoadBitmapFromMemory(convert, bitmap, static_cast<int32_t>(block.GetLength()),
                             block.GetStart(), true, 3, 2, 0, 0, false, false, false, 3);
  RestoreBitmap(bitmap, bitmap->slotCount);
  // Once realised, the record no longer holds its packed bytes.
  EXPECT_EQ(bitmap->packedBytes, nullptr);
  EXPECT_EQ(bitmap->realised[0], 1);
  ASSERT_NE(SlotSurface(bitmap, 2), nullptr);
  // Three slots are numbered 0 to 2, so asking for slot 3 gives null.
  EXPECT_EQ(SlotSurface(bitmap, 3), nullptr);
  EXPECT_EQ(MediaPicture(SlotSurface(bitmap, 0)), (std::vector<std::string>{"rgb", "ykw"}));
  EXPECT_TRUE(terminalErrors.empty());
}

TEST_F(VyrMediaBitmapsTest, AStoredImageOfAnotherSizeIsTerminalErrorNine) {
  BitmapDefinition* bitmap = MakeBitmap({"rgb", "ykw"});
  // The record now claims 4 by 2 while its image is 3 by 2. The message gives the record's size
  // first and the image's second, and the missing column stays transparent.
  bitmap->widths[0] = 4;
  RestoreBitmap(bitmap, 1);
  ASSERT_EQ(terminalErrors.size(), 1u);
  EXPECT_EQ(terminalErrors[0].number, 9);
  EXPECT_EQ(terminalErrors[0].text,
            "Loading dungeon object\nDimensions invalid\nGiven 4,2\nShould be 3,2?");
  // The slot keeps the record's size, with what the image gives of it.
  EXPECT_EQ(MediaPicture(SlotSurface(bitmap, 0)), (std::vector<std::string>{"rgb.", "ykw."}));
}

// A wall drawn at every distance of a 6-slot record, fogged towards grey,
// to look at (VYR_TEST_IMAGES).
TEST_F(VyrMediaBitmapsTest, DistanceCopiesShrinkAndFadeIntoTheFog) {
  std::vector<std::string> bricks;
  for (int y = 0; y < 60; ++y) {
    std::string row;
    for (int x = 0; x < 80; ++x) {
      // Mortar runs along each tenth row, and the upright joints move by half a brick from course
      // to course: at x 0, 20, 40 and 60 in the first, at 10, 30, 50 and 70 in the second.
      const bool mortar = y % 10 == 0 || (x + (y / 10 % 2) * 10) % 20 == 0;
      row += mortar ? 'w' : 'o';
    }
    bricks.push_back(row);
  }
  BitmapDefinition* wall = MakeBitmap(bricks, 6);
  PreScaleAllBitmaps();
  Media.ShadeColour = 0x404040;
  MediaSurface* view = Surface(320, 70);
  int32_t x = 0;
  for (int slot = 0; slot < BitmapSlotCount; ++slot) {
    DrawBitmap(view, wall, slot, x, 0, BlitModeNormal, 0, 0, false);
    x += wall->widths[slot] + 2;
  }
  MediaShow(view, "distance-copies");
  const uint32_t near = view->Pixels()->GetPixel(1, 1) & PlatformColourMask;
  // x now stands two pixels past the last and smallest copy, so x - 10 falls inside that copy and
  // x + 1 on bare ground.
  const uint32_t far = view->Pixels()->GetPixel(x - 10, 5) & PlatformColourMask;
  EXPECT_EQ(near, MediaPalette().at('o'));
  EXPECT_NE(far, near);
  EXPECT_EQ(view->Pixels()->GetPixel(x + 1, 1) & PlatformColourMask, MediaPalette().at('.'));
}

}  // namespace
