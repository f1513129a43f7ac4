// All harm and gain of champions, monsters and tiles: damage by kind with
// shields and resistances, food and water, stat changes and restores, the
// bumps and costs of steps, and where a dying monster drops what it carried.
// A member of null does nothing.
#pragma once

#include <cstdint>

#include "module/VyrModuleRecords.h"

struct CharacterRecord;
class VyrModule;
struct ObjectDefinition;

enum DamageKind : int32_t {
  DamagePhysical = 0,
  DamageDoor = 1,
  DamageFall = 2,
  DamageInternal = 3,  // poison, hunger, exertion
  DamageMagic = 4,
  DamageFire = 5,
  DamageLightning = 6,
  DamagePoisonCloud = 7,
  DamagePoisonBlob = 8,
  DamageWamni = 9,
  DamageHealth = 10,
  DamageStamina = 11,
  DamageMana = 12,
  // The kinds of the party's attacks.
  DamageAttackForce = 13,
  DamageAttackBlunt = 14,
  DamageAttackSharp = 15,
  DamageAttackSkill = 16,
  DamageAttackSmite = 17,
  DamageAttackMagic = 18,
  DamageAttackGhost = 19,
  DamageWall = 20,  // walking into a wall
};

// The corner of the party's tile where each formation place stands, by the
// party's facing: what a dying or departing member leaves lies there.
constexpr uint8_t FormationCorners[4][PartySlotCount] = {
    {0, 1, 3, 2},  // north
    {1, 2, 0, 3},  // east
    {2, 3, 1, 0},  // south
    {3, 0, 2, 1},  // west
};
// The corner of a formation place for the facing; the centre for a member
// with no place.
uint8_t FormationCorner(uint8_t facing, int32_t place);

// --- Champions -----------------------------------------------------------------
void DamageMemberHealth(CharacterRecord* member, int32_t amount, int32_t kind,
                        ObjectDefinition* attacker);
// An effort: the stamina, then the food and the water by the member's
// hidden rates, as long as the member stays in play.
void Exert(CharacterRecord* member, int32_t stamina, int32_t food, int32_t water);
void DamageMemberFood(CharacterRecord* member, int32_t amount);
void DamageMemberWater(CharacterRecord* member, int32_t amount);
void DamageMemberStamina(CharacterRecord* member, int32_t amount, int32_t kind);
void DamageMemberMana(CharacterRecord* member, int32_t amount, int32_t kind);
// Bump damage of a blocked step, and the cost of a step.
void DamageForward();
void DamageBackward();
void DamageLeft();
void DamageRight();
void DamageGeneralMovement();
// The ticks the party takes to wake up.
constexpr int32_t WakingTicks = 75;
// A sleeping party wakes: the waking countdown starts, the sleep sound stops
// and the dungeon state returns. Nothing while the party is awake.
void WakeSleepingParty();
// A party whose members are all dead ends the game; true when it did. A
// party of none (before a champion is taken from a mirror) goes on.
bool EndGameIfPartyDead(VyrModule& module);
// 10000 / a hidden percentage (anti-hunger, anti-thirst), the percentage
// at least 1: the percentage of a cost the member pays.
int32_t InverseRate(int32_t rate);
void ChangeMemberFood(CharacterRecord* member, int32_t amount);
void ChangeMemberWater(CharacterRecord* member, int32_t amount);
void ChangeMemberHealth(CharacterRecord* member, int32_t amount);
void ChangeMemberStamina(CharacterRecord* member, int32_t amount);
void ChangeMemberMana(CharacterRecord* member, int32_t amount);
void ChangeMemberStr(CharacterRecord* member, int32_t amount);
void ChangeMemberDex(CharacterRecord* member, int32_t amount);
void ChangeMemberWis(CharacterRecord* member, int32_t amount);
void ChangeMemberVit(CharacterRecord* member, int32_t amount);
void ChangeMemberAma(CharacterRecord* member, int32_t amount);
void ChangeMemberAfi(CharacterRecord* member, int32_t amount);
// Each answers the change made.
int32_t RestoreMemberHealth(CharacterRecord* member, int32_t amount);
int32_t RestoreMemberStamina(CharacterRecord* member, int32_t amount);
int32_t RestoreMemberMana(CharacterRecord* member, int32_t amount);
void RestoreMemberStr(CharacterRecord* member, int32_t amount);
void RestoreMemberDex(CharacterRecord* member, int32_t amount);
void RestoreMemberWis(CharacterRecord* member, int32_t amount);
void RestoreMemberVit(CharacterRecord* member, int32_t amount);
void RestoreMemberAma(CharacterRecord* member, int32_t amount);
void RestoreMemberAfi(CharacterRecord* member, int32_t amount);

// --- Monsters and tiles --------------------------------------------------------
void DamageMonster(int16_t monster, int32_t amount, uint8_t x, uint8_t y, uint8_t level,
                   int32_t kind);
void DamageTile(uint8_t x, uint8_t y, uint8_t level, int32_t amount, int32_t kind,
                ObjectDefinition* attacker);
// Queues the hit sound of a monster or door type.
void DamageNoise(ObjectDefinition* type, int32_t kind, uint8_t x, uint8_t y, uint8_t level);
// The tile position of a dying monster's next dropped object; position is
// 255 before the first drop.
void UpdateDroppedTpos(uint8_t monsterPosition, uint8_t& position);
