// The file lists of the front end over folders written for each case: the
// sample loaded as the game loads it gives the modules, saves and parties.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/media/MediaGlobals.h"
#include "game/shell/states/ProgStates.h"
#include "game/shell/load/ShellDiscovery.h"
#include "game/shell/load/ShellLoad.h"
#include "game/shell/screens/ShellMenuList.h"
#include "game/shell/load/ShellNewGame.h"
#include "game/shell/screens/ShellPartyMaker.h"
#include "game/shell/tests/ShellFixture.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "platform/PlatformSurface.h"
#include "support/tests/TestFifo.h"
#include "support/utilMaths.h"

namespace {

// Gives each test an installation folder of its own with the sample dungeon loaded. The tests name
// files both by relative path and through installation->Folder(), and count on the two meaning the
// same place.
class ShellDiscoveryTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    installation = std::make_unique<ShellInstallation>();
    // Counted before the sample is loaded, so that a test which closes the game can expect exactly
    // this number again.
    trackedBefore = TrackedCount();
    LoadSample(*installation, 3);
    // The lists below are made of the files each test writes.
    std::filesystem::remove("Modules/Sample.VYR");
  }
  // The base fixture is torn down while the installation still exists; the folder goes last.
  void TearDown() override {
    ShellFixture::TearDown();
    installation.reset();
  }

  // The loaded dungeon written as a module or saved game under another
  // name, quest number or description.
  void WriteModule(const std::string& path, const char* name, int32_t quest) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // A failed ASSERT inside the lambda returns from the lambda only, so Renamed still puts the
    // module's own name back and the quest number below is still reset.
    Renamed(name, [&] {
      GameModule->questNumber = quest;
      ASSERT_EQ(GameModule->SaveModuleFile(path.c_str()), 0) << path;
    });
    // Back to 0, not to an earlier value: later writes count on the loaded module being no quest.
    GameModule->questNumber = 0;
  }
  // The description stays in the loaded module afterwards; only the name is restored.
  void WriteSave(const std::string& path, const char* name, const char* description) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    Renamed(name, [&] {
      SetText(GameModule->saveDescription, description);
      ASSERT_EQ(GameModule->SaveGameFile(path.c_str()), 0) << path;
    });
  }
  // Runs the write while the loaded module bears another name, then restores its own.
  template <typename Write>
  void Renamed(const char* name, Write write) {
    // Both names are copied because SetText frees the old text first. Callers may pass
    // GameModule->name itself, as the slot test does, and that pointer would be dangling by the
    // time it was read.
    const std::string own = GameModule->name, renamed = name;
    SetText(GameModule->name, renamed.c_str());
    write();
    SetText(GameModule->name, own.c_str());
  }
  // Frees and allocates under the module text category, so the module can later release the text
  // as its own and the tracked count stays even. The value must not point into the text being
  // replaced.
  static void SetText(char*& text, const char* value) {
    utilFree(text, VyrCategoryModuleText);
    utilStralloc(&text, value, VyrCategoryModuleText, "ShellDiscoveryTest", __func__, __LINE__);
  }
  // A BMP picture of the size.
  void WritePicture(const std::string& path, int32_t width, int32_t height) {
    PlatformSurface picture;
    picture.Create(width, height);
    const std::vector<unsigned char> bytes = picture.EncodeBMP();
    installation->Folder().Write(path, std::string(bytes.begin(), bytes.end()));
  }

  // The menu as text, with a "-" before each line that cannot be chosen: the heading "/" reads
  // "-/". An item without text gives an empty string.
  static std::vector<std::string> MenuLines() {
    std::vector<std::string> lines;
    for (int32_t i = 0; i < MenuList.MenuItemCount; ++i) {
      const MenuItem& item = MenuList.MenuItems[i];
      lines.push_back(std::string(item.selectable ? "" : "-") + (item.text ? item.text : ""));
    }
    return lines;
  }

  std::unique_ptr<ShellInstallation> installation;
  int trackedBefore = 0;
};

