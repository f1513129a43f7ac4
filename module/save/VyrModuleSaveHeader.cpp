/*
 * Writes and reads the header block of a module file and that of a saved game. Both share the
 * rating and difficulty fields, whose older storage ReadRatingAndDifficulty brings to the current
 * scale. Fields have no names in the block, so the order in a writer and its reader must change
 * together. Loading a saved game's header also derives the two damage factors from the difficulty.
 */
#include <cstdint>

#include "module/VyrModule.h"
#include "module/save/VyrModuleFile.h"
#include "support/utilText.h"

VYR_TRACE_MODULE("VyrModuleSaveHeader")

namespace {

constexpr int32_t fullDamageFactor = 100;
constexpr int32_t damageFactorRange = 90;
constexpr int32_t highestDifficulty = 1200;

// Rating and difficulty as both header forms store them; false when a halved
// difficulty does not double within the range of the field.
bool ReadRatingAndDifficulty(utilMemBlock& block, int version, bool difficultyOptional,
                             int32_t& rating, int32_t& difficulty) {
  VYR_TRACE(version, difficultyOptional);
  if (StoredIn(VersionedField::HeaderRating, version)) rating = block.ReadInt();
  difficulty = 0;
  // An optional difficulty is read only if the four bytes it needs are left; a shorter block gives
  // 0 and is no failure.
  if (!difficultyOptional || block.GetLength() - block.GetPosition() >= 4) {
    difficulty = block.ReadInt();
  }
  if (!StoredIn(VersionedField::HeaderFullDifficulty, version)) {
    if (difficulty > INT32_MAX / 2 || difficulty < INT32_MIN / 2) return false;
    difficulty *= 2;
  }
  // Must follow the doubling: in a file with neither field, a stored 300 makes both difficulty and
  // rating 600.
  if (!StoredIn(VersionedField::HeaderRating, version)) rating = difficulty;
  return true;
}

template <typename Applies>
void WriteHintFlags(utilMemBlock& block, HintRecord** hints, int32_t count, Applies applies) {
  VYR_TRACE(count);
  block.WriteInt(count);
  for (int32_t i = 0; i < count; ++i) {
    // An empty entry still writes a flag, so flag i belongs to hint i.
    block.WriteBool(hints[i] != nullptr && applies(*hints[i]));
  }
}

}  // namespace

void VyrModule::WriteModuleHeader(utilMemBlock& block) {
  VYR_TRACE(&block);
  block.WriteString(utilTextOrEmpty(name));
  block.WriteInt(questNumber);
  block.WriteInt(rating);
  block.WriteInt(difficulty);
}

void VyrModule::WriteSaveHeader(utilMemBlock& block) {
  VYR_TRACE(&block);
  block.WriteString(utilTextOrEmpty(name));
  block.WriteString(utilTextOrEmpty(saveDescription));
  block.WriteInt(rating);
  block.WriteInt(difficulty);
  WriteHintFlags(block, creatureHints, creatureHintCount,
                 [this](const HintRecord& hint) { return MonsterHintApplies(hint); });
  WriteHintFlags(block, locationHints, locationHintCount,
                 [this](const HintRecord& hint) { return DungeonHintApplies(hint); });
  WriteHintFlags(block, objectHints, objectHintCount,
                 [this](const HintRecord& hint) { return ObjectHintApplies(hint); });
}

bool VyrModule::DIOLRH(utilMemBlock& block, int version) {
  VYR_TRACE(&block, version);
  VYR_FREE(name, VyrCategoryModuleText);
  if (!ReadTextCopy(block, name, VyrCategoryModuleText)) return false;
  questNumber = block.ReadInt();
  return ReadRatingAndDifficulty(block, version, true, rating, difficulty) && !block.Failed();
}

bool VyrModule::DIOLSH(utilMemBlock& block, int version) {
  VYR_TRACE(&block, version);
  // The name comes first and is passed over to reach the description; the module's own name stays
  // as it is.
  block.ReadString();
  VYR_FREE(saveDescription, VyrCategoryModuleText);
  if (!ReadTextCopy(block, saveDescription, VyrCategoryModuleText)) return false;
  // Outside this range the factors would overflow or divide by zero.
  if (!ReadRatingAndDifficulty(block, version, false, rating, difficulty) || block.Failed() ||
      difficulty < 0 || difficulty > highestDifficulty) {
    return false;
  }
  // Difficulty 0 gives 100, 600 gives 100 - 45 = 55 and 1200 gives 10, so the next division never
  // meets zero.
  damageDealtFactor = fullDamageFactor - difficulty * damageFactorRange / highestDifficulty;
  // The reciprocal in percent, rounded down: 100 gives 100, 55 gives 181 and 10 gives 1000.
  damageTakenFactor = fullDamageFactor * fullDamageFactor / damageDealtFactor;
  return !block.Failed();
}
