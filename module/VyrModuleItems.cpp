/*
 * Keeps the table of dungeon items: gives a slot its per-kind block, links items into each cell's
 * chain, finds what lies or is held where, and tears items down again. An item lies on a cell
 * through the chain that starts in its level's firstItem and runs on by next, or is held by number
 * in a monster, a container, a party slot or the mouse. The searches check those links and treat
 * the place stored in the record as a first guess. Code that relinks a chain raises chainChanges.
 * Unlinking and destroying are separate steps, and an item should leave its chain before it is
 * destroyed.
 */
#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <vector>

#include "data/ObjectDefinitionFlags.h"
#include "data/VyrData.h"
#include "module/parse/CellFillLog.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "module/verify/VyrModuleRecordChecks.h"
#include "support/utilMaths.h"

VYR_TRACE_MODULE("VyrModuleItems")

CellFillLog* CellFills = nullptr;
uint32_t CellMapsReplaced = 0;

// The holders met by one walk through contents, so that a loop of holders
// (an item held by itself, directly or further down) ends the walk. The
// bits are only allocated once a holder is met.
class VyrModule::VisitSet {
 public:
  // One bit per item number, 64 to a word: item 130 is bit 2 of word 2. An empty vector means
  // nothing was inserted yet, so it must be tested before indexing. Item numbers have to be in the
  // table's range, which callers check first.
  bool Contains(int16_t item) const {
    return !bits.empty() && (bits[item / 64] >> (item % 64) & 1) != 0;
  }
  void Insert(int16_t item) {
    // Rounds up to whole words: (20000 + 63) / 64 gives 313 words, or 20032 bits, enough for the
    // highest slot, 19999.
    if (bits.empty()) bits.assign((ItemTableSize + 63) / 64, 0);
    bits[item / 64] |= uint64_t{1} << (item % 64);
  }

 private:
  std::vector<uint64_t> bits;
};

namespace {

// Returns a zeroed block, or null when the allocation gives none, so callers test the result
// before filling it. Fields whose empty value is not 0 must be set afterwards.
template <typename Block>
Block* NewBlock(utilMemoryCategory category) {
  Block* block = nullptr;
  VYR_MALLOC(block, sizeof(Block), category);
  if (block != nullptr) memset(block, 0, sizeof(Block));
  return block;
}

// The items a monster carries or a container holds, with their count.
int16_t* Holdings(const ObjectDefinition* object, const ItemRecord& record, int& count) {
  // Cleared before any return, so a null result goes with a count of 0 and a caller may loop over
  // the count without testing the pointer.
  count = 0;
  if (object == nullptr || record.data == nullptr) return nullptr;
  if (object->kind == ObjectKindMonster) {
    count = MonsterCarriedCount;
    return record.Monster()->carried;
  }
  if (object->kind == ObjectKindStandard && record.Standard()->contents != nullptr &&
      object->capacity > 0) {
    count = object->capacity;
    return record.Standard()->contents;
  }
  return nullptr;
}

}  // namespace

// The pointer leads into the item's own data, not to a copy: writing through it changes what is
// held, and it must not be kept past the item's destruction.
int16_t* VyrModule::ItemHoldings(int16_t item, int& count) const {
  count = 0;
  if (!IsItemNumber(item)) return nullptr;
  return Holdings(ItemObject(item), items[item], count);
}

// Takes the highest free slot, searching downwards and stopping before slot 0, which means no
// item. Returns -1 when the object is not in the catalogue or the table is full. A slot is also
// returned when its data block could not be allocated, so data may still be null.
int16_t VyrModule::CreateNewItem(ObjectDefinition* object) {
  VYR_TRACE(object);
  const int16_t objectNumber = data->GetObjectNo(object);
  if (objectNumber < 0) return -1;
  for (int slot = ItemTableSize - 1; slot >= 1; --slot) {
    if (items[slot].object != -1) continue;
    items[slot].object = objectNumber;
    CreateNewItemData(static_cast<int16_t>(slot));
    return static_cast<int16_t>(slot);
  }
  return -1;
}

