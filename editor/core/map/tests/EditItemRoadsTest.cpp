// Every object type of a new dungeon (the starter installation's) and of
// the fixture of every kind (with its own types), made by each road the
// editor has: Tile Contents' Add with the item dialog's defaults and OK,
// random content, and the pile pasted after a level is deleted, moved or
// shifted. Saved, compiled and reopened, each item is the same field by
// field, and the findings of Verify before the save are those of the
// compile and of Verify after it.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/VyrData.h"
#include "editor/core/app/VyrEditCommands.h"
#include "editor/core/itemdialogs/EditItemFieldTable.h"
#include "editor/core/itemdialogs/VyrEditDlgEdit.h"
#include "editor/core/itemdialogs/VyrEditDlgEditItemFloorTrigger.h"
#include "editor/core/moduledialogs/VyrEditDlgRandom.h"
#include "editor/core/pickers/VyrEditDlgSelectObject.h"
#include "editor/core/tests/EditItemSnapshot.h"
#include "editor/core/tests/EditLoggedFindings.h"
#include "editor/core/tests/EditModuleDialogsFixture.h"
#include "support/utilMaths.h"

// Named, as the test files are compiled several to a unit.
namespace edit_item_roads {

enum class Dungeon { New, AllKinds };
enum class Road { TileContents, Random, PileAfterDelete, PileAfterMove, PileAfterShift };

struct RoadCase {
  Dungeon dungeon;
  Road road;
};

std::string Name(const RoadCase& c) {
  const std::string dungeon = c.dungeon == Dungeon::New ? "NewDungeon_" : "AllKinds_";
  switch (c.road) {
    case Road::TileContents:
      return dungeon + "TileContentsAdd";
    case Road::Random:
      return dungeon + "RandomContent";
    case Road::PileAfterDelete:
      return dungeon + "PileAfterDelete";
    case Road::PileAfterMove:
      return dungeon + "PileAfterMove";
    case Road::PileAfterShift:
      return dungeon + "PileAfterShift";
  }
  return dungeon;
}

void PrintTo(const RoadCase& c, std::ostream* out) { *out << Name(c); }

// The pickers' modes: Tile Contents' Add on a floor and on a wall tile;
// the Add Random dialogs' monsters, standard items, floor and wall items;
// Add Random Doors' door.
constexpr int32_t floorTileContents = 27;
constexpr int32_t wallTileContents = 28;
constexpr int32_t randomMonsters = 5;
constexpr int32_t randomStandards = 3;
constexpr int32_t randomFloors = 4;
constexpr int32_t randomWalls = 2;
constexpr int32_t randomDoors = 6;

bool Offered(int32_t mode, const ObjectDefinition& type) {
  const int32_t tab = SelectObjectTabOf(type);
  return tab >= 0 && SelectObjectModeOffers(mode, tab) && SelectObjectModeLists(mode, type);
}

std::string TypeName(const ObjectDefinition& type) { return EditUniqueIDText(type.uniqueId); }

ObjectDefinition* TypeNamed(const char* uniqueId) {
  return EditObjectRecord(VyrEditCommon::GetObjectFromUniqueID(uniqueId));
}

const char* const noMirrorCharacters = "No mirror characters found - Dungeon rating is being set to maximum.";

// The level the roads place their items on, added to the dungeon: 32 by
// 32, the odd rows open from the second column to the second last, the
// rest wall, so that each open tile is a corridor with a wall on either
// side. Floor tiles lie on the odd rows, wall tiles below them; what is
// made takes the first of each list, what is pasted those after, the shop
// the last wall tile. Nothing lies on the edges, which the shifts push out.
constexpr int32_t roadsSize = 32;

using Findings = std::multimap<std::string, std::pair<int32_t, std::string>>;

class EditItemRoadsTest : public EditModuleDialogsTest, public ::testing::WithParamInterface<RoadCase> {
 protected:
  void SetUp() override {
    EditModuleDialogsTest::SetUp();
    if (IsSkipped()) return;
    if (GetParam().dungeon == Dungeon::New) {
      view->OnFileNew();
    } else {
      Open(std::string(VYR_TEST_DATA_DIR) + "/allkinds.txt");
    }
    ASSERT_NE(view->module, nullptr);
    // Every level command draws the map again: drawn small, it costs little.
    view->OnViewScale(0.125);
    AddRoadsLevel();
    for (int32_t number = 0; number < view->data->objects.count; ++number) {
      ObjectDefinition* type = view->data->objects.records[number];
      if (type == nullptr) continue;
      if (Offered(floorTileContents, *type)) floorTypes.push_back(type);
      if (Offered(wallTileContents, *type)) wallTypes.push_back(type);
    }
    for (int32_t y = 1; y < roadsSize - 2; y += 2) {
      for (int32_t x = 1; x < roadsSize - 2; ++x) {
        floorTiles.push_back(Cell{x, y});
        wallTiles.push_back(Cell{x, y + 1});
      }
    }
    // Room for what is made, what is pasted and the shop.
    const size_t dungeonTiles = PileJobs().size() - floorTypes.size() - wallTypes.size();
    ASSERT_LE(2 * floorTypes.size() + dungeonTiles, floorTiles.size());
    ASSERT_LE(2 * wallTypes.size() + dungeonTiles, wallTiles.size() - 1);
    MakeShop();
  }

