// The new dungeon on the starter installation: what it holds, the text it
// saves at once, and that this text compiles and comes back the same.
#include "editor/textwriter/VyrEditNewDungeon.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/convert/VyrConvertText.h"
#include "data/VyrData.h"
#include "data/VyrDataInit.h"
#include "data/VyrDataRecordingHost.h"
#include "data/tests/CatalogueFootprint.h"
#include "editor/textwriter/EditDungeonTextLoad.h"
#include "editor/textwriter/VyrTextWriter.h"
#include "editor/textwriter/tests/VyrTextWriterFixture.h"
#include "module/VyrModule.h"
#include "module/parse/VyrModuleSectionKeys.h"
#include "support/tests/TempFolder.h"
#include "support/utilMemory.h"

namespace {

using Lines = std::vector<std::string>;

// The champion as the writer puts it out, with the tabs of the empty columns. The line holds whole
// points where the record holds tenths: 999 here is a healthMax of 9990, and 255 an antiFireMax of
// 2550.
const std::string characterLine =
    "CHARACTER_TEST\t\tNAME=(TEST)\t\t\t\t\t\t\tGENDER=(M)\tSTATS=(999,999,999)\t"
    "EXP=(15.0,15.0,15.0,15.0)\tATTRS=(255,255,255,255,255,255)\tHIDDEN=(100,100,100,100,100,100)\t"
    "OTHER=(30000,30000,0,0)\tBITMAPS=(PORTRAIT_MIRROR:BITMAP_PORTRAIT_KOL,"
    "PORTRAIT_PARTY:BITMAP_PORTRAIT_KOL,HAND_WEAPON:BITMAP_ICON_PARTY_HAND,HAND_MOUSE:NULL)\t"
    "METHODS=(ATTACK_METHOD_PUNCH,ATTACK_METHOD_KICK,ATTACK_METHOD_WAR_CRY)\tBONES=(MISC_BONES)";

// The lines of a section after its title, blank lines left out.
Lines Body(const std::string& text, const std::string& title) {
  // Collecting starts after the title and ends at the next line that begins a block comment. Lines
  // starting with a semicolon are kept, so callers see the level headings. A title that is not
  // found gives an empty list, which fails the comparisons.
  Lines body;
  bool in = false;
  for (const std::string& line : TextLines(text)) {
    if (line == "[" + title + "]") {
      in = true;
    } else if (in && line.rfind("/*", 0) == 0) {
      break;
    } else if (in && !line.empty()) {
      body.push_back(line);
    }
  }
  return body;
}

// Loads the test installation afresh for each test and skips the test where there is none. New
// makes a new dungeon on that catalogue, and the recording host keeps the messages and calls that
// the tests count.
class VyrEditNewDungeonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(std::string(VYR_TEST_INSTALLATION) + "/Data/Objects.dat")) {
      GTEST_SKIP() << "no test installation (vyrtool mkdata " << VYR_TEST_INSTALLATION << ")";
    }
    ASSERT_EQ(InitAll(*data, VYR_TEST_INSTALLATION), 0);
    // Fixes the catalogue as loaded, so that DataDefinitionRevert can later drop what a dungeon
    // added to it.
    data->DataDefinitionFix();
    // Forgets what loading the installation logged, so that the counts cover the new dungeon
    // alone.
    host.Clear();
  }

  // A module made a new dungeon, with the messages it logged.
  utilTrackedPtr<VyrModule> New() {
    utilTrackedPtr<VyrModule> made(
        utilNewTracked<VyrModule>("test", "New", __LINE__, data.get(), uint8_t{0}));
    // Starts from values that a new dungeon must not keep; a fresh module could hold 0 already,
    // and the checks for 0 would then prove nothing.
    made->compileCriticals = 9;
    made->loadedFromSave = 1;
    NewModule(*made);
    return made;
  }

  std::vector<std::string> Criticals() const { return host.Texts(VyrErrorLogCritical); }

  // Declared before the data, and so destroyed after it, because the data is given this class's
  // callbacks.
  VyrDataRecordingHost host;
  utilTrackedPtr<VyrData> data{
      utilNewTracked<VyrData>("test", "data", __LINE__, VyrDataRecordingHost::Callbacks())};
  TempFolder folder;
};

