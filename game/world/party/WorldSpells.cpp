/*
 * Runes are entered and cast here. AddRune charges mana and packs each rune into the member's
 * runeCounts, four bits apiece with the power rune lowest; RemoveRune drops the latest one.
 * CastSpell splits that number into the power rune and the key of the remaining runes, looks the
 * key up, tests the party's tile for suppression and judges the difficulty, then hands over to one
 * of four outcomes: meaningless, suppressed, failed or successful. The Casting list is shared by
 * nested casts and stops a spell's action from casting without end.
 */
#include "game/world/party/WorldSpells.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "data/ObjectRoles.h"
#include "data/VyrData.h"
#include "game/actions/ActionContext.h"
#include "game/world/party/PartyMembers.h"
#include "game/world/WorldDepthCaps.h"
#include "game/world/party/WorldExperience.h"
#include "game/world/WorldHost.h"
#include "game/world/WorldNumbers.h"
#include "game/world/WorldState.h"
#include "game/world/WorldStats.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "module/VyrModuleStrings.h"
#include "support/utilMaths.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldSpells")

namespace {

constexpr int32_t RunesPerSet = 6;
// Four bits hold a rune of 1 to 6, and 0 means that no rune was entered there. Power rune 2,
// element 5 and form 3 pack to 0x352.
constexpr int32_t RuneBits = 4;
constexpr int32_t RuneMask = 0xF;
// The sequence of one rune, two, three: the highest value of each.
constexpr int32_t OneRune = 0xF;
constexpr int32_t TwoRunes = 0xFF;
constexpr int32_t ThreeRunes = 0xFFF;
// The rune sounds of the module: 24 in rune order, then the removal sound.
constexpr int BackSound = 24;

// Texts of the module by number.
constexpr int TextMeaningless = 50;
constexpr int TextSuppressed = 51;
constexpr int TextFailed = 53;

constexpr int32_t MumbleBusy = 6;
// Experience of a spell: (60 x power + 20) per further rune.
constexpr int32_t ExperiencePerPower = 60;
constexpr int32_t ExperienceBase = 20;
constexpr int32_t HardPowerRune = 4;

// The spell power each power rune draws from.
constexpr int32_t SpellPowers[RunesPerSet][2] = {{8, 24},  {25, 43}, {44, 62},
                                                 {63, 74}, {75, 87}, {88, 100}};

// Classes 1 to 4: how each earns experience and which score tally counts it.
void (*const ClassExperience[SkillCount])(CharacterRecord*, int32_t) = {
    ExperienceFighter, ExperienceNinja, ExperiencePriest, ExperienceWizard};
constexpr ScoreTally ClassTallies[SkillCount] = {TallyFighter, TallyNinja, TallyPriest,
                                                 TallyWizard};

// Guards the arrays indexed by type - 1: effLevels, ClassExperience and ClassTallies. A spell
// outside the classes can still be cast, but it is judged at level 0 and teaches nothing.
bool ValidClass(const SpellDefinition* spell) {
  return spell != nullptr && spell->type >= 1 && spell->type <= SkillCount;
}

bool ValidPowerRune(int32_t powerRune) { return powerRune >= 1 && powerRune <= RunesPerSet; }

std::string NameOf(const CharacterRecord* member) {
  return utilTextOrEmpty(member->name);
}

void ShowText(int number, std::initializer_list<std::string> values) {
  const std::string text = ModuleFormatString(ModuleGetString(GameModule, number), values);
  GetWorldHost().AddMessage(text.c_str(), MessageColourAction);
}

void PlaySpellSound(int16_t sound) {
  if (GameData == nullptr || sound < 0) return;
  if (SoundDefinition* definition = TableRecord(GameData->sounds, sound)) {
    GetWorldHost().MakeSoundCentre(definition);
  }
}

// The busy time of the spell's power rune, 0 for a power outside the set.
int32_t SpellTime(const SpellDefinition* spell, int32_t powerRune) {
  return ValidPowerRune(powerRune) ? spell->times[powerRune - 1] : 0;
}

void AddBusy(CharacterRecord* member, int32_t ticks) {
  // Summed in 64 bits and then saturated, so a long wait cannot wrap around to a negative one.
  member->busy = utilSaturate(int64_t{member->busy} + ticks);
}

// The runes entered so far after the power rune; a lone power rune counts one.
int32_t FurtherRunes(int32_t sequence) {
  // No entered rune is 0, so the size of the number alone tells its length: 0x52 holds one further
  // rune, 0x352 holds two.
  if (sequence <= TwoRunes) return 1;
  if (sequence <= ThreeRunes) return 2;
  return 3;
}

// The place of the next rune: after the power rune, the element, form and
// alignment; a full sequence starts anew.
int32_t NextRunePlace(int32_t sequence) {
  if (sequence == 0) return 0;
  if (sequence <= OneRune) return 1;
  if (sequence <= TwoRunes) return 2;
  if (sequence <= ThreeRunes) return 3;
  return 0;
}

// The price before AddRune scales it by ManaTenths. After the first place it grows with the power
// rune: at power 3, element rune 4 costs (4 + 1) x 4 / 2 = 10 and form rune 4 costs (4 + 3) x 4 /
// 2 = 14. The halving comes last, so an odd product rounds down.
int32_t RuneCost(int32_t place, int32_t rune, int32_t powerRune) {
  switch (place) {
    case 0: return rune;
    case 2: return (rune + 3) * (powerRune + 1) / 2;
    default: return (rune + 1) * (powerRune + 1) / 2;
  }
}

// The members whose spell is being cast: a spell whose action casts the
// caster's runes again finds the caster here and does nothing.
constexpr int CastingCapacity = 16;
const CharacterRecord* Casting[CastingCapacity];
int CastingCount = 0;

// Must hold before a CastingGuard is made, because the guard writes into Casting without a bounds
// check. The first test limits how deep one member nests, the second limits all casters together.
bool MayCast(const CharacterRecord* member) {
  const int nested = static_cast<int>(std::count(Casting, Casting + CastingCount, member));
  return nested < CastSpellDepthCap && CastingCount < CastingCapacity;
}

// Lists the caster until CastSpell returns, by whichever path. Nested guards end in reverse order,
// so dropping the last entry removes the right one; a copied guard would drop an entry twice,
// hence no copying.
class CastingGuard {
 public:
  explicit CastingGuard(const CharacterRecord* member) { Casting[CastingCount++] = member; }
  ~CastingGuard() { --CastingCount; }
  CastingGuard(const CastingGuard&) = delete;
  CastingGuard& operator=(const CastingGuard&) = delete;
};

// Whether a visible magic-suppressing object lies on the party's tile.
bool IsMagicSuppressed(VyrModule& module) {
  VYR_TRACE();
  const PartyRecord& party = module.party;
  int steps = 0;
  for (int16_t item = module.FirstItemOnTile(party.x, party.y, party.level); item != 0;
       item = module.NextOnChain(item, steps)) {
    const ObjectDefinition* type = module.ItemObject(item);
    const ItemRecord& record = module.items[item];
    if (!HasRole(GameData, type, ObjectRole::MagicSuppressing) || record.data == nullptr) continue;
    if (record.Floor()->inactive == 0) return true;
  }
  return false;
}

}  // namespace

