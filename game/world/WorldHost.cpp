/*
 * Keeps one shared host pointer, which it never frees, and looks it up on each call, so sounds go
 * to the null host until another is set.
 */
#include "game/world/WorldHost.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldHost")

namespace {

WorldNullHost& NullHost() {
  static WorldNullHost host;
  return host;
}

WorldHost* currentHost = nullptr;

}  // namespace

WorldHost& GetWorldHost() { return currentHost != nullptr ? *currentHost : NullHost(); }

void SetWorldHost(WorldHost* host) {
  VYR_TRACE(host);
  currentHost = host;
}

void PlaySoundAt(SoundDefinition* sound, double x, double y, uint8_t level) {
  GetWorldHost().MakeSoundXYZ(sound, x, y, level, false, 0, PositionalReach, nullptr, false);
}
