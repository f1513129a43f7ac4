/*
 * Arms a callback on the reaction points that, in the middle of a run, takes away the members and
 * items the running code is working with, and reports the outcome in a line that the functions at
 * the end read back. Arming clears the shared record done, the callback fills it, and the report
 * adds it to the reaction points' counts, so a run is armed first, then played, then reported. The
 * callback chooses its items and members before it changes the world, and destroys the items last.
 */
#include "game/world/harness/WorldDepartureSweep.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "data/ObjectRoles.h"
#include "data/VyrData.h"
#include "game/actions/ActionContext.h"
#include "game/world/WorldCells.h"
#include "game/world/monsters/QuarterTurn.h"
#include "game/world/WorldReactionPoints.h"
#include "game/world/party/WorldMirrorSeating.h"
#include "game/world/party/WorldRoster.h"
#include "module/GameGlobals.h"
#include "module/ItemHandle.h"
#include "module/VyrModule.h"
#include "support/utilFormat.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldDepartureSweep")

namespace {

// What the callback did in the run. The entry stays 0 until the callback runs, which is how the
// report knows whether to add its last part.
struct Worst {
  int64_t entry = 0;
  ReactionPoint point = ReactionPoint::Action;
  int32_t sentAway = 0;
  int32_t destroyed = 0;
};
Worst done;

bool InTable(int16_t item) { return item > 0 && item < ItemTableSize; }

bool IsInParty(const VyrModule& module, const CharacterRecord* member) {
  return member != nullptr && !IsGone(member) &&
         std::find(std::begin(module.party.members), std::end(module.party.members), member) !=
             std::end(module.party.members);
}

// The item whose content or carried places hold the item; 0 for none.
int16_t HolderOf(const VyrModule& module, int16_t item) {
  for (int16_t holder = 1; holder < ItemTableSize; ++holder) {
    int count = 0;
    const int16_t* places = holder != item ? module.ItemHoldings(holder, count) : nullptr;
    if (places != nullptr && std::find(places, places + count, item) != places + count) {
      return holder;
    }
  }
  return 0;
}

// The outermost item that holds the item, the item itself when none does.
int16_t OutermostHolder(const VyrModule& module, int16_t item) {
  int16_t top = item;
  // For a scroll in a pouch in a chest, top goes from scroll to pouch to chest. Holdings that loop
  // back to the item stop at it; a loop further up is ended by the depth limit.
  for (int depth = 0; depth < ItemTableSize; ++depth) {
    const int16_t holder = HolderOf(module, top);
    if (holder == 0 || holder == item) break;
    top = holder;
  }
  return top;
}

// The party member whose slots, or what they hold, hold the item.
CharacterRecord* MemberHolding(VyrModule& module, int16_t item) {
  // A slot names only the outermost item, so for a coin in a worn pouch the slots are searched for
  // the pouch. An item in the mouse hand is in no slot and gives null.
  const int16_t top = OutermostHolder(module, item);
  for (CharacterRecord* member : module.party.members) {
    if (member != nullptr && std::find(std::begin(member->slots), std::end(member->slots), top) !=
                                 std::end(member->slots)) {
      return member;
    }
  }
  return nullptr;
}

bool IsEmptyMirror(const VyrModule& module, int16_t item) {
  const ObjectDefinition* type = module.ItemObject(item);
  const ItemRecord& record = module.items[item];
  return HasRole(GameData, type, ObjectRole::Mirror) && type->kind == ObjectKindWall &&
         record.data != nullptr && record.Wall()->mirrorCharacter == -1;
}

// A mirror hung on a wall beside the party; 0 when the catalogue has none
// or no wall is beside the party.
int16_t HangSpareMirror(VyrModule& module) {
  VYR_TRACE();
  ObjectDefinition* type = nullptr;
  for (int16_t number = 0; number < GameData->objects.count && type == nullptr; ++number) {
    ObjectDefinition* candidate = GameData->objects.records[number];
    if (candidate != nullptr && candidate->kind == ObjectKindWall &&
        HasRole(GameData, candidate, ObjectRole::Mirror)) {
      type = candidate;
    }
  }
  const PartyRecord& party = module.party;
  for (uint8_t direction = DirectionNorth; type != nullptr && direction <= DirectionWest;
       ++direction) {
    uint8_t x = party.x;
    uint8_t y = party.y;
    StepInDirection(direction, x, y);
    if (!module.IsTileARealWall(x, y, party.level)) continue;
    const int16_t mirror = module.CreateNewItem(type);
    if (mirror <= 0) return 0;
    if (module.items[mirror].data == nullptr) {
      module.DestroyItem(mirror, true);
      return 0;
    }
    module.items[mirror].Wall()->mirrorCharacter = -1;
    // The mirror hangs on the side that looks back at the party: a wall to the north gets it on
    // its south side, two quarter turns on.
    const uint8_t facingParty = static_cast<uint8_t>(TilePositionNorth + (direction + 2) % Directions);
    module.AddItemToTile(mirror, x, y, party.level, facingParty, false);
    return mirror;
  }
  return 0;
}

void SendAway(VyrModule& module, CharacterRecord* member, int64_t entry) {
  // One member may be listed several times, once for each item it holds; after the first turn
  // sends it away, this test ends the others.
  if (!IsInParty(module, member) || member == MirrorSeatingCandidate()) return;
  // Asked before any mirror is looked for, so that a full pool does not leave a spare mirror hung
  // for nothing.
  const bool freeEntry = module.characters != nullptr &&
                         std::find(module.characters, module.characters + module.characterCount,
                                   nullptr) != module.characters + module.characterCount;
  if (!freeEntry) return;
  int16_t mirror = 0;
  for (int16_t item = 1; item < ItemTableSize && mirror == 0; ++item) {
    uint8_t x = 0, y = 0, level = 0;
    if (!IsEmptyMirror(module, item)) continue;
    module.GetItemXYZ(item, x, y, level, 0, 0, 0, false);
    // Coordinates that are all 0 count as lying on no tile, so an empty mirror that hangs nowhere
    // is passed over.
    if (x != 0 || y != 0 || level != 0) mirror = item;
  }
  if (mirror == 0) mirror = HangSpareMirror(module);
  if (mirror == 0) return;
  VYR_TRACE(member, mirror);
  AddCharacterToMirror(member, mirror, entry % 2 == 0);
  if (IsGone(member)) ++done.sentAway;
}

// The item, with the outermost item that holds it, unlinked from where it
// lies without reactions and destroyed.
void DestroyWithHolder(VyrModule& module, int16_t item) {
  // An earlier turn may already have destroyed the item, as two open handles can lie in one chest;
  // object -1 marks the vacant entry.
  if (!InTable(item) || module.items[item].object == -1) return;
  const int16_t top = OutermostHolder(module, item);
  VYR_TRACE(item, top);
  // The link is cut before the item is destroyed; otherwise a place or tile would go on naming a
  // number that is no longer in use.
  if (int16_t* place = module.FindHoldingPlace(top)) {
    *place = 0;
  } else {
    uint8_t x = 0, y = 0, level = 0;
    module.GetItemXYZ(top, x, y, level, 0, 0, 0, false);
    if (x != 0 || y != 0 || level != 0) module.RemoveItemFromTile(top, x, y, level);
  }
  module.DestroyItem(top, true);
  ++done.destroyed;
}

void DoTheWorst(int64_t entry, ReactionPoint point) {
  VyrModule* module = GameModule;
  // Set before the null check, so the report names the entry even when there was no game to act
  // on.
  done.entry = entry;
  done.point = point;
  if (module == nullptr || GameData == nullptr) return;
  VYR_TRACE(entry);
  std::vector<int16_t> items = OpenItemHandles();
  std::vector<CharacterRecord*> members;
  if (items.empty()) {
    const ActionContextValues& context = ActionContext;
    for (const ItemRecord* record : {context.target, context.source}) {
      if (record != nullptr && InTable(record->number)) items.push_back(record->number);
    }
    members.push_back(context.member);
  }
  // The holders are looked up while the links are still whole; once SendAway has run, the slots
  // may no longer lead to them.
  for (const int16_t item : items) members.push_back(MemberHolding(*module, item));
  members.erase(std::remove_if(members.begin(), members.end(),
                               [module](const CharacterRecord* member) {
                                 return !IsInParty(*module, member);
                               }),
                members.end());
  if (members.empty()) {
    std::vector<CharacterRecord*> living;
    for (CharacterRecord* member : module->party.members) {
      if (IsInParty(*module, member) && member->health > 0) living.push_back(member);
    }
    // Entry 7 with four living members takes index 7 % 4 = 3, the fourth. With none living, nobody
    // is sent away.
    if (!living.empty()) members.push_back(living[static_cast<size_t>(entry) % living.size()]);
  }
  for (CharacterRecord* member : members) SendAway(*module, member, entry);
  for (const int16_t item : items) DestroyWithHolder(*module, item);
}

}  // namespace

