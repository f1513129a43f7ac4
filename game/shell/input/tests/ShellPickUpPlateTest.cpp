// A click in the view that picks an object up from the floor, where the
// object's leaving releases a plate whose action fills the mouse hand first:
// the hand keeps what the plate put there, the object clicked lies where it
// lay, and every item lies in exactly one place.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/media/view/VyrMediaView.h"
#include "game/media/view/VyrMediaViewTile.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/input/ShellMouse.h"
#include "game/shell/load/ShellLoad.h"
#include "game/shell/panels/ScreenLayout.h"
#include "game/shell/states/ProgState.h"
#include "game/shell/states/ProgStates.h"
#include "game/shell/tests/ShellFixture.h"
#include "game/shell/tests/ShellItemLookup.h"
#include "game/world/WorldPlacement.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/tests/TempFolder.h"

namespace {

// The world's dungeon of two rows, with a plate east of the entrance: a
// quiver leaving it runs a wall action that takes the plate's tile into the
// mouse hand. The quiver and an arrow lie a tile further east.
const char* const PlateItems =
    "arrow\tWEAPON_ARROW\t4\t1\t0\tNORTHWEST\n"
    "quiver\tCONTAINER_QUIVER\t4\t1\t0\tNORTHWEST\n"
    "mouse_call\tWALLITEM_ACTION\t5\t3\t0\tNORTH\t"
    "ACTION=(ACTION_MOVE_TILE_TO_MOUSE,NULL,NULL)\tSTRENGTH=(100)\n"
    "quiver_plate\tFLOORITEM_TRIGGER\t3\t1\t0\tOPBY=(CONTAINER_QUIVER)\tACTION=(DEACTIVATE)\t"
    "TARGET=(mouse_call)\tOPTIONS=(CONSTANT_WEIGHT)\n";

class ShellPickUpPlateTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    installation = std::make_unique<ShellInstallation>();
    const std::string base = TempFolder::Read(VYR_WORLD_TEST_DATA_DIR "/../outlived/OutlivedBase.txt");
    StartSavedGame(*installation, "PickUpPlate", base + PlateItems, &saved);
  }
  void TearDown() override {
    ShellFixture::TearDown();
    installation.reset();
  }

  std::unique_ptr<ShellInstallation> installation;
  std::string saved;  // the game as loaded
};

// The two places a click picks up from: the tile ahead, and the party's own
// tile. Each row stands the party, facing east, where the quiver on the plate
// lies at the corner the click's left half reaches.
TEST_F(ShellPickUpPlateTest, APickUpWhosePlateFillsTheHandLeavesTheObjectWhereItLay) {
  const struct {
    const char* name;
    int32_t view;      // where the view draws the plate's tile
    uint8_t behind;    // the party's tile: this many tiles west of the plate
    uint8_t position;  // the corner nearest on the left
  } rows[] = {
      {"the tile ahead", ViewAheadTile, 1, TilePositionNorthwest},
      {"the party's own tile", ViewOwnTile, 0, TilePositionNortheast},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_EQ(LD(saved.c_str(), true), 0);
    ChangeProgState(StateInDungeon);
    Mouse = MouseValues();
    VyrModule& module = *GameModule;
    PartyRecord& party = module.party;
    const int16_t arrow = NamedItem("arrow"), quiver = NamedItem("quiver"), plate = NamedItem("quiver_plate");
    uint8_t x = 0, y = 0, level = 0;
    module.GetItemXYZ(plate, x, y, level, 0, 0, 0, false);
    party.x = static_cast<uint8_t>(x - row.behind);
    party.y = y;
    party.facing = DirectionEast;
    // The arrow goes onto the plate first, the quiver over it.
    for (const int16_t item : {arrow, quiver}) {
      Vyr::RemoveItemFromTile(item, static_cast<uint8_t>(x + 1), y, level);
      Vyr::AddItemToTile(item, x, y, level, row.position);
    }
    ASSERT_EQ(module.GetTopStdObjectVisible(x, y, level, row.position, true), quiver);
    ASSERT_EQ(party.mouseItem, 0);
    ASSERT_TRUE(ItemTableHolds());

    // A click on the quiver where the view draws it.
    const int32_t slot = (row.position - DirectionEast) & 3;
    const ViewPlacement drawn = PlaceDungeonItem(quiver, row.view, slot, false);
    ASSERT_NE(drawn.bitmap, nullptr);
    Mouse.PointerX = ScreenLayout.DungeonView.x + drawn.x + drawn.width / 2;
    Mouse.PointerY = ScreenLayout.DungeonView.y + drawn.y + drawn.height / 2;
    FindClickHandler(MouseLeftPress, Shell.CurrentProgState)(nullptr);

    EXPECT_EQ(party.mouseItem, arrow) << "the hand keeps what the plate put there";
    EXPECT_EQ(module.GetTopStdObjectVisible(x, y, level, row.position, true), quiver)
        << "the quiver lies where it lay";
    EXPECT_TRUE(ItemTableHolds());
  }
}

}  // namespace
