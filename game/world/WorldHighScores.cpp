// The figures of a finished game: the monsters still alive, the secrets
// found, each member's scores and the hall of fame.
#include <algorithm>
#include <cstdint>
#include <string>

#include "data/ObjectRoles.h"
#include "game/world/WorldNumbers.h"
#include "game/world/party/WorldRoster.h"
#include "game/world/WorldState.h"
#include "game/world/WorldStats.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilMaths.h"
#include "support/utilMemory.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldHighScores")

namespace {

constexpr int32_t SecondsPerWaterPoint = 5;
constexpr size_t MethodNameCapacity = 64;

// The data test also serves the callers: SecretNumber and SecretItemFound read the floor data
// without testing it.
bool IsSecret(const VyrModule& module, int16_t item) {
  const ItemRecord& record = module.items[item];
  return record.object != -1 && record.data != nullptr &&
         HasRole(GameData, module.ItemObject(item), ObjectRole::Secret);
}

// The secret number of a secret floor item.
int32_t SecretNumber(const ItemRecord& record) { return record.Floor()->strength; }

// One score part: the class tally scaled by the difficulty and the secrets.
int64_t ScaledScore(int64_t difficulty, int32_t tally, int64_t secrets) {
  // Each division drops its fraction before the next step. With Percent at 100, difficulty 150,
  // tally 333 and secrets 125 give 49950 / 100 = 499, then 62375 / 100 = 623.
  return difficulty * tally / Percent * secrets / Percent;
}

// Difficulty and secrets scale the class tallies only. Damage, steps and play time come off
// afterwards in full, so a part can fall below zero. Play time costs whole points: 17 seconds take
// 3.
void ComputeScores(CharacterRecord& member, const PartyRecord& party, int64_t difficulty,
                   int64_t secrets) {
  const int32_t* t = member.scoreInputs;
  const int64_t parts[ScorePartCount] = {
      ScaledScore(difficulty, t[TallyFighter], secrets) - t[TallyPhysicalDamage],
      ScaledScore(difficulty, t[TallyNinja], secrets) - party.steps - t[TallyAirDeduction],
      ScaledScore(difficulty, t[TallyWizard], secrets) - t[TallyMagicFireDamage],
      ScaledScore(difficulty, t[TallyPriest], secrets) -
          party.secondsPlayed / SecondsPerWaterPoint - t[TallyWaterDeduction],
  };
  int64_t total = 0;
  for (int part = 0; part < ScorePartCount; ++part) {
    // The total adds the clamped parts, not the raw ones, so it agrees with what the member
    // stores.
    member.scoreParts[part] = utilSaturate(parts[part]);
    total += member.scoreParts[part];
  }
  member.scoreTotal = utilSaturate(total);
}

// Frees the old text before copying the new, so value must not point into text.
void SetText(char*& text, const char* value) {
  VYR_FREE(text, VyrCategoryModuleText);
  VYR_STRALLOC(text, value, VyrCategoryModuleText);
}

void FreeEntryTexts(HighScoreEntry& entry) {
  VYR_FREE(entry.name, VyrCategoryModuleText);
  for (char*& method : entry.methodNames) VYR_FREE(method, VyrCategoryModuleText);
}

// Enters the member's total above the first entry it reaches; false when
// every entry is higher.
bool EnterInHallOfFame(VyrModule& module, const CharacterRecord& member, int32_t secretsPercent) {
  HighScoreEntry* hall = module.highScores;
  // The hall runs from high to low, and a tie goes above the older entry: 700 against 900, 700,
  // 600 takes place 1.
  int place = 0;
  while (place < HighScoreCount && hall[place].score > member.scoreTotal) ++place;
  if (place == HighScoreCount) return false;
  VYR_TRACE(place, member.scoreTotal);
  // The last entry drops out; its texts are freed before the shift overwrites the pointers to
  // them.
  FreeEntryTexts(hall[HighScoreCount - 1]);
  for (int i = HighScoreCount - 1; i > place; --i) hall[i] = hall[i - 1];
  HighScoreEntry& entry = hall[place];
  // After a shift this slot still holds the text pointers that now belong to the entry below. They
  // are cleared without freeing, or SetText would free texts still in use.
  entry = HighScoreEntry{};
  const std::string name = std::string(utilTextOrEmpty(member.name)) + " " +
                           (utilTextOrEmpty(member.title));
  SetText(entry.name, name.c_str());
  for (int i = 0; i < HighScoreMethodNameCount; ++i) {
    char method[MethodNameCapacity];
    SetText(entry.methodNames[i], module.SMTGetSafeMethodNo(method, sizeof method,
                                                            member.methods[i]));
  }
  const PartyRecord& party = module.party;
  entry.score = member.scoreTotal;
  entry.gameId = party.gameId;
  entry.scoreFactor = party.scoreFactor;
  entry.secretsPercent = secretsPercent;
  std::copy(std::begin(member.scoreInputs), std::end(member.scoreInputs),
            std::begin(entry.scoreInputs));
  entry.steps = party.steps;
  entry.secondsPlayed = party.secondsPlayed;
  return true;
}

}  // namespace

