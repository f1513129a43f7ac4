// The map view's commands on all items of the hovered tile: Cut, Copy and
// Paste through the item pile, Delete, and Tile Contents. The pile holds
// live items that lie on no tile; triggers among them point within the pile.
#include <algorithm>
#include <vector>

#include "data/ObjectRoles.h"
#include "editor/core/checks/EditDestroyItem.h"
#include "editor/core/map/EditCommandDialogs.h"
#include "editor/core/checks/EditDeleteChecks.h"
#include "editor/core/checks/EditItemWalk.h"
#include "editor/core/map/EditMapModel.h"
#include "editor/core/EditPrompt.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/textwriter/VyrEditItems.h"
#include "module/VyrModule.h"

VYR_TRACE_MODULE("EditMapPile")

namespace {

const char* const captionPaste = "Paste Items";
const char* const captionDeleteTile = "Delete Tile";
const char* const textTileKept = "This tile has not been deleted.";
const char* const textFloorOnWall =
    "Items on the clipboard came from a floor tile.\nDo you want to paste them on to a wall tile?";
const char* const textWallOnFloor =
    "Items on the clipboard came from a wall tile.\nDo you want to paste them on to a floor tile?";

// The lowest free slot of the item table, 0 when none is left.
int16_t LowestFreeSlot(const VyrModule& module) {
  for (int16_t slot = 1; slot < ItemTableSize; ++slot) {
    if (module.items[slot].object == -1) return slot;
  }
  return 0;
}

// An empty pile with room for the entries.
void AllocatePile(ItemPile& pile, size_t entries) {
  const size_t room = std::max<size_t>(entries, 1);
  VYR_MALLOC(pile.items, sizeof(int16_t) * room, ItemPileCategory);
  VYR_MALLOC(pile.leadsToSource, room, ItemPileCategory);
  pile.count = 0;
}

// The pile's source tile, and for each entry whether it is a teleporter
// that leads there. Paste sends such a teleporter to where it is pasted;
// whether it does is decided here, once, and not at each paste against the
// source tile: the level commands can bring the two together after the cut
// (a deleted level keeps its number while the levels after it come down
// onto it; a tile on the edge stays while the one beside it moves onto it),
// and the author's destination would then be replaced by the paste tile.
void SetPileSource(VyrModule& module, ItemPile& pile, int32_t x, int32_t y, int32_t number) {
  const LevelRecord& level = *module.levels[number];
  pile.kind = level.solid[y * level.width + x];
  pile.x = static_cast<uint8_t>(x);
  pile.y = static_cast<uint8_t>(y);
  pile.level = static_cast<uint8_t>(number);
  for (int32_t i = 0; i < pile.count; ++i) {
    const TeleporterRecord* teleporter = EditTeleporter(module, pile.items[i]);
    pile.leadsToSource[i] = teleporter != nullptr && teleporter->destX == pile.x && teleporter->destY == pile.y &&
                            teleporter->destLevel == pile.level;
  }
}


// In the triggers of the copies, a target among the originals becomes its copy.
void RedirectTargets(VyrModule& module, const std::vector<int16_t>& originals, const std::vector<int16_t>& copies) {
  for (int16_t copy : copies) {
    TriggerRecord* trigger = module.ItemTrigger(copy);
    if (trigger == nullptr) continue;
    for (int16_t& target : trigger->targets) {
      const auto found = std::find(originals.begin(), originals.end(), target);
      if (target != 0 && found != originals.end()) target = copies[found - originals.begin()];
    }
  }
}

}  // namespace

bool ItemPile::LeadsToSource(int16_t item) const {
  for (int32_t i = 0; i < count; ++i) {
    if (items[i] == item) return leadsToSource[i] != 0;
  }
  return false;
}

void EditMapModel::OnEditCut() {
  VYR_TRACE(hoveredX, hoveredY);
  if (!TileHovered()) return;
  DeleteItemPile();
  const std::vector<int16_t> chain = EditCellItems(hoveredX, hoveredY, currentLevel);
  AllocatePile(itemPile, chain.size());
  for (int16_t item : chain) {
    EditUnlinkItem(*module, item, hoveredX, hoveredY, currentLevel);
    itemPile.items[itemPile.count++] = item;
  }
  SetPileSource(*module, itemPile, hoveredX, hoveredY, currentLevel);
  RemoveModuleChanged();
  ChangeLevelViewUpdate(hoveredX, hoveredY);
}