// Expects the slot's object to be set and no data block to be held, because the data pointer is
// overwritten without releasing an earlier one.
void VyrModule::CreateNewItemData(int16_t item) {
  VYR_TRACE(item);
  if (!IsItemNumber(item)) return;
  ItemRecord& record = items[item];
  // Drawn before the object is looked up, so each call with a valid item number uses up this
  // random number even if no block follows.
  record.randomValue = static_cast<int16_t>(RandNext());
  const ObjectDefinition* object = ItemObject(item);
  if (object == nullptr) return;
  switch (object->kind) {
    case ObjectKindMonster: {
      MonsterItemData* monster = NewBlock<MonsterItemData>(VyrCategoryItemData);
      if (monster == nullptr) break;
      monster->health = RandNormalSpread(object->defaultStrength);
      monster->reactionTimer = 10;
      monster->moveTimer = object->movement;
      monster->idleTimer = object->jiggle;
      monster->flipTimer = object->flip;
      // 0 is a real attack method, so the zeroed block would not mean none.
      monster->attackMethod = 255;
      record.data = monster;
      break;
    }
    case ObjectKindDoor: {
      DoorItemData* door = NewBlock<DoorItemData>(VyrCategoryItemData);
      if (door == nullptr) break;
      door->state = object->doorDefaultState;
      door->bashStrength = object->bashStrength;
      door->fireStrength = object->fireStrength;
      record.data = door;
      break;
    }
    case ObjectKindFloor: {
      FloorItemData* floor = NewBlock<FloorItemData>(VyrCategoryItemData);
      if (floor == nullptr) break;
      floor->strength = object->defaultStrength;
      // Catalogue numbers start at 0, so no object has to be written as -1.
      floor->linkedObject = -1;
      floor->soundBuffer = 255;
      floor->sound = -1;
      floor->wallset = object->defaultWallset;
      record.data = floor;
      break;
    }
    case ObjectKindWall: {
      WallItemData* wall = NewBlock<WallItemData>(VyrCategoryItemData);
      if (wall == nullptr) break;
      wall->mirrorCharacter = -1;
      for (int slot = 0; slot < WallActionSlotCount; ++slot) {
        wall->actionObjectsA[slot] = -1;
        wall->actionObjectsB[slot] = -1;
        wall->buttonBitmaps[slot] = -1;
      }
      wall->soundBuffer = 255;
      wall->sound = -1;
      wall->wallset = object->defaultWallset;
      wall->shopObject = -1;
      for (int16_t& bitmap : wall->screenBitmaps) bitmap = -1;
      wall->showMouse = 1;
      wall->fadeIn = 5;
      wall->fadeOut = 5;
      wall->timeout = -1;
      record.data = wall;
      break;
    }
    case ObjectKindStandard: {
      StandardItemData* standard = NewBlock<StandardItemData>(VyrCategoryItemData);
      if (standard == nullptr) break;
      standard->lifetime = object->defaultLifetime;
      // A negative default asks for a full charge: -1 becomes 100, while 0 stays 0.
      standard->charge = object->defaultCharge < 0 ? 100 : object->defaultCharge;
      standard->runes = object->defaultRunes;
      standard->throwerMember = -1;
      standard->launcherObject = -1;
      if (object->capacity > 0) {
        const size_t size = sizeof(int16_t) * static_cast<size_t>(object->capacity);
        VYR_MALLOC(standard->contents, size, VyrCategoryItemData);
        // Item number 0 means none, so zeroing leaves every place empty. If this allocation fails
        // the item is kept with null contents, and Holdings then treats it as holding nothing.
        if (standard->contents != nullptr) memset(standard->contents, 0, size);
      }
      record.data = standard;
      break;
    }
    case ObjectKindSpell: {
      SpellItemData* spell = NewBlock<SpellItemData>(VyrCategoryItemData);
      if (spell == nullptr) break;
      spell->casterMember = -1;
      spell->sourceObject = -1;
      record.data = spell;
      break;
    }
    case ObjectKindCloud:
      record.data = NewBlock<CloudItemData>(VyrCategoryItemData);
      break;
    default:
      break;
  }
  // Must follow the switch: without its data block the item would be marked as needing no update.
  SetItemRequiresUpdate(item);
  references.Made(*this, item);
}

