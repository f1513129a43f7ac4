/*
 * Formats printf-style arguments into a string in two passes, the first measuring the text and the
 * second writing it.
 */
#include "support/utilFormat.h"

#include <cstdio>

#include "support/utilTrace.h"

// Called for every message; too small and too frequent to trace per call.
VYR_TRACE_MODULE("utilFormat")

std::string utilFormatV(const char* format, va_list arguments) {
  va_list measure;
  // Measuring uses up the list it is given, so it gets a copy and arguments stays fresh for the
  // second pass.
  va_copy(measure, arguments);
  const int length = vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  if (length <= 0) return std::string();
  std::string text(static_cast<size_t>(length) + 1, '\0');
  vsnprintf(text.data(), text.size(), format, arguments);
  text.resize(static_cast<size_t>(length));
  return text;
}

std::string utilFormat(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string text = utilFormatV(format, arguments);
  va_end(arguments);
  return text;
}
