// The map view without its window, on the starter installation: opening,
// saving and the questions on the way, the mouse on the map, the quick-edit
// entries and the rules of the commands.
#include "editor/core/map/EditMapModel.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "editor/core/VyrEditCommon.h"
#include "editor/core/app/VyrEditCommands.h"
#include "editor/core/checks/EditErrorLog.h"
#include "editor/core/map/VyrEditArrows.h"
#include "editor/core/map/VyrEditFiles.h"
#include "editor/core/map/VyrEditMapGeometry.h"
#include "editor/core/tests/EditCoreFixture.h"
#include "editor/core/tests/EditMapModelFixture.h"
#include "editor/textwriter/VyrEditIdentifiers.h"
#include "module/VyrModule.h"
#include "support/tests/TempFolder.h"
#include "support/tests/TestFifo.h"
#include "support/utilVersion.h"

namespace {

TEST_F(EditMapModelTest, OpeningNamesTheFileInTheTitleAndDrawsTheFirstLevel) {
  EXPECT_EQ(view->TitleText(), "Vyrhold Editor V" VYR_VERSION);
  prompt.files = {sample};
  view->OnFileOpen();
  ASSERT_NE(view->module, nullptr);
  EXPECT_EQ(prompt.requests.at(0).title, "Open Vyr text file");
  EXPECT_EQ(view->TitleText(), "Vyrhold Editor V" VYR_VERSION " [Sample.txt]");
  EXPECT_EQ(view->recentFiles, std::vector<std::string>{sample});
  EXPECT_EQ(view->modified, 0);
  const LevelRecord* level = view->module->levels[0];
  EXPECT_EQ(view->tileSize, 32);
  EXPECT_EQ(view->mapWidth, 32 * (level->width - 10) + 72);
  EXPECT_EQ(view->mapHeight, 32 * (level->height - 10) + 72);
  EXPECT_TRUE(view->ViewMessage().empty());
  // The sample compiles clean, so Verify has nothing to announce.
  EXPECT_TRUE(prompt.shown.empty());
  // Every item has an identifier, and that is no change.
  for (int slot = 1; slot < ItemTableSize; ++slot) {
    if (view->module->items[slot].object == -1) continue;
    EXPECT_NE(view->module->items[slot].identifier, nullptr) << slot;
  }

  // A click on an empty open tile makes it wall, and the title shows the change.
  const Cell open = Find([](bool solid, const std::vector<int32_t>& kinds) { return !solid && kinds.empty(); });
  ASSERT_GE(open.x, 0);
  Hover(open);
  EXPECT_EQ(view->hoveredX, open.x);
  EXPECT_TRUE(view->tileShow);
  EXPECT_GT(view->tilePictureWidth, 0);
  view->OnLButtonDown();
  EXPECT_TRUE(Solid(open));
  EXPECT_EQ(view->modified, 1);
  EXPECT_EQ(view->titleUpdates, 1);
  EXPECT_EQ(view->TitleText(), "Vyrhold Editor V" VYR_VERSION " [Sample.txt *]");
}

TEST_F(EditMapModelTest, FilesThatCannotBeOpenedLeaveNoDungeon) {
  prompt.files = {folder.Write("notes.dat", "x")};
  view->OnFileOpen();  // not a text: ignored
  EXPECT_EQ(view->module, nullptr);
  EXPECT_TRUE(prompt.shown.empty());
  prompt.files = {folder / "missing.txt"};
  view->OnFileOpen();
  EXPECT_EQ(view->module, nullptr);
  ASSERT_EQ(prompt.Texts(), std::vector<std::string>{"Could not open requested file."});
  EXPECT_EQ(prompt.shown[0].caption, "Vyr Editor - Error");
  EXPECT_EQ(view->ViewMessage().size(), 7u);
  EXPECT_STREQ(view->ViewMessage()[0].text, "Select \"File \\ Open\" to select a dungeon to edit.");

  // Mended: a text that was a FIFO was waited on for good.
  const TestFifo fifo(folder / "Pipe.txt");
  ASSERT_TRUE(fifo.Made());
  prompt.shown.clear();
  prompt.files = {folder / "Pipe.txt"};
  view->OnFileOpen();
  EXPECT_EQ(view->module, nullptr);
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"Could not open requested file."});
  EXPECT_FALSE(fifo.Rescued());
}

