// Actions that set the party's timers (light, darkness, invisibility,
// levitation, footprints, window, speed, slowness, frozen life, mapping),
// shields of members and the party, and a monster's invisibility. Each
// answers 10 (ActionInvisibleMonster 0 when it finds no monster).
#pragma once

#include <cstdint>

struct CharacterRecord;
struct ItemRecord;
struct ObjectDefinition;

int32_t ActionLight(int32_t power);
int32_t ActionLightLong(int32_t power);
int32_t ActionLightAmbient(int32_t power);
int32_t ActionDark(int32_t power);
int32_t ActionDarkLong(int32_t power);
int32_t ActionDarkAmbient(int32_t power);
int32_t ActionInvisibleParty(int32_t power);
int32_t ActionLevitateParty(int32_t power);
int32_t ActionFootprintsParty(ObjectDefinition* typeA, int32_t power);
int32_t ActionWindow(int32_t power);
int32_t ActionSpeedParty(int32_t power);
int32_t ActionSlowParty(int32_t power);
int32_t ActionFreezeLife(int32_t power);
int32_t ActionMappingPy(int32_t power);
int32_t ActionMappingNem(int32_t power);
int32_t ActionMappingSura(int32_t power);
int32_t ActionMappingWolk(int32_t power);
int32_t ActionInvisibleMonster(ItemRecord* target, int32_t power);
int32_t ActionPartyShieldCharacterFire(CharacterRecord* member, int32_t power);
int32_t ActionShieldCharacterSpell(CharacterRecord* member, int32_t power);
int32_t ActionShieldCharacterMonster(CharacterRecord* member, int32_t power);
int32_t ActionShieldPartyFire(int32_t power);
int32_t ActionShieldPartySpell(int32_t power);
int32_t ActionShieldPartyMonster(int32_t power);
