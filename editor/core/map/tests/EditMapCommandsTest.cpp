// The map view's commands without its window, on the starter installation:
// levels, the item pile, the setup dialogs and the verify rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "data/ObjectRoles.h"
#include "data/VyrData.h"
#include "editor/core/app/VyrEditCommands.h"
#include "editor/core/checks/EditErrorLog.h"
#include "editor/core/checks/EditItemWalk.h"
#include "editor/core/map/EditCommandDialogs.h"
#include "editor/core/moduledialogs/EditFindList.h"
#include "editor/textwriter/VyrEditIdentifiers.h"
#include "editor/textwriter/VyrEditItems.h"
#include "editor/core/moduledialogs/EditModuleDialogTable.h"
#include "editor/core/tests/EditMapModelFixture.h"
#include "support/VyrErrorLog.h"
#include "support/utilVersion.h"

namespace {

// Answers each dialog from its switch, counting the dialogs run.
class ScriptedDialogs : public EditCommandDialogs {
 public:
  bool SelectLevel(VyrData&, VyrModule&, int32_t, int32_t* chosen) override {
    names.push_back("CDlgLevelSelect");
    *chosen = selectLevel;
    return ok;
  }
  bool EditLevel(VyrData&, VyrModule&, LevelRecord&, int32_t number) override {
    names.push_back("CDlgEditLevel");
    numbers.push_back(number);
    return ok;
  }
  bool AddRandomLevel(VyrData&, VyrModule&, LevelRecord&, int32_t number) override {
    names.push_back("CDlgEditLevelRandom");
    numbers.push_back(number);
    return ok;
  }
  bool TileContents(VyrData&, VyrModule&, int32_t, int32_t, int32_t, int32_t) override {
    names.push_back("CDlgEdit");
    return ok;
  }
  bool MainData(VyrData&, VyrModule&, EditMainData& values) override {
    names.push_back("CDlgEditMain");
    if (ok) editMain(values);
    return ok;
  }
  bool Description(VyrData&, VyrModule&, EditDescriptionData& values) override {
    names.push_back("CDlgEditDescription");
    values.title = "CHANGED";
    return ok;
  }
  bool ModuleDialog(VyrData&, VyrModule&, const EditModuleDialog& dialog) override {
    names.push_back(dialog.name);
    numbers.push_back(dialog.level);
    return ok;
  }
  void OpenFind(VyrData&, VyrModule&) override { names.push_back("CDlgFind"); }
  void CloseFind() override { ++findClosed; }

  bool ok = false;
  int32_t selectLevel = 0;
  std::function<void(EditMainData&)> editMain = [](EditMainData&) {};
  std::vector<std::string> names;
  std::vector<int32_t> numbers;
  int findClosed = 0;
};

// Five levels of 8 by 6 tiles (the last one row high) with teleporters
// between them, a trigger with its door, and bread here and there; the
// sections before them are the sample's.
const char* const fiveLevels = R"([Layout]
WALLSET=(WALLSET_TOWER)
LIGHT_LEVEL=(100)
OFFSET=(0,0)
SIZE=(8,6)
ITEM_PREFIX=(zero)
DESCRIPTION=(Level 0)
11111111
11111111
11111111
11111111
11111111
11111110
WALLSET=(WALLSET_TOWER)
LIGHT_LEVEL=(100)
OFFSET=(0,0)
SIZE=(8,6)
ITEM_PREFIX=(one)
DESCRIPTION=(Level 1)
11111111
11111111
11111111
11111111
11111111
11111111
WALLSET=(WALLSET_TOWER)
LIGHT_LEVEL=(100)
OFFSET=(0,0)
SIZE=(8,6)
ITEM_PREFIX=(two)
DESCRIPTION=(Level 2)
11111111
11111111
11111111
11111111
11111111
11111111
WALLSET=(WALLSET_TOWER)
LIGHT_LEVEL=(100)
OFFSET=(0,0)
SIZE=(8,6)
ITEM_PREFIX=(three)
DESCRIPTION=(Level 3)
11111111
11111111
11111111
11111111
11111111
11111111
WALLSET=(WALLSET_TOWER)
LIGHT_LEVEL=(100)
OFFSET=(0,0)
SIZE=(8,1)
ITEM_PREFIX=(four)
DESCRIPTION=(Level 4)
11111111
[Items]
to_four	FLOORITEM_TELEPORTER	1	1	0	OPBY=(PARTY)	DESTINATION=(2,0,4)
to_one	FLOORITEM_TELEPORTER	2	1	0	OPBY=(PARTY)	DESTINATION=(3,3,1)
to_three	FLOORITEM_TELEPORTER	3	1	0	OPBY=(PARTY)	DESTINATION=(1,1,3)
to_self	FLOORITEM_TELEPORTER	6	1	0	OPBY=(PARTY)	DESTINATION=(6,1,0)
hinge	FLOORITEM_TRIGGER	4	2	0	OPBY=(PARTY)	ACTION=(TOGGLE)	TARGET=(gate)
gate	DOOR_WOODEN	4	2	0	STATE=(CLOSED)
bread_a	FOOD_BREAD	1	3	0	NORTHWEST
bread_b	FOOD_BREAD	1	3	0	SOUTHEAST
top_bread	FOOD_BREAD	3	0	1	NORTHWEST
doomed	FOOD_BREAD	2	2	2	NORTHWEST
kept	FOOD_BREAD	1	1	3	NORTHWEST
)";

// A cell given as the author sees it.
Cell At(int32_t x, int32_t y) { return Cell{x + LevelBorder, y + LevelBorder}; }

void ReplaceOnce(std::string& text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
}

class EditMapCommandsTest : public EditMapModelTest {
 protected:
  void SetUp() override {
    EditMapModelTest::SetUp();
    if (IsSkipped()) return;
    EditSetCommandDialogs(&dialogs);
    OpenSampleWith(fiveLevels, "Five.txt");
    ASSERT_EQ(view->module->levelCount, 5);
  }
  void TearDown() override {
    EditSetCommandDialogs(nullptr);
    EditMapModelTest::TearDown();
  }

  // The item of the identifier; 0 when none has it.
  int16_t Item(const char* identifier) const {
    for (int16_t slot = 1; slot < ItemTableSize; ++slot) {
      const ItemRecord& record = view->module->items[slot];
      if (record.object != -1 && record.identifier != nullptr && strcmp(record.identifier, identifier) == 0) {
        return slot;
      }
    }
    return 0;
  }
  TeleporterRecord& Teleporter(const char* identifier) const {
    return *EditTeleporter(*view->module, Item(identifier));
  }
  std::vector<int16_t> Chain(const Cell& cell) const { return EditCellItems(cell.x, cell.y, view->currentLevel); }
  void ShowLevel(int32_t level) {
    view->currentLevel = level;
    view->ChangeLevelView();
  }
  // The current level's tile bytes, draw bytes and first items.
  std::vector<int32_t> Layout() const {
    const LevelRecord& level = *view->module->levels[view->currentLevel];
    std::vector<int32_t> cells;
    for (int32_t i = 0; i < level.width * level.height; ++i) {
      cells.insert(cells.end(), {level.solid[i], level.drawn[i], level.firstItem[i]});
    }
    return cells;
  }

  ScriptedDialogs dialogs;
};

using EditLevelCommandsTest = EditMapCommandsTest;

