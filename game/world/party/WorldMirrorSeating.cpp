#include "game/world/party/WorldMirrorSeating.h"

#include <vector>

#include "data/VyrData.h"
#include "game/actions/ActionEquipment.h"
#include "game/world/WorldTileWalk.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldMirrorSeating")

namespace {

bool IsSeatingItem(int16_t item) { return item > 0 && item < ItemTableSize; }

bool OnMirrorTile(int16_t item) {
  const WorldPlace& cell = Roster.Seating.cell;
  return IsItemOnTile(item, cell.x, cell.y, cell.level);
}

// The places in which the candidate holds items: its 30 slots, the mouse
// hand when asked, and the content places at any depth below them.
std::vector<int16_t*> PlacesOf(VyrModule& module, CharacterRecord& candidate, bool withHand) {
  std::vector<int16_t*> places;
  for (int16_t& slot : candidate.slots) places.push_back(&slot);
  if (withHand) places.push_back(&module.party.mouseItem);
  std::vector<bool> opened(ItemTableSize, false);
  for (size_t next = 0; next < places.size(); ++next) {
    const int16_t item = *places[next];
    if (!IsSeatingItem(item) || opened[item]) continue;
    opened[item] = true;
    int count = 0;
    int16_t* held = module.ItemHoldings(item, count);
    for (int i = 0; i < count; ++i) places.push_back(&held[i]);
  }
  return places;
}

void RecordContents(VyrModule& module) {
  MirrorSeatingRecord& seating = Roster.Seating;
  for (const SeatedChainItem& object : seating.chain) {
    for (const int16_t holder : module.ItemAndHoldings(object.item.Number())) {
      int count = 0;
      const int16_t* held = module.ItemHoldings(holder, count);
      for (int place = 0; place < count; ++place) {
        seating.contents.push_back({ItemHandle(module, holder), place,
                                    ItemHandle(module, held[place])});
      }
    }
  }
}

// Links a recorded item of the mirror's tile back where it lay: after the
// nearest item before it in the recorded chain that lies there now, at its
// own position; its display offsets stay as they were.
void RelinkWhereItLay(VyrModule& module, size_t index) {
  const MirrorSeatingRecord& seating = Roster.Seating;
  const SeatedChainItem& object = seating.chain[index];
  const int16_t item = object.item.Number();
  VYR_TRACE(item);
  int16_t after = 0;
  for (size_t before = index; before-- > 0 && after == 0;) {
    const ItemHandle& earlier = seating.chain[before].item;
    if (earlier.StillThere() && OnMirrorTile(earlier.Number())) after = earlier.Number();
  }
  module.items[item].position = object.position;
  module.LinkItemOnTileAfter(item, after, seating.cell.x, seating.cell.y, seating.cell.level);
}

// A new object of the mirror's lies after those that came from it.
void LayAfterThem(VyrModule& module, int16_t item) {
  const MirrorSeatingRecord& seating = Roster.Seating;
  module.AddItemToTile(item, seating.cell.x, seating.cell.y, seating.cell.level,
                       seating.position, false);
}

void GiveBack(VyrModule& module, CharacterRecord& candidate) {
  VYR_TRACE(&candidate);
  MirrorSeatingRecord& seating = Roster.Seating;
  const int16_t hand = module.party.mouseItem;
  const bool handKept = hand != 0 && hand == seating.hand.Here();
  // Every place below is known before any is emptied.
  const std::vector<int16_t*> places = PlacesOf(module, candidate, !handKept);
  std::vector<bool> given(ItemTableSize, false);
  std::vector<int16_t> order;
  for (int16_t* place : places) {
    if (IsSeatingItem(*place) && module.items[*place].object != -1 && !given[*place]) {
      given[*place] = true;
      order.push_back(*place);
    }
    *place = 0;
  }

  // Whatever came from the mirror's tile, seated or taken into the
  // candidate by an action later, lies again where it lay.
  std::vector<bool> home(ItemTableSize, false);
  for (size_t index = 0; index < seating.chain.size(); ++index) {
    const int16_t item = seating.chain[index].item.Here();
    if (item == 0 || !given[item]) continue;
    RelinkWhereItLay(module, index);
    home[item] = true;
  }
  // Holders come before what they hold: a content goes back into a holder
  // that is back itself, and only when it came back from the candidate.
  for (const SeatedContentPlace& content : seating.contents) {
    const int16_t holder = content.holder.Here();
    const int16_t item = content.item.Here();
    if (holder == 0 || !home[holder] || item == 0 || !given[item] || home[item]) continue;
    int count = 0;
    int16_t* held = module.ItemHoldings(holder, count);
    if (held == nullptr || content.place >= count || held[content.place] != 0) continue;
    held[content.place] = item;
    home[item] = true;
  }
  for (const int16_t item : order) {
    if (!home[item]) LayAfterThem(module, item);
  }
}

}  // namespace

