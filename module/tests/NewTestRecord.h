// Zeroed trigger and character records for tests that build one by hand,
// made as the readers make them: tracked, in the category the module frees
// them from once they hang on an item, the pool or the party.
#pragma once

#include "module/VyrModule.h"
#include "module/VyrModuleNewRecord.h"

inline TriggerRecord* NewTestTrigger() { return NewResourceRecord<TriggerRecord>(VyrCategoryItemData); }
inline CharacterRecord* NewTestCharacter() { return NewResourceRecord<CharacterRecord>(VyrCategoryCharacter); }
