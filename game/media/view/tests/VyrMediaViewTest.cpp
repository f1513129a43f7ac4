// The dungeon view's rules checked on the sample and the fittings text:
// what is drawn where and in which order (through the draw log), the light
// of the copy to the back buffer, the ceiling's mirroring, the window
// spell, and the faults the view stays clear of.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <tuple>
#include <vector>

#include "game/media/MediaGlobals.h"
#include "game/media/view/VyrMediaDistance.h"
#include "game/media/VyrMediaPrepare.h"
#include "game/media/view/VyrMediaView.h"
#include "game/media/tests/MediaFixture.h"
#include "game/media/view/tests/ViewFixture.h"

namespace {

class VyrMediaViewTest : public ViewFixture {
 protected:
  WallsetDefinition* Wallset(const char* id) const {
    for (int i = 0; i < data->wallsets.count; ++i) {
      WallsetDefinition* wallset = data->wallsets.records[i];
      if (wallset != nullptr && wallset->uniqueId >= 0 &&
          strcmp(data->uniqueIds.texts[wallset->uniqueId], id) == 0) {
        return wallset;
      }
    }
    ADD_FAILURE() << "no wallset " << id;
    return nullptr;
  }

  std::vector<uint32_t> Pixels(const PlatformSurface& surface, int32_t top = 0,
                               int32_t bottom = -1) const {
    std::vector<uint32_t> pixels;
    if (bottom < 0) bottom = surface.Height();
    for (int32_t y = top; y < bottom; ++y) {
      for (int32_t x = 0; x < surface.Width(); ++x) {
        pixels.push_back(surface.GetPixel(x, y) & PlatformColourMask);
      }
    }
    return pixels;
  }
  std::vector<uint32_t> Unlit() const { return Pixels(*graphics.ViewSurface->Pixels()); }
  std::vector<uint32_t> Lit() const { return Pixels(shot->Lit()); }
  uint32_t ViewPixel(int32_t x, int32_t y) const {
    return graphics.ViewSurface->Pixels()->GetPixel(x, y) & PlatformColourMask;
  }

  ViewShotScene Lighted(int32_t light, int32_t countdown = 0) const {
    ViewShotScene scene = At(3, 2, 0, east);
    scene.light = light;
    scene.wakingCountdown = countdown;
    return scene;
  }
};

// Two corridors of the sample, at either parity of the party's place: the
// solid tiles' faces far to near, each right-hand face drawn mirrored across
// the view; the sides take turns with the alternate bitmaps as the party
// steps or turns.
TEST_F(VyrMediaViewTest, FacesAreDrawnFarToNearAndRightHandFacesMirrored) {
  LoadSample();
  const WallsetDefinition* tower = Wallset("WALLSET_TOWER");
  struct Case {
    ViewShotScene scene;
    bool odd;
    std::vector<int32_t> faces;
  };
  const Case cases[] = {
      {At(7, 7, 0, east), true, {1, 2, -2, 8, -8, 4, -4, 10, -10, 5, -5, 12, -12, 6, -6}},
      {At(10, 7, 0, west), false, {1, -1, 2, -2, 8, -8, 4, -4, 10, -10, 5, -5, 12, -12, 6, -6}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.odd ? "odd" : "even");
    const std::vector<MediaDrawCall> log = Logged(test.scene);
    ASSERT_EQ(log.size(), test.faces.size());
    for (size_t i = 0; i < log.size(); ++i) {
      const int32_t k = test.faces[i], face = std::abs(k);
      SCOPED_TRACE(k);
      // Left faces show the primary on odd places, right faces on even ones.
      const bool primary = (k > 0) == test.odd;
      const BitmapDefinition* wall =
          BitmapNumbered(primary ? tower->mainWalls[face] : tower->alternateWalls[face]);
      EXPECT_EQ(log[i].kind, MediaDrawKind::Bitmap);
      EXPECT_EQ(log[i].record, wall);
      EXPECT_EQ(log[i].slot, 0);
      EXPECT_EQ(log[i].y, wall->offsetAY[0]);
      if (k > 0) {
        EXPECT_EQ(log[i].mode, BlitModeNormal);
        EXPECT_EQ(log[i].x, wall->offsetAX[0]);
      } else {
        EXPECT_EQ(log[i].mode, BlitModeMirrorLeftRight);
        EXPECT_EQ(log[i].x, ViewWidth - wall->offsetAX[0] - wall->widths[0]);
      }
    }
  }
}

// Walls of neighbouring tiles in one row are one flat wall: no column where
// their faces meet stands out brighter than the stone on either side.
TEST_F(VyrMediaViewTest, NeighbouringWallFacesMeetWithoutASeam) {
  LoadSample();
  struct Case {
    ViewShotScene scene;
    int32_t top, bottom;  // rows of the wall ahead
  };
  const Case cases[] = {{At(3, 2, 0, south), 60, 140}, {At(1, 2, 0, west), 40, 220}};
  for (const Case& c : cases) {
    ASSERT_TRUE(shot->Draw(c.scene));
    const PlatformSurface& lit = shot->Lit();
    std::vector<double> brightness(lit.Width(), 0);
    for (int32_t x = 0; x < lit.Width(); ++x) {
      for (int32_t y = c.top; y < c.bottom; ++y) {
        const uint32_t p = lit.GetPixel(x, y);
        brightness[x] += ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF);
      }
    }
    for (int32_t x = 1; x + 1 < lit.Width(); ++x) {
      EXPECT_LT(brightness[x], 1.3 * std::max(brightness[x - 1], brightness[x + 1]))
          << "facing " << c.scene.facing << " column " << x;
    }
  }
}

