// Champion damage by kind with shields, armour, resistances and difficulty;
// death and the end of the game; bumps, steps, hunger; stat changes; harm to
// monsters, doors and the party through a tile.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/ObjectRoles.h"
#include "game/world/WorldDamage.h"
#include "game/world/WorldFloorItems.h"
#include "game/world/WorldSettle.h"
#include "game/world/party/WorldDeparture.h"
#include "game/world/tests/WorldRulesFixture.h"
#include "module/verify/VyrModuleRecordChecks.h"

namespace {

// Checks how harm travels: from a tile to the monsters, doors and party on it, from a blow through
// shields and armour to health, and from hunger through stamina to health, ending in death and
// what the dead leave behind. Values are stored at ten times the shown ones, so 6000 health shows
// as 600. Much of it depends on random draws, so tests either fix the coming draws with SeedFor or
// count the draws used since a seed; an extra or missing draw shifts the later ones. This list is
// in draw order, so a drawn 2 is the body and 3 the legs.
constexpr int32_t StruckSlots[] = {SlotHead, SlotNeck, SlotBody, SlotLegs, SlotLeftHand,
                                   SlotActionHand};

class WorldDamage : public WorldRulesFixture {
 protected:
  // A worn object of the defence in the slot.
  void Wear(CharacterRecord* member, int32_t slot, int32_t defence) {
    // Each call makes a new type, so setting its defence leaves other worn objects alone.
    ObjectDefinition* armour = MakeStandard();
    armour->defence = defence;
    member->slots[slot] = NewItem(armour);
  }
  // A monster of the fearfulness and hit points on the tile.
  int16_t Monster(int32_t health, int32_t fearfulness = 0, uint8_t x = 7, uint8_t y = 7) {
    // The monster gets a type of its own, so a test may change its flags, sounds or factors
    // without touching another monster.
    ObjectDefinition* type = MakeObject(ObjectKindMonster);
    type->fearfulness = fearfulness;
    // At 100 percent for every kind, a monster loses the full amount unless a test says otherwise.
    for (int32_t& factor : type->damageFactors) factor = 100;
    const int16_t monster = Place(type, x, y, 0, TilePositionCentre);
    module->items[monster].Monster()->health = health;
    return monster;
  }
  int32_t HealthOf(int16_t monster) const { return module->items[monster].Monster()->health; }
};

TEST_F(WorldDamage, ABlowPassesShieldsArmourAndResistancesByKind) {
  struct Case {
    const char* what;
    int32_t kind;
    int32_t factor;
    int32_t CharacterRecord::*shield;
    int32_t shieldValue;
    std::vector<int32_t> armouredSlots;
    int32_t defence;
    int drawnSlot;  // the draw of the struck place, -1 any
    int32_t lost;
    int draws;
  };
  // Each point of defence in the struck place takes a tenth of the blow: 3 leaves 70, 5 leaves 50,
  // and 10 or more leaves 0 without turning into healing. Physical, wall and door blows draw the
  // place once; fire, magic and internal ones draw nothing.
  const Case cases[] = {
      {"monster shield 1000, no armour", DamagePhysical, 100, &CharacterRecord::shieldMonster,
       1000, {}, 0, -1, 25, 1},
      {"defence 5 in every struck place", DamagePhysical, 100, nullptr, 0,
       {std::begin(StruckSlots), std::end(StruckSlots)}, 5, -1, 50, 1},
      {"defence 10", DamagePhysical, 100, nullptr, 0,
       {std::begin(StruckSlots), std::end(StruckSlots)}, 10, -1, 0, 1},
      {"defence 12 blocks and heals nothing", DamagePhysical, 100, nullptr, 0,
       {std::begin(StruckSlots), std::end(StruckSlots)}, 12, -1, 0, 1},
      {"the mail shirt (defence 3) struck on the body", DamagePhysical, 100, nullptr, 0,
       {SlotBody}, 3, 2, 70, 1},
      {"the mail shirt, the legs struck", DamagePhysical, 100, nullptr, 0, {SlotBody}, 3, 3, 100,
       1},
      {"a wall bump strikes a place too", DamageWall, 100, nullptr, 0,
       {std::begin(StruckSlots), std::end(StruckSlots)}, 5, -1, 50, 1},
      {"fire shield 3000", DamageFire, 100, &CharacterRecord::shieldFire, 3000, {}, 0, -1, 25,
       0},
      {"spell shield 400", DamageMagic, 100, &CharacterRecord::shieldSpell, 400, {}, 0, -1, 60,
       0},
      {"a door and a defence-5 helmet", DamageDoor, 100, nullptr, 0, {SlotHead}, 5, -1, 50, 1},
      {"internal at difficulty 400", DamageInternal, 142, nullptr, 0, {}, 0, -1, 142, 0},
  };
  CharacterRecord* member = AddSturdy(0);
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Health is so high that no loss here passes a third of it, which keeps injury draws out of
    // the counts.
    member->health = 6000;
    member->shieldMonster = member->shieldFire = member->shieldSpell = 0;
    if (c.shield != nullptr) member->*c.shield = c.shieldValue;
    // Armour of the previous case would otherwise still be worn.
    for (int16_t& slot : member->slots) slot = 0;
    for (int32_t slot : c.armouredSlots) Wear(member, slot, c.defence);
    module->damageTakenFactor = c.factor;
    // With no particular place wanted, the current seed is merely noted so that the draws can
    // still be counted.
    const uint32_t seed = c.drawnSlot >= 0 ? SeedFor({{6, c.drawnSlot}}) : RandGetSeed();
    DamageMemberHealth(member, 100, c.kind, nullptr);
    EXPECT_EQ(6000 - member->health, c.lost);
    EXPECT_EQ(DrawsSince(seed), c.draws);
  }
}