TEST_F(EditLevelCommandsTest, DeletingAMiddleLevelRenumbersWhatLiesAndLeadsBelowIt) {
  const int16_t doomed = Item("doomed");
  ShowLevel(2);
  prompt.answers = {EditPromptAnswer::Yes};
  view->OnLevelsDelete();
  ASSERT_EQ(view->module->levelCount, 4);
  ASSERT_EQ(prompt.shown.size(), 1u);
  EXPECT_EQ(prompt.shown[0].caption, "Delete Level");
  EXPECT_EQ(prompt.shown[0].text,
            "There are still some items left on this level. Do\nyou wish to continue and delete the items as well?");
  EXPECT_EQ(view->module->items[doomed].object, -1);
  EXPECT_EQ(Teleporter("to_four").destLevel, 3);
  EXPECT_EQ(Teleporter("to_three").destLevel, 2);
  EXPECT_EQ(Teleporter("to_one").destLevel, 1);
  EXPECT_EQ(view->module->items[Item("kept")].level, 2);
  EXPECT_EQ(view->module->items[Item("top_bread")].level, 1);
  EXPECT_STREQ(view->module->levels[2]->itemPrefix, "three");
  EXPECT_EQ(view->currentLevel, 2);
  EXPECT_EQ(view->modified, 1);
}

TEST_F(EditLevelCommandsTest, ALevelATeleporterLeadsToOrTheOnlyLevelStays) {
  ShowLevel(4);
  view->OnLevelsDelete();  // the teleporter's question answered No
  EXPECT_EQ(view->module->levelCount, 5);
  ASSERT_EQ(prompt.Texts().size(), 2u);
  EXPECT_EQ(prompt.Texts()[0].rfind("A teleporter on level ", 0), 0u);
  EXPECT_EQ(prompt.Texts()[1], "This level has not been deleted.");
  EXPECT_EQ(view->modified, 0);

  // After a refused teleporter the level's items are still asked about.
  ShowLevel(3);
  prompt.shown.clear();
  view->OnLevelsDelete();
  EXPECT_EQ(view->module->levelCount, 5);
  ASSERT_EQ(prompt.Texts().size(), 3u);
  EXPECT_EQ(prompt.Texts()[0].rfind("A teleporter on level 0", 0), 0u);
  EXPECT_EQ(prompt.Texts()[1],
            "There are still some items left on this level. Do\nyou wish to continue and delete the items as well?");
  EXPECT_EQ(prompt.Texts()[2], "This level has not been deleted.");
  EXPECT_NE(view->module->items[Item("kept")].object, -1);
  ShowLevel(4);

  // Once nothing leads there, the last level goes and the one above is shown.
  Teleporter("to_four").destLevel = 1;
  prompt.shown.clear();
  view->OnLevelsDelete();
  EXPECT_TRUE(prompt.shown.empty());
  EXPECT_EQ(view->module->levelCount, 4);
  EXPECT_EQ(view->currentLevel, 3);

  // No: the items and the level stay.
  view->OnLevelsDelete();
  EXPECT_EQ(view->module->levelCount, 4);
  EXPECT_EQ(prompt.Texts().back(), "This level has not been deleted.");

  view->OnFileNew();
  prompt.shown.clear();
  view->OnLevelsDelete();
  EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"There must be at least one level in a dungeon.",
                                                      "This level has not been deleted."}));
  EXPECT_EQ(prompt.shown[0].icon, EditPromptIcon::Warning);
  EXPECT_EQ(view->module->levelCount, 1);
}

TEST_F(EditLevelCommandsTest, ShiftingUpKeepsTeleportersOnTheLevelTheyLedTo) {
  ShowLevel(3);
  LevelRecord* moved = view->module->levels[3];
  LevelRecord* above = view->module->levels[2];
  view->OnLevelsShiftU();
  EXPECT_EQ(view->currentLevel, 2);
  EXPECT_EQ(view->module->levels[2], moved);
  EXPECT_EQ(view->module->levels[3], above);
  EXPECT_EQ(view->module->levels[Teleporter("to_three").destLevel], moved);
  EXPECT_EQ(Teleporter("to_four").destLevel, 4);
  // The items keep the level they recorded.
  EXPECT_EQ(view->module->items[Item("kept")].level, 3);

  view->OnLevelsShiftD();
  EXPECT_EQ(view->currentLevel, 3);
  EXPECT_EQ(view->module->levels[3], moved);
  EXPECT_EQ(Teleporter("to_three").destLevel, 3);
  // The ends of the stack stay.
  ShowLevel(0);
  view->OnLevelsShiftU();
  EXPECT_EQ(view->module->levels[3], moved);
}

TEST_F(EditLevelCommandsTest, ShiftingNorthMovesTheContentsAndTheTeleportersIntoThem) {
  // A bread in the top row refuses the shift.
  ShowLevel(1);
  const std::vector<int32_t> before = Layout();
  view->OnLevelsShiftN();
  ASSERT_EQ(prompt.shown.size(), 1u);
  EXPECT_EQ(prompt.shown[0].caption, "VyrEditor");
  EXPECT_EQ(prompt.shown[0].text,
            "Cannot shift level North.\n\nPlease first delete any items in the top row of this level.");
  EXPECT_EQ(Layout(), before);
  EXPECT_EQ(view->modified, 0);

  ShowLevel(0);
  const int16_t self = Item("to_self");
  view->OnLevelsShiftN();
  const LevelRecord& level = *view->module->levels[0];
  EXPECT_EQ(Chain(At(6, 0)), std::vector<int16_t>{self});
  EXPECT_TRUE(Chain(At(6, 1)).empty());
  EXPECT_EQ(level.solid[At(7, 4).y * level.width + At(7, 4).x], 1);  // the wall came up
  for (int32_t x = 0; x < 8; ++x) EXPECT_EQ(level.solid[At(x, 5).y * level.width + At(x, 5).x], 1) << x;
  EXPECT_EQ(Teleporter("to_self").destY, At(6, 0).y);
  EXPECT_EQ(Teleporter("to_one").destY, At(3, 3).y);  // another level's
  EXPECT_EQ(view->modified, 1);

  // A one-row level becomes wall.
  ShowLevel(4);
  view->OnLevelsShiftN();
  const LevelRecord& row = *view->module->levels[4];
  for (int32_t x = 0; x < 8; ++x) EXPECT_EQ(row.solid[At(x, 0).y * row.width + At(x, 0).x], 1) << x;
}

TEST_F(EditLevelCommandsTest, EachShiftMovesTheOpenTileOneStep) {
  struct Case {
    void (EditMapModel::*shift)();
    Cell open;  // none: the tile left the level
  };
  const Case cases[] = {{&EditMapModel::OnLevelsShiftE, At(1, 0)},
                        {&EditMapModel::OnLevelsShiftS, At(0, 1)},
                        {&EditMapModel::OnLevelsShiftW, Cell{}},
                        {&EditMapModel::OnLevelsShiftN, Cell{}}};
  for (const Case& test : cases) {
    view->OnFileNew();  // one open tile in the north-west corner
    (view.get()->*test.shift)();
    const LevelRecord& level = *view->module->levels[0];
    std::vector<int32_t> open;
    for (int32_t i = 0; i < level.width * level.height; ++i) {
      if (level.solid[i] == 0) open.push_back(i);
    }
    const std::vector<int32_t> expected =
        test.open.x < 0 ? std::vector<int32_t>{} : std::vector<int32_t>{test.open.y * level.width + test.open.x};
    EXPECT_EQ(open, expected);
    view->modified = 0;
  }
}

