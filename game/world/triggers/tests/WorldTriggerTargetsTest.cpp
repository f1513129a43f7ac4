// The trigger targets that destroy, generate, shoot and show items, and the
// snapshot walk over a tile that they share.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "game/world/WorldDamage.h"
#include "game/world/WorldTileWalk.h"
#include "game/world/triggers/WorldTriggerTargets.h"
#include "game/world/tests/WorldTriggerFixture.h"

namespace {

// Builds small scenes on the fixture's level, fires one target function directly and reads the
// outcome back from the item table, the tile chains, the party counters and the host's log. The
// base class holds a monster type, a plain object type and builders for generators and shooters;
// the classes for shown items, the shop counter and the tile walk derive from it, so their
// constructors can already use what it made. A test normally calls Start, places and adjusts its
// items, then fires. Items are named by table index: index 0 means nothing, and a record whose
// object is -1 is a free slot.
class WorldTriggerTargets : public WorldTriggerFixture {
 protected:
  WorldTriggerTargets() {
    beetle = MakeObject(ObjectKindMonster);
    beetle->defaultStrength = 100;
    rock = MakeStandard(10);
  }

  // A generator on (12, 10) making the group sizes of the mask.
  int16_t Generator(uint8_t sizes, int16_t total, int16_t recharge = 0) {
    const int16_t generator = Place(TypeWith(ObjectKindFloor, ObjectRole::MonsterGenerator), 12, 10,
                                    0, TilePositionCentre);
    FloorItemData& floor = FloorData(generator);
    floor.linkedObject = ObjectNumber(beetle);
    // Bit n stands for a group of n + 1 monsters: the tests pass 0x1 for one, 0x2 for two, 0x4 for
    // three and 0x8 for four. Setting a single bit leaves the generator no choice of size.
    floor.generatorNumbers = sizes;
    // A total of 0 means unlimited and stays 0. A positive total goes down by the group size, as 6
    // does to 3 for a group of three, and a generator standing at -1 no longer fires.
    floor.generatorTotal = total;
    floor.generatorHealth = 200;
    floor.rechargeTime = recharge;
    // -1 names no sound, so the scene stays silent.
    floor.sound = -1;
    return generator;
  }

  // A shooter in the wall cell (11, 4) facing south into (11, 5).
  int16_t Shooter(ObjectDefinition* shoots, int16_t charge, int16_t power, uint8_t mode = 1) {
    const int16_t shooter =
        Place(TypeWith(ObjectKindWall, ObjectRole::Shooter), 11, 4, 0, TilePositionSouth);
    WallItemData& wall = WallData(shooter);
    wall.shoots = ObjectNumber(shoots);
    // Mode 1 sends the left shot alone; mode 3 sends one shot on both sides.
    wall.shooterType = mode;
    // A charge of 1 is the last shot and takes the shooter out of the world with it. A charge of 0
    // is not counted down.
    wall.shooterCharge = charge;
    // For a newly made object this becomes the impact, for a spell its power, and for an object
    // picked up at the wall its range.
    wall.shooterStrength = power;
    wall.sound = -1;
    return shooter;
  }

  // Compares definitions and keeps the chain's order, so a test can match the i-th monster with
  // the i-th position. The generator lies on the same tile but has another type and drops out.
  std::vector<int16_t> MonstersOn(uint8_t x, uint8_t y) {
    std::vector<int16_t> monsters;
    for (const int16_t item : Chain(x, y)) {
      if (module->ItemObject(item) == beetle) monsters.push_back(item);
    }
    return monsters;
  }

