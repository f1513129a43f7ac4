// The per-kind item updates: doors moving, striking and falling apart,
// fading hazes, footprints and clouds, recharging fittings, shops,
// spells and objects in flight, facing and expiry conversions, and the
// constant-weight plates and alcoves.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/VyrDataInit.h"
#include "data/VyrDataNullHost.h"
#include "game/actions/ActionConversion.h"
#include "game/world/WorldItemUpdates.h"
#include "game/world/WorldPlacement.h"
#include "game/world/tests/WorldTriggerFixture.h"

namespace {

// The values the world reads of a starter type, kept from one load of the
// starter installation.
struct StarterValues {
  int32_t height;
  // Filled from the type's defaultStrength and written back there by LikeStarter.
  int32_t health;
  // For a cloud type this is the kind of cloud, on which its damage depends.
  int32_t subType;
  int32_t damageFactors[ObjectDamageFactorCount];
};
// Filled once for the whole suite and only read after that, so the tests can run in any order.
// Lookups use at(), which throws for an id that SetUpTestSuite does not list.
std::map<std::string, StarterValues> starter;

// What a recording action handler was given: the firing's object.
std::vector<ItemRecord*> pressers;

// Stands in for an action so that a test can see which object set off a trigger. The pointer is
// that of the item's record, so tests compare it with the address of an entry in the module's item
// table.
int32_t RecordPresser(const ActionArguments& a) {
  pressers.push_back(a.target);
  return 1;
}

// Gives the update tests a door type with sounds, an action that records its presser, and monsters
// shaped like the starter's. The Monster and Door helpers both use the centre of tile 12,12, so
// that the one meets the other; a test running several cases there has to clear the tile in
// between. Tests either call one item's update directly, for exact control over a single step, or
// let the runner step the whole world.
class WorldItemUpdates : public WorldTriggerFixture {
 protected:
  static void SetUpTestSuite() {
    // The installation is loaded into data of its own, which is released when this function ends.
    // That is why plain values are copied out below and no type pointers are kept.
    utilTrackedPtr<VyrData> loaded(utilNewTracked<VyrData>("WorldItemUpdatesTest", "Starter",
                                                           __LINE__, VyrDataNullHost::Callbacks()));
    ASSERT_EQ(InitAll(*loaded, VYR_TEST_INSTALLATION), 0);
    for (const char* id :
         {"MONSTER_TROLL", "MONSTER_SKELETON", "MONSTER_BEETLE", "CLOUD_FIREBALL", "CLOUD_POISON"}) {
      const ObjectDefinition* type =
          loaded->objects.records[loaded->converter->GetObjectFromUniqueID(id)];
      StarterValues& values = starter[id];
      // The damage factors start at zero here and are filled by the loop, since an array cannot be
      // copied in the braces.
      values = {type->height, type->defaultStrength, type->subType, {}};
      for (int i = 0; i < ObjectDamageFactorCount; ++i) {
        values.damageFactors[i] = type->damageFactors[i];
      }
    }
  }

  WorldItemUpdates() {
    pressers.clear();
    // Puts the recorder into the handler table under a fixed number; targets made with
    // ActionTarget(recorded) then lead to it.
    ActionHandlers[recorded] = RecordPresser;
    doorType = MakeObject(ObjectKindDoor);
    // Sound 0 is the one heard as the door moves a step, and sound 2 the one heard when it strikes
    // something.
    doorType->sounds[0] = Sound("SOUND_DOOR_OPEN");
    doorType->sounds[2] = Sound("SOUND_DOOR_HIT");
  }

  // A type of the kind with the starter type's values.
  ObjectDefinition* LikeStarter(ObjectKind kind, const char* id) {
    // The type is made in this test's own data, so a test may change it, as the flat beetle does,
    // without affecting the stored starter values.
    ObjectDefinition* type = MakeObject(kind);
    const StarterValues& values = starter.at(id);
    type->height = values.height;
    type->defaultStrength = values.health;
    type->subType = values.subType;
    for (int i = 0; i < ObjectDamageFactorCount; ++i) type->damageFactors[i] = values.damageFactors[i];
    return type;
  }
  int16_t Monster(ObjectDefinition* type, int32_t health, int32_t maximum) {
    const int16_t monster = Place(type, 12, 12, 0, TilePositionCentre);
    module->items[monster].Monster()->health = health;
    module->items[monster].Monster()->healthMax = maximum;
    return monster;
  }
  // A closing door counts up from 9 to 15 and then becomes DoorStateClosed. An opening one starts
  // from 1, and a smashed one holds a negative number in the unsigned field.
  int16_t Door(uint8_t state) {
    const int16_t door = Place(doorType, 12, 12, 0, TilePositionCentre);
    DoorData(door).state = state;
    return door;
  }
  // Makes exactly one update, without the item walk, so neither the tick nor other items play a
  // part.
  void UpdateDoor(int16_t door) { UpdateItemDoor(door, doorType, 12, 12, 0); }
  // An open door on the party's tile that the lever named "lever" ACTIVATEs.
  int16_t OpenDoorOnThePartysTile() {
    const int16_t door = Place(doorType, 10, 10, 0, TilePositionCentre);
    DoorData(door).state = DoorStateOpen;
    const int16_t lever = Place(MakeObject(ObjectKindWall), 10, 9, 0, TilePositionSouth);
    Name(lever, "lever");
    Wire(lever, TriggerActivate, {door});
    return door;
  }
  // The text is matched against the beginning of a call, so leaving off the later arguments counts
  // the calls whatever those were.
  int Count(const std::string& call) const { return static_cast<int>(Logged(call).size()); }

