#include "game/world/WorldSettle.h"

#include "game/world/party/WorldRoster.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldSettle")

void SettleWorld() {
  VYR_TRACE();
  // A cancelled seating frees its champion: that record goes too.
  SettleMirrorSeating();
  VyrModule::ReleaseRetired();
}