TEST_F(EditMapModelTest, ANewDungeonSavesThroughSaveAsAndBacksUpEverySave) {
  view->OnFileNew();
  ASSERT_NE(view->module, nullptr);
  EXPECT_EQ(view->path, "NewDungeon.txt");
  EXPECT_EQ(view->TitleText(), "Vyrhold Editor V" VYR_VERSION " [New Dungeon]");
  const std::string date = view->module->date;
  EXPECT_EQ(date.substr(date.size() - 5, 1), " ");  // "MONTH YEAR"

  const std::string castle = folder / "Castle.txt";
  prompt.files = {castle};
  EXPECT_TRUE(view->SaveFile());
  ASSERT_EQ(prompt.requests.size(), 1u);
  EXPECT_EQ(prompt.requests[0].title, "Save Vyr text file");
  EXPECT_TRUE(prompt.requests[0].save);
  EXPECT_EQ(view->path, castle);
  EXPECT_EQ(view->TitleText(), "Vyrhold Editor V" VYR_VERSION " [Castle.txt]");
  EXPECT_FALSE(std::filesystem::exists(folder / "Castle.bak"));  // nothing to back up yet
  const std::string first = TempFolder::Read(castle);

  ChangeSomething();
  EXPECT_TRUE(view->SaveFile());
  EXPECT_EQ(prompt.requests.size(), 1u);  // a named dungeon saves without asking
  EXPECT_EQ(view->modified, 0);
  EXPECT_EQ(TempFolder::Read(folder / "Castle.bak"), first);
  EXPECT_NE(TempFolder::Read(castle), first);
}

TEST_F(EditMapModelTest, AFailedSaveKeepsTheChangesMarkAndTheFile) {
  Open(sample);
  ChangeSomething();
  // Save As into a folder that does not exist: the old path stays.
  prompt.files = {folder / "missing/Castle.txt"};
  EXPECT_FALSE(view->SaveFileAs());
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"Could not save file."});
  EXPECT_EQ(prompt.shown[0].caption, "Vyr Editor - Save File");
  EXPECT_EQ(prompt.shown[0].icon, EditPromptIcon::Error);
  EXPECT_EQ(view->path, sample);
  EXPECT_EQ(view->TitleText(), "Vyrhold Editor V" VYR_VERSION " [Sample.txt *]");

  // A file that cannot be replaced: read-only.
  const std::string original = TempFolder::Read(sample);
  if (geteuid() != 0) {  // the superuser may write anything
    chmod(sample.c_str(), 0444);
    view->path = sample;
    prompt.shown.clear();
    EXPECT_FALSE(view->SaveFile());
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"Could not save file."});
    EXPECT_EQ(view->modified, 1);
    chmod(sample.c_str(), 0644);
    view->path = sample;
  }
  EXPECT_EQ(TempFolder::Read(sample), original);

  // Asked whether to save before closing, the failure keeps the dungeon.
  prompt.answers = {EditPromptAnswer::Yes};
  prompt.files = {folder / "missing/Other.txt"};
  EXPECT_FALSE(view->CheckForUnsavedChanges());
  EXPECT_NE(view->module, nullptr);
}

// Mended: Save As onto a FIFO hung the editor in the backup's read, onto a
// link to /dev/zero filled its memory and lost the dungeon; a folder was
// "Could not save file." after the backup. Save and Save As refuse what is
// no file with one message naming it and why, before anything is written;
// the dungeon stays open with its changes and its path.
TEST_F(EditMapModelTest, SaveAndSaveAsRefuseWhatIsNoFileBeforeAnythingIsWritten) {
  Open(sample);
  ChangeSomething();
  const TestFifo fifo(folder / "pipe");
  ASSERT_TRUE(fifo.Made());
  std::filesystem::create_directory(folder / "place");
  const struct {
    const char* name;
    const char* linkTo;  // null: made below
    const char* reason;
  } targets[] = {
      {"Pipe.txt", "pipe", "it is a symbolic link to a FIFO"},
      {"Zero.txt", "/dev/zero", "it is a symbolic link to a device"},
      {"Place.txt", "place", "it is a symbolic link to a folder"},
      {"Nowhere.txt", "gone.txt", "it is a symbolic link to \"gone.txt\", which does not exist"},
      {"Folder.txt", nullptr, "it is a folder"},
      {"pipe", nullptr, "it is a FIFO"},
  };
  std::filesystem::create_directory(folder / "Folder.txt");
  for (const auto& t : targets) {
    const std::string target = folder / t.name;
    if (t.linkTo != nullptr) {
      ASSERT_EQ(symlink(t.linkTo, target.c_str()), 0) << t.name;
    }
  }
  for (const bool saveAs : {true, false}) {
    for (const auto& t : targets) {
      SCOPED_TRACE(std::string(t.name) + (saveAs ? " by Save As" : " by Save"));
      const std::string target = folder / t.name;
      prompt.shown.clear();
      view->path = saveAs ? sample : target;
      prompt.files = {target};
      EXPECT_FALSE(saveAs ? view->SaveFileAs() : view->SaveFile());
      EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"Cannot save the dungeon to\n\"" + target + "\":\n" +
                                                         t.reason + "."});
      EXPECT_EQ(prompt.shown[0].caption, "Vyr Editor - Save File");
      EXPECT_EQ(prompt.shown[0].icon, EditPromptIcon::Error);
      EXPECT_EQ(view->modified, 1);
      EXPECT_EQ(view->path, saveAs ? sample : target);
      EXPECT_FALSE(std::filesystem::exists(EditBackupName(target)));
    }
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder / "place"));
  EXPECT_TRUE(std::filesystem::is_directory(folder / "Folder.txt"));
  EXPECT_FALSE(fifo.Rescued());
  EXPECT_NE(view->module, nullptr);
}

