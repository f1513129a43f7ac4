#include "game/world/party/WorldMirrorSeating.h"

#include <vector>

#include "data/VyrData.h"
#include "game/actions/ActionEquipment.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldMirrorSeating")

namespace {

struct SeatedObject {
  int16_t item;
  uint16_t generation;
};

bool InTable(int16_t item) { return item > 0 && item < ItemTableSize; }

bool StillThere(const VyrModule& module, int16_t item, uint16_t generation) {
  return InTable(item) && module.items[item].object != -1 &&
         module.itemGenerations[item] == generation;
}

bool LiesOnMirrorTile(const VyrModule& module, int16_t item) {
  const WorldPlace& cell = Roster.Seating.cell;
  int steps = 0;
  for (int16_t on = module.FirstItemOnTile(cell.x, cell.y, cell.level); on != 0;
       on = module.NextOnChain(on, steps)) {
    if (on == item) return true;
  }
  return false;
}

// Only the link goes: the tile does not react.
void UnlinkFromMirrorTile(VyrModule& module, int16_t item) {
  WorldPlace cell = Roster.Seating.cell;
  module.RemoveItemFromTile(item, cell.x, cell.y, cell.level);
}

// The item and everything it holds at any depth, each once, holders first.
std::vector<int16_t> ItemAndHoldings(VyrModule& module, int16_t item) {
  std::vector<int16_t> met;
  std::vector<bool> seen(ItemTableSize, false);
  if (InTable(item)) {
    met.push_back(item);
    seen[item] = true;
  }
  for (size_t next = 0; next < met.size(); ++next) {
    int count = 0;
    const int16_t* held = module.HeldItems(met[next], count);
    for (int i = 0; i < count; ++i) {
      if (!InTable(held[i]) || seen[held[i]]) continue;
      seen[held[i]] = true;
      met.push_back(held[i]);
    }
  }
  return met;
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
    if (!InTable(item) || opened[item]) continue;
    opened[item] = true;
    int count = 0;
    int16_t* held = module.HeldItems(item, count);
    for (int i = 0; i < count; ++i) places.push_back(&held[i]);
  }
  return places;
}

void RecordContents(VyrModule& module, const std::vector<SeatedObject>& before) {
  std::vector<SeatedContentPlace>& contents = Roster.Seating.contents;
  for (const SeatedObject& object : before) {
    for (const int16_t holder : ItemAndHoldings(module, object.item)) {
      int count = 0;
      const int16_t* held = module.HeldItems(holder, count);
      for (int place = 0; place < count; ++place) {
        const int16_t item = held[place];
        const uint16_t generation = InTable(item) ? module.itemGenerations[item] : 0;
        contents.push_back({holder, module.itemGenerations[holder], place, item, generation});
      }
    }
  }
}

bool RecordedContent(const VyrModule& module, int16_t item) {
  for (const SeatedContentPlace& content : Roster.Seating.contents) {
    if (content.item == item && StillThere(module, item, content.itemGeneration)) return true;
  }
  return false;
}

void TakeOffMirrorTile(VyrModule& module, CharacterRecord& candidate) {
  VYR_TRACE(&candidate);
  std::vector<bool> held(ItemTableSize, false);
  for (const int16_t* place : PlacesOf(module, candidate, true)) {
    if (InTable(*place)) held[*place] = true;
  }
  std::vector<int16_t> taken;
  const WorldPlace& cell = Roster.Seating.cell;
  int steps = 0;
  for (int16_t on = module.FirstItemOnTile(cell.x, cell.y, cell.level); on != 0;
       on = module.NextOnChain(on, steps)) {
    if (held[on]) taken.push_back(on);
  }
  for (const int16_t item : taken) UnlinkFromMirrorTile(module, item);
}