// The five levels with the party's places and location hints on them, and
// a teleporter into the middle level beside the hint there.
class LevelPlacesTest : public EditMapCommandsTest {
 protected:
  void SetUp() override {
    EditMapCommandsTest::SetUp();
    if (IsSkipped()) return;
    std::string text = TempFolder::Read(sample);
    ReplaceOnce(text, "ENTRANCE=(3,2,0,EAST)", "ENTRANCE=(1,2,3,EAST)");
    ReplaceOnce(text, "IMPORT_TO=(3,2,0,EAST)", "IMPORT_TO=(4,4,2,WEST)");
    const size_t hints = text.find("[Hint Oracle - Locations]");
    text.replace(hints, text.find("[Hint Oracle - Objects]") - hints, R"([Hint Oracle - Locations]
LOCATION=(1,1,0)	RADIUS=(1)
TITLE=(THE GATE)
TEXT=(Level 0.)
LOCATION=(2,3,2)	RADIUS=(1)
TITLE=(THE WELL)
TEXT=(The middle level.)
LOCATION=(7,4,2)	RADIUS=(1)
TITLE=(THE LEDGE)
TEXT=(Its east edge.)
LOCATION=(3,1,3)	RADIUS=(1)
TITLE=(THE STAIR)
TEXT=(Level 3.)
LOCATION=(0,0,4)	RADIUS=(1)
TITLE=(THE SUMP)
TEXT=(The last level.)
)");
    text = text.substr(0, text.find("[Layout]")) + fiveLevels +
           "to_two\tFLOORITEM_TELEPORTER\t5\t1\t0\tOPBY=(PARTY)\tDESTINATION=(2,3,2)\n";
    Open(folder.Write("Places.txt", text));
    ASSERT_EQ(view->module->levelCount, 5);
  }
  // Every place the saved text names, in its order: the party's two, each
  // teleporter by its identifier, then the location hints.
  std::vector<std::string> SavedPlaces(const std::string& name) {
    prompt.files = {folder / name};
    EXPECT_TRUE(view->SaveFileAs());
    const std::regex party(R"(^(ENTRANCE|IMPORT_TO)\.*=\((\d+,\d+,\d+),)");
    const std::regex hint(R"(^LOCATION\.*=\((\d+,\d+,\d+)\))");
    const std::regex teleporter(R"(^(\w+)\t.*DESTINATION=\((\d+,\d+,\d+)\))");
    std::vector<std::string> places;
    std::istringstream lines(TempFolder::Read(folder / name));
    for (std::string line; std::getline(lines, line);) {
      std::smatch match;
      if (std::regex_search(line, match, party) || std::regex_search(line, match, teleporter)) {
        places.push_back(match[1].str() + " " + match[2].str());
      } else if (std::regex_search(line, match, hint)) {
        places.push_back("LOCATION " + match[1].str());
      }
    }
    return places;
  }
};

using Strings = std::vector<std::string>;

TEST_F(LevelPlacesTest, ThePartysPlacesAndTheHintsFollowTheirLevelAndCellsAsTheTeleportersDo) {
  EXPECT_EQ(SavedPlaces("Opened.txt"),
            (Strings{"ENTRANCE 1,2,3", "IMPORT_TO 4,4,2",
                     "to_four 2,0,4", "to_one 3,3,1", "to_three 1,1,3", "to_two 2,3,2", "to_self 6,1,0",
                     "LOCATION 1,1,0", "LOCATION 2,3,2", "LOCATION 7,4,2", "LOCATION 3,1,3", "LOCATION 0,0,4"}));

  // The middle level's contents one cell east: what lies on its east edge stays.
  ShowLevel(2);
  view->OnLevelsShiftE();
  EXPECT_EQ(SavedPlaces("Shifted.txt"),
            (Strings{"ENTRANCE 1,2,3", "IMPORT_TO 5,4,2",
                     "to_four 2,0,4", "to_one 3,3,1", "to_three 1,1,3", "to_two 3,3,2", "to_self 6,1,0",
                     "LOCATION 1,1,0", "LOCATION 3,3,2", "LOCATION 7,4,2", "LOCATION 3,1,3", "LOCATION 0,0,4"}));

  // Up the stack: it changes numbers with the level above.
  view->OnLevelsShiftU();
  ASSERT_EQ(view->currentLevel, 1);
  EXPECT_EQ(SavedPlaces("Moved.txt"),
            (Strings{"ENTRANCE 1,2,3", "IMPORT_TO 5,4,1",
                     "to_four 2,0,4", "to_one 3,3,2", "to_three 1,1,3", "to_two 3,3,1", "to_self 6,1,0",
                     "LOCATION 1,1,0", "LOCATION 3,3,1", "LOCATION 7,4,1", "LOCATION 3,1,3", "LOCATION 0,0,4"}));

  // The party's import place and the hints on it keep it from being deleted.
  prompt.shown.clear();
  view->OnLevelsDelete();
  EXPECT_EQ(prompt.Texts(),
            (Strings{"The party is imported to the level you are trying to delete.\n\nPlease move the party's "
                     "import location before\nattempting to delete this level.",
                     "The hint \"THE WELL\" is at 3,3 on the level you are trying to delete.\n\nPlease move the "
                     "hint's location before\nattempting to delete this level.",
                     "The hint \"THE LEDGE\" is at 7,4 on the level you are trying to delete.\n\nPlease move the "
                     "hint's location before\nattempting to delete this level.",
                     "This level has not been deleted."}));
  EXPECT_EQ(prompt.shown[1].caption, "Delete Level");
  EXPECT_EQ(prompt.shown[1].icon, EditPromptIcon::Warning);
  EXPECT_EQ(view->module->levelCount, 5);

  // The level it passed, now between it and level 3, goes with the
  // teleporter into it and its bread: what lay below moves up.
  ShowLevel(2);
  prompt.shown.clear();
  prompt.answers = {EditPromptAnswer::Yes, EditPromptAnswer::Yes};
  view->OnLevelsDelete();
  ASSERT_EQ(view->module->levelCount, 4);
  EXPECT_EQ(prompt.Texts().size(), 2u);
  EXPECT_EQ(SavedPlaces("Deleted.txt"),
            (Strings{"ENTRANCE 1,2,2", "IMPORT_TO 5,4,1",
                     "to_four 2,0,3", "to_three 1,1,2", "to_two 3,3,1", "to_self 6,1,0",
                     "LOCATION 1,1,0", "LOCATION 3,3,1", "LOCATION 7,4,1", "LOCATION 3,1,2", "LOCATION 0,0,3"}));
}

