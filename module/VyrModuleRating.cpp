/*
 * Rates how strong a party the mirror characters can form and stores the result as the dungeon's
 * rating. A party is rated from the best values its members have between them, with each lower
 * place weighing less. Pools of fewer than four are rated whole; larger ones are searched from
 * random starting parties, each improved by swapping one place at a time. The search is random, so
 * it may miss the best party, and it advances the module's random numbers.
 */
#include <cmath>

#include "module/VyrCharacterFields.h"
#include "module/VyrModule.h"
#include "support/utilMaths.h"

VYR_TRACE_MODULE("VyrModuleRating")

namespace {

constexpr int RatedValueCount = 13;  // four skills, three statistics, six attribute maxima
constexpr int Places = 4;
constexpr int RatingTrials = 20;
constexpr long double EmptyPoolRating = 999999;
constexpr int32_t NoMirrorsRating = 99999;

const char* const NoMirrorsWarning =
    "No mirror characters found - Dungeon rating is being set to maximum.";

// The best values of a party for one rated value, best first.
struct BestList {
  int32_t places[Places] = {0, 0, 0, 0};

  // Inserts the value in descending order and shifts lower ones down. Offering 5, 8 and 6 with
  // counted 3 leaves 8, 6, 5, 0. An equal value goes below the one already there, and values of 0
  // or less never enter.
  void Offer(int32_t value, int counted) {
    for (int place = 0; place < counted; ++place) {
      if (value <= places[place]) continue;
      for (int below = Places - 1; below > place; --below) places[below] = places[below - 1];
      places[place] = value;
      return;
    }
  }
};

// Both divisions drop the remainder before the conversion: 1000 gives 10 + 10 = 20, and 95 gives 3
// + 0. The places in a BestList never fall below 0, so the root is always defined.
long double StatTerm(int32_t x) {
  return sqrtl(static_cast<long double>(x / 10)) + static_cast<long double>(x / 100);
}

// Weights of the four places for health, stamina and mana.
constexpr long double StatWeights[3][Places] = {
    {1.0L, 0.5L, 0.25L, 0.125L},
    {0.5L, 0.25L, 0.125L, 0.0625L},
    {4.0L, 2.0L, 1.0L, 0.5L},
};
constexpr long double AttributeWeights[Places] = {0.00005L, 0.000025L, 0.0000125L, 0.00000625L};
// Anti-magic and anti-fire count half.
constexpr int HalfWeightFrom = 4;

}  // namespace

long double VyrModule::CalculatePartyRating(CharacterRecord* a, CharacterRecord* b,
                                            CharacterRecord* c, CharacterRecord* d) {
  VYR_TRACE(a, b, c, d);
  if (a == nullptr) return 0;
  int counted = 1;
  // The first null ends the party: with b and d but no c, only a and b count.
  if (b != nullptr && c != nullptr && d != nullptr) {
    counted = 4;
  } else if (b != nullptr && c != nullptr) {
    counted = 3;
  } else if (b != nullptr) {
    counted = 2;
  }
  CharacterRecord* const party[Places] = {a, b, c, d};
  BestList lists[RatedValueCount];
  for (int i = 0; i < counted; ++i) {
    CharacterRecord& character = *party[i];
    // Has to come before the levels are read below.
    CalculateLevel(&character);
    int32_t values[RatedValueCount];
    // Adding 1 lets a skill at level 0 still score.
    for (int skill = 0; skill < SkillCount; ++skill) values[skill] = character.levels[skill] + 1;
    values[4] = character.healthMax;
    values[5] = character.staminaMax;
    values[6] = character.manaMax;
    for (int attribute = 0; attribute < AttributeCount; ++attribute) {
      values[7 + attribute] = character.*BaseAttributeMaxima[attribute];
    }
    for (int v = 0; v < RatedValueCount; ++v) lists[v].Offer(values[v], counted);
  }

  long double rating = 0;
  for (int skill = 0; skill < SkillCount; ++skill) {
    const int32_t* p = lists[skill].places;
    // Integer division drops fractions at each place: 5, 3, 3, 1 gives 5 + 1 + 0 + 0 = 6.
    rating += static_cast<long double>(p[0] + p[1] / 2 + p[2] / 4 + p[3] / 8);
  }
  for (int stat = 0; stat < 3; ++stat) {
    for (int place = 0; place < Places; ++place) {
      rating += StatWeights[stat][place] * StatTerm(lists[4 + stat].places[place]);
    }
  }
  for (int attribute = 0; attribute < AttributeCount; ++attribute) {
    const long double share = attribute >= HalfWeightFrom ? 0.5L : 1.0L;
    for (int place = 0; place < Places; ++place) {
      const long double value = lists[7 + attribute].places[place];
      // The square favours high values: a best value of 500 adds 12.5, or 6.25 at half share,
      // while 250 adds only a quarter of that.
      rating += share * AttributeWeights[place] * value * value;
    }
  }
  return rating;
}

