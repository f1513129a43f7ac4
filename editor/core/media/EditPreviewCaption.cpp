/*
 * Builds the caption from the divisor that DrawBitmapToFit works out without drawing.
 */
#include "editor/core/media/EditPreviewCaption.h"

#include "editor/core/media/VyrEditBlit.h"
#include "support/utilFormat.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("EditPreviewCaption")

namespace {

const char* const captionPreview = "Preview";

}  // namespace

std::string EditPreviewCaption(BitmapDefinition* bitmap, const PlatformRect& frame, uint32_t time) {
  VYR_TRACE(time);
  // Without this test a null bitmap would get divisor 1 and read "Preview (100%)".
  if (bitmap == nullptr) return captionPreview;
  const int divisor = DrawBitmapToFit(nullptr, bitmap, frame, time);
  // Whole-number division: divisor 3 shows 33%.
  return divisor > 0 ? utilFormat("Preview (%i%%)", 100 / divisor) : captionPreview;
}