// Mended: a backup that could not be made was passed over in silence. It
// now stops the save, naming the backup; the file and the backup's place
// stay as they were, the dungeon open with its changes.
TEST_F(EditMapModelTest, ABackupThatCannotBeMadeStopsTheSave) {
  Open(sample);
  ChangeSomething();
  const std::string original = TempFolder::Read(sample);
  const std::string backup = EditBackupName(sample);
  const struct {
    const char* what;
    std::function<void()> make;
    const char* reason;
  } backups[] = {
      {"a link to nothing", [&] { symlink("gone.bak", backup.c_str()); },
       "it is a symbolic link to \"gone.bak\", which does not exist"},
      {"a FIFO", [&] { mkfifo(backup.c_str(), 0644); }, "it is a FIFO"},
      {"a folder", [&] { std::filesystem::create_directory(backup); }, "it is a folder"},
  };
  for (const auto& b : backups) {
    SCOPED_TRACE(b.what);
    std::filesystem::remove_all(backup);
    b.make();
    prompt.shown.clear();
    EXPECT_FALSE(view->SaveFile());
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"Cannot make the backup\n\"" + backup + "\":\n" + b.reason +
                                                       ".\n\nThe dungeon was not saved."});
    EXPECT_EQ(view->modified, 1);
    EXPECT_EQ(TempFolder::Read(sample), original);
  }
  std::filesystem::remove_all(backup);
  EXPECT_TRUE(view->SaveFile());
  EXPECT_EQ(TempFolder::Read(backup), original);
}

// A key that a release trigger keeps lies on no tile until the plate hands
// it out: saved and opened again, the dungeon still has it.
TEST_F(EditMapModelTest, SavingKeepsTheKeyAReleaseTriggerKeeps) {
  std::string text = TempFolder::Read(sample);
  const std::string plate = "hall_plate\t";
  const size_t after = text.find('\n', text.find("\n" + plate)) + 1;
  text.insert(after,
              "gift_plate\tFLOORITEM_PLATE\t2\t3\t0\tOPBY=(PARTY)\tACTION=(RELEASE)\tTARGET=(gift)\n"
              "gift\tMISC_KEY_IRON\t-1\t-1\t-1\tNORTHWEST\n");
  const std::string kept = folder.Write("Kept.txt", text);
  const auto keyAndPlate = [this] {
    int16_t key = 0;
    int16_t giver = 0;
    for (int16_t item = 1; item < ItemTableSize; ++item) {
      const ItemRecord& record = view->module->items[item];
      if (record.object == -1 || record.identifier == nullptr) continue;
      if (std::string(record.identifier) == "gift") key = item;
      if (std::string(record.identifier) == "gift_plate") giver = item;
    }
    return std::make_pair(key, giver);
  };
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Open(kept);
    EXPECT_TRUE(view->verifyShown.empty());
    const auto [key, giver] = keyAndPlate();
    ASSERT_NE(key, 0);
    ASSERT_NE(giver, 0);
    EXPECT_EQ(view->module->ItemTrigger(giver)->targets[0], key);
    ChangeSomething();
    EXPECT_TRUE(view->SaveFile());
  }
}

// --- Items on no tile that other items name ---------------------------------------

