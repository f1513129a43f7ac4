// What flying things do when they hit: spells by kind, then their
// explosion; thrown objects that hurt, break, stick or drop; and
// teleporters that send items and the party on, turned.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <vector>

#include "game/actions/ActionHits.h"
#include "game/world/WorldDepthCaps.h"
#include "game/world/WorldPlacement.h"
#include "game/world/tests/ActionFixture.h"

namespace {

// Calls the hit and teleport functions directly on a small world, then reads back health,
// experience, tile chains and the item table. The helpers build a type first, then an item of it;
// a hit is given its cell and corner as arguments, so a spell or thrown object need not lie on a
// tile beforehand. Explosions are recognised by the cloud type, which SpellKind links to each
// spell it makes. ActionTeleports derives from this fixture and adds teleporters, the types that
// may operate them and a stone to send. Each test calls Start before it places items.
class ActionHits : public ActionFixture {
 protected:
  ActionHits() {
    beetle = MakeObject(ObjectKindMonster);
    // At 100 the beetle takes damage unscaled, so losses can be compared with plain numbers. A
    // test that wants scaling overwrites one entry: 50 in entry 0 turns an impact of 40 into a
    // loss of 20.
    for (int32_t& factor : beetle->damageFactors) factor = 100;
    cloud = MakeObject(ObjectKindCloud);
  }

  // A monster of the type with the health (tenths) on the cell.
  int16_t Monster(ObjectDefinition* type, int32_t health, uint8_t x, uint8_t y,
                  uint8_t position = TilePositionNorthwest) {
    const int16_t monster = Place(type, x, y, 0, position);
    MonsterItemData* data = module->items[monster].Monster();
    // The maximum is set along with the health, so a monster starts unhurt and a later rise above
    // this number is also a rise above its maximum.
    data->health = data->healthMax = health;
    return monster;
  }
  // A spell type of the kind that explodes into the cloud.
  ObjectDefinition* SpellKind(int32_t kind) {
    ObjectDefinition* type = MakeObject(ObjectKindSpell);
    type->subType = kind;
    // Only the first field names an object. The cloud left on a tile is the evidence the tests use
    // that a spell exploded there.
    type->conversions[ConvertExplode] = ConversionRecord{ObjectNumber(cloud), -1, -1, -1, -1, 0};
    return type;
  }
  // A spell of the power cast by the member in the slot (-1 none), in no chain.
  int16_t Spell(ObjectDefinition* type, int16_t power, int16_t caster = -1) {
    const int16_t spell = NewItem(type);
    SpellItemData* data = module->items[spell].Spell();
    data->power = power;
    data->casterMember = caster;
    data->sourceObject = -1;
    return spell;
  }
  // Items of the type anywhere.
  int Count(const ObjectDefinition* type) const {
    int count = 0;
    // The scan starts at 1 because 0 means no item: the hit functions take 0 as a target when
    // nothing was struck.
    for (int16_t item = 1; item < ItemTableSize; ++item) count += module->ItemObject(item) == type;
    return count;
  }
  int32_t Health(int16_t monster) const { return module->items[monster].Monster()->health; }
  // The result keeps the order of the chain, so comparing it with a list checks the order of the
  // items as well as their number.
  std::vector<int16_t> OfType(uint8_t x, uint8_t y, const ObjectDefinition* type) const {
    std::vector<int16_t> found;
    for (int16_t item : Chain(x, y)) {
      if (module->ItemObject(item) == type) found.push_back(item);
    }
    return found;
  }

