// The fixture text of every section and every kind of item, loaded against
// the starter installation as the editor loads it and written again. The
// fixture is laid out as the writer writes it, so it comes back unchanged.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "data/VyrData.h"
#include "data/VyrDataInit.h"
#include "data/VyrDataNullHost.h"
#include "editor/textwriter/EditDungeonTextLoad.h"
#include "editor/textwriter/VyrTextWriter.h"
#include "module/VyrModule.h"
#include "module/save/VyrModuleDump.h"
#include "support/tests/TempFolder.h"
#include "support/utilMemory.h"

namespace {

// Loads a fixture dungeon text through the editor's loader, writes it back and checks the text,
// the module in memory and, in some tests, a second load. Before each test the fixture class fills
// a catalogue from the test installation and compiles the text into one module. Tests that need a
// save with items left out go through a helper that writes to a temporary folder and returns the
// text, while the exact comparison asks the writer for the text directly. A test that reads its
// output back must first drop the module it holds, since both would share the catalogue.
const std::string fixturePath = std::string(VYR_TEST_DATA_DIR) + "/allkinds.txt";

// The lines of a section: its header block, its body and the blank line
// that ends it, up to the next header block or the end.
std::string Section(const std::string& text, const std::string& title) {
  // A star line is 81 characters with its newline. Two of them stand above a title, and the start
  // wanted is the upper one.
  const std::string star = "/" + std::string(78, '*') + "/\n";
  const size_t header = text.find("\n[" + title + "]\n");
  if (header == std::string::npos) return "(no [" + title + "])";
  // The inner search finds the star line just above the title, and the -1 makes the outer one look
  // strictly before it. With star lines at 1000 and 1100 and the header's newline at 1180, the
  // inner gives 1100 and the outer, searching back from 1099, gives 1000.
  const size_t start = text.rfind(star, text.rfind(star, header) - 1);
  // Searching from the title skips the section's own star lines, so the next hit opens the
  // following section. The last section has none and runs to the end of the text.
  const size_t end = text.find(star, header);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Matches whole lines only. The newline put in front lets the first line match too, and a last
// line without a newline is not found.
bool HasLine(const std::string& text, const std::string& line) {
  return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

class VyrTextWriterAllKindsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip here also keeps the test body from running, so no test meets the null module.
    if (!std::filesystem::exists(std::string(VYR_TEST_INSTALLATION) + "/Data/Objects.dat")) {
      GTEST_SKIP() << "no test installation (vyrtool mkdata " << VYR_TEST_INSTALLATION << ")";
    }
    // The fixture names its pictures and sounds relative to its folder.
    ASSERT_EQ(chdir(VYR_TEST_DATA_DIR), 0);
    ASSERT_EQ(InitAll(*data, VYR_TEST_INSTALLATION), 0);
    module = Loaded(fixturePath);
  }
  void TearDown() override { std::filesystem::current_path(startFolder); }

  // Failures are recorded with EXPECT because an ASSERT cannot be used in a function that returns
  // a value. The caller gets the module even after a failed load.
  utilTrackedPtr<VyrModule> Loaded(const std::string& path) {
    utilTrackedPtr<VyrModule> loaded(
        utilNewTracked<VyrModule>("test", "Loaded", __LINE__, data.get(), uint8_t{0}));
    EXPECT_EQ(EditLoadDungeonText(*loaded, path.c_str()), 0);
    EXPECT_EQ(loaded->compileCriticals, 0);
    return loaded;
  }

  // Gives 0 when no live item has the name, as item numbers start at 1. An object of -1 marks an
  // unused record.
  int16_t ItemNamed(const char* identifier) const {
    for (int16_t item = 1; item < ItemTableSize; ++item) {
      const char* own = module->items[item].identifier;
      if (module->items[item].object != -1 && own != nullptr && strcmp(own, identifier) == 0) return item;
    }
    return 0;
  }

  // Saves without the named items and answers the text written.
  std::string SavedWithout(std::vector<int16_t> pile) {
    // Each call overwrites the same file, so a test that reads w1.txt back gets the last save.
    const std::string path = folder / "w1.txt";
    EXPECT_EQ(SaveModuleText(*module, path.c_str(), static_cast<int32_t>(pile.size()), pile.data()), 0);
    return TempFolder::Read(path);
  }

  // Taken when the fixture object is built, before SetUp changes the folder, so that TearDown can
  // go back to it.
  const std::filesystem::path startFolder = std::filesystem::current_path();
  // Declared before the module because members are destroyed in reverse order: the module goes
  // first, while the catalogue it points to still exists.
  utilTrackedPtr<VyrData> data{utilNewTracked<VyrData>("test", "data", __LINE__, VyrDataNullHost::Callbacks())};
  utilTrackedPtr<VyrModule> module;
  TempFolder folder;
};

TEST_F(VyrTextWriterAllKindsTest, TheFixtureIsWrittenExactlyAsItIs) {
  const std::string fixture = TempFolder::Read(fixturePath);
  const std::string written = SMTModuleText(*module);
  // Comparing by section first makes a failure show the section at fault. The whole comparison
  // after it also covers the order of the sections.
  for (const char* title :
       {"Main Data", "Description", "Text Strings", "New - Sounds", "New - Playlists", "New - Bitmaps",
        "New - Animations", "New - Wallsets", "New - Methods", "New - Spells", "New - Objects",
        "Audio - Party", "Audio - Runes", "Audio - Misc", "Graphics - Menus", "Graphics - Fonts",
        "Graphics - Utility", "Graphics - Entrance", "Graphics - Interface", "Graphics - Inventory",
        "Graphics - Inventory Boxes", "Graphics - Misc", "Characters", "Party", "Layout", "Items",
        "Hint Oracle - Monsters", "Hint Oracle - Locations", "Hint Oracle - Objects",
        "End Game Text - Win First Time", "End Game Text - Win Repeat", "End Game Text - Lose Dead",
        "End Game Text - Lose Time"}) {
    EXPECT_EQ(Section(written, title), Section(fixture, title));
  }
  EXPECT_EQ(written, fixture);
}

TEST_F(VyrTextWriterAllKindsTest, AQuestModuleKeepsItsNumberInFrontOfItsName) {
  EXPECT_EQ(module->questNumber, 12);
  EXPECT_STREQ(module->name, "The Pit");
  const std::string text = SavedWithout({});
  // The number is padded to four digits between the prefix and the name: 12 and "The Pit" give
  // VYRQ0012The Pit, which the load splits again.
  EXPECT_TRUE(HasLine(text, "NAME.............=(VYRQ0012The Pit)"));
  module.reset();  // the catalogue takes one module at a time
  const utilTrackedPtr<VyrModule> again = Loaded(folder / "w1.txt");
  EXPECT_EQ(again->questNumber, 12);
  EXPECT_STREQ(again->name, "The Pit");
}

TEST_F(VyrTextWriterAllKindsTest, PartyMembersCloseUpWhenReadBack) {
  PartyRecord& party = module->party;
  ASSERT_NE(party.members[1], nullptr);
  ASSERT_EQ(party.members[2], nullptr);
  // Moves the second member to the third place and leaves a gap. The old place is cleared so that
  // one record does not stand in two.
  party.members[2] = party.members[1];
  party.members[1] = nullptr;
  const std::string text = SavedWithout({});
  EXPECT_NE(text.find("\n[Party]\nCHARACTER_ARDEN\nCHARACTER_DOREK\n\n"), std::string::npos);
  module.reset();  // the catalogue takes one module at a time
  const utilTrackedPtr<VyrModule> again = Loaded(folder / "w1.txt");
  ASSERT_NE(again->party.members[0], nullptr);
  ASSERT_NE(again->party.members[1], nullptr);
  EXPECT_STREQ(again->party.members[0]->name, "Arden");
  EXPECT_STREQ(again->party.members[1]->name, "Dorek");
  EXPECT_EQ(again->party.members[2], nullptr);
}

TEST_F(VyrTextWriterAllKindsTest, ASaveWithoutPiledItemsChangesNothingInTheModule) {
  const std::string before = DumpModule(*module);
  const std::string text = SavedWithout({ItemNamed("chest_key"), ItemNamed("door1"), ItemNamed("door_open"),
                                         ItemNamed("arrow_2")});
  // The pile applies to one save only: the dump is unchanged and no exclusion list stays behind in
  // the module.
  EXPECT_EQ(DumpModule(*module), before);
  EXPECT_EQ(module->writerExclusions, nullptr);
  EXPECT_EQ(text.find("chest_key\t"), std::string::npos);
  EXPECT_EQ(text.find("\ndoor1\t"), std::string::npos);
  // Whole lines are compared, so the chest must have no HOLDS at all, the quiver must list arrow_1
  // without arrow_2, and a trigger without a target must say NULL.
  EXPECT_TRUE(HasLine(text, "troll_chest\tCONTAINER_CHEST\t\t\t-1\t-1\t-1\tNORTHWEST"));
  EXPECT_TRUE(HasLine(text, "quiver\tCONTAINER_QUIVER\t\t\t4\t4\t0\tNORTHEAST\tHOLDS=(arrow_1)"));
  EXPECT_TRUE(HasLine(text, "relay_number\tWALLITEM_RELAY\t\t7\t2\t0\tSOUTH\t\t"
                            "CONDITION=(NUMBER:1,GREATER_THAN,NUMBER:1)\tACTION=(ACTIVATE)\tTARGET=(NULL)"));
  // Other mentions of a piled item stay: the condition still names what it reads.
  const int16_t counter = ItemNamed("counter");
  const std::string kept = SavedWithout({counter});
  EXPECT_NE(kept.find("CONDITION=(VALUE:counter,"), std::string::npos);
}

TEST_F(VyrTextWriterAllKindsTest, ItemsWithoutIdentifierAreWrittenUnderANameAndReadBack) {
  // A placed item, a carried container and the item it holds, all unnamed.
  std::vector<int16_t> unnamed;
  for (const char* name : {"beetle", "troll_chest", "chest_key", "arrow_1"}) {
    // Looked up while the name still exists; afterwards only the number kept in the list finds the
    // item.
    const int16_t item = ItemNamed(name);
    ASSERT_NE(item, 0) << name;
    utilFree(module->items[item].identifier, VyrCategoryItemData);
    // The freed pointer must be cleared, or the writer and the module's own cleanup would use it
    // again.
    module->items[item].identifier = nullptr;
    unnamed.push_back(item);
  }
  const std::string before = DumpModule(*module);
  const std::string text = SavedWithout({});
  EXPECT_EQ(DumpModule(*module), before);
  // The names the writer makes up go into the text alone, and the items stay unnamed in memory.
  for (const int16_t item : unnamed) EXPECT_EQ(module->items[item].identifier, nullptr);
  EXPECT_EQ(("\n" + text).find("\nNULL\t"), std::string::npos);
  EXPECT_NE(text.find("HOLDS=(refxx250250-"), std::string::npos);
  EXPECT_NE(text.find("CARRYING=(refxx250250-"), std::string::npos);

  // Counted before the module is dropped. The items come back under made-up names, so the number
  // of live records is what can be compared: a lost or doubled item changes it.
  int itemsBefore = 0;
  for (const ItemRecord& record : module->items) itemsBefore += record.object != -1 ? 1 : 0;
  module.reset();  // the catalogue takes one module at a time
  const utilTrackedPtr<VyrModule> again = Loaded(folder / "w1.txt");
  int itemsAfter = 0;
  for (const ItemRecord& record : again->items) itemsAfter += record.object != -1 ? 1 : 0;
  EXPECT_EQ(itemsAfter, itemsBefore);
}

}  // namespace