// Quests come first, the highest number on top, and the separator appears only when ordinary
// modules follow. The heading of the top folder is there even when it has no modules, as the last
// two cases show.
TEST_F(ShellDiscoveryTest, ModulesListByQuestThenFolder) {
  const struct {
    const char* what;
    std::vector<std::tuple<const char*, const char*, int32_t>> modules;  // path, name, quest
    std::vector<std::string> lines;
  } cases[] = {
      {"a subfolder",
       {{"Modules/Tower.VYR", "TOWER", 0}, {"Modules/Extra/Cave.VYR", "CAVE", 0}},
       {"-/", "TOWER", "-/EXTRA/", "CAVE"}},
      {"quests first, then a separator",
       {{"Modules/B.VYR", "BRIDGE", 0},
        {"Modules/Q2.VYR", "SECOND QUEST", 2},
        {"Modules/A.VYR", "ABBEY", 0},
        {"Modules/Q3.VYR", "THIRD QUEST", 3}},
       {"THIRD QUEST", "SECOND QUEST", "----------------------------------", "-/", "ABBEY",
        "BRIDGE"}},
      {"only quests, no separator",
       {{"Modules/Q2.VYR", "SECOND QUEST", 2}, {"Modules/Q3.VYR", "THIRD QUEST", 3}},
       {"THIRD QUEST", "SECOND QUEST", "-/"}},
      {"nothing", {}, {"-/"}},
  };
  for (const auto& c : cases) {
    // Clears the files of the case before, which would otherwise be listed again.
    std::filesystem::remove_all("Modules");
    for (const auto& [path, name, quest] : c.modules) WriteModule(path, name, quest);
    // Files that are no module of this game are passed over.
    installation->Folder().Write("Modules/Notes.VYR", "not a bundle");
    // A well-formed file of the wrong kind: the contents, not the ".VYR" ending, decide whether it
    // is a module.
    WriteSave("Modules/Extra.VYR", "A SAVE", "NAMED LIKE A MODULE");
    FindModuleFiles();
    std::vector<std::string> lines = MenuLines();
    // The separator line is the Part's 33 dashes.
    for (std::string& line : lines) {
      if (line == "-" + std::string(33, '-')) line = std::string(34, '-');
    }
    EXPECT_EQ(lines, c.lines) << c.what;
    FreeModuleFiles();
  }
  // Freeing must also clear the pointers, not just release the memory.
  EXPECT_EQ(MenuList.MenuItems, nullptr);
  EXPECT_EQ(Discovery.ModuleFileList.entries, nullptr);
}

// Slot 2 holds a save of another dungeon and slot 6 an unreadable file; both must look empty,
// which leaves slot 5 as the only one.
TEST_F(ShellDiscoveryTest, ASlotHoldsOnlyASaveOfThisDungeon) {
  WriteSave("Modules/Sample.SV2", "ANOTHER DUNGEON", "NOT OURS");
  WriteSave("Modules/Sample.SV5", GameModule->name, "OURS");
  installation->Folder().Write("Modules/Sample.SV6", "not a bundle");
  FindDungeonSaves();
  EXPECT_EQ(Discovery.SaveSlotLabels[2], nullptr);
  EXPECT_STREQ(Discovery.SaveSlotLabels[5], "OURS");
  EXPECT_EQ(Discovery.SaveSlotLabels[6], nullptr);
  EXPECT_FALSE(Discovery.NoSavedGames);
  EXPECT_EQ(Discovery.OnlySaveSlot, 5);
  EXPECT_EQ(Discovery.SelectedSaveSlot, 5);

  WriteSave("Modules/Sample.SV3", GameModule->name, "ALSO OURS");
  FindDungeonSaves();
  // With saves in 3 and 5 there is no single slot any more, so OnlySaveSlot is -1, while a slot is
  // still selected.
  EXPECT_EQ(Discovery.OnlySaveSlot, -1);
  EXPECT_EQ(Discovery.SelectedSaveSlot, 3);
}

