#include "editor/textwriter/VyrEditItems.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "data/ObjectDefinitionFlags.h"
#include "editor/textwriter/VyrEditIdentifiers.h"
#include "editor/textwriter/VyrEditStoredValues.h"
#include "editor/textwriter/VyrTextWriterHelpers.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditItems")

namespace {

bool IsItemNumber(int item) { return item > 0 && item < ItemTableSize; }

// A number a chain may go on to: an item in use, as the module's chain walks take it.
bool IsChainItem(const VyrModule& module, int item) {
  return IsItemNumber(item) && module.items[item].object != -1;
}

// The links of a cell's chain that point at the item (the cell's first-item
// field or an item's next field) and at the item before it (null for the
// first); link is null when the chain does not hold the item.
struct ChainPlace {
  int16_t* link = nullptr;
  int16_t* previousLink = nullptr;
};

ChainPlace FindOnChain(VyrModule& module, int16_t item, int x, int y, int level) {
  VYR_TRACE(item, x, y, level);
  ChainPlace place;
  int16_t* link = module.CellHead(static_cast<uint8_t>(x), static_cast<uint8_t>(y),
                                  static_cast<uint8_t>(level));
  int16_t* previousLink = nullptr;
  // A chain that loops or leaves the table ends the search.
  for (int steps = 0; link != nullptr && IsChainItem(module, *link) && steps < ItemTableSize;
       ++steps) {
    if (*link == item) {
      place.link = link;
      place.previousLink = previousLink;
      break;
    }
    previousLink = link;
    link = &module.items[*link].next;
  }
  return place;
}

// A fresh tracked copy of the block, null for none.
template <typename Block>
Block* CopyBlock(const Block* source) {
  if (source == nullptr) return nullptr;
  Block* copy = nullptr;
  VYR_MALLOC(copy, sizeof(Block), VyrCategoryItemData);
  if (copy != nullptr) memcpy(copy, source, sizeof(Block));
  return copy;
}

char* CopyText(const char* text) {
  if (text == nullptr) return nullptr;
  char* copy = nullptr;
  VYR_STRALLOC(copy, text, VyrCategoryItemData);
  return copy;
}

// Replaces the copy's type data, still the source's, by its own copy and
// copies of every record and text the data owns. Held item numbers stay the
// source's for the caller to replace.
void CopyItemData(VyrModule& module, int16_t copy) {
  VYR_TRACE(copy);
  ItemRecord& record = module.items[copy];
  const void* shared = record.data;
  record.data = nullptr;
  const ObjectDefinition* object = module.ItemObject(copy);
  if (object == nullptr || shared == nullptr) return;
  switch (object->kind) {
    case ObjectKindMonster:
      record.data = CopyBlock(static_cast<const MonsterItemData*>(shared));
      break;
    case ObjectKindDoor:
      record.data = CopyBlock(static_cast<const DoorItemData*>(shared));
      break;
    case ObjectKindFloor: {
      FloorItemData* floor = CopyBlock(static_cast<const FloorItemData*>(shared));
      if (floor == nullptr) break;
      floor->teleporter = CopyBlock(floor->teleporter);
      floor->trigger = CopyBlock(floor->trigger);
      floor->text = CopyText(floor->text);
      floor->discoveryText = CopyText(floor->discoveryText);
      record.data = floor;
      break;
    }
    case ObjectKindWall: {
      WallItemData* wall = CopyBlock(static_cast<const WallItemData*>(shared));
      if (wall == nullptr) break;
      wall->trigger = CopyBlock(wall->trigger);
      wall->text = CopyText(wall->text);
      record.data = wall;
      break;
    }
    case ObjectKindStandard: {
      StandardItemData* standard = CopyBlock(static_cast<const StandardItemData*>(shared));
      if (standard == nullptr) break;
      standard->text = CopyText(standard->text);
      const int16_t* contents = standard->contents;
      standard->contents = nullptr;
      if (contents != nullptr && object->capacity > 0) {
        const size_t size = sizeof(int16_t) * static_cast<size_t>(object->capacity);
        VYR_MALLOC(standard->contents, size, VyrCategoryItemData);
        if (standard->contents != nullptr) memcpy(standard->contents, contents, size);
      }
      record.data = standard;
      break;
    }
    case ObjectKindSpell:
      record.data = CopyBlock(static_cast<const SpellItemData*>(shared));
      break;
    case ObjectKindCloud:
      record.data = CopyBlock(static_cast<const CloudItemData*>(shared));
      break;
    default:
      break;
  }
}

// The slot, identifier and type data of one item, without what it holds.
void CopySlot(VyrModule& module, int16_t source, int16_t destination, int x, int y, int level) {
  VYR_TRACE(source, destination);
  ItemRecord& copy = module.items[destination];
  copy = module.items[source];
  copy.number = destination;
  copy.next = 0;
  copy.identifier = nullptr;
  EnsureValidIdentifier(module, destination, x, y, level);
  CopyItemData(module, destination);
}

int16_t HighestFreeSlot(const VyrModule& module) {
  VYR_TRACE();
  for (int slot = ItemTableSize - 1; slot >= 1; --slot) {
    if (module.items[slot].object == -1) return static_cast<int16_t>(slot);
  }
  return 0;
}

void StartStandard(const ObjectDefinition& object, StandardItemData& standard) {
  // Written as the type gave it, the line would not read back.
  if (object.containerKind != 0 || HasFlag(object, FlagScroll)) {
    standard.charge = 0;
    standard.lifetime = 0;
  } else {
    standard.charge = std::min(standard.charge, EditItemChargeMost);
  }
  // A scroll's line must carry a text, which the reader requires: one made
  // where no dialog asks for its words (random content, a chest's slot)
  // starts blank, and its dialog asks for them when it is opened.
  if (HasFlag(object, FlagScroll) && object.containerKind == 0 && standard.text == nullptr) {
    VYR_STRALLOC(standard.text, "", VyrCategoryItemData);
  }
}

// A new damager has no kind of damage, which its line must name or the
// reader refuses it, and its dialog keeps a kind it does not offer when
// none is chosen: saved so, a dungeon Verify found sound did not compile.
// It harms health, the dialog's first kind.
void StartFloor(const ObjectDefinition& object, FloorItemData& floor) {
  if (HasFlag(object, FlagDamager) && !SMTNamedDamage(floor.subState)) floor.subState = FloorDamageHealth;
}

// A speech of no kind is written and read back as the party's.
void StartWall(const ObjectDefinition& object, WallItemData& wall) {
  if (HasFlag(object, FlagSpeech) && wall.speechType != SpeechSystem && wall.speechType != SpeechInfo) {
    wall.speechType = SpeechParty;
  }
}

}  // namespace