TEST_F(LevelPlacesTest, ATeleporterInThePileFollowsItsLevelAndKeepsItFromBeingDeleted) {
  // Cut from level 0, the one leading to level 3 follows that level up the
  // stack and east, and keeps it from being deleted.
  ShowLevel(0);
  Hover(At(3, 1));
  view->OnEditCut();
  ShowLevel(3);
  view->OnLevelsShiftU();
  view->OnLevelsShiftE();
  ASSERT_EQ(view->currentLevel, 2);
  prompt.shown.clear();
  view->OnLevelsDelete();
  EXPECT_EQ(prompt.Texts(),
            (Strings{"The party starts on the level you are trying to delete.\n\nPlease move the party's starting "
                     "location before\nattempting to delete this level.",
                     "The hint \"THE STAIR\" is at 4,1 on the level you are trying to delete.\n\nPlease move the "
                     "hint's location before\nattempting to delete this level.",
                     "The teleporter to_three waiting to be pasted leads to the level you are trying to delete."
                     "\n\nPlease paste it, or cut or copy another tile, before\nattempting to delete this level.",
                     "This level has not been deleted."}));
  ShowLevel(0);
  Hover(At(3, 1));
  prompt.answers = {EditPromptAnswer::Ok};  // a floor item onto a wall
  view->OnEditPaste();

  // Cut before its level moved down, the one leading to its own tile leads
  // to where it is pasted (on the level that came up).
  Hover(At(6, 1));
  view->OnEditCut();
  view->OnLevelsShiftD();
  ShowLevel(0);
  Hover(At(4, 3));
  prompt.answers = {EditPromptAnswer::Ok};
  view->OnEditPaste();
  const Strings places = SavedPlaces("Pasted.txt");
  ASSERT_EQ(places.size(), 12u);
  EXPECT_EQ(Strings(places.begin() + 2, places.begin() + 7),
            (Strings{"to_self 4,3,0", "to_four 2,0,4", "to_one 3,3,0", "to_three 2,1,2", "to_two 2,3,3"}));
}

// Four open levels of 8 by 6 tiles and the teleporter t alone on them; the
// party starts and is imported on level 2, and no hint names a place.
class WaitingTeleporterTest : public EditMapCommandsTest {
 protected:
  void OpenWith(const std::string& teleporter) {
    std::string text = TempFolder::Read(sample);
    ReplaceOnce(text, "ENTRANCE=(3,2,0,EAST)", "ENTRANCE=(0,0,2,EAST)");
    ReplaceOnce(text, "IMPORT_TO=(3,2,0,EAST)", "IMPORT_TO=(0,0,2,EAST)");
    const size_t hints = text.find("[Hint Oracle - Locations]");
    text.replace(hints, text.find("[Hint Oracle - Objects]") - hints, "[Hint Oracle - Locations]\n");
    text = text.substr(0, text.find("[Layout]")) + "[Layout]\n";
    for (int32_t level = 0; level < 4; ++level) {
      text += "WALLSET=(WALLSET_TOWER)\nLIGHT_LEVEL=(100)\nOFFSET=(0,0)\nSIZE=(8,6)\nITEM_PREFIX=(l" +
              std::to_string(level) + ")\nDESCRIPTION=(Open)\n";
      for (int32_t row = 0; row < 6; ++row) text += "11111111\n";
    }
    Open(folder.Write("Waiting.txt", text + "[Items]\n" + teleporter + "\n"));
    ASSERT_EQ(view->module->levelCount, 4);
  }
  // The destination of the teleporter the saved text puts on the cell of
  // level 0, as "x,y,level"; empty when none is there.
  static std::string DestinationAt(const std::string& text, int32_t x, int32_t y) {
    const std::regex line("\n[^\t\n]+\t+FLOORITEM_TELEPORTER\t+" + std::to_string(x) + "\t+" + std::to_string(y) +
                          "\t+0\t[^\n]*DESTINATION=\\((\\d+,\\d+,\\d+)\\)");
    std::smatch match;
    return std::regex_search(text, match, line) ? match[1].str() : std::string();
  }
};

TEST_F(WaitingTeleporterTest, ItKeepsWhetherItLeadsToItsOwnTileThroughEveryLevelCommand) {
  using Command = void (EditMapModel::*)();
  const Command remove = &EditMapModel::OnLevelsDelete;
  struct Case {
    int32_t x, y, level;  // t's tile
    const char* destination;
    int32_t commandLevel;
    Command command;
    bool pushedOut;  // the shift pushes t's row or column out: a copied t is deleted first
    const char* pasted;  // its destination read back; null: the tile it is pasted on
  };
  const Case cases[] = {
      // Delete of its own level, of a level before it and of one after.
      {3, 3, 1, "3,3,2", 1, remove, false, "3,3,1"},
      {3, 3, 1, "3,3,2", 0, remove, false, "3,3,1"},
      {3, 3, 1, "3,3,2", 3, remove, false, "3,3,2"},
      // The destination's level up and down the stack.
      {3, 3, 1, "3,3,2", 2, &EditMapModel::OnLevelsShiftU, false, "3,3,1"},
      {3, 3, 1, "3,3,2", 2, &EditMapModel::OnLevelsShiftD, false, "3,3,3"},
      // Its level's contents one step, from the edge the step leaves ...
      {3, 0, 2, "3,1,2", 2, &EditMapModel::OnLevelsShiftN, true, "3,0,2"},
      {3, 5, 2, "3,4,2", 2, &EditMapModel::OnLevelsShiftS, true, "3,5,2"},
      {7, 3, 2, "6,3,2", 2, &EditMapModel::OnLevelsShiftE, true, "7,3,2"},
      {0, 3, 2, "1,3,2", 2, &EditMapModel::OnLevelsShiftW, true, "0,3,2"},
      // ... and away from it.
      {3, 3, 2, "3,2,2", 2, &EditMapModel::OnLevelsShiftN, false, "3,1,2"},
      {3, 2, 2, "3,3,2", 2, &EditMapModel::OnLevelsShiftS, false, "3,4,2"},
      {3, 3, 2, "4,3,2", 2, &EditMapModel::OnLevelsShiftE, false, "5,3,2"},
      {4, 3, 2, "3,3,2", 2, &EditMapModel::OnLevelsShiftW, false, "2,3,2"},
      // One that led to its own tile leads to where it is pasted.
      {3, 3, 1, "3,3,1", 1, remove, false, nullptr},
      {3, 3, 1, "3,3,1", 0, remove, false, nullptr},
      {3, 3, 1, "3,3,1", 1, &EditMapModel::OnLevelsShiftD, false, nullptr},
      {3, 0, 2, "3,0,2", 2, &EditMapModel::OnLevelsShiftN, true, nullptr},
      {3, 3, 2, "3,3,2", 2, &EditMapModel::OnLevelsShiftE, false, nullptr},
  };
  const Cell pastes[] = {At(5, 4), At(6, 4)};
  for (const bool cut : {true, false}) {
    for (const Case& c : cases) {
      const std::string tile = std::to_string(c.x) + "\t" + std::to_string(c.y) + "\t" + std::to_string(c.level);
      SCOPED_TRACE((cut ? "cut " : "copied ") + tile + " to " + c.destination + ", command on level " +
                   std::to_string(c.commandLevel));
      OpenWith("t\tFLOORITEM_TELEPORTER\t" + tile + "\tOPBY=(PARTY)\tDESTINATION=(" + c.destination + ")");
      ShowLevel(c.level);
      Hover(At(c.x, c.y));
      if (cut) {
        view->OnEditCut();
      } else {
        view->OnEditCopy();
        if (c.pushedOut) view->OnEditDelete();
      }
      ShowLevel(c.commandLevel);
      prompt.answers = {EditPromptAnswer::Yes};
      (view.get()->*c.command)();
      prompt.answers.clear();
      // Nothing refused: only a copied t's original, left on the level
      // deleted, is asked about.
      const bool originalGoes = !cut && c.command == remove && c.commandLevel == c.level;
      EXPECT_EQ(prompt.Texts(), originalGoes ? Strings{"There are still some items left on this level. Do\nyou "
                                                       "wish to continue and delete the items as well?"}
                                             : Strings{});
      // Pasted twice: the second time from the pile's refill copy.
      ShowLevel(0);
      for (const Cell& paste : pastes) {
        Hover(paste);
        view->OnEditPaste();
      }
      const std::string saved = folder / "Pasted.txt";
      prompt.files = {saved};
      ASSERT_TRUE(view->SaveFileAs());
      const std::string text = TempFolder::Read(saved);
      EXPECT_EQ(DestinationAt(text, 5, 4), c.pasted != nullptr ? c.pasted : "5,4,0");
      EXPECT_EQ(DestinationAt(text, 6, 4), c.pasted != nullptr ? c.pasted : "6,4,0");
    }
  }
}