TEST_F(VyrEditNewDungeonTest, ANewDungeonIsTheTestChampionOnOneOpenCell) {
  const utilTrackedPtr<VyrModule> module = New();
  EXPECT_EQ(Criticals(), std::vector<std::string>{});
  EXPECT_EQ(host.CountCalls("OpenErrorLog"), 1);
  EXPECT_EQ(host.CountCalls("CloseErrorLog"), 1);
  EXPECT_EQ(module->compileCriticals, 0);
  EXPECT_EQ(module->loadedFromSave, 0);
  // Added resources, hints and end-game texts have no defaults: their sections stay unread.
  for (int section = 0; section < SectionCount; ++section) {
    // The new wallsets lie inside the range of added resources but do have a default, so they are
    // taken out of the range again.
    const bool empty = (section >= SectionNewSounds && section <= SectionNewObjects &&
                        section != SectionNewWallsets) ||
                       (section >= SectionEndGameWinFirstTime && section <= SectionHintObjects);
    EXPECT_EQ(module->sectionDefined[section], empty ? 0 : 1) << section;
  }

  ASSERT_EQ(module->characterCount, 1);
  // The one character counts in the pool, but its record is held by the party: the pool's place is
  // null and members[0] owns it. Code that walks the pool must allow for the null.
  EXPECT_EQ(module->characters[0], nullptr);
  const CharacterRecord* champion = module->party.members[0];
  ASSERT_NE(champion, nullptr);
  EXPECT_EQ(module->party.hasLeader, 1);
  EXPECT_EQ(champion->partyPosition, 0);
  EXPECT_EQ(champion->poolIndex, 0);
  EXPECT_EQ(data->uniqueIds.numberCache[champion->uniqueId], 0);
  EXPECT_EQ(champion->healthMax, 9990);
  EXPECT_EQ(champion->antiFireMax, 2550);
  EXPECT_EQ(champion->experience[3], 8192000);
  ASSERT_NE(champion->partyPortrait, nullptr);
  ASSERT_NE(champion->mirrorPortrait, nullptr);
  // The party's portrait is 48 wider than the 64 of the bitmap, while the mirror's keeps the
  // bitmap's width.
  EXPECT_EQ(champion->partyPortrait->tile->width, 64 + 48);
  EXPECT_EQ(champion->mirrorPortrait->tile->width, 64);

  ASSERT_EQ(module->levelCount, 1);
  const LevelRecord& level = *module->levels[0];
  // 32 cells as written in the text, with the border of 5 on each side: 32 + 2 * 5 = 42.
  EXPECT_EQ(level.width, 42);
  EXPECT_EQ(level.height, 42);
  int open = 0;
  for (int cell = 0; cell < 42 * 42; ++cell) {
    open += level.solid[cell] == 0 ? 1 : 0;
    EXPECT_EQ(level.drawn[cell], level.solid[cell]) << cell;
    EXPECT_EQ(level.firstItem[cell], 0) << cell;
  }
  EXPECT_EQ(open, 1);
  // Cells are stored row by row, so this is x 5, y 5, the first cell inside the border. The saved
  // text shows it as the 1 at the start of the first row.
  EXPECT_EQ(level.solid[5 * 42 + 5], 0);
  EXPECT_STREQ(level.itemPrefix, "ref00");
  // The party starts on the open cell.
  EXPECT_EQ(module->party.x, 5);
  EXPECT_EQ(module->party.y, 5);
}

TEST_F(VyrEditNewDungeonTest, SavedAtOnceItWritesTheChampionTheLevelAndNoItems) {
  const utilTrackedPtr<VyrModule> module = New();
  const std::string text = SMTModuleText(*module);
  EXPECT_EQ(Body(text, "Characters"), Lines{characterLine});
  EXPECT_EQ(Body(text, "Party"), Lines{"CHARACTER_TEST"});
  EXPECT_EQ(Body(text, "Items"), Lines{"; Level 0"});
  const Lines layout = Body(text, "Layout");
  // Nine lines of heading and settings, then one line for each of the 32 rows; the border is not
  // written.
  ASSERT_EQ(layout.size(), 9u + 32u);
  EXPECT_EQ(layout[0], "; Level 0");
  EXPECT_EQ(layout[1], "WALLSET......=(WALLSET_DEFAULT)");
  EXPECT_EQ(layout[5], "OFFSET.......=(0,0)");
  EXPECT_EQ(layout[6], "SIZE.........=(32,32)");
  EXPECT_EQ(layout[7], "ITEM_PREFIX..=(ref00)");
  EXPECT_EQ(layout[9], "1" + std::string(31, '0'));
  for (size_t row = 10; row < layout.size(); ++row) EXPECT_EQ(layout[row], std::string(32, '0')) << row;
}

