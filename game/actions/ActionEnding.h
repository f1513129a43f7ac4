// Actions that end objects: consuming what a member eats or drinks, stopping
// a flight, killing a monster (its drops and remains), exploding a spell,
// and the same for every such object of the dungeon.
#pragma once

#include <cstdint>

struct CharacterRecord;
struct ItemRecord;

// 1 when consumed.
int32_t ActionConsume(CharacterRecord* member, ItemRecord* item, int16_t* holderSlot, bool silent);
// The member eats or drinks what the mouse hand holds, as through the
// character sheet's mouth; the member and the leader are recomputed.
void ConsumeMouseItem(CharacterRecord* member);
// Each 1 for an item of its kind.
int32_t ActionStopFlying(ItemRecord* item, uint8_t x, uint8_t y, uint8_t level, uint8_t position,
                         uint8_t facing, int32_t power);
int32_t ActionKillMonster(ItemRecord* item, uint8_t x, uint8_t y, uint8_t level, uint8_t position,
                          uint8_t facing, int32_t power);
int32_t ActionExplodeSpell(ItemRecord* item, uint8_t x, uint8_t y, uint8_t level,
                           uint8_t position, uint8_t facing, int32_t power);
// Each 1 when any call answered 1.
int32_t ActionStopAllFlyings(int32_t power);
int32_t ActionKillAllMonsters(int32_t power);
int32_t ActionExplodeAllSpells(int32_t power);