// Shifted onto the pile's own tile, a destination on the level still keeps
// the level from being deleted.
TEST_F(WaitingTeleporterTest, ADestinationShiftedOntoThePilesTileStillKeepsItsLevel) {
  OpenWith("t\tFLOORITEM_TELEPORTER\t3\t0\t1\tOPBY=(PARTY)\tDESTINATION=(3,1,1)");
  ShowLevel(1);
  Hover(At(3, 0));
  view->OnEditCut();
  view->OnLevelsShiftN();
  ASSERT_EQ(Teleporter("t").destY, At(3, 0).y);
  prompt.shown.clear();
  view->OnLevelsDelete();
  EXPECT_EQ(prompt.Texts(),
            (Strings{"The teleporter t waiting to be pasted leads to the level you are trying to delete.\n\nPlease "
                     "paste it, or cut or copy another tile, before\nattempting to delete this level.",
                     "This level has not been deleted."}));
  EXPECT_EQ(view->module->levelCount, 4);
}

TEST_F(EditLevelCommandsTest, AddingRunsTheDialogOnANewWallLevel) {
  view->OnLevelsAdd();
  EXPECT_EQ(view->module->levelCount, 5);
  EXPECT_EQ(view->modified, 0);
  dialogs.ok = true;
  view->OnLevelsAddRandom();
  view->OnLevelsAdd();
  EXPECT_EQ(dialogs.names, (std::vector<std::string>{"CDlgEditLevel", "CDlgEditLevelRandom", "CDlgEditLevel"}));
  EXPECT_EQ(dialogs.numbers, (std::vector<int32_t>{5, 5, 6}));
  ASSERT_EQ(view->module->levelCount, 7);
  EXPECT_EQ(view->currentLevel, 6);
  const LevelRecord& level = *view->module->levels[6];
  EXPECT_EQ(level.width, 42);
  EXPECT_EQ(level.lightMaximum, 1000);
  EXPECT_STREQ(level.itemPrefix, "ref06");
  EXPECT_EQ(view->modified, 1);

  dialogs.selectLevel = 2;
  view->OnLevelsSelect();
  EXPECT_EQ(view->currentLevel, 2);
  view->OnLevelsUp();
  view->OnLevelsUp();
  view->OnLevelsUp();
  EXPECT_EQ(view->currentLevel, 0);
  view->OnLevelsFind();
  EXPECT_EQ(dialogs.names.back(), "CDlgFind");
}

using EditPileCommandsTest = EditMapCommandsTest;

TEST_F(EditPileCommandsTest, CutThenPasteOnTheSameTileRestoresItAndKeepsCopies) {
  const Cell breads = At(1, 3);
  const std::vector<int16_t> items = Chain(breads);
  ASSERT_EQ(items.size(), 2u);
  Hover(breads);
  view->OnEditCut();
  EXPECT_TRUE(Chain(breads).empty());
  EXPECT_EQ(view->itemPile.count, 2);
  EXPECT_EQ(view->modified, 1);

  view->OnEditPaste();
  EXPECT_EQ(Chain(breads), items);
  ASSERT_EQ(view->itemPile.count, 2);
  for (int32_t i = 0; i < 2; ++i) {
    const int16_t copy = view->itemPile.items[i];
    EXPECT_NE(copy, items[0]);
    EXPECT_NE(copy, items[1]);
    EXPECT_EQ(view->module->items[copy].object, view->module->items[items[i]].object);
  }
}

TEST_F(EditPileCommandsTest, PastedLinksStayWithinThePastedItems) {
  const int16_t gate = Item("gate");
  Hover(At(4, 2));
  view->OnEditCopy();
  EXPECT_EQ(view->modified, 0);
  Hover(At(5, 4));
  view->OnEditPaste();
  const std::vector<int16_t> pasted = Chain(At(5, 4));
  ASSERT_EQ(pasted.size(), 2u);
  EXPECT_EQ(view->module->ItemTrigger(pasted[0])->targets[0], pasted[1]);
  EXPECT_EQ(view->module->ItemTrigger(Item("hinge"))->targets[0], gate);
  // The pile's new copies point at each other too.
  EXPECT_EQ(view->module->ItemTrigger(view->itemPile.items[0])->targets[0], view->itemPile.items[1]);

  // A teleporter to its own tile leads to the tile it is pasted on.
  Hover(At(6, 1));
  view->OnEditCopy();
  Hover(At(6, 3));
  view->OnEditPaste();
  const std::vector<int16_t> teleporter = Chain(At(6, 3));
  ASSERT_EQ(teleporter.size(), 1u);
  const TeleporterRecord& record = *EditTeleporter(*view->module, teleporter[0]);
  EXPECT_EQ(record.destX, At(6, 3).x);
  EXPECT_EQ(record.destY, At(6, 3).y);
  EXPECT_EQ(record.destLevel, 0);
}

TEST_F(EditPileCommandsTest, FloorItemsAskBeforeGoingOnAWall) {
  Hover(At(4, 2));
  view->OnEditCopy();
  const std::vector<int16_t> pile(view->itemPile.items, view->itemPile.items + view->itemPile.count);
  const Cell wall = At(7, 5);
  Hover(wall);
  prompt.answers = {EditPromptAnswer::Cancel};
  view->OnEditPaste();
  ASSERT_EQ(prompt.shown.size(), 1u);
  EXPECT_EQ(prompt.shown[0].caption, "Paste Items");
  EXPECT_EQ(prompt.shown[0].text,
            "Items on the clipboard came from a floor tile.\nDo you want to paste them on to a wall tile?");
  EXPECT_EQ(prompt.shown[0].icon, EditPromptIcon::Warning);
  EXPECT_TRUE(Chain(wall).empty());
  EXPECT_EQ(std::vector<int16_t>(view->itemPile.items, view->itemPile.items + view->itemPile.count), pile);
  prompt.answers = {EditPromptAnswer::Ok};
  view->OnEditPaste();
  EXPECT_EQ(Chain(wall).size(), 2u);

  // Standard items go anywhere without a question.
  Hover(At(1, 3));
  view->OnEditCopy();
  Hover(wall);
  prompt.shown.clear();
  view->OnEditPaste();
  EXPECT_TRUE(prompt.shown.empty());
}

