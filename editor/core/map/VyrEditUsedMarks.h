// The catalogue's used-ID marks: one byte per unique-ID index, set for the
// IDs the loaded dungeon uses and those picked lately, which the pickers
// list as "Recently Used".
#pragma once

#include <cstdint>

struct ObjectDefinition;

// Marks one unique-ID index of the context's catalogue; nothing for -1 or
// an index outside the registry.
void EditMarkUsed(int32_t uniqueId);
// Marks the object type; when deep and the type was not marked yet, also
// the bitmaps, methods and sounds it names and the types it names (those
// without going deeper), but neither its ceiling type nor its conversions.
void ObjectUsed(const ObjectDefinition* object, bool deep);
// Marks the item's object type and what else the item names; an
// information screen's actions are left out.
void ItemUsed(int16_t item);
