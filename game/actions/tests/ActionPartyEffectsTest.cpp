// The party's timers, the members' shields and a monster's invisibility.
#include <gtest/gtest.h>

#include "game/actions/ActionPartyEffects.h"
#include "game/world/tests/WorldTriggerFixture.h"

namespace {

// Gives fixed powers to the handlers for the party's timers, the shields and a monster's
// invisibility, and compares the numbers left in the party, member and monster records. Start runs
// in the constructor, so each test begins with a ready world. A result depends on the power, on
// what the timer held before and on its cap. A power of zero can be replaced by a random draw, so
// the tests that pass one to such a handler seed the generator first.
class ActionPartyEffects : public WorldTriggerFixture {
 protected:
  ActionPartyEffects() { Start(); }
};

TEST_F(ActionPartyEffects, TimersGrowToTheirCaps) {
  struct Case {
    const char* name;
    int32_t (*handler)(int32_t);
    int32_t PartyRecord::*timer;
    int32_t before;
    int32_t power;
    int32_t after;
  };
  // The rows that begin near or above a cap show that it limits the total, not only the increase:
  // levitation at 600 given 1 comes down to 500. Rows from zero show the scale: a power of 3 makes
  // 7 for levitation, window and slowness, while 5 stays 5 for frozen life.
  const Case cases[] = {
      {"light near its cap", ActionLight, &PartyRecord::lightTimer, 16300, 100, 16320},
      {"long light", ActionLightLong, &PartyRecord::lightTimer, 0, 10, 83},
      {"dark", ActionDark, &PartyRecord::darkTimer, 0, 1, 32},
      {"long dark", ActionDarkLong, &PartyRecord::darkTimer, 0, 1, 65},
      {"invisibility", ActionInvisibleParty, &PartyRecord::invisibilityTimer, 100, 150, 200},
      {"levitation", ActionLevitateParty, &PartyRecord::levitationTimer, 0, 3, 7},
      {"levitation above its cap", ActionLevitateParty, &PartyRecord::levitationTimer, 600, 1, 500},
      {"window", ActionWindow, &PartyRecord::windowTimer, 0, 3, 7},
      {"speed", ActionSpeedParty, &PartyRecord::speedTimer, 0, 101, 250},
      {"slowness", ActionSlowParty, &PartyRecord::slownessTimer, 0, 3, 7},
      {"frozen life", ActionFreezeLife, &PartyRecord::freezeLifeTimer, 0, 5, 5},
      {"ambient light", ActionLightAmbient, &PartyRecord::ambientLightTimer, 90, 50, 127},
      {"ambient darkness", ActionDarkAmbient, &PartyRecord::ambientDarkTimer, 90, 100, 255},
  };
  for (const Case& c : cases) {
    module->party.*c.timer = c.before;
    EXPECT_EQ(c.handler(c.power), 10) << c.name;
    EXPECT_EQ(module->party.*c.timer, c.after) << c.name;
  }
}

TEST_F(ActionPartyEffects, APowerOfNothingIsDrawnExceptForTheAmbientTimers) {
  // The draw of 41 out of 100 becomes a power of 42, one more than drawn, so a drawn power is not
  // zero again.
  const uint32_t seed = SeedFor({{100, 41}});
  ActionLight(0);
  EXPECT_EQ(module->party.lightTimer, 42 + 31);
  // Rewinds the generator so that DrawsSince counts the ambient call alone, which takes the zero
  // as it is and clears the 7.
  RandSetSeed(seed);
  module->party.ambientLightTimer = 7;
  ActionLightAmbient(0);
  EXPECT_EQ(module->party.ambientLightTimer, 0);
  EXPECT_EQ(DrawsSince(seed), 0);
}

TEST_F(ActionPartyEffects, FootprintsAndMappingRememberWhatGoesWithThem) {
  ObjectDefinition* prints = MakeObject(ObjectKindFloor);
  ActionFootprintsParty(prints, 10);
  EXPECT_EQ(module->party.footprintsTimer, 250);
  EXPECT_EQ(module->party.footprintsObject, prints);
  ActionMappingPy(250);
  EXPECT_EQ(module->party.mappingTimers[0], 1600);
  PartyRecord& party = module->party;
  // The timer starts at 1600, where the first mapping call ended, and the next call adds nothing
  // to it; the marked position is recorded all the same.
  party.mappingTimers[3] = 1600;
  party.x = 12;
  party.facing = DirectionWest;
  ActionMappingWolk(10);
  EXPECT_EQ(party.mappingTimers[3], 1600);
  EXPECT_EQ(party.markedPosition.x, 12);
  EXPECT_EQ(party.markedPosition.y, 10);
  EXPECT_EQ(party.markedPosition.facing, DirectionWest);
}

TEST_F(ActionPartyEffects, AMonstersInvisibility) {
  AddSturdy(0);
  EXPECT_EQ(ActionInvisibleMonster(nullptr, 50), 0);
  const int16_t monster = Place(MakeObject(ObjectKindMonster), 12, 12);
  module->items[monster].Monster()->invisibleTimer = 180;
  EXPECT_EQ(ActionInvisibleMonster(&module->items[monster], 50), 10);
  EXPECT_EQ(module->items[monster].Monster()->invisibleTimer, 200);
}

TEST_F(ActionPartyEffects, ShieldsGoToLivingMembersOnly) {
  CharacterRecord* first = AddSturdy(0, "Ann");
  CharacterRecord* second = AddSturdy(2, "Bo");
  EXPECT_EQ(ActionShieldPartyFire(7), 10);
  EXPECT_EQ(first->shieldFire, 70);
  EXPECT_EQ(second->shieldFire, 70);
  ActionShieldCharacterSpell(nullptr, 3);  // the leader
  EXPECT_EQ(first->shieldSpell, 7);
  EXPECT_EQ(second->shieldSpell, 0);
  second->health = 0;
  second->shieldMonster = 4;
  ActionShieldCharacterMonster(second, 50);
  EXPECT_EQ(second->shieldMonster, 4);
  // With no power each member draws its own.
  const uint32_t seed = SeedFor({{100, 9}, {100, 19}});
  // Two draws are counted though only the first member is alive: the dead one keeps its 4, and the
  // empty place between them draws nothing. The draw of 9 leaves 25 on the first.
  ActionShieldPartyMonster(0);
  EXPECT_EQ(first->shieldMonster, 25);
  EXPECT_EQ(second->shieldMonster, 4);
  EXPECT_EQ(DrawsSince(seed), 2);
}

}  // namespace
