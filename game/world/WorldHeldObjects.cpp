/*
 * Rejects clouds and monsters by kind, then hazes and footprints by catalogue role; a null type
 * passes before either test reads it.
 */
#include "game/world/WorldHeldObjects.h"

#include "data/ObjectRoles.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldHeldObjects")

bool UpdatedWhileHeld(const VyrData* catalogue, const ObjectDefinition* type) {
  VYR_TRACE(type);
  if (type == nullptr) return true;
  if (type->kind == ObjectKindCloud || type->kind == ObjectKindMonster) return false;
  return !HasRole(catalogue, type, ObjectRole::Haze) &&
         !HasRole(catalogue, type, ObjectRole::Footprints);
}