  ObjectDefinition* beetle;
  ObjectDefinition* cloud;
};

TEST_F(ActionHits, AFireballBurnsTheTileTeachesItsCasterAndExplodes) {
  CharacterRecord* caster = AddSturdy(1, "Wiz");
  Start();
  // With 3000 health the monster outlives the loss of 1000, so its item can still be read after
  // the hit.
  const int16_t monster = Monster(beetle, 3000, 12, 8);
  const int32_t before = caster->experience[3];
  ObjectDefinition* fireball = SpellKind(1);
  // This goes in through ItemHitSomething, which gets only the item and has to find out that it is
  // a spell. The other spell tests call SpellHitSomething with the type already in hand.
  ItemHitSomething(Spell(fireball, 40, 1), monster, 12, 8, 0, TilePositionNorthwest);
  EXPECT_EQ(Health(monster), 2000);
  EXPECT_EQ(caster->experience[3], before + 200);
  EXPECT_EQ(OfType(12, 8, cloud).size(), 1u);
  // The spell's own slot must be given back once the cloud is made, or each cast would use up one
  // place in the item table.
  EXPECT_EQ(Count(fireball), 0);
}

TEST_F(ActionHits, FireThatHealsTheMonsterHitEndsTheSpellThere) {
  CharacterRecord* caster = AddSturdy(1, "Wiz");
  Start();
  ObjectDefinition* salamander = MakeObject(ObjectKindMonster, 12);  // fire heals it
  const int16_t monster = Monster(salamander, 500, 12, 8);
  const int32_t before = caster->experience[3];
  ObjectDefinition* fireball = SpellKind(1);
  SpellHitSomething(fireball, Spell(fireball, 40, 1), monster, 12, 8, 0, TilePositionNorthwest);
  // Monster set the maximum to 500 as well, so this healing carries the health past the maximum
  // the monster was placed with.
  EXPECT_GT(Health(monster), 500);
  EXPECT_EQ(Count(fireball), 0);
  EXPECT_EQ(caster->experience[3], before);
  // No cloud may appear: a healed monster ends the spell before its explosion, and before the
  // caster learns anything.
  EXPECT_TRUE(OfType(12, 8, cloud).empty());
}

TEST_F(ActionHits, ASpellOnAnEmptyTileTeachesNothingButExplodes) {
  CharacterRecord* caster = AddSturdy(1, "Wiz");
  Start();
  const int32_t before = caster->experience[3];
  // The five kinds all strike the same cell, one spell each, so the five clouds counted below mean
  // that every kind exploded exactly once.
  for (int32_t kind : {1, 2, 3, 5, 7}) {
    ObjectDefinition* type = SpellKind(kind);
    SpellHitSomething(type, Spell(type, 10, 1), 0, 12, 12, 0, TilePositionCentre);
  }
  EXPECT_EQ(caster->experience[3], before);
  EXPECT_EQ(OfType(12, 12, cloud).size(), 5u);
}

TEST_F(ActionHits, ADoorSpellTogglesTheDoorOnceForEveryShownButton) {
  Start();
  ObjectDefinition* door = MakeObject(ObjectKindDoor);
  ObjectDefinition* button = MakeObject(ObjectKindFloor, FlagDoorButton);
  const int16_t doorItem = Place(door, 12, 8, 0, TilePositionCentre);
  Place(button, 12, 8, 0, TilePositionCentre);
  const int16_t hidden = Place(button, 12, 8, 0, TilePositionCentre);
  // Of the three buttons on the tile this one is inactive, so the single spell must queue two
  // toggles, not three.
  module->items[hidden].Floor()->inactive = 1;
  Place(button, 12, 8, 0, TilePositionCentre);
  SpellHitSomething(SpellKind(4), Spell(SpellKind(4), 30), 0, 12, 8, 0, TilePositionCentre);
  int toggles = 0;
  // The queue is read as it stands and not run, so what is checked is the request: the door's item
  // as target, a delay of 2 and the spell's power of 30 carried as the source value.
  for (const TriggerQueueNode* node = module->triggerQueue; node != nullptr; node = node->next) {
    EXPECT_EQ(node->kind, TriggerQueueDoor);
    EXPECT_EQ(node->target, &module->items[doorItem]);
    EXPECT_EQ(node->operation, TriggerToggle);
    EXPECT_EQ(node->delay, 2);
    EXPECT_EQ(node->source.value, 30);
    ++toggles;
  }
  EXPECT_EQ(toggles, 2);
}

TEST_F(ActionHits, APoisonBlobHurtsTheMonsterHitAtLeastTen) {
  Start();
  module->difficulty = 1200;  // difficulty factor 10
  const int16_t monster = Monster(beetle, 500, 12, 8);
  // Power 1 against a difficulty factor of 10 would do next to nothing, so the loss of 10, from
  // 500 to 490, shows the lower limit at work.
  SpellHitSomething(SpellKind(6), Spell(SpellKind(6), 1), monster, 12, 8, 0,
                    TilePositionNorthwest);
  EXPECT_EQ(Health(monster), 490);
  module->difficulty = 0;
  // With the difficulty back at 0, power 4 costs 100, from 490 to 390, well clear of the lower
  // limit.
  SpellHitSomething(SpellKind(6), Spell(SpellKind(6), 4), monster, 12, 8, 0,
                    TilePositionNorthwest);
  EXPECT_EQ(Health(monster), 390);
}

TEST_F(ActionHits, APoisonBlobOnThePartysTileHurtsOnlyTheMemberAtTheCorner) {
  CharacterRecord* front = AddSturdy(0, "Ann");
  CharacterRecord* caster = AddSturdy(1, "Wiz");
  Start();
  const PartyRecord& party = module->party;
  // Facing north the front left member stands in corner 0; corner 3 is empty.
  const int32_t health = front->health;
  const int32_t learnt = caster->experience[3];
  // The blob strikes corner 3, where nobody stands. Nobody is hurt and the caster learns nothing,
  // yet the explosion still leaves its cloud.
  SpellHitSomething(SpellKind(6), Spell(SpellKind(6), 2, 1), 0, party.x, party.y, party.level,
                    TilePositionSouthwest);
  EXPECT_EQ(front->health, health);
  EXPECT_EQ(caster->experience[3], learnt);
  EXPECT_EQ(OfType(party.x, party.y, cloud).size(), 1u);
  // On an even draw the member is poisoned for 5 to 15 more.
  std::set<int32_t> poisons;
  // Forty seeds are tried so that both outcomes of the draw turn up. Poison and health are reset
  // in each round, so every value collected comes from one blob alone, and 6000 health keeps the
  // member alive.
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    RandSetSeed(seed);
    front->poison = 0;
    front->health = 6000;
    SpellHitSomething(SpellKind(6), Spell(SpellKind(6), 2), 0, party.x, party.y, party.level,
                      TilePositionNorthwest);
    EXPECT_LT(front->health, 6000);
    poisons.insert(front->poison);
  }
  EXPECT_EQ(*poisons.begin(), 0);
  // The set is sorted: its first entry is the round without poison and its second the smallest
  // dose. Reading the second entry relies on both outcomes having come up.
  EXPECT_GE(*std::next(poisons.begin()), 5);
  EXPECT_LE(*poisons.rbegin(), 15);
}

