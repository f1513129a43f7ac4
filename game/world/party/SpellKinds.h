// What a spell type does when it meets something: the kind stored on the type.
#pragma once

#include <cstdint>

enum SpellKind : int32_t {
  SpellKindFire = 1,
  SpellKindLightning = 2,
  SpellKindWamni = 3,
  SpellKindDoorOpening = 4,
  SpellKindPlain = 5,
  SpellKindPoisonBlob = 6,
  SpellKindPoisonCloud = 7,
  SpellKindPushAway = 8,
  SpellKindPullTowards = 9,
};
