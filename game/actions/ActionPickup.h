// Actions that pick objects up from a tile (into a member's slots or a
// monster's carried slots) and put them down, on the given tile or the one
// in front. typeA null: any object. The power is not used.
#pragma once

#include <cstdint>

struct CharacterRecord;
struct ItemRecord;
struct ObjectDefinition;

// 1 when a matching object lay on the tile.
int32_t ActionPickupObjectTile(CharacterRecord* member, ItemRecord* collector,
                               ObjectDefinition* typeA, int32_t power, uint8_t x, uint8_t y,
                               uint8_t level);
int32_t ActionPickupAnyTile(CharacterRecord* member, ItemRecord* collector, int32_t power,
                            uint8_t x, uint8_t y, uint8_t level);
int32_t ActionPickupObjectTileInFront(CharacterRecord* member, ItemRecord* collector,
                                      ObjectDefinition* typeA, int32_t power, uint8_t x, uint8_t y,
                                      uint8_t level, uint8_t facing);
int32_t ActionPickupAnyTileInFront(CharacterRecord* member, ItemRecord* collector, int32_t power,
                                   uint8_t x, uint8_t y, uint8_t level, uint8_t facing);
// 1 when anything was dropped.
int32_t ActionPutdownObjectTile(CharacterRecord* member, ItemRecord* dropper,
                                ObjectDefinition* typeA, int32_t power, uint8_t x, uint8_t y,
                                uint8_t level);
int32_t ActionPutdownAnyTile(CharacterRecord* member, ItemRecord* dropper, int32_t power,
                             uint8_t x, uint8_t y, uint8_t level);
int32_t ActionPutdownObjectTileInFront(CharacterRecord* member, ItemRecord* dropper,
                                       ObjectDefinition* typeA, int32_t power, uint8_t x,
                                       uint8_t y, uint8_t level, uint8_t facing);
int32_t ActionPutdownAnyTileInFront(CharacterRecord* member, ItemRecord* dropper, int32_t power,
                                    uint8_t x, uint8_t y, uint8_t level, uint8_t facing);
int32_t ActionPickup(CharacterRecord* member, ItemRecord* collector, ObjectDefinition* typeA,
                     int32_t power, uint8_t x, uint8_t y, uint8_t level);
int32_t ActionPutdown(CharacterRecord* member, ItemRecord* dropper, ObjectDefinition* typeA,
                      int32_t power, uint8_t x, uint8_t y, uint8_t level);
