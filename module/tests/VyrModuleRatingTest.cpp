/*
 * Checks how a party of up to four is scored, how the character pool is searched for the best
 * score, and how that becomes the rating of a compiled dungeon. Expected values are worked out by
 * hand term by term, or by rating the expected best party directly. Where random draws matter, the
 * test seeds the generator just before the search and counts the draws from that same seed
 * afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "data/VyrData.h"
#include "module/tests/VyrPartyFixture.h"

VYR_TRACE_MODULE("VyrModuleRatingTest")

namespace {

class VyrModuleRatingTest : public VyrPartyFixture {
 protected:
  VyrModuleRatingTest() {
    // Level n starts at n x 1000 experience, so the experience that Hero sets lands exactly on the
    // level asked for.
    for (int n = 0; n < ExperienceLevelCount; ++n) {
      data->experience[n] = ExperienceLevel{n * 1000, n * 900};
    }
  }

  // A pool character with the health maximum (tenths) and fighter level.
  CharacterRecord* Hero(int32_t healthMax, int fighterLevel = 0) {
    CharacterRecord* hero = MakeCharacter("H");
    hero->healthMax = healthMax;
    hero->experience[0] = fighterLevel * 1000;
    return hero;
  }

  // Frees characters that are in neither the party nor the pool.
  void Free(std::initializer_list<CharacterRecord*> loose) {
    for (CharacterRecord* character : loose) module->FreeCharacter(character);
  }
};

TEST_F(VyrModuleRatingTest, EmptyCharacterRatesFour) {
  CharacterRecord* nobody = Hero(0);
  // Each of the four skill lists counts level plus one, so level 0 still adds 1; the other terms
  // are 0.
  EXPECT_EQ(module->CalculatePartyRating(nobody, nullptr, nullptr, nullptr), 4.0L);
  // A null first member ends the count at once, whoever follows.
  EXPECT_EQ(module->CalculatePartyRating(nullptr, nobody, nobody, nobody), 0.0L);
  Free({nobody});
}

TEST_F(VyrModuleRatingTest, EveryTermOfOneCharacter) {
  CharacterRecord* hero = Hero(1000, 3);
  hero->staminaMax = 500;
  hero->manaMax = 250;
  hero->strengthMax = 1000;
  hero->antiFireMax = 1000;
  // Skills 4 + 1 + 1 + 1, health sqrt(100) + 10, stamina half of sqrt(50) + 5,
  // mana four times sqrt(25) + 2, strength 0.00005 x 1000000, anti-fire half that.
  const long double expected = 7 + 20 + 0.5L * (sqrtl(50) + 5) + 28 + 50 + 25;
  EXPECT_NEAR(static_cast<double>(module->CalculatePartyRating(hero, nullptr, nullptr, nullptr)),
              static_cast<double>(expected), 1e-9);
  // Hero sets only the experience; the rating call works out the level and leaves it in the
  // character.
  EXPECT_EQ(hero->levels[0], 3);
  Free({hero});
}

TEST_F(VyrModuleRatingTest, BestValuesFirstAndMissingMembersCutTheParty) {
  CharacterRecord* small = Hero(1000);
  CharacterRecord* big = Hero(4000);
  // Health 60 + half of 20; each skill list 1 + 1 / 2 = 1.
  EXPECT_EQ(module->CalculatePartyRating(small, big, nullptr, nullptr), 74.0L);
  EXPECT_EQ(module->CalculatePartyRating(big, small, nullptr, nullptr), 74.0L);
  // b missing: c and d are not counted.
  EXPECT_EQ(module->CalculatePartyRating(small, nullptr, big, big),
            module->CalculatePartyRating(small, nullptr, nullptr, nullptr));
  // Four of level 7: each skill list 8 + 4 + 2 + 1 for the fighter, 1 for the others.
  CharacterRecord* veteran = Hero(0, 7);
  // Halving in whole numbers turns a 1 into 0 from the second place on, so the three other lists
  // add 3 in total.
  EXPECT_EQ(module->CalculatePartyRating(veteran, veteran, veteran, veteran), 15.0L + 3);
  Free({small, big, veteran});
}

TEST_F(VyrModuleRatingTest, SmallPoolsRateTheWholePoolWithoutDrawing) {
  CharacterRecord* a = Hero(1000);
  CharacterRecord* b = Hero(4000);
  SetPool({a, b});
  RandSetSeed(1234);
  EXPECT_EQ(module->CalculateMirrorCharactersRating(), 74.0L);
  EXPECT_EQ(DrawsSince(1234), 0);
}

TEST_F(VyrModuleRatingTest, EmptyPoolRatesHighest) {
  EXPECT_EQ(module->CalculateMirrorCharactersRating(), 999999.0L);
}

TEST_F(VyrModuleRatingTest, PoolOfSixDrawsEightyTimesAndFindsTheBestParty) {
  CharacterRecord* best = Hero(5000, 9);
  // The best character leads in both health and level, so no mixed party can beat four of it. The
  // null entry must not upset the search.
  SetPool({Hero(100), Hero(200), best, Hero(300, 1), nullptr, Hero(50)});
  RandSetSeed(2026);
  const long double rating = module->CalculateMirrorCharactersRating();
  EXPECT_EQ(DrawsSince(2026), 80);
  // The same character may fill every place.
  EXPECT_EQ(rating, module->CalculatePartyRating(best, best, best, best));
}

TEST_F(VyrModuleRatingTest, PoolOfNullsRatesZero) {
  // Four entries already take the drawing path, and the count stays at 80 though nobody can be
  // rated.
  SetPool({nullptr, nullptr, nullptr, nullptr});
  RandSetSeed(8);
  EXPECT_EQ(module->CalculateMirrorCharactersRating(), 0.0L);
  EXPECT_EQ(DrawsSince(8), 80);
}

TEST_F(VyrModuleRatingTest, VaryingImprovesTheIndexesInPlace) {
  CharacterRecord* strong = Hero(3000, 2);
  SetPool({Hero(10), strong, Hero(20), Hero(30), Hero(40)});
  // No starting index points at the strong character, which is at 1, so the search has to move all
  // four.
  int i0 = 0;
  int i1 = 2;
  int i2 = 3;
  int i3 = 4;
  const long double rating = module->VaryPartyRating(i0, i1, i2, i3);
  EXPECT_EQ(i0, 1);
  EXPECT_EQ(i1, 1);
  EXPECT_EQ(i2, 1);
  EXPECT_EQ(i3, 1);
  EXPECT_EQ(rating, module->CalculatePartyRating(strong, strong, strong, strong));
}

TEST_F(VyrModuleRatingTest, CompiledDungeonRating) {
  OpenLog();
  module->SetDungeonRating();
  // The search gives 999999 for an empty pool, but the stored rating is 99999.
  EXPECT_EQ(module->rating, 99999);
  EXPECT_EQ(Warnings(), (std::vector<std::string>{
                            "No mirror characters found - Dungeon rating is being set to maximum."}));

  CharacterRecord* hero = Hero(1000, 3);
  hero->staminaMax = 500;  // 136.03...
  hero->manaMax = 250;
  hero->strengthMax = 1000;
  hero->antiFireMax = 1000;
  SetPool({hero});
  module->SetDungeonRating();
  EXPECT_EQ(module->rating, 136);
  // The one warning is still that of the empty pool; the second run adds none.
  EXPECT_EQ(Warnings().size(), 1u);
}

}  // namespace