  static constexpr int recorded = 100;
  ObjectDefinition* doorType;
};

// The lever sets the door closing in step 1, which brings it to 10. In step 2 it would reach 11,
// strikes the party and goes back to 9, and so on in turn. Every second step therefore costs the
// member 85, from 6000 to 5745 after three blows, and the door never gets past the party.
TEST_F(WorldItemUpdates, AClosingDoorStrikesThePartyOnItsTileAndSpringsBack) {
  CharacterRecord* member = AddSturdy(0);
  const int16_t door = OpenDoorOnThePartysTile();
  Start("@1 fire lever\n");
  const std::vector<int32_t> health = {6000, 5915, 5915, 5830, 5830, 5745};
  for (size_t step = 0; step < health.size(); ++step) {
    runner.Step();
    EXPECT_EQ(member->health, health[step]) << "step " << step + 1;
  }
  EXPECT_EQ(Count("MakeSoundXYZ SOUND_HIT_BY_DOOR 10.000 10.000 0"), 3);
  EXPECT_EQ(Count("MakeSoundXYZ SOUND_DOOR_HIT 10.000 10.000 0"), 3);
  EXPECT_EQ(module->party.counters[CounterHitByDoors], 3);
  // Step 6 ended with a blow, so the door stands one back from 10 and will try again.
  EXPECT_EQ(DoorData(door).state, 9);
}

TEST_F(WorldItemUpdates, WithoutMembersTheDoorClosesOverTheTileAndRests) {
  // With no members in the party there is nobody to strike, even though the party still stands on
  // this tile.
  NewParty();
  const int16_t door = OpenDoorOnThePartysTile();
  Start("@1 fire lever\n");
  // One state per step from 10 in step 1 gives 15 in step 6, the last state before closed.
  runner.Run(6);
  EXPECT_EQ(DoorData(door).state, 15);
  // The counter goes up only when the door is fully shut, not while it is still moving.
  EXPECT_EQ(module->party.counters[CounterDoorsClosed], 0);
  runner.Step();
  EXPECT_EQ(DoorData(door).state, DoorStateClosed);
  EXPECT_EQ(module->party.counters[CounterDoorsClosed], 1);
  // The door still asks for updates in the step in which it closes. Only the next update finds it
  // at rest and clears the flag.
  EXPECT_EQ(module->items[door].requiresUpdate, 1);
  runner.Step();
  EXPECT_EQ(module->items[door].requiresUpdate, 0);
  EXPECT_EQ(module->party.counters[CounterHitByDoors], 0);
}

TEST_F(WorldItemUpdates, TheTallestMonsterStopsADoorByItsHeight) {
  struct Case {
    const char* id;
    int32_t height;  // -1: the starter's
    // The state the door was about to take when it struck: the taller the monster, the earlier the
    // blow.
    uint8_t strikesAt;  // 0: never
  };
  const Case cases[] = {
      {"MONSTER_TROLL", -1, 11},
      {"MONSTER_SKELETON", -1, 13},
      {"MONSTER_BEETLE", -1, 15},
      {"MONSTER_BEETLE", 0, 0},  // flat
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " " << c.height);
    ObjectDefinition* type = LikeStarter(ObjectKindMonster, c.id);
    if (c.height >= 0) type->height = c.height;
    const int16_t monster = Monster(type, 1000, 1000);
    const int16_t door = Door(9);
    uint8_t struckAt = 0;
    // From 9 the door needs seven updates to close, so eight are enough to show that a flat
    // monster is never struck.
    for (int update = 0; update < 8 && struckAt == 0; ++update) {
      // Read before the update, because a blow sets the state back. The troll is met when 10 would
      // become 11, so before is 10, struckAt is 11 and the door ends at 9.
      const uint8_t before = DoorData(door).state;
      UpdateDoor(door);
      if (module->items[monster].Monster()->health < 1000) {
        struckAt = static_cast<uint8_t>(before + 1);
        EXPECT_EQ(module->items[monster].Monster()->health, 979);
        EXPECT_EQ(DoorData(door).state, struckAt - 2);
      }
    }
    EXPECT_EQ(struckAt, c.strikesAt);
    // The next case uses the same tile, and a monster or door left here would be part of its
    // result.
    ClearTile(12, 12);
  }
}