// Only the any-tile role spares a type the question, whatever walls it fakes.
TEST_F(EditPileCommandsTest, TheAnyTileRoleDecidesWhetherThePasteAsks) {
  VyrData& data = *view->data;
  const uint8_t anyTile = RoleDefinition(ObjectRole::AnyTile).indices[0];
  struct Case {
    const char* type;
    uint8_t position;
    bool anyTile;
    Cell target;
    const char* question;  // null: none
  };
  const char* const floorOnWall =
      "Items on the clipboard came from a floor tile.\nDo you want to paste them on to a wall tile?";
  const char* const wallOnFloor =
      "Items on the clipboard came from a wall tile.\nDo you want to paste them on to a floor tile?";
  const Case cases[] = {
      {"FLOORITEM_FAKE_WALL", TilePositionCentre, false, At(7, 5), floorOnWall},
      {"FLOORITEM_FAKE_WALL", TilePositionCentre, true, At(7, 5), nullptr},
      {"WALLITEM_SWITCH", TilePositionNorth, false, At(5, 2), wallOnFloor},
      {"WALLITEM_SWITCH", TilePositionNorth, true, At(5, 2), nullptr},
  };
  const Cell source = At(5, 2);
  for (const Case& c : cases) {
    ObjectDefinition* type = TableRecord(data.objects, data.converter->GetObjectFromUniqueID(c.type));
    ASSERT_NE(type, nullptr) << c.type;
    type->flags[anyTile] = c.anyTile ? 1 : 0;
    const int16_t item = view->module->CreateNewItem(type);
    ASSERT_GT(item, 0);
    view->module->AddItemToTile(item, static_cast<uint8_t>(source.x), static_cast<uint8_t>(source.y), 0, c.position,
                                false);
    Hover(source);
    view->OnEditCut();
    Hover(c.target);
    prompt.shown.clear();
    prompt.answers = {EditPromptAnswer::Cancel};
    view->OnEditPaste();
    if (c.question == nullptr) {
      EXPECT_TRUE(prompt.shown.empty()) << c.type << " " << c.anyTile;
      EXPECT_EQ(Chain(c.target).back(), item) << c.type;
      EditUnlinkItem(*view->module, item, c.target.x, c.target.y, 0);
      view->module->DestroyItem(item, true);
    } else {
      ASSERT_EQ(prompt.shown.size(), 1u) << c.type << " " << c.anyTile;
      EXPECT_EQ(prompt.shown[0].text, c.question) << c.type;
    }
    type->flags[anyTile] = 0;
  }
}

TEST_F(EditPileCommandsTest, CutItemsAreLeftOutOfTheFileAndPasteLater) {
  Hover(At(1, 3));
  view->OnEditCut();
  const std::string saved = folder / "Saved.txt";
  prompt.files = {saved};
  ASSERT_TRUE(view->SaveFileAs());
  const std::string text = TempFolder::Read(saved);
  EXPECT_EQ(text.find("bread_a"), std::string::npos);
  EXPECT_NE(text.find("to_self"), std::string::npos);
  Hover(At(2, 4));
  view->OnEditPaste();
  EXPECT_EQ(Chain(At(2, 4)).size(), 2u);

  // Another dungeon takes the pile with the old one.
  Hover(At(1, 1));
  view->OnEditCut();
  Open(sample);
  EXPECT_EQ(view->itemPile.count, 0);
  EXPECT_EQ(view->itemPile.items, nullptr);
}

TEST_F(EditPileCommandsTest, DeleteDestroysTheTileItemsAndEditRunsTileContents) {
  Hover(At(4, 2));
  view->OnEditEdit();
  EXPECT_EQ(view->modified, 0);
  dialogs.ok = true;
  view->OnEditEdit();
  EXPECT_EQ(dialogs.names, (std::vector<std::string>{"CDlgEdit", "CDlgEdit"}));
  EXPECT_EQ(view->modified, 1);
  // A trigger aims at the tile's items: refused, the tile stays.
  view->OnEditDelete();
  EXPECT_FALSE(Chain(At(4, 2)).empty());
  EXPECT_EQ(prompt.Texts().back(), "This tile has not been deleted.");
  prompt.answers.assign(8, EditPromptAnswer::Yes);
  view->OnEditDelete();
  EXPECT_TRUE(Chain(At(4, 2)).empty());
  EXPECT_EQ(Item("gate"), 0);
  EXPECT_EQ(Item("hinge"), 0);
  // The tile pane shows the emptied tile at once, as a new look at it would.
  const auto pane = [this] {
    std::vector<uint32_t> pixels{static_cast<uint32_t>(view->tilePictureWidth),
                                 static_cast<uint32_t>(view->tilePictureHeight)};
    for (int32_t y = 0; y < view->tilePicture.Height(); ++y) {
      for (int32_t x = 0; x < view->tilePicture.Width(); ++x) pixels.push_back(view->tilePicture.GetPixel(x, y));
    }
    return pixels;
  };
  const std::vector<uint32_t> shown = pane();
  view->ChangeTileView();
  EXPECT_TRUE(shown == pane());
}

// A relay that reads a counter's value and a shop front of a shop, on the
// walls of one corridor, and a door to copy.
const std::string namingLevel = "[Layout]\n" + PlainLevel("named") + R"([Items]
counter	WALLITEM_COUNTER	1	0	0	SOUTH	COUNT=(2)	ACTION=(ACTIVATE)	TARGET=(NULL)
relay	WALLITEM_RELAY	2	0	0	SOUTH	CONDITION=(VALUE:counter,EQUAL_TO,NUMBER:0)	ACTION=(ACTIVATE)	TARGET=(NULL)
shop	WALLITEM_SHOP	3	0	0	SOUTH
front	WALLITEM_SHOP_FRONT_PICTURE	4	0	0	SOUTH	SHOP=(shop)
door	DOOR_WOODEN	1	1	0	STATE=(CLOSED)
)";

TEST_F(EditPileCommandsTest, ADeletedItemIsNamedByNothingAndNotByTheCopyInItsSlot) {
  const std::string text = TempFolder::Read(sample);
  const std::string file = folder.Write("Named.txt", text.substr(0, text.find("[Layout]")) + namingLevel);
  enum class Gone { Deleted, CutThenPileDropped };
  struct Case {
    const char* deleted;
    Cell tile;
    Gone how;
    // Where the other item names it.
    std::function<int32_t(VyrModule&)> name;
  };
  const auto relayValue = [this](VyrModule& module) { return module.ItemTrigger(Item("relay"))->conditionValueA; };
  const auto frontShop = [this](VyrModule& module) { return int32_t{module.items[Item("front")].Wall()->shop}; };
  // A shop its front names is not deleted (EditDeleteCompilesTest).
  const Case cases[] = {
      {"counter", At(1, 0), Gone::Deleted, relayValue},
      {"counter", At(1, 0), Gone::CutThenPileDropped, relayValue},
      {"shop", At(3, 0), Gone::CutThenPileDropped, frontShop},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.deleted) + (test.how == Gone::Deleted ? " deleted" : " cut"));
    prompt.answers = {EditPromptAnswer::No};
    Open(file);
    const int16_t slot = Item(test.deleted);
    ASSERT_NE(slot, 0);
    ASSERT_EQ(test.name(*view->module), slot);
    Hover(test.tile);
    if (test.how == Gone::Deleted) {
      view->OnEditDelete();
    } else {
      view->OnEditCut();
      // Waiting in the pile it is still there to be named.
      EXPECT_EQ(test.name(*view->module), slot);
    }
    // The door's copy takes the lowest free slot, the one just freed.
    Hover(At(1, 1));
    view->OnEditCopy();
    ASSERT_EQ(view->itemPile.count, 1);
    ASSERT_EQ(view->itemPile.items[0], slot);
    EXPECT_EQ(test.name(*view->module), 0);
    EXPECT_TRUE(prompt.shown.empty());
  }
}