void GiveBack(VyrModule& module, CharacterRecord& candidate) {
  VYR_TRACE(&candidate);
  MirrorSeatingRecord& seating = Roster.Seating;
  // The mouse hand is the candidate's only for an object of the mirror's.
  const int16_t hand = module.party.mouseItem;
  const bool handFromMirror =
      InTable(hand) && (LiesOnMirrorTile(module, hand) || RecordedContent(module, hand));
  // Every place below is known before any is emptied.
  const std::vector<int16_t*> places = PlacesOf(module, candidate, handFromMirror);
  std::vector<int16_t> given;
  for (int16_t* place : places) {
    if (InTable(*place)) given.push_back(*place);
    *place = 0;
  }

  std::vector<bool> home(ItemTableSize, false);
  for (const SeatedContentPlace& content : seating.contents) {
    if (!StillThere(module, content.holder, content.holderGeneration)) continue;
    int count = 0;
    int16_t* held = module.HeldItems(content.holder, count);
    if (held == nullptr || content.place >= count) continue;
    const bool back = StillThere(module, content.item, content.itemGeneration);
    held[content.place] = back ? content.item : 0;
    if (back) home[content.item] = true;
  }
  // What is neither on the tile nor back in its place is new (a conversion
  // made it of an object of the mirror's) or lost its place with a
  // converted container: it lies at the mirror's position.
  for (const int16_t item : given) {
    if (home[item] || module.items[item].object == -1 || LiesOnMirrorTile(module, item)) continue;
    home[item] = true;
    module.AddItemToTile(item, seating.cell.x, seating.cell.y, seating.cell.level,
                         seating.position, false);
  }
}

}  // namespace

void SeatMirrorObjects(int16_t mirror, CharacterRecord* candidate) {
  VYR_TRACE(mirror, candidate);
  VyrModule* module = GameModule;
  if (module == nullptr || candidate == nullptr) return;
  MirrorSeatingRecord& seating = Roster.Seating;
  seating = MirrorSeatingRecord{};
  module->GetItemXYZ(mirror, seating.cell.x, seating.cell.y, seating.cell.level, 0, 0, 0, false);
  seating.position = module->items[mirror].position;
  std::vector<SeatedObject> before;
  int steps = 0;
  for (int16_t item = module->FirstItemOnTile(seating.cell.x, seating.cell.y, seating.cell.level);
       item != 0; item = module->NextOnChain(item, steps)) {
    const ObjectDefinition* type = module->ItemObject(item);
    if (type != nullptr && type->kind == ObjectKindStandard &&
        module->items[item].position == seating.position) {
      before.push_back({item, module->itemGenerations[item]});
    }
  }
  RecordContents(*module, before);
  seating.open = true;
  // An equip conversion takes its object off the tile and ends the chain's
  // walk there: the objects after it are stowed all the same.
  for (const SeatedObject& object : before) {
    if (StillThere(*module, object.item, object.generation) &&
        LiesOnMirrorTile(*module, object.item)) {
      BackpackAddItem(candidate, object.item, false);
    }
  }
}

void EndMirrorSeating(CharacterRecord* candidate, bool taken) {
  VYR_TRACE(candidate, taken);
  VyrModule* module = GameModule;
  MirrorSeatingRecord& seating = Roster.Seating;
  if (!seating.open) return;
  if (module != nullptr && candidate != nullptr) {
    if (taken) {
      TakeOffMirrorTile(*module, *candidate);
    } else {
      GiveBack(*module, *candidate);
    }
  }
  seating = MirrorSeatingRecord{};
}

bool LiftFromMirrorTile(int16_t item) {
  VYR_TRACE(item);
  VyrModule* module = GameModule;
  if (module == nullptr || !Roster.Seating.open) return false;
  bool lay = false;
  for (const int16_t inner : ItemAndHoldings(*module, item)) {
    if (!LiesOnMirrorTile(*module, inner)) continue;
    UnlinkFromMirrorTile(*module, inner);
    if (inner == item) lay = true;
  }
  return lay;
}

CharacterRecord* MirrorSeatingCandidate(WorldPlace* cell, uint8_t* position) {
  const MirrorSeatingRecord& seating = Roster.Seating;
  const int32_t slot = Roster.MirrorSlot;
  if (!seating.open || GameModule == nullptr || slot < 0 || slot >= PartySlotCount) return nullptr;
  if (cell != nullptr) *cell = seating.cell;
  if (position != nullptr) *position = seating.position;
  return GameModule->party.members[slot];
}