  // The type the generators here are linked to. Tests may change it, for instance its number per
  // tile, as long as they do so before firing.
  ObjectDefinition* beetle;
  // Serves as ammunition, as container contents and as the plain item of the tile walks.
  ObjectDefinition* rock;
};

// The total of 3 is smaller than the group of 4, yet the group comes out whole and the total ends
// at -1. The second half shows that -1 alone is enough to refuse a firing.
TEST_F(WorldTriggerTargets, AGroupOfFourFacesThePartyAndExhaustsTheGenerator) {
  Start();
  const int16_t generator = Generator(0x8, 3, 40);
  EXPECT_EQ(TriggerMonsterGenerator(generator, TriggerActivate), 1);
  const std::vector<int16_t> monsters = MonstersOn(12, 10);
  // The size is asserted, not just expected, because a wrong count would make the per-monster
  // checks meaningless.
  ASSERT_EQ(monsters.size(), 4u);
  for (size_t i = 0; i < monsters.size(); ++i) {
    const ItemRecord& monster = module->items[monsters[i]];
    // The group fills positions 0 to 3 in chain order, so no two monsters share a place.
    EXPECT_EQ(monster.position, i);
    EXPECT_EQ(monster.Monster()->facing, DirectionWest);  // the party lies west
    EXPECT_EQ(monster.Monster()->health, monster.Monster()->healthMax);
  }
  EXPECT_EQ(FloorData(generator).generatorTotal, -1);
  // The firing loads the countdown from the recharge time of 40 given to the helper.
  EXPECT_EQ(FloorData(generator).generatorRecharge, 40);
  // The counter goes up by monsters, not by firings: one firing adds 4.
  EXPECT_EQ(module->party.counters[CounterMonstersGenerated], 4);

  // Clearing the tile takes the generator off along with the monsters, so the same item is put
  // back with its total still at -1.
  ClearTile(12, 10);
  module->AddItemToTile(generator, 12, 10, 0, TilePositionCentre, false);
  // With the countdown at zero and the tile free of monsters, the spent total is the one reason
  // left to refuse.
  FloorData(generator).generatorRecharge = 0;
  EXPECT_EQ(TriggerMonsterGenerator(generator, TriggerActivate), 0);
  EXPECT_TRUE(MonstersOn(12, 10).empty());
}

TEST_F(WorldTriggerTargets, AnUnlimitedGeneratorWorksWheneverItsCountdownLetsIt) {
  Start();
  // The recharge time defaults to 0, so a firing starts no wait and the next one may follow at
  // once.
  const int16_t generator = Generator(0x1, 0);
  for (int firing = 1; firing <= 3; ++firing) {
    EXPECT_EQ(TriggerMonsterGenerator(generator, TriggerToggle), 1);
    EXPECT_EQ(FloorData(generator).generatorTotal, 0);
    // The lone monster stands in the centre, facing the party; then it goes.
    const std::vector<int16_t> monsters = MonstersOn(12, 10);
    ASSERT_EQ(monsters.size(), 1u);
    EXPECT_EQ(module->items[monsters[0]].position, TilePositionCentre);
    uint8_t x = 12, y = 10, level = 0;
    // The monster has to go before the next firing, since a generator refuses while a monster
    // stands on its tile. It is unlinked before it is destroyed, so the chain never holds a freed
    // record.
    module->RemoveItemFromTile(monsters[0], x, y, level);
    module->DestroyItem(monsters[0], true);
  }
  EXPECT_EQ(module->party.counters[CounterMonstersGenerated], 3);
}

// Each row breaks one condition for firing and leaves the others met. A refusal returns 0 and must
// change nothing: if it reloaded the countdown with 30, repeated attempts would keep pushing the
// next group away.
TEST_F(WorldTriggerTargets, AGeneratorThatCannotActKeepsItsCountdown) {
  Start();
  struct Case {
    const char* what;
    uint8_t operation;
    int16_t countdown;
    bool monsterThere;
    bool partyThere;
  };
  const Case cases[] = {
      {"deactivated", TriggerDeactivate, 0, false, false},
      {"counting down", TriggerActivate, 5, false, false},
      {"a monster on its tile", TriggerActivate, 0, true, false},
      {"the party on its tile", TriggerActivate, 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Takes away the generator and the beetle of the row before; a leftover beetle would make the
    // later rows refuse for the wrong reason.
    ClearTile(12, 10);
    const int16_t generator = Generator(0x1, 2, 30);
    FloorData(generator).generatorRecharge = c.countdown;
    if (c.monsterThere) Place(beetle, 12, 10, 0, TilePositionNortheast);
    // Written straight into the party record, so no movement code runs. An x of 12 puts the party
    // on the generator's tile, 10 puts it back two cells west.
    module->party.x = c.partyThere ? 12 : 10;
    EXPECT_EQ(TriggerMonsterGenerator(generator, c.operation), 0);
    EXPECT_EQ(FloorData(generator).generatorRecharge, c.countdown);
    EXPECT_EQ(FloorData(generator).generatorTotal, 2);
    // In the monster row the one found is the beetle placed above, not a new one.
    EXPECT_EQ(MonstersOn(12, 10).size(), c.monsterThere ? 1u : 0u);
  }
  EXPECT_EQ(module->party.counters[CounterMonstersGenerated], 0);
}

// Two to a tile take the east and west halves instead of corners. They face south although the
// party lies west of the tile, unlike the group of four.
TEST_F(WorldTriggerTargets, PairsOfTwoToATileStandOnTheSidesFacingSouth) {
  Start();
  // Set on the shared type before firing, because the choice of positions depends on it.
  beetle->numberPerTile = 2;
  const int16_t generator = Generator(0x2, 0);
  EXPECT_EQ(TriggerMonsterGenerator(generator, TriggerActivate), 1);
  const std::vector<int16_t> monsters = MonstersOn(12, 10);
  ASSERT_EQ(monsters.size(), 2u);
  EXPECT_EQ(module->items[monsters[0]].position, TilePositionEast);
  EXPECT_EQ(module->items[monsters[1]].position, TilePositionWest);
  for (const int16_t monster : monsters) {
    EXPECT_EQ(module->items[monster].Monster()->facing, DirectionSouth);
  }
}

// The firing counts as done even when none of its monsters can be made: it returns 1 and uses up
// the total, while the party's counter stays where it was.
TEST_F(WorldTriggerTargets, AMonsterThatCannotBeMadeIsSkipped) {
  Start();
  const int16_t generator = Generator(0x4, 6);
  // -1 names no object, so there is no type to make a monster from.
  FloorData(generator).linkedObject = -1;
  EXPECT_EQ(TriggerMonsterGenerator(generator, TriggerActivate), 1);
  EXPECT_TRUE(MonstersOn(12, 10).empty());
  // Mask 0x4 asks for three, and 6 - 3 = 3 although nothing appeared.
  EXPECT_EQ(FloorData(generator).generatorTotal, 3);
  EXPECT_EQ(module->party.counters[CounterMonstersGenerated], 0);
}

// Follows a made object from the wall into the cell in front, then checks that the spent shooter
// is gone from both its cell and the item table.
TEST_F(WorldTriggerTargets, AShooterWithOneShotFiresAndLeavesItsWall) {
  Start();
  const int16_t shooter = Shooter(rock, 1, 100);
  EXPECT_EQ(TriggerShooter(shooter, TriggerActivate), 1);
  const std::vector<int16_t> shots = Chain(11, 5);
  ASSERT_EQ(shots.size(), 1u);
  const ItemRecord& shot = module->items[shots[0]];
  EXPECT_EQ(shot.position, TilePositionNortheast);  // the left shot going south
  // 32767 is the largest int16_t, the range given to an object the shooter makes. The power of 100
  // goes into the impact instead.
  EXPECT_EQ(shot.Standard()->rangeLeft, 32767);
  EXPECT_EQ(shot.Standard()->rangeInitial, 32767);
  EXPECT_EQ(shot.Standard()->impact, 100);
  // -1 in both fields says that no party member threw it and no launcher was used.
  EXPECT_EQ(shot.Standard()->throwerMember, -1);
  EXPECT_EQ(shot.Standard()->launcherObject, -1);
  EXPECT_EQ(shot.Standard()->flightDirection, DirectionSouth);
  // The shot is stamped with the current tick and marked for updates, so its flight is timed from
  // this moment.
  EXPECT_EQ(shot.lastTick, World.TickCounter);
  EXPECT_EQ(shot.requiresUpdate, 1);
  EXPECT_TRUE(Chain(11, 4).empty());
  // -1 marks the record as free, so the shooter was destroyed and not just taken off the wall.
  EXPECT_EQ(module->items[shooter].object, -1);
}

// A charge of 0 with mode 3 gives two shots from one firing and leaves the shooter in place. Range
// and power are separate here: the range is 32767 and the power is the 20 passed in.
TEST_F(WorldTriggerTargets, ASpellFliesForeverWithThePowerAndBothSidesShoot) {
  Start();
  ObjectDefinition* fireball = MakeObject(ObjectKindSpell);
  const int16_t shooter = Shooter(fireball, 0, 20, 3);
  // The helper sets no recharge time, so it is added here; the firing copies the 12 into the
  // countdown.
  WallData(shooter).shooterRechargeTime = 12;
  EXPECT_EQ(TriggerShooter(shooter, TriggerActivate), 1);
  const std::vector<int16_t> shots = Chain(11, 5);
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(module->items[shots[0]].position, TilePositionNortheast);
  EXPECT_EQ(module->items[shots[1]].position, TilePositionNorthwest);
  for (const int16_t item : shots) {
    const SpellItemData& spell = *module->items[item].Spell();
    EXPECT_EQ(spell.powerLeft, 32767);
    EXPECT_EQ(spell.powerInitial, 32767);
    EXPECT_EQ(spell.power, 20);
    EXPECT_EQ(spell.casterMember, -1);
    EXPECT_EQ(spell.sourceObject, -1);
    EXPECT_EQ(spell.direction, DirectionSouth);
  }
  EXPECT_EQ(WallData(shooter).shooterRecharge, 12);
  EXPECT_EQ(WallData(shooter).shooterCharge, 0);
  // Counting down it does nothing; deactivated neither.
  EXPECT_EQ(TriggerShooter(shooter, TriggerActivate), 0);
  // The countdown is cleared first, so the refusal that follows can come only from the operation.
  WallData(shooter).shooterRecharge = 0;
  EXPECT_EQ(TriggerShooter(shooter, TriggerDeactivate), 0);
  // Still the two shots of the first firing: neither refused call added one.
  EXPECT_EQ(Chain(11, 5).size(), 2u);
}

// Instead of making an object, the wildcard sends off one already lying at the shooter's cell and
// side. The charge of 2 allows one firing with something to shoot and one without.
TEST_F(WorldTriggerTargets, TheObjectWildcardShootsWhatLiesAtTheWall) {
  Start();
  ObjectDefinition* any = Wildcard(SpecialObjectObject);
  const int16_t shooter = Shooter(any, 2, 30);
  const int16_t lying = Place(rock, 11, 4, 0, TilePositionSouth);
  EXPECT_EQ(TriggerShooter(shooter, TriggerActivate), 1);
  // The index is the same as before, so the item itself was moved and no copy was made.
  EXPECT_EQ(Chain(11, 5), std::vector<int16_t>{lying});
  // The picked-up item gets the power of 30 as its range, where a made object would get 32767.
  EXPECT_EQ(module->items[lying].Standard()->rangeLeft, 30);
  // Nothing left to shoot: the shot is counted all the same.
  EXPECT_EQ(TriggerShooter(shooter, TriggerActivate), 1);
  // The empty second firing brought the charge from 1 to 0 and so ended the shooter.
  EXPECT_EQ(module->items[shooter].object, -1);
}

// The arrow sits two holders deep, in a quiver in a hand, so destroying it has to find the entry
// inside the quiver. Clearing the hand slot instead would lose the quiver and the other arrow.
TEST_F(WorldTriggerTargets, DestroyingAnObjectInAQuiverInAHandClearsOnlyThatEntry) {
  CharacterRecord* member = AddSturdy(0);
  Start();
  ObjectDefinition* quiverType = MakeStandard(10, 4);
  const int16_t quiver = NewItem(quiverType);
  const int16_t arrow = NewItem(rock);
  const int16_t other = NewItem(rock);
  int count = 0;
  // Gives a pointer to the container's own entries and stores their number in count, so writing
  // through it fills the quiver directly.
  int16_t* contents = module->ItemHoldings(quiver, count);
  ASSERT_EQ(count, 4);
  // A neighbour of the same type shows that the entry is matched by item and not by type.
  contents[1] = other;
  contents[2] = arrow;
  member->slots[SlotActionHand] = quiver;
  EXPECT_EQ(TriggerDestroy(arrow), 1);
  EXPECT_EQ(member->slots[SlotActionHand], quiver);
  EXPECT_EQ(contents[1], other);
  // 0 is an empty entry; the remaining entries are not moved up to close the gap.
  EXPECT_EQ(contents[2], 0);
  EXPECT_EQ(module->items[arrow].object, -1);
}

// The contents outlive their container: the gem takes over the chest's tile and its southeast
// position, while the chest's record is freed.
TEST_F(WorldTriggerTargets, ADestroyedContainerEmptiesOntoItsTile) {
  Start();
  const int16_t chest = Place(MakeStandard(10, 2), 12, 12, 0, TilePositionSoutheast);
  const int16_t gem = NewItem(rock);
  int count = 0;
  // Entry 0 is left empty, so emptying the chest must not stop at the first gap.
  module->ItemHoldings(chest, count)[1] = gem;
  EXPECT_EQ(TriggerDestroy(chest), 1);
  EXPECT_EQ(Chain(12, 12), std::vector<int16_t>{gem});
  EXPECT_EQ(module->items[gem].position, TilePositionSoutheast);
  EXPECT_EQ(module->items[chest].object, -1);
}

// A fake wall makes its tile solid through flags kept in the level, apart from the item.
// Destroying the item has to work those flags out again, or an invisible block would remain.
TEST_F(WorldTriggerTargets, DestroyingAFakeWallResetsTheTilesWallFlags) {
  Start();
  const int16_t wall =
      Place(TypeWith(ObjectKindFloor, ObjectRole::FakeWall), 12, 12, 0, TilePositionCentre);
  // Works out the tile's flags with the fake wall in place.
  module->SetWallState(12, 12, 0);
  const LevelRecord& level = *module->levels[0];
  // Flags are stored row by row, at y times width plus x. Checking for a set flag first keeps the
  // test from passing on a tile that was never solid.
  ASSERT_NE(level.solid[12 * level.width + 12], 0);
  EXPECT_EQ(TriggerDestroy(wall), 1);
  EXPECT_EQ(level.solid[12 * level.width + 12], 0);
  EXPECT_EQ(level.drawn[12 * level.width + 12], 0);
  EXPECT_TRUE(Chain(12, 12).empty());
}

// The result points at the place that holds the item, so the caller can clear it. The slot itself
// is looked at first, then the contents of what it holds, and no deeper.
TEST_F(WorldTriggerTargets, TheCheckFindsTheSlotOrTheLastEntryOneLevelDeep) {
  Start();
  const int16_t bag = NewItem(MakeStandard(10, 3));
  const int16_t inner = NewItem(MakeStandard(10, 3));
  const int16_t coin = NewItem(rock);
  const int16_t deep = NewItem(rock);
  int count = 0;
  int16_t* contents = module->ItemHoldings(bag, count);
  contents[0] = coin;
  contents[1] = inner;
  // The coin is entered twice on purpose: the answer is entry 2, so the last match wins over entry
  // 0.
  contents[2] = coin;
  module->ItemHoldings(inner, count)[0] = deep;
  int16_t slot = bag;
  EXPECT_EQ(TriggerDestroyCheckItem(bag, &slot), &slot);
  EXPECT_EQ(TriggerDestroyCheckItem(coin, &slot), &contents[2]);
  // The item is in inner, which is in bag, one level further than the check goes, so nothing is
  // found.
  EXPECT_EQ(TriggerDestroyCheckItem(deep, &slot), nullptr);
  // A slot holding something that is neither the item nor a container also gives null.
  int16_t plain = coin;
  EXPECT_EQ(TriggerDestroyCheckItem(deep, &plain), nullptr);
  contents[0] = 0;  // one holder per item when the table is freed
}

// Adds a second level below the first, so that whatever falls from level 0 has a cell to land on.
// Level 1 is then the last one, where nothing can fall further.
class WorldItemShown : public WorldTriggerTargets {
 protected:
  WorldItemShown() { AddLevel(20, 20); }

  // A hidden pit under the party.
  int16_t HiddenPit(uint8_t level = 0) {
    const int16_t pit =
        Place(TypeWith(ObjectKindFloor, ObjectRole::Pit), 10, 10, level, TilePositionCentre);
    // Marks the pit as hidden; showing it clears the flag.
    FloorData(pit).inactive = 1;
    return pit;
  }
};

// What rests on the tile falls to the same cell one level down, while a thrown object and a flying
// monster stay. With the party elsewhere five items share the tile: the pit, two rocks, the beetle
// and the bat. The resting rock and the beetle fall, so 5 - 2 = 3 remain.
TEST_F(WorldItemShown, APitShownUnderThePartyDropsItAndWhatRestsOnIt) {
  // Monsters share a tile only with no party on it (the party pushes them off).
  struct Case {
    const char* what;
    int32_t levitation;
    bool lastLevel;
    bool partyThere;
    int32_t state;
    size_t fallen;
  };
  const Case cases[] = {
      {"party on foot", 0, false, true, FallDownPitState, 1},
      {"party levitating", 50, false, true, InDungeonState, 1},
      {"party elsewhere", 0, false, false, InDungeonState, 2},
      {"on the last level", 0, true, true, InDungeonState, 0},
  };
  AddSturdy(0);
  Start();
  ObjectDefinition* bat = MakeObject(ObjectKindMonster);
  bat->flying = true;
  const uint8_t partyX = module->party.x;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const uint8_t level = c.lastLevel ? 1 : 0;
    ClearTile(10, 10);
    // What fell in an earlier row lies on level 1, so both levels are emptied. The loop runs over
    // a list taken beforehand, which the removals do not disturb.
    for (const uint8_t on : {0, 1}) {
      for (const int16_t item : Chain(10, 10, on)) {
        uint8_t x = 10, y = 10, l = on;
        module->RemoveItemFromTile(item, x, y, l);
      }
    }
    // The first row leaves the falling state behind, and it would spoil the check in the next.
    worldHost.progState = InDungeonState;
    module->party.x = c.partyThere ? partyX : static_cast<uint8_t>(partyX - 5);
    module->party.level = level;
    module->party.levitationTimer = c.levitation;
    const int16_t pit = HiddenPit(level);
    const int16_t resting = Place(rock, 10, 10, level, TilePositionNortheast);
    const int16_t flying = Place(rock, 10, 10, level, TilePositionNorthwest);
    // Range left marks this rock as still in flight, the one difference from the resting rock that
    // decides whether it falls.
    module->items[flying].Standard()->rangeLeft = 5;
    const int16_t walker = c.partyThere ? 0 : Place(beetle, 10, 10, level, TilePositionSoutheast);
    if (walker != 0) module->items[walker].Monster()->health = 1000;  // outlives the fall
    if (walker != 0) Place(bat, 10, 10, level, TilePositionSouthwest);
    // Without the walker and the bat there are three: the pit and the two rocks.
    const size_t placed = walker != 0 ? 5 : 3;
    EXPECT_EQ(TriggerItemInvisible(pit, TriggerActivate), 1);
    EXPECT_EQ(FloorData(pit).inactive, 0);
    EXPECT_EQ(worldHost.progState, c.state);
    const std::vector<int16_t> below = c.lastLevel ? std::vector<int16_t>{} : Chain(10, 10, 1);
    EXPECT_EQ(below.size(), c.fallen);
    if (c.fallen != 0) {
      EXPECT_EQ(below.front(), resting);
    }
    if (walker != 0) {
      // The order of arrival follows the chain above: the rock was placed before the beetle.
      EXPECT_EQ(below, (std::vector<int16_t>{resting, walker}));
      // The fall changes the level but keeps the place within the tile.
      EXPECT_EQ(module->items[walker].position, TilePositionSoutheast);
    }
    EXPECT_EQ(Chain(10, 10, level).size(), placed - c.fallen);
  }
  module->party.x = partyX;
}

// DEACTIVATE leaves the hidden exit hidden and the game running, though the call still returns 1.
// TOGGLE shows it, and that ends the game.
TEST_F(WorldItemShown, ShowingAnExitEndsTheGameByEscape) {
  Start();
  const int16_t exit =
      Place(TypeWith(ObjectKindFloor, ObjectRole::Escape), 13, 13, 0, TilePositionCentre);
  FloorData(exit).inactive = 1;
  EXPECT_EQ(TriggerItemInvisible(exit, TriggerDeactivate), 1);
  EXPECT_EQ(worldHost.progState, InDungeonState);
  EXPECT_EQ(TriggerItemInvisible(exit, TriggerToggle), 1);
  EXPECT_EQ(worldHost.progState, EscapeEndingState);
  // The ending begins afresh, with its timer at 0 and its step at -1.
  EXPECT_EQ(worldHost.stateTimer, 0u);
  EXPECT_EQ(World.EndSequenceStep, -1);
}

// Showing a damager deals its strength at once to what stands on the tile, monster or party. A
// floor text is put out only when the party itself is there.
TEST_F(WorldItemShown, ADamagerHurtsWhatStandsOnItAndATextSpeaksOnlyToThePartyThere) {
  CharacterRecord* member = AddSturdy(0);
  Start();
  ObjectDefinition* spikes = TypeWith(ObjectKindFloor, ObjectRole::Damager);
  const int16_t damager = Place(spikes, 12, 12, 0, TilePositionCentre);
  FloorData(damager).strength = 30;
  // For a damager this field holds the kind of damage.
  FloorData(damager).subState = DamagePhysical;
  FloorData(damager).inactive = 1;
  const int16_t victim = Place(beetle, 12, 12, 0, TilePositionNorthwest);
  const int32_t before = module->items[victim].Monster()->health;
  // The damager is already hidden, so hiding it again must do no harm.
  TriggerItemInvisible(damager, TriggerDeactivate);
  EXPECT_EQ(module->items[victim].Monster()->health, before);
  TriggerItemInvisible(damager, TriggerActivate);
  // The whole strength of 30 comes off, with no reduction for this beetle.
  EXPECT_EQ(module->items[victim].Monster()->health, before - 30);
  // The party hurt there has no attacker to count: the statistics name no
  // monster for the floor's type.
  const uint8_t partyX = module->party.x, partyY = module->party.y;
  module->party.x = module->party.y = 12;
  const int32_t health = member->health;
  // The damager has been visible since the last ACTIVATE, and another one hurts again all the
  // same.
  TriggerItemInvisible(damager, TriggerActivate);
  // Just a loss is checked, not its size.
  EXPECT_LT(member->health, health);
  // Walks the whole list, since an entry for the floor's type could sit anywhere in it.
  for (const MonsterStat* node = module->party.monsterStats; node != nullptr; node = node->next) {
    EXPECT_NE(node->object, ObjectNumber(spikes));
  }
  module->party.x = partyX;
  module->party.y = partyY;

  const int16_t words =
      Place(TypeWith(ObjectKindFloor, ObjectRole::FloorText), 12, 12, 0, TilePositionCentre);
  utilStralloc(&FloorData(words).text, "MIND THE GAP", VyrCategoryItemData, "test", __func__,
               __LINE__);
  // The party is back at its old place, so the text stays unspoken.
  TriggerItemInvisible(words, TriggerActivate);
  EXPECT_TRUE(Logged("AddMessage").empty());
  module->party.x = module->party.y = 12;
  // The text is already visible by now; ACTIVATE speaks it again because the party has stepped
  // there.
  TriggerItemInvisible(words, TriggerActivate);
  EXPECT_EQ(Logged("AddMessage"), std::vector<std::string>{"AddMessage \"MIND THE GAP\" 31"});
}

// In mode 1 the colour is that of the speaker, who is the acting member or, without one, the
// leader. Modes 2 and 3 have fixed colours, and mode 0 says nothing.
TEST_F(WorldItemShown, ASpeakingWallTalksInTheColourOfItsMode) {
  CharacterRecord* first = AddSturdy(0, "Ada");
  CharacterRecord* second = AddSturdy(1, "Bo");
  // The member sits in slot 1 but stands at position 3. The expected colour 21 is 18 + 3, so it
  // follows the position; the slot would give 19.
  second->partyPosition = 3;
  Start();
  const int16_t grille =
      Place(TypeWith(ObjectKindWall, ObjectRole::Speech), 11, 9, 0, TilePositionSouth);
  utilStralloc(&WallData(grille).text, "HELLO", VyrCategoryItemData, "test", __func__, __LINE__);
  struct Case {
    uint8_t mode;
    CharacterRecord* acting;
    const char* logged;
  };
  const Case cases[] = {
      {1, nullptr, "AddMessage \"HELLO\" 18"},  // the leader
      {1, second, "AddMessage \"HELLO\" 21"},  {2, nullptr, "AddMessage \"HELLO\" 31"},
      {3, nullptr, "AddMessage \"HELLO\" 32"}, {0, nullptr, nullptr},
  };
  (void)first;
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mode));
    // The log gathers messages across rows, so it is emptied to leave one row's words.
    worldHost.log.clear();
    WallData(grille).speechType = c.mode;
    ActionContext.member = c.acting;
    TriggerItemInvisible(grille, TriggerActivate);
    const std::vector<std::string> said = Logged("AddMessage");
    if (c.logged == nullptr) {
      EXPECT_TRUE(said.empty());
    } else {
      EXPECT_EQ(said, std::vector<std::string>{c.logged});
    }
  }
  // The context is shared beyond this test, and a member left in it would point into this
  // fixture's party.
  ActionContext.member = nullptr;
}