// Ignores a rune outside 1 to 6, a member who is not living and a rune missing from HeldRuneMask
// without any sign. Too little mana is reported through PressedRune.
void AddRune(CharacterRecord* member, int32_t rune) {
  VYR_TRACE(member, rune);
  VyrModule* module = GameModule;
  if (module == nullptr || !IsLiving(member) || rune < 1 || rune > RunesPerSet) return;
  const int32_t place = NextRunePlace(member->runeCounts);
  // One number is both the bit in HeldRuneMask and the index of the rune's sound: rune 3 at place
  // 2 gives 6 x 2 + 3 - 1 = 14.
  const int32_t held = RunesPerSet * place + rune - 1;
  if ((World.HeldRuneMask & (1 << held)) == 0) return;
  const int32_t powerRune = member->runeCounts & RuneMask;
  const int32_t mana = ManaTenths * RuneCost(place, rune, powerRune);
  if (member->mana < mana) {
    // A negative value reports a rune the member could not pay for. Mana and sequence stay as they
    // were, so even a full sequence about to be replaced survives.
    World.PressedRune = -rune;
    return;
  }
  member->mana -= mana;
  // Place 0 overwrites instead of adding bits, which is what discards a full sequence when a new
  // one begins.
  if (place == 0) {
    member->runeCounts = rune;
  } else {
    member->runeCounts |= rune << (RuneBits * place);
  }
  World.PressedRune = rune;
  GetWorldHost().MakeSoundCentre(module->audioRunes[held]);
}

