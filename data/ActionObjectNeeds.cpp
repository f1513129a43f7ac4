#include "data/ActionObjectNeeds.h"

#include "data/ObjectDefinition.h"
#include "data/VyrDataSlots.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ActionObjectNeeds")

namespace {

using Need = ActionObjectNeed;

struct SlotNeeds {
  int first;  // slots first to last
  int last;
  ActionObjectNeeds needs;
};

// The slots whose handlers ask more than any object, each for the fault it
// would make; every other takes any. Not here: the spell, haze and
// footprints actions and the fuse make or mark nothing of another kind, and
// the put-down actions only drop onto the floor what is carried and matches
// type A; a type nothing carried has matches nothing.
constexpr SlotNeeds Table[] = {
    // Only a standard object flies: the throw drops any other where the
    // launch stood, a monster or a door off the place its kind takes.
    {ActionSlotCreateNewInAir, ActionSlotCreateNewInAir, {Need::Standard, Need::Any}},
    // The new object goes into the mouse hand or a member's hand, places of
    // standard objects only: the tick frees a cloud, a haze or footprints
    // there, and walks a monster off, while the place still names it.
    {ActionSlotCreateNewInMouse, ActionSlotCreateNewInFlask, {Need::Standard, Need::Any}},
    // Retyped in place, an object keeps its data: another kind's, or
    // another number of content places, would be read as the new type's.
    {ActionSlotSwapGlobalFast, ActionSlotSwapGlobalFast, {Need::Any, Need::LikePrimary}},
    // What matches goes into a backpack or a monster's carried places, as
    // the hands above.
    {ActionSlotPickupObjectTile, ActionSlotPickupObjectTileInFront, {Need::Standard, Need::Any}},
};

}  // namespace

ActionObjectNeeds ActionObjectNeedsOf(int slot) {
  for (const SlotNeeds& row : Table) {
    if (slot >= row.first && slot <= row.last) return row.needs;
  }
  return {Need::Any, Need::Any};
}

bool ActionObjectFits(ActionObjectNeed need, const ObjectDefinition* object,
                      const ObjectDefinition* primary) {
  VYR_TRACE(static_cast<int>(need), object, primary);
  if (object == nullptr) return true;
  switch (need) {
    case Need::Any:
      return true;
    case Need::Standard:
      return object->kind == ObjectKindStandard;
    case Need::LikePrimary:
      // A container's content places are counted by its type.
      return primary != nullptr && object->kind == primary->kind &&
             (object->kind != ObjectKindStandard || object->capacity == primary->capacity);
  }
  return true;
}
