// A monster type's nine attack methods in their three groups, and what the
// action each runs does: monsters choose and avoid methods by the action's
// slot.
#pragma once

#include <cstdint>

struct MethodDefinition;
struct ObjectDefinition;

// The groups, by the index of their first method.
enum MonsterMethodGroup : int32_t {
  MethodsClose = 0,
  MethodsRanged = 3,
  MethodsMovement = 6,
};
constexpr int32_t MethodsPerGroup = 3;

// The action slots that monster attacks tell apart.
enum MonsterActionSlot : int32_t {
  SlotCreateNewInAir = 27,
  SlotCreateNewInMouse = 28,
  SlotCreateNewInHand = 29,
  SlotCreateNewInFlask = 30,
  SlotCreateNewSpell = 31,
  SlotFuse = 35,
  SlotHealCharacterWithMana = 40,
  SlotHealPartyWithMana = 41,
  SlotStealFirst = 84,  // the eleven steal actions, to SlotStealLast
  SlotStealLast = 94,
  SlotThrow = 120,
  SlotShootArrow = 121,
  SlotShootStar = 125,
  SlotFlip = 126,
  SlotClimbDown = 128,
  SlotClimbUp = 129,
  SlotCombine = 139,
};

// The method of the type at index 0 to 8; null for none.
MethodDefinition* MonsterMethod(const ObjectDefinition* type, int32_t index);
// The action slot the method runs; -1 for none.
int32_t MethodActionSlot(const MethodDefinition* method);
// Whether the method runs the action of the slot.
bool MethodRuns(const MethodDefinition* method, int32_t slot);
// Whether one of the methods first .. first + count - 1 runs the slot.
bool AnyMethodRuns(const ObjectDefinition* type, int32_t first, int32_t count, int32_t slot);
// The spell kind of the spell object the method's action creates; 0 when it
// creates none.
int32_t MethodSpellKind(const MethodDefinition* method);
