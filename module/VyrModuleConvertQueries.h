// The module's answers to the converters of item lines: the stored size of
// its levels, item numbers through the identifier table that lives while
// the items section is read, and the characters of its pool and party.
#pragma once

#include "data/convert/ConvertModuleQueries.h"

class VyrModule;
class utilHashTable;

class VyrModuleConvertQueries : public ConvertModuleQueries {
 public:
  VyrModuleConvertQueries(VyrModule* module, utilHashTable* identifiers);

  int LevelCount() const override;
  bool LevelSize(int level, uint8_t* width, uint8_t* height) const override;
  // GetItemnoFromIdentifier over the module's item table.
  int16_t ItemNumber(const char* identifier) override;
  bool CharacterPoolIndex(const char* uniqueId, int32_t* poolIndex) const override;

 private:
  VyrModule* module;
  utilHashTable* identifiers;
};