  static Cell At(int32_t x, int32_t y) { return Cell{x + LevelBorder, y + LevelBorder}; }
  static Cell At(const Cell& cell, const Cell& offset = Cell{0, 0}) {
    return At(cell.x + offset.x, cell.y + offset.y);
  }

  void ShowLevel(int32_t level) {
    if (view->currentLevel == level) return;
    view->currentLevel = level;
    view->ChangeLevelView();
  }

  // Add Level with its dialog's defaults: a level all wall, shown.
  void AddLevel() {
    Answer<CDlgEditLevel>([](CDlgEditLevel&) { return EditDialogResult::Ok; });
    view->OnLevelsAdd();
  }

  // Opens the tile, or closes it, with a click.
  void Click(const Cell& cell) {
    Hover(cell);
    view->OnLButtonDown();
    view->OnLButtonUp();
  }

  void AddRoadsLevel() {
    AddLevel();
    roadsLevel = view->currentLevel;
    ASSERT_EQ(roadsLevel, view->module->levelCount - 1);
    for (int32_t y = 1; y < roadsSize; y += 2) {
      Hover(At(1, y));
      view->OnLButtonDown();
      for (int32_t x = 2; x < roadsSize - 1; ++x) Hover(At(x, y));
      view->OnLButtonUp();
    }
    ASSERT_TRUE(prompt.shown.empty()) << prompt.shown[0].text;
  }

  // What a dialog refuses to leave as it starts, filled in as an author
  // would: a text, an operated-by type, a generator's monster and group
  // size and health, a shop, a shooter's strength, a shop's values.
  void FillWhatIsRequired(EditDialogModel& model) {
    ObjectDefinition* party = TypeNamed("PARTY");
    if (auto* trigger = dynamic_cast<CDlgEditItemFloorTrigger*>(&model)) {
      if (trigger->operatedBy == nullptr) trigger->operatedBy = party;
      return;
    }
    auto* dialog = dynamic_cast<CDlgEditItemTable*>(&model);
    ASSERT_NE(dialog, nullptr) << model.ViewName() << " refused its defaults";
    EditItemFieldTable& table = dialog->table;
    const auto fill = [&table](const char* label, const std::function<void(EditItemFieldRow&)>& change) {
      const int32_t row = table.FindRow(label);
      if (row < 0) return;
      change(table.Row(row));
      if (table.Row(row).kind == EditItemFieldKind::Reference) table.ShowReference(row);
    };
    for (const char* text : {"Text", "Scroll Text", "Description"}) {
      fill(text, [](EditItemFieldRow& row) {
        if (row.text.empty()) row.text = "WORDS";
      });
    }
    fill("Operated By", [party](EditItemFieldRow& row) {
      if (row.target == nullptr) row.target = party;
    });
    fill("Monster", [](EditItemFieldRow& row) {
      if (row.target == nullptr) row.target = TypeNamed("MONSTER_TROLL");
    });
    fill("Shop", [this](EditItemFieldRow& row) {
      if (row.target == nullptr) row.target = &view->module->items[shop];
    });
    if (table.afterChange) table.afterChange();
    for (EditField& field : table.Page().fields) {
      if (field.name == "Numbers 1") field.checked = true;
    }
    for (const char* number : {"Strength", "Health", "Value (Buy)", "Value (Haggle)", "Value (Sell)", "Value"}) {
      fill(number, [&table](EditItemFieldRow& row) {
        std::string& shown = table.Page().Field(row.control).text;
        if (shown == "0") shown = "1";
      });
    }
  }

