// Pictures of the dungeon view compared with the hashes of their colours
// kept in data/ViewGoldens.txt (vyrtool's test checks the sample's entrance
// against the same file). With VYR_TEST_IMAGES=DIR each is also written as
// DIR/view-NAME.png to look at.
#include <functional>
#include <string>
#include <vector>

#include "game/media/view/VyrMediaView.h"
#include "game/media/view/tests/ViewFixture.h"
#include "platform/tests/GoldenHashes.h"

namespace {

class VyrMediaViewGoldenTest : public ViewFixture {
 protected:
  // Draws the scene after the change (if any) and compares with its golden.
  void Expect(const std::string& name, const ViewShotScene& scene,
              const std::function<void()>& change = nullptr) {
    if (change) change();
    ExpectGoldenHash(VYR_TEST_DATA_DIR "/ViewGoldens.txt", name, Shot(scene, name));
  }
};

TEST_F(VyrMediaViewGoldenTest, TheSampleDungeon) {
  LoadSample();
  Expect("sample-entrance", At(3, 2, 0, east));
  Expect("sample-corridor-east", At(7, 7, 0, east));
  Expect("sample-corridor-east-step", At(8, 7, 0, east));
  Expect("sample-corridor-west", At(10, 7, 0, west));
  Expect("sample-corridor-north", At(11, 7, 0, north));
  Expect("sample-corridor-south", At(11, 4, 0, south));
  Expect("sample-junction", At(11, 6, 0, south));
  Expect("sample-mirrors-near", At(3, 1, 0, north));
  Expect("sample-mirrors-far", At(3, 3, 0, north));
  Expect("sample-writing", At(1, 2, 0, west));
  Expect("sample-writing-side", At(1, 1, 0, south));
  Expect("sample-switch-off", At(11, 1, 0, north));
  Expect("sample-switch-on", At(11, 1, 0, north), [&] { Wall("guard_switch").switched = 1; });
  Expect("sample-switch-side-on", At(10, 1, 0, east));
  Expect("sample-alcove", At(13, 2, 0, east));
  Expect("sample-beetles", At(9, 3, 0, east));
  Expect("sample-south-door", At(11, 3, 0, south));
  Expect("sample-troll", At(4, 7, 1, north));
}

TEST_F(VyrMediaViewGoldenTest, WallFittings) {
  LoadFittings();
  Expect("fittings-writing", At(2, 1, 0, north));
  Expect("fittings-alcove", At(6, 1, 0, north));
  Expect("fittings-alcove-hidden", At(6, 1, 0, north), [&] { Wall("b_alcove").inactive = 1; });
  Expect("fittings-mirror", At(10, 1, 0, north));
  Expect("fittings-mirror-side", At(9, 2, 0, north));
  ViewShotScene side = At(9, 2, 0, north);
  Expect("fittings-mirror-side-unscaled", side, [&] { shot->settings.scalePortraits = false; });
  Expect("fittings-mirror-empty", At(10, 1, 0, north),
         [&] { Wall("c_bryn").mirrorCharacter = -1; });
  Expect("fittings-wallset", At(26, 3, 0, north));
  // The room whose rows of tiles take turns between a tall and a tiled floor.
  Expect("fittings-floor-rows", At(2, 4, 1, north));
  Expect("fittings-floor-rows-step", At(2, 3, 1, north));
}

TEST_F(VyrMediaViewGoldenTest, ShopFronts) {
  LoadFittings();
  // The shop offers its stock, as its buttons would choose.
  Wall("shop").shop = Item("shop_stock");
  Expect("shop-picture", At(14, 1, 0, north));
  Expect("shop-name", At(18, 1, 0, north));
  Expect("shop-price", At(22, 1, 0, north));
  Expect("shop-price-nothing", At(22, 1, 0, north), [&] { Wall("shop_stock").valueBuy = 0; });
}

// Doors one tile ahead in every opening style at closed, opening and
// destroyed states, and the window spell's look through one.
TEST_F(VyrMediaViewGoldenTest, Doors) {
  LoadThings();
  ObjectDefinition* wooden = Type("DOOR_WOODEN");
  DoorItemData& door = *compiled->items[Item("door")].Door();
  for (int32_t style = 0; style <= 7; ++style) {
    for (const uint8_t state : {0, 2, 4, 6, 255}) {
      Expect("door-style" + std::to_string(style) + "-state" + std::to_string(state),
             At(7, 4, 0, north), [&] {
               wooden->style = style;
               door.state = state;
             });
    }
  }
  ViewShotScene window = At(7, 4, 0, north);
  window.windowTimer = 10;
  Expect("door-window", window, [&] {
    wooden->style = 0;
    door.state = 0;
    compiled->items[Put("MONSTER_SKELETON", 7, 2, 0, 8)].Monster()->facing = south;
  });
  Expect("door-middle", At(7, 5, 0, north));
}

// Monsters in the hall, seen from its south end.
TEST_F(VyrMediaViewGoldenTest, Monsters) {
  LoadThings();
  const ViewShotScene hall = At(3, 5, 0, north);
  const int16_t trollItem = Put("MONSTER_TROLL", 3, 4, 0, 8);
  MonsterItemData& troll = *compiled->items[trollItem].Monster();
  Expect("monster-back", hall, [&] { troll.facing = north; });
  Expect("monster-side", hall, [&] { troll.facing = east; });
  Expect("monster-side-left", hall, [&] { troll.facing = west; });
  Expect("monster-front", hall, [&] { troll.facing = south; });
  Expect("monster-attack", hall, [&] { troll.attackTimer = 6; });
  Expect("monster-invisible", hall, [&] {
    troll.attackTimer = 0;
    troll.invisibleTimer = 20;
  });
  Expect("monsters-far", At(3, 5, 0, north), [&] {
    Take({trollItem});
    for (int32_t y : {3, 2}) {
      for (uint8_t corner = 0; corner < 4; ++corner) {
        compiled->items[Put("MONSTER_BEETLE", 3, y, 0, corner)].Monster()->facing =
            static_cast<uint8_t>(corner);
      }
    }
    compiled->items[Put("MONSTER_SKELETON", 2, 3, 0, 8)].Monster()->facing = south;
  });
}

// Things on the floor of the hall in every corner, on a table, in flight;
// flying spells; floor fittings near and far.
TEST_F(VyrMediaViewGoldenTest, Objects) {
  LoadThings();
  const ViewShotScene hall = At(3, 5, 0, north);
  const char* const things[] = {"FOOD_BREAD", "MISC_KEY_IRON", "MISC_TORCH", "FLASK_POTION_HOV"};
  std::vector<int16_t> lying;
  Expect("objects-corners", hall, [&] {
    for (int32_t y : {4, 3, 2}) {
      for (uint8_t corner = 0; corner < 4; ++corner) lying.push_back(Put(things[corner], 3, y, 0, corner));
    }
    lying.push_back(Put("WEAPON_SWORD_VORPAL", 2, 4, 0, 1));
    lying.push_back(Put("CONTAINER_CHEST", 4, 3, 0, 3));
  });
  for (int16_t item : lying) Take({item});
  Type("FLOORITEM_SHOP_COUNTER_BUY")->flags[FlagTable] = 1;
  std::vector<int16_t> table{Put("FLOORITEM_SHOP_COUNTER_BUY", 3, 4, 0, 8)};
  for (uint8_t corner = 0; corner < 4; ++corner) table.push_back(Put(things[corner], 3, 4, 0, corner));
  Expect("objects-table", hall);
  for (int16_t item : table) Take({item});
  StandardItemData& arrow = *compiled->items[Put("WEAPON_ARROW", 3, 3, 0, 3)].Standard();
  arrow.rangeInitial = 8;
  arrow.rangeLeft = 2;
  arrow.flightDirection = north;
  Expect("thrown-arc", hall);
  Expect("thrown-level", hall, [&] { shot->settings.flightArc = false; });
  arrow.rangeLeft = 0;
  const int16_t spell = Put("SPELL_FIREBALL", 3, 4, 0, 8);
  SpellItemData& fireball = *compiled->items[spell].Spell();
  fireball.direction = south;
  Expect("spell-power0", hall);
  Expect("spell-power100", hall, [&] { fireball.power = 100; });
  // Stronger, larger than its box; and mirrored over the view's left edge.
  Expect("spell-power300", hall, [&] { fireball.power = 300; });
  fireball.power = 100;
  const int16_t edge = Put("SPELL_FIREBALL", 2, 4, 0, 2);
  compiled->items[edge].Spell()->power = 300;
  Expect("spell-power300-edge", hall);
  Take({edge});
  Expect("floor-near-far", At(11, 5, 0, north));
  Expect("pit-floor", At(9, 4, 0, north));
  Expect("pit-ceiling", At(9, 3, 1, north));
  Expect("pit-ceiling-own", At(9, 2, 1, north));
}

// A cloud the party stands in, one ahead, and one against the wall ahead,
// scaled to its strength and not.
TEST_F(VyrMediaViewGoldenTest, Clouds) {
  LoadThings();
  CloudItemData& near = *compiled->items[Put("CLOUD_POISON", 3, 4, 0, 8)].Cloud();
  near.strength = 40;
  Expect("cloud-near", At(3, 5, 0, north));
  Expect("cloud-near-unscaled", At(3, 5, 0, north), [&] { shot->settings.scaleClouds = false; });
  Expect("cloud-in", At(3, 4, 0, north), [&] {
    shot->settings.scaleClouds = true;
    near.driftX = 20;
    near.driftY = 9;
  });
  CloudItemData& wall = *compiled->items[Put("CLOUD_FIREBALL", 3, 0, 0, 8)].Cloud();
  wall.strength = 60;
  Expect("cloud-wall", At(3, 1, 0, north));
}

// A haze on the tile at each view position of the hall; on the party's own
// tile it covers the view.
TEST_F(VyrMediaViewGoldenTest, Haze) {
  struct Tile {
    int32_t x, y;
  };
  const Tile tiles[] = {{0, 0}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {2, 3}, {3, 3},
                        {4, 3}, {2, 4}, {3, 4}, {4, 4}, {2, 5}, {3, 5}, {4, 5}};
  LoadThings();
  for (int32_t v = 1; v <= ViewPositionTiles; ++v) {
    const int16_t item = Put("FLOORITEM_HAZE", tiles[v].x, tiles[v].y, 0, 8);
    FloorItemData& haze = *compiled->items[item].Floor();
    haze.driftX = 7;
    haze.driftY = 21;
    Expect("haze-v" + std::to_string(v), At(3, 5, 0, north));
    Take({item});
  }
}

}  // namespace
