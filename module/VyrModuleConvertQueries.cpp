/*
 * Answers each question by looking at the module as it stands at that moment, keeping no copies,
 * so a level or character added later is seen by the next call. It holds two borrowed pointers,
 * which must outlive the object.
 */
#include "module/VyrModuleConvertQueries.h"

#include <cstring>

#include "data/convert/VyrConvertText.h"
#include "data/VyrData.h"
#include "module/VyrModule.h"

VYR_TRACE_MODULE("VyrModuleConvertQueries")

// The converters fill the module's records with lists of these lengths.
static_assert(ConvertTargetCount == TriggerTargetCount, "trigger targets");
static_assert(ConvertCarriedCount == MonsterCarriedCount, "carried items");

VyrModuleConvertQueries::VyrModuleConvertQueries(VyrModule* owner, utilHashTable* table)
    : module(owner), identifiers(table) {
  VYR_TRACE(owner, table);
}

int VyrModuleConvertQueries::LevelCount() const {
  VYR_TRACE();
  return module->levelCount;
}

bool VyrModuleConvertQueries::LevelSize(int level, uint8_t* width, uint8_t* height) const {
  VYR_TRACE(level);
  // Levels may be asked for before their array or record exists; the answer is then false and the
  // two outputs keep what they held.
  if (level < 0 || level >= module->levelCount || module->levels == nullptr) return false;
  const LevelRecord* record = module->levels[level];
  if (record == nullptr) return false;
  *width = record->width;
  *height = record->height;
  return true;
}

int16_t VyrModuleConvertQueries::ItemNumber(const char* identifier) {
  VYR_TRACE(identifier);
  return GetItemnoFromIdentifier(module->data->converter, identifiers, module->items,
                                 module->lastIdentifierSlot, identifier);
}

namespace {

// The character exists and its unique ID reads as text.
bool HasUniqueID(const VyrData& data, const CharacterRecord* character, const char* text) {
  if (character == nullptr) return false;
  int16_t id = character->uniqueId;
  // The number is checked before it indexes the table of texts, and the text found may itself be
  // null.
  if (id < 0 || id >= data.uniqueIds.count) return false;
  const char* own = data.uniqueIds.texts[id];
  return own != nullptr && strcmp(own, text) == 0;
}

}  // namespace

// Searches the pool first and the party second, so a pool character wins when both carry the ID.
// The output is written only on success.
bool VyrModuleConvertQueries::CharacterPoolIndex(const char* uniqueId, int32_t* poolIndex) const {
  VYR_TRACE(uniqueId);
  const VyrData& data = *module->data;
  // The null test sits in the loop condition, so a module without a pool goes straight on to the
  // party.
  for (int i = 0; module->characters != nullptr && i < module->characterCount; ++i) {
    if (!HasUniqueID(data, module->characters[i], uniqueId)) continue;
    *poolIndex = module->characters[i]->poolIndex;
    return true;
  }
  // Empty party slots are null and are passed over by HasUniqueID.
  for (const CharacterRecord* member : module->party.members) {
    if (!HasUniqueID(data, member, uniqueId)) continue;
    *poolIndex = member->poolIndex;
    return true;
  }
  return false;
}
