#include "game/world/party/MemberWatch.h"

#include "game/world/WorldDamage.h"
#include "game/world/WorldHost.h"
#include "game/world/WorldPlacement.h"
#include "game/world/triggers/WorldTriggerQueue.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("MemberWatch")

namespace {

// The watches alive now, the newest first; they live on the stack of the
// operations that hold them.
MemberWatch* Watches = nullptr;

// The first member other than the one going, null when none is left.
CharacterRecord* FirstOtherMember(const PartyRecord& party, const CharacterRecord* going) {
  for (CharacterRecord* other : party.members) {
    if (other != nullptr && other != going) return other;
  }
  return nullptr;
}

// No reference to a member may outlive its record: a champion seated at a
// mirror becomes the leader when the party's leader dies or leaves on the
// mirror screen, and its cancelled seating then freed the leader.
void LetGoOfMember(VyrModule& module, const CharacterRecord* going) {
  PartyRecord& party = module.party;
  if (party.leader == going) {
    party.leader = FirstOtherMember(party, going);
    party.caster = party.leader;
  }
  if (party.caster == going) party.caster = party.leader;
  if (party.positionChangeMember == going) party.positionChangeMember = nullptr;
  if (party.weaponMenuMember == going) {
    party.weaponMenuMember = nullptr;
    party.weaponMenuObject = nullptr;
    party.weaponMenuUntilMove = 0;
  }
  party.hasLeader = FirstOtherMember(party, going) != nullptr ? 1 : 0;
  WorldHost& host = GetWorldHost();
  if (host.SheetMember() == going) host.SetSheetMember(nullptr);
}

}  // namespace

MemberWatch::MemberWatch(CharacterRecord* member) : member_(member), next_(Watches) {
  Watches = this;
}

MemberWatch::~MemberWatch() {
  for (MemberWatch** link = &Watches; *link != nullptr; link = &(*link)->next_) {
    if (*link == this) {
      *link = next_;
      return;
    }
  }
}

void MemberWatch::LayDown(int16_t item) const {
  VYR_TRACE(item, left_);
  VyrModule* module = GameModule;
  if (item == 0 || module == nullptr) return;
  MemberDeparture at = departure_;
  if (!left_) {
    const PartyRecord& party = module->party;
    const int32_t place = member_ != nullptr ? member_->partyPosition : -1;
    at = {{party.x, party.y, party.level}, FormationCorner(party.facing, place), true};
  }
  if (at.reactions) {
    Vyr::AddItemToTile(item, at.cell.x, at.cell.y, at.cell.level, at.position);
  } else {
    module->AddItemToTile(item, at.cell.x, at.cell.y, at.cell.level, at.position, false);
  }
}

void FreePartyMember(CharacterRecord*& member, const MemberDeparture& departure) {
  VYR_TRACE(member);
  if (member == nullptr) return;
  for (MemberWatch* watch = Watches; watch != nullptr; watch = watch->next_) {
    if (watch->member_ != member) continue;
    watch->member_ = nullptr;
    watch->left_ = true;
    watch->departure_ = departure;
  }
  ForgetMemberInTriggerQueue(member);
  if (GameModule == nullptr) return;
  LetGoOfMember(*GameModule, member);
  GameModule->FreeCharacter(member);
}
