// Runes and spells: entering runes for mana, taking them back, and casting
// the sequence with its difficulty, failure, success and refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/world/party/WorldSpells.h"
#include "game/world/tests/WorldTriggerFixture.h"

namespace {

// Drives rune entry, rune removal and casting for one caster and checks the mana, rune sequence,
// busy time, sounds and messages that result. A sequence is packed into runeCounts at four bits a
// rune with the power rune lowest, so power 4, then 1, then 2 is 0x214, and the spell's key is the
// part above the power, 0x21. Tests define spells with Spell, then either pay for runes through
// Enter or write runeCounts directly, and call CastSpell. Busy time, mana and logged messages
// carry over between casts within a test.
constexpr int32_t EveryRune = 0xFFFFFF;
constexpr int32_t Wizard = 4;

class WorldSpells : public WorldTriggerFixture {
 protected:
  WorldSpells() {
    Start();
    // Six bits serve each place in the sequence, so bit 6 is rune 1 of the second place. With the
    // whole mask set, a refusal can only come from what a test changes.
    World.HeldRuneMask = EveryRune;
    for (int i = 0; i < AudioRuneCount; ++i) {
      // Sounds are numbered from 0 and runes from 1: power rune 5 plays SOUND_RUNE_4.
      module->audioRunes[i] = data->CreateNewSound(Id(("SOUND_RUNE_" + std::to_string(i)).c_str()));
    }
    caster = AddSturdy(0, "Tam");
    caster->mana = caster->manaMax = 2000;
    SetWizardLevel(1);
  }

  // The class level with the experience it takes.
  void SetLevel(int32_t skill, int32_t level) {
    // Skills count from 1, the arrays from 0. Experience is set to the level's own threshold so
    // that points and level agree when the stats are calculated.
    caster->experience[skill - 1] = data->experience[level].points;
    caster->levels[skill - 1] = level;
    module->CalculateAllStats(caster);
    // Written after CalculateAllStats so that the effective level is the requested one, whatever
    // the calculation left there.
    caster->effLevels[skill - 1] = level;
  }
  void SetWizardLevel(int32_t level) { SetLevel(Wizard, level); }

  // A spell of the class on the runes after the power rune, with busy time
  // 20 and sounds for every power.
  SpellDefinition* Spell(int32_t key, const char* action, int16_t typeA = -1,
                         uint8_t type = Wizard) {
    // Spells enter the catalogue in the order of these calls, which matters when two share a key,
    // since the first usable one answers.
    SpellDefinition* spell = data->CreateNewSpell(Id(("SPELL_" + std::to_string(key)).c_str()));
    spell->type = type;
    spell->runes = key;
    spell->action = ActionNumber(Slot(action));
    spell->actionObject1 = typeA;
    spell->actionObject2 = -1;
    for (int i = 0; i < SpellSoundCount; ++i) {
      spell->castSounds[i] = Sound("SOUND_CAST");
      spell->failureSounds[i] = Sound("SOUND_FAIL");
      spell->times[i] = 20;
    }
    return spell;
  }

  void Enter(std::initializer_list<int32_t> runes) {
    for (const int32_t rune : runes) AddRune(caster, rune);
  }

  std::vector<std::string> Messages() const { return Logged("AddMessage"); }

