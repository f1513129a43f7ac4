// The character values that come in threes and sixes (statistics,
// attributes, their maxima and the hidden rates), as member tables, so that
// rules can walk them in order: health, stamina, mana; strength, dexterity,
// wisdom, vitality, anti-magic, anti-fire; the six injury bits (from the
// catalogue, which the dungeon text reads them with); and the positions of
// the bonuses in an object type's bonus arrays.
#pragma once

#include "data/VyrDataInjuries.h"
#include "module/VyrModuleRecords.h"

constexpr int StatisticCount = 3;
constexpr int AttributeCount = 6;
constexpr int HiddenRateCount = 6;

using CharacterField = int32_t CharacterRecord::*;

// Health, stamina and mana.
constexpr CharacterField BaseStatistics[StatisticCount] = {&CharacterRecord::health, &CharacterRecord::stamina,
                                                       &CharacterRecord::mana};
constexpr CharacterField BaseStatisticMaxima[StatisticCount] = {&CharacterRecord::healthMax, &CharacterRecord::staminaMax,
                                                            &CharacterRecord::manaMax};

constexpr CharacterField BaseAttributes[AttributeCount] = {
    &CharacterRecord::strength, &CharacterRecord::dexterity, &CharacterRecord::wisdom,
    &CharacterRecord::vitality, &CharacterRecord::antiMagic, &CharacterRecord::antiFire};
constexpr CharacterField BaseAttributeMaxima[AttributeCount] = {
    &CharacterRecord::strengthMax, &CharacterRecord::dexterityMax,
    &CharacterRecord::wisdomMax,   &CharacterRecord::vitalityMax,
    &CharacterRecord::antiMagicMax, &CharacterRecord::antiFireMax};
constexpr CharacterField EffectiveAttributes[AttributeCount] = {
    &CharacterRecord::effStrength, &CharacterRecord::effDexterity, &CharacterRecord::effWisdom,
    &CharacterRecord::effVitality, &CharacterRecord::effAntiMagic, &CharacterRecord::effAntiFire};
constexpr CharacterField EffectiveAttributeMaxima[AttributeCount] = {
    &CharacterRecord::effStrengthMax, &CharacterRecord::effDexterityMax,
    &CharacterRecord::effWisdomMax,   &CharacterRecord::effVitalityMax,
    &CharacterRecord::effAntiMagicMax, &CharacterRecord::effAntiFireMax};
// Anti-hunger, anti-thirst, anti-poison, luck, recovery awake, recovery asleep.
constexpr CharacterField HiddenRates[HiddenRateCount] = {
    &CharacterRecord::antiHunger, &CharacterRecord::antiThirst,    &CharacterRecord::antiPoison,
    &CharacterRecord::luck,       &CharacterRecord::recoveryAwake, &CharacterRecord::recoveryAsleep};
constexpr CharacterField EffectiveHiddenRates[HiddenRateCount] = {
    &CharacterRecord::effAntiHunger, &CharacterRecord::effAntiThirst,
    &CharacterRecord::effAntiPoison, &CharacterRecord::effLuck,
    &CharacterRecord::effRecoveryAwake, &CharacterRecord::effRecoveryAsleep};

// Positions in an object type's bonuses: food, water, the three statistics
// (health, stamina, mana), the four skills, then the six attributes. The
// further bonuses follow the hidden rates' order.
constexpr int BonusFood = 0;
constexpr int BonusWater = 1;
constexpr int BonusStats = 2;
constexpr int BonusExperience = 5;
constexpr int BonusAttributes = 9;

// Every statistic and base attribute at its maximum.
inline void FillToMaxima(CharacterRecord& c) {
  for (int n = 0; n < StatisticCount; ++n) c.*BaseStatistics[n] = c.*BaseStatisticMaxima[n];
  for (int n = 0; n < AttributeCount; ++n) c.*BaseAttributes[n] = c.*BaseAttributeMaxima[n];
}

// Every maximum of a statistic and a base attribute at its value.
inline void SetMaximaToValues(CharacterRecord& c) {
  for (int n = 0; n < StatisticCount; ++n) c.*BaseStatisticMaxima[n] = c.*BaseStatistics[n];
  for (int n = 0; n < AttributeCount; ++n) c.*BaseAttributeMaxima[n] = c.*BaseAttributes[n];
}