void CalculateMonstersKilled() {
  VYR_TRACE();
  VyrModule* module = GameModule;
  if (module == nullptr) return;
  for (MonsterStat* node = module->party.monsterStats; node != nullptr; node = node->next) {
    node->gameValue = 0;
  }
  // Item 0 means no item, so the walk starts at 1. Going through the table finds monsters without
  // walking the tiles.
  for (int16_t item = 1; item < ItemTableSize; ++item) {
    ObjectDefinition* type = module->ItemObject(item);
    if (type != nullptr && type->kind == ObjectKindMonster) StatsMonsterAddAlive(type);
  }
}

// Has to run before CalculateHighScores, which takes its secrets percentage from the two counts
// set here.
void CalculateSecretsFound() {
  VYR_TRACE();
  VyrModule* module = GameModule;
  FreeSecretItemList();
  Roster.SecretCount = 0;
  Roster.SecretsFoundCount = 0;
  if (module == nullptr) return;
  for (int16_t item = 1; item < ItemTableSize; ++item) {
    if (!IsSecret(*module, item)) continue;
    ++Roster.SecretCount;
    if (SecretItemFound(module->items[item])) ++Roster.SecretsFoundCount;
  }
  if (Roster.SecretCount == 0) return;
  // The list points into the item table and owns no records. If the allocation fails, the counts
  // stay set with no list behind them.
  VYR_MALLOC(Roster.SecretItemList, sizeof(ItemRecord*) * Roster.SecretCount, VyrCategoryQueue);
  if (Roster.SecretItemList == nullptr) return;
  ItemRecord** list = Roster.SecretItemList;
  int32_t count = 0;
  for (int16_t item = 1; item < ItemTableSize && count < Roster.SecretCount; ++item) {
    if (IsSecret(*module, item)) list[count++] = &module->items[item];
  }
  // A stable exchange sort by secret number: equal numbers keep table order.
  for (int32_t pass = 0; pass + 1 < count; ++pass) {
    for (int32_t i = 0; i + 1 < count - pass; ++i) {
      if (SecretNumber(*list[i]) > SecretNumber(*list[i + 1])) std::swap(list[i], list[i + 1]);
    }
  }
}

void CalculateHighScores() {
  VYR_TRACE();
  VyrModule* module = GameModule;
  if (module == nullptr) return;
  PartyRecord& party = module->party;
  bool known = false;
  // Settled once before the loop, so that several members of one party can enter, while a repeated
  // call for a game already in the hall enters none.
  for (const HighScoreEntry& entry : module->highScores) known = known || entry.gameId == party.gameId;
  Roster.HallOfFameChanged = false;
  const int64_t factor = party.scoreFactor;
  // The factor counts squared: 150 gives 225, 50 gives 25.
  const int64_t difficulty = factor * factor / Percent;
  const bool won = World.EndGameResult == EndGameWon;
  int32_t secretsPercent = 0;
  int64_t secrets = Percent;
  if (won) {
    secretsPercent = Roster.SecretCount > 0
                         ? static_cast<int32_t>(int64_t{Roster.SecretsFoundCount} * Percent /
                                                Roster.SecretCount)
                         : 0;
    // The bonus is squared too: 3 of 4 secrets are 75 percent, and 5625 / 100 + 100 gives 156.
    // Without a win it stays at 100.
    secrets = int64_t{secretsPercent} * secretsPercent / Percent + Percent;
  }
  for (CharacterRecord* member : party.members) {
    if (member == nullptr) continue;
    ComputeScores(*member, party, difficulty, secrets);
    if (!known && won && EnterInHallOfFame(*module, *member, secretsPercent)) {
      Roster.HallOfFameChanged = true;
    }
  }
}

// The record must have floor data; CalculateSecretsFound makes sure of it through IsSecret.
bool SecretItemFound(const ItemRecord& record) { return record.Floor()->subState == 1; }

void FreeSecretItemList() {
  VYR_TRACE();
  VYR_FREE(Roster.SecretItemList, VyrCategoryQueue);
}