// Two wall items on one tile, each the only target of a relay elsewhere.
const std::string twoTargetsLevel = "[Layout]\n" + PlainLevel("aimed") + R"([Items]
first	WALLITEM_COUNTER	1	0	0	SOUTH	COUNT=(2)	ACTION=(ACTIVATE)	TARGET=(NULL)
second	WALLITEM_COUNTER	1	0	0	SOUTH	COUNT=(2)	ACTION=(ACTIVATE)	TARGET=(NULL)
to_first	WALLITEM_RELAY	2	0	0	SOUTH	ACTION=(ACTIVATE)	TARGET=(first)
to_second	WALLITEM_RELAY	3	0	0	SOUTH	ACTION=(ACTIVATE)	TARGET=(second)
)";

TEST_F(EditPileCommandsTest, DeleteAsksAboutEveryItemOfTheTileEvenAfterARefusal) {
  OpenSampleWith(twoTargetsLevel, "Aimed.txt");
  prompt.shown.clear();
  prompt.answers = {EditPromptAnswer::No, EditPromptAnswer::No};
  Hover(At(1, 0));
  view->OnEditDelete();
  const std::vector<std::string> texts = prompt.Texts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_NE(texts[0].find("Target item reference: first"), std::string::npos) << texts[0];
  EXPECT_NE(texts[1].find("Target item reference: second"), std::string::npos) << texts[1];
  EXPECT_EQ(texts[2], "This tile has not been deleted.");
  EXPECT_NE(Item("first"), 0);
  EXPECT_NE(Item("second"), 0);
}

using EditSetupCommandsTest = EditMapCommandsTest;

TEST_F(EditSetupCommandsTest, MainDataWritesBackOnlyWhenConfirmed) {
  const std::string name = view->module->name;
  const uint8_t entranceX = view->module->party.x;
  view->OnSetupMain();
  EXPECT_EQ(view->module->name, name);
  EXPECT_EQ(view->module->party.x, entranceX);
  EXPECT_EQ(view->TitleText(), "Vyrhold Editor V" VYR_VERSION " [Five.txt]");

  auto pixels = [this] {
    std::vector<uint32_t> all;
    for (int32_t y = 0; y < view->mapBitmap.Height(); ++y) {
      for (int32_t x = 0; x < view->mapBitmap.Width(); ++x) all.push_back(view->mapBitmap.GetPixel(x, y));
    }
    return all;
  };
  const std::vector<uint32_t> before = pixels();
  dialogs.ok = true;
  dialogs.editMain = [](EditMainData& values) {
    values.name = "RENAMED";
    values.entranceX = At(5, 3).x;
    values.entranceY = At(5, 3).y;
  };
  view->OnSetupMain();
  EXPECT_STREQ(view->module->name, "RENAMED");
  EXPECT_EQ(view->module->party.x, At(5, 3).x);
  EXPECT_EQ(view->module->party.y, At(5, 3).y);
  EXPECT_EQ(view->TitleText(), "Vyrhold Editor V" VYR_VERSION " [Five.txt *]");
  EXPECT_NE(pixels(), before);  // the party stands elsewhere

  view->OnSetupDescription();
  EXPECT_STREQ(view->module->title, "CHANGED");
}

TEST_F(EditSetupCommandsTest, TheOtherDialogsGetTheirLevelAndMarkTheDungeon) {
  ShowLevel(2);
  view->OnModuleDialog(EditCmdAddRandomMonsters);
  EXPECT_EQ(view->modified, 0);
  dialogs.ok = true;
  view->OnModuleDialog(EditCmdSetupHintObject);
  view->OnModuleDialog(EditCmdAddRandomMonsters);
  EXPECT_EQ(dialogs.names,
            (std::vector<std::string>{"CDlgRandomMonsters", "CDlgEditHints", "CDlgRandomMonsters"}));
  EXPECT_EQ(dialogs.numbers, (std::vector<int32_t>{2, -1, 2}));
  EXPECT_EQ(view->modified, 1);
}

// The window binds the commands of the one table; each must also be offered
// once a dungeon is loaded (VyrEditCommands.cpp keeps that list apart) and
// name a dialog that has a runner.
TEST_F(EditSetupCommandsTest, EveryModuleDialogCommandIsOfferedAndRunsADialogThatHasARunner) {
  const std::vector<int32_t> commands = EditMapModel::ModuleDialogCommands();
  ASSERT_FALSE(commands.empty());
  for (int32_t command : commands) {
    SCOPED_TRACE(command);
    EXPECT_TRUE(EditCommandRule(command, *view, true).enabled);
    dialogs.names.clear();
    view->OnModuleDialog(command);
    ASSERT_EQ(dialogs.names.size(), 1u);
    EXPECT_NE(EditFindModuleDialog(dialogs.names[0].c_str()), nullptr) << dialogs.names[0];
  }
}

TEST_F(EditSetupCommandsTest, WithoutADungeonTheCommandsDoNothing) {
  view->RemoveModule();
  dialogs.ok = true;
  for (auto command : {&EditMapModel::OnSetupMain, &EditMapModel::OnSetupDescription, &EditMapModel::OnLevelsUp,
                       &EditMapModel::OnLevelsDown, &EditMapModel::OnLevelsSelect, &EditMapModel::OnLevelsEdit,
                       &EditMapModel::OnLevelsAdd, &EditMapModel::OnLevelsAddRandom, &EditMapModel::OnLevelsVerify,
                       &EditMapModel::OnLevelsFind, &EditMapModel::OnLevelsShiftU, &EditMapModel::OnLevelsShiftN,
                       &EditMapModel::OnLevelsDelete, &EditMapModel::OnEditCut, &EditMapModel::OnEditCopy,
                       &EditMapModel::OnEditPaste, &EditMapModel::OnEditDelete, &EditMapModel::OnEditEdit}) {
    (view.get()->*command)();
  }
  view->OnModuleDialog(EditCmdResourceObjects);
  EXPECT_TRUE(dialogs.names.empty());
  EXPECT_EQ(view->module, nullptr);
  EXPECT_EQ(view->modified, 0);
}

using EditVerifyCommandTest = EditMapCommandsTest;

TEST_F(EditVerifyCommandTest, FindingsAreCopiedIntoRowsThatOutliveTheLog) {
  view->verifyShown.clear();
  view->OnLevelsVerify();
  ASSERT_EQ(view->verifyShown.size(), 1u);
  EditVerifyList first = view->verifyShown[0];
  ASSERT_FALSE(first.rows.empty());
  EXPECT_EQ(first.title, EditVerifyTitle(EditErrorLog.errors, EditErrorLog.warnings));
  for (const EditVerifyRow& row : first.rows) {
    EXPECT_EQ(row.type, row.error ? "Error" : "Warning");
    if (row.reference == "-") {
      EXPECT_EQ(row.location, "-");
    }
  }
  EXPECT_EQ(prompt.shown.back().caption, "Vyr Editor - Verify Layout");

  // A second verification shows only its own findings.
  view->verifyShown.clear();
  view->OnLevelsVerify();
  ASSERT_EQ(view->verifyShown.size(), 1u);
  EXPECT_EQ(view->verifyShown[0].rows.size(), first.rows.size());

  // The log goes with a failed open; the rows stay, and lead nowhere.
  const int closed = view->verifyClosed;
  const int findClosed = dialogs.findClosed;
  prompt.files = {folder / "missing.txt"};
  view->OnFileOpen();
  ASSERT_EQ(view->module, nullptr);
  EXPECT_GT(view->verifyClosed, closed);
  EXPECT_GT(dialogs.findClosed, findClosed);
  EditVerifyRow located;
  located.x = At(1, 1).x;
  located.y = At(1, 1).y;
  located.level = 3;
  view->OnVerifyRowOpen(located);
  EXPECT_EQ(view->currentLevel, 0);
  EXPECT_FALSE(view->highlightCircle.shown);
}