// The counter finds its goods through two links: its own shop field names the shop item, whose
// shop field names the offer. The currency is linked from neither; it only shares the shop's cell
// and side.
class WorldShopCounter : public WorldItemShown {
 protected:
  // A shop on (12, 9) selling gems at price 50, minimum 20, with coins worth
  // 10, and a buying counter on (10, 9) with three coins on it.
  WorldShopCounter() {
    coin = MakeStandard(1);
    gem = MakeStandard(1);
    const int16_t offer =
        Place(TypeWith(ObjectKindWall, ObjectRole::ShopStock), 12, 9, 0, TilePositionSouth);
    WallData(offer).shopObject = ObjectNumber(gem);
    WallData(offer).valueBuy = 50;
    WallData(offer).valueHaggle = 20;
    WallData(offer).numberInStock = -1;
    const int16_t currency =
        Place(TypeWith(ObjectKindWall, ObjectRole::ShopCurrency), 12, 9, 0, TilePositionSouth);
    WallData(currency).shopObject = ObjectNumber(coin);
    WallData(currency).valueBuy = 10;
    const int16_t shop =
        Place(TypeWith(ObjectKindWall, ObjectRole::Shop), 12, 9, 0, TilePositionSouth);
    WallData(shop).shop = offer;
    counter = Place(TypeWith(ObjectKindFloor, ObjectRole::ShopCounterBuy), 10, 9, 0,
                    TilePositionSoutheast);
    FloorData(counter).shop = shop;
    // Has to come last, because LayCoins spares the item that counter names. Three coins at 10
    // each put 30 on the counter.
    LayCoins(3);
  }