  CharacterRecord* caster = nullptr;
};

TEST_F(WorldSpells, RunesCostManaByPlaceAndPower) {
  // Power 2 costs 20 and the next rune, 3, costs 60 at that power, which makes 80.
  Enter({2, 3});
  EXPECT_EQ(caster->mana, 2000 - 80);
  Enter({1});
  EXPECT_EQ(caster->mana, 2000 - 140);
  Enter({2});
  // Entered 2, 3, 1, 2, and read from the lowest digit upwards.
  EXPECT_EQ(caster->runeCounts, 0x2132);
  EXPECT_EQ(World.PressedRune, 2);
  const int32_t before = caster->mana;
  Enter({5});  // a fifth rune starts anew as a power rune
  EXPECT_EQ(caster->runeCounts, 5);
  EXPECT_EQ(caster->mana, before - 50);
  EXPECT_EQ(Logged("MakeSoundCentre").back(), "MakeSoundCentre SOUND_RUNE_4");
}

TEST_F(WorldSpells, RunesNotHeldOrNotPaidForAreRefused) {
  World.HeldRuneMask = EveryRune & ~(1 << 6);  // the first element rune
  Enter({1, 1});
  EXPECT_EQ(caster->runeCounts, 1);
  // The refused second rune leaves the first one's press, and no second sound is made.
  EXPECT_EQ(World.PressedRune, 1);
  EXPECT_EQ(Logged("MakeSoundCentre").size(), 1u);
  caster->mana = 19;
  Enter({2});
  EXPECT_EQ(caster->runeCounts, 1);
  EXPECT_EQ(caster->mana, 19);
  // A rune the mana cannot cover is reported as its negative number; neither sequence nor mana
  // changes.
  EXPECT_EQ(World.PressedRune, -2);
  // With ample mana again, only death can explain the refusal of the next rune.
  caster->health = 0;
  caster->mana = 1000;
  Enter({3});
  EXPECT_EQ(caster->mana, 1000);
}

TEST_F(WorldSpells, RemovingTakesTheLastRuneWithoutRefund) {
  // Pairs of the sequence before and after: the highest digit goes, so 0x4235 becomes 0x235, and
  // the power rune goes last.
  const int32_t sequences[][2] = {{5, 0}, {0x35, 5}, {0x235, 0x35}, {0x4235, 0x235}};
  for (const auto& sequence : sequences) {
    caster->runeCounts = sequence[0];
    caster->mana = 100;
    RemoveRune(caster);
    EXPECT_EQ(caster->runeCounts, sequence[1]);
    EXPECT_EQ(caster->mana, 100);
  }
  EXPECT_EQ(Logged("MakeSoundCentre").back(), "MakeSoundCentre SOUND_RUNE_24");
}

TEST_F(WorldSpells, ALightSpellCastByANovice) {
  Spell(1, "ACTION_LIGHT");
  Enter({1, 1});
  EXPECT_EQ(caster->mana, 2000 - 30);
  CastSpell(caster);
  // The strength of the light is partly drawn and no seed is set here, so a range is checked.
  EXPECT_GE(module->party.lightTimer, 39);
  EXPECT_LE(module->party.lightTimer, 55);
  EXPECT_EQ(caster->runeCounts, 0);
  EXPECT_EQ(caster->busy, 20);
  EXPECT_GT(caster->experience[Wizard - 1], 0);
  EXPECT_EQ(Logged("MakeSoundCentre").back(), "MakeSoundCentre SOUND_CAST");
}

TEST_F(WorldSpells, ASpellTooHardAlwaysFails) {
  Spell(0x21, "ACTION_LIGHT");
  SetWizardLevel(3);
  // Power 4 on the two-rune key 0x21 is beyond a level 3 wizard whatever is drawn, so no seed is
  // needed.
  caster->runeCounts = 0x214;
  const int32_t before = caster->experience[Wizard - 1];
  CastSpell(caster);
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            "AddMessage \"Tam NEEDS MORE PRACTICE WITH THIS WIZARD SPELL.\" 32"}));
  const int32_t gained = caster->experience[Wizard - 1] - before;
  // A failed cast still teaches something, within a drawn range.
  EXPECT_GE(gained, 33);
  EXPECT_LE(gained, 97);
  EXPECT_EQ(module->party.lightTimer, 0);
  EXPECT_EQ(caster->runeCounts, 0);
  // Failure costs half of the spell's time of 20.
  EXPECT_EQ(caster->busy, 10);
  EXPECT_EQ(Logged("MakeSoundCentre").back(), "MakeSoundCentre SOUND_FAIL");
}

