/*
 * Checks the magic map, whose cells show the floor or wall picture of a wallset with the map icons
 * of items laid over it, some of them turned. The fixture gives its level a plain wallset and
 * gives marked types an icon with one red corner. Each probe draws the whole map afresh, so a test
 * can change the level or an item and ask again, reading either where the red corner lies or the
 * colour in the middle of a cell.
 */
#include "editor/core/map/VyrEditMagicMap.h"

#include <gtest/gtest.h>

#include "data/VyrData.h"
#include "editor/core/tests/EditCoreFixture.h"

namespace {

constexpr uint32_t wallColour = 0x808080;
constexpr uint32_t floorColour = 0x303030;
constexpr uint32_t mossWall = 0x20A020;
constexpr uint32_t mossFloor = 0x104010;

class VyrEditMagicMapTest : public EditCoreFixture {
 protected:
  VyrEditMagicMapTest() {
    level = AddLevel(20, 20);
    plain = Wallset(wallColour, floorColour);
    moss = Wallset(mossWall, mossFloor);
    module->levels[level]->wallset = plain;
    // A map icon whose red corner pixel shows how it was turned.
    EditPixmap* picture = Picture(14, 14, EditMagenta);
    picture->SetPixel(0, 0, red);
    marker = Number(Bitmap(picture));
  }

  // Both pictures are one flat colour, so a single sampled pixel tells which wallset was used and
  // whether the cell counted as wall or floor.
  int16_t Wallset(uint32_t wall, uint32_t floor) {
    WallsetDefinition* wallset = data->CreateNewWallset(-1);
    wallset->mapIconWalls = Number(Bitmap(Picture(14, 14, wall)));
    wallset->mapIconFloors = Number(Bitmap(Picture(14, 14, floor)));
    return data->GetWallsetNo(wallset);
  }

  ObjectDefinition* Marked(ObjectKind kind, int flag = -1) {
    ObjectDefinition* object = WithIcon(kind, blue, flag);
    object->mapIcons[0] = marker;
    return object;
  }

  // Where the red corner of the cell's icon lies, relative to the cell; -1, -1 for none.
  std::pair<int32_t, int32_t> IconCorner(uint8_t x, uint8_t y) {
    EditPixmap map;
    DrawMagicMapBitmap(map, level);
    // Scans row by row and stops at the first red pixel. The map has no margin, so cell (5, 5)
    // starts at pixel (0, 0), and x and y must be at least 5.
    for (int32_t j = 0; j < EditMagicMapCell; ++j) {
      for (int32_t i = 0; i < EditMagicMapCell; ++i) {
        if (map.GetPixel((x - 5) * 14 + i, (y - 5) * 14 + j) == red) return {i, j};
      }
    }
    return {-1, -1};
  }
  uint32_t CellColour(uint8_t x, uint8_t y) {
    EditPixmap map;
    DrawMagicMapBitmap(map, level);
    return map.GetPixel((x - 5) * 14 + 7, (y - 5) * 14 + 7);
  }

