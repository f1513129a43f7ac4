// Experience: points within 0 and the last threshold, a level per threshold
// crossed either way, the maxima drawn per level and class within their
// limits, a message per level and the sheet's flags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/world/party/WorldExperience.h"
#include "game/world/tests/WorldRulesFixture.h"

namespace {

// Feeds points to one member through the four experience functions and checks what changes:
// points, level, maxima, messages and flags. The fixture seats Tam in slot 1, starts the world and
// then clears the host's log, so a test reads the messages of its own calls. Chance is checked by
// counting: a test notes the generator's seed, makes a call and asks DrawsSince how many numbers
// were drawn.
class WorldExperience : public WorldRulesFixture {
 protected:
  void SetUp() override {
    member = AddSturdy(1, "Tam");
    Start();
    worldHost.Clear();
  }
  CharacterRecord* member = nullptr;
};

// The level 15 threshold is 500 doubled fourteen times, 8192000. The other 1808000 of the ten
// million points are dropped, and the 15 levels draw 90 numbers between them.
TEST_F(WorldExperience, TenMillionPointsMakeAFighterOfTheHighestLevelInOneCall) {
  const uint32_t seed = RandGetSeed();
  ExperienceFighter(member, 10000000);
  EXPECT_EQ(member->experience[0], 8192000);
  EXPECT_EQ(member->levels[0], 15);
  EXPECT_EQ(member->effLevels[0], 15);
  EXPECT_EQ(DrawsSince(seed), 15 * 6);  // health, stamina and four attributes a level
  const std::vector<std::string> messages(
      15, "AddMessage \"Tam JUST GAINED A FIGHTER LEVEL!\" 19");  // party slot 1
  EXPECT_EQ(Logged("AddMessage"), messages);
  EXPECT_EQ(member->levelGained[0], 1);
  EXPECT_EQ(member->levelLost[0], 0);
  // Nothing is gained beyond.
  ExperienceFighter(member, 1000);
  EXPECT_EQ(member->experience[0], 8192000);
  EXPECT_EQ(Logged("AddMessage").size(), 15u);
}

TEST_F(WorldExperience, ALevelHoldsFromItsThresholdToTheNext) {
  struct Case {
    int32_t points;
    int32_t level;
  };
  // The points just below and exactly on a threshold: 499 is still level 0 and 500 is level 1,
  // 1999 is level 2 and 2000 is level 3.
  for (const Case& c : {Case{0, 0}, Case{499, 0}, Case{500, 1}, Case{1999, 2}, Case{2000, 3}}) {
    // Points and level go back to 0 together, so that a case does not build on the one before it.
    member->experience[2] = 0;
    member->levels[2] = 0;
    ExperiencePriest(member, c.points);
    EXPECT_EQ(member->levels[2], c.level) << c.points;
  }
}

TEST_F(WorldExperience, EachClassDrawsItsColumnsPerLevelAndANinjaLosesStaminaTwice) {
  struct Case {
    const char* keyword;
    void (*experience)(CharacterRecord*, int32_t);
    int skill;
    int gainDraws;
    int lossDraws;
  };
  const Case cases[] = {
      {"FIGHTER", ExperienceFighter, 0, 6, 6},
      {"NINJA", ExperienceNinja, 1, 6, 7},
      {"PRIEST", ExperiencePriest, 2, 8, 8},
      {"WIZARD", ExperienceWizard, 3, 8, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keyword);
    worldHost.Clear();
    uint32_t seed = RandGetSeed();
    c.experience(member, 500);
    EXPECT_EQ(DrawsSince(seed), c.gainDraws);
    seed = RandGetSeed();
    // One point less than 500 is 499, below the first threshold, so the level just gained is lost
    // again.
    c.experience(member, -1);
    EXPECT_EQ(member->levels[c.skill], 0);
    EXPECT_EQ(DrawsSince(seed), c.lossDraws);
    EXPECT_EQ(Logged("AddMessage"),
              (std::vector<std::string>{
                  "AddMessage \"Tam JUST GAINED A " + std::string(c.keyword) + " LEVEL!\" 19",
                  "AddMessage \"Tam JUST LOST A " + std::string(c.keyword) + " LEVEL!\" 19"}));
    // The loss also takes back the flag set by the gain: the sheet shows the last change, not
    // both.
    EXPECT_EQ(member->levelGained[c.skill], 0);
    EXPECT_EQ(member->levelLost[c.skill], 1);
  }
}

TEST_F(WorldExperience, TakingMoreThanHeldLeavesNothing) {
  ExperienceWizard(member, 4000);
  ASSERT_EQ(member->levels[3], 4);
  // The points stop at 0 instead of going negative, and the four levels are lost one after
  // another, with a message for each.
  ExperienceWizard(member, -1000000);
  EXPECT_EQ(member->experience[3], 0);
  EXPECT_EQ(member->levels[3], 0);
  EXPECT_EQ(Logged("AddMessage").size(), 8u);  // four gained, four lost
}

TEST_F(WorldExperience, MaximaStayWithinTheirLimits) {
  // Gains from the top of the range, losses from the bottom.
  member->healthMax = member->staminaMax = member->manaMax = 9990;
  member->wisdomMax = member->vitalityMax = member->antiMagicMax = member->antiFireMax = 2550;
  ExperienceWizard(member, 10000000);
  EXPECT_EQ(member->healthMax, 9990);
  EXPECT_EQ(member->staminaMax, 9990);
  EXPECT_EQ(member->manaMax, 9990);
  EXPECT_EQ(member->wisdomMax, 2550);
  EXPECT_EQ(member->effManaMax, 9990);

  // The wizard holds 15 levels from the call above, so there are levels to lose. Mana may sink to
  // 0, while the other maxima stop at 10.
  member->healthMax = member->staminaMax = 10;
  member->manaMax = 0;
  member->wisdomMax = member->vitalityMax = member->antiMagicMax = member->antiFireMax = 10;
  ExperienceWizard(member, -10000000);
  EXPECT_EQ(member->healthMax, 10);
  EXPECT_EQ(member->staminaMax, 10);
  EXPECT_EQ(member->manaMax, 0);
  for (int32_t maximum : {member->wisdomMax, member->vitalityMax, member->antiMagicMax,
                          member->antiFireMax}) {
    EXPECT_EQ(maximum, 10);
  }
}

// The text asks for more than it is given. The name and the class fill the first two %s, %n stays
// as plain text, %d and the last %s become empty and %% becomes one percent sign.
TEST_F(WorldExperience, ARewordedTextIsFilledOnlyWithWhatItIsGiven) {
  utilFree(module->textStrings[TextCharacterLevelUp], VyrCategoryModuleText);
  utilStralloc(&module->textStrings[TextCharacterLevelUp], "%s %n%s %d %% %s!",
               VyrCategoryModuleText, "WorldExperienceTest", __func__, __LINE__);
  ExperienceFighter(member, 500);
  EXPECT_EQ(Logged("AddMessage"),
            std::vector<std::string>{"AddMessage \"Tam %nFIGHTER  % !\" 19"});
}

}  // namespace