  // The counter with only the coins on it.
  void LayCoins(int coins) {
    // Gems from an earlier sale go too, so a row starts with the counter and its coins alone.
    for (const int16_t item : Chain(10, 9)) {
      if (item == counter) continue;
      uint8_t x = 10, y = 9, level = 0;
      module->RemoveItemFromTile(item, x, y, level);
      module->DestroyItem(item, true);
    }
    for (int i = 0; i < coins; ++i) Place(coin, 10, 9, 0, TilePositionNorthwest);
  }

  int Count(ObjectDefinition* type) {
    int count = 0;
    for (const int16_t item : Chain(10, 9)) count += module->ItemObject(item) == type ? 1 : 0;
    return count;
  }

  ObjectDefinition* coin;
  ObjectDefinition* gem;
  int16_t counter;
};

// The coins are worth 30, the minimum is 20 and the price 50, so the offer stands 10 above the
// minimum in a span of 30. For r = 36 the share is 1080 / 100 = 10 and 10 >= 10 sells; for r = 37
// it is 1110 / 100 = 11 and the sale fails. With fractions 10.8 would already refuse 36.
TEST_F(WorldShopCounter, TheSaleDrawIsComparedInWholeNumbers) {
  struct Case {
    int r;
    int gems;
    int coins;
  };
  // 30 - 20 >= r x 30 / 100 holds up to r = 36.
  const Case cases[] = {{36, 1, 0}, {37, 0, 3}};
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.r);
    LayCoins(3);
    // Picks a seed whose next draw among 101 values, 0 to 100, gives r.
    SeedFor({{101, c.r}});
    TriggerItemInvisible(counter, TriggerActivate);
    // A sale swaps all three coins for one gem; a refusal leaves the coins lying.
    EXPECT_EQ(Count(gem), c.gems);
    EXPECT_EQ(Count(coin), c.coins);
  }
}

