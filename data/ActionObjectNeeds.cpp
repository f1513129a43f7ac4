#include "data/ActionObjectNeeds.h"

#include "data/ObjectDefinition.h"
#include "data/ObjectRoles.h"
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

// The slots whose handlers ask more than any object; every other takes any.
constexpr SlotNeeds Table[] = {
    {27, 30, {Need::Standard, Need::Any}},    // CREATE_NEW_IN_AIR, _IN_MOUSE, _IN_HAND, _IN_FLASK
    {31, 31, {Need::Spell, Need::Any}},       // CREATE_NEW_SPELL
    {33, 34, {Need::Haze, Need::Any}},        // CREATE_HAZE_ON_TILE, _INFRONT
    {35, 35, {Need::Spell, Need::Any}},       // FUSE
    {42, 42, {Need::Footprints, Need::Any}},  // FOOTPRINTS_PARTY
    {110, 110, {Need::Any, Need::LikePrimary}},  // SWAP_GLOBAL_FAST
    {111, 112, {Need::Standard, Need::Any}},     // PICKUP_OBJECT_TILE, _INFRONT
    {115, 116, {Need::Standard, Need::Any}},     // PUTDOWN_OBJECT_TILE, _INFRONT
};

}  // namespace

ActionObjectNeeds ActionObjectNeedsOf(int slot) {
  for (const SlotNeeds& row : Table) {
    if (slot >= row.first && slot <= row.last) return row.needs;
  }
  return {Need::Any, Need::Any};
}

bool ActionObjectFits(const VyrData* catalogue, ActionObjectNeed need,
                      const ObjectDefinition* object, const ObjectDefinition* primary) {
  VYR_TRACE(static_cast<int>(need), object, primary);
  if (object == nullptr) return true;
  switch (need) {
    case Need::Standard:
      return object->kind == ObjectKindStandard;
    case Need::Spell:
      return object->kind == ObjectKindSpell;
    case Need::Haze:
      return HasRole(catalogue, object, ObjectRole::Haze);
    case Need::Footprints:
      return HasRole(catalogue, object, ObjectRole::Footprints);
    case Need::LikePrimary:
      // Retyped in place, an object keeps its data: a container's content
      // places are counted by its type.
      return primary != nullptr && object->kind == primary->kind &&
             (object->kind != ObjectKindStandard || object->capacity == primary->capacity);
    default:
      return true;
  }
}