  // Tile Contents on the tile, Add, the type picked and its dialog
  // confirmed as it starts or with what it requires filled in; whether
  // the item was made.
  bool MakeByTileContents(ObjectDefinition* type, const Cell& tile, bool filled) {
    Hover(tile);
    Answer<CDlgEdit>([](CDlgEdit& dialog) {
      dialog.OnButtonAdd();
      return EditDialogResult::Ok;
    });
    PickObject(type);
    dialogs.answers.push_back([this, filled](EditDialogModel& model) {
      if (filled) FillWhatIsRequired(model);
      return EditDialogResult::Ok;
    });
    const int refusedBefore = dialogs.refused;
    view->OnEditEdit();
    dialogs.answers.clear();
    const bool made = dialogs.refused == refusedBefore && prompt.shown.empty();
    if (!made && filled) {
      refusals.push_back(TypeName(*type) + ": " + (prompt.shown.empty() ? "(no message)" : prompt.shown[0].text));
    }
    prompt.shown.clear();
    return made;
  }
  // A dialog that refuses what it starts with (a trigger operated by
  // nothing, a scroll without words, a shop counter without its shop) is
  // run again with what it requires filled in: the item is made as an
  // author must make it.
  bool MakeByTileContents(ObjectDefinition* type, const Cell& tile) {
    return MakeByTileContents(type, tile, false) || MakeByTileContents(type, tile, true);
  }
  void PickObject(ObjectDefinition* type) {
    Answer<CDlgSelectObject>([type](CDlgSelectObject& picker) {
      picker.choice = type;
      return EditDialogResult::Ok;
    });
  }

  // The shop that shop counters and fronts need, made first.
  void MakeShop() {
    const Cell tile = At(wallTiles.back());
    ASSERT_TRUE(MakeByTileContents(TypeNamed("WALLITEM_SHOP"), tile));
    shop = EditCellItems(tile.x, tile.y, roadsLevel).back();
  }

  void ByTileContents() {
    for (size_t i = 0; i < floorTypes.size(); ++i) MakeByTileContents(floorTypes[i], At(floorTiles[i]));
    for (size_t i = 0; i < wallTypes.size(); ++i) MakeByTileContents(wallTypes[i], At(wallTiles[i]));
  }

