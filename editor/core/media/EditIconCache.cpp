/*
 * Finds scaled icon entries by the image's address, adding an empty one on first request.
 */
#include "editor/core/media/EditIconCache.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("EditIconCache")

EditScaledIcon& EditIconCache::For(const EditPixmap* image) {
  VYR_TRACE(image);
  return entries_[image];
}

void EditIconCache::Forget(const EditPixmap* image) {
  VYR_TRACE(image);
  entries_.erase(image);
}