TEST_F(VyrMediaViewTest, AFaceWithoutAlternateShowsThePrimaryMirroredOnEveryOtherStep) {
  LoadSample();
  const WallsetDefinition* tower = Wallset("WALLSET_TOWER");
  const BitmapDefinition* front = BitmapNumbered(tower->mainWalls[13]);
  ASSERT_EQ(tower->alternateWalls[13], -1);
  // The sample's switch wall, straight ahead at both parities.
  for (const auto& [x, y, mode] : {std::tuple{10, 1, BlitModeNormal},
                                   std::tuple{11, 1, BlitModeMirrorLeftRight}}) {
    std::vector<MediaDrawCall> log = Logged(At(x, y, 0, north));
    bool found = false;
    for (const MediaDrawCall& call : log) {
      if (call.record != front) continue;
      found = true;
      EXPECT_EQ(call.mode, mode);
      EXPECT_EQ(call.x, front->offsetAX[0]) << "a whole-width face mirrors in place";
    }
    EXPECT_TRUE(found);
  }
}

TEST_F(VyrMediaViewTest, WritingAheadIsTextAndElsewhereBarsByLineLength) {
  LoadFittings();
  const std::vector<MediaDrawCall> log = Logged(At(2, 1, 0, north));
  const ObjectDefinition* textType = compiled->ItemObject(Item("a_bars"));
  const BitmapDefinition* slab = BitmapNumbered(textType->bitmaps[BitmapsMain][0]);
  const ViewWall leftFront = ViewWallRecord(12), ahead = ViewWallRecord(13);
  std::vector<int32_t> barX;
  std::vector<std::string> texts;
  for (const MediaDrawCall& call : log) {
    if (call.record == slab) {
      barX.push_back(call.x);
      EXPECT_EQ(call.mode, BlitModeNormal);
    }
    if (call.kind == MediaDrawKind::Text) {
      texts.push_back(call.text);
      EXPECT_EQ(call.x, ahead.itemX);
      EXPECT_EQ(call.y, ahead.itemY - 47);
      EXPECT_EQ(call.mode, FontAlignCentre);
    }
  }
  EXPECT_EQ(texts, std::vector<std::string>{"HERE LIES\\THE WAY ON"});
  // "A VERY LONG LINE" is full width; "SHORT" five ninths and "EIGHT CH"
  // eight ninths of it, each centred.
  const int32_t w = slab->widths[0], c = leftFront.itemX;
  const std::vector<int32_t> expected = {c - w / 2, w / 2 - 5 * w / 9 / 2 + c - w / 2,
                                         w / 2 - 8 * w / 9 / 2 + c - w / 2};
  EXPECT_EQ(barX, expected);
}