// The number of the item with the identifier, 0 when none has it.
int16_t ItemNamed(const VyrModule& module, const std::string& identifier) {
  for (int16_t item = 1; item < ItemTableSize; ++item) {
    const ItemRecord& record = module.items[item];
    if (record.object != -1 && record.identifier != nullptr && identifier == record.identifier) return item;
  }
  return 0;
}

// The rows of every list of findings shown, as their texts.
std::vector<std::vector<std::string>> ShownRows(const RecordingMapModel& view) {
  std::vector<std::vector<std::string>> rows;
  for (const EditVerifyList& list : view.verifyShown) {
    for (const EditVerifyRow& row : list.rows) rows.push_back(EditVerifyRowTexts(row));
  }
  return rows;
}

// Mended: a door on no tile that a plate names was left out of the saved
// text, which then named a door it did not define. Saved, it is kept on no
// tile just before the plate; opened again it gives the same findings, and
// saved again the same bytes.
TEST_F(EditMapModelTest, SavingKeepsADoorOnNoTileThatAPlateNames) {
  std::string text = TempFolder::Read(sample);
  const std::string placed = "door_west\tDOOR_WOODEN\t6\t2\t0";
  ASSERT_NE(text.find(placed), std::string::npos);
  text.replace(text.find(placed), placed.size(), "door_west\tDOOR_WOODEN\t1\t-1\t0");
  Open(folder.Write("Off.txt", text));
  const auto findings = ShownRows(*view);
  ASSERT_EQ(view->verifyShown.size(), 1u);
  ASSERT_EQ(view->verifyShown[0].rows.size(), 1u);
  EXPECT_EQ(view->verifyShown[0].rows[0].reference, "door_west");
  std::vector<std::string> saved;
  for (const char* name : {"First.txt", "Second.txt"}) {
    SCOPED_TRACE(name);
    prompt.files = {folder / name};
    EXPECT_TRUE(view->SaveFileAs());
    saved.push_back(TempFolder::Read(folder / name));
    view->verifyShown.clear();
    Open(folder / name);
    EXPECT_EQ(ShownRows(*view), findings);
    const int16_t door = ItemNamed(*view->module, "door_west");
    ASSERT_NE(door, 0);
    EXPECT_EQ(view->module->ItemTrigger(ItemNamed(*view->module, "hall_plate"))->targets[0], door);
  }
  EXPECT_EQ(saved[0], saved[1]);
  const size_t door = saved[0].find("\ndoor_west\t");
  ASSERT_NE(door, std::string::npos);
  const size_t next = saved[0].find('\n', door + 1);
  EXPECT_EQ(saved[0].substr(door + 1, next - door - 1), "door_west\tDOOR_WOODEN\t\t\t\t-1\t-1\t-1\t\t\tSTATE=(CLOSED)");
  EXPECT_EQ(saved[0].substr(next + 1, 11), "hall_plate\t");
}

// A deleted chest takes what it held with it; what it held, left behind on
// no tile where nothing holds or names it, is left out as before. Either way
// the saved text is the one saved before the delete without those lines.
TEST_F(EditMapModelTest, ADeletedFilledChestIsSavedWithoutWhatItHeld) {
  for (const bool leftBehind : {false, true}) {
    SCOPED_TRACE(leftBehind);
    Open(sample);
    prompt.files = {folder / "Before.txt"};
    ASSERT_TRUE(view->SaveFileAs());
    std::string expected = TempFolder::Read(folder / "Before.txt");
    for (const char* gone : {"\nguard_sword\t", "\nguard_mail\t", "\nguard_chest\t"}) {
      const size_t line = expected.find(gone);
      ASSERT_NE(line, std::string::npos) << gone;
      expected.erase(line, expected.find('\n', line + 1) - line);
    }
    const int16_t chest = ItemNamed(*view->module, "guard_chest");
    ASSERT_NE(chest, 0);
    if (leftBehind) {
      int16_t* contents = view->module->items[chest].Standard()->contents;
      for (int i = 0; i < view->module->ItemObject(chest)->capacity; ++i) contents[i] = 0;
    }
    Hover(Cell{13 + LevelBorder, 4 + LevelBorder});
    prompt.answers.assign(4, EditPromptAnswer::Yes);
    view->OnEditDelete();
    EXPECT_EQ(ItemNamed(*view->module, "guard_chest"), 0);
    EXPECT_EQ(ItemNamed(*view->module, "guard_sword") != 0, leftBehind);
    prompt.files = {folder / "After.txt"};
    ASSERT_TRUE(view->SaveFileAs());
    EXPECT_EQ(TempFolder::Read(folder / "After.txt"), expected);
  }
}

