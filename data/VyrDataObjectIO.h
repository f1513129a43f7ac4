// The binary records of object definitions. A definition is stored as a
// property part (numbers, flags and texts) and a reference part (the
// bitmaps, methods, objects, sounds and wallset it uses, by unique-ID text).
// A list is written as all property parts, then all reference parts, so
// that a reader can create every definition before it resolves references
// to any of them. The writers write the current version; the readers accept
// every version back to the oldest and give absent fields fixed defaults.
#pragma once

#include <cstdint>

#include "data/ObjectDefinition.h"

class utilMemBlock;
class VyrConvertText;
class VyrData;

constexpr int32_t ObjectRecordVersion = 49;
constexpr int32_t ObjectRecordOldestVersion = 22;

// A conversion's object references held as unique-ID texts (null for none).
struct ConversionRefTexts {
  char* newObject;
  char* actionObject1;
  char* actionObject2;
};

// The object references of a module's definition held as unique-ID texts
// until every object of the module exists; the texts are tracked in the
// object category and belong to whoever holds the record.
struct ObjectRefTexts {
  char* bodyParts[ObjectBodyPartCount];
  char* ceilingObject;
  ConversionRefTexts conversions[ObjectConversionCount];
};

// Frees every text of the record and clears its slots.
void FreeObjectRefTexts(ObjectRefTexts* texts);

// The readers return false when the block ends early, holds a count larger
// than the array it fills, or the version is not one they know; the
// definition is then only partly filled and the load must be refused.

// Reads the property part into a definition that already holds its unique-ID
// index; texts are allocated in the object category.
bool RFMO(utilMemBlock& block, ObjectDefinition* definition, int32_t version);

// Reads the reference part, resolving every unique ID through the converter.
// With a side record, object references are kept there as texts instead (and
// their numbers left -1), to be resolved once all objects exist.
bool RFMOR(VyrConvertText* converter, utilMemBlock& block, ObjectDefinition* definition,
           ObjectRefTexts* texts, int32_t version);

// Reads one conversion; with text slots its object references are kept as texts.
bool RFMOC(VyrConvertText* converter, utilMemBlock& block, ConversionRecord* conversion,
           ConversionRefTexts* texts, int32_t version);

void WTMO(utilMemBlock& block, const ObjectDefinition& definition);
void WTMOR(const VyrData& data, utilMemBlock& block, const ObjectDefinition& definition);
void WTMOC(const VyrData& data, utilMemBlock& block, const ConversionRecord& conversion);

// Each writes the unique-ID text of the entry with that number, "-" for -1.
void WTMBitmapNo(const VyrData& data, utilMemBlock& block, int16_t number);
void WTMObjectNo(const VyrData& data, utilMemBlock& block, int16_t number);
void WTMMethodNo(const VyrData& data, utilMemBlock& block, int16_t number);
void WTMSoundNo(const VyrData& data, utilMemBlock& block, int16_t number);
void WTMActionNo(const VyrData& data, utilMemBlock& block, int16_t number);
void WTMWallsetNo(const VyrData& data, utilMemBlock& block, int16_t number);
