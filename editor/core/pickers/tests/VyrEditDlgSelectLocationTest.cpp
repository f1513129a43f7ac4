// Select Location's frame: the shown level as the map view draws it, at the
// largest tile size that fits with its margins, centred; the selection
// outlined twice; presses and double clicks on the frame.
#include "editor/core/pickers/VyrEditDlgSelectLocation.h"

#include <gtest/gtest.h>

#include "editor/core/map/VyrEditLevelMap.h"
#include "editor/core/media/EditPalette.h"
#include "editor/core/tests/EditCoreFixture.h"
#include "platform/PlatformSnapshot.h"

namespace {

const uint32_t white = EditPaletteColour(EditPenWhite);
const uint32_t black = EditPaletteColour(EditBrushBlack);

class SelectLocationTest : public EditCoreFixture {
 protected:
  SelectLocationTest() {
    AddLevel(42, 42);  // 32 by 32 inner tiles
    AddLevel(20, 16);
    dialog.x = 5 + 3;
    dialog.y = 5 + 4;
    dialog.level = 0;
    dialog.OnInitDialog();
  }

  // The map view's picture of the level at the tile size, as a hash.
  static uint64_t MapHash(int32_t level, int32_t tileSize, bool icons, bool highlight) {
    EditPixmap map;
    int32_t width = 0, height = 0, tile = 0;
    bool tooLarge = false;
    DrawScreenBitmap(map, level, tileSize / 48.0, false, icons, highlight, &width, &height, &tile, &tooLarge);
    return SurfaceHash24(map);
  }