// A monster hurt badly enough is pushed on; walled in ahead and behind it
// hurries instead (the blow itself has roused it, so its fear is no longer 0).
TEST_F(WorldItemUpdates, AMonsterHurtBadlyByADoorHurriesWhenItCannotBePushed) {
  struct Case {
    int32_t health;
    int32_t maximum;
    int16_t fear;
    int16_t moveTimer;
    int16_t fearAfter;
    int16_t moveTimerAfter;
  };
  // A blow takes 21 and matters when it carries health into a lower fifth of the maximum or below
  // a tenth. From 100 of 100 it leaves 79, under the 80 that bounds the top fifth, and the timer
  // drops from 10 to 8. The last row takes the same blow with fear already at 3, and there neither
  // fear nor timer changes.
  const Case cases[] = {
      {1000, 1000, 0, 10, -1, 10},  // 979: the same fifth
      {100, 100, 0, 10, -1, 8},     // 79: a fifth crossed
      {50, 1000, 0, 10, -1, 8},     // 29: below a tenth
      {100, 0, 0, 10, -1, 8},       // made at no strength, healed by fire
      {100, 100, 3, 2, 3, 2},
  };
  Start();
  ObjectDefinition* troll = LikeStarter(ObjectKindMonster, "MONSTER_TROLL");
  // This first troll has open floor to go to and shows the push itself. The walls are put up only
  // after it has been moved and cleared away.
  const int16_t pushed = Monster(troll, 100, 100);
  // Starting at 10 makes the first update the one that strikes a troll.
  UpdateDoor(Door(10));
  EXPECT_EQ(Chain(12, 11), std::vector<int16_t>{pushed});
  ClearTile(12, 11);
  ClearTile(12, 12);
  // With both the tile to the north and the one to the south solid, there is nowhere to be pushed
  // along the passage.
  SetSolid(12, 11, 0, 1);
  SetSolid(12, 13, 0, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.health << "/" << c.maximum);
    const int16_t monster = Monster(troll, c.health, c.maximum);
    MonsterItemData& data = *module->items[monster].Monster();
    data.fear = c.fear;
    data.moveTimer = c.moveTimer;
    const int16_t door = Door(10);
    UpdateDoor(door);
    EXPECT_EQ(data.health, c.health - 21);
    EXPECT_EQ(data.fear, c.fearAfter);
    EXPECT_EQ(data.moveTimer, c.moveTimerAfter);
    ClearTile(12, 12);
  }
}

// The first troll struck is pushed onto a plate that destroys the troll
// after it: the third, behind the one taken away, is struck all the same.
TEST_F(WorldItemUpdates, ATrollTakenAwayByAPushDoesNotShieldTheRest) {
  Start();
  ObjectDefinition* troll = LikeStarter(ObjectKindMonster, "MONSTER_TROLL");
  // Placing order is chain order, and so the order of the blows. Only this troll is weak enough to
  // be pushed by a loss of 21; the other two go from 1000 to 979 within the same fifth.
  const int16_t pushed = Monster(troll, 100, 100);
  const int16_t taken = Monster(troll, 1000, 1000);
  const int16_t last = Monster(troll, 1000, 1000);
  // The plate lies on 12,11, the tile the push leads to, so its trigger fires while the door is
  // still working through the trolls on 12,12.
  const int16_t plate = Place(TypeWith(ObjectKindFloor, ObjectRole::TriggerFloor), 12, 11);
  TriggerRecord* trigger = Wire(plate, TriggerDestroyTargets, {taken});
  trigger->operatedBy = ObjectNumber(troll);
  trigger->on = 1;
  UpdateDoor(Door(10));
  EXPECT_EQ(Chain(12, 11), (std::vector<int16_t>{plate, pushed}));
  // An object of -1 shows that the record was freed during the door's update. Going on from a link
  // to this troll remembered before the push would lose the rest of the chain.
  EXPECT_EQ(module->items[taken].object, -1);
  EXPECT_EQ(module->items[last].Monster()->health, 979);
}

TEST_F(WorldItemUpdates, APillarOrATableHoldsADoorWhereItStands) {
  struct Case {
    ObjectRole role;
    uint8_t from;
    uint8_t to;
  };
  // Each of the two stops the door at one step only: a pillar when it would reach 11, a table when
  // it would reach 13. There it goes back by one, from 10 to 9 or from 12 to 11. At the other step
  // it moves on as usual, so a door already past a pillar still closes.
  const Case cases[] = {{ObjectRole::Pillar, 10, 9},
                        {ObjectRole::Table, 12, 11},
                        {ObjectRole::Pillar, 12, 13},
                        {ObjectRole::Table, 10, 11}};
  Start();
  for (const Case& c : cases) {
    Place(TypeWith(ObjectKindFloor, c.role), 12, 12);
    const int16_t door = Door(c.from);
    UpdateDoor(door);
    EXPECT_EQ(DoorData(door).state, c.to) << int(c.from);
    ClearTile(12, 12);
  }
}

TEST_F(WorldItemUpdates, ADoorSoundsItsStepsByItsSoundCountFromSideToSide) {
  struct Case {
    int32_t count;
    int sounds;
  };
  // The sounds are the total of one opening and one closing. Counts 1, 2 and 4 give that many each
  // way, 8 gives 14 in all, and 3 gives none.
  const Case cases[] = {{1, 2}, {2, 4}, {3, 0}, {4, 8}, {8, 14}};
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    doorType->subType = c.count;
    const int16_t door = Door(1);
    worldHost.Clear();
    while (DoorData(door).state != DoorStateOpen) UpdateDoor(door);
    // The state is set by hand to begin the closing half, so no trigger is needed.
    DoorData(door).state = 9;
    while (DoorData(door).state != DoorStateClosed) UpdateDoor(door);
    EXPECT_EQ(Count("MakeSoundXYZ SOUND_DOOR_OPEN"), c.sounds);
    ClearTile(12, 12);
  }
  // Along x when the passage runs north-south, else along y.
  const int16_t door = Door(1);
  // The sound count is still 8 from the last case, so each of the three updates below makes a
  // sound. Successive sounds lie 0.025 to one side of the centre and then to the other.
  DoorData(door).axis = 1;
  worldHost.Clear();
  UpdateDoor(door);
  UpdateDoor(door);
  // Changing the axis between updates moves the offset from x to y while the alternation carries
  // on, which is why the third sound is back on the plus side.
  DoorData(door).axis = 0;
  UpdateDoor(door);
  const std::vector<std::string> expected = {
      "MakeSoundXYZ SOUND_DOOR_OPEN 12.025 12.000 0 queued=0 repeat=0 reach=2 buffer=none music=0",
      "MakeSoundXYZ SOUND_DOOR_OPEN 11.975 12.000 0 queued=0 repeat=0 reach=2 buffer=none music=0",
      "MakeSoundXYZ SOUND_DOOR_OPEN 12.000 12.025 0 queued=0 repeat=0 reach=2 buffer=none music=0"};
  EXPECT_EQ(Logged("MakeSoundXYZ"), expected);
}