void ArmDepartureSweep(int64_t entry) {
  VYR_TRACE(entry);
  done = Worst{};
  ArmReactionPoints(entry, entry > 0 ? DoTheWorst : nullptr);
}

std::string DepartureSweepReport() {
  const ReactionPointCounts counts = ReactionPointsEntered();
  // The count must directly follow the opening words for ReadDepartureEntryCount, and
  // ReadDepartureDone searches for "; at entry" and "): ", so a change of wording here needs the
  // same change there.
  std::string line = utilFormat("%s%lld entries (", DepartureSweepWords,
                                static_cast<long long>(counts.entered));
  for (int kind = 0; kind < ReactionPointKinds; ++kind) {
    line += utilFormat("%s%lld %s", kind == 0 ? "" : ", ",
                       static_cast<long long>(counts.byKind[kind]), ReactionPointNames[kind]);
  }
  line += "), first of each:";
  for (const int64_t first : counts.firstOfKind) {
    line += utilFormat(" %lld", static_cast<long long>(first));
  }
  if (done.entry > 0) {
    line += utilFormat("; at entry %lld (%s): %d members sent away, %d items destroyed",
                       static_cast<long long>(done.entry),
                       ReactionPointNames[static_cast<int>(done.point)], done.sentAway,
                       done.destroyed);
  }
  return line;
}