TEST_F(ShellDiscoveryTest, SavesOfOneDungeonShareAHeading) {
  const std::string dungeon = GameModule->name;
  WriteSave("Modules/Sample.SV4", dungeon.c_str(), "SECOND");
  WriteSave("Modules/Sample.SV1", dungeon.c_str(), "FIRST");
  WriteSave("Modules/Deep/Other.SV0", "ANOTHER DUNGEON", "ELSEWHERE");
  // The tile count before the list is made, to show below that freeing the portraits gives back
  // exactly what was added.
  const int16_t portraits = GameModule->moduleTileCount;
  FindSaveFiles();
  // The saves are all written from the same loaded party, so the same member's name stands under
  // each of them.
  const std::string member = GameModule->party.members[0]->name;
  const std::vector<std::string> lines = {
      "-" + dungeon, "-DEFAULT PARTY", member, "-ANOTHER DUNGEON", "-ELSEWHERE", member,
      "-" + dungeon, "-FIRST",         member, "-SECOND",          member};
  // Rows count from 0 and include the headings, so the default party's member is row 2. SV4 was
  // written before SV1, yet FIRST is listed before SECOND.
  EXPECT_EQ(MenuLines(), lines);
  // The default party's member is chosen; the others' portraits joined the module's.
  EXPECT_EQ(Discovery.PartySlots[0], 2);
  EXPECT_EQ(Discovery.PartySlots[1], -1);
  EXPECT_GT(GameModule->moduleTileCount, portraits);
  EXPECT_GT(PartyRating, 0);
  EXPECT_EQ(Discovery.PartyEffectiveness,
            DiscoveryPartyEffectiveness(PartyRating, GameModule->rating));

  FreeSaveMenuItems();
  FreeSavePortraits();
  FreeSaveFiles();
  EXPECT_EQ(GameModule->moduleTileCount, portraits);
  // The default party lists the module's own champion, who must stay in the module when the list
  // is freed.
  EXPECT_NE(GameModule->party.members[0], nullptr);
  EXPECT_EQ(Discovery.ImportRowCount, 0);
  FreeSavePortraits();  // nothing more to give back
  EXPECT_EQ(GameModule->moduleTileCount, portraits);
}

// The party maker's start takes the chosen champions out of their parties;
// the rest of the list goes, and so does all of it when the game closes.
TEST_F(ShellDiscoveryTest, ThePartyMakersChampionsJoinTheNewGame) {
  // Row 2 of the list stands for this same record, so the test can follow the pointer into its new
  // slot.
  CharacterRecord* own = GameModule->party.members[0];
  WriteSave("Modules/Deep/Other.SV0", "ANOTHER DUNGEON", "ELSEWHERE");
  FindSaveFiles();
  // Rows 0 to 2 are the dungeon, its default party and the member; 3 to 5 are the same for the
  // written save. Row 5 is therefore the imported champion.
  ASSERT_EQ(Discovery.ImportRowCount, 6);
  const ImportRow other = Discovery.ImportRows[5];
  // For a champion's row, kind is the place in the saved party, which the next line uses as an
  // index.
  ASSERT_EQ(other.kind, 0);
  CharacterRecord* imported = Discovery.ImportPartyList.entries[other.entry]->party.members[0];
  // FindSaveFiles had put row 2 in this slot. Left there, the champion would be taken for slot 0
  // and slot 3 would find the place already empty.
  Discovery.PartySlots[0] = -1;
  Discovery.PartySlots[2] = 5;
  Discovery.PartySlots[3] = 2;
  InitMakeNewGameFromPartySlots();
  const PartyRecord& party = GameModule->party;
  EXPECT_EQ(party.members[0], nullptr);
  // The same pointers as before the start: champions are moved into the new party, not copied.
  EXPECT_EQ(party.members[2], imported);
  EXPECT_EQ(party.members[3], own);
  EXPECT_EQ(party.leader, nullptr);
  EXPECT_EQ(Shell.CurrentProgState, StateInDungeon);
  EXPECT_EQ(Discovery.ImportPartyList.count, 0);
  EXPECT_EQ(Media.SafeFont, nullptr);
  Vyr_DeInit(false);
  // The champions now belong to the game and the rest of the list is gone, so a record that
  // neither of them released would show here as a higher count.
  EXPECT_EQ(TrackedCount(), trackedBefore);
}

// Portraits must be 64 by 58 and colour sets 48 by 50; the pictures one row too tall and two
// columns too wide are left out. The 40-character name is cut to "..." and its last 29 characters,
// which with the leading space of a portrait line makes 33. An ending in capitals is accepted too.
TEST_F(ShellDiscoveryTest, PortraitsAndColourSetsOfTheirOwnSizes) {
  WritePicture("Portraits/Hero.bmp", 64, 58);
  WritePicture("Portraits/Tall.bmp", 64, 59);
  WritePicture("Portraits/Old/abcdefghijklmnopqrstuvwxyz0123456789ABCD.BMP", 64, 58);
  WritePicture("Colours/Red.bmp", 48, 50);
  WritePicture("Colours/Wide.bmp", 50, 50);
  FindPortFiles();
  EXPECT_EQ(MenuLines(), (std::vector<std::string>{"-/", " HERO", "-/OLD/",
                                                   " ...LMNOPQRSTUVWXYZ0123456789ABCD"}));
  FreePortFiles();
  FindColsFiles();
  EXPECT_EQ(MenuLines(), (std::vector<std::string>{"-/", "RED"}));
  FreeColsFiles();
  EXPECT_EQ(Discovery.ColourFileList.count, 0);
}

