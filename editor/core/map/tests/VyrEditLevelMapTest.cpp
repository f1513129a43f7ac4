/*
 * Checks how a level is drawn as the map view's picture, as a single tile, as a miniature and as
 * image list entries. Each test builds a small level through the fixture, draws it, and reads back
 * pixels, colour extents or the texts the recording painter kept. The outermost five tiles on
 * every side are not shown, so tile (5, 5) is the first one and a level 42 tiles wide shows 32.
 * Around the tiles lies a margin of 36 pixels, so column x starts at 36 + (x - 5) * tile size.
 */
#include "editor/core/map/VyrEditLevelMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "editor/core/media/EditPalette.h"
#include "editor/core/tests/EditCoreFixture.h"

namespace {

class VyrEditLevelMapTest : public EditCoreFixture {
 protected:
  struct Drawn {
    int32_t width = 0;
    int32_t height = 0;
    int32_t tileSize = 0;
    bool tooLarge = false;
  };
  // Gathers the out parameters of DrawScreenBitmap in one value, so that a test can check the
  // sizes and the refusal of a single call together.
  Drawn Draw(EditPixmap& bitmap, int32_t level, double scale, bool labels = false, bool icons = true,
             bool highlight = false) {
    Drawn drawn;
    DrawScreenBitmap(bitmap, level, scale, labels, icons, highlight, &drawn.width, &drawn.height, &drawn.tileSize,
                     &drawn.tooLarge);
    return drawn;
  }
  // One tile drawn alone into a picture of its size.
  void DrawOne(EditPixmap& tile, uint8_t x, uint8_t y, double scale, bool icons = true, bool highlight = false) {
    // The picture is exactly one tile, so pixel positions in the tests are offsets within the
    // tile. The level passed on is 0, so items must be placed there to show up.
    const int32_t size = EditTileSize(scale);
    tile.Make(size, size);
    VyrEditCommon::DrawTile(tile, 0, 0, x, y, 0, size, scale, icons, highlight);
  }
  std::vector<std::string> Written() const {
    std::vector<std::string> texts;
    for (const auto& written : painter.written) texts.push_back(written.text);
    return texts;
  }
};

const uint32_t openTile = EditPaletteColour(EditBrushOpenTile);
const uint32_t solidTile = EditPaletteColour(EditBrushSolidTile);

TEST_F(VyrEditLevelMapTest, TheBitmapIsTheTilesAndA36PixelMarginUnlessTooLarge) {
  const int32_t level = AddLevel(42, 42);
  EditPixmap bitmap;
  struct Case {
    double scale;
    int32_t side, tile;
  };
  // With 32 tiles shown, scale 1.0 gives 32 * 48 + 2 * 36 = 1608 and 0.1666 gives 32 * 8 + 72 =
  // 328. Some scales are written a little short: 48 * 0.6666 is 31.997, and cutting that off would
  // give tiles of 31 pixels instead of 32.
  for (const Case& c : {Case{1.0, 1608, 48}, Case{0.6666, 1096, 32}, Case{0.5, 840, 24}, Case{0.3333, 584, 16},
                        Case{0.25, 456, 12}, Case{0.1666, 328, 8}}) {
    const Drawn drawn = Draw(bitmap, level, c.scale);
    EXPECT_FALSE(drawn.tooLarge) << c.scale;
    EXPECT_EQ(drawn.width, c.side) << c.scale;
    EXPECT_EQ(drawn.height, c.side) << c.scale;
    EXPECT_EQ(drawn.tileSize, c.tile) << c.scale;
    EXPECT_EQ(bitmap.Width(), c.side);
  }
  // Showing 190 tiles of 48 pixels would need a side of 9192, which is refused; at half scale the
  // same level needs 4632 and is drawn.
  const int32_t huge = AddLevel(200, 200);
  const Drawn large = Draw(bitmap, huge, 1.0);
  EXPECT_TRUE(large.tooLarge);
  EXPECT_EQ(large.width + large.height, 0);
  EXPECT_FALSE(Draw(bitmap, huge, 0.5).tooLarge);
  // No such level, and a scale that gives no tile at all.
  EXPECT_TRUE(Draw(bitmap, 5, 1.0).tooLarge);
  // A tile would be 48 * 0.02 = 0.96 pixels, less than one.
  EXPECT_TRUE(Draw(bitmap, level, 0.02).tooLarge);
}

TEST_F(VyrEditLevelMapTest, WithoutLabelsTheMapHasAFrameAndTheLevelsTitle) {
  // Shows 3 by 2 tiles, a picture of 216 by 168 pixels. The frame runs through the middle of the
  // margin, from (18, 18) to (216 - 18, 168 - 18) = (198, 150).
  const int32_t level = AddLevel(13, 12);
  SetSolid(5, 5, level, 1);
  EditPixmap bitmap;
  Draw(bitmap, level, 1.0);
  const uint32_t white = EditPaletteColour(EditPenWhite);
  EXPECT_EQ(bitmap.GetPixel(18, 18), white);
  EXPECT_EQ(bitmap.GetPixel(18, 60), white);
  EXPECT_EQ(bitmap.GetPixel(3 * 48 + 54, 2 * 48 + 54), white);
  EXPECT_EQ(bitmap.GetPixel(17, 60), 0u);
  EXPECT_EQ(Written(), std::vector<std::string>{" Level: " + std::to_string(level) + " "});
  EXPECT_EQ(bitmap.GetPixel(36, 36), solidTile);
  EXPECT_EQ(bitmap.GetPixel(36 + 48, 36), openTile);
  // Pixel 180 is the first one right of the third tile, where the margin begins again.
  EXPECT_EQ(bitmap.GetPixel(36 + 3 * 48, 36), 0u);

  utilStralloc(&module->levels[level]->description, "The hall", VyrCategoryLevel, "test", __func__, __LINE__);
  // The painter adds to its list on every draw, so the first title has to go before the second is
  // compared.
  painter.written.clear();
  Draw(bitmap, level, 1.0);
  EXPECT_EQ(Written(), std::vector<std::string>{" The hall (Level: " + std::to_string(level) + ") "});
}

// A painter whose numbers measure 8 pixels: the label step at 8-pixel tiles is 2.
class SquareNumbers : public EditRecordingPainter {
 public:
  // Counts 4 pixels a character, spaces included: " 0 " is 12 pixels wide and " 30 " is 16.
  void Measure(const char* text, int32_t* width, int32_t* height) const override {
    *width = 8 * static_cast<int32_t>(strlen(text)) / 2;
    *height = 8;
  }
};

TEST_F(VyrEditLevelMapTest, LabelsNumberEveryStepthLineButTheLast) {
  SquareNumbers numbers;
  // DrawScreenBitmap takes no painter of its own; its texts go through the shared context, so the
  // painter is exchanged there.
  EditCommonContext.textPainter = &numbers;
  const int32_t level = AddLevel(42, 42);
  EditPixmap bitmap;
  Draw(bitmap, level, 0.1666, true);
  std::vector<std::string> columns;
  for (const auto& written : numbers.written) {
    // A text 8 pixels high is centred in the top margin at (36 - 8) / 2 = 14, so this picks the
    // upper column labels and leaves out the lower ones and the rows.
    if (written.y == (36 - 8) / 2) columns.push_back(written.text);
  }
  // The columns run from 0 to 31, and a step of 2 gives 0, 2 and so on up to 30, which is 16
  // labels.
  ASSERT_EQ(columns.size(), 16u);
  EXPECT_EQ(columns.front(), " 0 ");
  EXPECT_EQ(columns.back(), " 30 ");
  // Each label appears in both margins of its way: 16 columns and 16 rows.
  EXPECT_EQ(numbers.written.size(), 64u);
  // Ticks at every line, the last too.
  const uint32_t white = EditPaletteColour(EditPenWhite);
  EXPECT_EQ(bitmap.GetPixel(36 + 32 * 8, 33), white);
  EXPECT_EQ(bitmap.GetPixel(36 + 31 * 8, 33), white);
  EXPECT_EQ(bitmap.GetPixel(36 + 31 * 8, 31), 0u);
  EditCommonContext.textPainter = &painter;
}

TEST_F(VyrEditLevelMapTest, ItemsSitAtTheirPlacesAndScales) {
  AddLevel(20, 20);
  ObjectDefinition* lever = WithIcon(ObjectKindWall, red);
  ObjectDefinition* troll = WithIcon(ObjectKindMonster, blue);
  ObjectDefinition* door = WithIcon(ObjectKindDoor, green);
  Place(lever, 5, 5, 0, TilePositionEast);
  Place(troll, 6, 5, 0, TilePositionCentre);
  Place(door, 7, 5, 0, TilePositionCentre);
  EditPixmap tile;
  DrawOne(tile, 5, 5, 1.0);
  const PlatformRect east = Extent(tile, red);
  // At an edge the 32-pixel icon is halved to 16. It ends at the tile's right side, 32 + 16 = 48,
  // and is centred vertically at (48 - 16) / 2 = 16.
  EXPECT_EQ(east.left, 32);
  EXPECT_EQ(east.top, 16);
  EXPECT_EQ(east.right - east.left, 16);
  DrawOne(tile, 6, 5, 1.0);
  const PlatformRect centre = Extent(tile, blue);
  // A centred item keeps its 32 pixels but starts at 48 / 7 = 6, not at the exact middle, which
  // would be 8.
  EXPECT_EQ(centre.left, 48 / 7);
  EXPECT_EQ(centre.right - centre.left, 32);
  // Doors fill the tile, and at two thirds make exactly 32 pixels.
  DrawOne(tile, 7, 5, 0.6666);
  const PlatformRect whole = Extent(tile, green);
  EXPECT_EQ(whole.left, 0);
  EXPECT_EQ(whole.right, 32);
}

TEST_F(VyrEditLevelMapTest, OpenDoorsAndHiddenFittingsAreGhosted) {
  AddLevel(20, 20);
  ObjectDefinition* door = WithIcon(ObjectKindDoor, red);
  ObjectDefinition* plate = WithIcon(ObjectKindFloor, red);
  ObjectDefinition* lever = WithIcon(ObjectKindWall, red);
  // One third of the icon's red and two thirds of the open tile's 180 grey: (255 + 360) / 3 = 205
  // for red and 360 / 3 = 120 for the others.
  const uint32_t ghost = EditRgb((255 + 2 * 180) / 3, 120, 120);
  struct Case {
    const char* name;
    int16_t item;
    uint32_t colour;
  };
  const int16_t open = Place(door, 5, 5);
  module->items[open].Door()->state = DoorStateOpen;
  const int16_t closed = Place(door, 6, 5);
  module->items[closed].Door()->state = DoorStateClosed;
  const int16_t hidden = Place(plate, 7, 5);
  module->items[hidden].Floor()->inactive = 1;
  const int16_t shown = Place(plate, 8, 5);
  // Placed in the centre so that the icon covers the sampled pixel (20, 20); on the east side it
  // would only start at 32.
  const int16_t invisible = Place(lever, 9, 5, 0, TilePositionCentre);
  module->items[invisible].Wall()->inactive = 1;
  for (const Case& c : {Case{"open door", open, ghost}, Case{"closed door", closed, red},
                        Case{"inactive plate", hidden, ghost}, Case{"plate", shown, red},
                        Case{"invisible lever", invisible, ghost}}) {
    EditPixmap tile;
    DrawOne(tile, module->items[c.item].x, 5, 1.0);
    EXPECT_EQ(tile.GetPixel(20, 20), c.colour) << c.name;
  }
}

TEST_F(VyrEditLevelMapTest, HighlightBoxesShowWithoutIconsAndTheirKindsColours) {
  AddLevel(20, 20);
  Place(WithIcon(ObjectKindMonster, blue), 5, 5, 0, TilePositionCentre);
  Place(WithIcon(ObjectKindSpell, blue), 6, 5, 0, TilePositionCentre);
  EditPixmap tile;
  DrawOne(tile, 5, 5, 1.0, false, true);
  // The box is filled with the monster brush and edged with the darker monster pen, which begins
  // one pixel inside the icon's place at 6.
  EXPECT_EQ(tile.GetPixel(20, 20), EditRgb(255, 0, 0));
  EXPECT_EQ(tile.GetPixel(6 + 1, 20), EditRgb(128, 0, 0));
  const PlatformRect box = Extent(tile, EditRgb(128, 0, 0));
  EXPECT_EQ(box.left, 6 + 1);
  EXPECT_EQ(box.right, 6 + 32);
  // Extent gives a right side of 0 for a colour that does not occur, so no part of the icon was
  // drawn.
  EXPECT_EQ(Extent(tile, blue).right, 0);
  // Spells have no box.
  DrawOne(tile, 6, 5, 1.0, false, true);
  EXPECT_EQ(Extent(tile, openTile).right - Extent(tile, openTile).left, 48);
  EXPECT_EQ(tile.GetPixel(20, 20), openTile);
}

TEST_F(VyrEditLevelMapTest, ThePartyStandsAtTheEntranceAndTheImportLocation) {
  AddLevel(20, 20);
  // No item is placed for the party. Its picture comes from the type with this unique id and
  // appears on the tiles that the entrance and the import location name.
  ObjectDefinition* party = WithIcon(ObjectKind(ObjectKindOperatedBy), green);
  party->uniqueId = Id("PARTY");
  module->party.x = 5;
  module->party.y = 5;
  module->party.level = 0;
  module->importTo = ImportLocation{6, 6, 0, 0};
  EditPixmap tile;
  DrawOne(tile, 5, 5, 0.6666);
  EXPECT_EQ(tile.GetPixel(0, 0), green);
  DrawOne(tile, 6, 6, 0.6666);
  EXPECT_EQ(tile.GetPixel(31, 31), green);
  DrawOne(tile, 6, 5, 0.6666);
  EXPECT_EQ(tile.GetPixel(0, 0), openTile);
  // With icons off the items go but the party's places stay.
  DrawOne(tile, 5, 5, 0.6666, false);
  EXPECT_EQ(tile.GetPixel(0, 0), green);
  DrawOne(tile, 6, 6, 0.6666, false, true);
  EXPECT_EQ(tile.GetPixel(31, 31), green);
}

TEST_F(VyrEditLevelMapTest, OneTileIsDrawnAgainInPlace) {
  const int32_t level = AddLevel(12, 12);
  EditPixmap bitmap;
  const Drawn drawn = Draw(bitmap, level, 0.5);
  // Changed after the full draw, so the bitmap still shows this tile as open until the update
  // below.
  SetSolid(6, 5, level, 1);
  DrawScreenBitmapUpdate(bitmap, level, 0.5, false, true, false, drawn.width, drawn.height, drawn.tileSize, 6, 5);
  EXPECT_EQ(bitmap.GetPixel(36 + 24, 36), solidTile);
  EXPECT_EQ(bitmap.GetPixel(36 + 23, 36), openTile);
  EXPECT_EQ(bitmap.GetPixel(36 + 24, 36 + 24), openTile);
}

TEST_F(VyrEditLevelMapTest, TheMiniatureShowsOpenCellsCentred) {
  const int32_t level = AddLevel(14, 12);
  SetSolid(5, 5, level, 1);
  EditPixmap mini;
  DrawMiniBitmap(mini, level, 10);
  EXPECT_EQ(mini.Width(), 200);
  const PlatformRect open = Extent(mini, openTile);
  // A level of 14 by 12 leaves 4 by 2 cells of 10 pixels, an area of 40 by 20 that starts at (80,
  // 90) in the 200-pixel picture.
  EXPECT_EQ(open.left, (200 - 40) / 2);
  EXPECT_EQ(open.top, (200 - 20) / 2);
  EXPECT_EQ(open.right, open.left + 40);
  // The solid first cell does not shrink the extent, as cell (6, 5) still holds the top edge and
  // cell (5, 6) the left one.
  EXPECT_EQ(mini.GetPixel(open.left, open.top), solidTile);
}

TEST_F(VyrEditLevelMapTest, ImageListEntriesAreTheIconOrAllTransparent) {
  EditImageList list;
  ObjectDefinition* none = MakeObject(ObjectKindStandard);
  none->icon = -1;
  DrawImageListObjectBitmap(list, WithIcon(ObjectKindStandard, red));
  DrawImageListObjectBitmap(list, none);
  ASSERT_EQ(list.images.size(), 2u);
  EXPECT_EQ(list.images[0]->GetPixel(31, 31), red);
  // An object without an icon still adds an image, so the list has one entry for each call;
  // magenta reaching 32 shows the full width is transparent.
  EXPECT_EQ(Extent(*list.images[1], EditMagenta).right, 32);
  EXPECT_EQ(list.images[1]->colourKey, EditMagenta);
}

}  // namespace