  // Every type each Add Random dialog lists, two of each; then Add Random
  // Doors with each door type (the default frame and button), and with
  // each floor type as the button.
  void ByRandomContent() {
    RandSetSeed(113);
    const struct {
      int32_t command;
      int32_t mode;
    } dialogRoads[] = {{EditCmdAddRandomMonsters, randomMonsters},
                       {EditCmdAddRandomStandards, randomStandards},
                       {EditCmdAddRandomFloors, randomFloors},
                       {EditCmdAddRandomWalls, randomWalls}};
    const VyrData& data = *view->data;
    for (const auto& road : dialogRoads) {
      for (int32_t number = 0; number < data.objects.count; ++number) {
        ObjectDefinition* type = data.objects.records[number];
        if (type == nullptr || !Offered(road.mode, *type)) continue;
        Answer<CDlgRandom>([type](CDlgRandom& dialog) {
          dialog.types[0] = type;
          dialog.own.Field(dialog.total).text = "2";
          return EditDialogResult::Ok;
        });
        view->OnModuleDialog(road.command);
        if (!prompt.shown.empty()) refusals.push_back(TypeName(*type) + ": " + prompt.shown[0].text);
        prompt.shown.clear();
        made.insert(TypeName(*type));
      }
    }
    for (int32_t number = 0; number < data.objects.count; ++number) {
      ObjectDefinition* type = data.objects.records[number];
      if (type == nullptr) continue;
      const bool door = Offered(randomDoors, *type);
      if (!door && !Offered(randomFloors, *type)) continue;
      Answer<CDlgRandomDoors>([type, door](CDlgRandomDoors& dialog) {
        (door ? dialog.doorType : dialog.buttonType) = type;
        return EditDialogResult::Ok;
      });
      view->OnModuleDialog(EditCmdAddRandomDoors);
      if (!prompt.shown.empty()) refusals.push_back("doors with " + TypeName(*type) + ": " + prompt.shown[0].text);
      prompt.shown.clear();
      made.insert(TypeName(*type));
    }
  }

  // What one pass of a pile's road carries: a type, made on a tile of the
  // roads level (or of a level of its own, for the delete), or a tile of the
  // dungeon's own levels, copied; the tile as stored.
  struct PileJob {
    ObjectDefinition* type = nullptr;
    const LevelRecord* level = nullptr;
    Cell cell;
    bool wall = false;
  };
  std::vector<PileJob> PileJobs() const {
    std::vector<PileJob> jobs;
    for (bool wall : {false, true}) {
      const std::vector<ObjectDefinition*>& types = wall ? wallTypes : floorTypes;
      const std::vector<Cell>& tiles = wall ? wallTiles : floorTiles;
      for (size_t i = 0; i < types.size(); ++i) jobs.push_back({types[i], nullptr, At(tiles[i]), wall});
    }
    for (int32_t number = 0; number < roadsLevel; ++number) {
      const LevelRecord* level = view->module->levels[number];
      for (int32_t y = 0; y < level->height; ++y) {
        for (int32_t x = 0; x < level->width; ++x) {
          if (EditCellItems(x, y, number).empty()) continue;
          jobs.push_back({nullptr, level, Cell{x, y}, level->solid[y * level->width + x] != 0});
        }
      }
    }
    return jobs;
  }
  int32_t LevelNumber(const LevelRecord* level) const {
    for (int32_t number = 0; number < view->module->levelCount; ++number) {
      if (view->module->levels[number] == level) return number;
    }
    return -1;
  }