TEST_F(WorldDamage, TheShownLossTheFighterPointsAndInjuriesOfABlow) {
  CharacterRecord* member = AddSturdy(0);
  Start();
  // Shown as 60, so a shown loss of 15 stays under the limit of 20 and draws no injuries.
  member->health = 600;
  uint32_t seed = RandGetSeed();
  DamageMemberHealth(member, 150, DamageInternal, nullptr);
  EXPECT_EQ(member->damageShownTicks[0], 6);
  EXPECT_EQ(member->damageShown[0], 15);
  EXPECT_EQ(member->experience[0], 15);
  EXPECT_EQ(DrawsSince(seed), 0);  // 15 is no more than a third of 60
  // A shown loss above a third of the shown health may injure each body part.
  seed = SeedFor({{10, 0}, {10, 1}, {10, 1}, {10, 0}, {10, 1}, {10, 1}});
  DamageMemberHealth(member, 160, DamageInternal, nullptr);
  EXPECT_EQ(DrawsSince(seed), 6);
  EXPECT_EQ(member->injuries, 0x9);
}

TEST_F(WorldDamage, ASleepingPartyWakesFromEveryBlowButAnInternalOne) {
  CharacterRecord* member = AddSturdy(0);
  Start();
  worldHost.progState = SleepState;
  // Neither internal health loss nor internal stamina loss wakes the sleepers, so hunger cannot
  // interrupt a rest.
  DamageMemberHealth(member, 10, DamageInternal, nullptr);
  DamageMemberStamina(member, 10, DamageInternal);
  EXPECT_EQ(worldHost.progState, SleepState);
  DamageMemberHealth(member, 10, DamageMagic, nullptr);
  EXPECT_EQ(worldHost.progState, InDungeonState);
  // Waking also starts this countdown and stops the sleep sound.
  EXPECT_EQ(World.WakingCountdown, 75);
  EXPECT_EQ(Logged("MakeSoundStop"),
            std::vector<std::string>{"MakeSoundStop SOUND_SLEEP buffer=-1 queued=0"});
}

TEST_F(WorldDamage, HealthBelowTenIsDeathAndTheLastDeathEndsTheGame) {
  CharacterRecord* ann = AddSturdy(0, "Ann");
  CharacterRecord* tam = AddSturdy(1, "Tam");
  Start();
  tam->health = 100;
  // Leaves 9, which is below the shown unit of 10 and so counts as dead; health then becomes 0.
  DamageMemberHealth(tam, 91, DamageInternal, nullptr);
  EXPECT_EQ(tam->health, 0);
  EXPECT_EQ(tam->partyPosition, -1);
  EXPECT_EQ(module->party.counters[CounterMembersKilled], 1);
  // Ann still lives, so the game goes on.
  EXPECT_EQ(worldHost.progState, InDungeonState);
  DamageMemberHealth(tam, 100, DamageInternal, nullptr);  // the dead feel nothing
  EXPECT_EQ(module->party.counters[CounterMembersKilled], 1);

  // A nonzero timer, so that its reset at the end of the game can be seen.
  worldHost.stateTimer = 5000;
  DamageMemberHealth(ann, 6000, DamageInternal, nullptr);
  // Each member's death is heard once, and the party's follows only after the last of them.
  EXPECT_EQ(Logged("MakeSoundCentre"),
            (std::vector<std::string>{"MakeSoundCentre SOUND_CHARACTER_DIES",
                                      "MakeSoundCentre SOUND_CHARACTER_DIES",
                                      "MakeSoundCentre SOUND_PARTY_DIES"}));
  EXPECT_EQ(World.EndGameResult, EndGameAllDead);
  EXPECT_EQ(World.EndSequenceStep, -1);
  EXPECT_EQ(worldHost.stateTimer, 0u);
  EXPECT_EQ(worldHost.progState, EndOfGameState);
}