TEST_F(WorldItemUpdates, ASmashedDoorFallsApartAndConverts) {
  ObjectDefinition* rubble = MakeObject(ObjectKindFloor);
  doorType->conversions[ConvertBash].newObject = ObjectNumber(rubble);
  Start();
  // The field is unsigned, so a smashed door's -4 is stored as its wrapped value and has to be
  // cast back to be read.
  const int16_t door = Door(static_cast<uint8_t>(-4));
  UpdateDoor(door);
  UpdateDoor(door);
  // Two updates take it from -4 to -2. The smashing is counted only in the third, together with
  // the conversion.
  EXPECT_EQ(static_cast<int8_t>(DoorData(door).state), -2);
  EXPECT_EQ(module->party.counters[CounterDoorsSmashed], 0);
  UpdateDoor(door);
  EXPECT_EQ(module->party.counters[CounterDoorsSmashed], 1);
  // The door's own number must not be used from here on, since the conversion has replaced it; the
  // tile is searched for what is left.
  const std::vector<int16_t> left = Chain(12, 12);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(module->ItemObject(left[0]), rubble);
}

TEST_F(WorldItemUpdates, TracesFadeAndFittingsRecharge) {
  Start();
  ObjectDefinition* haze = TypeWith(ObjectKindFloor, ObjectRole::Haze);
  ObjectDefinition* footprints = TypeWith(ObjectKindFloor, ObjectRole::Footprints);
  for (ObjectDefinition* type : {haze, footprints}) {
    const int16_t trace = Place(type, 12, 12);
    // From 2 the first update leaves 1. The second removes the item altogether, so no trace of
    // strength 0 stays on the tile.
    FloorData(trace).strength = 2;
    const uint32_t seed = RandGetSeed();
    UpdateItemFloor(trace, type, 12, 12, 0);
    // Hazes take two draws per update and footprints none. A change here would shift the random
    // numbers of everything updated after them.
    EXPECT_EQ(DrawsSince(seed), type == haze ? 2 : 0);
    EXPECT_EQ(FloorData(trace).strength, 1);
    UpdateItemFloor(trace, type, 12, 12, 0);
    EXPECT_EQ(module->items[trace].object, -1);
    EXPECT_TRUE(Chain(12, 12).empty());
  }
  ObjectDefinition* generator = TypeWith(ObjectKindFloor, ObjectRole::MonsterGenerator);
  const int16_t nest = Place(generator, 12, 12);
  // The second update starts at 0 and must stay there: the recharge counts down but never below
  // zero.
  FloorData(nest).generatorRecharge = 1;
  UpdateItemFloor(nest, generator, 12, 12, 0);
  UpdateItemFloor(nest, generator, 12, 12, 0);
  EXPECT_EQ(FloorData(nest).generatorRecharge, 0);
  ObjectDefinition* shooter = TypeWith(ObjectKindWall, ObjectRole::Shooter);
  const int16_t gun = Place(shooter, 11, 9, 0, TilePositionSouth);
  // A wall shooter follows the same rule as the generator, through the wall update.
  WallData(gun).shooterRecharge = 1;
  UpdateItemWall(gun, shooter, 11, 9, 0);
  UpdateItemWall(gun, shooter, 11, 9, 0);
  EXPECT_EQ(WallData(gun).shooterRecharge, 0);
}

TEST_F(WorldItemUpdates, AShopShowsTheFirstEnabledStockOfItsTileWhenItsOwnIsGone) {
  Start();
  ObjectDefinition* shopType = TypeWith(ObjectKindWall, ObjectRole::Shop);
  ObjectDefinition* front = TypeWith(ObjectKindWall, ObjectRole::ShopFrontName);
  ObjectDefinition* stock = TypeWith(ObjectKindWall, ObjectRole::ShopStock);
  const int16_t shop = Place(shopType, 11, 9, 0, TilePositionSouth);
  const int16_t sign = Place(front, 11, 9, 0, TilePositionSouth);
  // The same field has two meanings: in a front it is the number of its shop, in a shop the number
  // of the stock on show.
  WallData(sign).shop = shop;
  // The order of placing decides which stock is first. This one comes earliest but is switched off
  // below, so the search has to pass over it.
  const int16_t sold = Place(stock, 11, 9, 0, TilePositionSouth);
  const int16_t first = Place(stock, 11, 9, 0, TilePositionSouth);
  const int16_t second = Place(stock, 11, 9, 0, TilePositionSouth);
  WallData(sold).inactive = 1;
  UpdateItemWall(shop, shopType, 11, 9, 0);
  EXPECT_EQ(WallData(shop).shop, first);
  // The stock on show is still enabled, so the shop keeps it whatever the state of the others.
  WallData(second).inactive = 0;
  UpdateItemWall(shop, shopType, 11, 9, 0);
  EXPECT_EQ(WallData(shop).shop, first);
  // Only when the shown stock is switched off does the shop search its tile again, which leads it
  // to the second one.
  WallData(first).inactive = 1;
  UpdateItemWall(shop, shopType, 11, 9, 0);
  EXPECT_EQ(WallData(shop).shop, second);
  // An enabled wall item that is not stock is no stock shown.
  const int16_t plain = Place(TypeWith(ObjectKindWall, ObjectRole::WallAction), 11, 9, 0,
                              TilePositionSouth);
  WallData(shop).shop = plain;
  UpdateItemWall(shop, shopType, 11, 9, 0);
  EXPECT_EQ(WallData(shop).shop, second);
  // A front on the shop's tile keeps naming its shop.
  UpdateItemWall(sign, front, 11, 9, 0);
  EXPECT_EQ(WallData(sign).shop, shop);
}

