// Actions on members and monsters: experience gained and lost, healing (also
// with mana), boosting by an object's values, and casting or clearing the
// runes entered.
#pragma once

#include <cstdint>

struct CharacterRecord;
struct ItemRecord;
struct ObjectDefinition;

// The eight experience actions answer ActionDone even when nothing changed, as for a member who is
// not living.
int32_t ActionGainExpFgtr(CharacterRecord* member, int32_t power);
int32_t ActionGainExpNinj(CharacterRecord* member, int32_t power);
int32_t ActionGainExpPrst(CharacterRecord* member, int32_t power);
int32_t ActionGainExpWizd(CharacterRecord* member, int32_t power);
int32_t ActionLoseExpFgtr(CharacterRecord* member, int32_t power);
int32_t ActionLoseExpNinj(CharacterRecord* member, int32_t power);
int32_t ActionLoseExpPrst(CharacterRecord* member, int32_t power);
int32_t ActionLoseExpWizd(CharacterRecord* member, int32_t power);
int32_t ActionHealCharacter(CharacterRecord* member, int32_t power);
int32_t ActionHealParty(int32_t power);
// The power has no effect here: missing health and mana decide the amount. 0 when nothing was
// healed.
int32_t ActionHealCharacterWithMana(CharacterRecord* member, int32_t power);
int32_t ActionHealPartyWithMana(int32_t power);
// 0 when the target yields no monster.
int32_t ActionHealMonster(ItemRecord* target, int32_t power);
// A typeA that is null or not of the standard kind changes nothing, yet the answer is still
// ActionDone.
int32_t ActionBoostCharacterByObject(CharacterRecord* member, ObjectDefinition* typeA,
                                     int32_t power);
int32_t ActionBoostPartyByObject(ObjectDefinition* typeA, int32_t power);
// Both rune actions answer 0 for a member with no runes entered.
int32_t ActionRunesCastCharacter(CharacterRecord* member);
int32_t ActionRunesClearCharacter(CharacterRecord* member);
int32_t ActionRunesCastParty();
int32_t ActionRunesClearParty();