TEST_F(ActionHits, SpellsExplodingIntoSpellsEndAtTheCap) {
  Start();
  // Two types that explode into each other at once.
  ObjectDefinition* echo = MakeObject(ObjectKindSpell);
  echo->subType = 5;
  ObjectDefinition* other = MakeObject(ObjectKindSpell);
  other->subType = 5;
  echo->conversions[ConvertExplode] = ConversionRecord{ObjectNumber(other), -1, -1, -1, -1, 0};
  other->conversions[ConvertExplode] = ConversionRecord{ObjectNumber(echo), -1, -1, -1, -1, 0};
  // Each explosion makes a spell that explodes in turn, so without a limit on the depth this call
  // would never return.
  SpellHitSomething(other, Spell(other, 10), 0, 12, 8, 0, TilePositionCentre);
  // Nothing else was placed, so the whole table must be empty: neither the spell passed in nor the
  // last one made at the cap may keep its slot.
  for (int16_t item = 1; item < ItemTableSize; ++item) {
    EXPECT_EQ(module->ItemObject(item), nullptr)
        << "every spell made is freed: #" << item << " " << module->items[item].object;
  }
}

TEST_F(ActionHits, AThrownObjectHurtsTeachesAndDrops) {
  CharacterRecord* thrower = AddSturdy(2, "Nin");
  Start();
  beetle->damageFactors[0] = 50;  // BLUNT
  const int16_t monster = Monster(beetle, 500, 12, 8);
  ObjectDefinition* stone = MakeStandard(5);
  stone->sounds[0] = Sound("SOUND_HIT");
  const int16_t item = NewItem(stone);
  StandardItemData* data = module->items[item].Standard();
  // A range above 0 marks the object as still in flight, which is what lets it hurt. The hit sets
  // it to 0.
  data->rangeLeft = 5;
  data->impact = 40;
  data->throwerMember = 2;
  const int32_t learnt = thrower->experience[1];
  ItemHitSomething(item, monster, 12, 8, 0, TilePositionNortheast);
  EXPECT_EQ(Health(monster), 480);
  // The thrower gains the full impact of 40, although the beetle's factor of 50 halved the health
  // lost to 20.
  EXPECT_EQ(thrower->experience[1], learnt + 40);
  EXPECT_EQ(data->rangeLeft, 0);
  EXPECT_EQ(OfType(12, 8, stone), std::vector<int16_t>{item});
  EXPECT_EQ(module->items[item].position, TilePositionNortheast);
  EXPECT_EQ(Logged("MakeSoundXYZ").size(), 1u);
  // At rest, it only lies down again.
  Vyr::RemoveItemFromTile(item, 12, 8, 0);
  ItemHitSomething(item, monster, 12, 8, 0, TilePositionNortheast);
  EXPECT_EQ(Health(monster), 480);
  EXPECT_EQ(OfType(12, 8, stone), std::vector<int16_t>{item});
}

