// The fixture text of every kind of item, opened against the starter
// installation with the editor's callbacks, drawn as the map view, the tile
// pane and the exported level draw it. The hashes change when the
// renderers, the built-in painter or the starter pictures change; look at
// the pictures (vyrtool render-level, render-tile, render-magicmap) before
// taking new ones.
#include <gtest/gtest.h>

#include <cinttypes>

#include "editor/core/map/VyrEditArrows.h"
#include "editor/core/map/VyrEditLevelMap.h"
#include "editor/core/map/VyrEditMagicMap.h"
#include "editor/core/map/VyrEditTileTree.h"
#include "editor/core/tests/EditAllKindsFixture.h"
#include "editor/core/tests/EditCoreFixture.h"
#include "platform/PlatformSnapshot.h"

namespace {

class VyrEditGoldenTest : public EditAllKindsFixture<EditCoreFixture> {
 protected:
  void SetUp() override {
    EditAllKindsFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    EditCommonContext.textPainter = &EditBuiltInTextPainter();
  }
  void TearDown() override {
    EditAllKindsFixture::TearDown();
    ArrowsClear(&arrows);
  }

  static std::string Hash(const EditPixmap& picture) {
    char text[17];
    snprintf(text, sizeof(text), "%016" PRIx64, SurfaceHash24(picture));
    return text;
  }

  ArrowNode* arrows = nullptr;
};

TEST_F(VyrEditGoldenTest, LevelMaps) {
  EditPixmap map;
  int32_t width = 0, height = 0, tileSize = 0;
  bool tooLarge = true;
  DrawScreenBitmap(map, 0, 0.6666, false, true, true, &width, &height, &tileSize, &tooLarge);
  EXPECT_EQ(width, 32 * 32 + 72);
  EXPECT_EQ(Hash(map), "83f0b387f81c74b6");
  DrawScreenBitmap(map, 0, 0.1666, true, true, false, &width, &height, &tileSize, &tooLarge);
  EXPECT_EQ(width, 32 * 8 + 72);
  EXPECT_EQ(Hash(map), "29e615cf3a422384");
  EXPECT_TRUE(prompt.shown.empty()) << prompt.shown.front().text;
}

TEST_F(VyrEditGoldenTest, EntranceTileAndMagicMap) {
  EditPixmap tile;
  int32_t width = 0, height = 0;
  DrawTileBitmap(tile, &width, &height, module->party.x, module->party.y, module->party.level, false, &arrows);
  EXPECT_EQ(Hash(tile), "3dbd001303312235");
  EditPixmap map;
  DrawMagicMapBitmap(map, 0);
  EXPECT_EQ(map.Width(), 32 * 14);
  EXPECT_EQ(Hash(map), "29d5f2006468e5cb");
}

}  // namespace
