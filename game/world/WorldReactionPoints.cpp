/*
 * Counts reaction points as they are entered and calls the armed callback when the count reaches
 * the armed entry; the counting is compiled only in test builds.
 */
#include "game/world/WorldReactionPoints.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldReactionPoints")

const char* const ReactionPointNames[ReactionPointKinds] = {
    "action", "trigger", "placement", "removal", "conversion", "death"};

namespace {

ReactionPointCounts counts = {};
int64_t armedEntry = 0;
ReactionPointWorst armedWorst = nullptr;

}  // namespace

#ifdef VYR_TEST_BUILD
namespace {
bool doingTheWorst = false;
}  // namespace

void EnterReactionPoint(ReactionPoint point) {
  // What the worst itself sets off is not numbered.
  if (doingTheWorst) return;
  const int kind = static_cast<int>(point);
  ++counts.entered;
  ++counts.byKind[kind];
  // Entries number from 1, so 0 means this kind has not been entered yet.
  if (counts.firstOfKind[kind] == 0) counts.firstOfKind[kind] = counts.entered;
  // With 3 armed, only the third entry since arming gets past here; arming 0 or a null callback
  // just counts.
  if (counts.entered != armedEntry || armedWorst == nullptr) return;
  VYR_TRACE(counts.entered, kind);
  doingTheWorst = true;
  armedWorst(counts.entered, point);
  doingTheWorst = false;
}
#endif

void ArmReactionPoints(int64_t entry, ReactionPointWorst worst) {
  VYR_TRACE(entry);
  // Restarts the numbering, so the next entry is 1.
  counts = ReactionPointCounts{};
  armedEntry = entry;
  armedWorst = worst;
}

ReactionPointCounts ReactionPointsEntered() { return counts; }
