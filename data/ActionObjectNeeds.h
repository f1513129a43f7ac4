// What an action's handler can take as its object types A and B, whatever
// the catalogue's action flags ask of an author: a new object it puts in a
// hand, the air or a flask must be a standard object, a spell it sets off a
// spell, a trace it leaves a haze or footprints, and a type that retypes
// objects in place must read their data alike. Given anything else the
// handler would lose the object, write past its data or leave it in two
// places, so the dispatcher refuses such an action before it does anything
// and the compile refuses it in a dungeon. No object given always fits: the
// handlers do nothing without one.
#pragma once

#include <cstdint>

class VyrData;
struct ObjectDefinition;

enum class ActionObjectNeed : uint8_t {
  Any,
  Standard,
  Spell,
  Haze,
  Footprints,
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
bool ActionObjectFits(const VyrData* catalogue, ActionObjectNeed need,
                      const ObjectDefinition* object, const ObjectDefinition* primary);
