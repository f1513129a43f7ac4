// What the section parsers of the dungeon text share: formatted messages,
// owned texts, the keyed-section reader and the bounded list a section
// collects its entries in.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "data/convert/VyrConvertText.h"
#include "module/VyrModule.h"
#include "support/utilMemory.h"

class utilFileConfig;

constexpr const char* wordAdd = "ADD";

// Whether the token begins with the key.
inline bool Begins(const char* token, const char* key) {
  return strncmp(token, key, strlen(key)) == 0;
}

// A tracked copy of the text, or null for none.
char* ParseCopyText(const char* text, utilMemoryCategory category);

// Formats a message (the dungeon's texts go in as arguments, never as the
// format) and logs it.
void ParseCritical(VyrModule* module, const char* format, ...) __attribute__((format(printf, 2, 3)));
void ParseWarning(VyrModule* module, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Replaces an owned text with a tracked copy of text.
void ParseSetText(char*& field, const char* text, utilMemoryCategory category);

// True when the section's flag is already set, after logging
// "<prefix> already defined.".
bool ParseAlreadyDefined(VyrModule* module, int section, const char* prefix);

// A section of KEY=(value) lines in any order. Each line's token is matched
// against the keys in order (the key followed by '.' or '='); the handler
// reads the value of key index. A token matching no key is logged as
// "<prefix> option "token" not supported.". After the body every key not
// read is logged as "<prefix> option "name" not found.", in key order, where
// the name is reportNames[i] (keys[i] when null); consecutive keys with the
// same report name are one group, found when any of them was read. The
// caller checks and sets the section flag.
template <typename Handler>
void ParseKeyedSection(VyrModule* module, utilFileConfig* reader, const char* prefix,
                       const char* const* keys, const char* const* reportNames, int count,
                       Handler handler);

// Reads the first token of a line that must be "ADD"; any other word is
// reported and the line read as an ADD all the same.
void ParseReadAddWord(VyrModule* module, utilFileConfig* reader);

// Reads lines until the end of the section, dropping them.
void ParseSkipSection(VyrModule* module, utilFileConfig* reader);

// True while a section holding count entries has room for one more (at
// most SectionEntryCapacity). Otherwise logs one critical error naming the
// section and the first line that does not fit, drops the rest of the
// section and answers false.
bool ParseRoomForEntry(VyrModule* module, utilFileConfig* reader, const char* prefix, int count);

// A tracked array of count + 1 pointers (the extra one null) holding the
// entries; null entries are kept.
template <typename T>
T** ParseMoveToArray(const std::vector<T*>& entries, utilMemoryCategory category,
                     const char* module, const char* function, int line) {
  T** array = nullptr;
  utilMallocTyped(array, sizeof(T*) * (entries.size() + 1), category, module, function, line);
  for (size_t i = 0; i < entries.size(); ++i) array[i] = entries[i];
  array[entries.size()] = nullptr;
  return array;
}
#define PARSE_MOVE_TO_ARRAY(entries, category) \
  ParseMoveToArray(entries, category, vyrTraceModuleName, __func__, __LINE__)

// --- Implementation of the keyed-section reader ---------------------------------

void ParseReportUnsupported(VyrModule* module, const char* prefix, const char* token);
void ParseReportKeys(VyrModule* module, const char* prefix, const char* const* keys,
                     const char* const* reportNames, const std::vector<bool>& found);

template <typename Handler>
void ParseKeyedSection(VyrModule* module, utilFileConfig* reader, const char* prefix,
                       const char* const* keys, const char* const* reportNames, int count,
                       Handler handler) {
  VyrConvertText* converter = module->converter;
  std::vector<bool> found(static_cast<size_t>(count), false);
  while (!converter->IsEndOfSection(reader)) {
    const char* token = converter->GetNextLineString(reader);
    int index = 0;
    while (index < count && !converter->CTMatchIdentifier(keys[index], token)) ++index;
    if (index == count) {
      ParseReportUnsupported(module, prefix, token);
      continue;
    }
    handler(index, token);
    found[static_cast<size_t>(index)] = true;
  }
  ParseReportKeys(module, prefix, keys, reportNames, found);
}
