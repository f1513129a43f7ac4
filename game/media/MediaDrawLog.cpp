/*
 * Appends draw calls and view placements, in the order they arrive, to a vector that the caller
 * owns. The vector must outlive its time as the current log; setting null stops the logging.
 */
#include "game/media/MediaDrawLog.h"

#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("MediaDrawLog")

namespace {

std::vector<MediaDrawCall>* current = nullptr;

}  // namespace

void MediaDrawLogSet(std::vector<MediaDrawCall>* log) { current = log; }

void MediaDrawLogAdd(MediaDrawKind kind, const void* record, int32_t slot, int32_t x, int32_t y,
                     int32_t mode, const char* text) {
  if (current == nullptr) return;
  current->push_back({kind, record, slot, x, y, mode, utilTextOrEmpty(text), {}});
}

void MediaDrawLogPlacement(const ViewPlacement& placement) {
  if (current == nullptr) return;
  // Modes 2 and 1 are the values of BlitModeMirrorLeftRight and BlitModeNormal.
  current->push_back({MediaDrawKind::Placement, placement.bitmap, placement.slot, placement.x,
                      placement.y, placement.mirrored ? 2 : 1, "", placement});
}
