// The verifier's limit on a shown text: its number of lines and its longest
// line after substitution. Shared by every check of texts; the messages take
// the room from the limit, which takes it from the text sizes.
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
  const char* linesFormat;  // %i lines, the extra values, %i maxLines; null: no line check
  int maxLength;
  const char* lengthFormat;  // %i length, %s line, the extra values, %i maxLength (always critical)
};

// Reports the text against the limit; a null text has no lines and no length.
template <typename... Extra>
void VerifyTextLimits(VyrModule& module, const char* text, const VerifyTextLimit& limit,
                      Extra... extra) {
  if (limit.linesFormat != nullptr) {
    const int lines = VyrModule::VerifyNumberOfLines(text);
    if (lines > limit.maxLines)
      module.VerifyReport(limit.linesCritical, limit.linesFormat, lines, extra..., limit.maxLines);
  }
  if (limit.lengthFormat != nullptr) {
    char line[VerifyTextCapacity];
    const int length = module.VerifyLongestLine(text, line, sizeof line);
    if (length > limit.maxLength)
      module.VerifyReport(true, limit.lengthFormat, length, static_cast<const char*>(line),
                          extra..., limit.maxLength);
  }
}

// A scroll's text, as an item's own or as its type's information.
inline const VerifyTextLimit ScrollTextLimit = {
    ScrollTextSize.lines, true,
    "Found %i lines of text on this scroll. Expecting %i lines or fewer.",
    ScrollTextSize.lineChars,
    "Found %i characters of text on the line \"%s\" on this scroll. Expecting %i characters or "
    "fewer."};