  CDlgSelectLocation dialog;
};

TEST_F(SelectLocationTest, ThePictureIsTheMapAtTheLargestTileThatFitsItsMargins) {
  struct Case {
    int32_t level, frameWidth, frameHeight, tile;
  };
  // (556 - 72) / 32 = 15 across, (596 - 72) / 32 = 16 down: the smaller.
  for (const Case& c : {Case{0, 556, 596, 15}, Case{0, 600, 500, 13}, Case{1, 556, 596, 48}}) {
    dialog.shownLevel = static_cast<uint8_t>(c.level);
    dialog.UpdateLevelView(c.frameWidth, c.frameHeight);
    const LevelRecord& level = *module->levels[c.level];
    EXPECT_EQ(dialog.tileSize, c.tile) << c.frameWidth;
    EXPECT_EQ(dialog.pictureWidth, c.tile * (level.width - 10) + 72) << c.frameWidth;
    EXPECT_EQ(dialog.pictureHeight, c.tile * (level.height - 10) + 72) << c.frameWidth;
    EXPECT_EQ(SurfaceHash24(dialog.picture), MapHash(c.level, c.tile, true, false)) << c.frameWidth;
  }
  // A level of one inner tile takes all the frame allows.
  dialog.shownLevel = AddLevel(11, 11);
  dialog.UpdateLevelView(556, 596);
  EXPECT_EQ(dialog.tileSize, 556 - 72);
}

TEST_F(SelectLocationTest, ThePictureFollowsTheMapsIconsAndHighlightSettings) {
  Place(WithIcon(ObjectKindMonster, blue), 6, 6, 0, TilePositionCentre);
  for (const bool icons : {true, false}) {
    for (const bool highlight : {true, false}) {
      EditCommonContext.drawIcons = icons;
      EditCommonContext.highlightItems = highlight;
      dialog.UpdateLevelView(556, 596);
      EXPECT_EQ(SurfaceHash24(dialog.picture), MapHash(0, 15, icons, highlight)) << icons << highlight;
    }
  }
  EXPECT_NE(MapHash(0, 15, true, false), MapHash(0, 15, false, false));
}

TEST_F(SelectLocationTest, TheFrameCentresThePictureAndOutlinesTheSelectionTwice) {
  dialog.UpdateLevelView(556, 596);
  EditPixmap frame;
  dialog.PaintFrame(frame);
  ASSERT_EQ(frame.Width(), 556);
  ASSERT_EQ(frame.Height(), 596);
  // The 552-pixel picture at (2, 22).
  EXPECT_EQ(frame.GetPixel(1, 300), black);
  EXPECT_EQ(frame.GetPixel(300, 21), black);
  EXPECT_EQ(frame.GetPixel(2 + 18, 22 + 300), white);  // the picture's own frame
  EXPECT_EQ(frame.GetPixel(2 + 36 + 8 * 15, 22 + 36 + 8 * 15), EditPaletteColour(EditBrushOpenTile));
  // The selection's tile (3, 4) at (83, 118), 15 pixels.
  const int32_t px = 2 + 36 + 3 * 15;
  const int32_t py = 22 + 36 + 4 * 15;
  for (const int32_t inset : {1, 3}) {
    const int32_t far = 15 + inset - 1;
    for (const auto& corner : {std::make_pair(-inset, -inset), std::make_pair(far, -inset),
                               std::make_pair(far, far), std::make_pair(-inset, far)}) {
      EXPECT_EQ(frame.GetPixel(px + corner.first, py + corner.second), white) << inset;
    }
    EXPECT_EQ(frame.GetPixel(px + 7, py - inset), white) << inset;
  }
  EXPECT_NE(frame.GetPixel(px - 2, py - 2), white);
  EXPECT_NE(frame.GetPixel(px, py), white);

  // Another level shown: no outline.
  dialog.shownLevel = 1;
  dialog.UpdateLevelView(556, 596);
  dialog.PaintFrame(frame);
  int32_t whites = 0;
  for (int32_t y = 0; y < frame.Height(); ++y) {
    for (int32_t x = 0; x < frame.Width(); ++x) whites += frame.GetPixel(x, y) == white;
  }
  for (int32_t y = 0; y < dialog.picture.Height(); ++y) {
    for (int32_t x = 0; x < dialog.picture.Width(); ++x) whites -= dialog.picture.GetPixel(x, y) == white;
  }
  EXPECT_EQ(whites, 0);
}

TEST_F(SelectLocationTest, APressInsideTheInnerTilesSelectsAndADoubleClickIsOk) {
  dialog.UpdateLevelView(556, 596);
  struct Case {
    int32_t frameX, frameY;
    bool selects;
    uint8_t x, y;
  };
  const Case cases[] = {
      {2 + 36, 22 + 36, true, 5, 5},                   // the first tile's corner
      {2 + 36 + 31 * 15 + 14, 22 + 36 + 31 * 15 + 14, true, 36, 36},  // the last tile's
      {2 + 36 - 1, 22 + 100, false, 0, 0},             // the margin
      {2 + 36 + 32 * 15, 22 + 100, false, 0, 0},       // past the last column
      {0, 22 + 100, false, 0, 0},                      // the frame's edge
      {556, 22 + 100, false, 0, 0},
  };
  for (const Case& c : cases) {
    dialog.x = dialog.y = 0;
    EXPECT_EQ(dialog.OnLButtonDown(c.frameX, c.frameY), c.selects) << c.frameX << "," << c.frameY;
    EXPECT_EQ(dialog.x, c.x) << c.frameX;
    EXPECT_EQ(dialog.y, c.y) << c.frameX;
  }
  // A press on another shown level moves the selection there.
  dialog.shownLevel = 1;
  dialog.UpdateLevelView(556, 596);
  int32_t frameX = 0, frameY = 0;
  dialog.TileCentre(2, 1, &frameX, &frameY);
  EXPECT_TRUE(dialog.OnLButtonDown(frameX, frameY));
  EXPECT_EQ(dialog.x, 7);
  EXPECT_EQ(dialog.y, 6);
  EXPECT_EQ(dialog.level, 1);
  EXPECT_FALSE(dialog.OkRequested());
  dialog.OnLButtonDblClk();
  EXPECT_TRUE(dialog.OkRequested());
}

}  // namespace