TEST_F(EditMapModelTest, UnsavedChangesAreAskedAboutBeforeTheDungeonGoes) {
  EXPECT_TRUE(view->CheckForUnsavedChanges());  // nothing loaded
  Open(sample);
  EXPECT_TRUE(view->CheckForUnsavedChanges());  // nothing changed
  EXPECT_TRUE(prompt.shown.empty());
  ChangeSomething();
  VyrModule* const changed = view->module;

  prompt.answers = {EditPromptAnswer::Cancel};
  view->OnFileNew();
  EXPECT_EQ(view->module, changed);
  ASSERT_EQ(prompt.shown.size(), 1u);
  EXPECT_EQ(prompt.shown[0].caption, "Vyr Editor");
  EXPECT_EQ(prompt.shown[0].text, "Changes to the dungeon have not been saved.\n\nDo you want to save the changes?");
  EXPECT_EQ(prompt.shown[0].icon, EditPromptIcon::Warning);

  // Yes always asks for a name, even for a named file; cancelling it keeps the dungeon.
  prompt.answers = {EditPromptAnswer::Yes};
  view->OnFileOpen();
  EXPECT_EQ(view->module, changed);
  ASSERT_EQ(prompt.requests.size(), 2u);
  EXPECT_EQ(prompt.requests[1].title, "Save Vyr text file");
  EXPECT_EQ(prompt.requests[1].name, sample);

  prompt.answers = {EditPromptAnswer::Yes};
  prompt.files = {folder / "Saved.txt"};
  EXPECT_TRUE(view->CheckForUnsavedChanges());
  EXPECT_TRUE(std::filesystem::exists(folder / "Saved.txt"));
  EXPECT_EQ(view->path, folder / "Saved.txt");

  ChangeSomething();
  prompt.answers = {EditPromptAnswer::No};
  EXPECT_TRUE(view->CheckForUnsavedChanges());
}

TEST_F(EditMapModelTest, ADungeonOpenedAgainLoadsAsTheFirstTime) {
  auto errors = [] {
    EditLogEntry* const* entries = nullptr;
    int32_t count = 0;
    int32_t errorCount = 0;
    int32_t warningCount = 0;
    EditGetLogs(&entries, &count, &errorCount, &warningCount);
    return errorCount;
  };
  // The fixture adds resources of every kind to the catalogue.
  Open("allkinds.txt");
  const int32_t first = errors();
  const int32_t levels = view->module->levelCount;
  Open("allkinds.txt");
  EXPECT_EQ(errors(), first);
  EXPECT_EQ(view->module->levelCount, levels);
  view->OnFileNew();
  EXPECT_EQ(errors(), 0);
  Open(sample);
  EXPECT_EQ(errors(), 0);
}

class EditMapMouseTest : public EditMapModelTest {
 protected:
  void SetUp() override {
    EditMapModelTest::SetUp();
    if (IsSkipped()) return;
    Open("allkinds.txt");
  }
};

TEST_F(EditMapMouseTest, ThePointerHoversInnerTilesOnly) {
  view->OnMouseMove(36, 37);
  EXPECT_EQ(view->hoveredX, -1);
  EXPECT_FALSE(view->tileShow);
  view->OnMouseMove(37, 37);
  EXPECT_EQ(view->hoveredX, 5);
  EXPECT_EQ(view->hoveredY, 5);
  EXPECT_TRUE(view->tileShow);
  EXPECT_TRUE(view->TileHovered());
  view->OnMouseMove(view->mapWidth - 36, 40);  // the right margin
  EXPECT_EQ(view->hoveredX, -1);
  EXPECT_FALSE(view->TileHovered());
  view->OnLButtonDown();  // nothing hovered: nothing changes
  EXPECT_EQ(view->modified, 0);
}

