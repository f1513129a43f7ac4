// The two actions of combat: a monster (or a trap) hitting a member, who may
// dodge, and a member striking what stands in front of the party. The panel
// shows the last member attack through World.AttackResult.
#pragma once

#include <cstdint>

struct ActionDefinition;
struct CharacterRecord;
struct ItemRecord;

// 1 for a hit.
int32_t ActionDamageMonster(ActionDefinition* action, CharacterRecord* member, ItemRecord* source,
                            ItemRecord* target, uint8_t x, uint8_t y, uint8_t level, int32_t power,
                            int32_t extra);
// The experience share (at least 1), 0 when the attack cannot reach.
int32_t ActionDamageParty(ActionDefinition* action, CharacterRecord* member, ItemRecord* weapon,
                          int32_t power);
// The DamageKind of a party attack (13 to 19).
int32_t ActionDamageGetType(ActionDefinition* action);
// What the blow of damage d does to what stands in front.
void ActionDamagePartyToMonster(ActionDefinition* action, CharacterRecord* member, int16_t monster,
                                int32_t damage);
void ActionDamagePartyToPillarOrTable(ActionDefinition* action, CharacterRecord* member,
                                      int16_t item, int32_t damage);
void ActionDamagePartyToDoor(ActionDefinition* action, CharacterRecord* member, int16_t door);