TEST_F(VyrMediaViewTest, AnAlcovesObjectsAreDrawnOnlyWithTheAlcove) {
  LoadFittings();
  const BitmapDefinition* bread =
      BitmapNumbered(compiled->ItemObject(Item("b_bread"))->bitmaps[BitmapsMain][0]);
  const BitmapDefinition* key =
      BitmapNumbered(compiled->ItemObject(Item("b_key"))->bitmaps[BitmapsMain][0]);
  auto count = [](const std::vector<MediaDrawCall>& log, const BitmapDefinition* record) {
    return std::count_if(log.begin(), log.end(),
                         [record](const MediaDrawCall& call) { return call.record == record; });
  };
  std::vector<MediaDrawCall> log = Logged(At(6, 1, 0, north));
  EXPECT_EQ(count(log, bread), 1);
  EXPECT_EQ(count(log, key), 0) << "its alcove is hidden";
  Wall("b_alcove").inactive = 1;
  log = Logged(At(6, 1, 0, north));
  EXPECT_EQ(count(log, bread), 0);
}

TEST_F(VyrMediaViewTest, TheLightOfTheCopy) {
  LoadSample();
  shot->Draw(Lighted(255));
  const std::vector<uint32_t> unlit = Unlit();
  for (const int32_t light : {255, 300, 510, 511}) {
    shot->Draw(Lighted(light));
    EXPECT_EQ(Lit(), unlit) << light;
  }
  shot->Draw(Lighted(254));
  std::vector<uint32_t> faded = unlit;
  for (uint32_t& pixel : faded) {
    uint32_t out = 0;
    for (int shift : {0, 8, 16}) {
      const int32_t channel = static_cast<int32_t>((pixel >> shift) & 0xFF);
      out |= static_cast<uint32_t>(std::max(channel - 2, 0)) << shift;
    }
    pixel = out;
  }
  EXPECT_EQ(Lit(), faded);
  EXPECT_EQ(Shot(Lighted(2000)), Shot(Lighted(1020)));
  EXPECT_NE(Shot(Lighted(1020)), Shot(Lighted(255)));
  // Slow waking shows the light from half of it as the countdown runs out.
  shot->settings.slowWaking = true;
  EXPECT_EQ(Shot(Lighted(400, 75)), Shot(Lighted(200, 0)));
  EXPECT_NE(Shot(Lighted(400, 75)), Shot(Lighted(400, 0)));
  shot->Draw(Lighted(400, 0));
  EXPECT_EQ(Lit(), unlit);
  shot->settings.slowWaking = false;
  EXPECT_EQ(Shot(Lighted(400, 75)), Shot(Lighted(400, 0)));
}

// The dark bands over the far and middle front faces come with a light of
// exactly 16, halving every pixel of their rows, twice where they overlap.
// Every face of the entrance's view lies in the farthest row, drawn before
// either band.
TEST_F(VyrMediaViewTest, ALightOf16DarkensTheFarRows) {
  LoadSample();
  shot->Draw(Lighted(255));
  const std::vector<uint32_t> plain = Unlit();
  for (const int32_t light : {15, 17}) {
    shot->Draw(Lighted(light));
    EXPECT_EQ(Unlit(), plain) << light;
  }
  shot->Draw(Lighted(16));
  const ViewWall far = ViewWallRecord(9), middle = ViewWallRecord(11);
  for (int32_t y = 0; y < ViewHeight; ++y) {
    const int32_t bands = (y >= far.y && y < far.y + far.height ? 1 : 0) +
                          (y >= middle.y && y < middle.y + middle.height ? 1 : 0);
    for (int32_t x = 0; x < ViewWidth; x += 37) {
      uint32_t expected = plain[static_cast<size_t>(y * ViewWidth + x)];
      for (int32_t band = 0; band < bands; ++band) expected = (expected >> 1) & 0x7F7F7F;
      ASSERT_EQ(ViewPixel(x, y), expected) << x << "," << y;
    }
  }
}