TEST_F(WorldItemUpdates, FromTheFirstTickTheShopsFrontsShowItsFirstEnabledStock) {
  ObjectDefinition* stock = TypeWith(ObjectKindWall, ObjectRole::ShopStock);
  const int16_t shop =
      Place(TypeWith(ObjectKindWall, ObjectRole::Shop), 11, 9, 0, TilePositionSouth);
  const int16_t sold = Place(stock, 11, 9, 0, TilePositionSouth);
  const int16_t offered = Place(stock, 11, 9, 0, TilePositionSouth);
  WallData(sold).inactive = 1;
  // The fronts stand on another tile than the shop, so they depend on the link they are given and
  // not on sharing its tile.
  const int16_t picture =
      Place(TypeWith(ObjectKindWall, ObjectRole::ShopFrontPicture), 12, 9, 0, TilePositionSouth);
  const int16_t next =
      Place(TypeWith(ObjectKindWall, ObjectRole::ShopNext), 12, 9, 0, TilePositionSouth);
  WallData(picture).shop = shop;
  WallData(next).shop = shop;
  EXPECT_EQ(WallData(shop).shop, 0);  // as a loaded dungeon has it
  Start();
  // One step of the runner has to be enough, because the link from shop to stock starts at 0 and
  // nothing else sets it here.
  runner.Step();
  EXPECT_EQ(WallData(shop).shop, offered);
  EXPECT_EQ(WallData(picture).shop, shop);
  EXPECT_EQ(WallData(next).shop, shop);
}

TEST_F(WorldItemUpdates, CloudsFadeAndThePoisonousHurtEverySixthTick) {
  struct Case {
    int32_t kind;
    uint8_t tick;
    int32_t loss;
  };
  // Kinds 5, 6 and 7 hurt on ticks divisible by 6, and the loss is a third of the cloud's
  // strength: 60 gives 20. Kind 8 does no harm on such a tick, and kind 7 none on tick 7.
  const Case cases[] = {{5, 6, 20}, {6, 12, 20}, {7, 6, 20}, {8, 6, 0}, {7, 7, 0}};
  Start();
  ObjectDefinition* beetle = LikeStarter(ObjectKindMonster, "MONSTER_BEETLE");
  ObjectDefinition* cloudType = MakeObject(ObjectKindCloud);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " at " << int(c.tick));
    cloudType->subType = c.kind;
    const int16_t monster = Monster(beetle, 1000, 1000);
    const int16_t cloud = Place(cloudType, 12, 12);
    module->items[cloud].Cloud()->strength = 60;
    // The tick is written directly, so each case picks its moment without running the world up to
    // it.
    World.TickCounter = c.tick;
    UpdateItemCloud(cloud, cloudType, 12, 12, 0);
    EXPECT_EQ(module->items[monster].Monster()->health, 1000 - c.loss);
    // The strength falls by one in every case, whether or not the cloud did harm.
    EXPECT_EQ(module->items[cloud].Cloud()->strength, 59);
    EXPECT_EQ(module->items[cloud].Cloud()->frameToggle, 1);
    ClearTile(12, 12);
  }
  // Strength 1 is the last update.
  cloudType->subType = 8;
  const int16_t last = Place(cloudType, 12, 12);
  // An update at strength 1 frees the record, so the cloud never lies on the tile with strength 0.
  module->items[last].Cloud()->strength = 1;
  UpdateItemCloud(last, cloudType, 12, 12, 0);
  EXPECT_EQ(module->items[last].object, -1);
}

TEST_F(WorldItemUpdates, CloudsDriftOnlyNearThePartyOrOnThePartysTileItem) {
  struct Case {
    uint8_t x;
    uint8_t y;
    bool partysTile;
    int draws;
  };
  // The party stands at 10,10. At 14,6 the cloud is four tiles off on both axes and drifts. At
  // 14,5 one axis is five off and it does not. At 5,14 it is also too far, but the marked place
  // makes it drift.
  const Case cases[] = {{14, 6, false, 2}, {14, 5, false, 0}, {5, 14, true, 2}};
  ObjectDefinition* cloudType = MakeObject(ObjectKindCloud);
  cloudType->subType = 8;
  Start();
  for (const Case& c : cases) {
    // Cases without a marked place set the default again, so that a mark from another case cannot
    // carry over.
    World.PartysTileLocation = c.partysTile ? WorldPlace{c.x, c.y, 0} : WorldPlace{};
    const int16_t cloud = Place(cloudType, c.x, c.y);
    module->items[cloud].Cloud()->strength = 10;
    const uint32_t seed = RandGetSeed();
    // Drifting is seen through its two draws, which is simpler than comparing positions that
    // depend on the random numbers.
    UpdateItemCloud(cloud, cloudType, c.x, c.y, 0);
    EXPECT_EQ(DrawsSince(seed), c.draws) << int(c.x) << "," << int(c.y);
  }
}

