/*
 * Turns an item identifier into its number, giving a new identifier a free slot of items and
 * entering it in the hash table; NULL and 0 give 0, and a full item table logs a critical error
 * and gives -1.
 */
#include <cstdio>
#include <cstring>

#include "data/convert/VyrConvertText.h"
#include "module/VyrModule.h"
#include "support/utilHashTable.h"

VYR_TRACE_MODULE("VyrModuleIdentifiers")

int16_t GetItemnoFromIdentifier(VyrConvertText* converter, utilHashTable* table,
                                ItemRecord* items, int16_t& lastIdentifierSlot,
                                const char* identifier) {
  VYR_TRACE(converter, table, items, lastIdentifierSlot, identifier);
  if (strcmp(identifier, "NULL") == 0 || strcmp(identifier, "0") == 0) return 0;

  // The probe ends at an empty slot (0), where a new number is stored. A
  // probe that meets no empty slot has walked the whole table.
  const size_t length = strlen(identifier);
  int32_t candidate = table->IsKeyInTable(identifier, length);
  for (uint32_t probes = 1; candidate != 0; ++probes) {
    // The probe can meet other identifiers' numbers, so the text decides; the range and null tests
    // have to come before the index and strcmp.
    if (candidate > 0 && candidate < ItemTableSize && items[candidate].identifier != nullptr &&
        strcmp(items[candidate].identifier, identifier) == 0) {
      return static_cast<int16_t>(candidate);
    }
    if (probes >= table->GetSize()) break;
    candidate = table->GetNextValue();
  }

  for (int slot = lastIdentifierSlot + 1; slot < ItemTableSize; ++slot) {
    if (items[slot].identifier != nullptr) continue;
    VYR_STRALLOC(items[slot].identifier, identifier, VyrCategoryItemData);
    // Advances by one even when taken slots were skipped: the slot after the old value is filled
    // either way, so no free one is passed over.
    ++lastIdentifierSlot;
    if (candidate == 0) table->AddValue(slot);
    return static_cast<int16_t>(slot);
  }

  char message[128];
  snprintf(message, sizeof message,
           "Too many items specified. Expecting a total of %i or fewer.", ItemTableSize);
  converter->WriteToErrorLogCritical(message);
  return -1;
}