  uint8_t level = 0;
  int16_t plain = -1;
  int16_t moss = -1;
  int16_t marker = -1;
};

using Corner = std::pair<int32_t, int32_t>;
const Corner none{-1, -1};
const Corner turned0{0, 0};
// A quarter turn clockwise takes the corner (0, 0) to (13, 0), 13 being the last pixel of a
// 14-pixel cell.
const Corner turned90{13, 0};
const Corner turned180{13, 13};
const Corner turned270{0, 13};

TEST_F(VyrEditMagicMapTest, TheMapIs14PixelsACellOfTheWallsetsPictures) {
  SetSolid(6, 5, level, 1);
  EditPixmap map;
  DrawMagicMapBitmap(map, level);
  EXPECT_EQ(map.Width(), 10 * 14);
  EXPECT_EQ(map.Height(), 10 * 14);
  EXPECT_EQ(CellColour(5, 5), floorColour);
  EXPECT_EQ(CellColour(6, 5), wallColour);
  // Without a wallset a cell stays black.
  module->levels[level]->wallset = -1;
  EXPECT_EQ(CellColour(6, 5), 0u);
  // There is no level 7. The map still holds the 140-pixel picture from above, so a width of 0
  // shows that the call empties it.
  DrawMagicMapBitmap(map, 7);
  EXPECT_EQ(map.Width(), 0);
}

TEST_F(VyrEditMagicMapTest, StairsFaceTheLastOpenNeighbourOfEastSouthAndWest) {
  ObjectDefinition* stairs = Marked(ObjectKindFloor, FlagStairsDown);
  Place(stairs, 7, 7, level);
  // With the west closed, east and south are open; south is considered after east and wins, giving
  // 180. Closing south as well leaves east, giving 90.
  SetSolid(6, 7, level, 1);
  EXPECT_EQ(IconCorner(7, 7), turned180);
  SetSolid(7, 8, level, 1);
  EXPECT_EQ(IconCorner(7, 7), turned90);
  SetSolid(8, 7, level, 1);
  // All three are closed now, and the icon stays unturned; the open cell to the north has no say.
  EXPECT_EQ(IconCorner(7, 7), turned0);
  // Only the west is open again, which gives 270.
  SetSolid(6, 7, level, 0);
  EXPECT_EQ(IconCorner(7, 7), turned270);
}

TEST_F(VyrEditMagicMapTest, DoorsAndTheirFramesTurnByTheDoorsAxisAndShowOnlyAtRest) {
  const int16_t door = Place(Marked(ObjectKindDoor), 7, 7, level);
  DoorItemData* state = module->items[door].Door();
  // Axis 0 turns the icon by 90 degrees and axis 1 leaves it as it is.
  state->axis = 0;
  EXPECT_EQ(IconCorner(7, 7), turned90);
  state->axis = 1;
  state->state = DoorStateHacked;
  EXPECT_EQ(IconCorner(7, 7), turned0);
  state->state = DoorStateOpen;
  EXPECT_EQ(IconCorner(7, 7), none);

  ObjectDefinition* frame = Marked(ObjectKindFloor, FlagDoorFrame);
  Place(frame, 8, 7, level);
  // No door stands here yet, so the frame is drawn unturned; it takes its direction from a door on
  // the same tile.
  EXPECT_EQ(IconCorner(8, 7), turned0);
  const int16_t other = Place(Marked(ObjectKindDoor), 8, 7, level);
  module->items[other].Door()->axis = 0;
  // The door's icon is drawn too; both turn alike.
  EXPECT_EQ(IconCorner(8, 7), turned90);
}

TEST_F(VyrEditMagicMapTest, FittingsShowWhileActiveAndObjectsOnlyInCorners) {
  struct Case {
    const char* name;
    ObjectKind kind;
    uint8_t position;
    bool inactive;
    Corner corner;
  };
  const Case cases[] = {
      {"east wall", ObjectKindWall, TilePositionEast, false, turned90},
      {"south wall", ObjectKindWall, TilePositionSouth, false, turned180},
      {"invisible wall", ObjectKindWall, TilePositionWest, true, none},
      {"coin in a corner", ObjectKindStandard, TilePositionSoutheast, false, turned180},
      {"coin in the centre", ObjectKindStandard, TilePositionCentre, false, none},
      {"spell", ObjectKindSpell, TilePositionWest, false, turned270},
      {"monster", ObjectKindMonster, TilePositionEast, false, turned0},
      {"cloud", ObjectKindCloud, TilePositionSouthwest, false, turned0},
      {"plate", ObjectKindFloor, TilePositionCentre, false, turned0},
      {"inactive plate", ObjectKindFloor, TilePositionCentre, true, none},
  };
  // The ten cases take columns 5 to 14, which are all the columns shown of a level 20 wide. A
  // further case would fall outside the map and needs a larger level or another row.
  uint8_t x = 5;
  for (const Case& c : cases) {
    const int16_t item = Place(Marked(c.kind), x, 9, level, c.position);
    // Walls and floors keep the inactive flag in their own records, so it has to be set through
    // the accessor of the item's kind.
    if (c.inactive && c.kind == ObjectKindWall) module->items[item].Wall()->inactive = 1;
    if (c.inactive && c.kind == ObjectKindFloor) module->items[item].Floor()->inactive = 1;
    EXPECT_EQ(IconCorner(x, 9), c.corner) << c.name;
    ++x;
  }
}

TEST_F(VyrEditMagicMapTest, AnActiveWallsetFittingChangesTheCellsPictures) {
  ObjectDefinition* change = WithIcon(ObjectKindFloor, blue, FlagWallsetChange);
  change->defaultWallset = moss;
  const int16_t item = Place(change, 7, 7, level);
  // The value -1 names no wallset, so the type's default, moss, is used.
  module->items[item].Floor()->wallset = -1;
  EXPECT_EQ(CellColour(7, 7), mossFloor);
  EXPECT_EQ(DrawMagicMapGetWallset(7, 7, level), data->wallsets.records[moss]);
  module->items[item].Floor()->inactive = 1;
  EXPECT_EQ(CellColour(7, 7), floorColour);
  // The wallset the item names wins over its type's; the last item wins.
  module->items[item].Floor()->inactive = 0;
  module->items[item].Floor()->wallset = plain;
  EXPECT_EQ(CellColour(7, 7), floorColour);
  const int16_t wall = Place(WithIcon(ObjectKindWall, blue, FlagWallsetChange), 7, 7, level, TilePositionNorth);
  module->items[wall].Wall()->wallset = moss;
  EXPECT_EQ(CellColour(7, 7), mossFloor);
  // An item naming none, of a type naming none, changes nothing.
  module->items[wall].Wall()->wallset = -1;
  EXPECT_EQ(CellColour(7, 7), floorColour);
}

}  // namespace