  // Each type made on a tile and cut or copied, or a tile of the dungeon's
  // own copied, then the level command run and the pile pasted on a tile of
  // the same kind of the roads level. The types are cut and copied in
  // turn, the moves starting the other way, so that each goes both ways.
  void ByThePile(Road road) {
    size_t floorsPasted = floorTypes.size();
    size_t wallsPasted = wallTypes.size();
    size_t index = 0;
    for (const PileJob& job : PileJobs()) {
      const bool ofType = job.type != nullptr;
      const bool cut = ofType && (index++ + (road == Road::PileAfterMove ? 1 : 0)) % 2 == 0;
      SCOPED_TRACE(ofType ? TypeName(*job.type) + (cut ? " cut" : " copied")
                          : "the tile " + std::to_string(job.cell.x - LevelBorder) + "," +
                                std::to_string(job.cell.y - LevelBorder) + " of level " +
                                std::to_string(LevelNumber(job.level)) + ", copied");
      Cell source = Cell{job.cell.x + shifted.x, job.cell.y + shifted.y};
      if (!ofType) {
        ShowLevel(LevelNumber(job.level));
        source = job.cell;
      } else if (road == Road::PileAfterDelete) {
        // Made on a level of its own, the one then deleted: an open tile
        // and the wall below it.
        AddLevel();
        Click(At(1, 1));
        source = job.wall ? At(1, 2) : At(1, 1);
      } else {
        ShowLevel(roadsLevel);
      }
      if (ofType && !MakeByTileContents(job.type, source)) continue;
      Hover(source);
      if (cut) {
        view->OnEditCut();
      } else {
        view->OnEditCopy();
      }
      if (!ofType && road == Road::PileAfterDelete) AddLevel();
      ShowLevel(road == Road::PileAfterDelete ? view->module->levelCount - 1 : roadsLevel);
      prompt.answers = {EditPromptAnswer::Yes};
      RunLevelCommand(road);
      prompt.answers.clear();
      // Only a copy's original, left on the level deleted, is asked about.
      const bool asked = ofType && road == Road::PileAfterDelete && !cut;
      EXPECT_EQ(prompt.shown.size(), asked ? 1u : 0u) << (prompt.shown.empty() ? "" : prompt.shown[0].text);
      prompt.shown.clear();
      ShowLevel(roadsLevel);
      const Cell target = job.wall ? wallTiles.at(wallsPasted++) : floorTiles.at(floorsPasted++);
      Hover(At(target, shifted));
      // A dungeon's own tile may hold what its kind of tile does not (a fake
      // wall stands on a wall tile), which the paste asks about.
      if (!ofType) prompt.answers = {EditPromptAnswer::Ok};
      view->OnEditPaste();
      prompt.answers.clear();
      if (ofType) {
        EXPECT_TRUE(prompt.shown.empty()) << prompt.shown[0].text;
      }
      prompt.shown.clear();
      if (ofType) made.insert(TypeName(*job.type));
    }
  }

  void RunLevelCommand(Road road) {
    using Command = void (EditMapModel::*)();
    switch (road) {
      case Road::PileAfterDelete:
        view->OnLevelsDelete();
        break;
      case Road::PileAfterMove:
        // The roads level up the stack and down again, in turn.
        (view.get()->*(commandsRun++ % 2 == 0 ? &EditMapModel::OnLevelsShiftU : &EditMapModel::OnLevelsShiftD))();
        roadsLevel = view->currentLevel;
        break;
      case Road::PileAfterShift: {
        // Its contents north, south, east and west in turn: one step away
        // from where they began, and back.
        const struct {
          Command command;
          Cell step;
        } shifts[] = {{&EditMapModel::OnLevelsShiftN, {0, -1}},
                      {&EditMapModel::OnLevelsShiftS, {0, 1}},
                      {&EditMapModel::OnLevelsShiftE, {1, 0}},
                      {&EditMapModel::OnLevelsShiftW, {-1, 0}}};
        const auto& shift = shifts[commandsRun++ % 4];
        (view.get()->*shift.command)();
        shifted = Cell{shifted.x + shift.step.x, shifted.y + shift.step.y};
        break;
      }
      default:
        break;
    }
  }

  // The types of the items on the roads level.
  std::set<std::string> TypesOnTheRoadsLevel() const {
    std::set<std::string> types;
    const LevelRecord& level = *view->module->levels[roadsLevel];
    for (int32_t y = 0; y < level.height; ++y) {
      for (int32_t x = 0; x < level.width; ++x) {
        for (int16_t item : EditCellItems(x, y, roadsLevel)) types.insert(TypeName(*view->module->ItemObject(item)));
      }
    }
    return types;
  }

  static std::multiset<std::string> Lines(const Findings& findings) {
    std::multiset<std::string> lines;
    for (const auto& [identifier, finding] : findings) {
      lines.insert(identifier + ": " + (finding.first == 2 ? "error: " : "warning: ") + finding.second);
    }
    return lines;
  }
  // Each finding that one has and the other lacks.
  static void ExpectSameFindings(const Findings& verified, const Findings& after, const char* what) {
    std::multiset<std::string> left = Lines(verified);
    for (const std::string& line : Lines(after)) {
      const auto found = left.find(line);
      if (found != left.end()) {
        left.erase(found);
      } else {
        ADD_FAILURE() << what << " finds, and Verify before the save did not: " << line;
      }
    }
    for (const std::string& line : left) {
      ADD_FAILURE() << what << " does not find what Verify before the save did: " << line;
    }
  }

