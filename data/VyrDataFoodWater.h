// The most food and the most water a character holds: the dungeon text's
// range, the editor's character dialog, the world's eating and drinking,
// the character sheet's bars and the test champion all take it from here.
#pragma once

#include <cstdint>

constexpr int32_t FoodAndWaterMost = 30000;
