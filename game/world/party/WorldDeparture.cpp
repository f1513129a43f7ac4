/*
 * Takes a party member out of play while operations may still hold it. FreePartyMember first has
 * LetGoOfMember drop the delayed triggers' and the party's references, then writes on the record
 * where the member's objects went, and retires it. An operation that still carries an object for
 * the member calls LayDownForMember, which reads that place back from a gone record. All of it
 * works on the global GameModule; without one FreePartyMember changes nothing.
 */
#include "game/world/party/WorldDeparture.h"

#include "game/world/WorldDamage.h"
#include "game/world/WorldHost.h"
#include "game/world/WorldPlacement.h"
#include "game/world/triggers/WorldTriggerQueue.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldDeparture")

namespace {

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
void LetGoOfMemberIn(VyrModule& module, const CharacterRecord* going) {
  PartyRecord& party = module.party;
  if (party.leader == going) {
    party.leader = FirstOtherMember(party, going);
    // When the leader goes, casting passes to the new leader too, even if another member held it.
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

CharacterDeparture DepartureTo(const WorldPlace& cell, uint8_t position, bool reactions) {
  return CharacterDeparture{0, cell.x, cell.y, cell.level, position,
                            static_cast<uint8_t>(reactions ? 1 : 0), {0, 0}};
}

void LayDownForMember(const CharacterRecord* member, int16_t item) {
  VYR_TRACE(member, item);
  VyrModule* module = GameModule;
  if (item == 0 || module == nullptr) return;
  const PartyRecord& party = module->party;
  // With no member the object goes to the centre of the party's tile. A member in play changes
  // only the position, while a gone one replaces the whole place, tile and reactions included.
  CharacterDeparture at = DepartureTo({party.x, party.y, party.level}, TilePositionCentre, true);
  if (IsGone(member)) {
    at = member->departure;
  } else if (member != nullptr) {
    at.position = FormationCorner(party.facing, member->partyPosition);
  }
  if (at.reactions != 0) {
    Vyr::AddItemToTile(item, at.x, at.y, at.level, at.position);
  } else {
    module->AddItemToTile(item, at.x, at.y, at.level, at.position, false);
  }
}

void LetGoOfMember(const CharacterRecord* member) {
  VYR_TRACE(member);
  ForgetMemberInTriggerQueue(member);
  if (GameModule != nullptr) LetGoOfMemberIn(*GameModule, member);
}

void FreePartyMember(CharacterRecord*& member, const CharacterDeparture& departure) {
  VYR_TRACE(member);
  // A second call for a gone member is refused, so the place of the first departure stays on the
  // record.
  if (member == nullptr || IsGone(member) || GameModule == nullptr) return;
  LetGoOfMember(member);
  member->departure = departure;
  GameModule->RetireCharacter(member);
}
