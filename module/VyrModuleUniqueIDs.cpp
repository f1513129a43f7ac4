/*
 * Maps unique-ID texts to character numbers and, the other way, records to their texts. The first
 * direction is a linear search of the module's characters. The second copies text into a buffer
 * the caller owns, and the methods that take a number fetch the record from its table in the data
 * before joining the same copying path.
 */
#include <cstdio>
#include <cstring>

#include "data/VyrData.h"
#include "module/VyrModule.h"
#include "module/save/VyrModuleFile.h"

VYR_TRACE_MODULE("VyrModuleUniqueIDs")

namespace {

constexpr const char* messageCharacterNotFound = "Character not found - %s";
constexpr const char* messageCharacterInParty =
    "Character is already in party and may not be used elsewhere.";

// GetCharFromUniqueID fails quietly on both texts, so the "NULL" that CopyIDOf writes for a
// missing record can be read back without an error.
constexpr const char* noneNull = "NULL";
constexpr const char* noneMinus = "-";

// Copies the text unchanged (a percent sign stays one), cut to the buffer.
char* CopyInto(char* buffer, size_t size, const char* text) {
  // Past this check there is room for the terminator, so the copy is always terminated: with size
  // 5, "Sword" becomes "Swor".
  if (buffer == nullptr || size == 0) return buffer;
  snprintf(buffer, size, "%s", text);
  return buffer;
}

// The record's unique-ID text into the buffer; "NULL" for no record and for
// a record without a unique ID.
template <typename Record>
char* CopyIDOf(const VyrData& data, char* buffer, size_t size, const Record* record) {
  const char* id = record != nullptr ? RegistryText(data, record->uniqueId) : nullptr;
  return CopyInto(buffer, size, id != nullptr ? id : noneNull);
}

}  // namespace

const char* VyrModule::UniqueIDText(int16_t uniqueId) const {
  VYR_TRACE(uniqueId);
  return RegistryText(*data, uniqueId);
}

// Returns the index of the first character whose ID matches exactly, case included. Index 0 is a
// valid result, so test for -1. The report flag affects only the log, not the result.
int16_t VyrModule::GetCharFromUniqueID(const char* text, bool report) {
  VYR_TRACE(text, report);
  if (text == nullptr) return -1;
  auto named = [this, text](const CharacterRecord* character) {
    if (character == nullptr || character->uniqueId == -1) return false;
    const char* id = UniqueIDText(character->uniqueId);
    return id != nullptr && strcmp(id, text) == 0;
  };
  if (characters != nullptr) {
    for (int i = 0; i < characterCount; ++i) {
      if (named(characters[i])) return static_cast<int16_t>(i);
    }
  }
  if (report && strcmp(text, noneNull) != 0 && strcmp(text, noneMinus) != 0) {
    ReportCritical(messageCharacterNotFound, text);
    // This search only explains the failure: a character found in the party still gives -1.
    for (const CharacterRecord* member : party.members) {
      if (named(member)) {
        WriteToErrorLogCritical(messageCharacterInParty);
        break;
      }
    }
  }
  return -1;
}

char* VyrModule::SMTGetSafeSound(char* buffer, size_t size, const SoundDefinition* sound) const {
  VYR_TRACE(buffer, sound);
  return CopyIDOf(*data, buffer, size, sound);
}

char* VyrModule::SMTGetSafeBitmap(char* buffer, size_t size, const BitmapDefinition* bitmap) const {
  VYR_TRACE(buffer, bitmap);
  return CopyIDOf(*data, buffer, size, bitmap);
}

char* VyrModule::SMTGetSafeBitmapNo(char* buffer, size_t size, int16_t number) const {
  VYR_TRACE(buffer, number);
  return CopyIDOf(*data, buffer, size, TableRecord(data->bitmaps, number));
}

char* VyrModule::SMTGetSafeObjectNo(char* buffer, size_t size, int16_t number) const {
  VYR_TRACE(buffer, number);
  return CopyIDOf(*data, buffer, size, TableRecord(data->objects, number));
}

char* VyrModule::SMTGetSafeWallsetNo(char* buffer, size_t size, int16_t number) const {
  VYR_TRACE(buffer, number);
  return CopyIDOf(*data, buffer, size, TableRecord(data->wallsets, number));
}

char* VyrModule::SMTGetSafeMethodNo(char* buffer, size_t size, int16_t number) const {
  VYR_TRACE(buffer, number);
  return CopyIDOf(*data, buffer, size, TableRecord(data->methods, number));
}