TEST_F(EditMapMouseTest, ItemsThatNeedTheirTileKeepItAndDraggingPassesThemBy) {
  const Cell wallWithItem = Find([](bool solid, const std::vector<int32_t>& kinds) {
    return solid && (Holds(kinds, ObjectKindWall) || Holds(kinds, ObjectKindStandard));
  });
  const Cell floorWithMonster =
      Find([](bool solid, const std::vector<int32_t>& kinds) { return !solid && Holds(kinds, ObjectKindMonster); });
  ASSERT_GE(wallWithItem.x, 0);
  ASSERT_GE(floorWithMonster.x, 0);
  Hover(wallWithItem);
  view->OnLButtonDown();
  Hover(floorWithMonster);
  view->OnLButtonDown();
  EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{
                                "Cannot change tile from a wall to a floor.\n\n"
                                "Please delete all standard and wall items\nfrom the tile first and try again.",
                                "Cannot change tile from a floor to a wall.\n\n"
                                "Please delete all standard, floor, door and monster items\n"
                                "from the tile first and try again"}));
  EXPECT_EQ(prompt.shown[0].caption, "Vyr Editor");
  EXPECT_EQ(prompt.shown[0].icon, EditPromptIcon::Information);
  EXPECT_TRUE(Solid(wallWithItem));
  EXPECT_FALSE(Solid(floorWithMonster));
  EXPECT_EQ(view->modified, 0);
  EXPECT_FALSE(view->dragging);

  // Painting walls from an empty floor: blocked floors and walls stay, empty floors turn.
  std::vector<Cell> empty;
  const LevelRecord* level = view->module->levels[0];
  for (int32_t y = LevelBorder; y < level->height - LevelBorder && empty.size() < 2; ++y) {
    for (int32_t x = LevelBorder; x < level->width - LevelBorder && empty.size() < 2; ++x) {
      if (level->solid[y * level->width + x] == 0 && EditCellItems(x, y, 0).empty()) empty.push_back(Cell{x, y});
    }
  }
  ASSERT_EQ(empty.size(), 2u);
  const Cell solidEmpty =
      Find([](bool solid, const std::vector<int32_t>& kinds) { return solid && kinds.empty(); });
  Hover(empty[0]);
  view->OnLButtonDown();
  EXPECT_TRUE(view->dragging);
  EXPECT_TRUE(view->paintingWalls);
  Hover(floorWithMonster);
  Hover(solidEmpty);
  Hover(empty[1]);
  EXPECT_TRUE(Solid(empty[0]));
  EXPECT_TRUE(Solid(empty[1]));
  EXPECT_FALSE(Solid(floorWithMonster));
  EXPECT_TRUE(Solid(solidEmpty));
  EXPECT_EQ(prompt.shown.size(), 2u);  // no message while dragging
  view->OnLButtonUp();
  Hover(solidEmpty);
  EXPECT_TRUE(Solid(solidEmpty));
  EXPECT_EQ(view->modified, 1);
}

TEST_F(EditMapMouseTest, TheContextMenuListsTheFirstTenItemsOfTheTile) {
  const Cell open = Find([](bool solid, const std::vector<int32_t>& kinds) { return !solid && kinds.empty(); });
  ObjectDefinition* object = nullptr;
  for (int slot = 1; slot < ItemTableSize && object == nullptr; ++slot) {
    ObjectDefinition* candidate = view->module->ItemObject(static_cast<int16_t>(slot));
    if (candidate != nullptr && candidate->kind == ObjectKindStandard) object = candidate;
  }
  ASSERT_NE(object, nullptr);
  for (int i = 0; i < 12; ++i) {
    const int16_t item = view->module->CreateNewItem(object);
    view->module->AddItemToTile(item, static_cast<uint8_t>(open.x), static_cast<uint8_t>(open.y), 0,
                                static_cast<uint8_t>(i % 9), false);
    EnsureValidIdentifier(*view->module, item, open.x, open.y, 0);
  }
  EXPECT_TRUE(view->QuickEditEntries().empty());  // no tile hovered
  Hover(open);
  const std::vector<std::string> entries = view->QuickEditEntries();
  ASSERT_EQ(entries.size(), 10u);
  const std::vector<int16_t> chain = EditCellItems(open.x, open.y, 0);
  const std::string type = EditUniqueIDText(object->uniqueId);
  EXPECT_EQ(entries[0], std::string(view->module->items[chain[0]].identifier) + " (" + type + ")\tNorth West");
  EXPECT_EQ(entries[8], std::string(view->module->items[chain[8]].identifier) + " (" + type + ")\tCentre");
  // Until the item dialogs come, quick edit changes nothing.
  view->OnQuickEdit(EditCmdQuickEditFirst + 3);
  EXPECT_EQ(view->modified, 0);
}

