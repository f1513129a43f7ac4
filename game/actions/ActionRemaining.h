// The actions of no family: raising members from their remains, invoking a
// random projectile spell, the fuse that ends the game, a coin flip,
// reloading, the weapon menu, members joining from and leaving into
// mirrors, saving and quitting.
#pragma once

#include <cstdint>

struct CharacterRecord;
struct ItemRecord;
struct ObjectDefinition;

// 50 when anyone was raised.
int32_t ActionResurrectParty(int32_t power, uint8_t x, uint8_t y, uint8_t level);
void ActionResurrectCharacter(ItemRecord* remains, int32_t power);
int32_t ActionInvoke(CharacterRecord* member, ItemRecord* source, int32_t power);
int32_t ActionFuse(CharacterRecord* member, ObjectDefinition* typeA, int32_t power);
int32_t ActionFlip();
int32_t ActionReload(CharacterRecord* member);
int32_t ActionMenuWeaponOpen(CharacterRecord* member, ObjectDefinition* typeA);
int32_t ActionMenuWeaponOpenUntilMovement(CharacterRecord* member, ObjectDefinition* typeA);
int32_t ActionMenuWeaponClose(CharacterRecord* member);
int32_t ActionAddCharacterToParty(ObjectDefinition* typeA, int32_t power);
int32_t ActionRemoveCharacterFromParty(CharacterRecord* member, ObjectDefinition* typeA,
                                       bool withItems);
int32_t ActionSaveGame();
int32_t ActionQuitGame();
