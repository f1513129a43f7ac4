// The installation holds what the compiler's defaults of a text's missing
// sections name, as the compiler checks it: the pictures and the wallset the
// defaults choose, written back into a text, pass the checks of their own
// sections on the fresh installation, and every sound the defaults name is
// found there.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "module/VyrModuleDefaults.h"
#include "module/VyrModuleGraphicsKeys.h"
#include "module/parse/VyrModuleSectionKeys.h"
#include "support/VyrErrorLog.h"
#include "tools/starter/StarterInventory.h"
#include "tools/starter/tests/StarterCompileFixture.h"

namespace {

std::map<std::string, const StarterAsset*> ById() {
  std::map<std::string, const StarterAsset*> byId;
  for (const StarterAsset& asset : StarterInventory()) byId[asset.uniqueId] = &asset;
  return byId;
}

const char* const checkedWallset = "WALLSET_CHECKED";

class StarterDefaultsTest : public StarterCompileFixture {
 protected:
  // The module of a text without any section: every slot as the defaults fill it.
  void CompileDefaults() { CompileText(""); }

  std::string IdText(int16_t uniqueId) const { return data->uniqueIds.texts[uniqueId]; }
  // A bitmap number of a wallset slot as the text writes it.
  std::string BitmapName(int16_t bitmap) const {
    return bitmap < 0 ? "NULL" : IdText(data->bitmaps.records[bitmap]->uniqueId);
  }

  // The picture sections with the names the defaults chose, NULL where they
  // choose none.
  std::string PictureSectionsText() const {
    std::string text;
    for (const GraphicsSectionKeys& s : GraphicsSections) {
      text += std::string(SectionHeaders[s.section]) + "\n";
      for (int k = 0; k < s.count; ++k) {
        const BitmapDefinition* bitmap = module->graphics[GraphicsStart(s.section) + k];
        text += std::string(s.keys[k].key) + "=(" + (bitmap != nullptr ? IdText(bitmap->uniqueId) : "NULL") + ")\n";
      }
    }
    return text;
  }

  // The default wallset under a name of its own, one line a slot.
  std::string WallsetText() const {
    const int16_t* slots = module->addedWallsets[0]->slots;
    std::string text = std::string(SectionHeaders[SectionNewWallsets]) + "\nNAME=(" + checkedWallset + ")\n";
    for (const WallsetPairKey& pair : WallsetPairKeys) {
      text += std::string(pair.key) + "=(" + BitmapName(slots[pair.main]) + "," +
              BitmapName(slots[pair.alternate]) + ")\n";
    }
    auto four = [&](int first) {
      return BitmapName(slots[first]) + "," + BitmapName(slots[first + 1]) + "," +
             BitmapName(slots[first + 2]) + "," + BitmapName(slots[first + 3]);
    };
    text += "WINDOW=(" + BitmapName(slots[WallsetSlotWindow]) + ")\n";
    text += "ROOF=(" + four(WallsetSlotRoofs) + ")\n";
    text += "FLOOR=(" + four(WallsetSlotFloors) + ")\n";
    text += "SHADE=(" + BitmapName(slots[WallsetSlotShadeBitmap]) + "," +
            std::to_string(slots[WallsetSlotShadePercent]) + ")\n";
    text += "FONT=(" + BitmapName(slots[WallsetSlotFont]) + ")\n";
    text += "MAP_ICON_WALL=(" + BitmapName(slots[WallsetSlotMapIconWall]) + ")\n";
    text += "MAP_ICON_FLOOR=(" + BitmapName(slots[WallsetSlotMapIconFloor]) + ")\n";
    return text;
  }

  // One small level on the checked wallset, and no items.
  static std::string LevelText() {
    return std::string("[Layout]\nWALLSET=(") + checkedWallset +
           ")\nLIGHT_LEVEL=(500)\nOFFSET=(0,0)\nSIZE=(3,3)\n111\n101\n111\n[Items]\n";
  }
};

TEST_F(StarterDefaultsTest, TheDefaultPicturesAndWallsetPassTheChecksOfTheirOwnSections) {
  CompileDefaults();
  ASSERT_NE(module->addedWallsets, nullptr);
  const std::string text = WallsetText() + PictureSectionsText() + LevelText();
  CompileText(text);
  EXPECT_EQ(std::vector<std::string>{}, Messages(VyrErrorLogCritical)) << text;
  EXPECT_EQ(0, module->compileCriticals);
  for (const GraphicsSectionKeys& s : GraphicsSections) {
    EXPECT_NE(module->sectionDefined[s.section], 0) << SectionHeaders[s.section];
  }
}

TEST_F(StarterDefaultsTest, EverySoundTheDefaultsNameIsInTheInstallation) {
  CompileDefaults();
  const struct {
    const char* const* names;
    SoundDefinition* const* slots;
    int count;
  } sections[] = {
      {DefaultAudioParty, module->audioParty, AudioPartyCount},
      {DefaultAudioMisc, module->audioMisc, AudioMiscCount},
  };
  for (const auto& section : sections) {
    for (int slot = 0; slot < section.count; ++slot) {
      if (section.names[slot] == nullptr) continue;
      ASSERT_NE(section.slots[slot], nullptr) << section.names[slot];
      EXPECT_EQ(IdText(section.slots[slot]->uniqueId), section.names[slot]);
    }
  }
}

TEST(StarterDefaults, TheTwoEarlySoundsTravelWithTheTilesAndTheOofsArePlayedInTurn) {
  std::map<std::string, const StarterAsset*> byId = ById();
  EXPECT_EQ(byId["SOUND_OTHER_SWOOSH"]->block, "TIL");
  EXPECT_EQ(byId["SOUND_OTHER_CLICK"]->block, "TIL");
  const std::vector<std::string> oof = {"SOUND_OTHER_OOF1", "SOUND_OTHER_OOF2", "SOUND_OTHER_OOF3",
                                        "SOUND_OTHER_OOF4"};
  EXPECT_EQ(byId["PLAYLIST_OOF"]->playlist, oof);
}

// The misc pictures the defaults look up without a check of their own: the
// view draws the clouds, the side lightning and the lords at every distance.
TEST(StarterDefaults, TheMiscPicturesTheViewDrawsAtADistanceHaveSixScalings) {
  std::map<std::string, const StarterAsset*> byId = ById();
  for (const char* id : {"BITMAP_CLOUD_FIREBALL", "BITMAP_SPELL_LIGHTNING_SIDE", "BITMAP_CLOUD_WAMNI",
                         "BITMAP_MONSTER_LORD_HESK_FRONT", "BITMAP_MONSTER_LORD_SYLTH_FRONT",
                         "BITMAP_MONSTER_LORD_UMBRAK_FRONT"}) {
    ASSERT_EQ(byId.count(id), 1u) << id;
    EXPECT_EQ(byId[id]->scalings, 6) << id;
  }
  ASSERT_EQ(byId.count("BITMAP_SPELL_WINDOW_DOOR"), 1u);
  EXPECT_EQ(byId["BITMAP_SPELL_WINDOW_DOOR"]->scalings, 1);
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
