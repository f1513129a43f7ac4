#include "game/shell/panels/ShellMagicMap.h"

#include "game/shell/tests/ShellSampleFixture.h"
#include "game/world/WorldState.h"
#include "game/world/WorldTick.h"

namespace {

TEST(ShellMagicMap, TheFacingPointsUp) {
  // Cell (i, j) of the map against the level cell it shows, around (20, 20).
  const struct {
    int32_t facing, i, j, x, y;
  } cases[] = {
      {0, 0, -1, 20, 19},  // facing north, north is up
      {1, -1, 0, 20, 19},  // facing east, north is left
      {1, 0, -1, 21, 20},  // and east is up
      {2, 0, -1, 20, 21},  // facing south, south is up
      {3, 0, -1, 19, 20},  // facing west, west is up
      {3, 1, 0, 20, 19},   // and north is right
  };
  for (const auto& c : cases) {
    int32_t x = 0, y = 0;
    MagicMapCell(20, 20, c.facing, c.i, c.j, &x, &y);
    EXPECT_EQ(x, c.x) << c.facing << " " << c.i << "," << c.j;
    EXPECT_EQ(y, c.y) << c.facing << " " << c.i << "," << c.j;
  }
}

class ShellMagicMapSampleTest : public ShellSampleFixture {
 protected:
  // A cell of the first level closed on every side but those named.
  void DeadEnd(int32_t x, int32_t y, bool north, bool east, bool south, bool west) {
    LevelRecord& level = *GameModule->levels[0];
    auto set = [&](int32_t cx, int32_t cy, bool open) {
      level.solid[cy * level.width + cx] = open ? 0 : 1;
    };
    set(x, y, true);
    set(x, y - 1, north);
    set(x + 1, y, east);
    set(x, y + 1, south);
    set(x - 1, y, west);
  }
  // The bitmaps drawn on the map's cells, by their catalogue number.
  bool MapShows(int16_t bitmap) const { return DrewBitmap(BitmapNumbered(bitmap)); }
};

TEST_F(ShellMagicMapSampleTest, StairsTurnTowardsTheirOpenSides) {
  DeadEnd(10, 10, true, false, false, false);
  EXPECT_EQ(MagicMapStairsMode(0, 10, 10, DirectionNorth), BlitModeRotate180);
  EXPECT_EQ(MagicMapStairsMode(0, 10, 10, DirectionSouth), BlitModeNormal);
  EXPECT_EQ(MagicMapStairsMode(0, 10, 10, DirectionEast), BlitModeRotate90);
  EXPECT_EQ(MagicMapStairsMode(0, 10, 10, DirectionWest), BlitModeRotate270);
  // Open behind and to the left as well: the left, tested last, wins.
  DeadEnd(10, 10, true, false, true, true);
  EXPECT_EQ(MagicMapStairsMode(0, 10, 10, DirectionNorth), BlitModeRotate90);
}

TEST_F(ShellMagicMapSampleTest, MovingDoorsAndObjectsOffTheCornersHaveNoIcon) {
  PartyRecord& party = GameModule->party;
  // The vault's door, and a bow given a map icon of its own in a corner of the party's cell.
  int16_t door = 0;
  for (int16_t item = 1; item < ItemTableSize && door == 0; ++item) {
    const ObjectDefinition* type = GameModule->ItemObject(item);
    if (type != nullptr && type->kind == ObjectKindDoor) door = item;
  }
  ASSERT_NE(door, 0);
  const ItemRecord& doorItem = GameModule->items[door];
  const int16_t doorIcon = GameModule->ItemObject(door)->mapIcons[0];
  ASSERT_NE(doorIcon, -1);
  auto draw = [&](int32_t x, int32_t y) {
    log.clear();
    DrawMagicMap(x, y, party.level, party.facing, 100, 100, 3, false, false);
  };
  doorItem.Door()->state = DoorStateClosed;
  draw(doorItem.x, doorItem.y);
  EXPECT_TRUE(MapShows(doorIcon));
  doorItem.Door()->state = 3;
  draw(doorItem.x, doorItem.y);
  EXPECT_FALSE(MapShows(doorIcon));

  const int16_t bow = NewItem("WEAPON_BOW");
  ObjectDefinition* bowType = GameModule->ItemObject(bow);
  bowType->mapIcons[0] = doorIcon;
  GameModule->AddItemToTile(bow, party.x, party.y, party.level, TilePositionNortheast, false);
  draw(party.x, party.y);
  EXPECT_TRUE(MapShows(doorIcon));
  GameModule->RemoveItemFromTile(bow, party.x, party.y, party.level);
  GameModule->AddItemToTile(bow, party.x, party.y, party.level, TilePositionCentre, false);
  draw(party.x, party.y);
  EXPECT_FALSE(MapShows(doorIcon));
}

// As the game draws the view, a level that names no wallset is mapped with
// the first one.
TEST_F(ShellMagicMapSampleTest, ALevelWithoutAWallsetIsMappedWithTheFirst) {
  PartyRecord& party = GameModule->party;
  GameModule->levels[party.level]->wallset = -1;
  World.CurrentWallset = WallsetOfPartysLevel(*GameModule);
  const WallsetDefinition* first = GameData->wallsets.records[0];
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(World.CurrentWallset, first);
  log.clear();
  DrawMagicMap(party.x, party.y, party.level, party.facing, 100, 100, 3, false, false);
  EXPECT_TRUE(MapShows(first->mapIconFloors));
}

TEST_F(ShellMagicMapSampleTest, ARadiusOfSevenIsShownAtHalfSize) {
  // The map surface is filled, then scaled: 228 pixels from (7, 7) into 114.
  PartyRecord& party = GameModule->party;
  VyrMediaGraphics* graphics = Shell.GameGraphics;
  graphics->SurfaceFill(graphics->BackBuffer, 1);
  DrawMagicMap(party.x, party.y, party.level, party.facing, 100, 100, 7, false, false);
  const uint32_t black = graphics->Colour(1);
  auto pixel = [&](int32_t x, int32_t y) { return graphics->GetPixel(graphics->BackBuffer, x, y); };
  bool drawnInside = false;
  for (int32_t x = 100; x < 214; ++x) drawnInside = drawnInside || pixel(x, 157) != black;
  EXPECT_TRUE(drawnInside);
  for (int32_t y = 90; y < 230; ++y) EXPECT_EQ(pixel(214, y), black) << y;
  for (int32_t x = 90; x < 230; ++x) EXPECT_EQ(pixel(x, 214), black) << x;
}

TEST_F(ShellMagicMapSampleTest, WithoutRunesEveryBookSymbolIsDim) {
  World.HeldRuneMask = 0;
  DrawSpellBook(0, 0);
  const std::vector<MediaDrawCall> texts = Drawn(MediaDrawKind::Text);
  ASSERT_EQ(texts.size(), 24u);
  for (const MediaDrawCall& call : texts) EXPECT_EQ(call.slot, 55) << call.text;
  log.clear();
  World.HeldRuneMask = 1 << 23;
  DrawSpellBook(0, 0);
  const std::vector<MediaDrawCall> held = Drawn(MediaDrawKind::Text);
  ASSERT_EQ(held.size(), 25u);  // "x" twice: its shadow, then itself
  EXPECT_EQ(held[23].slot, 54);
  EXPECT_EQ(held[24].slot, 53);
  EXPECT_EQ(held[24].x, held[23].x - 4);
}

}  // namespace