// An operation may still hold a member that left play: a second blow finds
// it gone (reading only its departure, which the sanitizer build lets it)
// and neither hurts it nor kills it again, until the world settles.
TEST_F(WorldDamage, AMemberThatLeftPlayTakesNoBlowUntilTheWorldSettles) {
  CharacterRecord* ann = AddSturdy(0, "Ann");
  AddSturdy(1, "Tam");
  Start();
  const PartyRecord& party = module->party;
  // A second pointer is needed because the party's own slot is emptied when the member leaves.
  CharacterRecord* held = ann;
  FreePartyMember(module->party.members[0],
                  DepartureTo({party.x, party.y, party.level}, TilePositionCentre, true));
  EXPECT_EQ(party.members[0], nullptr);
  EXPECT_TRUE(IsGone(held));
  // The memory is kept aside rather than released, which is what makes reading the held pointer
  // possible; after SettleWorld it must not be used.
  EXPECT_GT(utilMemoryCountRetired(), 0);
  // Every route to harm is tried, since each has to check for departure itself or pass through
  // something that does.
  DamageMemberHealth(held, 10000, DamageInternal, nullptr);
  DamageMemberStamina(held, 10000, DamageInternal);
  Exert(held, 10000, 10000, 10000);
  // A negative change of health counts as a blow, so it too must stop at a departed member.
  ChangeMemberHealth(held, -10000);
  EXPECT_FALSE(IsLiving(held));
  EXPECT_EQ(party.counters[CounterMembersKilled], 0);
  EXPECT_TRUE(Logged("MakeSoundCentre").empty());
  SettleWorld();
  EXPECT_EQ(utilMemoryCountRetired(), 0);
}

TEST_F(WorldDamage, TheDeadLeaveTheirBelongingsAndRemainsWhereTheyStood) {
  struct Case {
    const char* what;
    int32_t bookSlot;
    bool tableFull;
  };
  const Case cases[] = {
      {"a rune book in the backpack", 13, false},
      {"a rune book in a pouch still falls last", SlotPouch1, false},
      {"no remains when the item table is full", 13, true},
  };
  ObjectDefinition* helmet = MakeStandard();
  ObjectDefinition* torch = MakeStandard();
  ObjectDefinition* sword = MakeStandard();
  ObjectDefinition* book = MakeObject(ObjectKindStandard, FlagRunes);
  ObjectDefinition* bones = MakeObject(ObjectKindStandard, FlagBones);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Dungeon and party are rebuilt for each case, as a death rearranges items, leader and menus.
    module->FreeDungeonData();
    AddLevel(20, 20);
    module->party = PartyRecord{};
    module->party.x = module->party.y = 10;
    module->party.facing = DirectionEast;
    CharacterRecord* ann = AddSturdy(0, "Ann");
    CharacterRecord* tam = AddSturdy(1, "Tam");
    // The dying member holds every role at once, to show that leader and caster pass on to Ann
    // while the menus are closed.
    module->party.leader = module->party.caster = tam;
    module->party.weaponMenuMember = module->party.positionChangeMember = tam;
    tam->bones = data->GetObjectNo(bones);
    // Listed in the expected falling order: worn and held things first, the rune book last,
    // whichever slot it is in.
    const std::vector<int16_t> belongings = {NewItem(helmet), NewItem(torch), NewItem(sword),
                                             NewItem(book)};
    tam->slots[SlotHead] = belongings[0];
    tam->slots[SlotLeftHand] = belongings[1];
    tam->slots[SlotActionHand] = belongings[2];
    tam->slots[c.bookSlot] = belongings[3];
    Start();
    // An open sheet of the dying member must close, or it would go on showing someone dead.
    worldHost.progState = CharacterSheetState;
    worldHost.sheetMember = tam;
    std::vector<int16_t> filled;
    for (int16_t item = 1; c.tableFull && item < ItemTableSize; ++item) {
      if (module->items[item].object != -1) continue;
      // Any type but -1 marks an entry as taken, so no number is left for the remains. The entries
      // are remembered because they must be freed again before the tile is compared.
      module->items[item].object = 0;
      filled.push_back(item);
    }

    DamageMemberHealth(tam, 6000, DamageInternal, nullptr);
    for (int16_t item : filled) module->items[item].object = -1;
    std::vector<int16_t> expected = belongings;
    // New items take the next free number downwards, so the remains come one below the last
    // belonging. 0 stands for none.
    const int16_t remains = c.tableFull ? 0 : expected.back() - 1;
    if (!c.tableFull) expected.push_back(remains);
    // The remains are added after the belongings, so they end the chain.
    EXPECT_EQ(Chain(10, 10), expected);
    for (int16_t item : Chain(10, 10)) {
      EXPECT_EQ(module->items[item].position, TilePositionSoutheast);  // place 1, facing east
    }
    if (!c.tableFull) {
      EXPECT_EQ(module->items[remains].Standard()->spare, 2);
    }
    for (int16_t slot : tam->slots) EXPECT_EQ(slot, 0);
    EXPECT_EQ(module->party.leader, ann);
    EXPECT_EQ(module->party.caster, ann);
    EXPECT_EQ(module->party.weaponMenuMember, nullptr);
    EXPECT_EQ(module->party.positionChangeMember, nullptr);
    EXPECT_EQ(worldHost.progState, InDungeonState);
    EXPECT_EQ(worldHost.sheetMember, nullptr);
  }
}