// The arrows and the tile pane show the hovered tile of the level in
// sight: another level shown makes them again for the same tile there, or
// forgets the tile where that level has none.
TEST_F(EditMapModelTest, TheArrowsAndTheTilePaneFollowTheLevelShown) {
  const std::string small =
      "WALLSET=(WALLSET_TOWER)\nLIGHT_LEVEL=(100)\nOFFSET=(0,0)\nSIZE=(2,2)\nITEM_PREFIX=(s)\nDESCRIPTION=(s)\n"
      "11\n11\n";
  OpenSampleWith("[Layout]\n" + PlainLevel("first") + PlainLevel("second") + PlainLevel("third") + small +
                     "[Items]\n"
                     "down\tFLOORITEM_TELEPORTER\t4\t1\t0\tOPBY=(PARTY)\tDESTINATION=(4,1,1)\n"
                     "up\tFLOORITEM_TELEPORTER\t4\t1\t2\tOPBY=(PARTY)\tDESTINATION=(4,1,0)\n",
                 "Arrows.txt");
  ASSERT_EQ(view->module->levelCount, 4);
  const Cell teleporter{LevelBorder + 4, LevelBorder + 1};
  const auto labels = [this] {
    std::vector<std::string> shown;
    for (const ArrowNode* arrow = view->arrows; arrow != nullptr; arrow = arrow->next) {
      shown.push_back(EditArrowLabel(*arrow, view->currentLevel));
    }
    return shown;
  };
  Hover(teleporter);
  EXPECT_EQ(labels(), std::vector<std::string>{" Down 1 level to 4,1,1 "});
  const int32_t firstHeight = view->tilePictureHeight;

  // Level 1 holds nothing on the tile: no arrow, and the pane shows the
  // empty tile.
  view->OnLevelsDown();
  EXPECT_EQ(labels(), std::vector<std::string>{});
  EXPECT_EQ(view->hoveredX, teleporter.x);
  EXPECT_TRUE(view->tileShow);
  EXPECT_LT(view->tilePictureHeight, firstHeight);
  view->OnLevelsDown();
  EXPECT_EQ(labels(), std::vector<std::string>{" Up 2 levels to 4,1,0 "});
  view->OnLevelsUp();
  view->OnLevelsUp();
  EXPECT_EQ(labels(), std::vector<std::string>{" Down 1 level to 4,1,1 "});

  // Level 3 is two tiles wide: the tile is forgotten.
  view->currentLevel = 3;
  view->ChangeLevelView();
  EXPECT_EQ(view->arrows, nullptr);
  EXPECT_EQ(view->hoveredX, -1);
  EXPECT_FALSE(view->tileShow);
  EXPECT_FALSE(view->TileHovered());
}

TEST_F(EditMapMouseTest, CommandsAreOfferedAsTheViewStands) {
  auto enabled = [&](int32_t command, bool active = true) { return EditCommandRule(command, *view, active).enabled; };
  auto ticked = [&](int32_t command) { return EditCommandRule(command, *view, true).ticked; };
  ASSERT_GT(view->module->levelCount, 1);
  EXPECT_FALSE(enabled(EditCmdLevelsUp));
  EXPECT_FALSE(enabled(EditCmdLevelsShiftUp));
  EXPECT_TRUE(enabled(EditCmdLevelsDown));
  view->currentLevel = view->module->levelCount - 1;
  EXPECT_TRUE(enabled(EditCmdLevelsUp));
  EXPECT_FALSE(enabled(EditCmdLevelsShiftDown));
  view->currentLevel = 0;
  EXPECT_TRUE(enabled(EditCmdSetupEgtLoseDead));
  EXPECT_FALSE(enabled(EditCmdSetupEgtLoseTime, false));  // the map view's own
  EXPECT_TRUE(enabled(EditCmdSetupEgtFt, false));
  EXPECT_TRUE(ticked(EditCmdView66));
  EXPECT_FALSE(ticked(EditCmdView100));
  view->OnViewScale(1.0);
  EXPECT_TRUE(ticked(EditCmdView100));
  EXPECT_EQ(view->tileSize, 48);
  EXPECT_TRUE(ticked(EditCmdViewRecurse));
  view->OnViewRecurse();
  view->OnViewTicks();
  EXPECT_FALSE(ticked(EditCmdViewRecurse));
  EXPECT_TRUE(ticked(EditCmdViewTicks));
  const EditSettings kept = view->Settings();
  EXPECT_EQ(kept.scale, 1.0);
  EXPECT_FALSE(kept.recurseTargets);
  EXPECT_TRUE(kept.labelCoordinates);

  EXPECT_FALSE(enabled(EditCmdEditEdit));  // nothing hovered
  const Cell empty = Find([](bool solid, const std::vector<int32_t>& kinds) { return !solid && kinds.empty(); });
  const Cell holding = Find([](bool solid, const std::vector<int32_t>& kinds) { return !solid && !kinds.empty(); });
  Hover(empty);
  EXPECT_TRUE(enabled(EditCmdEditEdit));
  EXPECT_FALSE(enabled(EditCmdEditCut));
  Hover(holding);
  EXPECT_TRUE(enabled(EditCmdEditCut));
  EXPECT_TRUE(enabled(EditCmdEditDelete));
  EXPECT_FALSE(enabled(EditCmdEditPaste));  // the pile is empty
  EXPECT_FALSE(enabled(EditCmdQuickEditTitle));
  EXPECT_FALSE(enabled(EditCmdEditUndo));
  EXPECT_FALSE(EditCommandRule(EditCmdViewToolbar, *view, true).ruled);

  view->RemoveModule();
  for (int32_t command : {EditCmdFileNew, EditCmdFileOpen, EditCmdAppAbout, EditCmdAppExit}) {
    EXPECT_TRUE(enabled(command)) << command;
  }
  for (int32_t command : {EditCmdFileSave, EditCmdFileSaveAs, EditCmdFileExportLevel, EditCmdView66,
                          EditCmdViewIcons, EditCmdLevelsSelect, EditCmdLevelsDown, EditCmdAddRandomDoors,
                          EditCmdResourceSounds, EditCmdSetupMain, EditCmdEditEdit}) {
    EXPECT_FALSE(enabled(command)) << command;
  }
}