TEST_F(ActionHits, AStarThatBreaksBreaksOnEveryHit) {
  Start();
  ObjectDefinition* shards = MakeStandard();
  ObjectDefinition* star = MakeStandard(1);
  star->shape = ShapeMissile;
  star->conversions[ConvertBreak] = ConversionRecord{ObjectNumber(shards), -1, -1, -1, -1, 0};
  // A soft body and a missile shape would allow the star to stick. Breaking must win over that,
  // which is why the monster's carried places are checked at the end.
  beetle->softBody = 1;
  const int16_t monster = Monster(beetle, 500, 12, 8);
  // Five hits on the monster and five on nothing, each with a new star, give the ten shards
  // counted below.
  for (const int16_t target : {monster, int16_t{0}}) {
    for (int draw = 0; draw < 5; ++draw) {
      const int16_t item = NewItem(star);
      module->items[item].Standard()->rangeLeft = 3;
      ItemHitSomething(item, target, 12, 8, 0, TilePositionNortheast);
      // The slot may hold something else by now, so the check is only that it is no longer a star,
      // not that it is free.
      EXPECT_EQ(module->items[item].object == ObjectNumber(star), false);
    }
  }
  EXPECT_TRUE(OfType(12, 8, star).empty());
  EXPECT_EQ(OfType(12, 8, shards).size(), 10u);
  for (int16_t carried : module->items[monster].Monster()->carried) EXPECT_EQ(carried, 0);
}

TEST_F(ActionHits, AMissileSticksInASoftMonsterOnALowDraw) {
  Start();
  beetle->softBody = 1;
  ObjectDefinition* dart = MakeStandard(1);
  dart->shape = ShapeMissile;
  const int16_t monster = Monster(beetle, 5000, 12, 8);
  MonsterItemData* data = module->items[monster].Monster();
  const auto hit = [&](int draw) {
    // The seed is chosen so that a draw from 101 values gives this number. A draw of 24 makes the
    // dart stick and 25 lets it drop, which pins the limit from both sides.
    SeedFor({{101, draw}});
    const int16_t item = NewItem(dart);
    module->items[item].Standard()->rangeLeft = 3;
    ItemHitSomething(item, monster, 12, 8, 0, TilePositionNortheast);
    return item;
  };
  const int16_t stuck = hit(24);
  EXPECT_EQ(data->carried[0], stuck);
  EXPECT_TRUE(OfType(12, 8, dart).empty());
  const int16_t dropped = hit(25);
  EXPECT_EQ(data->carried[1], 0);
  EXPECT_EQ(OfType(12, 8, dart), std::vector<int16_t>{dropped});
  // The remaining carried places are filled with darts that lie on no tile, so they do not show up
  // in the chain. After that even a draw of 0, the lowest, has to leave the dart on the floor.
  for (int16_t& carried : data->carried) {
    if (carried == 0) carried = NewItem(dart);
  }
  const int16_t spare = hit(0);
  EXPECT_EQ(OfType(12, 8, dart), (std::vector<int16_t>{dropped, spare})) << "no ninth place";
}

// --- Teleporters ---------------------------------------------------------------------

