/*
 * Writes option blocks in the layouts of older module file versions and checks what the current
 * reader makes of them. The fixture's writers fill a block for one version, DIOLO reads it (after
 * DIOLAN where wallsets matter), and the module is compared with the stored value or, where the
 * version lacks a field, with its default. The default names must be registered before the read,
 * so that a default appears as a record in the registry. Comparing the block's position with its
 * length after a read exposes a field skipped or read at the wrong size.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/convert/VyrConvertText.h"
#include "module/save/VyrModuleFile.h"
#include "module/parse/VyrModuleSectionKeys.h"
#include "module/save/tests/VyrModuleOldFileFixture.h"

VYR_TRACE_MODULE("VyrModuleOldOptionsTest")

namespace {

using namespace oldfile;

class VyrModuleOldOptionsTest : public VyrModuleOldFileFixture {
 protected:
  // Installation names the defaults use, so a default shows as a record.
  static void AddDefaultNames(VyrData& d) {
    // Each name is registered first, and the number that gives is what the new record is created
    // under, so later lookups by name reach that record.
    VyrConvertText& c = *d.converter;
    for (const char* sound : {"SOUND_OTHER_CLICK", "SOUND_OTHER_SCREAM", "PLAYLIST_OOF"}) {
      d.CreateNewSound(c.AddUniqueID(sound, -1));
    }
    for (const char* bitmap :
         {"BITMAP_MENU_STYLE_INFO", "BITMAP_MENU_BUTTON_CHECK_UP", "BITMAP_FONT_MAIN",
          "BITMAP_FONT_MAIN_COLOUR_WHITE", "BITMAP_UTILITY_BANNER",
          "BITMAP_ENTRANCE_SWITCH_SCROLL_QZ", "BITMAP_INTERF_CHAR_STATS_DAMAGE_MANA",
          "BITMAP_INTERF_CHAR_COLOURS_GREEN", "BITMAP_INVENTORY_ICON_SOUND", "BITMAP_THEEND",
          "BITMAP_WALL_FAR3", "BITMAP_WALL_FAR3_ALT", "BITMAP_WALL_FRONT1", "BITMAP_WALL_ROOF",
          "BITMAP_WALL_SHADE", "BITMAP_WALL_FONT", "BITMAP_MAP_ICON_WALL",
          "BITMAP_MAP_ICON_FLOOR"}) {
      d.CreateNewBitmap(c.AddUniqueID(bitmap, -1));
    }
  }

  // Looks names up in the registry of this one load. Each load has its own records, so pointers
  // from two loads must not be compared.
  struct Module : Loaded {
    BitmapDefinition* Bitmap(const char* name) const {
      const int16_t number = data->converter->GetBitmapFromUniqueID(name);
      // An unknown name gives null instead of indexing with a negative number. Null also equals an
      // empty slot, so a test that relies on a name should first check that it resolves.
      return number >= 0 ? data->bitmaps.records[number] : nullptr;
    }
    SoundDefinition* Sound(const char* name) const {
      const int16_t number = data->converter->GetSoundFromUniqueID(name);
      return number >= 0 ? data->sounds.records[number] : nullptr;
    }
    // Wallset slots hold bitmap numbers, not pointers, so they are compared through this lookup; a
    // negative number means the name is unknown.
    int16_t BitmapNumber(const char* name) const {
      return data->converter->GetBitmapFromUniqueID(name);
    }
  };

  Module FreshWithDefaults() {
    Module m;
    // Only the base part is assigned. That is complete as long as Module adds no fields of its
    // own; a new field would keep its initial value here.
    static_cast<Loaded&>(m) = Fresh();
    AddDefaultNames(*m.data);
    return m;
  }

  // The options of the version read into the module, the whole block consumed.
  static bool ReadOptions(VyrModule& m, int version) {
    utilMemBlock block;
    WriteOldOptions(block, version);
    // The result is returned for the caller to assert, because gtest's fatal ASSERT macros cannot
    // be used in a function that returns a value.
    const bool read = m.DIOLO(block, version);
    EXPECT_EQ(block.GetLength(), block.GetPosition());
    return read;
  }

  // Resources then options, as the loader reads them.
  static bool ReadBoth(VyrModule& m, int version) {
    utilMemBlock resources;
    WriteResources(resources, version);
    utilMemBlock options;
    WriteOldOptions(options, version);
    // The options are not read when the resources fail, so a resource failure can also show up
    // below as an options block that was not consumed.
    const bool read = m.DIOLAN(resources, version) && m.DIOLO(options, version);
    EXPECT_EQ(resources.GetLength(), resources.GetPosition());
    EXPECT_EQ(options.GetLength(), options.GetPosition());
    return read;
  }
};

// Holds the versions on both sides of each change tested below, such as 34 and 35 or 48 and 49. A
// new threshold needs its own version and the one before it here.
const int boundaryVersions[] = {22, 26, 27, 28, 29, 32, 33, 34, 35, 38,
                                39, 40, 41, 43, 44, 46, 47, 48, 49};

// Stored values are chosen to differ from the defaults, so each threshold is visible. At version
// 34, for example, maxPartySize is the stored 3 and autoEquip the stored 1, while maxTime is still
// the default 0 and the texts are the built-in ones.
TEST_F(VyrModuleOldOptionsTest, SettingsTextsAndAudioOfEveryVersionBoundary) {
  for (int version : boundaryVersions) {
    SCOPED_TRACE(version);
    // A new module for each version keeps a value read in one pass from satisfying the next.
    Module loaded = FreshWithDefaults();
    VyrModule& m = *loaded.module;
    ASSERT_TRUE(ReadOptions(m, version));
    EXPECT_EQ(1, m.restrictRunes);
    EXPECT_EQ(version >= 29 ? 1 : 0, m.restrictSaves);
    EXPECT_EQ(version >= 29 ? 3 : 4, m.maxPartySize);
    EXPECT_EQ(version >= 33 ? 1 : 0, m.autoEquip);
    EXPECT_EQ(version >= 35 ? 99 : 0, m.maxTime);
    EXPECT_EQ(version >= 49 ? 4 : 5, m.reincarnateStats);
    EXPECT_EQ(version >= 49 ? 9 : 6, m.reincarnateAttrs);
    // Stored texts carry their slot number, so "text 38" in the last slot shows that the run ends
    // where it should. Slot 4 covers a text whose default is empty.
    const bool texts = version >= 47;
    EXPECT_STREQ(texts ? "text 0" : "FIGHTER", m.textStrings[0]);
    EXPECT_STREQ(texts ? "text 4" : "", m.textStrings[4]);
    EXPECT_STREQ(texts ? "text 38" : "%s NEEDS MORE PRACTICE WITH THIS %s SPELL.",
                 m.textStrings[TextStringCount - 1]);
    // Both kinds of slot are sampled: those with a named default, such as audioParty[3], and those
    // that stay null before 35, such as audioParty[0].
    const bool audio = version >= 35;
    EXPECT_EQ(audio ? loaded.Sound("SOUND_A") : nullptr, m.audioParty[0]);
    EXPECT_EQ(loaded.Sound(audio ? "SOUND_A" : "SOUND_OTHER_SCREAM"), m.audioParty[3]);
    EXPECT_EQ(loaded.Sound(audio ? "SOUND_A" : "PLAYLIST_OOF"), m.audioParty[8]);
    EXPECT_EQ(audio ? loaded.Sound("SOUND_A") : nullptr, m.audioRunes[AudioRuneCount - 1]);
    EXPECT_EQ(loaded.Sound(audio ? "SOUND_B" : "SOUND_OTHER_CLICK"), m.audioMisc[0]);
    EXPECT_EQ(audio ? loaded.Sound("SOUND_B") : nullptr, m.audioMisc[AudioMiscCount - 1]);
    EXPECT_EQ(version >= 40 ? 0 : 1, m.entranceLoops);
    EXPECT_EQ(version >= 40 ? 0 : 1, m.entranceDoorLoops);
    EXPECT_STREQ("Someone", m.author);
    EXPECT_STREQ("Thanks", m.credit);
    EXPECT_EQ(2, m.endOfGame);
    // The count is asserted fatally so that lines[0] is not touched when no text was read.
    ASSERT_EQ(1, m.endGameTexts[EndGameWinFirstTime].count);
    EXPECT_STREQ("You won.", m.endGameTexts[EndGameWinFirstTime].lines[0]);
    EXPECT_EQ(0, m.endGameTexts[EndGameWinRepeat].count);
    const EndGameText& dead = m.endGameTexts[EndGameLoseDead];
    const EndGameText& late = m.endGameTexts[EndGameLoseTime];
    if (version >= 35) {
      ASSERT_EQ(1, dead.count);
      EXPECT_STREQ("You died.", dead.lines[0]);
      ASSERT_EQ(2, late.count);
      EXPECT_STREQ("Much too late.", late.lines[1]);
    } else {
      EXPECT_EQ(0, dead.count);
      EXPECT_EQ(0, late.count);
    }
    EXPECT_EQ(12, m.importTo.x);
    EXPECT_EQ(7, m.importTo.y);
    EXPECT_EQ(2, m.importTo.facing);
  }
}

// The fields are set to 1 beforehand, so 5 and 6 must be written by DIOLO itself and cannot be
// left over from the module's initial state.
TEST_F(VyrModuleOldOptionsTest, Version48ModuleGetsDefaultReincarnation) {
  Module loaded = FreshWithDefaults();
  VyrModule& m = *loaded.module;
  m.reincarnateStats = 1;
  m.reincarnateAttrs = 1;
  ASSERT_TRUE(ReadOptions(m, 48));
  EXPECT_EQ(5, m.reincarnateStats);
  EXPECT_EQ(6, m.reincarnateAttrs);
}

TEST_F(VyrModuleOldOptionsTest, GraphicsSlotsOfEveryVersionBoundary) {
  for (int version : boundaryVersions) {
    SCOPED_TRACE(version);
    Module loaded = FreshWithDefaults();
    VyrModule& m = *loaded.module;
    ASSERT_TRUE(ReadOptions(m, version));
    for (const Section& section : fileSections) {
      for (int k = 0; k < section.count; ++k) {
        // A key's place in its section plus the section's start gives its index in the module's
        // one graphics table.
        const int slot = section.start + k;
        SCOPED_TRACE(section.keys[k].key);
        if (version >= StoredFrom(section, k)) {
          EXPECT_EQ(loaded.Bitmap(StoredBitmap(slot)), m.graphics[slot]);
        } else {
          // This only shows that no stored bitmap strayed into a slot the version lacks. The exact
          // defaults are sampled in SlotsAnOldVersionLacksTakeTheirDefaults.
          EXPECT_NE(loaded.Bitmap("BITMAP_A"), m.graphics[slot]);
          EXPECT_NE(loaded.Bitmap("BITMAP_B"), m.graphics[slot]);
        }
      }
    }
  }
}

// The files already written fix how many slots each version holds: a row
// whose stored-from version changes, or a new key stored from an old
// version, would misread them.
TEST(VyrModuleGraphicsKeysHistory, SlotsEachVersionHolds) {
  // The counts step up with the format: 17 slots from 22, 4 more from 33 make 21, 125 more from 35
  // make 146, and 4 more from 39 make 150. Version 21 holds none.
  const struct {
    int version;
    int slots;
  } cases[] = {{21, 0}, {22, 17}, {32, 17}, {33, 21}, {34, 21}, {35, 146}, {38, 146}, {39, 150}, {49, 150}};
  for (const auto& c : cases) EXPECT_EQ(c.slots, GraphicsSlotsStoredBy(c.version)) << c.version;
}

// Each row uses a version just below a step in the slot counts, that is 32, 34 or 38, where the
// default is still needed.
TEST_F(VyrModuleOldOptionsTest, SlotsAnOldVersionLacksTakeTheirDefaults) {
  struct Case {
    int version;
    DungeonSection section;
    const char* key;
    const char* bitmap;  // null: none
  };
  const Case cases[] = {
      {38, SectionGraphicsMenus, "BUTTON_CHECK_UP", "BITMAP_MENU_BUTTON_CHECK_UP"},
      {34, SectionGraphicsMenus, "STYLE_INFO", "BITMAP_MENU_STYLE_INFO"},
      {34, SectionGraphicsFonts, "MAIN", "BITMAP_FONT_MAIN"},
      {38, SectionGraphicsFonts, "MAIN_COL_SHOP_DESCRIPTION", "BITMAP_FONT_MAIN_COLOUR_WHITE"},
      {34, SectionGraphicsUtility, "GREAT_HALL", "BITMAP_UTILITY_BANNER"},
      {38, SectionGraphicsEntrance, "SWITCH_SCROLL", "BITMAP_ENTRANCE_SWITCH_SCROLL_QZ"},
      {34, SectionGraphicsInterface, "CHAR_STATS_DAMAGE_MANA",
       "BITMAP_INTERF_CHAR_STATS_DAMAGE_MANA"},
      {32, SectionGraphicsInterface, "CHAR_COLS_1", "BITMAP_INTERF_CHAR_COLOURS_GREEN"},
      {34, SectionGraphicsInventory, "ICON_SOUND", "BITMAP_INVENTORY_ICON_SOUND"},
      {34, SectionGraphicsMisc, "MOUSE_POINTER", nullptr},
      {34, SectionGraphicsMisc, "THE_END_LOSE_TIME", "BITMAP_THEEND"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Module loaded = FreshWithDefaults();
    VyrModule& m = *loaded.module;
    const int slot = GraphicsSlot(c.section, c.key);
    // The slot is filled beforehand, so the reader has to overwrite it, even with null for
    // MOUSE_POINTER.
    m.graphics[slot] = loaded.Bitmap("BITMAP_A");
    ASSERT_TRUE(ReadOptions(m, c.version));
    // Without this check an unregistered default name would resolve to null and match a slot that
    // the reader left empty.
    ASSERT_NE(nullptr, c.bitmap == nullptr ? loaded.Bitmap("BITMAP_A") : loaded.Bitmap(c.bitmap));
    EXPECT_EQ(c.bitmap == nullptr ? nullptr : loaded.Bitmap(c.bitmap), m.graphics[slot]);
  }
}

// Resources and options are both read because the wallset moves from the options to the resources
// at 39; the same expectations then cover both places.
TEST_F(VyrModuleOldOptionsTest, WallsetsAmongTheOptionsBefore39) {
  for (int version : boundaryVersions) {
    SCOPED_TRACE(version);
    Module loaded = FreshWithDefaults();
    VyrModule& m = *loaded.module;
    ASSERT_TRUE(ReadBoth(m, version));
    ASSERT_EQ(1, m.addedWallsetCount);
    const int16_t* slots = m.addedWallsets[0]->slots;
    EXPECT_STREQ("WALLSET_OLD", RegistryText(*loaded.data, slots[0]));
    const int16_t wallset = loaded.data->converter->GetWallsetFromUniqueID("WALLSET_OLD");
    // Checked before the number is used as an index into the registry's records.
    ASSERT_GE(wallset, 0);
    const WallsetDefinition& added = *loaded.data->wallsets.records[wallset];
    EXPECT_EQ(-1, slots[WallsetSlotMain]);
    EXPECT_EQ(-1, slots[WallsetSlotAlternate]);
    // From 35 the slots come from the file; before that they take a named default or -1. At 34,
    // slot 2 is BITMAP_WALL_FAR3, slot 4 is -1 and the shade is 100; at 35 both slots are BITMAP_A
    // and the shade is 70.
    const bool own = version >= 35;
    EXPECT_EQ(loaded.BitmapNumber(own ? "BITMAP_A" : "BITMAP_WALL_FAR3"), slots[2]);
    EXPECT_EQ(loaded.BitmapNumber(own ? "BITMAP_B" : "BITMAP_WALL_FAR3_ALT"), slots[16]);
    EXPECT_EQ(own ? loaded.BitmapNumber("BITMAP_A") : -1, slots[4]);
    EXPECT_EQ(loaded.BitmapNumber(own ? "BITMAP_A" : "BITMAP_WALL_FRONT1"), slots[14]);
    EXPECT_EQ(own ? loaded.BitmapNumber("BITMAP_B") : -1, slots[28]);
    EXPECT_EQ(loaded.BitmapNumber(own ? "BITMAP_B" : "BITMAP_WALL_ROOF"), slots[WallsetSlotRoofs]);
    EXPECT_EQ(own ? loaded.BitmapNumber("BITMAP_B") : -1, slots[WallsetSlotRoofs + 3]);
    EXPECT_EQ(-1, slots[WallsetSlotFloors + 3]);
    EXPECT_EQ(loaded.BitmapNumber(own ? "BITMAP_B" : "BITMAP_WALL_SHADE"),
              slots[WallsetSlotShadeBitmap]);
    EXPECT_EQ(own ? 70 : 100, slots[WallsetSlotShadePercent]);
    // The values must reach the registered definition as well as the module's own slot list.
    EXPECT_EQ(own ? 70 : 100, added.shadePercent);
    EXPECT_EQ(loaded.BitmapNumber("BITMAP_WALL_FONT"), slots[WallsetSlotFont]);
    EXPECT_EQ(loaded.BitmapNumber("BITMAP_MAP_ICON_WALL"), slots[WallsetSlotMapIconWall]);
    EXPECT_EQ(loaded.BitmapNumber("BITMAP_MAP_ICON_FLOOR"), added.mapIconFloors);
    EXPECT_EQ(loaded.BitmapNumber("BITMAP_WALL_FONT"), added.fontBitmap);
  }
}

// Bitmap numbers from two separate registries can be compared only because both were filled with
// the same names in the same order.
TEST_F(VyrModuleOldOptionsTest, OptionsWallsetOf38EqualsResourceWallsetOf39) {
  Module old = FreshWithDefaults();
  Module newer = FreshWithDefaults();
  ASSERT_TRUE(ReadBoth(*old.module, 38));
  ASSERT_TRUE(ReadBoth(*newer.module, 39));
  ASSERT_EQ(1, old.module->addedWallsetCount);
  ASSERT_EQ(1, newer.module->addedWallsetCount);
  const int16_t* a = old.module->addedWallsets[0]->slots;
  const int16_t* b = newer.module->addedWallsets[0]->slots;
  EXPECT_STREQ(RegistryText(*old.data, a[0]), RegistryText(*newer.data, b[0]));
  // Slot 0 refers to the wallset's name and was compared as text above, so the loop starts at 1.
  for (int slot = 1; slot < ModuleWallsetSlotCount; ++slot) EXPECT_EQ(a[slot], b[slot]) << slot;
}

// Every proper prefix of a valid block must be refused, from the empty one to one byte short. The
// same module takes all these reads, so a failed read must leave it fit for the next.
TEST_F(VyrModuleOldOptionsTest, DamagedOldOptionsGiveFailure) {
  for (int version : {22, 33, 38, 40}) {
    SCOPED_TRACE(version);
    utilMemBlock whole;
    WriteOldOptions(whole, version);
    for (uint32_t length = 0; length < whole.GetLength(); ++length) {
      utilMemBlock part;
      part.CreateFromMemory(whole.GetStart(), length);
      part.SetPosition(0);
      EXPECT_FALSE(module->DIOLO(part, version)) << length;
    }
  }
  // A wallset count below zero or beyond the block.
  for (int32_t count : {-1, 100000}) {
    utilMemBlock whole;
    WriteOldOptions(whole, 38);
    utilMemBlock block;
    block.CreateFromMemory(whole.GetStart(), whole.GetLength());
    const char* start = reinterpret_cast<const char*>(whole.GetStart());
    // The size includes the terminating zero, so the match is the complete stored name and not the
    // start of a longer one.
    const char* wallsets = static_cast<const char*>(
        memmem(start, whole.GetLength(), "WALLSET_OLD", sizeof "WALLSET_OLD"));
    ASSERT_NE(nullptr, wallsets);
    // The count is the 32-bit integer directly before the first wallset's name, hence the step
    // back of 4 bytes. A change to that layout would make this patch hit another field.
    block.WriteIntAt(static_cast<uint32_t>(wallsets - start) - 4, count);
    block.SetPosition(0);
    EXPECT_FALSE(module->DIOLO(block, 38)) << count;
  }
}

}  // namespace