TEST_F(WorldItemUpdates, StarterPoisonCloudHurtsAStarterMonsterInTheSixthStep) {
  ObjectDefinition* poison = LikeStarter(ObjectKindCloud, "CLOUD_POISON");
  // Guards the premise of the test: if the starter's poison cloud were of another kind, the losses
  // below could not be expected.
  EXPECT_EQ(poison->subType, 7);
  const int16_t monster =
      Monster(LikeStarter(ObjectKindMonster, "MONSTER_SKELETON"), 600, 600);
  const int16_t cloud = Place(poison, 12, 12);
  module->items[cloud].Cloud()->strength = 100;
  // It stays on the cloud.
  module->items[monster].Monster()->moveTimer = 1000;
  Start();
  // Five steps stay short of the first tick divisible by 6, so the monster is still at full
  // health.
  runner.Run(5);
  EXPECT_EQ(module->items[monster].Monster()->health, 600);
  // The cloud has been fading meanwhile, so its strength is set anew for a round result: a third
  // of 30 is the loss of 10 below.
  module->items[cloud].Cloud()->strength = 30;
  runner.Step();
  EXPECT_EQ(module->items[monster].Monster()->health, 590);
}

TEST_F(WorldItemUpdates, AnExplosionAConversionMakesIsGoneAfterThreeUpdates) {
  ObjectDefinition* blast = LikeStarter(ObjectKindCloud, "CLOUD_FIREBALL");
  EXPECT_EQ(blast->subType, 1);
  ObjectDefinition* bomb = MakeStandard();
  bomb->conversions[ConvertBreak].newObject = ObjectNumber(blast);
  Start();
  const int16_t thrown = Place(bomb, 12, 12);
  // The conversion must hand the explosion a short life of its own. A blast that stayed longer
  // than three updates would show here.
  ConvertItem(thrown, bomb->conversions[ConvertBreak], 60, 0, 0, nullptr, nullptr, 12, 12, 0,
              TilePositionCentre, 0, PlaceAsGiven, nullptr);
  const std::vector<int16_t> made = Chain(12, 12);
  // The checks stop here unless exactly one item was made, because its number is used in all that
  // follows.
  ASSERT_EQ(made.size(), 1u);
  ASSERT_EQ(module->ItemObject(made[0]), blast);
  UpdateItemCloud(made[0], blast, 12, 12, 0);
  UpdateItemCloud(made[0], blast, 12, 12, 0);
  // Comparing the whole chain shows that after two updates it is still the same item, not a new
  // one in its place.
  EXPECT_EQ(Chain(12, 12), made);
  UpdateItemCloud(made[0], blast, 12, 12, 0);
  EXPECT_TRUE(Chain(12, 12).empty());
}

TEST_F(WorldItemUpdates, ASpellsGlowFadesUnlessSteadyOrLasting) {
  struct Case {
    int16_t glow;
    int16_t powerLeft;
    int16_t after;
  };
  // A glow of 100 is steady, and a spell with powerLeft of 1000 or more keeps its glow as well.
  // The others fade by an amount that shrinks with the glow: 99 loses 3 and 50 loses 2. The row
  // with 999 is just under the lasting limit.
  const Case cases[] = {{99, 10, 96}, {100, 10, 100}, {99, 1000, 99}, {50, 999, 48}};
  Start();
  ObjectDefinition* spellType = MakeObject(ObjectKindSpell);
  for (const Case& c : cases) {
    const int16_t spell = Place(spellType, 12, 12);
    module->items[spell].Spell()->power = c.glow;
    module->items[spell].Spell()->powerLeft = c.powerLeft;
    UpdateItemStdSpell(spell, spellType, 12, 12, 0, nullptr);
    EXPECT_EQ(module->items[spell].Spell()->power, c.after) << c.glow << " " << c.powerLeft;
  }
}

TEST_F(WorldItemUpdates, FacingFormsChangeOncePerTurnOfTheParty) {
  ObjectDefinition* forms[4];
  for (ObjectDefinition*& form : forms) form = MakeStandard();
  for (ObjectDefinition* form : forms) {
    // Every form has a conversion for all four facings, the one to itself included. A form that
    // already fits could therefore be converted again at each tick, and only the rule of once per
    // turn prevents it.
    for (int facing = 0; facing < 4; ++facing) {
      form->conversions[ConvertNorth + facing].newObject = ObjectNumber(forms[facing]);
    }
  }
  AddSturdy(0);
  Place(forms[DirectionNorth], 12, 12);
  module->party.mouseItem = NewItem(forms[DirectionNorth]);
  Start();
  // Looked up afresh at every call, because a conversion gives the lying object a new item number.
  const auto formOnTile = [&] { return module->ItemObject(Chain(12, 12).at(0)); };
  const auto formInHand = [&] { return module->ItemObject(module->party.mouseItem); };
  // A mark on the lying object that a conversion, making a new item, loses.
  constexpr int16_t Marked = 12345;
  module->items[Chain(12, 12).at(0)].randomValue = Marked;
  // Without a turn nothing is converted, which the mark proves even though the form alone would
  // look the same after a conversion to itself.
  runner.Run(3);
  EXPECT_EQ(formOnTile(), forms[DirectionNorth]);
  EXPECT_EQ(module->items[Chain(12, 12).at(0)].randomValue, Marked);
  for (const uint8_t facing : {DirectionEast, DirectionWest}) {
    module->party.facing = facing;
    runner.Step();
    EXPECT_EQ(formOnTile(), forms[facing]);
    EXPECT_EQ(formInHand(), forms[facing]);
    EXPECT_NE(module->items[Chain(12, 12).at(0)].randomValue, Marked);
    // The new item is marked in its turn, so that the three steps after the change can show that
    // it is converted just once.
    module->items[Chain(12, 12).at(0)].randomValue = Marked;
    runner.Run(3);
    EXPECT_EQ(module->items[Chain(12, 12).at(0)].randomValue, Marked);
  }
}

