/*
 * Finds a monster type's attack methods and tells what each one does, by following numbers through
 * the catalogue's tables from type to method and from method to action or created object.
 * MonsterMethod gives the record that the other functions take, and they accept its null, so calls
 * can be nested unchecked. Without a catalogue the answers are those for no method.
 */
#include "game/world/monsters/MonsterMethods.h"

#include "data/VyrData.h"
#include "game/actions/ActionSlots.h"
#include "module/GameGlobals.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("MonsterMethods")

MethodDefinition* MonsterMethod(const ObjectDefinition* type, int32_t index) {
  if (type == nullptr || GameData == nullptr || index < 0 || index >= ObjectMethodCount) {
    return nullptr;
  }
  return TableRecord(GameData->methods, type->methods[index]);
}

int32_t MethodActionSlot(const MethodDefinition* method) {
  if (method == nullptr || GameData == nullptr) return -1;
  return ActionSlotOf(TableRecord(GameData->actions, method->action));
}

bool MethodRuns(const MethodDefinition* method, int32_t slot) {
  if (method == nullptr || GameData == nullptr || slot < 0 || slot >= ActionSlotCount) return false;
  const ActionDefinition* action = TableRecord(GameData->actions, method->action);
  // Without the null test, a method with no action would match a slot that is empty too.
  return action != nullptr && action == GameData->actionSlots[slot];
}

bool AnyMethodRuns(const ObjectDefinition* type, int32_t first, int32_t count, int32_t slot) {
  VYR_TRACE(type, first, count, slot);
  // An index outside the nine methods yields null and counts as not running the slot.
  for (int32_t index = first; index < first + count; ++index) {
    if (MethodRuns(MonsterMethod(type, index), slot)) return true;
  }
  return false;
}

int32_t MethodSpellKind(const MethodDefinition* method) {
  if (method == nullptr || GameData == nullptr) return 0;
  const ObjectDefinition* made = TableRecord(GameData->objects, method->actionObject1);
  // Only a spell's subType is a spell kind, so other objects give 0.
  return made != nullptr && made->kind == ObjectKindSpell ? made->subType : 0;
}
