/*
 * Adds a reference row whose handler lets the user edit the caller's string and then copies it
 * into the box; the handler keeps references to both page and string.
 */
#include "editor/core/forms/EditFormTextRow.h"

#include "editor/core/pickers/VyrEditPickers.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("EditFormTextRow")

int32_t EditAddTextRow(EditFormPage& page, const std::string& label, std::string& text, uint32_t maxLines,
                       int32_t maxChars) {
  const int32_t row = page.AddReference(label, nullptr);
  page.Field(row).changed = [&page, &text, row, maxLines, maxChars] {
    VyrEditCommon::SelectText(text, maxLines, maxChars);
    page.Field(row).text = text;
  };
  return row;
}
