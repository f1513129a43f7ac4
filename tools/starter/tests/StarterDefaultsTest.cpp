// The pictures and sounds that a dungeon without assignment sections gets,
// at the sizes and scalings the compiler checks them against.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tools/starter/StarterInventory.h"
#include "tools/starter/tests/StarterDefaultsList.h"

namespace {

using StarterDefaultsList::Required;
using StarterDefaultsList::RequiredPictures;

std::map<std::string, const StarterAsset*> ById() {
  std::map<std::string, const StarterAsset*> byId;
  for (const StarterAsset& asset : StarterInventory()) byId[asset.uniqueId] = &asset;
  return byId;
}

TEST(StarterDefaults, EveryDefaultPictureExistsAtItsCheckedSizeAndScalings) {
  std::map<std::string, const StarterAsset*> byId = ById();
  for (const Required& required : RequiredPictures()) {
    auto found = byId.find(required.id);
    ASSERT_NE(found, byId.end()) << required.id;
    const StarterAsset& asset = *found->second;
    EXPECT_TRUE(asset.IsPicture()) << required.id;
    EXPECT_EQ(asset.scalings, required.scalings) << required.id;
    if (required.width != 0) {
      EXPECT_EQ(asset.width, required.width) << required.id;
      EXPECT_EQ(asset.height, required.height) << required.id;
    }
  }
}

TEST(StarterDefaults, EveryDefaultSoundExistsAndTheTwoEarlyOnesTravelWithTheTiles) {
  std::map<std::string, const StarterAsset*> byId = ById();
  for (const std::string& id : StarterDefaultsList::RequiredSounds()) {
    auto found = byId.find(id);
    ASSERT_NE(found, byId.end()) << id;
    EXPECT_TRUE(found->second->IsSound()) << id;
  }
  EXPECT_EQ(byId["SOUND_OTHER_SWOOSH"]->block, "TIL");
  EXPECT_EQ(byId["SOUND_OTHER_CLICK"]->block, "TIL");
  const std::vector<std::string> oof = {"SOUND_OTHER_OOF1", "SOUND_OTHER_OOF2", "SOUND_OTHER_OOF3",
                                        "SOUND_OTHER_OOF4"};
  EXPECT_EQ(byId["PLAYLIST_OOF"]->playlist, oof);
}

TEST(StarterDefaults, WellKnownTilesAndIntroElementsExist) {
  std::map<std::string, const StarterAsset*> byId = ById();
  for (const char* id : {"TILE_INTERFACE_FONT_TINY", "TILE_INTERFACE_FONT_DEFAULT", "TILE_DEFAULT_MENU",
                         "TILE_DEFAULT_MENU_BUTTON_LARGE_UP", "TILE_DEFAULT_MENU_BUTTON_LARGE_DOWN",
                         "TILE_DEFAULT_MOUSE_ARROW_PC", "TILE_DEFAULT_MOUSE_ARROW_ST", "TILE_DEFAULT_MOUSE_ARROW_AMIGA",
                         "TILE_SWATCH"}) {
    ASSERT_EQ(byId.count(id), 1u) << id;
    EXPECT_EQ(byId[id]->block, "TIL") << id;
  }
  for (const char* id : {"INTERFACE_INTRO_LOGO1", "INTERFACE_INTRO_LOGO2", "INTERFACE_INTRO_PRESENTS",
                         "INTERFACE_INTRO_DUNGEON", "INTERFACE_INTRO_KORVAN", "INTERFACE_INTRO_VYR",
                         "INTERFACE_INTRO_HIGHLIGHT", "INTERFACE_INTRO_CREDITS"}) {
    ASSERT_EQ(byId.count(id), 1u) << id;
    EXPECT_EQ(byId[id]->block, "ITF") << id;
  }
  // The two start-up fonts are sheets of 32 x 3 glyph cells.
  for (const char* id : {"TILE_INTERFACE_FONT_TINY", "TILE_INTERFACE_FONT_DEFAULT"}) {
    EXPECT_EQ(byId[id]->width, 32 * byId[id]->cellWidth) << id;
    EXPECT_EQ(byId[id]->height, 3 * byId[id]->cellHeight) << id;
  }
  // The highlight is a strip of nine cells.
  const StarterAsset& highlight = *byId["TILE_INTRO_HIGHLIGHT"];
  EXPECT_EQ(highlight.width / highlight.cellWidth * (highlight.height / highlight.cellHeight), 9);
}

TEST(StarterDefaults, OldNamesAreNotRegistered) {
  std::map<std::string, const StarterAsset*> byId = ById();
  for (const char* id : {"BITMAP_DUNGEON_FLASK_HOV_POTION", "BITMAP_DUNGEON_FLASK_TIR_BOMB", "BITMAP_SPELL_LIGHTNING2",
                         "BITMAP_DUNGEON_VORPAL", "BITMAP_INVENTORY_ICON_SOUND_ON", "WALLSET_DEFAULT"}) {
    EXPECT_EQ(byId.count(id), 0u) << id;
  }
}

}  // namespace