// Mended: a saved game, portrait or colour set that was a FIFO was opened
// and waited on for good. Each is passed over like a file that cannot be
// read, at once.
TEST_F(ShellDiscoveryTest, FifosAmongTheFilesAreNeitherWaitedOnNorListed) {
  WriteSave("Modules/Sample.SV5", GameModule->name, "OURS");
  WritePicture("Portraits/Hero.bmp", 64, 58);
  WritePicture("Colours/Red.bmp", 48, 50);
  const TempFolder& folder = installation->Folder();
  const TestFifo slot(folder / "Modules/Sample.SV1");
  const TestFifo party(folder / "Modules/Pipe.SV0");
  const TestFifo portrait(folder / "Portraits/Pipe.bmp");
  const TestFifo colours(folder / "Colours/Pipe.bmp");
  // Without this check the test would pass for nothing where a FIFO could not be created.
  for (const TestFifo* fifo : {&slot, &party, &portrait, &colours}) ASSERT_TRUE(fifo->Made());

  FindDungeonSaves();
  EXPECT_EQ(Discovery.SaveSlotLabels[1], nullptr);
  EXPECT_EQ(Discovery.OnlySaveSlot, 5);
  FindSaveFiles();
  const std::string dungeon = GameModule->name;
  const std::string member = GameModule->party.members[0]->name;
  // The default party and the save stand next to each other here and share one heading; in
  // SavesOfOneDungeonShareAHeading another dungeon lies between them and the name appears twice.
  EXPECT_EQ(MenuLines(), (std::vector<std::string>{"-" + dungeon, "-DEFAULT PARTY", member, "-OURS", member}));
  FreeSaveMenuItems();
  FreeSavePortraits();
  FreeSaveFiles();
  FindPortFiles();
  EXPECT_EQ(MenuLines(), (std::vector<std::string>{"-/", " HERO"}));
  FreePortFiles();
  FindColsFiles();
  EXPECT_EQ(MenuLines(), (std::vector<std::string>{"-/", "RED"}));
  FreeColsFiles();
  // Checked once all the listings are done, since any of them could have been the one to wait.
  for (const TestFifo* fifo : {&slot, &party, &portrait, &colours}) EXPECT_FALSE(fifo->Rescued());
}

// Copies the starter folders into the test's own installation. The expected names are written out,
// so adding or renaming a starter picture means changing them here.
TEST_F(ShellDiscoveryTest, TheStarterPortraitsAndColourSetsAreAllListed) {
  for (const char* folder : {"Portraits", "Colours"}) {
    std::filesystem::copy(std::string(VYR_TEST_INSTALLATION) + "/" + folder, folder);
  }
  FindPortFiles();
  EXPECT_EQ(MenuLines(), (std::vector<std::string>{"-/", " HASKEL", " ISOLDE", " TORVIN", " WREN"}));
  FreePortFiles();
  FindColsFiles();
  EXPECT_EQ(MenuLines(), (std::vector<std::string>{"-/", "CYAN", "ORANGE", "PURPLE", "SILVER"}));
  FreeColsFiles();
}

TEST(ShellDiscoveryRules, KeysLabelsAndEffectiveness) {
  // A key is in capitals with backslashes, and a double one stands before the file's name. In
  // ASCII the backslash (92) comes after "E" (69), so a plain comparison would put the subfolder
  // EXTRA before TOWER; DiscoveryCompareKeys must not.
  EXPECT_EQ(DiscoverySortKey("Modules/Extra/", "Cave"), "MODULES\\EXTRA\\\\CAVE");
  EXPECT_EQ(DiscoverySortKey("Modules\\", "Tower"), "MODULES\\\\TOWER");
  // The label drops the root folder and turns both kinds of separator into "/".
  EXPECT_EQ(DiscoveryFolderLabel("Modules/", "Modules/Extra\\Deep/"), "/EXTRA/DEEP/");
  // A folder's own entries come before its subfolders'.
  EXPECT_LT(DiscoveryCompareKeys("MODULES\\\\TOWER", "MODULES\\EXTRA\\\\"), 0);
  EXPECT_EQ(DiscoveryCompareKeys("ABC", "abc"), 0);
  // 500.9 of 800 is about 62.6 percent and gives 62: the result is cut, not rounded. A module
  // rating of 0 gives 0 instead of a division by zero.
  EXPECT_EQ(DiscoveryPartyEffectiveness(500.9, 800), 62);
  EXPECT_EQ(DiscoveryPartyEffectiveness(500, 0), 0);
}

}  // namespace