// Saves a new dungeon, compiles the text into a second module and saves that again. Equal files
// show that nothing the writer puts out is lost or changed by the reader.
TEST_F(VyrEditNewDungeonTest, TheSavedTextCompilesAndIsWrittenTheSameAgain) {
  const std::string first = folder / "n1.txt";
  const std::string second = folder / "n2.txt";
  {
    const utilTrackedPtr<VyrModule> module = New();
    ASSERT_EQ(SaveModuleText(*module, first.c_str(), 0, nullptr), 0);
  }
  // The first module is gone by now, but what it registered is still in the catalogue. Without the
  // revert, the text would define the same IDs a second time.
  data->DataDefinitionRevert();
  host.Clear();
  utilTrackedPtr<VyrModule> loaded(
      utilNewTracked<VyrModule>("test", "loaded", __LINE__, data.get(), uint8_t{0}));
  ASSERT_EQ(EditLoadDungeonText(*loaded, first.c_str()), 0);
  EXPECT_EQ(Criticals(), std::vector<std::string>{});
  EXPECT_EQ(loaded->compileCriticals, 0);
  ASSERT_EQ(SaveModuleText(*loaded, second.c_str(), 0, nullptr), 0);
  // Compares the whole files, so a difference in spacing or order fails as well.
  EXPECT_EQ(TempFolder::Read(second), TempFolder::Read(first));
}

// The catalogue's entries of the first new dungeon give way to the second's:
// no duplicate IDs, no second default wallset, nothing kept.
TEST_F(VyrEditNewDungeonTest, ANewDungeonMadeAgainInTheSameModuleIsTheSameAsOne) {
  const utilTrackedPtr<VyrModule> module = New();
  // The state after one new dungeon is the measure, not the state before it, because a dungeon
  // does add entries of its own. Repeating it three times brings out anything that grows by a
  // little each time.
  const std::vector<int64_t> afterOne = CatalogueFootprint(*data);
  const std::string textOfOne = SMTModuleText(*module);
  for (int again = 0; again < 3; ++again) {
    host.Clear();
    NewModule(*module);
    EXPECT_EQ(Criticals(), std::vector<std::string>{}) << again;
    EXPECT_EQ(module->compileCriticals, 0) << again;
    EXPECT_EQ(CatalogueFootprint(*data), afterOne) << again;
    EXPECT_EQ(SMTModuleText(*module), textOfOne) << again;
  }
}

// Spoils the portrait bitmap in two ways. The new dungeon must still be made, with a champion who
// has neither portrait, and must still be writable.
TEST_F(VyrEditNewDungeonTest, WithoutASuitablePortraitBothPortraitsAreNone) {
  const int16_t portrait = data->converter->GetBitmapFromUniqueID("BITMAP_PORTRAIT_KOL");
  ASSERT_GE(portrait, 0);
  const std::string invalid = "Invalid bitmap for CHARACTER_TEST. Expecting size 64x58.";
  struct Case {
    const char* what;
    void (*spoil)(VyrData& data, int16_t portrait);
    std::vector<std::string> criticals;
  };
  // The size is checked once for each of the two portraits, so its message comes twice; a removed
  // bitmap is reported as not found once before that. The height of 57 misses the required 58 by
  // one. The bitmap is not repaired between the cases, so the removal has to come last.
  const Case cases[] = {
      {"wrong size", [](VyrData& d, int16_t p) { d.bitmaps.records[p]->heights[0] = 57; },
       {invalid, invalid}},
      {"removed", [](VyrData& d, int16_t p) { d.DeleteBitmapNo(p); },
       {"Bitmap not found - BITMAP_PORTRAIT_KOL", invalid, invalid}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.spoil(*data, portrait);
    // Clears after the spoiling, so that messages logged by the removal itself are not counted.
    host.Clear();
    {
      // The module lives in a block of its own so that it is destroyed before the catalogue is
      // reverted under it.
      const utilTrackedPtr<VyrModule> module = New();
      EXPECT_EQ(Criticals(), c.criticals);
      const CharacterRecord* champion = module->party.members[0];
      ASSERT_NE(champion, nullptr);
      EXPECT_EQ(champion->partyPortrait, nullptr);
      EXPECT_EQ(champion->mirrorPortraitBitmap, -1);
      const Lines characters = Body(SMTModuleText(*module), "Characters");
      ASSERT_EQ(characters.size(), 1u);
      EXPECT_NE(characters[0].find("BITMAPS=(PORTRAIT_MIRROR:???,PORTRAIT_PARTY:???,HAND_WEAPON:"),
                std::string::npos);
    }
    // The next new dungeon registers its champion again.
    data->DataDefinitionRevert();
  }
}

}  // namespace
