// The party of the running game, and whether one of its members lives.
#pragma once

#include "module/GameGlobals.h"
#include "module/VyrModule.h"

inline PartyRecord* Party() { return GameModule != nullptr ? &GameModule->party : nullptr; }

inline bool IsLiving(const CharacterRecord* member) {
  return member != nullptr && member->health > 0;
}