TEST_F(EditVerifyCommandTest, OpeningARowShowsItsLevelAndCirclesItsTile) {
  EditVerifyRow row;
  row.x = 12;
  row.y = 9;
  row.level = 3;
  view->OnVerifyRowOpen(row);
  EXPECT_EQ(view->currentLevel, 3);
  EXPECT_TRUE(view->highlightCircle.shown);
  EXPECT_EQ(view->highlightCircle.x, 12);
  EXPECT_EQ(view->highlightCircle.y, 9);
  // A row without a tile, or on a level that is gone, leads nowhere.
  view->ChangeLevelView();
  row.level = 9;
  view->OnVerifyRowOpen(row);
  row = EditVerifyRow{};
  view->OnVerifyRowOpen(row);
  EXPECT_EQ(view->currentLevel, 3);
  EXPECT_FALSE(view->highlightCircle.shown);
}

TEST_F(EditVerifyCommandTest, AFoundItemIsShownWhereItLies) {
  const int16_t nowhere = view->module->CreateNewItem(view->module->ItemObject(Item("kept")));
  EditFindList find;
  find.Fill(*view->module, view->module->ItemObject(Item("kept")));
  ASSERT_EQ(find.rows.size(), 6u);
  // A new item takes the highest free slot: the one lying nowhere comes last.
  EXPECT_EQ(find.entries[5].item, nowhere);
  EXPECT_EQ(find.rows[5], (EditFindRow{"-", "-"}));
  find.OnRowSelected(5);
  find.OnDblclk(*view);
  EXPECT_EQ(view->currentLevel, 0);
  EXPECT_FALSE(view->highlightCircle.shown);
  for (size_t row = 0; row < find.rows.size(); ++row) {
    if (find.rows[row][0] == "kept") find.OnRowSelected(static_cast<int32_t>(row));
  }
  EXPECT_EQ(find.rows[find.selectedRow][1], "1,1,3");
  find.OnDblclk(*view);
  EXPECT_EQ(view->currentLevel, 3);
  EXPECT_TRUE(view->highlightCircle.shown);
  EXPECT_EQ(view->highlightCircle.x, At(1, 1).x);
  EXPECT_EQ(view->highlightCircle.y, At(1, 1).y);
}

TEST_F(EditVerifyCommandTest, AFindingAboutNoItemShowsDashes) {
  EditOpenErrorLog(nullptr);
  EditMakeErrorLog(VyrErrorLogWarning, 0, 0, "About the whole dungeon");
  EditMakeErrorLog(VyrErrorLogCritical, 0, Item("kept"), "About the bread");
  EditCloseErrorLog(1, 1);
  const EditVerifyList list = EditVerifyRows(*view->module);
  ASSERT_EQ(list.rows.size(), 2u);
  EXPECT_EQ(EditVerifyRowTexts(list.rows[0]),
            (std::vector<std::string>{"Warning", "-", "-", "-", "About the whole dungeon"}));
  EXPECT_EQ(EditVerifyRowTexts(list.rows[1]),
            (std::vector<std::string>{"Error", "kept", "FOOD_BREAD", "1,1,3", "About the bread"}));
  EXPECT_EQ(list.rows[1].x, At(1, 1).x);
  EXPECT_EQ(list.title, "Verify Dungeon - 1 Error and 1 Warning found");
}

// The pile's items wait on no tile, held by nothing: not a fault of the dungeon.
TEST_F(EditVerifyCommandTest, ItemsWaitingInThePileAddNoFinding) {
  auto verify = [this] {
    view->verifyShown.clear();
    view->OnLevelsVerify();
    // A clean dungeon shows no rows.
    std::vector<std::vector<std::string>> rows;
    for (const EditVerifyList& shown : view->verifyShown) {
      for (const EditVerifyRow& row : shown.rows) rows.push_back(EditVerifyRowTexts(row));
    }
    return rows;
  };
  const std::vector<std::vector<std::string>> before = verify();
  ASSERT_FALSE(before.empty());
  // A trigger and the door it aims at: the copies aim at each other.
  Hover(At(4, 2));
  view->OnEditCopy();
  ASSERT_EQ(view->itemPile.count, 2);
  EXPECT_EQ(verify(), before);
  // Cut, they leave the map, and findings about them may go with them.
  view->OnEditCut();
  ASSERT_EQ(view->itemPile.count, 2);
  for (const std::vector<std::string>& row : verify()) {
    EXPECT_NE(std::find(before.begin(), before.end(), row), before.end()) << row.back();
  }
}

// A fake wall makes its open cell solid once the dungeon is compiled:
// Verify checks the cell as the compile will, and leaves the map as the
// author drew it, before the save and once the saved dungeon is opened
// again. An item lying there is found buried before the save as after it.
TEST_F(EditVerifyCommandTest, ACellAFakeWallMakesSolidIsCheckedAsTheCompileChecksIt) {
  const Cell cell = At(5, 3);
  ASSERT_FALSE(Solid(cell));
  for (const char* type : {"FLOORITEM_FAKE_WALL", "FOOD_BREAD"}) {
    const int16_t item = EditNewItem(*view->module, EditObjectRecord(VyrEditCommon::GetObjectFromUniqueID(type)));
    ASSERT_GT(item, 0) << type;
    view->module->AddItemToTile(item, static_cast<uint8_t>(cell.x), static_cast<uint8_t>(cell.y), 0,
                                TilePositionNorthwest, false);
    EnsureValidIdentifier(*view->module, item, cell.x, cell.y, 0);
  }
  const auto buried = [this] {
    view->verifyShown.clear();
    view->OnLevelsVerify();
    std::vector<std::string> found;
    for (const EditVerifyRow& row : view->verifyShown.at(0).rows) {
      const std::vector<std::string> texts = EditVerifyRowTexts(row);
      if (texts[4].rfind("Isolated item burried in a wall.", 0) == 0) found.push_back(texts[1] + " " + texts[3]);
    }
    return found;
  };
  EXPECT_EQ(buried(), (Strings{"zero0503-2 5,3,0"}));
  EXPECT_FALSE(Solid(cell));
  prompt.files = {folder / "Buried.txt"};
  ASSERT_TRUE(view->SaveFileAs());
  Open(folder / "Buried.txt");
  EXPECT_FALSE(Solid(cell));
  EXPECT_EQ(buried(), (Strings{"zero0503-2 5,3,0"}));
  EXPECT_FALSE(Solid(cell));
}

TEST(EditVerifyRowsTest, TheTitleCountsInTheSingularAndPlural) {
  EXPECT_EQ(EditVerifyTitle(1, 2), "Verify Dungeon - 1 Error and 2 Warnings found");
  EXPECT_EQ(EditVerifyTitle(0, 1), "Verify Dungeon - 0 Errors and 1 Warning found");
}

}  // namespace
