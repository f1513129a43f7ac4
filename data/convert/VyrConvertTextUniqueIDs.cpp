// The catalogue number of a resource named by its unique ID, each kind
// reported by its own message when the ID names none.
#include <cstring>

#include "data/UniqueIDTable.h"
#include "data/VyrData.h"
#include "data/convert/ConvertTextWords.h"
#include "data/convert/VyrConvertText.h"
#include "support/utilTrace.h"

// Turns a unique ID written as text into the catalogue number of the resource carrying it, or -1
// when there is none. Seven kinds go through LookUpCached, which gets a number for the text from
// GetUIDFromString and lets FindRecord resolve it against that kind's records; wallsets compare
// the text with their slots directly instead. The number cache in data->uniqueIds is shared by
// those seven kinds, so an entry is a hint to check against the records, not an answer.
VYR_TRACE_MODULE("VyrConvertTextUniqueIDs")

namespace {

constexpr const char* messageBitmapNotFound = "Bitmap not found - %s";
constexpr const char* messageTileNotFound = "Tile not found - %s";
constexpr const char* messageObjectNotFound = "Object not found - %s";
constexpr const char* messageMethodNotFound = "Method not found - %s";
constexpr const char* messageSoundNotFound = "Sound not found - %s";
constexpr const char* messageSpellNotFound = "Spell not found - %s";
constexpr const char* messageActionNotFound = "Action not found - %s";
constexpr const char* messageWallsetNotFound = "Wallset not found - %s";

// The cached lookup shared by the seven resource kinds.
template <typename Record, int Capacity>
int16_t FindRecord(UniqueIDTable& table, const VyrDataTable<Record, Capacity>& records,
                   int16_t uniqueId) {
  if (uniqueId < 0) return -1;
  // The entry may have been written for another kind, so it counts only if this kind's record at
  // that number carries the same ID. If a bitmap lookup left 5 and the sound with that ID is
  // number 2, sound 5 fails the test and the scan stores 2.
  int cached = table.numberCache[uniqueId];
  if (cached >= 0 && cached < records.count && records.records[cached] != nullptr &&
      records.records[cached]->uniqueId == uniqueId) {
    return static_cast<int16_t>(cached);
  }
  // The lowest number wins if two records share an ID. A miss is not cached, so repeating it costs
  // a full scan again.
  for (int i = 0; i < records.count; ++i) {
    if (records.records[i] != nullptr && records.records[i]->uniqueId == uniqueId) {
      table.numberCache[uniqueId] = static_cast<int16_t>(i);
      return static_cast<int16_t>(i);
    }
  }
  return -1;
}

}  // namespace

template <typename Table>
int16_t VyrConvertText::LookUpCached(const char* text, Table& records, const char* notFound) {
  VYR_TRACE(text, notFound);
  // Comes before the lookup because strcmp needs a non-null string, and because these two cases
  // mean no resource and return without a message.
  if (text == nullptr || strcmp(text, noneMinus) == 0) return -1;
  int16_t number = FindRecord(data->uniqueIds, records, GetUIDFromString(text));
  // "NULL" is tested after the lookup, so a resource registered as NULL is found.
  if (number < 0 && strcmp(text, noneNull) != 0) ReportCritical(notFound, text);
  return number;
}

int16_t VyrConvertText::GetBitmapFromUniqueID(const char* text) {
  VYR_TRACE(text);
  return LookUpCached(text, data->bitmaps, messageBitmapNotFound);
}

int16_t VyrConvertText::GetTileFromUniqueID(const char* text) {
  VYR_TRACE(text);
  return LookUpCached(text, data->tiles, messageTileNotFound);
}

int16_t VyrConvertText::GetObjectFromUniqueID(const char* text) {
  VYR_TRACE(text);
  return LookUpCached(text, data->objects, messageObjectNotFound);
}

int16_t VyrConvertText::GetMethodFromUniqueID(const char* text) {
  VYR_TRACE(text);
  return LookUpCached(text, data->methods, messageMethodNotFound);
}

int16_t VyrConvertText::GetSoundFromUniqueID(const char* text) {
  VYR_TRACE(text);
  return LookUpCached(text, data->sounds, messageSoundNotFound);
}

int16_t VyrConvertText::GetSpellFromUniqueID(const char* text) {
  VYR_TRACE(text);
  return LookUpCached(text, data->spells, messageSpellNotFound);
}

int16_t VyrConvertText::GetActionFromUniqueID(const char* text) {
  VYR_TRACE(text);
  return LookUpCached(text, data->actions, messageActionNotFound);
}

int16_t VyrConvertText::GetWallsetFromUniqueID(const char* text) {
  VYR_TRACE(text);
  if (text == nullptr || strcmp(text, noneMinus) == 0) return -1;
  const UniqueIDTable& table = data->uniqueIds;
  const auto& wallsets = data->wallsets;
  for (int i = 0; i < wallsets.count; ++i) {
    const WallsetDefinition* wallset = wallsets.records[i];
    // The ID is checked against the table's bounds before it is used as a slot; a wallset outside
    // them is skipped and cannot match.
    if (wallset == nullptr || wallset->uniqueId < 0 || wallset->uniqueId >= table.count) continue;
    if (UniqueIDSlotEquals(table, wallset->uniqueId, text)) return static_cast<int16_t>(i);
  }
  if (strcmp(text, noneNull) != 0) ReportCritical(messageWallsetNotFound, text);
  return -1;
}