long double VyrModule::CalculateMirrorCharactersRating() {
  VYR_TRACE();
  const int k = characterCount;
  if (k <= 0 || characters == nullptr) return EmptyPoolRating;
  if (k < 4) {
    return CalculatePartyRating(characters[0], k > 1 ? characters[1] : nullptr,
                                k > 2 ? characters[2] : nullptr, nullptr);
  }
  long double best = 0;
  for (int trial = 0; trial < RatingTrials; ++trial) {
    int picks[Places];
    // Picks are independent, so a starting party may hold one character several times.
    for (int& pick : picks) pick = RandNext() % k;
    const long double rating = VaryPartyRating(picks[0], picks[1], picks[2], picks[3]);
    if (rating > best) best = rating;
  }
  return best;
}

// Climbs towards a better party: each place in turn takes the candidate that rates highest while
// the other three stay put. The picks are changed in place, and an index outside the pool counts
// as an empty place.
long double VyrModule::VaryPartyRating(int& i0, int& i1, int& i2, int& i3) {
  VYR_TRACE(i0, i1, i2, i3);
  const int k = characters != nullptr ? characterCount : 0;
  int* const picks[Places] = {&i0, &i1, &i2, &i3};
  auto rate = [&](int place, int candidate) {
    CharacterRecord* party[Places];
    for (int p = 0; p < Places; ++p) {
      const int index = p == place ? candidate : *picks[p];
      party[p] = index >= 0 && index < k ? characters[index] : nullptr;
    }
    return CalculatePartyRating(party[0], party[1], party[2], party[3]);
  };
  long double best = rate(0, i0);
  for (int pass = 0; pass < k; ++pass) {
    bool changed = false;
    for (int place = 0; place < Places; ++place) {
      long double highest = 0;
      int first = -1;
      for (int j = 0; j < k; ++j) {
        const long double rating = rate(place, j);
        // Only a higher rating replaces the leader, so among equals the lowest index wins, which
        // keeps repeated passes from switching between them.
        if (first < 0 || rating > highest) {
          highest = rating;
          first = j;
        }
      }
      // A party without a first member rates 0 whatever is tried in the other places, so the pick
      // is left alone.
      if (first < 0 || highest <= 0) continue;
      if (*picks[place] != first) {
        *picks[place] = first;
        changed = true;
      }
      if (highest > best) best = highest;
    }
    // After a pass without changes, another would only repeat the same comparisons.
    if (!changed) break;
  }
  return best;
}

void VyrModule::SetDungeonRating() {
  VYR_TRACE();
  // Handles a count of 0 here, so EmptyPoolRating can only come from a negative count or a null
  // list.
  if (characterCount == 0) {
    WriteToErrorLogWarning(NoMirrorsWarning);
    rating = NoMirrorsRating;
    return;
  }
  // The cast drops the fraction: 412.9 is stored as 412.
  rating = static_cast<int32_t>(CalculateMirrorCharactersRating());
}
