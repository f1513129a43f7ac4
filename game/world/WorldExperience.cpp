// Stand-ins for experience: each does nothing and answers none (0, false or
// null), so that their callers link and run until the real rules arrive.
#include "game/world/WorldExperience.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldExperience")

void ExperienceFighter(CharacterRecord*, int32_t) { VYR_TRACE(); }

void ExperienceNinja(CharacterRecord*, int32_t) { VYR_TRACE(); }

void ExperiencePriest(CharacterRecord*, int32_t) { VYR_TRACE(); }

void ExperienceWizard(CharacterRecord*, int32_t) { VYR_TRACE(); }

void ExperienceChangeLevel(CharacterRecord*, int32_t, int32_t, const char*, uint8_t*, uint8_t*) {
  VYR_TRACE();
}
