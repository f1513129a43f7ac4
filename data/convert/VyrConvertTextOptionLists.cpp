// The pieces the attribute converters share: option lists matched against
// tables of options, fixed-count value lists, resource lists and the texts
// kept for later resolution.
#include <cstring>

#include "data/convert/ConvertOptionList.h"
#include "data/convert/VyrConvertText.h"
#include "data/VyrDataRecords.h"
#include "support/utilMemory.h"
#include "support/utilTrace.h"

// Splits option text into the shared values array and then either matches the values against a
// table of options or converts a fixed number of them. The splitting step must come first, since
// ApplyOptions, BitmapValues and SoundValues only read what it left in values.
VYR_TRACE_MODULE("VyrConvertTextOptionLists")

namespace {

// The rest of the value after the option's key, or null when it is not that option.
const char* MatchOption(const char* key, const char* value) {
  size_t length = strlen(key);
  // A key ending in a colon is a prefix: FRONT: against FRONT:b12 yields b12. Other keys must
  // equal the whole value and yield an empty rest.
  if (length > 0 && key[length - 1] == ':') {
    return strncmp(value, key, length) == 0 ? value + length : nullptr;
  }
  return strcmp(value, key) == 0 ? value + strlen(value) : nullptr;
}

}  // namespace

void VyrConvertText::ApplyOptions(int count, const ConvertOption* options, size_t optionCount,
                                  const char* unknownMessage) {
  VYR_TRACE(count, static_cast<int>(optionCount));
  // Stops at ConvertValueCount even if count is larger.
  for (int i = 0; i < count && i < ConvertValueCount; ++i) {
    const char* value = values[i];
    bool matched = false;
    for (size_t k = 0; k < optionCount && !matched; ++k) {
      const char* rest = MatchOption(options[k].key, value);
      if (rest == nullptr) continue;
      options[k].apply(rest);
      matched = true;
    }
    // An unknown value does not undo the options already applied.
    if (!matched) ReportCritical(unknownMessage, value);
  }
}

void VyrConvertText::ApplyOptionList(const char* name, const char* token,
                                     const ConvertOption* options, size_t optionCount,
                                     const char* unknownMessage) {
  VYR_TRACE(name, token);
  ApplyOptions(SplitOptionList(name, token), options, optionCount, unknownMessage);
}

// On true the values are ready to read; on false the caller should store nothing.
bool VyrConvertText::SplitExactly(const char* name, const char* token, int count,
                                  const char* message) {
  VYR_TRACE(name, token, count);
  if (CTOptionParseStrings(name, token) == count) return true;
  ReportCritical(message, token);
  return false;
}

void VyrConvertText::IntegersExactly(const char* name, const char* token, int count,
                                     const char* message, int32_t* out) {
  VYR_TRACE(name, token, count);
  // A wrong count leaves out untouched.
  if (!SplitExactly(name, token, count, message)) return;
  for (int i = 0; i < count; ++i) out[i] = CTInteger(values[i]);
}

// The caller must provide room for count entries in out.
void VyrConvertText::BitmapValues(int first, int count, int16_t* out) {
  VYR_TRACE(first, count);
  for (int i = 0; i < count; ++i) out[i] = GetBitmapFromUniqueID(Value(first + i));
}

void VyrConvertText::SoundValues(int first, int count, int16_t* out) {
  VYR_TRACE(first, count);
  for (int i = 0; i < count; ++i) out[i] = GetSoundFromUniqueID(Value(first + i));
}

void VyrConvertText::KeepText(char** held, const char* text) {
  VYR_TRACE(held, text);
  // The old text is freed before the copy, so text must not point into it.
  VYR_FREE(*held, VyrCategoryObject);
  VYR_STRALLOC(*held, text, VyrCategoryObject);
}
