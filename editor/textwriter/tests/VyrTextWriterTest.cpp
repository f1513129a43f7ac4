/*
 * Checks the module's text form first as strings in memory, split into lines and compared by
 * position, then as files in a temporary folder. A saved file is held against the in-memory text
 * and the module against a dump taken beforehand. Saves are then made to fail in several ways,
 * each followed by a look at what remains on disk.
 */
#include "editor/textwriter/VyrTextWriter.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "editor/textwriter/tests/VyrTextWriterFixture.h"
#include "module/save/VyrModuleDump.h"
#include "support/tests/FileSizeLimit.h"
#include "support/tests/TempFolder.h"

namespace {

using Lines = std::vector<std::string>;

class VyrTextWriterTest : public VyrTextWriterFixture {
 protected:
  // Saves with a pile of two items and checks that the module forgets it whatever happens.
  int Save(const std::string& path) {
    // The pile lives on this function's stack, so a pointer kept in the module would dangle once
    // Save returns.
    int16_t pile[] = {1, 2};
    const int result = SaveModuleText(*module, path.c_str(), 2, pile);
    EXPECT_EQ(module->writerExclusions, nullptr);
    EXPECT_EQ(module->writerExclusionCount, 0);
    return result;
  }

  static int FilesIn(const TempFolder& folder) {
    int files = 0;
    // Counts folders as well as files and does not descend, so a leftover beside the saved file
    // would raise the number.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
      (void)entry;
      ++files;
    }
    return files;
  }

  TempFolder folder;
};

TEST_F(VyrTextWriterTest, BannerAndHeadersAreEightyColumnsWide) {
  const Lines lines = TextLines(SMTModuleText(*module));
  const std::string star = "/" + std::string(78, '*') + "/";
  ASSERT_GE(lines.size(), 7u);
  EXPECT_EQ(lines[0], star);
  EXPECT_EQ(lines[1], "/* Vyrhold - Dungeon definition file.                                         */");
  EXPECT_EQ(lines[2], star);
  EXPECT_EQ(lines[3], star);
  EXPECT_EQ(lines[4], "/* Main Data                                                                  */");
  EXPECT_EQ(lines[5], star);
  EXPECT_EQ(lines[6], "[Main Data]");
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(lines[i].size(), 80u) << i;

  // A title of 76 characters leaves no room for padding: 3 + 76 + 2 gives 81 columns, so the line
  // grows by one and the title stays whole.
  const std::string longTitle(76, 'T');
  EXPECT_EQ(SMTTitleLine(longTitle.c_str()), "/* " + longTitle + "*/");
}

TEST_F(VyrTextWriterTest, SectionsInTheirOrderEachEndingInABlankLine) {
  const Lines always = {"[Main Data]",         "[Description]",        "[Text Strings]",
                        "[Audio - Party]",     "[Audio - Runes]",      "[Audio - Misc]",
                        "[Graphics - Menus]",  "[Graphics - Fonts]",   "[Graphics - Utility]",
                        "[Graphics - Entrance]", "[Graphics - Interface]", "[Graphics - Inventory]",
                        "[Graphics - Inventory Boxes]", "[Graphics - Misc]"};
  auto headers = [this] {
    const std::string text = SMTModuleText(*module);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    Lines found;
    const Lines lines = TextLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].empty() || lines[i].front() != '[') continue;
      found.push_back(lines[i]);
      // Every section but the first follows the blank line of the one before.
      if (found.size() > 1) {
        // Three banner lines stand between the blank line and the header, at i - 3 to i - 1. The
        // first section is left out because the file's own banner precedes it.
        EXPECT_EQ(lines[i - 4], "") << lines[i];
      }
    }
    return found;
  };
  Lines expected = always;
  expected.insert(expected.end(), {"[Layout]", "[Items]"});
  EXPECT_EQ(headers(), expected);
  // The tail is 12 characters long: a line feed, the 9 of "; Level 0" and two more line feeds.
  EXPECT_EQ(SMTModuleText(*module).substr(SMTModuleText(*module).size() - 12), "\n; Level 0\n\n");

  // A pool of empty slots and the party flag bring their sections, before [Layout].
  SetPool({nullptr});
  module->party.hasLeader = 1;
  expected = always;
  expected.insert(expected.end(), {"[Characters]", "[Party]", "[Layout]", "[Items]"});
  EXPECT_EQ(headers(), expected);
}