// Works the flag out afresh from the object and the current data. It does not follow later changes
// by itself, so code that alters a floor's strength or a standard item's lifetime or rangeLeft has
// to call it again.
void VyrModule::SetItemRequiresUpdate(int16_t item) {
  VYR_TRACE(item);
  if (item < 0 || item >= ItemTableSize) return;
  ItemRecord& record = items[item];
  record.requiresUpdate = 0;
  const ObjectDefinition* object = ItemObject(item);
  if (object == nullptr || record.data == nullptr) return;
  switch (object->kind) {
    case ObjectKindMonster:
    case ObjectKindDoor:
    case ObjectKindSpell:
    case ObjectKindCloud:
      record.requiresUpdate = 1;
      break;
    case ObjectKindFloor:
      // Generators and footprints are updated whatever their strength, haze just while it has
      // strength left.
      if (HasAnyFlag(*object, {FlagMonsterGenerator, FlagFootprints}) ||
          (HasFlag(*object, FlagHaze) && record.Floor()->strength > 0)) {
        record.requiresUpdate = 1;
      }
      break;
    case ObjectKindWall:
      // The shop itself chooses the stock its fronts show.
      if (HasAnyFlag(*object, {FlagShooter, FlagShop}) || IsShopFront(object)) {
        record.requiresUpdate = 1;
      }
      break;
    case ObjectKindStandard: {
      const StandardItemData* standard = record.Standard();
      bool facingConversion = false;
      // The loop relies on the facing conversions having consecutive numbers from ConvertNorth to
      // ConvertWest.
      for (int slot = ConvertNorth; slot <= ConvertWest; ++slot) {
        if (ConversionIsSet(object->conversions[slot])) facingConversion = true;
      }
      // A container needs updates even when empty. Otherwise a standard item needs them while it
      // flies, has a limited lifetime or can convert by facing.
      if (object->capacity > 0 || standard->rangeLeft != 0 || facingConversion ||
          standard->lifetime != 0) {
        record.requiresUpdate = 1;
      }
      break;
    }
    default:
      break;
  }
}

// --- Chains ------------------------------------------------------------------------

int16_t* VyrModule::CellHead(uint8_t x, uint8_t y, uint8_t level) {
  // Null stands for every cell that does not exist: no levels, a level number too high, an absent
  // level or a coordinate outside it. Callers test for it before they change a chain.
  if (levels == nullptr || level >= levelCount) return nullptr;
  LevelRecord* record = levels[level];
  if (record == nullptr || record->firstItem == nullptr) return nullptr;
  if (x >= record->width || y >= record->height) return nullptr;
  // Cells are stored row by row: on a level 32 wide, x 5 and y 3 give index 3 * 32 + 5 = 101.
  return &record->firstItem[y * record->width + x];
}

void VyrModule::AddItemToTile(int16_t item, uint8_t x, uint8_t y, uint8_t level,
                              uint8_t position, bool correct) {
  VYR_TRACE(item, x, y, level, position, correct);
  if (x == CoordinateNone || y == CoordinateNone) return;
  AddItemToTileAddIt(item, ItemObject(item), x, y, level, position, correct);
}

// Appends the item at the end of the cell's chain, so earlier items keep their order. The item
// must already be off any other chain: its next is reset to 0 below, which would cut off whatever
// followed it there.
void VyrModule::AddItemToTileAddIt(int16_t item, ObjectDefinition* object, uint8_t x, uint8_t y,
                                   uint8_t level, uint8_t position, bool correct) {
  VYR_TRACE(item, object, x, y, level, position, correct);
  int16_t* head = CellHead(x, y, level);
  if (!IsItemNumber(item) || head == nullptr) return;
  int16_t last = FirstItemOnTile(x, y, level);
  if (last == 0) {
    *head = item;
    if (CellFills != nullptr) CellFills->Add(x, y, level);
  } else {
    int steps = 0;
    for (int16_t next = NextOnChain(last, steps); next != 0; next = NextOnChain(last, steps)) {
      last = next;
    }
    items[last].next = item;
  }
  ++chainChanges;
  ItemRecord& record = items[item];
  record.next = 0;
  // The stored position can therefore differ from the one asked for. Without correct it is taken
  // as given.
  if (correct) position = GetSafeTpos(object, x, y, level, position);
  record.x = x;
  record.y = y;
  record.level = level;
  record.position = position;
  if (object != nullptr && object->kind == ObjectKindStandard && record.data != nullptr) {
    StandardItemData* standard = record.Standard();
    // Scatters items within the position: remainders 0 to 16 less 8 give offsets from -8 to 8.
    standard->pixelX = static_cast<int8_t>(RandNext() % 17 - 8);
    standard->pixelY = static_cast<int8_t>(RandNext() % 17 - 8);
  }
}