// Masks the sequence to the next shorter length: 0x352 becomes 0x52, then 0x2, then 0. The mana
// paid for the rune is not given back.
void RemoveRune(CharacterRecord* member) {
  VYR_TRACE(member);
  VyrModule* module = GameModule;
  if (module == nullptr || !IsLiving(member) || member->runeCounts == 0) return;
  const int32_t sequence = member->runeCounts;
  if (sequence <= OneRune) {
    member->runeCounts = 0;
  } else if (sequence <= TwoRunes) {
    member->runeCounts = sequence & OneRune;
  } else if (sequence <= ThreeRunes) {
    member->runeCounts = sequence & TwoRunes;
  } else {
    member->runeCounts = sequence & ThreeRunes;
  }
  GetWorldHost().MakeSoundCentre(module->audioRunes[BackSound]);
}

void CastSpell(CharacterRecord* member) {
  VYR_TRACE(member);
  VyrModule* module = GameModule;
  if (module == nullptr || !IsLiving(member) || member->runeCounts == 0 || !MayCast(member)) {
    return;
  }
  const CastingGuard casting(member);
  const int32_t sequence = member->runeCounts;
  const int32_t furtherRunes = FurtherRunes(sequence);
  const int32_t powerRune = sequence & RuneMask;
  // Shifting out the power rune leaves the key, so 0x352 looks for 0x35. Power thus affects
  // strength, difficulty and time, but not which spell is found.
  SpellDefinition* spell = GetSpellFromRunes(sequence >> RuneBits);
  // Tested before suppression, so a sequence without a spell gets the meaningless text even on a
  // suppressed tile.
  if (spell == nullptr) {
    CastSpellMeaningless(member);
    return;
  }
  if (IsMagicSuppressed(*module)) {
    CastSpellSuppressed(member);
    return;
  }
  const int32_t difficulty = GetSpellDifficulty(member, spell, powerRune, furtherRunes);
  if (IsSpellTooDifficult(difficulty)) {
    CastSpellFailed(member, spell, powerRune, furtherRunes, difficulty);
  } else {
    CastSpellSuccess(member, spell, powerRune, furtherRunes, difficulty);
  }
}

SpellDefinition* GetSpellFromRunes(int32_t key) {
  VYR_TRACE(key);
  if (GameData == nullptr) return nullptr;
  // A spell that points to the action of slot 0 counts as having none; the search then goes on to
  // later records with the same key.
  const ActionDefinition* none = GameData->actionSlots[0];
  for (int number = 0; number < GameData->spells.count; ++number) {
    SpellDefinition* spell = GameData->spells.records[number];
    if (spell == nullptr || spell->runes != key) continue;
    const ActionDefinition* action = TableRecord(GameData->actions, spell->action);
    if (action != nullptr && action != none) return spell;
  }
  return nullptr;
}

// Power and length raise the difficulty, the class level lowers it. Power 4 with two further runes
// at level 3 gives 4 - 3 + 2 - 1 = 2, and the extra step for hard power runes makes it 3.
int32_t GetSpellDifficulty(CharacterRecord* member, SpellDefinition* spell, int32_t powerRune,
                           int32_t furtherRunes) {
  VYR_TRACE(member, spell, powerRune, furtherRunes);
  const int32_t level =
      member != nullptr && ValidClass(spell) ? member->effLevels[spell->type - 1] : 0;
  int32_t difficulty = powerRune - level + furtherRunes - 1;
  if (powerRune >= HardPowerRune) ++difficulty;
  return difficulty;
}

// Up to 0 the spell succeeds, at 1 an odd draw fails it, and from 2 up it fails. A random number
// is used up only at 1.
bool IsSpellTooDifficult(int32_t difficulty) {
  VYR_TRACE(difficulty);
  if (difficulty <= 0) return false;
  if (difficulty == 1) return RandNext() % 2 == 1;
  return true;
}

void CastSpellMeaningless(CharacterRecord* member) {
  VYR_TRACE(member);
  ShowText(TextMeaningless, {NameOf(member)});
  member->runeCounts = 0;
  AddBusy(member, MumbleBusy);
}

void CastSpellSuppressed(CharacterRecord* member) {
  VYR_TRACE(member);
  ShowText(TextSuppressed, {NameOf(member)});
  member->runeCounts = 0;
  AddBusy(member, MumbleBusy);
}

