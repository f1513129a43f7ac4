/*
 * Translates object references between catalogue numbers and unique-ID texts, switching on the
 * kind in both directions. Text to number is left to the converter's lookup for that kind; number
 * to text needs only the catalogue, and goes from the record to its unique-ID index to the text.
 */
#include "data/VyrDataObjectRefs.h"

#include "data/convert/VyrConvertText.h"
#include "data/VyrData.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrDataObjectRefs")

namespace {

template <typename Table>
const char* RecordUniqueID(const VyrData& data, const Table& table, int16_t number) {
  // The range test comes first so that -1 or a number past the end never indexes the table: with a
  // count of 5, only 0 to 4 reach the test for an empty slot.
  if (number < 0 || number >= table.count || table.records[number] == nullptr) return "-";
  const int16_t uniqueId = table.records[number]->uniqueId;
  if (uniqueId < 0 || uniqueId >= data.uniqueIds.count) return "-";
  const char* text = data.uniqueIds.texts[uniqueId];
  return text != nullptr ? text : "-";
}

}  // namespace

int16_t ResolveObjectRef(VyrConvertText* converter, ObjectRefKind kind, const char* text) {
  VYR_TRACE(converter, static_cast<int>(kind), text);
  switch (kind) {
    case ObjectRefKind::Bitmap: return converter->GetBitmapFromUniqueID(text);
    case ObjectRefKind::Object: return converter->GetObjectFromUniqueID(text);
    case ObjectRefKind::Method: return converter->GetMethodFromUniqueID(text);
    case ObjectRefKind::Sound: return converter->GetSoundFromUniqueID(text);
    case ObjectRefKind::Action: return converter->GetActionFromUniqueID(text);
    case ObjectRefKind::Wallset: return converter->GetWallsetFromUniqueID(text);
  }
  return -1;
}

// The result is the catalogue's own text or a literal, so the caller must not free it.
const char* ObjectRefUniqueID(const VyrData& data, ObjectRefKind kind, int16_t number) {
  VYR_TRACE(&data, static_cast<int>(kind), number);
  switch (kind) {
    case ObjectRefKind::Bitmap: return RecordUniqueID(data, data.bitmaps, number);
    case ObjectRefKind::Object: return RecordUniqueID(data, data.objects, number);
    case ObjectRefKind::Method: return RecordUniqueID(data, data.methods, number);
    case ObjectRefKind::Sound: return RecordUniqueID(data, data.sounds, number);
    case ObjectRefKind::Action: return RecordUniqueID(data, data.actions, number);
    case ObjectRefKind::Wallset: return RecordUniqueID(data, data.wallsets, number);
  }
  return "-";
}
