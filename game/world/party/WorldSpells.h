// Runes and spells: entering and removing runes, and casting the entered
// sequence with its difficulty, failure and success.
#pragma once

#include <cstdint>

struct CharacterRecord;
struct SpellDefinition;

// rune: 1 to 6 of the next set.
void AddRune(CharacterRecord* member, int32_t rune);
void RemoveRune(CharacterRecord* member);
void CastSpell(CharacterRecord* member);
// The first spell of the catalogue with the key and an action; null for none.
SpellDefinition* GetSpellFromRunes(int32_t key);
int32_t GetSpellDifficulty(CharacterRecord* member, SpellDefinition* spell, int32_t powerRune,
                           int32_t furtherRunes);
bool IsSpellTooDifficult(int32_t difficulty);
void CastSpellMeaningless(CharacterRecord* member);
void CastSpellSuppressed(CharacterRecord* member);
void CastSpellFailed(CharacterRecord* member, SpellDefinition* spell, int32_t powerRune,
                     int32_t furtherRunes, int32_t difficulty);
void CastSpellSuccess(CharacterRecord* member, SpellDefinition* spell, int32_t powerRune,
                      int32_t furtherRunes, int32_t difficulty);
void CastSpellFailedExp(CharacterRecord* member, SpellDefinition* spell, int32_t powerRune,
                        int32_t furtherRunes, int32_t difficulty);
void CastSpellSuccessExp(CharacterRecord* member, SpellDefinition* spell, int32_t powerRune,
                         int32_t furtherRunes, int32_t spellPower);
void CastSpellFailedMessage(CharacterRecord* member, SpellDefinition* spell);