TEST_F(WorldItemUpdates, TimedObjectsExpireWhereTheyAreAlsoInsideAContainer) {
  ObjectDefinition* ash = MakeStandard();
  ObjectDefinition* candle = MakeStandard();
  // Two updates use up this lifetime: the first leaves 1, the second runs the expiry conversion.
  candle->defaultLifetime = 2;
  candle->conversions[ConvertExpire].newObject = ObjectNumber(ash);
  ObjectDefinition* box = MakeStandard(0, 2);
  Start();
  const int16_t lit = Place(candle, 12, 12);
  const int16_t chest = Place(box, 12, 12);
  const int16_t inside = NewItem(candle);
  // The candle in the box is on no tile, so it ages only through the update of the box that holds
  // it.
  module->items[chest].Standard()->contents[1] = inside;
  UpdateItemStdSpell(lit, candle, 12, 12, 0, nullptr);
  World.TickCounter = 1;
  UpdateItemStdSpell(chest, box, 12, 12, 0, nullptr);
  EXPECT_EQ(module->items[lit].Standard()->lifetime, 1);
  EXPECT_EQ(module->items[inside].Standard()->lifetime, 1);
  UpdateItemStdSpell(lit, candle, 12, 12, 0, nullptr);
  World.TickCounter = 2;
  UpdateItemStdSpell(chest, box, 12, 12, 0, nullptr);
  // The candle lay before the box, yet its ash comes after it: the conversion takes the old item
  // off and adds the new one at the end of the chain.
  const std::vector<int16_t> onTile = Chain(12, 12);
  ASSERT_EQ(onTile.size(), 2u);
  EXPECT_EQ(onTile[0], chest);
  EXPECT_EQ(module->ItemObject(onTile[1]), ash);
  // The ash has to take over the very place the candle had inside the box.
  const int16_t held = module->items[chest].Standard()->contents[1];
  EXPECT_EQ(module->ItemObject(held), ash);
}

// The party's test of a constant-weight plate.
TEST_F(WorldItemUpdates, ThePartyPressesAPlateByItsOperatedByType) {
  struct Case {
    int wildcard;
    bool members;
    bool levitating;
    bool over;
    uint8_t direction;
    bool pressed;
  };
  const Case cases[] = {
      {SpecialObjectAll, false, false, false, 5, true},
      {SpecialObjectAll, true, false, false, 5, true},
      {SpecialObjectPartyEmpty, false, false, false, 5, true},
      {SpecialObjectPartyEmpty, true, false, false, 5, false},
      {SpecialObjectParty, true, false, false, 5, true},
      {SpecialObjectParty, false, false, false, 5, false},
      {SpecialObjectParty, true, true, false, 5, false},
      {SpecialObjectParty, true, true, true, 5, true},
      {SpecialObjectPartyOrObject, true, false, false, DirectionNorth, true},
      {SpecialObjectParty, true, false, false, DirectionEast, false},
      {SpecialObjectMonster, true, false, false, 5, false},
  };
  ObjectDefinition* plateType = MakeObject(ObjectKindFloor);
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.wildcard << " " << c.members << " " << c.levitating);
    // Whether the party has members is told to the plate through hasLeader, so no member records
    // are needed.
    module->party.hasLeader = c.members ? 1 : 0;
    // Any running timer makes the party levitate. It then presses only a plate whose trigger has
    // the over flag.
    module->party.levitationTimer = c.levitating ? 5 : 0;
    const int16_t plate = Place(plateType, 10, 10);
    // A trigger without targets lets the test look at weightState alone. The plates of earlier
    // cases remain on the tile, but each call tests just the plate it is given.
    TriggerRecord* trigger = Wire(plate, TriggerNull, {});
    trigger->operatedBy = ObjectNumber(Wildcard(c.wildcard));
    trigger->over = c.over ? 1 : 0;
    trigger->direction = c.direction;
    // The result says whether the plate's state changed, not whether it is pressed. For a plate
    // starting unpressed the two agree, which is why the second call returns false in every case.
    EXPECT_EQ(UpdateItemFloorCheckConstWeightTrigger(plate, 10, 10, 0), c.pressed);
    EXPECT_EQ(trigger->weightState, c.pressed ? 1 : 0);
    // Standing there changes nothing more.
    EXPECT_FALSE(UpdateItemFloorCheckConstWeightTrigger(plate, 10, 10, 0));
  }
}

