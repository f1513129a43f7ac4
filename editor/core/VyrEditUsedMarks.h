// The catalogue's used-ID marks: one byte per unique-ID index, set for the
// IDs the loaded dungeon uses and those picked lately, which the pickers
// list as "Recently Used".
#pragma once

#include <cstdint>

struct ObjectDefinition;

// Marks one unique-ID index of the context's catalogue; nothing for -1 or
// an index outside the registry.
void EditMarkUsed(int32_t uniqueId);
// Marks the object type. For now only its own ID, deep or not: the marking
// of what it refers to comes with the item edit dispatcher.
void ObjectUsed(const ObjectDefinition* object, bool deep);
// Marks what the item uses: for now its object type's own ID.
void ItemUsed(int16_t item);
