// What an action's handler can take as its object types A and B, whatever
// the catalogue's action flags ask of an author. Only a fault earns a need:
// a new object the handler puts in a place that holds items, an object it
// takes into one, and a type that retypes objects in place. Given anything
// else there, the handler would leave an object a place names freed by the
// tick, in two places or read as another kind, so the dispatcher refuses
// such an action before it does anything and the compile refuses it in a
// dungeon. Every other handler copes with a type of any kind by doing
// nothing with it. No object given always fits: the handlers do nothing
// without one.
#pragma once

#include <cstdint>

struct ObjectDefinition;

enum class ActionObjectNeed : uint8_t {
  Any,
  Standard,
  LikePrimary,  // the primary's kind, and as many content places
};

struct ActionObjectNeeds {
  ActionObjectNeed primary;
  ActionObjectNeed secondary;
};

// By the action slot's number; Any for a slot out of range.
ActionObjectNeeds ActionObjectNeedsOf(int slot);

// Whether the object (null: none) meets the need; the primary serves
// LikePrimary.
bool ActionObjectFits(ActionObjectNeed need, const ObjectDefinition* object,
                      const ObjectDefinition* primary);
