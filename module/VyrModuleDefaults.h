// What the defaults of a dungeon text's missing audio sections name: each
// slot's sound or playlist in the catalogue, null for none. The graphics
// keys' defaults are in their rows (module/VyrModuleGraphicsKeys.h); the
// other sections' in VyrModuleDefaults.cpp.
#pragma once

#include "module/VyrModule.h"

extern const char* const DefaultAudioParty[AudioPartyCount];
extern const char* const DefaultAudioMisc[AudioMiscCount];
