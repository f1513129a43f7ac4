// The points through which an action, a trigger, a tile's reactions, a
// conversion or a death can run in the middle of another operation: the
// entries of the functions listed here, and only those, call
// EnterReactionPoint first.
//
//   Action      ActionAction (game/actions/ActionContext.h)
//   Trigger     ActivateTrigger (game/world/triggers/WorldTriggers.h)
//   Placement   Vyr::AddItemToTile (game/world/WorldPlacement.h)
//   Removal     Vyr::RemoveItemFromTile (game/world/WorldPlacement.h)
//   Conversion  ConvertItem (game/actions/ActionConversion.h)
//   Death       a member's death, Die (game/world/WorldDamage.cpp)
//
// In the test builds (VYR_TEST_BUILD) the entries are numbered from the
// program's start, and the departure sweep (game/world/harness/
// WorldDepartureSweep.h) may do its worst at one of them; the release
// build numbers nothing.
#pragma once

#include <cstdint>

enum class ReactionPoint : uint8_t { Action, Trigger, Placement, Removal, Conversion, Death };
constexpr int ReactionPointKinds = 6;
// Their names, in the order above.
extern const char* const ReactionPointNames[ReactionPointKinds];

// What happens at the numbered entry the sweep armed: given the entry's
// number. Its own reactions are not numbered.
using ReactionPointWorst = void (*)(int64_t entry, ReactionPoint point);

#ifdef VYR_TEST_BUILD
void EnterReactionPoint(ReactionPoint point);
#else
inline void EnterReactionPoint(ReactionPoint) {}
#endif

// Arms the sweep: worst runs at the entry-th entry from now on (none for 0,
// which only counts). The counts start again.
void ArmReactionPoints(int64_t entry, ReactionPointWorst worst);
// The entries met since the arming, all and by kind, and the number of the
// first of each kind (0 for none met).
struct ReactionPointCounts {
  int64_t entered;
  int64_t byKind[ReactionPointKinds];
  int64_t firstOfKind[ReactionPointKinds];
};
ReactionPointCounts ReactionPointsEntered();