// A single ceiling shows mirrored on every other step; one given for every
// facing never does.
TEST_F(VyrMediaViewTest, ASingleFacingCeilingAlternatesMirrored) {
  LoadFittings();
  auto ceiling = [this](WallsetDefinition* wallset, uint8_t x) {
    compiled->party.x = x;
    compiled->party.facing = north;
    graphics.SurfaceFill(graphics.ViewSurface, 1);
    WallsetDefinition* wallsets[ViewPositionTiles + 1];
    std::fill(std::begin(wallsets), std::end(wallsets), wallset);
    DrawDungeonRoof(wallsets);
    return Pixels(*graphics.ViewSurface->Pixels(), 0, 58);
  };
  auto mirrored = [](std::vector<uint32_t> rows) {
    for (size_t row = 0; row < rows.size(); row += ViewWidth) {
      std::reverse(rows.begin() + static_cast<long>(row),
                   rows.begin() + static_cast<long>(row + ViewWidth));
    }
    return rows;
  };
  WallsetDefinition* tower = Wallset("WALLSET_TOWER");
  const uint8_t y = compiled->party.y;
  const uint8_t odd = static_cast<uint8_t>((y % 2 == 0) ? 11 : 10);
  const std::vector<uint32_t> oddRows = ceiling(tower, odd);
  EXPECT_EQ(ceiling(tower, static_cast<uint8_t>(odd + 1)), mirrored(oddRows));
  WallsetDefinition* moss = Wallset("WALLSET_MOSS");
  EXPECT_EQ(ceiling(moss, static_cast<uint8_t>(odd + 1)), ceiling(moss, odd));
}

// Where the tiles of a row differ in wallset the row is drawn piece by
// piece, each piece at its own place or mirrored across the view.
TEST_F(VyrMediaViewTest, ARowOfMixedWallsetsIsDrawnPieceByPiece) {
  LoadFittings();
  WallsetDefinition* tower = Wallset("WALLSET_TOWER");
  WallsetDefinition* open = Wallset("WALLSET_OPEN");
  WallsetDefinition* wallsets[ViewPositionTiles + 1];
  std::fill(std::begin(wallsets), std::end(wallsets), tower);
  wallsets[7] = open;
  for (const uint8_t x : {10, 11}) {
    compiled->party.x = x;
    compiled->party.y = 10;
    compiled->party.facing = north;
    const bool odd = (x + 10 + north) % 2 == 1;
    std::vector<MediaDrawCall> log;
    MediaDrawLogSet(&log);
    DrawDungeonRoof(wallsets);
    MediaDrawLogSet(nullptr);
    // Pieces 6 and 8 of the middle row; the open tile's 7 has none.
    ASSERT_EQ(log.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
      const int32_t piece = i == 0 ? 6 : 8;
      const TilePointer* tile = tower->roofPieces[odd ? piece : 14 - piece];
      EXPECT_EQ(log[i].record, tile);
      EXPECT_EQ(log[i].kind, MediaDrawKind::Tile);
      EXPECT_EQ(log[i].y, tile->tile->y);
      if (odd) {
        EXPECT_EQ(log[i].mode, BlitModeNormal);
        EXPECT_EQ(log[i].x, tile->tile->x);
      } else {
        EXPECT_EQ(log[i].mode, BlitModeMirrorLeftRight);
        EXPECT_EQ(log[i].x, ViewWidth - tile->tile->x - tile->tile->cellWidth);
      }
    }
  }
}

