// A cell under a fake, illusory or invisible wall keeps what the author
// drew, whatever road the wall came by: Tile Contents' Add, the pile
// pasted, random content. Saved, opened and saved again, the two texts are
// the same and their rows are the cells as drawn; the compile makes of
// each cell what its wall makes, and a door beside it stands as the drawn
// cells turn it, from either text alike.
#include <gtest/gtest.h>

#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/VyrDataInit.h"
#include "data/VyrDataNullHost.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/app/VyrEditCommands.h"
#include "editor/core/itemdialogs/EditItemFieldTable.h"
#include "editor/core/moduledialogs/VyrEditDlgRandom.h"
#include "editor/core/pickers/VyrEditDlgSelectObject.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "editor/core/tests/EditModuleDialogsFixture.h"
#include "module/save/VyrModuleDump.h"
#include "support/utilMaths.h"

// Named, as the test files are compiled several to a unit.
namespace edit_wall_cells {

const char* const wallTypes[] = {"FLOORITEM_FAKE_WALL", "FLOORITEM_ILLUSORY_WALL", "FLOORITEM_INVISIBLE_WALL"};

struct WallCase {
  const char* type;
  bool active;
  bool drawnSolid;
  bool door;
};

std::string Name(const WallCase& c) {
  return std::string(c.type) + (c.active ? " active" : " inactive") + (c.drawnSolid ? " on a wall" : " on a floor") +
         (c.door ? " beside a door" : "");
}

// Each type active and inactive, with and without a door beside it, on a
// cell drawn open, and drawn solid where the road can put it there: Tile
// Contents offers floor items on floor tiles only.
std::vector<WallCase> Cases(bool onWalls) {
  std::vector<WallCase> cases;
  for (const char* type : wallTypes) {
    for (bool active : {true, false}) {
      for (bool drawnSolid : {false, true}) {
        if (drawnSolid && !onWalls) continue;
        for (bool door : {false, true}) cases.push_back({type, active, drawnSolid, door});
      }
    }
  }
  return cases;
}

// What the compile makes of the case's cell: solid, drawn as a wall.
std::pair<int, int> CompiledCell(const WallCase& c) {
  const int active = c.active ? 1 : 0;
  const std::string type = c.type;
  if (type == "FLOORITEM_FAKE_WALL") return {active, active};
  if (type == "FLOORITEM_ILLUSORY_WALL") return {0, active};
  return {active, 0};
}

// Each case has a block of 4 by 3 cells, six blocks to a row:
//   ####
//   #DC#   D open, where the door stands; C the case's cell
//   #S##   S open, where the pile's items are made
// D's walls north and west tie with its open south, so that C, drawn
// solid or open, turns the door.
constexpr int32_t blocksAcross = 6;
constexpr int32_t blockWidth = 4;
constexpr int32_t blockHeight = 3;

struct Block {
  int32_t x;  // the block's north-west cell, as the author sees it
  int32_t y;
};

Block BlockOf(size_t index) {
  return Block{static_cast<int32_t>(index % blocksAcross) * blockWidth,
               static_cast<int32_t>(index / blocksAcross) * blockHeight};
}

Cell At(int32_t x, int32_t y) { return Cell{x + LevelBorder, y + LevelBorder}; }
Cell DoorCell(const Block& block) { return At(block.x + 1, block.y + 1); }
Cell CaseCell(const Block& block) { return At(block.x + 2, block.y + 1); }
Cell MakingCell(const Block& block) { return At(block.x + 1, block.y + 2); }

// The rows of the blocks of the cases, '0' solid and '1' open.
std::vector<std::string> BlockRows(const std::vector<WallCase>& cases) {
  const int32_t rows = static_cast<int32_t>((cases.size() + blocksAcross - 1) / blocksAcross) * blockHeight;
  std::vector<std::string> cells(rows, std::string(blocksAcross * blockWidth, '0'));
  for (size_t i = 0; i < cases.size(); ++i) {
    const Block block = BlockOf(i);
    cells[block.y + 1][block.x + 1] = '1';
    cells[block.y + 2][block.x + 1] = '1';
    cells[block.y + 1][block.x + 2] = cases[i].drawnSolid ? '0' : '1';
  }
  return cells;
}

// Corridors running east and west, for random content: the odd rows open.
std::vector<std::string> CorridorRows() {
  std::vector<std::string> cells;
  for (int32_t y = 0; y < 12; ++y) cells.push_back(std::string(blocksAcross * blockWidth, y % 2 == 1 ? '1' : '0'));
  return cells;
}

std::string LevelText(const std::string& prefix, const std::vector<std::string>& rows) {
  std::string text = "WALLSET=(WALLSET_TOWER)\nLIGHT_LEVEL=(100)\nOFFSET=(0,0)\nSIZE=(" +
                     std::to_string(rows[0].size()) + "," + std::to_string(rows.size()) + ")\nITEM_PREFIX=(" + prefix +
                     ")\nDESCRIPTION=(" + prefix + ")\n";
  for (const std::string& row : rows) text += row + "\n";
  return text;
}

// The rows of each level of a written text.
std::vector<std::vector<std::string>> WrittenRows(const std::string& text) {
  std::vector<std::vector<std::string>> levels;
  std::istringstream in(text.substr(text.find("\n[Layout]\n"), text.find("\n[Items]\n") - text.find("\n[Layout]\n")));
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("; Level ", 0) == 0) levels.emplace_back();
    if (!line.empty() && line.find_first_not_of("01") == std::string::npos) levels.back().push_back(line);
  }
  return levels;
}

