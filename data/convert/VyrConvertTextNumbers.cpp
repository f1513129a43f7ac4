#include "data/convert/VyrConvertTextNumbers.h"

#include <locale.h>

#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrConvertTextNumbers")

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// White space as the C locale knows it.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

const char* SkipSpace(const char* text) {
  while (IsSpace(*text)) ++text;
  return text;
}

const char* SkipDigits(const char* text) {
  while (IsDigit(*text)) ++text;
  return text;
}

// The end of the real number at text, or text itself when none begins there.
// Only decimal digits, a fraction and an exponent belong to it: no hex, no
// infinity or not-a-number words.
const char* ScanDouble(const char* text) {
  const char* p = text;
  if (*p == '+' || *p == '-') ++p;
  const char* digits = p;
  p = SkipDigits(p);
  bool whole = p != digits;
  bool fraction = false;
  if (*p == '.') {
    const char* after = SkipDigits(p + 1);
    fraction = after != p + 1;
    if (whole || fraction) p = after;
  }
  if (!whole && !fraction) return text;
  if (*p == 'e' || *p == 'E') {
    const char* exponent = p + 1;
    if (*exponent == '+' || *exponent == '-') ++exponent;
    if (IsDigit(*exponent)) p = SkipDigits(exponent);
  }
  return p;
}

// The C locale is built into the C library, so making it cannot fail.
locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

}  // namespace

int ConvertLeadingInteger(const char* text) {
  VYR_TRACE(text);
  const char* p = SkipSpace(text);
  bool negative = *p == '-';
  if (*p == '+' || *p == '-') ++p;
  int64_t magnitude = 0;
  for (; IsDigit(*p); ++p) {
    magnitude = magnitude * 10 + (*p - '0');
    if (magnitude > static_cast<int64_t>(INT_MAX) + 1)
      magnitude = static_cast<int64_t>(INT_MAX) + 1;
  }
  int64_t value = negative ? -magnitude : magnitude;
  if (value > INT_MAX) value = INT_MAX;
  return static_cast<int>(value);
}

double ConvertLeadingDouble(const char* text) {
  VYR_TRACE(text);
  const char* start = SkipSpace(text);
  const char* end = ScanDouble(start);
  if (end == start) return 0.0;
  // Only the scanned number is handed on, so the parse cannot read more.
  std::string number(start, end);
  return strtod_l(number.c_str(), nullptr, CLocale());
}

std::string ConvertFormatInteger(int value) {
  VYR_TRACE(value);
  char buffer[16];
  std::to_chars_result end = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, end.ptr);
}

std::string ConvertFormatDouble(double value) {
  VYR_TRACE(value);
  // The largest double printed with one decimal takes 311 characters.
  char buffer[400];
  std::to_chars_result end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
  return std::string(buffer, end.ptr);
}