TEST_F(WorldDamage, ABumpHurtsTheBumpedSideOrElseTheOtherSide) {
  struct Case {
    const char* what;
    void (*bump)();
    std::vector<int> places;
    std::vector<int> hurt;
  };
  // Places 0 and 1 are the front row, 2 and 3 the back, with even places on the left. One living
  // member on the bumped side is enough to spare the other side; only an empty side passes the
  // bump across.
  const Case cases[] = {
      {"forward, front row empty", DamageForward, {2, 3}, {2, 3}},
      {"forward", DamageForward, {0, 1, 2, 3}, {0, 1}},
      {"forward, one of the front", DamageForward, {1, 2, 3}, {1}},
      {"backward", DamageBackward, {0, 1, 2, 3}, {2, 3}},
      {"left", DamageLeft, {0, 1, 2, 3}, {0, 2}},
      {"right", DamageRight, {0, 1, 2, 3}, {1, 3}},
      {"right, right side empty", DamageRight, {0, 2}, {0, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewParty();
    std::vector<CharacterRecord*> byPlace(PartySlotCount, nullptr);
    for (int place : c.places) byPlace[place] = AddSturdy(place, "Tam");
    // Empties the log so that the single bump sound counted below belongs to this case.
    worldHost.Clear();
    Start();
    const uint32_t seed = RandGetSeed();
    c.bump();
    for (int place : c.places) {
      const bool hurt = std::find(c.hurt.begin(), c.hurt.end(), place) != c.hurt.end();
      EXPECT_EQ(byPlace[place]->health, hurt ? 5985 : 6000) << "place " << place;
      EXPECT_EQ(byPlace[place]->damageShownTicks[0], hurt ? 6 : 0) << "place " << place;
      // A loss of 15 is 1.5 shown, and shown losses round up. The fighter points follow the shown
      // value.
      EXPECT_EQ(byPlace[place]->damageShown[0], hurt ? 2 : 0) << "place " << place;
      EXPECT_EQ(byPlace[place]->experience[0], hurt ? 2 : 0) << "place " << place;
    }
    // One draw for each member hurt, for the struck place.
    EXPECT_EQ(DrawsSince(seed), static_cast<int>(c.hurt.size()));
    EXPECT_EQ(module->party.counters[CounterWallsBumped], 1);
    // Counts the harm summed over members, whereas the bump itself counts once.
    EXPECT_EQ(module->party.counters[CounterDamageFromWalls], 15 * static_cast<int>(c.hurt.size()));
    EXPECT_EQ(Logged("MakeSoundAhead"),
              std::vector<std::string>{"MakeSoundAhead SOUND_WALK_INTO_WALL"});
  }
  // A party without members bumps into nothing.
  NewParty();
  worldHost.Clear();
  DamageForward();
  EXPECT_TRUE(Logged("MakeSoundAhead").empty());
  EXPECT_EQ(module->party.counters[CounterWallsBumped], 0);
}

TEST_F(WorldDamage, AStepCostsStaminaFoodAndWaterWithTwoDrawsAMember) {
  CharacterRecord* tam = AddSturdy(0, "Tam");
  CharacterRecord* ann = AddSturdy(1, "Ann");
  CharacterRecord* dead = AddSturdy(2, "Rob");
  dead->health = 0;
  // Less than the others have, so that any use by the dead member would show.
  dead->food = 100;
  Start();
  uint32_t seed = RandGetSeed();
  DamageGeneralMovement();
  EXPECT_EQ(module->party.steps, 1);
  for (CharacterRecord* member : {tam, ann}) {
    EXPECT_EQ(member->stamina, 498);
    EXPECT_EQ(member->food, 19991);
    EXPECT_EQ(member->water, 19994);
    EXPECT_EQ(member->damageShownTicks[1], 0);  // internal: nothing shown
  }
  EXPECT_EQ(dead->food, 100);
  // Two living members at two draws each; the dead one draws nothing, or the living ones' results
  // would shift.
  EXPECT_EQ(DrawsSince(seed), 4);
  // Anti-hunger 200 halves the food on average: 4.5 is 4 or 5.
  tam->effAntiHunger = 200;
  // With Ann dead, the seeded draw is sure to be used for Tam's food.
  ann->health = 0;
  for (const auto& draw : {std::pair<int, int>{100, 10}, {100, 90}}) {
    tam->food = 100;
    SeedFor({draw});
    DamageGeneralMovement();
    // Half of 9 is 4.5, and a draw below 50 rounds it up: 10 costs 5 and leaves 95, 90 costs 4 and
    // leaves 96.
    EXPECT_EQ(tam->food, draw.second < 50 ? 95 : 96);
  }
}

TEST_F(WorldDamage, HungerTurnsIntoStaminaAndStaminaIntoInternalHarm) {
  CharacterRecord* member = AddSturdy(0);
  Start();
  member->food = 0;
  // With no food left the 9 passes on to stamina, 500 to 491.
  DamageMemberFood(member, 9);
  EXPECT_EQ(member->food, 0);
  EXPECT_EQ(member->stamina, 491);
  EXPECT_EQ(member->damageShown[1], 1);
  EXPECT_EQ(member->experience[1], 1);  // the ninja's share of the shown loss
  EXPECT_EQ(member->health, 6000);

  member->stamina = 4;
  worldHost.progState = SleepState;
  // Stamina hands on only what it cannot cover: 9 - 4 = 5 reaches health. It stays internal harm,
  // so the party sleeps on.
  DamageMemberStamina(member, 9, DamageInternal);
  EXPECT_EQ(member->stamina, 0);
  EXPECT_EQ(member->health, 5995);
  EXPECT_EQ(worldHost.progState, SleepState);
  member->water = 5;
  DamageMemberWater(member, 6);
  EXPECT_EQ(member->water, 0);
  // Water hands on the whole amount once it runs short, not just the missing 1: all 6 go through
  // the empty stamina to health, 5995 - 6.
  EXPECT_EQ(member->health, 5989);
}

TEST_F(WorldDamage, StaminaAndManaScaleWithTheDifficulty) {
  CharacterRecord* member = AddSturdy(0);
  Start();
  module->damageTakenFactor = 142;
  DamageMemberStamina(member, 100, DamageInternal);
  EXPECT_EQ(member->stamina, 396);  // x (14 + 90) / 100
  DamageMemberMana(member, 100, DamagePhysical);
  // Mana takes the full factor, 100 x 142 / 100, while stamina above is only partly scaled. The
  // shown loss rounds 14.2 up to 15.
  EXPECT_EQ(member->mana, 358);
  EXPECT_EQ(member->damageShown[2], 15);
  EXPECT_EQ(member->experience[3], 15);
  DamageMemberMana(member, 1000, DamageInternal);
  EXPECT_EQ(member->mana, 0);
}

TEST_F(WorldDamage, ChangesKeepTheirBoundsAndRestoresMoveTowardsTheMaximum) {
  CharacterRecord* member = AddSturdy(0);
  Start();
  struct Case {
    const char* what;
    void (*change)(CharacterRecord*, int32_t);
    int32_t CharacterRecord::*value;
    int32_t start;
    int32_t amount;
    int32_t expected;
  };
  // Changes stop at 30000 for food, 2550 for attributes, the member's maximum for health, stamina
  // and mana, and 0 below. Taking health is the exception in kind: it goes through as a blow.
  const Case cases[] = {
      {"food added", ChangeMemberFood, &CharacterRecord::food, 29990, 50, 30000},
      {"water taken", ChangeMemberWater, &CharacterRecord::water, 100, -30, 70},
      {"health added", ChangeMemberHealth, &CharacterRecord::health, 9980, 50, 9990},
      {"health taken as a blow", ChangeMemberHealth, &CharacterRecord::health, 6000, -100, 5900},
      {"stamina added", ChangeMemberStamina, &CharacterRecord::stamina, 490, 50, 500},
      {"stamina taken", ChangeMemberStamina, &CharacterRecord::stamina, 490, -50, 440},
      {"mana taken, not below 0", ChangeMemberMana, &CharacterRecord::mana, 30, -50, 0},
      {"mana added", ChangeMemberMana, &CharacterRecord::mana, 490, 50, 500},
      {"strength", ChangeMemberStr, &CharacterRecord::strength, 2540, 50, 2550},
      {"dexterity", ChangeMemberDex, &CharacterRecord::dexterity, 20, -50, 0},
      {"wisdom", ChangeMemberWis, &CharacterRecord::wisdom, 20, 5, 25},
      {"vitality", ChangeMemberVit, &CharacterRecord::vitality, 20, 5, 25},
      {"anti-magic", ChangeMemberAma, &CharacterRecord::antiMagic, 20, 5, 25},
      {"anti-fire", ChangeMemberAfi, &CharacterRecord::antiFire, 20, -5, 15},
  };
  for (const Case& c : cases) {
    // The same member serves every case, so only the value under test is reset.
    member->*c.value = c.start;
    c.change(member, c.amount);
    EXPECT_EQ(member->*c.value, c.expected) << c.what;
  }

  struct Restore {
    int32_t start;
    int32_t amount;
    int32_t expected;
  };
  // A value above its maximum is brought down to it, so the returned change can be negative: 9995
  // to 9990 gives -5.
  for (const Restore& r : {Restore{9000, 500, 9500}, Restore{9900, 500, 9990},
                           Restore{9995, 500, 9990}}) {
    member->health = r.start;
    EXPECT_EQ(RestoreMemberHealth(member, r.amount), r.expected - r.start);
    EXPECT_EQ(member->health, r.expected);
  }
  member->strength = 300;
  member->strengthMax = 400;
  RestoreMemberStr(member, 150);
  EXPECT_EQ(member->strength, 400);
  member->antiFire = 700;
  RestoreMemberAfi(member, 20);
  // Restoring moves a raised value down too, here by the amount given and not straight to its
  // normal level.
  EXPECT_EQ(member->antiFire, 680);
  // No member means nothing is restored, and 0 is returned.
  EXPECT_EQ(RestoreMemberMana(nullptr, 10), 0);
}

TEST_F(WorldDamage, AMonsterLosesByKindAndIsScaredByWhatItLost) {
  struct Case {
    const char* what;
    int32_t fearfulness;
    int32_t kind;
    int32_t amount;
    int16_t fearBefore;
    int32_t healthAfter;
    int16_t fearAfter;
  };
  // The same lasting loss frightens or rouses depending on fearfulness: a monster left unafraid at
  // 0 turns to -1, but one already afraid keeps its 5. Even a kind that takes no health rouses it.
  const Case cases[] = {
      {"fearfulness 20, 100 to 40", 20, DamagePhysical, 60, 0, 40, 30},
      {"fearfulness 10, 100 to 60: roused", 10, DamagePhysical, 40, 0, 60, -1},
      {"fearfulness 10, 100 to 60: afraid stays afraid", 10, DamagePhysical, 40, 5, 60, 5},
      {"stamina harms no monster", 10, DamageStamina, 40, 0, 100, -1},
      {"lightning by its factor (50)", 0, DamageLightning, 40, 0, 80, -1},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int16_t monster = Monster(100, c.fearfulness);
    // Set in every case but read only for lightning, where 40 at 50 percent takes 20; the physical
    // cases keep their full loss.
    module->ItemObject(monster)->damageFactors[3] = 50;
    module->items[monster].Monster()->fear = c.fearBefore;
    DamageMonster(monster, c.amount, 7, 7, 0, c.kind);
    EXPECT_EQ(HealthOf(monster), c.healthAfter);
    EXPECT_EQ(module->items[monster].Monster()->fear, c.fearAfter);
  }
}

TEST_F(WorldDamage, FireHealsSomeMonstersAndNothingHurtsTheInvincible) {
  const int16_t salamander = Monster(100);
  module->ItemObject(salamander)->flags[12] = 1;  // fire heals it
  const int16_t golem = Monster(100);
  module->ItemObject(golem)->invincible = 1;
  Start();
  // Makes sure the raw flag set above really carries the role, or the healing check would prove
  // nothing.
  ASSERT_TRUE(HasRole(data.get(), module->ItemObject(salamander), ObjectRole::FireHeals));
  DamageMonster(salamander, 300, 7, 7, 0, DamageFire);
  // Fire gives back a tenth of its amount, 300 / 10 = 30, even beyond the starting 100.
  EXPECT_EQ(HealthOf(salamander), 130);
  EXPECT_EQ(module->items[salamander].Monster()->attackTimer, 6);
  DamageMonster(golem, 300, 7, 7, 0, DamageFire);
  EXPECT_EQ(HealthOf(golem), 100);
}

TEST_F(WorldDamage, ATileBlowHurtsItsMonstersAtLeastTenAndMakesTheirHitNoise) {
  const int16_t monster = Monster(2000);
  module->ItemObject(monster)->sounds[9] = Sound("SOUND_HISS");  // HIT_BY_FIRE
  Start();
  DamageTile(7, 7, 0, 5, DamagePhysical, nullptr);
  // A blow of 5 is raised to the minimum of 10.
  EXPECT_EQ(HealthOf(monster), 1990);
  DamageTile(7, 7, 0, 1000, DamageFire, nullptr);
  EXPECT_EQ(HealthOf(monster), 990);
  // Only the fire blow has a sound set for it, so the earlier physical one queued nothing.
  EXPECT_EQ(Logged("AddToSoundQueue"),
            std::vector<std::string>{"AddToSoundQueue SOUND_HISS 7,7,0 delay=0"});
  module->damageDealtFactor = 10;  // the highest difficulty
  DamageTile(7, 7, 0, 50, DamagePhysical, nullptr);
  // Difficulty reduces 50 to 5 before the minimum applies, so the loss is again 10.
  EXPECT_EQ(HealthOf(monster), 980);
}

// A crate the blow breaks opens a pit: the walker after it falls through,
// and the flyer after the walker, still on the tile, takes the blow too.
TEST_F(WorldDamage, ATileBlowReachesWhatStaysAfterItsFirstVictimsLeave) {
  // The pit needs a level beneath it for the walker to land on.
  AddLevel(20, 20);
  ObjectDefinition* pit = MakeObject(ObjectKindFloor, RoleDefinition(ObjectRole::Pit).indices[0]);
  ObjectDefinition* crate = MakeObject(ObjectKindFloor);
  crate->conversions[ConvertDeath].newObject = data->GetObjectNo(pit);
  const int16_t breaking = Place(crate, 7, 7, 0, TilePositionCentre);
  // Weak enough to break at once. The crate was placed first, so the blow reaches it before the
  // monsters.
  module->items[breaking].Floor()->strength = 1;
  const int16_t walker = Monster(2000);
  const int16_t flyer = Monster(2000);
  module->ItemObject(flyer)->flying = true;
  Start();
  DamageTile(7, 7, 0, 100, DamagePhysical, nullptr);
  // The tile's chain changes while the blow works through it; the walk must neither follow the
  // walker to the level below nor lose the flyer.
  EXPECT_EQ(Chain(7, 7, 1), std::vector<int16_t>{walker});
  EXPECT_EQ(HealthOf(walker), 2000 - 300) << "the fall alone";
  EXPECT_EQ(HealthOf(flyer), 1900);
}

TEST_F(WorldDamage, FireBlastsAClosedDoorOnlyAboveItsFireStrength) {
  ObjectDefinition* door = MakeObject(ObjectKindDoor);
  door->fireStrength = 40;
  const int16_t item = Place(door, 8, 8, 0, TilePositionCentre);
  Start();
  // Fire strength 40 stands for 40 x 25.5 = 1020, and only more than that blasts the door.
  for (const int32_t amount : {1020, 1021}) {
    DamageTile(8, 8, 0, amount, DamageFire, nullptr);
    EXPECT_EQ(module->party.counters[CounterDoorsBlasted], amount == 1020 ? 0 : 1) << amount;
  }
  // Its blasted-door conversion names no new type: the door is gone.
  EXPECT_EQ(module->items[item].object, -1);
  EXPECT_TRUE(Chain(8, 8).empty());
  const int16_t open = Place(door, 8, 8, 0, TilePositionCentre);
  module->items[open].Door()->state = DoorStateOpen;
  DamageTile(8, 8, 0, 5000, DamageFire, nullptr);
  // An open door is not blasted however strong the fire, so the count stays at the one from
  // before.
  EXPECT_EQ(module->party.counters[CounterDoorsBlasted], 1);
}

TEST_F(WorldDamage, ATileBlowReachesThePartyStandingOnIt) {
  CharacterRecord* tam = AddSturdy(0, "Tam");
  CharacterRecord* ann = AddSturdy(1, "Ann");
  Start();
  const auto reset = [&] {
    // Poison is cleared as well, since the later parts check its exact amount.
    for (CharacterRecord* member : {tam, ann}) {
      member->health = 6000;
      member->stamina = member->mana = 500;
      member->poison = 0;
    }
  };
  // Every living member, as magic, through anti-magic 650 (x 750 / 750).
  reset();
  DamageTile(10, 10, 0, 100, DamagePhysical, nullptr);
  EXPECT_EQ(tam->health, 5900);
  EXPECT_EQ(ann->health, 5900);
  // Draining kinds change stamina and mana.
  DamageTile(10, 10, 0, 30, DamageStamina, nullptr);
  DamageTile(10, 10, 0, 40, DamageMana, nullptr);
  EXPECT_EQ(ann->stamina, 470);
  EXPECT_EQ(ann->mana, 460);
  // WAMNI harms no champion; another tile none either.
  DamageTile(10, 10, 0, 100, DamageWamni, nullptr);
  DamageTile(11, 10, 0, 100, DamageFire, nullptr);
  EXPECT_EQ(tam->health, 5900);

  // A poison blob strikes one member: a drawn empty slot passes to the first
  // living one, who is poisoned on an even draw.
  reset();
  // The draws in order: slot 3, which is empty, so Tam is struck; an even draw, so he is poisoned;
  // and 4 of 11, added to 5, for the final 9.
  SeedFor({{4, 3}, {2, 0}, {11, 4}});
  DamageTile(10, 10, 0, 100, DamagePoisonBlob, nullptr);
  EXPECT_EQ(tam->health, 5900);
  EXPECT_EQ(ann->health, 6000);
  EXPECT_EQ(tam->poison, 9);
  // A poison cloud poisons each member when the draw is below its amount.
  reset();
  // The conditions must use the draws in the order the members do: Tam's chance, his amount, then
  // Ann's chance. A first draw below 100 poisons him with 5 + 0, and hers of at least 100 spares
  // her.
  SeedWhere([] {
    const bool first = RandNext() % 2551 < 100;
    const bool spreadFive = RandNext() % 11 == 0;
    return first && spreadFive && RandNext() % 2551 >= 100;
  });
  DamageTile(10, 10, 0, 100, DamagePoisonCloud, nullptr);
  EXPECT_EQ(tam->poison, 5);
  EXPECT_EQ(ann->poison, 0);
}

TEST_F(WorldDamage, ADyingMonsterDropsInItsCornerOrAlternatingOrCycling) {
  struct Case {
    const char* what;
    uint8_t monsterPosition;
    std::vector<std::pair<int, int>> draws;
    std::vector<uint8_t> drops;
  };
  // Corners run 0 to 3 clockwise from the northwest. An edge switches between its two corners and
  // the centre steps on by one, wrapping from 3 to 0.
  const Case cases[] = {
      {"a corner keeps its corner", TilePositionSoutheast, {}, {2, 2, 2}},
      {"north alternates from the drawn first", TilePositionNorth, {{2, 1}}, {1, 0, 1}},
      {"west alternates between 3 and 0", TilePositionWest, {{2, 0}}, {3, 0, 3}},
      {"the centre cycles from the drawn first", TilePositionCentre, {{4, 3}}, {3, 0, 1}},
  };
  for (const Case& c : cases) {
    const uint32_t seed = SeedFor(c.draws);
    // 255 means nothing has dropped yet, so the first call picks the starting corner.
    uint8_t position = 255;
    std::vector<uint8_t> drops;
    for (size_t i = 0; i < c.drops.size(); ++i) {
      // The position is passed back in each time, as it is the only memory of the last drop.
      UpdateDroppedTpos(c.monsterPosition, position);
      drops.push_back(position);
    }
    EXPECT_EQ(drops, c.drops) << c.what;
    // Only the first drop may draw; a corner monster never does.
    EXPECT_EQ(DrawsSince(seed), static_cast<int>(c.draws.size())) << c.what;
  }
}

TEST_F(WorldDamage, PercentagesRoundAtRandomOneDrawEach) {
  struct Case {
    int32_t amount;
    int32_t percent;
    int draw;  // RandNext mod 100
    int32_t expected;
  };
  // The draw rounds up when it is below the fraction: 9 at 150 percent is 13.5, so 10 gives 14 and
  // 60 gives 13. Negative amounts go towards zero whatever is drawn.
  const Case cases[] = {
      {10, 100, 0, 10}, {10, 100, 99, 10}, {1, 50, 49, 1},  {1, 50, 50, 0},
      {9, 150, 10, 14}, {9, 150, 60, 13},  {-9, 150, 0, -13}, {-9, 150, 99, -13},
  };
  for (const Case& c : cases) {
    const uint32_t seed = SeedFor({{100, c.draw}});
    EXPECT_EQ(AdjustByPercentage(c.amount, c.percent), c.expected)
        << c.amount << " at " << c.percent << " drawing " << c.draw;
    // Whole results use their draw as well, so the number of draws does not depend on the amounts.
    EXPECT_EQ(DrawsSince(seed), 1);
  }
}

}  // namespace
