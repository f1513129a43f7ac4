// Attribute syntax of the dungeon text: NAME....=(value,value,...), split
// into the converter's value buffers.
#include <cstring>
#include <string>

#include "data/convert/VyrConvertText.h"
#include "support/utilTrace.h"

// Splits one attribute token into the shared values buffers that the rest of the converter reads.
// AttributeList checks the form and finds the text between the brackets, SplitValues cuts it at
// the commas, and the caller reads as many buffers as the returned count says. Each split first
// empties all the buffers, so a caller must take what it needs before it parses another token.
// CTOptionString goes another way: it hands out the whole bracket text through workBuffer and
// leaves values alone.
VYR_TRACE_MODULE("VyrConvertTextOptions")

namespace {

constexpr const char* messageMalformedAttribute =
    "Attribute identifier \"%s\" not supported. Expecting string of form %s=(xxxx).";
constexpr const char* messageTooManyValues =
    "String \"%s\" not supported. Expecting 1 to 16 comma delimited values.";
constexpr const char* messageDuplicateOption = "Found duplicate parameter \"%s\". Was this intended?";

constexpr const char* malformedString = "NULL_STRING";

// The text between the brackets of NAME....=(...), or null when the token
// is not of that form.
const char* AttributeList(const char* name, const char* token, size_t* length) {
  size_t nameLength = strlen(name);
  if (strncmp(token, name, nameLength) != 0) return nullptr;
  const char* p = token + nameLength;
  while (*p == '.') ++p;
  if (p[0] != '=' || p[1] != '(') return nullptr;
  const char* list = p + 2;
  size_t rest = strlen(list);
  // An empty rest has to be ruled out first, or rest - 1 would wrap. Only the last character is
  // tested, so brackets inside the list stay part of it.
  if (rest == 0 || list[rest - 1] != ')') return nullptr;
  *length = rest - 1;
  return list;
}

// The part of a value before its first ':', or all of it.
size_t KeyLength(const char* value) {
  const char* colon = strchr(value, ':');
  return colon != nullptr ? static_cast<size_t>(colon - value) : strlen(value);
}

}  // namespace

bool VyrConvertText::CTMatchIdentifier(const char* name, const char* token) {
  VYR_TRACE(name, token);
  size_t nameLength = strlen(name);
  if (strncmp(token, name, nameLength) != 0) return false;
  char next = token[nameLength];
  // The character after the name must end it, so a longer identifier that merely starts with name
  // does not match. The brackets are not looked at here.
  return next == '.' || next == '=';
}

const char* VyrConvertText::Value(int index) const {
  VYR_TRACE(index);
  if (index < 0 || index >= ConvertValueCount) return "";
  return values[index];
}

// Returns how many buffers were filled; limit must not exceed ConvertValueCount. A run of commas
// after a value counts as one, so A,,B gives 2 values, but a comma at the very end adds an empty
// one: A, gives 2 as well.
int VyrConvertText::SplitValues(const char* list, size_t length, int limit, bool trim,
                                bool* overflow) {
  VYR_TRACE(list, static_cast<int>(length), limit, trim);
  for (int i = 0; i < ConvertValueCount; ++i) values[i][0] = '\0';
  *overflow = false;
  if (length == 0) return 0;
  size_t start = 0;
  int count = 0;
  for (;;) {
    if (count == limit) {
      *overflow = true;
      return count;
    }
    size_t end = start;
    while (end < length && list[end] != ',') ++end;
    size_t first = start;
    size_t last = end;
    if (trim) {
      while (first < last && list[first] == ' ') ++first;
      while (last > first && list[last - 1] == ' ') --last;
    }
    size_t copied = last - first;
    // A value longer than its buffer is cut, keeping room for the terminating zero.
    if (copied > ConvertBufferSize - 1) copied = ConvertBufferSize - 1;
    memcpy(values[count], list + first, copied);
    values[count][copied] = '\0';
    ++count;
    if (end == length) return count;
    // A value that ended where it began (a comma right after the opening
    // bracket) does not move on, so the list fills with empty values and
    // is reported as too long.
    if (end == start) continue;
    start = end + 1;
    while (start < length && list[start] == ',') ++start;
  }
}

int VyrConvertText::CTOptionParseStrings(const char* name, const char* token) {
  VYR_TRACE(name, token);
  size_t length = 0;
  const char* list = AttributeList(name, token, &length);
  if (list == nullptr) {
    for (int i = 0; i < ConvertValueCount; ++i) values[i][0] = '\0';
    ReportCritical(messageMalformedAttribute, token, name);
    return 0;
  }
  bool overflow = false;
  int count = SplitValues(list, length, ConvertValueCount, true, &overflow);
  // The values that fitted stay in the buffers and are still counted, so the caller sees 16 here,
  // not 0.
  if (overflow) ReportCritical(messageTooManyValues, token);
  return count;
}

const char* VyrConvertText::CTOptionString(const char* name, const char* token) {
  VYR_TRACE(name, token);
  size_t length = 0;
  const char* list = AttributeList(name, token, &length);
  if (list == nullptr) {
    ReportCritical(messageMalformedAttribute, token, name);
    return malformedString;
  }
  if (length > ConvertBufferSize - 1) length = ConvertBufferSize - 1;
  memcpy(workBuffer, list, length);
  workBuffer[length] = '\0';
  return workBuffer;
}

void VyrConvertText::CTCheckForDuplicates(int count) {
  VYR_TRACE(count);
  if (count > ConvertValueCount) count = ConvertValueCount;
  for (int i = 0; i < count; ++i) {
    size_t keyLength = KeyLength(values[i]);
    for (int j = i + 1; j < count; ++j) {
      // Comparing the lengths first keeps BITMAP from matching BITMAPS. SOUND:A and SOUND:B share
      // the key SOUND and are warned about. Each pair is tested, so a key given three times brings
      // three warnings.
      if (KeyLength(values[j]) == keyLength && strncmp(values[i], values[j], keyLength) == 0) {
        ReportWarning(messageDuplicateOption, std::string(values[i], keyLength).c_str());
      }
    }
  }
}
