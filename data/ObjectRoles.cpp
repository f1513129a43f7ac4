/*
 * Answers whether a type has a role by fetching that role's row from the table in ObjectRoles.h,
 * comparing kinds, and then running the one test the row names on the type's record.
 */
#include "data/ObjectRoles.h"

#include "data/ObjectDefinitionFlags.h"
#include "data/VyrData.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ObjectRoles")

// Asked in the inner loops of the simulation: not traced.
bool HasRole(const VyrData* catalogue, const ObjectDefinition* type, ObjectRole role) {
  // The range check also guards the shift in RoleKind, since shifting by a negative kind would be
  // undefined.
  if (type == nullptr || type->kind < 0 || type->kind > ObjectKindOperatedBy) return false;
  const ObjectRoleDefinition& d = RoleDefinition(role);
  if ((d.kinds & RoleKind(static_cast<ObjectKind>(type->kind))) == 0) return false;
  switch (d.test) {
    case RoleTest::Flag:
    case RoleTest::AnyFlag:
      // A Flag row holds one index and an AnyFlag row several, so the same loop serves both and
      // stops at the first flag set.
      for (int i = 0; i < d.indexCount; ++i) {
        if (HasFlag(*type, d.indices[i])) return true;
      }
      return false;
    case RoleTest::SubType: return type->subType == d.value;
    case RoleTest::MirrorStyle: return HasFlag(*type, FlagMirror) && type->style == d.value;
    case RoleTest::ShapeBits: return (type->shape & d.value) != 0;
    case RoleTest::ShapeSet: return type->shape != 0;
    case RoleTest::Capacity: return type->capacity > 0;
    case RoleTest::MonsterFlying: return type->flying;
    case RoleTest::MonsterGhostly: return type->ghostly;
    case RoleTest::MonsterInvincible: return type->invincible != 0;
    case RoleTest::MonsterEvades: return type->evadesFlyingItems != 0;
    case RoleTest::MonsterAttacksParty: return type->attacksParty != 0;
    case RoleTest::MonsterAttacksMonsters: return type->attacksMonsters != 0;
    case RoleTest::MonsterSoftBody: return type->softBody != 0;
    case RoleTest::Identity:
      // The slot is bounds-checked before it indexes specialObjects, and addresses are compared,
      // so a copy of a wildcard record does not match.
      return catalogue != nullptr && d.value >= 0 && d.value < SpecialObjectCount &&
             catalogue->specialObjects[d.value] == type;
  }
  return false;
}