void EditMapModel::OnEditCopy() {
  VYR_TRACE(hoveredX, hoveredY);
  if (!TileHovered()) return;
  DeleteItemPile();
  const std::vector<int16_t> chain = EditCellItems(hoveredX, hoveredY, currentLevel);
  AllocatePile(itemPile, chain.size());
  std::vector<int16_t> sources;
  std::vector<int16_t> copies;
  for (int16_t item : chain) {
    const int16_t slot = LowestFreeSlot(*module);
    if (slot == 0) break;
    CopyItem(*module, item, slot, hoveredX, hoveredY, currentLevel);
    sources.push_back(item);
    copies.push_back(slot);
    itemPile.items[itemPile.count++] = slot;
  }
  RedirectTargets(*module, sources, copies);
  SetPileSource(*module, itemPile, hoveredX, hoveredY, currentLevel);
}

void EditMapModel::OnEditPaste() {
  VYR_TRACE(hoveredX, hoveredY, itemPile.count);
  if (!TileHovered() || itemPile.count == 0) return;
  const LevelRecord* level = module->levels[currentLevel];
  const bool wall = level->solid[hoveredY * level->width + hoveredX] != 0;
  bool askFloorOnWall = false;
  bool askWallOnFloor = false;
  for (int32_t i = 0; i < itemPile.count; ++i) {
    const ObjectDefinition* object = module->ItemObject(itemPile.items[i]);
    if (object == nullptr || HasRole(data, object, ObjectRole::AnyTile)) continue;
    const bool floorKind =
        object->kind == ObjectKindMonster || object->kind == ObjectKindDoor || object->kind == ObjectKindFloor;
    if (wall && floorKind) askFloorOnWall = true;
    if (!wall && object->kind == ObjectKindWall) askWallOnFloor = true;
  }
  if (askFloorOnWall || askWallOnFloor) {
    if (EditCurrentPrompt().Message(captionPaste, askFloorOnWall ? textFloorOnWall : textWallOnFloor,
                                    EditPromptIcon::Warning, EditPromptButtons::OkCancel) != EditPromptAnswer::Ok) {
      return;
    }
  }
  std::vector<int16_t> placed;
  std::vector<int16_t> refills;
  for (int32_t i = 0; i < itemPile.count; ++i) {
    const int16_t item = itemPile.items[i];
    const int16_t refill = LowestFreeSlot(*module);
    if (refill == 0) continue;
    CopyItem(*module, item, refill, hoveredX, hoveredY, currentLevel);
    TeleporterRecord* teleporter = EditTeleporter(*module, item);
    if (teleporter != nullptr && itemPile.leadsToSource[i] != 0) {
      teleporter->destX = static_cast<uint8_t>(hoveredX);
      teleporter->destY = static_cast<uint8_t>(hoveredY);
      teleporter->destLevel = static_cast<uint8_t>(currentLevel);
    }
    module->AddItemToTile(item, static_cast<uint8_t>(hoveredX), static_cast<uint8_t>(hoveredY),
                          static_cast<uint8_t>(currentLevel), module->items[item].position, false);
    placed.push_back(item);
    refills.push_back(refill);
    // The refill copy takes the entry's place, and with it what was decided
    // at the cut.
    itemPile.items[i] = refill;
  }
  RedirectTargets(*module, placed, refills);
  RemoveModuleChanged();
  ChangeLevelViewUpdate(hoveredX, hoveredY);
}

void EditMapModel::OnEditDelete() {
  VYR_TRACE(hoveredX, hoveredY);
  if (!TileHovered()) return;
  const std::vector<int16_t> going = EditCellItems(hoveredX, hoveredY, currentLevel);
  // A shop still named elsewhere keeps the tile before anything is asked;
  // otherwise every item is asked about, even after a refusal.
  const bool shopsFree = OnDeleteCheckShops(going, captionDeleteTile);
  bool resolved = shopsFree;
  for (int16_t item : going) {
    if (shopsFree && module->ItemObject(item) != nullptr && !OnDeleteCrossReferences(item)) resolved = false;
  }
  if (!resolved) {
    EditCurrentPrompt().Message(captionDeleteTile, textTileKept, EditPromptIcon::Information, EditPromptButtons::Ok);
    return;
  }
  for (int16_t item : EditCellItems(hoveredX, hoveredY, currentLevel)) {
    EditUnlinkItem(*module, item, hoveredX, hoveredY, currentLevel);
    EditDestroyItem(*module, item);
  }
  RemoveModuleChanged();
  ChangeLevelView();
  // The tile pane would go on listing the destroyed items until the pointer
  // left the tile: it is drawn again from the emptied tile.
  ChangeTileView();
}

void EditMapModel::OnEditEdit() {
  VYR_TRACE(hoveredX, hoveredY);
  if (!TileHovered()) return;
  if (!EditCurrentCommandDialogs().TileContents(*data, *module, hoveredX, hoveredY, currentLevel, -1)) return;
  RemoveModuleChanged();
  ChangeLevelViewUpdate(hoveredX, hoveredY);
}