TEST_F(VyrTextWriterTest, LayoutWritesTheInnerSizeAndOneRowPerInnerRow) {
  // Five cells on each side stay out of the text: 42 - 10 gives the size 32, and the offsets 7 and
  // 5 come out as 2 and 0.
  const uint8_t big = AddLevel(42, 42);
  module->levels[big]->offsetX = 7;
  module->levels[big]->offsetY = 5;
  module->levels[big]->lightAmbient = 300;
  // Cell (6,5) is column 1 of the first inner row and (36,36) is column 31 of the last, which is
  // where the two zeros are expected.
  SetSolid(6, 5, big, 1);
  SetSolid(36, 36, big, 1);
  const uint8_t flat = AddLevel(14, 10);
  std::string out;
  SMTDungeonLayout(*module, out);
  const Lines lines = TextLines(out);
  auto at = std::find(lines.begin(), lines.end(), "; Level 1");
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(Lines(at + 1, at + 9), (Lines{"WALLSET......=(NULL)", "LIGHT_AMBIENT=(300)", "LIGHT_MINIMUM=(0)",
                                         "LIGHT_MAXIMUM=(0)", "OFFSET.......=(2,0)", "SIZE.........=(32,32)",
                                         "ITEM_PREFIX..=()", "DESCRIPTION..=()"}));
  const Lines rows(at + 9, at + 41);
  EXPECT_EQ(rows.front(), "1" + std::string("0") + std::string(30, '1'));
  EXPECT_EQ(rows.back(), std::string(31, '1') + "0");
  for (const std::string& row : rows) EXPECT_EQ(row.size(), 32u);
  EXPECT_EQ(*(at + 41), "");
  EXPECT_EQ(*(at + 42), "; Level 2");
  (void)flat;
  // A level without inner rows writes its options only.
  EXPECT_EQ(*(at + 48), "SIZE.........=(4,0)");
  // The eighth option is at + 50, so a single blank line after it shows that no row was written.
  EXPECT_EQ(Lines(at + 51, lines.end()), (Lines{""}));
}

TEST_F(VyrTextWriterTest, SavingWritesTheTextAndLeavesTheModuleAsItWas) {
  ObjectDefinition* coin = Named("MISC_COIN", ObjectKindStandard);
  Item(coin, "coin", 6, 6);
  const std::string before = DumpModule(*module);
  const std::string path = folder / "dungeon.txt";
  ASSERT_EQ(Save(path), 0);
  EXPECT_EQ(TempFolder::Read(path), SMTModuleText(*module));
  EXPECT_EQ(DumpModule(*module), before);
  EXPECT_EQ(FilesIn(folder), 1);
}

TEST_F(VyrTextWriterTest, AFailedSaveWritesNothingAndKeepsTheOldFile) {
  EXPECT_EQ(Save(folder / "missing/dungeon.txt"), 1);
  EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
  std::filesystem::create_directory(folder / "taken");
  EXPECT_EQ(Save(folder / "taken"), 1);  // the rename cannot happen
  EXPECT_EQ(SaveModuleText(*module, nullptr, 0, nullptr), 1);

  const std::string path = folder.Write("old.txt", "the old dungeon");
  {
    // A full disk: the writes fail, and so does the save.
    const FileSizeLimit full(64);
    // The first banner line alone is 80 characters, above the limit of 64, so the text cannot be
    // written in full.
    ASSERT_TRUE(full.Set());
    EXPECT_EQ(Save(path), 1);
  }
  EXPECT_EQ(TempFolder::Read(path), "the old dungeon");
  if (geteuid() != 0) {  // the superuser may write anything
    // On POSIX a rename needs write permission on the folder, not on the file it replaces, so a
    // read-only target has to be refused by a check of its own.
    chmod(path.c_str(), 0444);
    EXPECT_EQ(Save(path), 1);
    EXPECT_EQ(TempFolder::Read(path), "the old dungeon");
    const std::string locked = folder / "locked";
    std::filesystem::create_directory(locked);
    chmod(locked.c_str(), 0555);
    EXPECT_EQ(Save(locked + "/dungeon.txt"), 1);
    EXPECT_TRUE(std::filesystem::is_empty(locked));
    chmod(locked.c_str(), 0755);
  }
  // The superuser skips the block that makes the locked folder and so has one entry fewer.
  EXPECT_EQ(FilesIn(folder), geteuid() != 0 ? 3 : 2);  // old.txt and the folders
}

}  // namespace