ObjectDefinition* TypeNamed(const char* uniqueId) {
  return EditObjectRecord(VyrEditCommon::GetObjectFromUniqueID(uniqueId));
}

constexpr uint32_t compileSeed = 7;

class EditWallCellsTest : public EditModuleDialogsTest {
 protected:
  enum Level { ByTileContents, ByThePile, ByRandomContent };

  void SetUp() override {
    EditModuleDialogsTest::SetUp();
    if (IsSkipped()) return;
    OpenSampleWith("[Layout]\n" + LevelText("hand", BlockRows(handCases)) + LevelText("pile", BlockRows(pileCases)) +
                       LevelText("random", CorridorRows()) + "[Items]\n",
                   "Walls.txt");
    ASSERT_EQ(view->module->levelCount, 3);
    // Every command draws the map again: drawn small, it costs little.
    view->OnViewScale(0.125);
  }

  void ShowLevel(int32_t level) {
    view->currentLevel = level;
    view->ChangeLevelView();
  }

  // Tile Contents on the cell, Add, the type picked and its dialog
  // confirmed, with the state chosen when one is given (0 visible, 1
  // invisible); the item made, 0 for none.
  int16_t MakeByTileContents(const char* type, const Cell& cell, int32_t state = -1) {
    Hover(cell);
    Answer<CDlgEdit>([](CDlgEdit& dialog) {
      dialog.OnButtonAdd();
      return EditDialogResult::Ok;
    });
    ObjectDefinition* object = TypeNamed(type);
    Answer<CDlgSelectObject>([object](CDlgSelectObject& picker) {
      picker.choice = object;
      return EditDialogResult::Ok;
    });
    Answer<CDlgEditItemTable>([state](CDlgEditItemTable& dialog) {
      if (state >= 0) dialog.page.Field(dialog.page.FindField("State")).choice = state;
      return EditDialogResult::Ok;
    });
    view->OnEditEdit();
    dialogs.answers.clear();
    EXPECT_TRUE(prompt.shown.empty()) << prompt.shown[0].text;
    const std::vector<int16_t> chain = EditCellItems(cell.x, cell.y, view->currentLevel);
    return chain.empty() ? 0 : chain.back();
  }

  void MakeTheCases(Level level, const std::vector<WallCase>& cases) {
    ShowLevel(level);
    for (size_t i = 0; i < cases.size(); ++i) {
      const WallCase& c = cases[i];
      SCOPED_TRACE(Name(c));
      const Block block = BlockOf(i);
      const int32_t state = c.active ? 0 : 1;
      if (c.door) {
        EXPECT_NE(MakeByTileContents("DOOR_WOODEN", DoorCell(block)), 0);
      }
      if (level == ByTileContents) {
        EXPECT_NE(MakeByTileContents(c.type, CaseCell(block), state), 0);
        continue;
      }
      // Made on the open cell below the door's, cut, and pasted on the
      // case's cell, a wall tile or a floor tile.
      EXPECT_NE(MakeByTileContents(c.type, MakingCell(block), state), 0);
      Hover(MakingCell(block));
      view->OnEditCut();
      Hover(CaseCell(block));
      prompt.answers = {EditPromptAnswer::Ok};
      view->OnEditPaste();
      prompt.answers.clear();
      prompt.shown.clear();
      EXPECT_EQ(EditCellItems(CaseCell(block).x, CaseCell(block).y, level).size(), 1u);
    }
  }

  // Add Random Floor Items with the three walls, then Add Random Doors.
  void MakeAtRandom() {
    ShowLevel(ByRandomContent);
    RandSetSeed(118);
    Answer<CDlgRandom>([](CDlgRandom& dialog) {
      for (size_t i = 0; i < std::size(wallTypes); ++i) dialog.types[i] = TypeNamed(wallTypes[i]);
      dialog.own.Field(dialog.total).text = "16";
      return EditDialogResult::Ok;
    });
    view->OnModuleDialog(EditCmdAddRandomFloors);
    Answer<CDlgRandomDoors>([](CDlgRandomDoors& dialog) {
      dialog.own.Field(dialog.total).text = "8";
      return EditDialogResult::Ok;
    });
    view->OnModuleDialog(EditCmdAddRandomDoors);
    EXPECT_TRUE(prompt.shown.empty()) << prompt.shown[0].text;
  }

