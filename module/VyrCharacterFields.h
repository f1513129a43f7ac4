// The character values that come in sixes (attributes, their maxima and the
// hidden rates), as member tables, so that rules can walk them in order:
// strength, dexterity, wisdom, vitality, anti-magic, anti-fire; the six
// injury bits; and the positions of the bonuses in an object type's bonus
// arrays.
#pragma once

#include "module/VyrModuleRecords.h"

constexpr int AttributeCount = 6;
constexpr int HiddenRateCount = 6;

using CharacterField = int32_t CharacterRecord::*;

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

// The bits of a member's injuries, named by the place the panels draw each
// one. A rule that names its bits otherwise (by number, or a place of its
// own) says beside its use which of these it means.
constexpr int32_t InjuryHead = 0x01;
constexpr int32_t InjuryBody = 0x02;
constexpr int32_t InjuryLegs = 0x04;
constexpr int32_t InjuryFeet = 0x08;
constexpr int32_t InjuryLeftHand = 0x10;
constexpr int32_t InjuryRightHand = 0x20;