TEST_F(WorldItemUpdates, ThingsOnAPlatePressItByTheOnAndOverFlagsAndTheLastWins) {
  ObjectDefinition* key = MakeStandard();
  ObjectDefinition* plateType = MakeObject(ObjectKindFloor);
  ObjectDefinition* walker = MakeObject(ObjectKindMonster);
  ObjectDefinition* flyer = MakeObject(ObjectKindMonster);
  flyer->flying = true;
  ObjectDefinition* bag = MakeStandard(0, 1);
  Start();
  // An empty party keeps members and what they carry out of the test, leaving only the things
  // lying on the plate.
  NewParty();
  const int16_t target = ActionTarget(recorded);
  const int16_t plate = Place(plateType, 12, 12);
  TriggerRecord* trigger = Wire(plate, TriggerActivate, {target});
  trigger->operatedBy = ObjectNumber(Wildcard(SpecialObjectAll));
  // Chain order: a walking monster carrying a key, a flyer, a key in flight,
  // a bag holding a key, a key at rest.
  const int16_t orc = Place(walker, 12, 12);
  const int16_t carried = NewItem(key);
  module->items[orc].Monster()->carried[0] = carried;
  Place(flyer, 12, 12);
  const int16_t flying = Place(key, 12, 12);
  // Range left to fly is what marks the key as being in flight.
  module->items[flying].Standard()->rangeLeft = 5;
  const int16_t sack = Place(bag, 12, 12);
  const int16_t inSack = NewItem(key);
  module->items[sack].Standard()->contents[0] = inSack;
  const int16_t resting = Place(key, 12, 12);
  struct Press {
    bool on;
    bool over;
    int16_t presser;
  };
  // Several things fit ALL under either flag, but the trigger fires once, with the last of them in
  // the chain. That is the resting key both times.
  const Press presses[] = {{true, false, resting}, {false, true, resting}};
  for (const Press& p : presses) {
    trigger->on = p.on ? 1 : 0;
    trigger->over = p.over ? 1 : 0;
    // Without this reset the second press would find the plate already down, count as no change
    // and fire nothing.
    trigger->weightState = 0;
    pressers.clear();
    EXPECT_TRUE(UpdateItemFloorCheckConstWeightTrigger(plate, 12, 12, 0));
    ASSERT_EQ(pressers.size(), 1u);
    EXPECT_EQ(pressers[0], &module->items[p.presser]);
  }
  // With over, what the last items hold presses too: the bag's key, once
  // the resting key is gone.
  Vyr::RemoveItemFromTile(resting, 12, 12, 0);
  // Operated by the key alone, so walker and flyer no longer fit. The bag's key comes last in the
  // chain and is handed over itself, not the bag.
  trigger->operatedBy = ObjectNumber(key);
  trigger->weightState = 0;
  pressers.clear();
  UpdateItemFloorCheckConstWeightTrigger(plate, 12, 12, 0);
  ASSERT_EQ(pressers.size(), 1u);
  EXPECT_EQ(pressers[0], &module->items[inSack]);
  // Only on: the bag's key does not count, the carried key neither, the
  // flying key neither: released, with no object.
  trigger->over = 0;
  // The state is left at 1 from the press before, so that finding nothing that counts is a change:
  // the plate is released and the call returns true.
  trigger->on = 1;
  pressers.clear();
  EXPECT_TRUE(UpdateItemFloorCheckConstWeightTrigger(plate, 12, 12, 0));
  EXPECT_EQ(trigger->weightState, 0);
  EXPECT_TRUE(pressers.empty());  // DEACTIVATE reaches the action target, which ignores it
}

TEST_F(WorldItemUpdates, APlateOverWhichThePartyCarriesTheObjectIsPressed) {
  ObjectDefinition* key = MakeStandard();
  ObjectDefinition* plateType = MakeObject(ObjectKindFloor);
  CharacterRecord* member = AddSturdy(0);
  Start();
  const int16_t plate = Place(plateType, 10, 10);
  TriggerRecord* trigger = Wire(plate, TriggerNull, {});
  trigger->operatedBy = ObjectNumber(key);
  trigger->over = 1;
  // Nobody carries the key yet, so the plate stays up and the call reports no change.
  EXPECT_FALSE(UpdateItemFloorCheckConstWeightTrigger(plate, 10, 10, 0));
  member->slots[SlotActionHand] = NewItem(key);
  // The party presses as the carrier of the key: the item is in a member's hand and not on the
  // tile at all.
  EXPECT_TRUE(UpdateItemFloorCheckConstWeightTrigger(plate, 10, 10, 0));
  // What is carried counts only with the over flag. Taking it away releases the plate, so true
  // here means a change to unpressed, as the state below confirms.
  trigger->over = 0;
  EXPECT_TRUE(UpdateItemFloorCheckConstWeightTrigger(plate, 10, 10, 0));
  EXPECT_EQ(trigger->weightState, 0);
}

TEST_F(WorldItemUpdates, AnAlcoveIsPressedByWhatLiesAtItsOwnPlace) {
  ObjectDefinition* key = MakeStandard();
  ObjectDefinition* alcove = TypeWith(ObjectKindWall, ObjectRole::Alcove);
  Start();
  const int16_t target = ActionTarget(recorded);
  // The shelf is on the east side of the wall tile, and only items with that same position count
  // as lying in it.
  const int16_t shelf = Place(alcove, 11, 9, 0, TilePositionEast);
  TriggerRecord* trigger = Wire(shelf, TriggerActivate, {target});
  trigger->operatedBy = ObjectNumber(key);
  // The right type of object on the same tile but at the west side must not press the alcove.
  Place(key, 11, 9, 0, TilePositionWest);
  EXPECT_FALSE(UpdateItemWallCheckConstWeightTrigger(shelf, 11, 9, 0));
  const int16_t put = Place(key, 11, 9, 0, TilePositionEast);
  EXPECT_TRUE(UpdateItemWallCheckConstWeightTrigger(shelf, 11, 9, 0));
  ASSERT_EQ(pressers.size(), 1u);
  EXPECT_EQ(pressers[0], &module->items[put]);
  Vyr::RemoveItemFromTile(put, 11, 9, 0);
  // The key on the west side is still there, and it does not keep the alcove pressed once its own
  // key is gone.
  EXPECT_TRUE(UpdateItemWallCheckConstWeightTrigger(shelf, 11, 9, 0));
  EXPECT_EQ(trigger->weightState, 0);
}

}  // namespace
