#include <gtest/gtest.h>

#include "tools/starter/StarterViewGeometry.h"
#include "tools/starter/recipes/StarterRuneBook.h"

namespace {

TEST(StarterViewGeometry, CentresLieOnTheFloorOfEachRow) {
  const StarterViewGeometry& g = StarterGeometry();
  struct Case {
    int view;
    int x, y;
  };
  // The drawing points the pictures were made for.
  const Case cases[] = {{13, 224, 256}, {10, 224, 211}, {7, 224, 167}, {3, 224, 142},
                        {12, 224 - 372, 256}, {9, 224 - 264, 211}, {11, 224 + 264, 211}};
  for (const Case& c : cases) {
    EXPECT_EQ(g.placements[c.view][8].x, c.x) << c.view;
    EXPECT_EQ(g.placements[c.view][8].y, c.y) << c.view;
  }
}

TEST(StarterViewGeometry, FarCornersLieBehindNearOnesAndSlotsFollowTheRow) {
  const StarterViewGeometry& g = StarterGeometry();
  for (int v = 1; v <= StarterViewPositions; ++v) {
    const StarterViewPoint* p = g.placements[v];
    EXPECT_LT(p[0].y, p[3].y) << v;  // far left above near left
    EXPECT_LT(p[1].y, p[2].y) << v;
    EXPECT_LT(p[0].x, p[1].x) << v;
    EXPECT_LT(p[3].x, p[2].x) << v;
    if (v == 3 || v == 7 || v == 10 || v == 13) {
      EXPECT_EQ(p[4].x, p[8].x) << v;  // the centre column stays on the view's middle
    }
    for (int s = 0; s < StarterViewSlots; ++s) {
      if (p[s].slot == -1) {
        EXPECT_TRUE(p[s].x < -40 || p[s].x > 488) << v << "/" << s;
        continue;
      }
      int expected = v >= 9 ? 0 : v >= 6 ? 1 : 2;
      EXPECT_EQ(p[s].slot, expected) << v << "/" << s;
      EXPECT_GE(p[s].y, 132) << v << "/" << s;
      EXPECT_LE(p[s].y, 272) << v << "/" << s;
    }
  }
  // The two outermost tiles of the far row are only partly in view.
  EXPECT_EQ(g.placements[1][0].slot, -1);
  EXPECT_NE(g.placements[1][2].slot, -1);
}

TEST(StarterViewGeometry, WallRecordsAreTheDefaultFacesWithFittingsInside) {
  const StarterViewGeometry& g = StarterGeometry();
  const StarterWallRecord& ahead = g.walls[13];
  EXPECT_EQ(ahead.x, 64);
  EXPECT_EQ(ahead.y, 18);
  EXPECT_EQ(ahead.width, 320);
  EXPECT_EQ(ahead.height, 222);
  EXPECT_EQ(ahead.itemX, 224);
  EXPECT_EQ(ahead.itemSlot, 0);
  for (int k : {3, 7}) {
    EXPECT_EQ(g.walls[k].width, 0) << k;
    EXPECT_EQ(g.walls[k].itemX, -1) << k;
  }
  // Beside the party nothing is hung; on the face left of the one ahead,
  // whose middle is out of view, fittings hang at the view's edge.
  EXPECT_EQ(g.walls[6].itemX, -1);
  EXPECT_EQ(g.walls[12].itemX, 0);
  EXPECT_EQ(g.walls[12].itemY, ahead.itemY);
  EXPECT_EQ(g.walls[12].itemSlot, 0);
  for (int k = 1; k <= StarterWallFaces; ++k) {
    const StarterWallRecord& wall = g.walls[k];
    if (wall.itemX == -1) continue;
    EXPECT_GE(wall.itemX, wall.x) << k;
    EXPECT_LT(wall.itemX, wall.x + wall.width) << k;
    EXPECT_GT(wall.itemY, wall.y) << k;
    EXPECT_LT(wall.itemY, wall.y + wall.height) << k;
    EXPECT_GE(wall.itemSlot, 0) << k;
    EXPECT_LE(wall.itemSlot, 2) << k;
  }
}

TEST(StarterViewGeometry, SheetBoxesFitTheViewAndNeverOverlap) {
  const StarterViewGeometry& g = StarterGeometry();
  // Carried objects, eye and mouth share one screen; container boxes are
  // drawn in the sub-view box.
  auto check = [&](int first, int last) {
    for (int a = first; a <= last; ++a) {
      EXPECT_GE(g.sheet[a][0], 0) << a;
      EXPECT_GE(g.sheet[a][1], 0) << a;
      EXPECT_LE(g.sheet[a][0] + 32, 448) << a;
      EXPECT_LE(g.sheet[a][1] + 32, 272) << a;
      for (int b = first; b < a; ++b) {
        bool apart = g.sheet[a][0] >= g.sheet[b][0] + 32 || g.sheet[b][0] >= g.sheet[a][0] + 32 ||
                     g.sheet[a][1] >= g.sheet[b][1] + 32 || g.sheet[b][1] >= g.sheet[a][1] + 32;
        EXPECT_TRUE(apart) << a << " and " << b;
      }
    }
  };
  check(0, 31);
  check(32, 39);
}

TEST(StarterViewGeometry, SpellBookRunesLieApartInTheBook) {
  // A rune is a glyph written with its shadow, not a box of the sheet.
  const StarterViewGeometry& g = StarterGeometry();
  const int reach = StarterRuneBookGlyphReach, shift = StarterRuneBookGlyphShift;
  for (int a = 40; a <= 63; ++a) {
    const int left = g.sheet[a][0] - shift, top = g.sheet[a][1] - shift;
    EXPECT_GE(left, 0) << a;
    EXPECT_GE(top, 0) << a;
    EXPECT_LE(left + reach, StarterRuneBookWidth) << a;
    EXPECT_LE(top + reach, StarterRuneBookHeight) << a;
    for (int b = 40; b < a; ++b) {
      bool apart = g.sheet[a][0] >= g.sheet[b][0] + reach || g.sheet[b][0] >= g.sheet[a][0] + reach ||
                   g.sheet[a][1] >= g.sheet[b][1] + reach || g.sheet[b][1] >= g.sheet[a][1] + reach;
      EXPECT_TRUE(apart) << a << " and " << b;
    }
  }
}

}  // namespace