// Puts the item right behind after: with 5 then 9 on the cell, linking 7 after 5 gives 5, 7, 9. An
// after of 0 puts it first, and one that is not on the cell puts it last. Unlike AddItemToTile it
// leaves position and pixel offsets alone.
void VyrModule::LinkItemOnTileAfter(int16_t item, int16_t after, uint8_t x, uint8_t y,
                                    uint8_t level) {
  VYR_TRACE(item, after, x, y, level);
  int16_t* head = CellHead(x, y, level);
  if (!IsItemNumber(item) || head == nullptr) return;
  int16_t* link = head;
  if (after != 0) {
    int steps = 0;
    int16_t last = 0;
    for (int16_t at = FirstItemOnTile(x, y, level); at != 0; at = NextOnChain(at, steps)) {
      last = at;
      if (at == after) break;
    }
    if (last != 0) link = &items[last].next;
  }
  // Tested before the item is linked, since afterwards the cell no longer looks empty.
  if (*head == 0 && CellFills != nullptr) CellFills->Add(x, y, level);
  ++chainChanges;
  ItemRecord& record = items[item];
  // The rest of the chain is taken over before the link is overwritten, or the items behind would
  // be lost.
  record.next = *link;
  *link = item;
  record.x = x;
  record.y = y;
  record.level = level;
}

// Fits a standard item's position to the tile: positions 0 to 3 are the corners of an open tile
// and 4 to 7 the faces of a wall. Other kinds keep the position they were given. A centre position
// is replaced by a random face or corner.
uint8_t VyrModule::GetSafeTpos(ObjectDefinition* object, uint8_t x, uint8_t y, uint8_t level,
                               uint8_t position) {
  VYR_TRACE(object, x, y, level, position);
  if (object == nullptr || object->kind != ObjectKindStandard) return position;
  if (IsTileARealWall(x, y, level)) {
    if (position == TilePositionCentre) return static_cast<uint8_t>(4 + (RandNext() & 3));
    if (position <= TilePositionSouthwest) {
      // Tries the face matching the corner and then the next ones round, taking the first with an
      // alcove: corner 2 tries 6, 7, 4 and 5. With no alcove at all it ends up on 6.
      for (int turn = 0; turn < 4; ++turn) {
        const uint8_t face = static_cast<uint8_t>(4 + (position + turn) % 4);
        if (GetTopAlcove(x, y, level, face) != 0) return face;
      }
      return static_cast<uint8_t>(position + 4);
    }
    return position;
  }
  // A face position on an open tile becomes the corner with the same index, so 6 becomes 2.
  if (position >= TilePositionNorth && position <= TilePositionWest) {
    return static_cast<uint8_t>(position - 4);
  }
  if (position == TilePositionCentre) return static_cast<uint8_t>(RandNext() & 3);
  return position;
}

// Returns false, with nothing changed, when the item is not on this cell. The record's x, y and
// level are not cleared, so they go on naming the last cell.
bool VyrModule::UnlinkFromCell(int16_t item, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(item, x, y, level);
  int16_t* head = CellHead(x, y, level);
  if (head == nullptr) return false;
  if (*head == item) {
    *head = items[item].next;
    items[item].next = 0;
    ++chainChanges;
    return true;
  }
  int16_t previous = FirstItemOnTile(x, y, level);
  if (previous == 0) return false;
  int steps = 0;
  for (int16_t next = NextOnChain(previous, steps); next != 0;
       next = NextOnChain(previous, steps)) {
    if (next == item) {
      // The previous item takes over the link before the item's own is cleared, which keeps the
      // chain whole.
      items[previous].next = items[item].next;
      items[item].next = 0;
      ++chainChanges;
      return true;
    }
    previous = next;
  }
  return false;
}

// The coordinates are a hint on the way in and the real cell on the way out. If the hint is wrong
// the dungeon is searched. If the item is on no chain they keep the caller's values.
void VyrModule::RemoveItemFromTile(int16_t item, uint8_t& x, uint8_t& y, uint8_t& level) {
  VYR_TRACE(item, x, y, level);
  if (!IsItemNumber(item)) return;
  if (UnlinkFromCell(item, x, y, level)) return;
  uint8_t foundX = 0;
  uint8_t foundY = 0;
  uint8_t foundLevel = 0;
  // Separate variables take the answer because GetItemXYZ zeroes its outputs first. The search
  // does not look inside holders, as a held item has no chain to leave.
  GetItemXYZ(item, foundX, foundY, foundLevel, x, y, level, false);
  if (foundX == 0) return;
  x = foundX;
  y = foundY;
  level = foundLevel;
  UnlinkFromCell(item, x, y, level);
}

