/*
 * Follows the starter inventory from text to finished output: tab-separated lines are parsed into
 * assets, assets are drawn or turned into sound by their recipe, and the result is measured
 * against what the asset declares. The first two tests feed hand-written lines to the parser,
 * while later ones walk the built-in inventory, so entries added to it are covered too. Every test
 * builds its own assets, images and sounds and shares only the constant header, so the tests can
 * run in any order.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "tools/starter/StarterInventory.h"
#include "tools/starter/recipes/StarterRecipes.h"
#include "tools/starter/StarterSwatch.h"

namespace {

const char* const header = "# comment\n";

TEST(StarterInventory, ReadsEveryKindOfLine) {
  // Ten columns per line, with "-" for a column the block does not use. A tile, an interface cell,
  // a bitmap, a sound and a playlist each fill a different set of them.
  std::string text = std::string(header) +
                     "TILE_A\tTIL\t24\t8\t0\t0\t1\tkey\tcell=8x8\tfont:tiny\n"
                     "INTERFACE_A\tITF\t-\t-\t10\t-20\t-\t-\ttile=TILE_A@2,0\t-\n"
                     "BITMAP_A\tBM6\t10\t20\t0\t20\t6\tkey,shade,half\t-\titem:coin_gold\n"
                     "SOUND_A\tSND\t-\t-\t-\t-\t-\t-\tbuffers=3\tsound:click\n"
                     "PLAYLIST_A\tSND\t-\t-\t-\t-\t-\t-\tplaylist=SOUND_A,SOUND_A\t-\n";
  std::vector<StarterAsset> assets;
  std::string error;
  ASSERT_TRUE(StarterParseInventory(text, &assets, &error)) << error;
  ASSERT_EQ(assets.size(), 5u);
  EXPECT_EQ(assets[0].cellWidth, 8);
  EXPECT_TRUE(assets[0].colourKeyed);
  EXPECT_TRUE(assets[0].IsPicture());
  EXPECT_EQ(assets[1].tile, "TILE_A");
  // "tile=TILE_A@2,0" splits into the tile's ID, column 2 and row 0.
  EXPECT_EQ(assets[1].cellColumn, 2);
  EXPECT_EQ(assets[1].y, -20);
  EXPECT_FALSE(assets[1].IsPicture());
  EXPECT_TRUE(assets[2].shaded && assets[2].halfTransparent && assets[2].colourKeyed);
  EXPECT_EQ(assets[2].line, 4);
  EXPECT_TRUE(assets[3].IsSound());
  EXPECT_EQ(assets[3].buffers, 3);
  // SOUND_A is named twice and both entries are kept; repeats in a playlist are not merged.
  EXPECT_EQ(assets[4].playlist.size(), 2u);
  EXPECT_TRUE(assets[4].IsSound());
}

TEST(StarterInventory, RejectsFaultyLinesNamingTheLine) {
  struct Case {
    const char* line;
    const char* error;
  };
  // Messages are compared whole, so rewording one in the parser means changing it here. "1x" shows
  // that a number followed by other characters is refused, not cut short, and "cell=3x8" fails
  // because a width of 10 leaves a remainder of 1 when divided by 3.
  const Case cases[] = {
      {"A\tBMV\t1\t1\t0\t0\t1\t-\t-", "line 2: expected 10 tab-separated columns"},
      {"A\tBMX\t1\t1\t0\t0\t1\t-\t-\tx", "line 2: unknown block \"BMX\""},
      {"A\tBMV\t1x\t1\t0\t0\t1\t-\t-\tx", "line 2: a number column is not a number in range"},
      {"A\tBMV\t1\t1\t0\t99999\t1\t-\t-\tx", "line 2: a number column is not a number in range"},
      {"A\tBMV\t1\t1\t0\t0\t1\tbright\t-\tx", "line 2: unknown flag in \"bright\""},
      {"A\tBMV\t1\t1\t0\t0\t1\t-\tcell=3\tx", "line 2: malformed extra column \"cell=3\""},
      {"A\tBMC\t16\t16\t0\t0\t1\tkey\t-\tx", "line 2: BMC pictures are 32 x 32"},
      {"A\tBM3\t16\t16\t0\t0\t6\tkey\t-\tx", "line 2: scalings do not match the block"},
      {"A\tBM6\t16\t16\t0\t0\t6\tshade\t-\tx", "line 2: BMC, BM3 and BM6 pictures are always colour-keyed"},
      {"A\tBMV\t16\t16\t0\t0\t1\tshade\t-\tx", "line 2: only BM3 and BM6 pictures are shaded"},
      {"A\tBMC\t32\t32\t0\t0\t1\tkey,half\t-\tx", "line 2: BMC pictures and tiles are never half-transparent"},
      {"A\tBM1\t16\t16\t0\t0\t1\textra\t-\tx", "line 2: only tiles carry the extra flag"},
      {"A\tTIL\t10\t8\t0\t0\t1\t-\tcell=3x8\tx", "line 2: a tile's cells must divide it"},
      {"A\tSND\t-\t-\t-\t-\t-\t-\t-\tsound:click", "line 2: a sound needs its buffer count"},
      {"A\tSND\t-\t-\t-\t-\t-\t-\tbuffers=16\tsound:click", "line 2: malformed extra column \"buffers=16\""},
      {"\tBMV\t1\t1\t0\t0\t1\t-\t-\tx", "line 2: empty unique ID"},
  };
  for (const Case& c : cases) {
    std::vector<StarterAsset> assets;
    std::string error;
    EXPECT_FALSE(StarterParseInventory(std::string(header) + c.line + "\n", &assets, &error)) << c.line;
    EXPECT_EQ(error, c.error) << c.line;
  }
}

TEST(StarterInventory, BuiltInInventoryIsConsistent) {
  std::vector<StarterAsset> assets;
  std::string error;
  ASSERT_TRUE(StarterParseInventory(StarterInventoryText(), &assets, &error)) << error;
  // The ready-made list must hold as many assets as a fresh parse of the same text, so no line may
  // be lost on the way.
  ASSERT_EQ(StarterInventory().size(), assets.size());
  std::set<std::string> ids;
  std::map<std::string, const StarterAsset*> byId;
  // All IDs are gathered before any reference is followed, so an entry may name one that stands
  // later in the text. The map points into the vector, which must not grow after this loop.
  for (const StarterAsset& asset : assets) {
    EXPECT_TRUE(ids.insert(asset.uniqueId).second) << "duplicate " << asset.uniqueId;
    byId[asset.uniqueId] = &asset;
  }
  for (const StarterAsset& asset : assets) {
    if (asset.block == "ITF") {
      // Has to stop the test here: operator[] on a missing ID would insert a null pointer, and the
      // next line would dereference it.
      ASSERT_EQ(byId.count(asset.tile), 1u) << asset.uniqueId;
      const StarterAsset& tile = *byId[asset.tile];
      EXPECT_EQ(tile.block, "TIL") << asset.uniqueId;
      // Compares the cell's left edge with the tile's width. With 8-pixel cells in a 24-pixel
      // tile, column 2 starts at 16 and passes, while column 3 starts at 24 and fails. As the
      // parser demands cells that divide the tile, a cell that starts inside also ends inside.
      EXPECT_LT(asset.cellColumn * tile.cellWidth, tile.width) << asset.uniqueId;
      EXPECT_LT(asset.cellRow * tile.cellHeight, tile.height) << asset.uniqueId;
    }
    for (const std::string& member : asset.playlist) {
      ASSERT_EQ(byId.count(member), 1u) << member;
      // Members must be plain sounds, so a playlist can contain neither another playlist nor
      // itself.
      EXPECT_TRUE(byId[member]->IsSound() && byId[member]->playlist.empty()) << member;
    }
  }
}

TEST(StarterInventory, EveryPictureAndSoundIsMadeAtItsDeclaredSize) {
  int pictures = 0;
  int sounds = 0;
  for (const StarterAsset& asset : StarterInventory()) {
    if (asset.IsPicture()) {
      // Starts out empty, so the size checks below pass only if drawing gave the image its
      // declared size.
      StarterImage image(0, 0, StarterKey);
      ASSERT_TRUE(StarterDrawAsset(asset, &image)) << asset.uniqueId << " " << asset.recipe;
      EXPECT_EQ(image.Width(), asset.width) << asset.uniqueId;
      EXPECT_EQ(image.Height(), asset.height) << asset.uniqueId;
      // A picture that is all one colour was not drawn.
      bool varied = false;
      for (int y = 0; y < image.Height() && !varied; ++y) {
        for (int x = 0; x < image.Width() && !varied; ++x) varied = image.Get(x, y) != image.Get(0, 0);
      }
      // These recipes are exempt from both the one-colour check and the transparent-colour check
      // below.
      bool plain = asset.recipe.rfind("fontcolour:", 0) == 0 || asset.recipe == "shade" || asset.recipe == "swatch";
      EXPECT_TRUE(varied || plain) << asset.uniqueId;
      if (!asset.colourKeyed && !plain) {
        int keyed = 0;
        for (int y = 0; y < image.Height(); ++y) {
          for (int x = 0; x < image.Width(); ++x) keyed += image.Get(x, y) == StarterKey;
        }
        EXPECT_EQ(keyed, 0) << asset.uniqueId << " shows the transparent colour but is not colour-keyed";
      }
      ++pictures;
    } else if (asset.IsSound() && asset.playlist.empty()) {
      StarterSound sound(0.0);
      ASSERT_TRUE(StarterMakeSound(asset, &sound)) << asset.uniqueId << " " << asset.recipe;
      EXPECT_GT(sound.Seconds(), 0.01) << asset.uniqueId;
      // Finds the peak by absolute value, as a negative swing counts as much as a positive one.
      // The tiny allowance below accepts a peak of 0.9 that rounding has pushed slightly over.
      double loudest = 0.0;
      for (double sample : sound.Samples()) loudest = std::max(loudest, sample < 0 ? -sample : sample);
      EXPECT_GT(loudest, 0.05) << asset.uniqueId;
      EXPECT_LE(loudest, 0.9 + 1e-9) << asset.uniqueId << " would clip";
      ++sounds;
    }
  }
  // Lower bounds keep the test from passing on an empty list or one whose entries were all
  // skipped.
  EXPECT_GT(pictures, 200);
  EXPECT_GT(sounds, 20);
}

TEST(StarterInventory, FilesAreTheSameBytesEveryTime) {
  for (const StarterAsset& asset : StarterInventory()) {
    if (!asset.IsPicture() && !(asset.IsSound() && asset.playlist.empty())) continue;
    std::vector<uint8_t> first = StarterAssetFile(asset);
    // Without this, two failed attempts that both return no bytes would count as equal.
    ASSERT_FALSE(first.empty()) << asset.uniqueId;
    EXPECT_EQ(first, StarterAssetFile(asset)) << asset.uniqueId;
  }
}

TEST(StarterInventory, SwatchTopRowIsTheColourTable) {
  for (const StarterAsset& asset : StarterInventory()) {
    if (asset.uniqueId != "TILE_SWATCH") continue;
    StarterImage image(0, 0, StarterKey);
    ASSERT_TRUE(StarterDrawAsset(asset, &image));
    // Must hold before the loop, which reads one pixel per swatch colour along the top row.
    ASSERT_EQ(image.Width(), StarterSwatchCount);
    for (int i = 0; i < StarterSwatchCount; ++i) EXPECT_EQ(image.Get(i, 0), StarterSwatchColour(i)) << i;
    EXPECT_EQ(StarterSwatchColour(0), StarterKey);
    // The entry was found and checked; running off the end of the loop means it is absent, which
    // is a failure.
    return;
  }
  FAIL() << "no TILE_SWATCH";
}

TEST(StarterInventory, UnknownRecipesAreRefused) {
  // One valid-sized asset serves every case and only the recipe changes, so a refusal comes from
  // the recipe and not from the dimensions.
  StarterAsset asset;
  asset.uniqueId = "BITMAP_X";
  asset.block = "BMV";
  asset.width = 8;
  asset.height = 8;
  asset.scalings = 1;
  StarterImage image(0, 0, StarterKey);
  for (const char* recipe : {"nothing", "wall:sideways", "item:", "monster:troll:upside", "font:huge"}) {
    asset.recipe = recipe;
    EXPECT_FALSE(StarterDrawAsset(asset, &image)) << recipe;
  }
  asset.block = "SND";
  asset.buffers = 1;
  asset.recipe = "sound:silence";
  StarterSound sound(0.0);
  EXPECT_FALSE(StarterMakeSound(asset, &sound));
}

}  // namespace