// A bought item normally has the coins' place to go to. With no coins on the counter the gem must
// land at the counter's own southeast position.
TEST_F(WorldShopCounter, WithoutCurrencyTakenTheCountersOwnPositionServes) {
  Start();
  LayCoins(0);
  const int16_t offer = WallData(FloorData(counter).shop).shop;
  // With price and minimum at 0 an empty counter offers enough: 0 - 0 >= 0 holds for a draw of 0.
  WallData(offer).valueHaggle = 0;
  WallData(offer).valueBuy = 0;
  SeedFor({{101, 0}});
  TriggerItemInvisible(counter, TriggerActivate);
  ASSERT_EQ(Count(gem), 1);
  for (const int16_t item : Chain(10, 9)) {
    if (module->ItemObject(item) == gem) {
      EXPECT_EQ(module->items[item].position, TilePositionSoutheast);
    }
  }
}

// Stands outside the fixture so that no module is loaded; the walk must return without calling the
// visitor.
TEST(WorldTileWalkAlone, DoesNothingWithoutAModule) {
  int visits = 0;
  WalkTileSnapshot(10, 10, 0, [&visits](int16_t) { return ++visits > 0; });
  EXPECT_EQ(visits, 0);
}

// Adds nothing of its own; it gives the walk tests their own suite name on the same scene.
class WorldTileWalkTest : public WorldTriggerTargets {};

