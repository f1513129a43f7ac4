// A form row over a text of the caller's: a read-only box showing it and a
// "..." that edits it through Select Text within a line count and length.
#pragma once

#include <cstdint>
#include <string>

#include "editor/core/forms/EditForm.h"

// The row's index; the caller keeps the text alive while the page is.
int32_t EditAddTextRow(EditFormPage& page, const std::string& label, std::string& text, uint32_t maxLines,
                       int32_t maxChars);