TEST_F(EditMapMouseTest, ExportWritesTheCurrentLevelAsABitmap) {
  const std::string bmp = folder / "level.bmp";
  prompt.files = {bmp};
  view->OnFileExportLevel();
  ASSERT_EQ(prompt.requests.back().title, "Export Level As BMP");
  const LevelRecord* level = view->module->levels[0];
  EXPECT_EQ(std::filesystem::file_size(bmp),
            54u + ((14u * (level->width - 10) * 3 + 3) & ~3u) * 14u * (level->height - 10));
  view->OnFileExportLevel();  // cancelled
  EXPECT_TRUE(prompt.shown.empty());
}

// Export Level and the dungeon's own file: refused under any name that
// reaches the file, with nothing written; a name without an ending is a
// bitmap's.
TEST_F(EditMapModelTest, ExportNeverReplacesTheDungeonsOwnFile) {
  Open(sample);
  const std::string text = TempFolder::Read(sample);
  ASSERT_EQ(symlink(sample.c_str(), (folder / "linked.txt").c_str()), 0);
  struct Case {
    std::string typed;
    std::string written;  // empty: refused
  };
  const Case cases[] = {{sample, ""},
                        {folder / "./Sample.txt", ""},
                        {folder / "linked.txt", ""},
                        {folder / "Sample", folder / "Sample.bmp"},
                        {folder / "Sample.bmp", folder / "Sample.bmp"}};
  for (const Case& c : cases) {
    std::filesystem::remove(folder / "Sample.bmp");
    prompt.shown.clear();
    prompt.files = {c.typed};
    view->OnFileExportLevel();
    EXPECT_TRUE(TempFolder::Read(sample) == text) << "the dungeon's file changed: " << c.typed;
    EXPECT_EQ(view->modified, 0) << c.typed;
    if (c.written.empty()) {
      EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"Cannot export the level to\n\"" + c.typed +
                                                         "\":\nit is the file of the dungeon being edited."});
      EXPECT_FALSE(std::filesystem::exists(folder / "Sample.bmp")) << c.typed;
    } else {
      EXPECT_TRUE(prompt.shown.empty()) << c.typed;
      EXPECT_EQ(TempFolder::Read(c.written).substr(0, 2), "BM") << c.typed;
    }
  }
  // A new dungeon has no file of its own, so a file of its default name is free.
  view->OnFileNew();
  const std::string unrelated = folder.Write("NewDungeon.txt", "notes");
  std::filesystem::current_path(folder.Path());
  prompt.shown.clear();
  prompt.files = {"NewDungeon.txt"};
  view->OnFileExportLevel();
  EXPECT_TRUE(prompt.shown.empty());
  EXPECT_EQ(TempFolder::Read(unrelated).substr(0, 2), "BM");
}

}  // namespace