// The walk goes by a list taken at the start, so an item moved to the end of the chain is not met
// twice. An item in the list is still skipped if it has left the tile by its turn, as c has.
TEST_F(WorldTileWalkTest, VisitsEachItemOnceAsTheChainStoodAndWhileItIsThere) {
  Start();
  const int16_t a = Place(rock, 10, 12);
  const int16_t b = Place(rock, 10, 12);
  const int16_t c = Place(rock, 10, 12);
  std::vector<int16_t> visited;
  // Each visit sends the item away and back to the end of the chain, and
  // the visit of a takes c off the tile.
  WalkTileSnapshot(10, 12, 0, [&](int16_t item) {
    visited.push_back(item);
    uint8_t x = 10, y = 12, level = 0;
    module->RemoveItemFromTile(item, x, y, level);
    module->AddItemToTile(item, 10, 12, 0, TilePositionNorthwest, false);
    if (item == a) {
      // c is still in the list when this happens, which makes it the case of an item gone before
      // its turn.
      module->RemoveItemFromTile(c, x, y, level);
      module->AddItemToTile(c, 11, 12, 0, TilePositionNorthwest, false);
    }
    return true;
  });
  EXPECT_EQ(visited, (std::vector<int16_t>{a, b}));
  visited.clear();
  WalkTileSnapshot(10, 12, 0, [&](int16_t item) {
    visited.push_back(item);
    // Returning false ends the walk after the current item.
    return false;
  });
  // The first walk sent a and then b to the back, leaving the chain as a, b, so a is the one
  // visited.
  EXPECT_EQ(visited, std::vector<int16_t>{a});
}

