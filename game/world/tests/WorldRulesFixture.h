// A world for the champion rules: difficulty 0 (both damage factors 100),
// the catalogue's experience table (0, 500, 1000, then doubling), the new
// dungeon's texts, named party sounds, and sturdy champions. Helpers give
// seeds whose next draws are known and the lines the host logged.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/world/tests/WorldFixture.h"

class WorldRulesFixture : public WorldFixture {
 protected:
  WorldRulesFixture() {
    data->experience[0] = {0, 0};
    data->experience[1] = {500, 450};
    for (int level = 2; level < ExperienceLevelCount; ++level) {
      const int32_t points = 1000 << (level - 2);
      data->experience[level] = {points, points / 10 * 9};
    }
    module->DungeonIONewTextStrings();
    const char* const sounds[AudioPartyCount] = {
        "SOUND_FOOTSTEP",      "SOUND_SLEEP",         "SOUND_CHARACTER_DIES",
        "SOUND_PARTY_DIES",    "SOUND_FALL",          "SOUND_KNOCK",
        "SOUND_WALK_INTO_WALL", "SOUND_HIT_BY_MONSTER", "SOUND_HIT_BY_DOOR"};
    for (int i = 0; i < AudioPartyCount; ++i) {
      module->audioParty[i] = data->CreateNewSound(Id(sounds[i]));
    }
    module->damageTakenFactor = 100;
    module->damageDealtFactor = 100;
  }

  // A living member at the place of its slot: health 6000 of 9990, stamina
  // and mana 500, food and water 20000, anti-magic and anti-fire 650, the
  // hidden rates 100.
  CharacterRecord* AddSturdy(int slot, const char* name = "Tam") {
    CharacterRecord* member = AddChampion(slot, name);
    member->health = 6000;
    member->healthMax = 9990;
    member->mana = member->manaMax = 500;
    member->food = member->water = 20000;
    member->antiMagic = member->antiMagicMax = 650;
    member->antiFire = member->antiFireMax = 650;
    for (int32_t CharacterRecord::*rate : {&CharacterRecord::antiHunger,
                                           &CharacterRecord::antiThirst,
                                           &CharacterRecord::antiPoison, &CharacterRecord::luck,
                                           &CharacterRecord::recoveryAwake,
                                           &CharacterRecord::recoveryAsleep}) {
      member->*rate = 100;
    }
    module->CalculateAllStats(member);
    return member;
  }

  // A named sound of the catalogue.
  int16_t Sound(const char* name) {
    data->CreateNewSound(Id(name));
    return static_cast<int16_t>(data->sounds.count - 1);
  }

  // An empty party on (10, 10, 0) facing north; the members before are freed.
  void NewParty() {
    for (CharacterRecord*& member : module->party.members) module->FreeCharacter(member);
    module->party = PartyRecord{};
    module->party.x = module->party.y = 10;
  }

  // Sets a seed whose next draws the test accepts, and answers it.
  template <typename Accept>
  static uint32_t SeedWhere(Accept accept) {
    for (uint32_t seed = 1; seed < 50000000; ++seed) {
      RandSetSeed(seed);
      if (accept()) {
        RandSetSeed(seed);
        return seed;
      }
    }
    ADD_FAILURE() << "no seed draws so";
    return RandGetSeed();
  }
  // The same for draws that, taken modulo each divisor, give each value.
  static uint32_t SeedFor(const std::vector<std::pair<int, int>>& draws) {
    return SeedWhere([&draws] {
      bool fits = true;
      for (const auto& draw : draws) fits = fits && RandNext() % draw.first == draw.second;
      return fits;
    });
  }

  // The lines the host logged that begin with the call's name.
  std::vector<std::string> Logged(const std::string& call) const {
    std::vector<std::string> lines;
    for (const std::string& line : worldHost.log) {
      const size_t start = line.find(' ') + 1;
      if (line.compare(start, call.size(), call) == 0) lines.push_back(line.substr(start));
    }
    return lines;
  }
};
