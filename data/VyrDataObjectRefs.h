// How object records name the catalogue entries they use: by unique-ID text
// in files, by catalogue number in memory.
#pragma once

#include <cstdint>

class VyrConvertText;
class VyrData;

// The kinds of catalogue entry an object record refers to.
enum class ObjectRefKind { Bitmap, Object, Method, Sound, Action, Wallset };

// The catalogue number of the entry of that kind with this unique ID. "-"
// and "NULL" give -1 silently; any other unknown ID gives -1 with the
// kind's critical message in the converter's error log.
int16_t ResolveObjectRef(VyrConvertText* converter, ObjectRefKind kind, const char* text);

// The unique-ID text of entry `number` of that kind; "-" for -1 and for a
// number that names no entry with a unique ID.
const char* ObjectRefUniqueID(const VyrData& data, ObjectRefKind kind, int16_t number);