bool VyrModule::ChainHolds(uint8_t x, uint8_t y, uint8_t level, int16_t item) const {
  int steps = 0;
  for (int16_t at = FirstItemOnTile(x, y, level); at != 0; at = NextOnChain(at, steps)) {
    if (at == item) return true;
  }
  return false;
}

// Searches one level, leaving out its border cells, and sets x and y just on success. Without a
// visited set it compares the items on the chains; with one it looks solely inside them. The level
// number must be below levelCount.
bool VyrModule::LevelHolds(uint8_t levelNumber, int16_t item, VisitSet* inside, uint8_t& x,
                           uint8_t& y) {
  const LevelRecord* record = levels[levelNumber];
  if (record == nullptr) return false;
  for (int cellX = LevelBorder; cellX <= record->width - LevelBorder - 1; ++cellX) {
    for (int cellY = LevelBorder; cellY <= record->height - LevelBorder - 1; ++cellY) {
      const uint8_t cx = static_cast<uint8_t>(cellX);
      const uint8_t cy = static_cast<uint8_t>(cellY);
      bool found = false;
      if (inside == nullptr) {
        found = ChainHolds(cx, cy, levelNumber, item);
      } else {
        int steps = 0;
        for (int16_t at = FirstItemOnTile(cx, cy, levelNumber); at != 0 && !found;
             at = NextOnChain(at, steps)) {
          found = HoldingPlace(at, item, *inside) != nullptr;
        }
      }
      if (found) {
        x = cx;
        y = cy;
        return true;
      }
    }
  }
  return false;
}

// Searches from cheap to dear: the recorded cell, the hinted cell, the hinted level, the other
// levels, and, if asked, inside the holders lying on the levels. For a held item the answer is the
// cell of its outermost holder. All zeros mean not found.
void VyrModule::GetItemXYZ(int16_t item, uint8_t& x, uint8_t& y, uint8_t& level, uint8_t hintX,
                           uint8_t hintY, uint8_t hintLevel, bool searchInside) {
  VYR_TRACE(item, hintX, hintY, hintLevel, searchInside);
  x = 0;
  y = 0;
  level = 0;
  if (!IsItemNumber(item) || levels == nullptr || levelCount <= 0) return;
  // A bad hint falls back to 0 rather than ending the search, since the hint just decides where to
  // look first.
  if (hintLevel >= levelCount) hintLevel = 0;
  const LevelRecord* hinted = levels[hintLevel];
  if (hinted == nullptr || hintX >= hinted->width) hintX = 0;
  if (hinted == nullptr || hintY >= hinted->height) hintY = 0;

  const ItemRecord& record = items[item];
  // The recorded place may be out of date, so it counts only if that cell's chain really holds the
  // item.
  const uint8_t candidates[2][3] = {{record.x, record.y, record.level},
                                    {hintX, hintY, hintLevel}};
  for (const auto& cell : candidates) {
    if (ChainHolds(cell[0], cell[1], cell[2], item)) {
      x = cell[0];
      y = cell[1];
      level = cell[2];
      return;
    }
  }
  if (LevelHolds(hintLevel, item, nullptr, x, y)) {
    level = hintLevel;
    return;
  }
  for (int other = 0; other < levelCount; ++other) {
    const LevelRecord* otherLevel = levels[other];
    if (other == hintLevel || otherLevel == nullptr) continue;
    // Levels of 10 cells or fewer in either direction are passed over here, but not in the search
    // inside holders.
    if (otherLevel->width <= 10 || otherLevel->height <= 10) continue;
    if (LevelHolds(static_cast<uint8_t>(other), item, nullptr, x, y)) {
      level = static_cast<uint8_t>(other);
      return;
    }
  }
  if (searchInside) {
    // A holder already walked in this scan did not hold the item.
    VisitSet visited;
    for (int inner = 0; inner < levelCount; ++inner) {
      if (LevelHolds(static_cast<uint8_t>(inner), item, &visited, x, y)) {
        level = static_cast<uint8_t>(inner);
        return;
      }
    }
  }
  x = 0;
  y = 0;
  level = 0;
}

