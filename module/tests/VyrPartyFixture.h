// A module with a level, the party on it and helpers to make characters,
// party members and pool entries.
#pragma once

#include <cstring>

#include "module/tests/NewTestRecord.h"
#include "module/tests/VyrModuleFixture.h"

class VyrPartyFixture : public VyrModuleFixture {
 protected:
  VyrPartyFixture() {
    AddLevel(20, 20);
    module->party.x = 10;
    module->party.y = 10;
    module->party.level = 0;
    module->party.facing = DirectionNorth;
  }

  // A zeroed character with the name and health, owned by the caller until
  // it is put into the party or the pool.
  CharacterRecord* MakeCharacter(const char* name, int32_t health = 100) {
    CharacterRecord* character = NewTestCharacter();
    if (name != nullptr) {
      utilStralloc(&character->name, name, VyrCategoryCharacter, "VyrPartyFixture", __func__,
                   __LINE__);
    }
    character->health = health;
    character->partyPosition = -1;
    character->bones = -1;
    return character;
  }

  // A character in the party slot; the first one made leads.
  CharacterRecord* AddMember(int slot, const char* name, int32_t health = 100) {
    CharacterRecord* member = MakeCharacter(name, health);
    member->partyPosition = slot;
    module->party.members[slot] = member;
    if (module->party.leader == nullptr) module->party.leader = member;
    module->party.hasLeader = 1;
    return member;
  }

  // Fills the pool with the characters (null entries allowed).
  void SetPool(std::initializer_list<CharacterRecord*> pool) {
    Allocate(module->characters, sizeof(CharacterRecord*) * pool.size(), VyrCategoryCharacter);
    int i = 0;
    for (CharacterRecord* character : pool) module->characters[i++] = character;
    module->characterCount = static_cast<int16_t>(pool.size());
  }

  // A standard object of the weight (tenths) and capacity.
  ObjectDefinition* MakeStandard(int32_t weight = 0, int32_t capacity = 0) {
    ObjectDefinition* object = MakeObject(ObjectKindStandard);
    object->weight = weight;
    object->capacity = capacity;
    object->size = 1;
    return object;
  }

  // A new item of the type in no chain.
  int16_t NewItem(ObjectDefinition* object) { return module->CreateNewItem(object); }
};