int16_t EditNewItem(VyrModule& module, ObjectDefinition* object) {
  VYR_TRACE(object);
  const int16_t item = module.CreateNewItem(object);
  if (item <= 0 || module.items[item].data == nullptr) return item;
  const ItemRecord& record = module.items[item];
  switch (object->kind) {
    case ObjectKindStandard:
      StartStandard(*object, *record.Standard());
      break;
    case ObjectKindFloor:
      StartFloor(*object, *record.Floor());
      break;
    case ObjectKindWall:
      StartWall(*object, *record.Wall());
      break;
    default:
      break;
  }
  return item;
}

void MoveItemUp(VyrModule& module, int16_t item, int x, int y, int level) {
  VYR_TRACE(item, x, y, level);
  const ChainPlace place = FindOnChain(module, item, x, y, level);
  if (place.link == nullptr) return;
  ItemRecord& moved = module.items[item];
  const int16_t after = moved.next;
  if (!IsChainItem(module, after)) return;
  *place.link = after;
  moved.next = module.items[after].next;
  module.items[after].next = item;
}

void MoveItemDown(VyrModule& module, int16_t item, int x, int y, int level) {
  VYR_TRACE(item, x, y, level);
  const ChainPlace place = FindOnChain(module, item, x, y, level);
  if (place.link == nullptr || place.previousLink == nullptr) return;
  const int16_t before = *place.previousLink;
  *place.previousLink = item;
  module.items[before].next = module.items[item].next;
  module.items[item].next = before;
}

void CopyItem(VyrModule& module, int16_t source, int16_t destination, int x, int y, int level) {
  VYR_TRACE(source, destination, x, y, level);
  if (!IsItemNumber(source) || !IsItemNumber(destination)) return;
  if (module.items[source].object == -1 || module.items[destination].object != -1) return;

  std::vector<bool> copied(ItemTableSize, false);
  copied[source] = true;
  CopySlot(module, source, destination, x, y, level);
  // The copies whose places are still to be filled, depth first, each with
  // its next place: a held item is copied whole before its holder's next
  // place takes a slot. The walk keeps its own stack, so no nesting is too deep.
  struct Holder {
    int16_t copy;
    int place;
  };
  std::vector<Holder> holders{{destination, 0}};
  while (!holders.empty()) {
    Holder& holder = holders.back();
    int count = 0;
    int16_t* places = module.ItemHoldings(holder.copy, count);
    if (holder.place >= count) {
      holders.pop_back();
      continue;
    }
    int16_t& place = places[holder.place++];
    const int16_t held = place;
    if (held == 0) continue;
    place = 0;
    if (!IsItemNumber(held) || module.items[held].object == -1 || copied[held]) continue;
    copied[held] = true;
    const int16_t slot = HighestFreeSlot(module);
    if (slot == 0) continue;
    CopySlot(module, held, slot, x, y, level);
    place = slot;
    holders.push_back({slot, 0});
  }
}
