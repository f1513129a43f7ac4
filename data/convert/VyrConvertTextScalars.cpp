// Single numbers of the dungeon text: each must be written in the number's
// own form; a text that is not is reported and its parsed value still used.
#include <cstring>
#include <string>

#include "data/convert/VyrConvertText.h"
#include "data/convert/VyrConvertTextNumbers.h"
#include "support/utilTrace.h"

// Reads numbers by converting the text, printing the result back and comparing the two, so that
// trailing letters or an unusual form show up as a difference. The Read methods return whether the
// text was accepted and the CT methods built on them drop that answer, but both hand back the
// parsed value after a report. The range methods add a check and a clamp on top. The CTOption
// methods first split an attribute through SplitSingleValue and then read values[0].
VYR_TRACE_MODULE("VyrConvertTextScalars")

namespace {

constexpr const char* messageInteger = "String \"%s\" not supported. Expecting an integer.";
constexpr const char* messageShort =
    "String \"%s\" not supported. Expecting a integer between 32767 and -32767.";
constexpr const char* messageByte =
    "String \"%s\" not supported. Expecting a integer between 0 and 255.";
constexpr const char* messageDouble =
    "String \"%s\" not supported. Expecting a floating point number.";
constexpr const char* messageRange =
    "String \"%s\" not supported. Expecting an integer in the range %i to %i.";
constexpr const char* messageIntegerPositive =
    "String \"%s\" not supported. Expecting an integer with a value 0 or greater.";
constexpr const char* messageShortPositive =
    "String \"%s\" not supported. Expecting an integer with a value 0 to 32767.";
constexpr const char* messageSingleValue = "Expecting single numeric value.";

// An integer may carry up to this many zeros in front.
constexpr int leadingZeroLimit = 4;

// The text past its zeros in front, when a number follows them.
const char* SkipZeros(const char* text) {
  const char* p = text;
  while (*p == '0') ++p;
  bool number = (*p >= '0' && *p <= '9') || *p == '-' || *p == '+';
  // With no number behind the zeros the text is returned whole, so a plain 0 or 000 is still there
  // to be converted.
  return number ? p : text;
}

// True only when the text is exactly what printing the value gives, so 007 is not plain although
// it is worth 7.
bool IsPlainInteger(const char* text, int value) { return ConvertFormatInteger(value) == text; }

template <typename T>
T Clamp(T value, T lowest, T highest) {
  if (value < lowest) return lowest;
  if (value > highest) return highest;
  return value;
}

}  // namespace

int VyrConvertText::CTInteger(const char* text) {
  VYR_TRACE(text);
  int value = 0;
  ReadInteger(text, &value);
  return value;
}

bool VyrConvertText::ReadInteger(const char* text, int* value) {
  // Zeros in front are read past even before a sign, so 0-5 is -5.
  *value = ConvertLeadingInteger(SkipZeros(text));
  std::string printed = ConvertFormatInteger(*value);
  // The surplus length over the printed number must consist of zeros in front. For 007 the value
  // prints as 7, the surplus is 2 and the text from its third character matches. 00000 has a
  // surplus of 4 and passes; one more zero is refused. A text shorter than the printed number gets
  // 0, as the subtraction would wrap.
  size_t zeros = strlen(text) >= printed.size() ? strlen(text) - printed.size() : 0;
  bool accepted =
      zeros <= leadingZeroLimit && strspn(text, "0") >= zeros && printed == text + zeros;
  if (!accepted) ReportCritical(messageInteger, text);
  return accepted;
}

int16_t VyrConvertText::CTShort(const char* text) {
  VYR_TRACE(text);
  int16_t value = 0;
  ReadShort(text, &value);
  return value;
}

// Zeros in front are not skipped here, so 007 is refused although ReadInteger takes it. The value
// is stored before the check: 40000 is refused but leaves -25536 behind. -32768 is refused too,
// although it fits the type.
bool VyrConvertText::ReadShort(const char* text, int16_t* value) {
  int parsed = ConvertLeadingInteger(text);
  *value = static_cast<int16_t>(parsed);
  if (IsPlainInteger(text, parsed) && parsed >= -32767 && parsed <= 32767) return true;
  ReportCritical(messageShort, text);
  return false;
}