int64_t ReadDepartureEntryCount(const std::string& report) {
  const size_t at = report.find(DepartureSweepWords);
  if (at == std::string::npos) return 0;
  return std::atoll(report.c_str() + at + strlen(DepartureSweepWords));
}

DepartureDone ReadDepartureDone(const std::string& report) {
  DepartureDone worst;
  const size_t at = report.find(DepartureSweepWords);
  // Without a "; at entry" part the inner find gives npos, a search from npos finds nothing, and
  // zeros are answered. This done is a position in the text and hides the file's record of that
  // name.
  const size_t done = at != std::string::npos ? report.find("): ", report.find("; at entry", at))
                                              : std::string::npos;
  if (done == std::string::npos) return worst;
  long long sentAway = 0;
  long long destroyed = 0;
  if (sscanf(report.c_str() + done, "): %lld members sent away, %lld items destroyed", &sentAway,
             &destroyed) == 2) {
    worst = {sentAway, destroyed};
  }
  return worst;
}

std::vector<int64_t> SweptDepartureEntries(int64_t count, int64_t stride, int64_t offset) {
  std::vector<int64_t> swept;
  // Count 10, stride 4 and offset 1 give 2, 6 and 10. A stride below 1 is taken as 1, or the loop
  // would not end; an offset at or past the count gives an empty list.
  for (int64_t entry = offset + 1; entry <= count; entry += std::max<int64_t>(stride, 1)) {
    swept.push_back(entry);
  }
  return swept;
}

int64_t DepartureSweepOffset(int64_t stride) {
  if (stride <= 1) return 0;
  const char* given = getenv("VYR_DEPARTURE_OFFSET");
  if (given != nullptr && *given != '\0') return std::atoll(given) % stride;
  constexpr int64_t SecondsADay = 86400;
  // Day 20000 at stride 7 gives offset 1, the next day 2; the day changes at midnight UTC.
  return static_cast<int64_t>(time(nullptr)) / SecondsADay % stride;
}