// An inner walk over another tile starts while the outer one still has b and c to come. If it
// overwrote the outer list, d and e would turn up in their place.
TEST_F(WorldTileWalkTest, AWalkInsideAVisitLeavesTheOuterWalksItemsAsTheyWere) {
  Start();
  const int16_t a = Place(rock, 10, 12);
  const int16_t b = Place(rock, 10, 12);
  const int16_t c = Place(rock, 10, 12);
  const int16_t d = Place(rock, 11, 12);
  const int16_t e = Place(rock, 11, 12);
  std::vector<int16_t> visited;
  WalkTileSnapshot(10, 12, 0, [&](int16_t item) {
    visited.push_back(item);
    if (item == a) {
      WalkTileSnapshot(11, 12, 0, [&](int16_t inner) {
        visited.push_back(inner);
        return true;
      });
    }
    return true;
  });
  EXPECT_EQ(visited, (std::vector<int16_t>{a, d, e, b, c}));
}

TEST_F(WorldTileWalkTest, WalksNestedPastTheSharedRoomStillVisitTheirOwnItems) {
  Start();
  // Every free slot on one cell, linked by hand: placing them one by one
  // would walk the growing chain each time.
  const int16_t object = ObjectNumber(rock);
  // A pointer to the cell's head itself, so the chain can be built by writing through it.
  int16_t* head = module->CellHead(10, 12, 0);
  ASSERT_NE(head, nullptr);
  ASSERT_EQ(*head, 0);
  int16_t* link = head;
  int count = 0;
  // Starts at 1 because index 0 ends a chain and can never name an item.
  for (int slot = 1; slot < ItemTableSize; ++slot) {
    ItemRecord& record = module->items[slot];
    // Slots in use belong to the fixture's own items and are left alone.
    if (record.object != -1) continue;
    record.object = object;
    // Closes the chain at each step, so it is well formed whenever the loop ends.
    record.next = 0;
    *link = static_cast<int16_t>(slot);
    // The next free slot is written into this record's next field, which adds it at the end
    // without walking.
    link = &record.next;
    ++count;
  }
  const int16_t first = *head;
  const int16_t second = module->items[first].next;
  // With a room of 1000 and 300 items, say, three lists fit and depths is 1000 / 300 + 2 = 5, so
  // the last two walks are past the room. The + 2 holds this for any count.
  const int depths = TileWalkSnapshotRoom / count + 2;
  // Each walk visits its first item, walks again inside that visit, then
  // visits its second item and stops.
  std::vector<std::pair<int, int16_t>> visited;
  // A std::function, captured by reference, lets the lambda call itself by name.
  std::function<void(int)> walk = [&](int depth) {
    WalkTileSnapshot(10, 12, 0, [&](int16_t item) {
      visited.emplace_back(depth, item);
      // Anything but the first item ends the walk, so a depth makes two visits and not one for
      // each item on the crowded cell.
      if (item != first) return false;
      if (depth + 1 < depths) walk(depth + 1);
      return true;
    });
  };
  walk(0);
  std::vector<std::pair<int, int16_t>> expected;
  for (int depth = 0; depth < depths; ++depth) expected.emplace_back(depth, first);
  // The second items come while the nesting unwinds, deepest first. For three depths the order is
  // 0, 1, 2 for the first item and then 2, 1, 0 for the second.
  for (int depth = depths - 1; depth >= 0; --depth) expected.emplace_back(depth, second);
  EXPECT_EQ(visited, expected);
}

}  // namespace
