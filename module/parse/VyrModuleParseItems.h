// The parts of the items section: one reader per object kind, and the
// trigger and teleporter records that wall and floor items build.
#pragma once

#include <cstdint>

#include "data/convert/VyrConvertText.h"

class VyrModule;
class VyrModuleConvertQueries;
class utilFileConfig;
struct TriggerRecord;
struct TeleporterRecord;

// Each reads the rest of an item line of its kind and places the item.
void ParseDungeonItemMonster(VyrModule* module, utilFileConfig* reader,
                             VyrModuleConvertQueries& queries, int16_t item);
void ParseDungeonItemDoor(VyrModule* module, utilFileConfig* reader,
                          VyrModuleConvertQueries& queries, int16_t item);
void ParseDungeonItemFloor(VyrModule* module, utilFileConfig* reader,
                           VyrModuleConvertQueries& queries, int16_t item);
void ParseDungeonItemWall(VyrModule* module, utilFileConfig* reader,
                          VyrModuleConvertQueries& queries, int16_t item);
void ParseDungeonItemStandard(VyrModule* module, utilFileConfig* reader,
                              VyrModuleConvertQueries& queries, int16_t item);

// The operated-by unique ID a trigger gets when its line carries no OPBY
// (mirrors, relays and counters): every object. The editor starts the new
// trigger of such an item from it too, so that it holds what its line
// reads back as.
inline constexpr const char* TriggerOperatedByAll = "ALL";

// The condition, operated-by and action texts are whole attributes
// (CONDITION=(...), OPBY=(...), ACTION=(...)); direction is NORTH, EAST,
// SOUTH, WEST or ANY. The options' fields are copied into the trigger.
TriggerRecord* CreateNewTrigger(VyrModule* module, VyrModuleConvertQueries& queries,
                                const char* condition, const char* operatedBy,
                                const char* direction, const char* action,
                                const ConvertTriggerOptions& options, int32_t count,
                                const int16_t targets[ConvertTargetCount]);
TeleporterRecord* CreateNewTeleporter(VyrModule* module, int16_t sound, const char* operatedBy,
                                      uint8_t rotation, uint8_t probability, uint8_t destX,
                                      uint8_t destY, uint8_t destLevel);

// Shared by the kinds' readers.
// Whether the line's next token begins with key; reports nothing.
bool ItemNextBegins(utilFileConfig* reader, const char* key);
// The item number of an identifier, none (0) for a full item table.
int16_t ItemNumberOrNone(VyrModuleConvertQueries& queries, const char* identifier);
// The line's x, y and level as stored; an item whose place lies outside the
// dungeon (the converter says so) is marked, to be placed on no tile.
void ReadItemPlace(VyrModule* module, utilFileConfig* reader, VyrModuleConvertQueries& queries,
                   int16_t item, uint8_t& x, uint8_t& y, uint8_t& level);
