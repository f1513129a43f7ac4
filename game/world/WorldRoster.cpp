// Stand-ins for the roster, pits and scores: each does nothing and answers none (0, false or
// null), so that their callers link and run until the real rules arrive.
#include "game/world/WorldRoster.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldRoster")

int32_t GetSparePartySlot() {
  VYR_TRACE();
  return 0;
}

void PrepareCharacterFromMirror(int16_t) { VYR_TRACE(); }

void TakeCharacterFromMirror(bool, bool, int32_t) { VYR_TRACE(); }

void ReincarnateAdjustStat(int32_t&, int32_t&, int32_t, int32_t, int32_t) { VYR_TRACE(); }

void AddCharacterToMirror(CharacterRecord*, int16_t, bool) { VYR_TRACE(); }

void FallDownPit() { VYR_TRACE(); }

void MonsterAndPartyOnSameSquare(bool) { VYR_TRACE(); }

bool TryMonsterOnTile(int16_t, uint8_t, uint8_t, uint8_t) {
  VYR_TRACE();
  return false;
}

void CalculateMonstersKilled() { VYR_TRACE(); }

void CalculateSecretsFound() { VYR_TRACE(); }

void CalculateHighScores() { VYR_TRACE(); }
