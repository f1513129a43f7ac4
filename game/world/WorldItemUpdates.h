// The per-kind updates of items that ask for one each tick: doors open and
// close, hazes and footprints fade, generators and shooters recharge, shops
// pick the stock their fronts show, clouds drift and hurt, flying objects and
// spells move, timed objects expire; and the two constant-weight trigger
// checks. Items are item numbers; carried objects lie on the party's tile.
#pragma once

#include <cstdint>

struct ObjectDefinition;
class VyrModule;

void UpdateItemDoor(int16_t item, ObjectDefinition* type, uint8_t x, uint8_t y, uint8_t level);
void UpdateItemFloor(int16_t item, ObjectDefinition* type, uint8_t x, uint8_t y, uint8_t level);
void UpdateItemWall(int16_t item, ObjectDefinition* type, uint8_t x, uint8_t y, uint8_t level);
void UpdateItemCloud(int16_t item, ObjectDefinition* type, uint8_t x, uint8_t y, uint8_t level);
// holder: the item place that holds a carried object (mouse hand, member or
// container or monster slot); null when it lies on a tile.
void UpdateItemStdSpell(int16_t item, ObjectDefinition* type, uint8_t x, uint8_t y, uint8_t level,
                        int16_t* holder);
// True when the item is a shop's stock item that is not disabled: one a
// shop front may show and its buttons step to.
bool IsEnabledShopStock(const VyrModule& module, int16_t item);
// True when the trigger changed state and fired.
bool UpdateItemFloorCheckConstWeightTrigger(int16_t item, uint8_t x, uint8_t y, uint8_t level);
bool UpdateItemWallCheckConstWeightTrigger(int16_t item, uint8_t x, uint8_t y, uint8_t level);