// --- Containment ---------------------------------------------------------------------

// Walks the holdings below the holders on the stack (depth first, each holder
// once) until one of them is the item. Nested holders are kept on a stack of
// their own rather than the program's, so a deep nesting cannot exhaust it.
int16_t* VyrModule::HoldingPlace(int16_t holder, int16_t item, VisitSet& visited) {
  // The caller's visited set carries over between calls, so a holder searched for one chain is not
  // searched again for another.
  if (!IsItemNumber(holder) || visited.Contains(holder)) return nullptr;
  // Most items hold nothing: no walk, and no visited set to allocate.
  int count = 0;
  if (Holdings(ItemObject(holder), items[holder], count) == nullptr) return nullptr;
  std::vector<int16_t> pending{holder};
  visited.Insert(holder);
  while (!pending.empty()) {
    const int16_t at = pending.back();
    pending.pop_back();
    int16_t* held = Holdings(ItemObject(at), items[at], count);
    for (int i = 0; i < count; ++i) {
      const int16_t inner = held[i];
      // Compared before the visited test on purpose. If 12 holds 30 and 30 holds 12, a search for
      // 12 starting at 12 must report the place in 30 although 12 is already visited;
      // IsItemInContainmentCycle depends on this.
      if (inner == item) return &held[i];
      if (!IsItemNumber(inner) || visited.Contains(inner)) continue;
      visited.Insert(inner);
      pending.push_back(inner);
    }
  }
  return nullptr;
}

bool VyrModule::IsItemInContainerOrMonster(int16_t item, int16_t holder) {
  VYR_TRACE(item, holder);
  return FindHoldingPlace(item, holder) != nullptr;
}

int16_t* VyrModule::FindHoldingPlace(int16_t item, int16_t holder) {
  VYR_TRACE(item, holder);
  if (!IsItemNumber(item)) return nullptr;
  VisitSet visited;
  return HoldingPlace(holder, item, visited);
}

// Finds the one place that directly names the item: party slots first, then the mouse, then
// monsters and containers. Writing 0 to the place takes the item out. Null means nobody holds it,
// though it may still lie on a cell.
int16_t* VyrModule::FindHoldingPlace(int16_t item) {
  VYR_TRACE(item);
  if (!IsItemNumber(item)) return nullptr;
  for (CharacterRecord* member : party.members) {
    if (member == nullptr) continue;
    int16_t* slot = std::find(std::begin(member->slots), std::end(member->slots), item);
    if (slot != std::end(member->slots)) return slot;
  }
  if (party.mouseItem == item) return &party.mouseItem;
  if (references.Built()) return references.PlaceHolding(*this, item);
  // One level of holdings per slot is enough, because a nested holder has a slot of its own and
  // gets its turn.
  for (int16_t holder = 1; holder < ItemTableSize; ++holder) {
    int count = 0;
    int16_t* places = holder != item ? ItemHoldings(holder, count) : nullptr;
    int16_t* place = places != nullptr ? std::find(places, places + count, item) : nullptr;
    if (place != nullptr && place != places + count) return place;
  }
  return nullptr;
}

// Lists the item and everything below it, each once, with a holder ahead of what is first met
// inside it. If 40 holds 41 and 42, and 41 holds 43, the result is 40, 41, 42, 43.
std::vector<int16_t> VyrModule::ItemAndHoldings(int16_t item) {
  VYR_TRACE(item);
  if (!IsItemNumber(item)) return {};
  VisitSet visited;
  visited.Insert(item);
  std::vector<int16_t> met{item};
  // The list grows while it is walked, so it is read by index: push_back may move the elements and
  // would invalidate an iterator.
  for (size_t next = 0; next < met.size(); ++next) {
    int count = 0;
    const int16_t* held = Holdings(ItemObject(met[next]), items[met[next]], count);
    for (int i = 0; i < count; ++i) {
      const int16_t inner = held[i];
      if (!IsItemNumber(inner) || visited.Contains(inner)) continue;
      visited.Insert(inner);
      met.push_back(inner);
    }
  }
  return met;
}