void CastSpellFailed(CharacterRecord* member, SpellDefinition* spell, int32_t powerRune,
                     int32_t furtherRunes, int32_t difficulty) {
  VYR_TRACE(member, spell, powerRune, furtherRunes, difficulty);
  CastSpellFailedMessage(member, spell);
  CastSpellFailedExp(member, spell, powerRune, furtherRunes, difficulty);
  member->runeCounts = 0;
  const int32_t half = SpellTime(spell, powerRune) / 2;
  // The half is added whole, but only when the member's wait is shorter than it: with a half of
  // 10, a wait of 4 becomes 14 while one of 12 stays 12.
  if (member->busy < half) AddBusy(member, half);
  if (ValidPowerRune(powerRune)) PlaySpellSound(spell->failureSounds[powerRune - 1]);
}

void CastSpellSuccess(CharacterRecord* member, SpellDefinition* spell, int32_t powerRune,
                      int32_t furtherRunes, int32_t difficulty) {
  VYR_TRACE(member, spell, powerRune, furtherRunes, difficulty);
  VyrModule* module = GameModule;
  if (module == nullptr || GameData == nullptr || !ValidPowerRune(powerRune)) return;
  StatsSpellAddUse(spell);
  const int32_t* range = SpellPowers[powerRune - 1];
  // The same draw drives the action and later feeds the score tally.
  const int32_t spellPower = RandNormal(range[0], range[1]);
  member->turn = 0;
  const PartyRecord& party = module->party;
  const int32_t result = ActionAction(
      TableRecord(GameData->actions, spell->action), member, nullptr, nullptr, nullptr,
      spell->actionObject1, spell->actionObject2, spellPower, 0, 0, 0, 0, nullptr, party.x,
      party.y, party.level, static_cast<uint8_t>(module->GetMemberTilePosition(member)),
      party.facing);
  // An action that returns 0 leaves the runes in place and brings no experience, wait or sound, so
  // the sequence can be cast again. The counted use and the reset turn remain.
  if (result == 0) return;
  // The spell's action may have sent the caster into a mirror: it learns
  // and waits no more.
  if (!IsGone(member)) {
    CastSpellSuccessExp(member, spell, powerRune, furtherRunes, spellPower);
    member->runeCounts = 0;
    const int32_t time = SpellTime(spell, powerRune);
    if (member->busy < time) AddBusy(member, time);
  }
  // Played even when the caster has left play, since it depends only on the spell.
  PlaySpellSound(spell->castSounds[powerRune - 1]);
}

// Power 2 with two further runes is worth (60 x 2 + 20) x 2 = 280 points; at difficulty 1 that
// halves to 140 before the random spread. From difficulty 63 up the result is set to 0 directly,
// because shifting a 64-bit value by 64 or more is undefined.
void CastSpellFailedExp(CharacterRecord* member, SpellDefinition* spell, int32_t powerRune,
                        int32_t furtherRunes, int32_t difficulty) {
  VYR_TRACE(member, spell, powerRune, furtherRunes, difficulty);
  if (!ValidClass(spell)) return;
  const int64_t points = (int64_t{ExperiencePerPower} * powerRune + ExperienceBase) * furtherRunes;
  // Each step of difficulty halves what the attempt teaches.
  const int64_t taught = difficulty < 63 ? points >> std::max(0, difficulty) : 0;
  ClassExperience[spell->type - 1](member, RandNormalSpread(utilSaturate(taught)));
}

void CastSpellSuccessExp(CharacterRecord* member, SpellDefinition* spell, int32_t powerRune,
                         int32_t furtherRunes, int32_t spellPower) {
  VYR_TRACE(member, spell, powerRune, furtherRunes, spellPower);
  if (!ValidClass(spell)) return;
  // The tally grows by the spell's power, not by the experience earned, and saturates.
  int32_t& tally = member->scoreInputs[ClassTallies[spell->type - 1]];
  tally = utilSaturate(int64_t{tally} + spellPower);
  const int64_t points = int64_t{furtherRunes} * (ExperiencePerPower * powerRune + ExperienceBase);
  ClassExperience[spell->type - 1](member, RandNormalSpread(utilSaturate(points)));
}

void CastSpellFailedMessage(CharacterRecord* member, SpellDefinition* spell) {
  VYR_TRACE(member, spell);
  // Class names are the module texts with the same numbers as the classes, so type 1 reads text 1.
  // Without a valid class the name is left empty.
  const std::string className = ValidClass(spell) ? ModuleGetString(GameModule, spell->type) : "";
  ShowText(TextFailed, {NameOf(member), className});
}
