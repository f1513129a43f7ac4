// The verifier's limit on a shown text: its number of lines and its longest
// line after substitution. Shared by every check of texts.
#pragma once

#include <cstddef>

#include "module/VyrModule.h"
#include "module/VyrModuleTextSizes.h"

// The line buffer of the longest-line measure and the result of the
// action-object check.
constexpr size_t VerifyTextCapacity = 10000;

struct VerifyTextLimit {
  int maxLines;
  bool linesCritical;
  const char* linesFormat;  // %i lines, then the extra values; null: no line check
  int maxLength;
  const char* lengthFormat;  // %i length, %s line, then the extra values (always critical)
};

// Reports the text against the limit; a null text has no lines and no length.
template <typename... Extra>
void VerifyTextLimits(VyrModule& module, const char* text, const VerifyTextLimit& limit,
                      Extra... extra) {
  if (limit.linesFormat != nullptr) {
    const int lines = VyrModule::VerifyNumberOfLines(text);
    if (lines > limit.maxLines)
      module.VerifyReport(limit.linesCritical, limit.linesFormat, lines, extra...);
  }
  if (limit.lengthFormat != nullptr) {
    char line[VerifyTextCapacity];
    const int length = module.VerifyLongestLine(text, line, sizeof line);
    if (length > limit.maxLength)
      module.VerifyReport(true, limit.lengthFormat, length, static_cast<const char*>(line),
                          extra...);
  }
}