  // Saved, compiled and reopened: the items and the findings are the same.
  void ExpectTheSameAfterTheText() {
    view->OnLevelsVerify();
    Findings verified = LoggedFindings(*view->module);
    const EditItemSnapshot held = TakeItemSnapshot(*view->module);
    EXPECT_EQ(held.faults, std::vector<std::string>{});
    // With no character in the pool the compile also warns that no mirror
    // holds one.
    const bool noCharacters = view->module->characterCount == 0;
    if (noCharacters) verified.emplace("-", std::make_pair(1, noMirrorCharacters));
    const std::string saved = folder / "Roads.txt";
    prompt.files = {saved};
    ASSERT_TRUE(view->SaveFileAs());
    Open(saved);
    const Findings compiled = LoggedFindings(*view->module);
    for (const std::string& difference : ItemSnapshotDifferences(held, TakeItemSnapshot(*view->module))) {
      ADD_FAILURE() << difference;
    }
    ExpectSameFindings(verified, compiled, "The compile");
    view->OnLevelsVerify();
    Findings reverified = LoggedFindings(*view->module);
    if (noCharacters) reverified.emplace("-", std::make_pair(1, noMirrorCharacters));
    ExpectSameFindings(verified, reverified, "Verify after reopening");
  }

  int32_t roadsLevel = 0;
  std::vector<ObjectDefinition*> floorTypes;
  std::vector<ObjectDefinition*> wallTypes;
  std::vector<Cell> floorTiles;
  std::vector<Cell> wallTiles;
  int16_t shop = 0;
  // The types the road made, and what it refused though filled in.
  std::set<std::string> made;
  std::vector<std::string> refusals;
  // The pile's roads: the level commands run so far, and where the shifts
  // left the roads level's contents.
  int32_t commandsRun = 0;
  Cell shifted{0, 0};
};

TEST_P(EditItemRoadsTest, EveryItemReadsBackAsMadeWithTheSameFindings) {
  switch (GetParam().road) {
    case Road::TileContents: {
      ByTileContents();
      // Left out, as no tile holds them: spells and clouds, which only play
      // makes, and the operated-by types, which triggers only name.
      std::set<std::string> listed;
      for (const auto* types : {&floorTypes, &wallTypes}) {
        for (const ObjectDefinition* type : *types) listed.insert(TypeName(*type));
      }
      for (int32_t number = 0; number < view->data->objects.count; ++number) {
        const ObjectDefinition* type = view->data->objects.records[number];
        if (type == nullptr || listed.count(TypeName(*type)) != 0) continue;
        EXPECT_TRUE(type->kind == ObjectKindSpell || type->kind == ObjectKindCloud ||
                    type->kind == ObjectKindOperatedBy)
            << TypeName(*type) << " is offered on no tile";
      }
      made = listed;
      break;
    }
    case Road::Random:
      ByRandomContent();
      break;
    default:
      ByThePile(GetParam().road);
      break;
  }
  EXPECT_EQ(refusals, std::vector<std::string>{});
  const std::set<std::string> placed = TypesOnTheRoadsLevel();
  for (const std::string& type : made) EXPECT_EQ(placed.count(type), 1u) << type << " was not made";
  ExpectTheSameAfterTheText();
}

std::vector<RoadCase> RoadCases() {
  std::vector<RoadCase> cases;
  for (Dungeon dungeon : {Dungeon::New, Dungeon::AllKinds}) {
    for (Road road :
         {Road::TileContents, Road::Random, Road::PileAfterDelete, Road::PileAfterMove, Road::PileAfterShift}) {
      cases.push_back({dungeon, road});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Roads, EditItemRoadsTest, ::testing::ValuesIn(RoadCases()),
                         [](const ::testing::TestParamInfo<RoadCase>& info) { return Name(info.param); });

}  // namespace edit_item_roads