TEST_F(WorldSpells, DifficultyOneFailsOnOddDraws) {
  EXPECT_FALSE(IsSpellTooDifficult(0));
  EXPECT_TRUE(IsSpellTooDifficult(2));
  // Picks a seed whose next draw is 1 modulo 2; only difficulty 1 depends on the draw.
  SeedFor({{2, 1}});
  EXPECT_TRUE(IsSpellTooDifficult(1));
  SeedFor({{2, 0}});
  EXPECT_FALSE(IsSpellTooDifficult(1));
}

TEST_F(WorldSpells, UnknownRunesMumbleAndANullMagicTileFizzles) {
  // No spell is defined yet, so key 6 finds nothing. The runes are spent all the same.
  caster->runeCounts = 0x61;
  CastSpell(caster);
  EXPECT_EQ(caster->runeCounts, 0);
  EXPECT_EQ(caster->busy, 6);
  Spell(1, "ACTION_LIGHT");
  const int16_t null = Place(TypeWith(ObjectKindFloor, ObjectRole::MagicSuppressing), 10, 10);
  caster->runeCounts = 0x11;
  CastSpell(caster);
  // The 6 from the mumbled spell was not cleared in between.
  EXPECT_EQ(caster->busy, 12);
  EXPECT_EQ(module->party.lightTimer, 0);
  module->items[null].Floor()->inactive = 1;  // switched off, it lets spells through
  caster->runeCounts = 0x11;
  CastSpell(caster);
  EXPECT_GT(module->party.lightTimer, 0);
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            "AddMessage \"Tam MUMBLES A MEANINGLESS SPELL.\" 32",
                            "AddMessage \"THE SPELL FIZZLES AND DIES.\" 32"}));
}

TEST_F(WorldSpells, ASpellWhoseActionDoesNothingKeepsItsRunes) {
  ObjectDefinition* potion = MakeStandard();
  Spell(0x32, "ACTION_CREATE_NEW_IN_FLASK", ObjectNumber(potion), 3);
  SetLevel(3, 15);
  Enter({1, 2, 3});
  // Read after the runes were entered, so it shows that the refused cast takes no mana of its own.
  const int32_t mana = caster->mana;
  CastSpell(caster);
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            "AddMessage \"Tam NEEDS AN EMPTY FLASK IN HAND FOR POTION.\" 32"}));
  EXPECT_EQ(caster->runeCounts, 0x321);
  EXPECT_EQ(caster->mana, mana);
  EXPECT_EQ(caster->busy, 0);
}

// A spell that casts the caster's own runes would cast itself without end.
TEST_F(WorldSpells, ASpellThatCastsRunesCastsOnce) {
  Spell(1, "ACTION_RUNES_CAST_CHARACTER");
  Spell(2, "ACTION_RUNES_CAST_PARTY");
  for (const int32_t sequence : {0x11, 0x21}) {
    caster->runeCounts = sequence;
    // Cleared so that the second spell's 20 is its own; a spell casting itself again would not
    // leave a single 20.
    caster->busy = 0;
    CastSpell(caster);
    EXPECT_EQ(caster->runeCounts, 0) << sequence;
    EXPECT_EQ(caster->busy, 20) << sequence;
  }
}

TEST_F(WorldSpells, TheFirstSpellWithAnActionAnswersTheKey) {
  // Shares key 7 but has ACTION_NONE, so the search must pass it by and stop at the light spell,
  // before the dark one.
  SpellDefinition* none = Spell(7, "ACTION_NONE");
  SpellDefinition* first = Spell(7, "ACTION_LIGHT");
  Spell(7, "ACTION_DARK");
  EXPECT_EQ(GetSpellFromRunes(7), first);
  none->action = -1;
  EXPECT_EQ(GetSpellFromRunes(8), nullptr);
  EXPECT_EQ(GetSpellDifficulty(caster, first, 4, 2), 4 - 1 + 2 - 1 + 1);
}

}  // namespace