// True if the item is held or lies on a cell. The last resort walks whole levels, border cells
// included, which GetItemXYZ's level search leaves out.
bool VyrModule::IsItemPlaced(int16_t item) {
  VYR_TRACE(item);
  if (!IsItemNumber(item)) return false;
  if (FindHoldingPlace(item) != nullptr) return true;
  const ItemRecord& record = items[item];
  if (ChainHolds(record.x, record.y, record.level, item)) return true;
  for (int level = 0; level < levelCount && levels != nullptr; ++level) {
    const LevelRecord* cells = levels[level];
    if (cells == nullptr) continue;
    for (int y = 0; y < cells->height; ++y) {
      for (int x = 0; x < cells->width; ++x) {
        if (ChainHolds(static_cast<uint8_t>(x), static_cast<uint8_t>(y),
                       static_cast<uint8_t>(level), item)) {
          return true;
        }
      }
    }
  }
  return false;
}

int16_t VyrModule::HolderOfPlace(const int16_t* place) const {
  VYR_TRACE(place);
  if (place == nullptr) return 0;
  if (references.Built()) return references.HolderOfPlace(*this, place);
  // The place may lie in a different block from the one it is compared with. std::less orders such
  // pointers consistently, which the plain operator does not promise.
  const std::less<const int16_t*> before;
  for (int16_t holder = 1; holder < ItemTableSize; ++holder) {
    int count = 0;
    const int16_t* places = ItemHoldings(holder, count);
    // The end is exclusive, so a place one past the last entry does not belong to this holder. A
    // party slot or the mouse matches no holder and ends in 0.
    if (places != nullptr && !before(place, places) && before(place, places + count)) return holder;
  }
  return 0;
}

// Once the index reports itself built, FindHoldingPlace, HolderOfPlace and
// DestroyItemCrossReference use it in place of scanning the table.
void VyrModule::IndexItemReferences() {
  VYR_TRACE();
  references.Build(*this);
}

// Asks whether the item turns up somewhere below itself, directly or through other holders.
bool VyrModule::IsItemInContainmentCycle(int16_t item) {
  VYR_TRACE(item);
  return IsItemInContainerOrMonster(item, item);
}

// --- Destruction -----------------------------------------------------------------------

template <typename T>
void VyrModule::LetItemBlockGo(T*& block) {
  // Blocks of the module that GameModule points to go through utilRetire, those of other modules
  // through utilFree. New code that drops an item's block should come through here to keep that
  // difference.
  if (this == GameModule) {
    utilRetire(block, VyrCategoryItemData);
  } else {
    utilFree(block, VyrCategoryItemData);
  }
  // The parameter is a reference, so this clears the owner's own field and leaves no stale pointer
  // in the record.
  block = nullptr;
}

// Destroys the item together with everything it holds, at any depth. It does not unlink the item
// from its cell, so call RemoveItemFromTile first or the items behind it drop off the chain. With
// clearReferences, triggers that target a destroyed item are cleared too.
void VyrModule::DestroyItem(int16_t item, bool clearReferences) {
  VYR_TRACE(item, clearReferences);
  if (item < 0 || item >= ItemTableSize) return;
  int count = 0;
  if (Holdings(ItemObject(item), items[item], count) == nullptr) {
    DestroyItemAlone(item, clearReferences);
    return;
  }
  // Holders are met before what they hold and destroyed after it.
  const std::vector<int16_t> met = ItemAndHoldings(item);
  // The test comes before the decrement, so the unsigned index runs from the last entry down to 0:
  // three items are destroyed as 2, 1, 0.
  for (size_t i = met.size(); i-- > 0;) DestroyItemAlone(met[i], clearReferences);
}

// Frees the item's own records and its slot; what it holds is gone already.
void VyrModule::DestroyItemAlone(int16_t item, bool clearReferences) {
  VYR_TRACE(item, clearReferences);
  ItemRecord& record = items[item];
  if (record.object != -1) {
    references.Destroyed(item);
    const ObjectDefinition* object = ItemObject(item);
    switch (object == nullptr ? 0 : object->kind) {
      case ObjectKindMonster:
        DestroyItemMonster(item);
        break;
      case ObjectKindDoor:
        DestroyItemDoor(item);
        break;
      case ObjectKindFloor:
        DestroyItemFloor(item);
        break;
      case ObjectKindWall:
        DestroyItemWall(item);
        break;
      case ObjectKindStandard:
        DestroyItemStandard(item);
        break;
      case ObjectKindSpell:
        DestroyItemSpell(item);
        break;
      case ObjectKindCloud:
        DestroyItemCloud(item);
        break;
      default:
        LetItemBlockGo(record.data);
        break;
    }
    if (clearReferences) DestroyItemCrossReference(item);
  }
  DestroyItemData(item);
  // Kept outside the record, so the memset below does not reset it. It rises even if the slot was
  // already free.
  ++itemGenerations[item];
  // A chain that still named it would end here.
  ++chainChanges;
  // Comes after the owned blocks are released, since it wipes the pointers to them. Number and
  // object are then set again: an object of 0 would name a catalogue entry, and just -1 marks the
  // slot free.
  memset(&record, 0, sizeof record);
  record.number = item;
  record.object = -1;
}