class ActionTeleports : public ActionHits {
 protected:
  ActionTeleports() {
    teleporterType = MakeObject(ObjectKindFloor, FlagTeleporter);
    all = MakeObject(ObjectKindOperatedBy);
    // A teleporter record names its operator by object number, and these three types gain their
    // special meaning from their entries in this table.
    data->specialObjects[SpecialObjectAll] = all;
    party = MakeObject(ObjectKindOperatedBy);
    data->specialObjects[SpecialObjectParty] = party;
    partyEmpty = MakeObject(ObjectKindOperatedBy);
    data->specialObjects[SpecialObjectPartyEmpty] = partyEmpty;
    stone = MakeStandard(5);
  }
  // A teleporter on the cell that sends to the destination.
  int16_t Teleporter(uint8_t x, uint8_t y, uint8_t toX, uint8_t toY, uint8_t rotation = 0,
                     uint8_t probability = 100, const ObjectDefinition* operatedBy = nullptr) {
    // Without an operator given, the record names the type for all, so anything may pass. The
    // default probability of 100 lets every try succeed, and tests about chance or operator
    // override just that argument.
    const int16_t item = Place(teleporterType, x, y, 0, TilePositionCentre);
    TeleporterRecord* record = nullptr;
    Allocate(record, sizeof(TeleporterRecord), VyrCategoryItemData);
    *record = TeleporterRecord{-1, ObjectNumber(operatedBy != nullptr ? operatedBy : all),
                               rotation, probability, toX, toY, 0};
    module->items[item].Floor()->teleporter = record;
    return item;
  }
  int16_t Flying(uint8_t x, uint8_t y, uint8_t position, uint8_t direction) {
    const int16_t item = Place(stone, x, y, 0, position);
    // The range above 0 puts the stone in flight, so that its direction counts when a teleporter
    // turns it.
    module->items[item].Standard()->rangeLeft = 4;
    module->items[item].Standard()->flightDirection = direction;
    return item;
  }

  ObjectDefinition* teleporterType;
  ObjectDefinition* all;
  ObjectDefinition* party;
  ObjectDefinition* partyEmpty;
  ObjectDefinition* stone;
};

TEST_F(ActionTeleports, AnItemArrivesTurned) {
  Start();
  const int16_t teleporter = Teleporter(7, 7, 12, 12, 3);  // ROTATE:LEFT
  const int16_t item = Flying(7, 7, TilePositionNorth, DirectionNorth);
  // True means that the item left for another tile. Rotation 3 is three quarter turns clockwise,
  // which brings north round to west.
  EXPECT_TRUE(TeleportItem(teleporter, item, 7, 7, 0));
  EXPECT_EQ(module->items[item].Standard()->flightDirection, DirectionWest);
  EXPECT_EQ(Chain(12, 12), std::vector<int16_t>{item});
  EXPECT_EQ(Chain(7, 7), std::vector<int16_t>{teleporter});
}

TEST_F(ActionTeleports, OnItsOwnTileAnItemOnlyTurnsAndMayChangeCorner) {
  Start();
  struct Case {
    uint8_t rotation;
    uint8_t direction;
    bool flying;
    uint8_t corner;
    uint8_t expected;
  };
  const Case cases[] = {
      {2, DirectionNorth, false, 0, 0},  // facing south only 2 and 3 swap
      {2, DirectionNorth, false, 2, 3},
      {2, DirectionSouth, false, 0, 1},  // facing north 0 and 1 swap
      {1, DirectionNorth, false, 3, 2},  // east at rest: 3 to 2, same side
      {1, DirectionNorth, true, 3, 1},   // east in flight: 3 to 1, across
      {4, DirectionWest, false, 2, 1},   // north at rest: 2 to 1
      {0, DirectionWest, false, 2, 2},
      {3, DirectionNorth, true, 4, 7},   // a side follows the new direction
  };
  // Each round sets up its own teleporter and stone and removes both at the end, so no case meets
  // what another left on the tile.
  for (const Case& c : cases) {
    const int16_t teleporter = Teleporter(7, 7, 7, 7, c.rotation);
    const int16_t item = Place(stone, 7, 7, 0, c.corner);
    module->items[item].Standard()->flightDirection = c.direction;
    module->items[item].Standard()->rangeLeft = c.flying ? 3 : 0;
    // The result is false because the item stays on its tile, even though its direction and
    // perhaps its corner have changed.
    EXPECT_FALSE(TeleportItem(teleporter, item, 7, 7, 0));
    EXPECT_EQ(module->items[item].position, c.expected)
        << int{c.rotation} << " " << int{c.direction} << " " << c.corner;
    uint8_t x = 7, y = 7, level = 0;
    // Both items leave the chain before they are destroyed, so that the tile does not go on
    // pointing at freed slots.
    module->RemoveItemFromTile(item, x, y, level);
    module->RemoveItemFromTile(teleporter, x, y, level);
    module->DestroyItem(item, true);
    module->DestroyItem(teleporter, true);
  }
}

