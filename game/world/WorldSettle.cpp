#include "game/world/WorldSettle.h"

#include <cstdio>

#include "game/actions/ActionContext.h"
#include "game/world/WorldHost.h"
#include "game/world/WorldState.h"
#include "game/world/party/WorldDeparture.h"
#include "game/world/party/WorldMirrorSeating.h"
#include "game/world/party/WorldRoster.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilDiagnostics.h"
#include "support/utilMemory.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldSettle")

#ifdef VYR_TEST_BUILD
bool SettleProofFails = true;
#else
bool SettleProofFails = false;
#endif

namespace {

// Whether the pointer names a record, or a place in one, that left play and
// waits here to be freed.
bool Retired(const void* pointer) { return pointer != nullptr && utilIsInRetiredBlock(pointer); }

// A holder that still names what the settle point frees: a fault in the
// test builds, which names it; in the release build it lets go.
template <typename LetGo>
void Holds(const char* holder, bool names, LetGo letGo) {
  if (!names) return;
  if (SettleProofFails) {
    fprintf(stderr, "%s%s still names what left play\n", SettleFaultWords, holder);
    utilFatalFault("a record named after it left play");
  }
  letGo();
}

// A member record that left play, still named, lets go everywhere.
void MemberHeld(const char* holder, CharacterRecord* member) {
  Holds(holder, Retired(member), [member] { LetGoOfMember(member); });
}

bool QueueNamesRetired(const VyrModule& module) {
  for (const TriggerQueueNode* node = module.triggerQueue; node != nullptr; node = node->next) {
    if (Retired(node->contextMember)) return true;
  }
  return false;
}

void ProveNothingNamesRetired(VyrModule& module) {
  VYR_TRACE();
  PartyRecord& party = module.party;
  for (CharacterRecord*& member : party.members) {
    Holds("a party slot", Retired(member), [&member] {
      LetGoOfMember(member);
      member = nullptr;
    });
  }
  MemberHeld("the party's leader", party.leader);
  MemberHeld("the party's caster", party.caster);
  MemberHeld("the marching-order pick", party.positionChangeMember);
  MemberHeld("the weapon menu", party.weaponMenuMember);
  MemberHeld("the shown sheet", GetWorldHost().SheetMember());
  Holds("a delayed trigger", QueueNamesRetired(module), [&module] {
    for (TriggerQueueNode* node = module.triggerQueue; node != nullptr; node = node->next) {
      if (Retired(node->contextMember)) LetGoOfMember(node->contextMember);
    }
  });
  const ActionContextValues& context = ActionContext;
  Holds("the action context's member", Retired(context.member),
        [] { ActionContext.member = nullptr; });
  Holds("the action context's hand slot", Retired(context.handSlot),
        [] { ActionContext.handSlot = nullptr; });
  Holds("the action context's holder", Retired(context.holderSlot),
        [] { ActionContext.holderSlot = nullptr; });
  const int16_t hand = party.mouseItem;
  Holds("the mouse hand", hand > 0 && hand < ItemTableSize && module.items[hand].object == -1,
        [&party] { party.mouseItem = 0; });
  Holds("the information screen's holder", Retired(World.InfoScreenSource.holderSlot),
        [] { World.InfoScreenSource.holderSlot = nullptr; });
  Holds("the seating", Roster.Seating.open && Retired(MirrorSeatingCandidate()),
        [] { Roster.Seating = MirrorSeatingRecord{}; });
}

}  // namespace

void SettleWorld() {
  VYR_TRACE();
  // A cancelled seating frees its champion: that record goes too.
  SettleMirrorSeating();
  if (GameModule != nullptr && utilMemoryCountRetired() > 0) ProveNothingNamesRetired(*GameModule);
  VyrModule::ReleaseRetired();
}
