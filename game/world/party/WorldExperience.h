// Experience points and levels of the four classes; crossing a threshold up
// or down changes the champion's maxima and tells the player.
#pragma once

#include <cstdint>

struct CharacterRecord;

// The limits of a champion's values and maxima, in tenths.
constexpr int32_t LeastHealthOrStamina = 10;
constexpr int32_t MostHealthStaminaMana = 9990;
constexpr int32_t LeastAttribute = 10;
constexpr int32_t MostAttribute = 2550;

enum ExperienceClass : int32_t {
  ExperienceClassFighter = 1,
  ExperienceClassNinja = 2,
  ExperienceClassPriest = 3,
  ExperienceClassWizard = 4,
};

// Negative points take experience away.
void ExperienceFighter(CharacterRecord* member, int32_t points);
void ExperienceNinja(CharacterRecord* member, int32_t points);
void ExperiencePriest(CharacterRecord* member, int32_t points);
void ExperienceWizard(CharacterRecord* member, int32_t points);
// The common end of a level change.
void ExperienceChangeLevel(CharacterRecord* member, int32_t oldLevel, int32_t newLevel,
                           const char* classKeyword, uint8_t* levelGained, uint8_t* levelLost);
