// The checks made before an item or a level goes: every trigger that names
// the item (or an item on the level) and every teleporter that leads to the
// level is shown to the user, who may delete it or drop the one target.
// Refusals make a check false; what was resolved before stays resolved.
#pragma once

#include <cstdint>
#include <vector>

struct ObjectDefinition;
struct TriggerRecord;

// "No level" for the checks: matches no level.
constexpr int32_t EditNoLevel = 255;

// Before the item is deleted: every tile of every level of the context's
// module. True when nothing was refused; every tile is visited regardless.
bool OnDeleteCrossReferences(int16_t item);

// The items of one tile in chain order, against the deleted item (0 for
// none) or the deleted level (EditNoLevel for none). True unless one refused.
bool OnLevelsDeleteCheckTile(int32_t x, int32_t y, int32_t level, int16_t deletedItem, int32_t deletedLevel);

bool OnDeleteCheckItem(int16_t item, const ObjectDefinition& object, int32_t x, int32_t y, int32_t level,
                       int16_t deletedItem, int32_t deletedLevel);

bool OnDeleteCheckTrigger(int16_t item, const ObjectDefinition& object, TriggerRecord& trigger, int32_t x,
                          int32_t y, int32_t level, int16_t deletedItem, int32_t deletedLevel);

// Not among the references the checks above look for: a shop front or
// counter names its shop, and one left while its shop goes would be saved
// with no shop, so that a dungeon that compiled would no longer compile.
// Every front and counter on a tile of the context's module that is not
// going itself while its shop is among the items going is shown under the
// caption; true when there was none. Nothing is asked or changed.
bool OnDeleteCheckShops(const std::vector<int16_t>& going, const char* caption);
