// The caption of a framed bitmap preview, which tells how far the bitmap
// was shrunk to fit its frame.
#pragma once

#include <cstdint>
#include <string>

#include "platform/PlatformSurface.h"

struct BitmapDefinition;

// "Preview (n%)" for the bitmap fitted into the frame at the time,
// "Preview" without one.
std::string EditPreviewCaption(BitmapDefinition* bitmap, const PlatformRect& frame, uint32_t time);