// Each row of floor pieces draws its own rows of its floor bitmap, counted
// from the bitmap's bottom (the far row beyond them from its top), mirrored
// as its own first piece says. The fittings' test floors end at the view's
// bottom and are one colour a row, with a pale stripe near their left edge:
// the tall floor (200 rows, from view row 72) and the tiled one (140 rows,
// given for every facing, so never mirrored).
TEST_F(VyrMediaViewTest, EachFloorRowDrawsItsOwnRowsOfItsFloor) {
  LoadFittings();
  WallsetDefinition* tall = Wallset("WALLSET_TALL");
  WallsetDefinition* tiles = Wallset("WALLSET_TILES");
  constexpr uint32_t stripe = 0xF0F0F0;
  // The bitmaps' colours in the rows the table gives each row of pieces:
  // far (tall only), pieces 1-5, 6-8, 9-11 and 12-14.
  constexpr uint32_t tallFar = 0x305070, tall1 = 0x4070A0, tall6 = 0x5090C0, tall9 = 0x60B0E0,
                     tall12 = 0x80D0F8;
  constexpr uint32_t tiles1 = 0x704020, tiles6 = 0x906030, tiles9 = 0xB08040, tiles12 = 0xD0A060;
  const uint32_t none = graphics.ColourTable[1] & PlatformColourMask;
  struct Band {
    int32_t top, bottom;  // view rows
    uint32_t colour;      // at the view's centre
    char stripe;          // on the left, the right (mirrored), or '-': not looked at
  };
  struct Case {
    const char* name;
    WallsetDefinition* rows[4];  // tiles 1-5, 6-8, 9-11, 12-14
    WallsetDefinition* tile3;    // the far row's middle tile, when it differs
    bool odd;                    // the party's place: single floors unmirrored
    std::vector<Band> bands;
  };
  const Case cases[] = {
      {"a floor higher than its pieces",
       {tall, tall, tall, tall},
       nullptr,
       true,
       {{72, 132, tallFar, 'L'},
        {132, 152, tall1, 'L'},
        {152, 182, tall6, 'L'},
        {182, 240, tall9, 'L'},
        {240, 272, tall12, 'L'}}},
      {"another floor in each row, each row mirrored by its own",
       {tall, tiles, tall, tiles},
       nullptr,
       false,
       {{72, 132, tallFar, 'R'},
        {132, 152, tall1, 'R'},
        {152, 182, tiles6, 'L'},
        {182, 240, tall9, 'R'},
        {240, 272, tiles12, 'L'}}},
      {"a near row without floor shows none",
       {tiles, tall, nullptr, tall},
       nullptr,
       true,
       {{72, 132, none, '-'},
        {132, 152, tiles1, 'L'},
        {152, 182, tall6, 'L'},
        {182, 240, none, '-'},
        {240, 272, tall12, 'L'}}},
      {"a mixed far row is drawn piece by piece, the nearer rows whole",
       {tall, tall, tiles, tall},
       tiles,
       true,
       {{72, 132, none, '-'},
        {132, 152, tiles1, '-'},
        {152, 182, tall6, 'L'},
        {182, 240, tiles9, 'L'},
        {240, 272, tall12, 'L'}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WallsetDefinition* wallsets[ViewPositionTiles + 1] = {};
    for (int32_t tile = 1; tile <= ViewPositionTiles; ++tile) {
      wallsets[tile] = c.rows[tile <= 5 ? 0 : tile <= 8 ? 1 : tile <= 11 ? 2 : 3];
    }
    if (c.tile3 != nullptr) wallsets[3] = c.tile3;
    compiled->party.x = 2;
    compiled->party.y = c.odd ? 3 : 4;
    compiled->party.facing = north;
    graphics.SurfaceFill(graphics.ViewSurface, 1);
    DrawDungeonFloor(wallsets);
    MediaShow(graphics.ViewSurface, std::string("floor-rows-") + (c.odd ? "odd-" : "even-") +
                                        std::to_string(&c - cases));
    for (const Band& band : c.bands) {
      const bool left = band.stripe == 'L';
      for (int32_t y = band.top; y < band.bottom; ++y) {
        const bool right = ViewPixel(ViewWidth / 2, y) == band.colour &&
                           (band.stripe == '-' ||
                            (ViewPixel(16, y) == (left ? stripe : band.colour) &&
                             ViewPixel(ViewWidth - 1 - 16, y) == (left ? band.colour : stripe)));
        if (!right) {
          ADD_FAILURE() << "view rows " << band.top << " to " << band.bottom << ": row " << y
                        << " is not " << std::hex << band.colour << " with its stripe "
                        << band.stripe;
          break;
        }
      }
    }
  }
}

TEST_F(VyrMediaViewTest, TheLastWallsetChangingItemOfACellWins) {
  LoadFittings();
  const int16_t first = compiled->FirstItemOnTile(26 + LevelBorder, 2 + LevelBorder, 0);
  EXPECT_EQ(GetTileWallset(first), Wallset("WALLSET_OPEN"));
  compiled->items[Item("g_open")].Floor()->inactive = 1;
  EXPECT_EQ(GetTileWallset(first), Wallset("WALLSET_MOSS"));
}

// The sample's wall ahead has open floor behind it: the window shows that
// floor through its opening; without a window bitmap the wall stays plain.
TEST_F(VyrMediaViewTest, TheWindowSpellShowsWhatLiesBehindTheWall) {
  LoadSample();
  ViewShotScene scene = At(10, 7, 0, south);
  shot->Draw(scene);
  const std::vector<uint32_t> wall = Unlit();
  scene.windowTimer = 5;
  shot->Draw(scene);
  const std::vector<uint32_t> window = Unlit();
  EXPECT_NE(window, wall);
  // A point of the floor beyond, seen through the opening.
  constexpr int32_t floorY = 165;
  const uint32_t opening = ViewPixel(ViewWidth / 2, floorY);
  // With the wall gone, the same floor shows there.
  LevelRecord& level = *compiled->levels[0];
  uint8_t& ahead = level.drawn[(8 + LevelBorder) * level.width + 10 + LevelBorder];
  ahead = 0;
  scene.windowTimer = 0;
  shot->Draw(scene);
  EXPECT_EQ(ViewPixel(ViewWidth / 2, floorY), opening);
  EXPECT_NE(opening, wall[floorY * ViewWidth + ViewWidth / 2]);
  ahead = 1;
  WallsetDefinition* tower = Wallset("WALLSET_TOWER");
  const int16_t windowBitmap = tower->window;
  tower->window = -1;
  scene.windowTimer = 5;
  shot->Draw(scene);
  EXPECT_EQ(Unlit(), wall);
  // Nor is there a window in a front wall without a bitmap.
  tower->window = windowBitmap;
  tower->mainWalls[13] = -1;
  shot->Draw(scene);
  const std::vector<uint32_t> bare = Unlit();
  scene.windowTimer = 0;
  shot->Draw(scene);
  EXPECT_EQ(Unlit(), bare);
}

TEST_F(VyrMediaViewTest, AMirrorsChampionFillsItsGlass) {
  LoadFittings();
  ViewShotScene scene = At(10, 1, 0, north);
  shot->Draw(scene);
  const int16_t bryn = Wall("c_bryn").mirrorCharacter;
  const MediaSurface* portrait = Media.MirrorPortraitCache[bryn * 9];
  ASSERT_NE(portrait, nullptr);
  // Every glass pixel of the frame, however narrow its column's strip, has
  // the portrait; no frame pixel has.
  BitmapDefinition* frame =
      BitmapNumbered(compiled->ItemObject(Item("c_bryn"))->bitmaps[BitmapsMain][0]);
  const PlatformSurface& framePixels = *SlotSurface(frame, 0)->Pixels();
  int glass = 0;
  for (int32_t y = 0; y < framePixels.Height(); ++y) {
    for (int32_t x = 0; x < framePixels.Width(); ++x) {
      const bool isGlass = (framePixels.GetPixel(x, y) & PlatformColourMask) == 0;
      const bool painted =
          (portrait->Pixels()->GetPixel(x, y) & PlatformColourMask) != graphics.ColourTable[0];
      glass += isGlass ? 1 : 0;
      ASSERT_EQ(painted, isGlass) << x << "," << y;
    }
  }
  EXPECT_GT(glass, 1000);
  // A champion outside the pool shows no portrait: the mirror looks empty.
  Wall("c_bryn").mirrorCharacter = -1;
  const uint64_t empty = Shot(scene);
  Wall("c_bryn").mirrorCharacter = static_cast<int16_t>(compiled->characterCount);
  EXPECT_EQ(Shot(scene), empty);
}

// Coins worth nothing never pay off a price: they are passed over.
TEST_F(VyrMediaViewTest, APriceIsLaidOutInCoinsWorthSomething) {
  LoadFittings();
  Wall("shop").shop = Item("shop_stock");
  const ViewShotScene scene = At(22, 1, 0, north);
  const uint64_t coins = Shot(scene);
  Wall("shop_stock").valueBuy = 0;
  const uint64_t none = Shot(scene);
  EXPECT_NE(coins, none);
  Wall("shop_stock").valueBuy = 30;
  for (const int32_t worthless : {0, -5}) {
    Wall("shop_gold").valueBuy = worthless;
    EXPECT_EQ(Shot(scene), none) << worthless;
  }
}

TEST_F(VyrMediaViewTest, PreparationsAreMadeOnceAndKeyWindowsByColour8) {
  LoadSample();
  VyrFont* font = Media.GameFont;
  ASSERT_NE(font, nullptr);
  PrepareGameFont();
  EXPECT_EQ(Media.GameFont, font) << "a second load keeps the game font";
  const WallsetDefinition* tower = Wallset("WALLSET_TOWER");
  EXPECT_NE(tower->font, nullptr);
  EXPECT_NE(tower->roofPieces[1], nullptr);
  EXPECT_NE(tower->floorPieces[13], nullptr);
  EXPECT_NE(data->view.walls[13].tile, nullptr);
  BitmapDefinition* window = BitmapNumbered(tower->window);
  EXPECT_EQ(SlotSurface(window, 0)->Pixels()->colourKey, graphics.ColourTable[8]);
  BitmapDefinition* door = compiled->graphicsMisc()[3];
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(SlotSurface(door, 0)->Pixels()->colourKey, graphics.ColourTable[8]);
}

// As the game draws it, a level that names no wallset shows the first one.
TEST_F(VyrMediaViewTest, ALevelWithoutAWallsetIsDrawnWithTheFirst) {
  LoadSample();
  const ViewShotScene scene = At(15, 11, 0, west);
  compiled->levels[0]->wallset = 0;
  const uint64_t first = Shot(scene, "first-wallset");
  compiled->levels[0]->wallset = -1;
  EXPECT_EQ(Shot(scene, "no-wallset"), first);
}

TEST_F(VyrMediaViewTest, APlaceOffTheLevelsIsNotDrawn) {
  LoadSample();
  // The largest coordinates would overflow once the border is added.
  for (const ViewShotScene& scene : {At(-1, 2, 0, east), At(3, 2, 2, east), At(16, 2, 0, east),
                                     At(3, 12, 0, east), At(3, 2, 0, 4), At(INT32_MAX, 2, 0, east),
                                     At(3, INT32_MAX, 0, east), At(INT32_MAX - LevelBorder, 2, 0, east)}) {
    EXPECT_FALSE(shot->Draw(scene)) << scene.x << "," << scene.y << "," << scene.level;
  }
  EXPECT_TRUE(shot->Draw(At(15, 11, 0, west)));
}

}  // namespace
