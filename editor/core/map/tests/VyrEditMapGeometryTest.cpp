/*
 * Checks the arithmetic between tiles and pixels on the map picture, and the shapes built on it:
 * arrows, their labels and the highlight circle's square. The functions are called with plain
 * numbers, so no level, bitmap or fixture is needed.
 */
#include "editor/core/map/VyrEditMapGeometry.h"

#include <gtest/gtest.h>

#include "editor/core/map/VyrEditArrows.h"

namespace {

ArrowNode Arrow(int32_t sourceX, int32_t sourceY, int32_t targetX, int32_t targetY, int32_t levelDifference = 0) {
  return ArrowNode{sourceX, sourceY, targetX, targetY, levelDifference, EditPenActivate, nullptr};
}

TEST(VyrEditMapGeometryTest, PixelsUpToTheMarginBelongToNoTile) {
  // Above pixel 36 the tile is (pixel - 36) / tile size: 68 gives 32 / 32 = 1, and 43 at size 8
  // gives 7 / 8 = 0. A tile size of 0 gives -1 and no division.
  const struct {
    int32_t pixel, tileSize, tile;
  } cases[] = {{0, 32, -1}, {36, 32, -1}, {37, 32, 0}, {68, 32, 1}, {37 + 32 * 9, 32, 9},
               {36, 8, -1}, {43, 8, 0},   {44, 8, 1},  {100, 0, -1}, {-3, 32, -1}};
  for (const auto& c : cases) EXPECT_EQ(EditTileAt(c.pixel, c.tileSize), c.tile) << c.pixel << " " << c.tileSize;
  const EditPoint centre = EditTileCentre(5, 6, 32);
  EXPECT_EQ(centre.x, 52);
  EXPECT_EQ(centre.y, 84);
}

TEST(VyrEditMapGeometryTest, AnArrowIsAShaftAndTwoHeadStrokes) {
  // The head strokes end 8 pixels back along the shaft and 5 to either side. On the diagonal to
  // (84, 84), 8 back is about 78.3 on both axes and 5 sideways is about 3.5 on each, giving (75,
  // 82) and (82, 75).
  const struct {
    ArrowNode arrow;
    EditArrowLines lines;
  } cases[] = {
      {Arrow(5, 5, 8, 5), {true, {52, 52}, {148, 52}, {140, 57}, {140, 47}}},
      {Arrow(8, 5, 5, 5), {true, {148, 52}, {52, 52}, {60, 47}, {60, 57}}},
      {Arrow(5, 5, 5, 7), {true, {52, 52}, {52, 116}, {47, 108}, {57, 108}}},
      {Arrow(5, 5, 6, 6), {true, {52, 52}, {84, 84}, {75, 82}, {82, 75}}},
  };
  for (const auto& c : cases) {
    const EditArrowLines lines = EditArrowGeometry(c.arrow, 32);
    EXPECT_TRUE(lines.drawn);
    const EditPoint got[] = {lines.from, lines.to, lines.headLeft, lines.headRight};
    const EditPoint want[] = {c.lines.from, c.lines.to, c.lines.headLeft, c.lines.headRight};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(got[i].x, want[i].x) << c.arrow.targetX << "," << c.arrow.targetY << " point " << i;
      EXPECT_EQ(got[i].y, want[i].y) << c.arrow.targetX << "," << c.arrow.targetY << " point " << i;
    }
  }
  EXPECT_FALSE(EditArrowGeometry(Arrow(7, 7, 7, 7), 32).drawn);
}

TEST(VyrEditMapGeometryTest, AnArrowToAnotherLevelIsALabel) {
  const struct {
    int32_t difference;
    const char* label;
  } cases[] = {{2, " Down 2 levels to 3,4,3 "},
               {1, " Down 1 level to 3,4,2 "},
               {-1, " Up 1 level to 3,4,0 "},
               {-3, " Up 3 levels to 3,4,-2 "}};
  // The last argument is the source's level, so a difference of 2 leads to 1 + 2 = 3. Target (8,
  // 9) is written as 3,4, without the border of five.
  for (const auto& c : cases) EXPECT_EQ(EditArrowLabel(Arrow(9, 9, 8, 9, c.difference), 1), c.label);
  // Centred under the source tile's centre, never nearer the left than 4.
  const EditLabelPlace place = EditArrowLabelPlace(Arrow(9, 9, 8, 9, 1), 32, 100, 15);
  EXPECT_EQ(place.text.x, 36 + 4 * 32 + 16 - 50);
  EXPECT_EQ(place.text.y, 36 + 4 * 32 + 16 + 15);
  EXPECT_EQ(place.box.left, place.text.x - 2);
  EXPECT_EQ(place.box.bottom, place.text.y + 15 + 3);
  // Centring would give 36 + 4 - 50 = -10, so the limit of 4 applies.
  EXPECT_EQ(EditArrowLabelPlace(Arrow(5, 5, 8, 5, 1), 8, 100, 15).text.x, 4);
}

TEST(VyrEditMapGeometryTest, TheHighlightCircleIsTwoTilesAcrossAroundTheTile) {
  const PlatformRect square = EditHighlightSquare(6, 5, 32);
  EXPECT_EQ(square.left, 36 + 32 - 16);
  EXPECT_EQ(square.top, 36 - 16);
  EXPECT_EQ(square.right - square.left, 64);
  EXPECT_EQ(square.bottom - square.top, 64);
}

}  // namespace