void VyrModule::DestroyItemMonster(int16_t item) {
  VYR_TRACE(item);
  LetItemBlockGo(items[item].data);
}

void VyrModule::DestroyItemStandard(int16_t item) {
  VYR_TRACE(item);
  StandardItemData* standard = items[item].Standard();
  if (standard != nullptr) {
    // The inner blocks go first, because their pointers are stored in the data block released
    // below.
    LetItemBlockGo(standard->contents);
    LetItemBlockGo(standard->text);
  }
  LetItemBlockGo(items[item].data);
}

void VyrModule::DestroyItemDoor(int16_t item) {
  VYR_TRACE(item);
  LetItemBlockGo(items[item].data);
}

void VyrModule::DestroyItemFloor(int16_t item) {
  VYR_TRACE(item);
  FloorItemData* floor = items[item].Floor();
  if (floor != nullptr) {
    LetItemBlockGo(floor->trigger);
    LetItemBlockGo(floor->teleporter);
    LetItemBlockGo(floor->text);
    LetItemBlockGo(floor->discoveryText);
  }
  LetItemBlockGo(items[item].data);
}

void VyrModule::DestroyItemWall(int16_t item) {
  VYR_TRACE(item);
  WallItemData* wall = items[item].Wall();
  if (wall != nullptr) {
    LetItemBlockGo(wall->text);
    LetItemBlockGo(wall->trigger);
  }
  LetItemBlockGo(items[item].data);
}

void VyrModule::DestroyItemSpell(int16_t item) {
  VYR_TRACE(item);
  LetItemBlockGo(items[item].data);
}

void VyrModule::DestroyItemCloud(int16_t item) {
  VYR_TRACE(item);
  LetItemBlockGo(items[item].data);
}

void VyrModule::DestroyItemData(int16_t item) {
  VYR_TRACE(item);
  if (item < 0 || item >= ItemTableSize) return;
  LetItemBlockGo(items[item].identifier);
}

// Floors and walls are the kinds that carry a trigger; other kinds, and items without data, give
// null.
TriggerRecord* VyrModule::ItemTrigger(int16_t item) const {
  const ObjectDefinition* object = ItemObject(item);
  if (object == nullptr || items[item].data == nullptr) return nullptr;
  if (object->kind == ObjectKindFloor) return items[item].Floor()->trigger;
  if (object->kind == ObjectKindWall) return items[item].Wall()->trigger;
  return nullptr;
}

// Asked for every item a save or a verification meets: no trace.
bool VyrModule::IsItemExcluded(int16_t item) const {
  // No list means nothing is excluded. The list is searched from the front, so its length adds to
  // the cost of each query.
  if (writerExclusions == nullptr) return false;
  for (int32_t i = 0; i < writerExclusionCount; ++i) {
    if (writerExclusions[i] == item) return true;
  }
  return false;
}

// Replaces the item's number with 0, meaning none, in the trigger targets that name it, so they do
// not point at whatever item takes the slot next. Holdings and cell chains are not touched here.
void VyrModule::DestroyItemCrossReference(int16_t item) {
  VYR_TRACE(item);
  const auto clear = [this, item](int16_t namer) {
    TriggerRecord* trigger = namer != item ? ItemTrigger(namer) : nullptr;
    if (trigger == nullptr) return;
    // Goes through all the targets without stopping at a match, as one trigger may name the item
    // more than once.
    for (int16_t& target : trigger->targets) {
      if (target == item) target = 0;
    }
  };
  if (references.Built()) {
    std::for_each(references.NamersBegin(item), references.NamersEnd(item), clear);
    return;
  }
  // Without the index any slot may name the item, so the whole table is tried; slots without a
  // trigger are skipped by clear.
  for (int16_t slot = 1; slot < ItemTableSize; ++slot) clear(slot);
}
