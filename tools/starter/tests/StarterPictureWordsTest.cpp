// Pictures that tell a player something in words, found through the object
// types that show them: the shop's price and selling signs say which price
// they show, and the party map says that its top is what lies ahead (the
// map turns with the party, so no compass point would stay true).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tools/starter/StarterFont.h"
#include "tools/starter/StarterInventory.h"
#include "tools/starter/StarterObjects.h"
#include "tools/starter/recipes/StarterRecipes.h"

namespace {

const StarterObjectLine& ObjectLine(const std::string& id) {
  for (const StarterObjectLine& line : StarterObjects()) {
    if (line.uniqueId == id) return line;
  }
  ADD_FAILURE() << "no object type " << id;
  static const StarterObjectLine none;
  return none;
}

// The picture of that unique ID as the installation holds it; empty when
// there is none.
StarterImage Picture(const std::string& id) {
  StarterImage image(0, 0, StarterKey);
  for (const StarterAsset& asset : StarterInventory()) {
    if (asset.uniqueId == id) {
      EXPECT_TRUE(StarterDrawAsset(asset, &image)) << id;
      return image;
    }
  }
  ADD_FAILURE() << "no picture " << id;
  return image;
}

// The word written at its place: the letters of the pixel font at an
// integer scale, all of one colour that no other pixel of their cells has.
bool Holds(const StarterImage& image, const std::string& word) {
  for (int scale = 1; scale <= 3; ++scale) {
    StarterImage letters(StarterTextWidth(word, scale), StarterGlyphDesignHeight * scale, StarterKey);
    const StarterColour ink = StarterRgb(255, 255, 255);
    StarterDrawText(letters, 0, 0, word, scale, ink);
    for (int top = 0; top + letters.Height() <= image.Height(); ++top) {
      for (int left = 0; left + letters.Width() <= image.Width(); ++left) {
        bool found = true;
        bool first = true;
        StarterColour colour{};
        // The inked pixels first: all of one colour.
        for (int y = 0; y < letters.Height() && found; ++y) {
          for (int x = 0; x < letters.Width() && found; ++x) {
            if (letters.Get(x, y) != ink) continue;
            const StarterColour here = image.Get(left + x, top + y);
            if (first) colour = here;
            first = false;
            found = here == colour;
          }
        }
        for (int y = 0; y < letters.Height() && found; ++y) {
          for (int x = 0; x < letters.Width() && found; ++x) {
            found = letters.Get(x, y) == ink || image.Get(left + x, top + y) != colour;
          }
        }
        if (found) return true;
      }
    }
  }
  return false;
}

// Both signs share the coins the game lays across them; each names its own
// price in the picture seen ahead, and neither the other's.
TEST(StarterPictureWords, ThePriceAndTheSellingSignSayWhichPriceTheyShow) {
  const std::pair<const char*, const char*> signs[] = {
      {"WALLITEM_SHOP_FRONT_PRICE", "BUY"},
      {"WALLITEM_SHOP_FRONT_SELL_PRICE", "SELL"},
  };
  std::map<std::string, std::string> fronts;
  for (const auto& sign : signs) {
    for (const auto& picture : ObjectLine(sign.first).pictures) {
      if (picture.first == 0) fronts[sign.first] = picture.second;
    }
    ASSERT_EQ(fronts.count(sign.first), 1u) << sign.first;
  }
  for (const auto& sign : signs) {
    const StarterImage front = Picture(fronts[sign.first]);
    for (const auto& word : signs) {
      EXPECT_EQ(Holds(front, word.second), word.first == sign.first) << sign.first << " " << word.second;
    }
  }
}

TEST(StarterPictureWords, ThePartyMapsSayTheirTopIsAhead) {
  for (const char* map : {"MISC_MAP_PARTY", "MISC_MAP_PARTY_LARGE"}) {
    const std::string* view = ObjectLine(map).Property("view");
    ASSERT_NE(view, nullptr) << map;
    EXPECT_TRUE(Holds(Picture(*view), "AHEAD")) << map;
  }
}

}  // namespace
