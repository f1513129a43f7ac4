// Stand-ins for runes and spells: each does nothing and answers none (0, false or
// null), so that their callers link and run until the real rules arrive.
#include "game/world/WorldSpells.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldSpells")

void AddRune(CharacterRecord*, int32_t) { VYR_TRACE(); }

void RemoveRune(CharacterRecord*) { VYR_TRACE(); }

void CastSpell(CharacterRecord*) { VYR_TRACE(); }

SpellDefinition* GetSpellFromRunes(int32_t) {
  VYR_TRACE();
  return nullptr;
}

int32_t GetSpellDifficulty(CharacterRecord*, SpellDefinition*, int32_t, int32_t) {
  VYR_TRACE();
  return 0;
}

bool IsSpellTooDifficult(int32_t) {
  VYR_TRACE();
  return false;
}

void CastSpellMeaningless(CharacterRecord*) { VYR_TRACE(); }

void CastSpellSuppressed(CharacterRecord*) { VYR_TRACE(); }

void CastSpellFailed(CharacterRecord*, SpellDefinition*, int32_t, int32_t, int32_t) { VYR_TRACE(); }

void CastSpellSuccess(CharacterRecord*, SpellDefinition*, int32_t, int32_t, int32_t) {
  VYR_TRACE();
}

void CastSpellFailedExp(CharacterRecord*, SpellDefinition*, int32_t, int32_t, int32_t) {
  VYR_TRACE();
}

void CastSpellSuccessExp(CharacterRecord*, SpellDefinition*, int32_t, int32_t, int32_t) {
  VYR_TRACE();
}

void CastSpellFailedMessage(CharacterRecord*, SpellDefinition*) { VYR_TRACE(); }