uint8_t VyrConvertText::CTByte(const char* text) {
  VYR_TRACE(text);
  int value = ConvertLeadingInteger(text);
  if (!IsPlainInteger(text, value) || value < 0 || value > 255) ReportCritical(messageByte, text);
  // After a report the low 8 bits are returned, so 300 becomes 44.
  return static_cast<uint8_t>(value);
}

double VyrConvertText::CTDouble(const char* text) {
  VYR_TRACE(text);
  double value = ConvertLeadingDouble(text);
  // The text must match the printed form exactly; an equal number written in another way is
  // reported.
  if (ConvertFormatDouble(value) != text) ReportCritical(messageDouble, text);
  return value;
}

int VyrConvertText::CTIntegerRange(const char* text, int lowest, int highest) {
  VYR_TRACE(text, lowest, highest);
  int value = CTInteger(text);
  if (value < lowest || value > highest) ReportCritical(messageRange, text, lowest, highest);
  // The result stays within the limits even after a report, provided lowest is not above highest:
  // 150 for 0 to 100 gives 100.
  return Clamp(value, lowest, highest);
}

int16_t VyrConvertText::CTShortRange(const char* text, int16_t lowest, int16_t highest) {
  VYR_TRACE(text, lowest, highest);
  int16_t value = CTShort(text);
  if (value < lowest || value > highest) {
    ReportCritical(messageRange, text, static_cast<int>(lowest), static_cast<int>(highest));
  }
  return Clamp(value, lowest, highest);
}

uint8_t VyrConvertText::CTByteRange(const char* text, uint8_t lowest, uint8_t highest) {
  VYR_TRACE(text, lowest, highest);
  uint8_t value = CTByte(text);
  // The limits are tested on the byte that CTByte returned. 300 is reported there, arrives as 44
  // and passes 0 to 100 without a second message.
  if (value < lowest || value > highest) {
    ReportCritical(messageRange, text, static_cast<int>(lowest), static_cast<int>(highest));
  }
  return Clamp(value, lowest, highest);
}

int VyrConvertText::CTIntegerPositive(const char* text) {
  VYR_TRACE(text);
  int value = CTInteger(text);
  if (value < 0) ReportCritical(messageIntegerPositive, text);
  // A negative number is reported but not raised to 0, so the caller must be ready for it.
  return value;
}

int16_t VyrConvertText::CTShortPositive(const char* text) {
  VYR_TRACE(text);
  int16_t value = 0;
  ReadShortPositive(text, &value);
  return value;
}

bool VyrConvertText::ReadShortPositive(const char* text, int16_t* value) {
  const bool accepted = ReadShort(text, value);
  // The sign is tested after the narrowing. 40000 arrives as -25536 and is reported twice, while
  // 70000 arrives as 4464 and is refused by ReadShort alone.
  if (*value >= 0) return accepted;
  ReportCritical(messageShortPositive, text);
  return false;
}

// On true, values[0] holds the text to read. A malformed token counts as 0 values, so it brings
// this message after that of the split.
bool VyrConvertText::SplitSingleValue(const char* name, const char* token) {
  VYR_TRACE(name, token);
  if (CTOptionParseStrings(name, token) == 1) return true;
  ReportCritical("%s", messageSingleValue);
  return false;
}

int VyrConvertText::CTOptionInteger(const char* name, const char* token) {
  VYR_TRACE(name, token);
  return SplitSingleValue(name, token) ? CTInteger(values[0]) : 0;
}

int16_t VyrConvertText::CTOptionShort(const char* name, const char* token) {
  VYR_TRACE(name, token);
  return SplitSingleValue(name, token) ? CTShort(values[0]) : 0;
}

uint8_t VyrConvertText::CTOptionByte(const char* name, const char* token) {
  VYR_TRACE(name, token);
  return SplitSingleValue(name, token) ? CTByte(values[0]) : 0;
}

int VyrConvertText::CTOptionIntegerRange(const char* name, const char* token, int lowest,
                                         int highest) {
  VYR_TRACE(name, token, lowest, highest);
  // A token without exactly one value gives 0, which is not clamped and may lie outside lowest to
  // highest.
  return SplitSingleValue(name, token) ? CTIntegerRange(values[0], lowest, highest) : 0;
}

int16_t VyrConvertText::CTOptionShortRange(const char* name, const char* token, int16_t lowest,
                                           int16_t highest) {
  VYR_TRACE(name, token, lowest, highest);
  return SplitSingleValue(name, token) ? CTShortRange(values[0], lowest, highest) : 0;
}
