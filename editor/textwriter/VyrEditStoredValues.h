// How the catalogue stores what the editor shows and writes back.
#pragma once

#include <cstdint>

// Health, damage, weights and attributes are kept in tenths.
constexpr int32_t EditTenths = 10;

// A monster's health as its line carries it: whole points, at least one.
constexpr int32_t EditMonsterHealthPoints(int32_t stored) {
  return stored < EditTenths ? 1 : stored / EditTenths;
}
// The health a monster's line reads back as: its points in tenths, but a
// single point stays 1.
constexpr int32_t EditMonsterHealthAsSaved(int32_t stored) {
  return EditMonsterHealthPoints(stored) == 1 ? 1 : EditMonsterHealthPoints(stored) * EditTenths;
}

// Runes, of an item or a type's default, are 24 flags.
constexpr int32_t EditRuneCount = 24;

// The sounds of being hit, from this sound slot of doors and monsters on.
constexpr int EditFirstHitSound = 2;

// The most charge a standard item's line in a dungeon text carries: its
// reader takes 1 to 100, and 0 is written as none.
constexpr int16_t EditItemChargeMost = 100;