  // The rows of every level as the map view holds them.
  std::vector<std::vector<std::string>> DrawnRows() const {
    std::vector<std::vector<std::string>> levels;
    for (int32_t number = 0; number < view->module->levelCount; ++number) {
      const LevelRecord& level = *view->module->levels[number];
      levels.emplace_back();
      for (int32_t y = LevelBorder; y < level.height - LevelBorder; ++y) {
        std::string row;
        for (int32_t x = LevelBorder; x < level.width - LevelBorder; ++x) {
          row += level.solid[y * level.width + x] != 0 ? '0' : '1';
        }
        levels.back().push_back(row);
      }
    }
    return levels;
  }

  std::string SaveAs(const std::string& name) {
    prompt.files = {folder / name};
    EXPECT_TRUE(view->SaveFileAs());
    return TempFolder::Read(folder / name);
  }

  // The text compiled as the game compiles it.
  struct Compiled {
    std::string dump;
    std::vector<std::pair<int, int>> cells;  // of each case, by level
    std::vector<int> axes;                   // of each case's door, -1 without one
  };
  Compiled Compile(VyrData& game, const std::string& path) {
    Compiled compiled;
    utilTrackedPtr<VyrModule> module(utilNewTracked<VyrModule>("test", "Compile", __LINE__, &game, uint8_t{1}));
    RandSetSeed(compileSeed);
    EXPECT_EQ(module->LoadModule(path.c_str()), 0);
    EXPECT_EQ(module->compileCriticals, 0);
    compiled.dump = DumpModule(*module);
    for (Level level : {ByTileContents, ByThePile}) {
      const std::vector<WallCase>& cases = level == ByTileContents ? handCases : pileCases;
      const LevelRecord& record = *module->levels[level];
      for (size_t i = 0; i < cases.size(); ++i) {
        const Cell cell = CaseCell(BlockOf(i));
        const int32_t at = cell.y * record.width + cell.x;
        compiled.cells.emplace_back(record.solid[at], record.drawn[at]);
        const Cell door = DoorCell(BlockOf(i));
        int axis = -1;
        for (int16_t item = module->FirstItemOnTile(static_cast<uint8_t>(door.x), static_cast<uint8_t>(door.y),
                                                    static_cast<uint8_t>(level));
             item != 0; item = module->items[item].next) {
          if (module->ItemObject(item)->kind == ObjectKindDoor) axis = module->items[item].Door()->axis;
        }
        compiled.axes.push_back(axis);
      }
    }
    return compiled;
  }

  const std::vector<WallCase> handCases = Cases(false);
  const std::vector<WallCase> pileCases = Cases(true);
};

TEST_F(EditWallCellsTest, ACellUnderAWallIsSavedAndCompiledAsDrawn) {
  MakeTheCases(ByTileContents, handCases);
  MakeTheCases(ByThePile, pileCases);
  MakeAtRandom();
  const std::vector<std::vector<std::string>> drawn = DrawnRows();
  EXPECT_EQ(drawn[ByTileContents], BlockRows(handCases));
  EXPECT_EQ(drawn[ByThePile], BlockRows(pileCases));
  EXPECT_EQ(drawn[ByRandomContent], CorridorRows());

  const std::string first = SaveAs("First.txt");
  EXPECT_EQ(WrittenRows(first), drawn);
  Open(folder / "First.txt");
  EXPECT_EQ(DrawnRows(), drawn);
  const std::string second = SaveAs("Second.txt");
  EXPECT_EQ(second, first);

  utilTrackedPtr<VyrData> game(utilNewTracked<VyrData>("test", "game", __LINE__, VyrDataNullHost::Callbacks()));
  ASSERT_EQ(InitAll(*game, VYR_TEST_INSTALLATION), 0);
  const Compiled compiled = Compile(*game, folder / "First.txt");
  size_t at = 0;
  for (const std::vector<WallCase>* cases : {&handCases, &pileCases}) {
    for (const WallCase& c : *cases) {
      SCOPED_TRACE(Name(c));
      EXPECT_EQ(compiled.cells[at], CompiledCell(c));
      // Turned by the cells the text draws, not those the walls make.
      EXPECT_EQ(compiled.axes[at], c.door ? (c.drawnSolid ? 1 : 0) : -1);
      ++at;
    }
  }
  EXPECT_EQ(Compile(*game, folder / "Second.txt").dump, compiled.dump);
}

}  // namespace edit_wall_cells