void SeatMirrorObjects(int16_t mirror, int32_t slot) {
  VYR_TRACE(mirror, slot);
  VyrModule* module = GameModule;
  if (module == nullptr || slot < 0 || slot >= PartySlotCount ||
      module->party.members[slot] == nullptr) {
    return;
  }
  MirrorSeatingRecord& seating = Roster.Seating;
  seating = MirrorSeatingRecord{};
  module->GetItemXYZ(mirror, seating.cell.x, seating.cell.y, seating.cell.level, 0, 0, 0, false);
  seating.position = module->items[mirror].position;
  seating.slot = slot;
  seating.hand = ItemHandle(*module, module->party.mouseItem);
  int steps = 0;
  for (int16_t item = module->FirstItemOnTile(seating.cell.x, seating.cell.y, seating.cell.level);
       item != 0; item = module->NextOnChain(item, steps)) {
    const ObjectDefinition* type = module->ItemObject(item);
    const uint8_t position = module->items[item].position;
    const bool seated = type != nullptr && type->kind == ObjectKindStandard &&
                        position == seating.position;
    seating.chain.push_back({ItemHandle(*module, item), position, seated});
  }
  RecordContents(*module);
  seating.open = true;
  // Against the system's own order, which stows each object while it stays
  // linked to the tile until the choice: an object would lie before the
  // mirror and inside the candidate at once for the length of the mirror
  // screen, and whatever an equip, examine or other conversion's action did
  // to it there (move it, free it, save the game) would leave it in two
  // places or in none. Each leaves the tile before it is stowed.
  for (size_t index = 0; index < seating.chain.size(); ++index) {
    const SeatedChainItem object = seating.chain[index];
    CharacterRecord* candidate = MirrorSeatingCandidate();
    if (candidate == nullptr) break;
    const int16_t item = object.item.Here();
    if (!object.seated || item == 0 || !OnMirrorTile(item)) continue;
    WorldPlace cell = seating.cell;
    module->RemoveItemFromTile(item, cell.x, cell.y, cell.level);
    int16_t left = item;
    if (BackpackAddItem(candidate, left, false) || left == 0) continue;
    if (left == item && object.item.StillThere()) {
      RelinkWhereItLay(*module, index);
    } else {
      LayAfterThem(*module, left);
    }
  }
}

void EndMirrorSeating(bool taken) {
  VYR_TRACE(taken);
  VyrModule* module = GameModule;
  CharacterRecord* candidate = MirrorSeatingCandidate();
  if (candidate == nullptr) return;
  if (!taken) GiveBack(*module, *candidate);
  Roster.Seating = MirrorSeatingRecord{};
}

CharacterRecord* MirrorSeatingCandidate(WorldPlace* cell, uint8_t* position) {
  const MirrorSeatingRecord& seating = Roster.Seating;
  if (!seating.open || GameModule == nullptr || seating.slot < 0 ||
      seating.slot >= PartySlotCount) {
    return nullptr;
  }
  if (cell != nullptr) *cell = seating.cell;
  if (position != nullptr) *position = seating.position;
  return GameModule->party.members[seating.slot];
}

bool NoteSeatedCandidateDied(const CharacterRecord* member) {
  VYR_TRACE(member);
  if (member == nullptr || member != MirrorSeatingCandidate()) return false;
  Roster.Seating.candidateDied = true;
  return true;
}
