/*
 * Tests the cutting of floor and ceiling bitmaps into view pieces, the black masks made from wall
 * bitmaps, and the scaled copies derived from a near floor bitmap for other positions. The two
 * main cutting tests cut a striped bitmap into the fixture's pieces, draw these back at their own
 * places and compare the result with the bitmap drawn whole. The scaling tests start from a list
 * filled only at position 10 and check which further positions a call fills. Both fixtures run the
 * catalogue fixture's set-up first and its teardown last.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/media/VyrFont.h"
#include "game/media/view/VyrMediaDistance.h"
#include "game/media/view/VyrMediaSubTiles.h"
#include "game/media/tests/MediaCatalogueFixture.h"

namespace {

// Holds one set of pieces for the test to cut into and frees them afterwards. A test may cut
// several bitmaps in turn into the same array.
class VyrMediaSubTilesTest : public MediaCatalogueFixture {
 protected:
  void TearDown() override {
    for (TilePointer*& piece : pieces) utilFree(piece, VyrCategoryTilePointer);
    MediaCatalogueFixture::TearDown();
  }

  // A view-wide bitmap of the height in stripes of colour, so that every
  // pixel of a piece can be told where it came from.
  BitmapDefinition* Stripes(int height, int16_t top) {
    std::vector<std::string> rows;
    const std::string colours = "rgbycmow";
    for (int y = 0; y < height; ++y) {
      std::string row;
      // The colour moves on one letter every 7 pixels across and every 5 rows down: x 14, y 5
      // gives 2 + 1 = 3, the y. No letter stands for black or transparent, so a gap between pieces
      // shows up against the background.
      for (int x = 0; x < SubTileViewWidth; ++x)
        row += colours[static_cast<size_t>((x / 7 + y / 5) % 8)];
      rows.push_back(row);
    }
    BitmapDefinition* bitmap = MakeBitmap(rows);
    // Whole draws at this same offset, so the redrawn pieces and the whole bitmap can only match
    // if the cutter took the top into account.
    bitmap->offsetAY[0] = bitmap->offsetBY[0] = top;
    return bitmap;
  }

  // The pieces drawn where they belong, over a view in colour 1; only the
  // pieces that keep accepts.
  template <typename Keep>
  MediaSurface* Draw(Keep keep) {
    MediaSurface* view = Surface(SubTileViewWidth, 272);
    graphics.SurfaceFillRect(view, 0, 0, SubTileViewWidth, 272, 1);
    // Starts at 1 because piece 0 is never made; the other entries may be null too when the bitmap
    // is too short for the far pieces.
    for (int i = 1; i < SubTileCount; ++i) {
      if (pieces[i] != nullptr && keep(i))
        DrawTile(view, pieces[i], pieces[i]->tile->x, pieces[i]->tile->y, BlitModeNormal, 0);
    }
    return view;
  }
  MediaSurface* DrawAll() {
    return Draw([](int) { return true; });
  }
  // The bitmap itself where the pieces are drawn.
  MediaSurface* Whole(BitmapDefinition* bitmap) {
    MediaSurface* view = Surface(SubTileViewWidth, 272);
    graphics.SurfaceFillRect(view, 0, 0, SubTileViewWidth, 272, 1);
    DrawBitmap(view, bitmap, 0, bitmap->offsetAX[0], bitmap->offsetAY[0], BlitModeNormal, 0, 0,
               false);
    return view;
  }
  const TileDefinition& Piece(int i) const { return *pieces[i]->tile; }
  // Transparent pixels at the left and right ends of a row of a piece.
  std::pair<int, int> Cuts(int i, int row) const {
    // Both counts stop at the surface's width, so a wholly transparent row gives the full width on
    // each side.
    const MediaSurface* surface = static_cast<const MediaSurface*>(Piece(i).handle);
    const uint32_t clear = graphics.ColourTable[0];
    int left = 0, right = 0;
    while (left < surface->width && surface->Pixels()->GetPixel(left, row) == clear) ++left;
    while (right < surface->width &&
           surface->Pixels()->GetPixel(surface->width - 1 - right, row) == clear)
      ++right;
    return {left, right};
  }

  TilePointer* pieces[SubTileCount] = {};
};

TEST_F(VyrMediaSubTilesTest, AFloorIsCutIntoPiecesThatMakeItUpAgain) {
  // 112 + 160 = 272, so the floor ends exactly at the bottom of the view that Draw makes.
  BitmapDefinition* floor = Stripes(160, 112);
  MakeSubTileFloor(Number(floor), pieces);
  EXPECT_EQ(pieces[0], nullptr);
  // Pieces 15 and up are the far row. They take what the nearer rows leave of the height: 160 -
  // 140 = 20 rows, starting at the bitmap's top.
  for (int i = 15; i < SubTileCount; ++i) {
    ASSERT_NE(pieces[i], nullptr) << i;
    EXPECT_EQ(Piece(i).height, 20) << i;
    EXPECT_EQ(Piece(i).y, 112) << i;
  }
  EXPECT_EQ(Piece(15).width + Piece(16).width + Piece(17).width + Piece(18).width + Piece(19).width,
            448);
  // The nearest piece ahead spans 32 to 416 at its bottom and narrows upwards.
  EXPECT_EQ(Piece(13).x, 32);
  EXPECT_EQ(Piece(13).width, 384);
  EXPECT_EQ(Piece(13).y, 112 + 160 - 32);
  EXPECT_EQ(Cuts(13, 31), std::make_pair(0, 0));
  // The top row runs from 32 + 32 = 64 to 416 - 32 = 384, the same span to which ceiling piece 13
  // narrows at its bottom.
  EXPECT_EQ(Cuts(13, 0), std::make_pair(32, 32));
  EXPECT_EQ(MediaPicture(DrawAll()), MediaPicture(Whole(floor)));
  MediaShow(Draw([](int i) { return i % 2 == 1; }), "floor-pieces-odd");
}

TEST_F(VyrMediaSubTilesTest, ACeilingIsCutIntoPiecesThatMakeItUpAgain) {
  BitmapDefinition* ceiling = Stripes(80, 0);
  MakeSubTileRoof(Number(ceiling), pieces);
  // Piece 13, 18 rows from x 12 to 436: uncut on top, 52 off each side below.
  EXPECT_EQ(Piece(13).x, 12);
  EXPECT_EQ(Piece(13).width, 424);
  EXPECT_EQ(Piece(13).height, 18);
  EXPECT_EQ(Cuts(13, 0), std::make_pair(0, 0));
  EXPECT_EQ(Cuts(13, 17), std::make_pair(52, 52));
  // The nearer ceiling rows use up 58 rows, which leaves 22 for the far pieces.
  for (int i = 15; i < SubTileCount; ++i) EXPECT_EQ(Piece(i).height, 80 - 58) << i;
  EXPECT_EQ(MediaPicture(DrawAll()), MediaPicture(Whole(ceiling)));
  MediaShow(Draw([](int i) { return i % 2 == 1; }), "ceiling-pieces-odd");
}

TEST_F(VyrMediaSubTilesTest, ShortBitmapsHaveNoFarPiecesAndNoneHasNone) {
  // At exactly 58 rows nothing is left for the far row, while piece 14 is still made. The floor's
  // limit is 140 rows in the same way.
  MakeSubTileRoof(Number(Stripes(58, 0)), pieces);
  EXPECT_NE(pieces[14], nullptr);
  for (int i = 15; i < SubTileCount; ++i) EXPECT_EQ(pieces[i], nullptr) << i;
  MakeSubTileFloor(Number(Stripes(140, 132)), pieces);
  for (int i = 15; i < SubTileCount; ++i) EXPECT_EQ(pieces[i], nullptr) << i;
  // A bitmap number of -1 means no floor. The pieces of the previous cut must go as well, or the
  // view would keep drawing them.
  MakeSubTileFloor(-1, pieces);
  for (TilePointer* piece : pieces) EXPECT_EQ(piece, nullptr);
  // A piece of a single row has no slant to cut.
  MakeSubTile(MakeBitmap({"rgbw"}), &pieces[1], 0, 0, 4, 0, 2, 1, 3, 1);
  EXPECT_EQ(MediaPicture(static_cast<MediaSurface*>(Piece(1).handle)),
            std::vector<std::string>{"rgbw"});
}

TEST_F(VyrMediaSubTilesTest, AWallMaskIsBlackUnderTheWallAndKeyedOnBlack) {
  BitmapDefinition* wall = MakeBitmap({"rg", "b."});
  wall->offsetAX[0] = 3;
  wall->offsetAY[0] = 4;
  TilePointer* mask = nullptr;
  MakeWallMask(&mask, wall);
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(mask->tile->x, 3);
  EXPECT_EQ(mask->tile->y, 4);
  const auto* surface = static_cast<const MediaSurface*>(mask->tile->handle);
  // The transparent pixel stays transparent; the other three turn black whatever their colour was.
  EXPECT_EQ(MediaPicture(surface), (std::vector<std::string>{"kk", "k."}));
  // The key is the black itself, so a keyed blit of the mask passes over the wall's shape.
  EXPECT_EQ(surface->Pixels()->colourKey, graphics.ColourTable[1]);
  // The mask is a local pointer that TearDown does not know of, so the test frees it itself.
  utilFree(mask, VyrCategoryTilePointer);
}

TEST_F(VyrMediaSubTilesTest, AWallsetGivesTheViewItsMasksAndItselfItsPieces) {
  WallsetDefinition* wallset = data->CreateNewWallset(-1);
  for (int16_t& wall : wallset->mainWalls) wall = -1;
  wallset->mainWalls[13] = Number(MakeBitmap({"rr"}));
  for (int facing = 0; facing < 4; ++facing) wallset->roofs[facing] = wallset->floors[facing] = -1;
  // 70 rows is above the ceiling's 58 and 150 above the floor's 140, so the far pieces exist too
  // and every piece but 0 can be expected below.
  wallset->roofs[2] = Number(Stripes(70, 0));
  wallset->floors[0] = Number(Stripes(150, 122));
  // A face without a wall keeps no mask of an earlier wallset.
  data->MakeNewTilePointer(&data->view.walls[1].tile, 0, 0, 0);
  MakeWallMasks(*wallset);
  EXPECT_EQ(data->view.walls[1].tile, nullptr);
  ASSERT_NE(data->view.walls[13].tile, nullptr);
  EXPECT_EQ(data->view.walls[13].tile->tile->width, 2);
  MakeWallsetPieces(*wallset);
  for (int i = 0; i < WallsetPieceCount; ++i) {
    // The four facings lie one after another in the array, SubTileCount entries each, so piece 3
    // of facing 2 is at 2 * SubTileCount + 3.
    const int facing = i / SubTileCount, piece = i % SubTileCount;
    EXPECT_EQ(wallset->roofPieces[i] != nullptr, facing == 2 && piece > 0) << i;
    EXPECT_EQ(wallset->floorPieces[i] != nullptr, facing == 0 && piece > 0) << i;
  }
  // Gives the wallset a font so that the release has one to clear along with the pieces.
  wallset->font = utilNewTracked<VyrFont>("VyrMediaSubTilesTest", "Font", __LINE__, &graphics, 1, 1,
                                          4, 14, 4, nullptr, false);
  FreeWallsetMedia(*wallset);
  EXPECT_EQ(wallset->font, nullptr);
  for (TilePointer* piece : wallset->roofPieces) EXPECT_EQ(piece, nullptr);
  for (TilePointer* piece : wallset->floorPieces) EXPECT_EQ(piece, nullptr);
}

// Sets up a position list, with -1 for no bitmap, whose only entry is a 4 by 4 bitmap at position
// 10, the source of the derived copies.
class VyrMediaAutoScaleTest : public MediaCatalogueFixture {
 protected:
  void SetUp() override {
    MediaCatalogueFixture::SetUp();
    for (int16_t& entry : list) entry = -1;
    near = MakeBitmap({"rrrr", "rrrr", "gggg", "gggg"}, 3, "BITMAP_PUDDLE");
    list[10] = Number(near);
    // The near bitmap's distance copies exist; derived records must not share them.
    PreScaleAllBitmaps();
    CacheBitmap(near, 1);
    CacheBitmap(near, 2);
  }

  int16_t list[15];
  BitmapDefinition* near = nullptr;
};

TEST_F(VyrMediaAutoScaleTest, AFarPositionDerivesOneCopyForItsRow) {
  settings.antiAlias = false;
  BitmapDefinition* far = AddAutoScaleFloorBitmap(list, 3);
  ASSERT_NE(far, nullptr);
  const int16_t number = Number(far);
  // One call for position 3 fills 2, 3 and 4 with the same record; position 6 belongs to another
  // row and stays empty.
  EXPECT_EQ(list[2], number);
  EXPECT_EQ(list[3], number);
  EXPECT_EQ(list[4], number);
  EXPECT_EQ(list[6], -1);
  EXPECT_EQ(far->uniqueId, -1);
  EXPECT_EQ(far->slotCount, 1);
  EXPECT_EQ(far->realised[0], 1);
  EXPECT_EQ(far->widths[0], 2);
  EXPECT_EQ(far->heights[0], 2);
  for (int slot = 1; slot < BitmapSlotCount; ++slot)
    EXPECT_EQ(far->surfaces[slot], nullptr) << slot;
  // Half size, shaded by the far row's shade towards the fog.
  const std::vector<std::string> picture = MediaPicture(SlotSurface(far, 0));
  EXPECT_EQ(picture.size(), 2u);
  EXPECT_NE(picture[0][0], 'r');
  // Position 2 was already filled by the call for 3, so there is nothing to derive and the result
  // is null.
  EXPECT_EQ(AddAutoScaleFloorBitmap(list, 2), nullptr);
  // The middle row gets its own copy, at 0.68.
  BitmapDefinition* middle = AddAutoScaleFloorBitmap(list, 7);
  ASSERT_NE(middle, nullptr);
  // 4 * 0.68 = 2.72, cut down to 2.
  EXPECT_EQ(middle->widths[0], 2);
  EXPECT_EQ(list[8], Number(middle));
  // Position 10 holds the source itself and 15 lies past the end of the list; the others get no
  // derived copy.
  for (int position : {1, 5, 10, 12, 13, 14, 0, 15})
    EXPECT_EQ(AddAutoScaleFloorBitmap(list, position), nullptr) << position;
}

TEST_F(VyrMediaAutoScaleTest, AListWithABitmapOfItsOwnElsewhereDerivesNothing) {
  // A bitmap of its own at 8 stops derivation for 3 as well, although that is another row. Derived
  // copies do not count this way: the test above fills 7 after 2 to 4.
  list[8] = Number(MakeBitmap({"b"}, 1, "BITMAP_OWN"));
  EXPECT_EQ(AddAutoScaleFloorBitmap(list, 3), nullptr);
  EXPECT_EQ(list[3], -1);
  // Position 8 is emptied again, so that the second refusal comes from the missing source at 10
  // alone.
  list[8] = -1;
  list[10] = -1;
  EXPECT_EQ(AddAutoScaleFloorBitmap(list, 3), nullptr);
}

TEST_F(VyrMediaAutoScaleTest, AnAnimationDerivesEachFrame) {
  BitmapDefinition* animation = data->CreateNewBitmap(Id("ANIMATION_PUDDLE"));
  animation->animation = 1;
  animation->frameCount = 2;
  animation->frames[0] = Number(near);
  animation->frames[1] = Number(MakeBitmap({"bbbb", "bbbb", "bbbb", "bbbb"}, 3));
  animation->frameEnds[0] = 1;
  animation->frameEnds[1] = 2;
  // The animation record is built by hand, so its size, that of its frames, has to be set here.
  animation->widths[0] = animation->heights[0] = 4;
  animation->slotCount = 3;
  list[10] = Number(animation);
  BitmapDefinition* side = AddAutoScaleFloorBitmap(list, 9);
  ASSERT_NE(side, nullptr);
  EXPECT_EQ(list[9], Number(side));
  EXPECT_EQ(list[11], Number(side));
  EXPECT_EQ(side->animation, 1);
  EXPECT_EQ(side->slotCount, 1);
  for (int frame = 0; frame < 2; ++frame) {
    const BitmapDefinition* picture = data->bitmaps.records[side->frames[frame]];
    // Each frame must be a new record; changing the source's frames would alter the animation at
    // position 10.
    EXPECT_NE(side->frames[frame], animation->frames[frame]);
    EXPECT_EQ(picture->uniqueId, -1);
    // Positions 9 and 11 keep the full size of 4, unlike the far and middle rows.
    EXPECT_EQ(picture->widths[0], 4);
    EXPECT_EQ(picture->realised[0], 1);
  }
  EXPECT_EQ(AddAutoScaleFloorBitmap(list, 11), nullptr);
}

}  // namespace