TEST_F(ActionTeleports, ProbabilityAndOperatorDecide) {
  Start();
  const int16_t never = Teleporter(7, 7, 12, 12, 0, 0);
  const int16_t item = Flying(7, 7, 0, DirectionNorth);
  // Repeated, because a single refusal could also come from a low but nonzero chance.
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(TeleportItem(never, item, 7, 7, 0));
  // This one is operated by another type than the stone, so it refuses in spite of its probability
  // of 100. The teleporter is handed in directly, so it need not lie on the stone's cell.
  const int16_t onlyOthers = Teleporter(8, 7, 12, 12, 0, 100, MakeStandard());
  EXPECT_FALSE(TeleportItem(onlyOthers, item, 7, 7, 0));
  const int16_t always = Teleporter(9, 7, 12, 12, 0, 100, stone);
  EXPECT_TRUE(TeleportItem(always, item, 7, 7, 0));
}

TEST_F(ActionTeleports, ThePartyGoesOnlyWhereItsTeleporterTakesIt) {
  AddSturdy(0, "Ann");
  Start();
  // A reference to the live counter, so each check below sees the total after the latest call. A
  // refused teleport must leave it unchanged.
  int32_t& used = module->party.counters[CounterTeleportersUsed];
  TeleportParty(Teleporter(7, 7, 12, 12, 0, 100, partyEmpty));
  EXPECT_EQ(used, 0) << "PARTY_EMPTY leaves a party with members";
  TeleportParty(Teleporter(8, 7, 12, 12, 0, 100, stone));
  EXPECT_EQ(used, 0);
  TeleportParty(Teleporter(9, 7, 12, 12, 0, 100, party));
  EXPECT_EQ(used, 1);
  // Clearing the leader is enough to make the party count as empty, so the two party operators now
  // swap roles: the one refused at first works and the other stops.
  module->party.hasLeader = 0;
  TeleportParty(Teleporter(10, 7, 12, 12, 0, 100, party));
  EXPECT_EQ(used, 1) << "PARTY leaves an empty party";
  TeleportParty(Teleporter(11, 7, 12, 12, 0, 100, partyEmpty));
  EXPECT_EQ(used, 2);
}

TEST_F(ActionTeleports, TeleportersAimedAtEachOtherStopAfterTheCap) {
  Start();
  Teleporter(14, 14, 13, 13);
  // The probe shows first that placing an item sets off a teleporter. Without that, the test below
  // could pass simply because the item stayed where it was put.
  const int16_t probe = NewItem(stone);
  Vyr::AddItemToTile(probe, 14, 14, 0, TilePositionNorthwest);
  ASSERT_EQ(Chain(13, 13), std::vector<int16_t>{probe}) << "a placement runs the teleporter";
  const int16_t first = Teleporter(7, 7, 12, 12);
  Teleporter(12, 12, 7, 7);
  const int16_t item = NewItem(stone);
  Vyr::AddItemToTile(item, 7, 7, 0, TilePositionNorthwest);
  // Sixteen moves bring it back to the first, where it rests.
  EXPECT_EQ(Chain(7, 7), (std::vector<int16_t>{first, item}));
}

TEST_F(ActionTeleports, APartyTeleporterOntoItsOwnTileTurnsItOnce) {
  AddSturdy(0, "Ann");
  Start();
  const PartyRecord& moved = module->party;
  // The party re-enters its tile without moving, which runs no teleporter.
  TeleportParty(Teleporter(10, 10, 10, 10, 1, 100, party));
  EXPECT_EQ(moved.counters[CounterTeleportersUsed], 1);
  EXPECT_EQ(moved.x, 10);
  EXPECT_EQ(moved.y, 10);
  // One quarter turn from north gives east. A second run of the teleporter would have turned the
  // party on to south.
  EXPECT_EQ(moved.facing, DirectionEast);
}

TEST_F(ActionTeleports, APartyBetweenTwoTeleportersStopsAfterTheCap) {
  AddSturdy(0, "Ann");
  Start();
  const int16_t first = Teleporter(7, 7, 12, 12, 0, 100, party);
  Teleporter(12, 12, 7, 7, 0, 100, party);
  TeleportParty(first);
  const PartyRecord& moved = module->party;
  // The first use lands on 12, 12 and the second back on 7, 7, so the position checked below holds
  // only while the cap is even.
  EXPECT_EQ(moved.counters[CounterTeleportersUsed], TeleportDepthCap);
  EXPECT_EQ(moved.x, 7);
  EXPECT_EQ(moved.y, 7);
}

}  // namespace
