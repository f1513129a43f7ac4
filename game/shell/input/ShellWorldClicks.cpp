#include "game/shell/input/ShellWorldClicks.h"

#include "data/ObjectRoles.h"
#include "data/VyrData.h"
#include "game/actions/ActionConversion.h"
#include "game/media/VyrMediaBitmaps.h"
#include "game/media/VyrMediaSound.h"
#include "game/media/view/VyrMediaView.h"
#include "game/media/view/VyrMediaViewTile.h"
#include "game/shell/states/ProgState.h"
#include "game/shell/states/ProgStates.h"
#include "game/shell/panels/ScreenLayout.h"
#include "game/shell/panels/ShellPanelDrawing.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/panels/ShellModuleSounds.h"
#include "game/shell/input/ShellMouse.h"
#include "game/world/WorldFloorItems.h"
#include "game/world/WorldItemUpdates.h"
#include "game/world/party/WorldPartyMovement.h"
#include "game/world/WorldPlacement.h"
#include "game/world/party/WorldRoster.h"
#include "game/world/WorldStats.h"
#include "game/world/WorldTileWalk.h"
#include "game/world/triggers/WorldTriggers.h"
#include "module/GameGlobals.h"
#include "module/ItemHandle.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellWorldClicks")

namespace {

constexpr int32_t PickUpMargin = 10;
constexpr int32_t CentrePosition = 8;
constexpr int32_t FirstSide = 4;
constexpr uint8_t OperationNone = 0;
constexpr uint8_t OperationToggle = 3;
constexpr uint8_t OperationRelease = 4;
constexpr int32_t ConversionPlacementClick = 1;
constexpr int32_t ClickConversionCount = 8;

// The pointer in view coordinates.
int32_t PointerViewX() { return Mouse.PointerX - ScreenLayout.DungeonView.x; }
int32_t PointerViewY() { return Mouse.PointerY - ScreenLayout.DungeonView.y; }

bool Inside(const ViewPlacement& placement, int32_t margin) {
  const int32_t x = PointerViewX(), y = PointerViewY();
  return placement.bitmap != nullptr && x >= placement.x - margin &&
         x < placement.x + placement.width + margin && y >= placement.y - margin &&
         y < placement.y + placement.height + margin;
}

// The view slot a tile position shows at for the party's facing.
int32_t ViewSlotOfPosition(int32_t position, int32_t facing) {
  if (position < FirstSide) return (position - facing) & 3;
  if (position < CentrePosition) return FirstSide + ((position - FirstSide - facing) & 3);
  return ViewSlotCentre;
}

bool PartyHasMembers(const VyrModule& module) { return module.party.hasLeader != 0; }

uint8_t OppositeFacing(const VyrModule& module) {
  return static_cast<uint8_t>((module.party.facing + 2) & 3);
}

TriggerSource ClickSource(VyrModule& module) {
  const PartyRecord& party = module.party;
  TriggerSource source{};
  source.x = party.x;
  source.y = party.y;
  source.level = party.level;
  source.position = static_cast<uint8_t>(
      party.leader != nullptr ? module.GetMemberTilePosition(party.leader) : 0);
  source.facing = party.facing;
  return source;
}

SoundDefinition* SoundNumbered(const VyrModule& module, int16_t number) {
  return TableRecord(module.data->sounds, number);
}

ObjectDefinition* ObjectNumbered(const VyrModule& module, int16_t number) {
  return TableRecord(module.data->objects, number);
}

void TakeIntoHand(VyrModule& module, int16_t item, uint8_t x, uint8_t y, uint8_t level) {
  // The tile's reactions to what left it may end it.
  module.party.mouseItem = Vyr::RemoveItemFromTile(item, x, y, level);
}

void PutFromHand(VyrModule& module, uint8_t x, uint8_t y, uint8_t level, uint8_t side) {
  const int16_t item = module.party.mouseItem;
  module.party.mouseItem = 0;
  Vyr::AddItemToTile(item, x, y, level, side);
}

void ClickOnMirror(VyrModule& module, int16_t item) {
  VYR_TRACE(item);
  PartyRecord& party = module.party;
  const int32_t slot = GetSparePartySlot();
  if (slot < 0 || party.mouseItem != 0 || module.items[item].Wall()->mirrorCharacter < 0) return;
  Roster.MirrorSlot = slot;
  PrepareCharacterFromMirror(item);
  CharacterRecord* member = party.members[slot];
  if (member == nullptr) return;
  const ObjectDefinition* type = module.ItemObject(item);
  Shell.MirrorPicture = BitmapNumbered(type->inventoryView);
  Shell.ReincarnationPicture = BitmapNumbered(type->alternateInventoryView);
  Shell.SheetMember = member;
  party.weaponMenuMember = member;
  party.weaponMenuObject = nullptr;
  party.weaponMenuUntilMove = 0;
  ChangeProgState(StateInMirror);
}

// Answers whether remains went onto an altar, where they lie while still
// recorded as the hand's item.
bool ClickOnAlcove(VyrModule& module, int16_t item, uint8_t x, uint8_t y, uint8_t level,
                   uint8_t side) {
  VYR_TRACE(item, side);
  PartyRecord& party = module.party;
  const ObjectDefinition* held = module.ItemObject(party.mouseItem);
  const StandardItemData* data = StandardDataOf(party.mouseItem);
  const bool remains = HasRole(GameData, held, ObjectRole::Remains) && data != nullptr &&
                       data->spare > 0;
  if (HasRole(GameData, module.ItemObject(item), ObjectRole::Altar) && remains) {
    MakeSoundAhead(module.audioMisc[MiscSoundAltarZap]);
    // The remains stay the hand's for the altar's sequence.
    Vyr::AddItemToTile(party.mouseItem, x, y, level, side);
    Shell.StateTimer = 0;
    ChangeProgState(StateDUAltarLightning);
    return true;
  }
  if (party.mouseItem > 0) {
    PutFromHand(module, x, y, level, side);
  } else {
    const int16_t top = module.GetTopStdObject(x, y, level, side, true);
    if (top > 0) TakeIntoHand(module, top, x, y, level);
  }
  return false;
}

void ClickOnSconce(VyrModule& module, int16_t item, uint8_t x, uint8_t y, uint8_t level,
                   uint8_t side) {
  VYR_TRACE(item, side);
  PartyRecord& party = module.party;
  WallItemData& wall = *module.items[item].Wall();
  const bool full = wall.switched != 0;
  bool worked = false;
  if (party.mouseItem == 0 && full) {
    const int16_t top = module.GetTopStdObject(x, y, level, side, true);
    if (top > 0) TakeIntoHand(module, top, x, y, level);
    worked = true;
  } else if (party.mouseItem > 0 && !full &&
             HasRole(GameData, module.ItemObject(party.mouseItem), ObjectRole::FitsSconce)) {
    PutFromHand(module, x, y, level, side);
    worked = true;
  }
  if (!worked || wall.trigger == nullptr) return;
  const uint8_t operation = wall.trigger->operation;
  SoundDefinition* sound = SoundNumbered(module, wall.trigger->sound);
  ActivateTrigger(item, ClickSource(module), true);
  if (operation != OperationNone) MakeSoundAhead(sound);
}

void ClickOnLadder(VyrModule& module, bool down) {
  VYR_TRACE(down);
  CloseTempMenu();
  PartyRecord& party = module.party;
  if (module.GetHolder(party.x, party.y, party.level) != 0) return;
  const int32_t target = party.level + (down ? 1 : -1);
  if (target < 0 || target >= module.levelCount || module.levels[target] == nullptr) return;
  const LevelRecord& here = *module.levels[party.level];
  const LevelRecord& there = *module.levels[target];
  const int32_t x = party.x + here.offsetX - there.offsetX;
  const int32_t y = party.y + here.offsetY - there.offsetY;
  ChangePartyLocation(static_cast<uint8_t>(x), static_cast<uint8_t>(y),
                      static_cast<uint8_t>(target), party.facing, party.facing, true);
  ++party.counters[down ? CounterLaddersDescended : CounterLaddersAscended];
}

// The shop's selection steps to the next (or previous) stock item of its
// tile, wrapping around the chain.
void StepShop(VyrModule& module, int16_t button, bool next) {
  VYR_TRACE(button, next);
  const int16_t shop = module.items[button].Wall()->shop;
  if (shop <= 0 || shop >= ItemTableSize || module.items[shop].data == nullptr) return;
  uint8_t x = 0, y = 0, level = 0;
  module.GetItemXYZ(shop, x, y, level, 0, 0, 0, false);
  int16_t& selected = module.items[shop].Wall()->shop;
  int16_t first = 0, last = 0, before = 0, after = 0;
  bool passed = false;
  int steps = 0;
  for (int16_t at = module.FirstItemOnTile(x, y, level); at > 0;
       at = module.NextOnChain(at, steps)) {
    if (at == selected) {
      passed = true;
      continue;
    }
    if (!IsEnabledShopStock(module, at)) continue;
    if (first == 0) first = at;
    last = at;
    if (!passed) before = at;
    if (passed && after == 0) after = at;
  }
  if (next) {
    const int16_t choice = after != 0 ? after : first;
    if (choice != 0) selected = choice;
  } else {
    const int16_t choice = before != 0 ? before : last;
    if (choice != 0) selected = choice;
  }
}

// Whether a click with the hand as it was works the wall trigger.
bool ClickWorksTrigger(VyrModule& module, const TriggerRecord& trigger, int16_t heldItem,
                       ObjectDefinition* heldType) {
  const bool members = PartyHasMembers(module);
  ObjectDefinition* operatedBy = ObjectNumbered(module, trigger.operatedBy);
  if (trigger.storeItem != 0 && trigger.workingValue > 0 && module.party.mouseItem == 0) {
    return true;
  }
  if (HasRole(GameData, operatedBy, ObjectRole::WildcardMouse)) return true;
  if (members && (HasRole(GameData, operatedBy, ObjectRole::WildcardEachPartyMember) ||
                  HasRole(GameData, operatedBy, ObjectRole::WildcardEachLivingPartyMember) ||
                  HasRole(GameData, operatedBy, ObjectRole::WildcardEachDeadPartyMember) ||
                  HasRole(GameData, operatedBy, ObjectRole::WildcardHand))) {
    return true;
  }
  if (members && heldItem == 0 && HasRole(GameData, operatedBy, ObjectRole::WildcardHandEmpty)) {
    return true;
  }
  return heldItem > 0 && DoesOpByMatchObject(operatedBy, heldType, heldItem);
}

// The object the hand held at the click, put down on a tile by the click:
// taken off and destroyed. The placement's reactions may have sent it on
// or freed it already; only an object still lying somewhere is destroyed.
void DestroyPutDownObject(VyrModule& module, int16_t object, uint8_t x, uint8_t y,
                          uint8_t level) {
  VYR_TRACE(object);
  if (module.items[object].object < 0) return;
  uint8_t ix = 0, iy = 0, il = 0;
  module.GetItemXYZ(object, ix, iy, il, x, y, level, false);
  if (!IsItemOnTile(object, ix, iy, il)) return;
  const ItemHandle destroyed(module, object);
  Vyr::RemoveItemFromTile(destroyed, ix, iy, il);
  module.DestroyItem(destroyed, true);
}

// A working trigger that destroys or stores items takes the object the hand
// held at the click, or gives back the one it stores.
void DestroyOrStoreHandItem(VyrModule& module, TriggerRecord& trigger, int16_t heldItem,
                            uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(heldItem);
  PartyRecord& party = module.party;
  if (trigger.destroyItem != 0) {
    if (heldItem > 0 && party.mouseItem == heldItem) {
      party.mouseItem = 0;
      module.DestroyItem(heldItem, true);
    } else if (heldItem > 0 && party.mouseItem == 0) {
      DestroyPutDownObject(module, heldItem, x, y, level);
    }
  } else if (trigger.storeItem != 0) {
    if (trigger.workingValue > 0 && party.mouseItem == 0) {
      party.mouseItem = trigger.workingValue;
      trigger.workingValue = 0;
    } else if (trigger.workingValue <= 0 && party.mouseItem > 0) {
      trigger.workingValue = party.mouseItem;
      party.mouseItem = 0;
    }
  }
}

// heldOnAltar: the held remains lie on an altar while they stay recorded as
// the hand's item. Neither destroying nor storing may take them: that would
// free or hand out an item still linked into the tile's chain, and the
// altar's sequence resurrects from the hand's item.
void ClickOnWallTrigger(VyrModule& module, int16_t item, uint8_t x, uint8_t y, uint8_t level,
                        int16_t heldItem, ObjectDefinition* heldType, bool heldOnAltar,
                        bool* handled) {
  VYR_TRACE(item, heldItem, heldOnAltar);
  TriggerRecord* trigger = module.items[item].Wall()->trigger;
  if (!ClickWorksTrigger(module, *trigger, heldItem, heldType)) return;
  PartyRecord& party = module.party;
  // A click's own doing may destroy the item it works on, and a new item
  // take its slot.
  const ItemHandle clicked(module, item);
  if (!heldOnAltar) DestroyOrStoreHandItem(module, *trigger, heldItem, x, y, level);
  const int16_t handBefore = party.mouseItem;
  SoundDefinition* sound = SoundNumbered(module, trigger->sound);
  ActivateTrigger(item, ClickSource(module), true);
  *handled = true;
  // The trigger may have gone with its item.
  const TriggerRecord* after = clicked.StillThere() ? module.items[item].Wall()->trigger : nullptr;
  if (after != nullptr && ((after->operation == OperationRelease &&
                            party.mouseItem == handBefore) ||
                           after->constantWeight != 0)) {
    return;
  }
  MakeSoundAhead(sound);
}

}  // namespace

void ClickOnDungeonItem(uint8_t x, uint8_t y, uint8_t level, uint8_t side, bool* handled,
                        bool* reacted) {
  VYR_TRACE(x, y, level, side);
  *handled = false;
  *reacted = false;
  VyrModule* module = GameModule;
  if (module == nullptr) return;
  // A click may take items off the tile, the one after it too (an alcove
  // hands over what follows it): the chain is walked as it stood.
  WalkTileSnapshot(x, y, level, [&](int16_t item) {
    const ItemRecord& record = module->items[item];
    const ObjectDefinition* type = module->ItemObject(item);
    if (type == nullptr || record.data == nullptr) return true;
    switch (type->kind) {
      case ObjectKindWall:
        if (record.position == side && record.Wall()->inactive == 0) {
          ClickOnWallItem(x, y, level, side, item, handled);
        }
        break;
      case ObjectKindFloor:
        if (record.Floor()->inactive == 0) ClickOnFloorItem(item, x, y, level, reacted);
        break;
      case ObjectKindMonster:
        ClickOnMonsterItem(item, x, y, level, reacted);
        break;
      default:
        break;
    }
    return true;
  });
}

void ClickOnWallItem(uint8_t x, uint8_t y, uint8_t level, uint8_t side, int16_t item,
                     bool* handled) {
  VYR_TRACE(x, y, level, side, item);
  VyrModule* module = GameModule;
  if (module == nullptr) return;
  ObjectDefinition* type = module->ItemObject(item);
  BitmapDefinition* bitmap = BitmapNumbered(type->bitmaps[BitmapsMain][0]);
  if (bitmap == nullptr) return;
  // The fitting hangs centred on the front face's fitting point.
  const ViewWall front = ViewWallRecord(ViewFrontFace);
  const int32_t slot = front.itemSlot >= 0 && front.itemSlot < BitmapSlotCount ? front.itemSlot : 0;
  const int32_t cx = front.itemX + bitmap->offsetBX[slot];
  const int32_t cy = front.itemY + bitmap->offsetBY[slot];
  const int32_t halfW = bitmap->widths[slot] / 2, halfH = bitmap->heights[slot] / 2;
  const int32_t px = PointerViewX(), py = PointerViewY();
  if (px < cx - halfW || px >= cx + halfW || py < cy - halfH || py >= cy + halfH) return;

  PartyRecord& party = module->party;
  const int16_t heldItem = party.mouseItem;
  ObjectDefinition* heldType = module->ItemObject(heldItem);
  const bool members = PartyHasMembers(*module);
  // A click's own doing may destroy the item it works on, and a new item
  // take its slot.
  const ItemHandle clicked(*module, item);
  const bool mirror = HasRole(GameData, type, ObjectRole::Mirror);
  const bool sconce = HasRole(GameData, type, ObjectRole::Sconce);
  bool heldOnAltar = false;
  // What the fitting does by its kind (a party without members works only
  // its trigger); the trigger and the click conversions follow.
  if (mirror) {
    ClickOnMirror(*module, item);
    *handled = true;
  } else if (members && HasRole(GameData, type, ObjectRole::Alcove)) {
    if (!*handled) heldOnAltar = ClickOnAlcove(*module, item, x, y, level, side);
    *handled = true;
  } else if (members && sconce) {
    ClickOnSconce(*module, item, x, y, level, side);
    *handled = true;
  } else if (members && (HasRole(GameData, type, ObjectRole::LadderDown) ||
                         HasRole(GameData, type, ObjectRole::LadderUp))) {
    ClickOnLadder(*module, HasRole(GameData, type, ObjectRole::LadderDown));
    *handled = true;
  } else if (members && (HasRole(GameData, type, ObjectRole::ShopNext) ||
                         HasRole(GameData, type, ObjectRole::ShopPrevious))) {
    StepShop(*module, item, HasRole(GameData, type, ObjectRole::ShopNext));
    *handled = true;
  }
  // A sconce has fired its own trigger above; a mirror's is not worked by
  // clicks. What was done may have taken the fitting away.
  if (!clicked.StillThere()) return;
  const TriggerRecord* trigger = module->items[item].Wall()->trigger;
  if (!mirror && !sconce && trigger != nullptr && trigger->constantWeight == 0) {
    ClickOnWallTrigger(*module, item, x, y, level, heldItem, heldType, heldOnAltar, handled);
  }
  if (!clicked.StillThere()) return;
  if (ClickOnItemCheckConverts(item, x, y, level, side, OppositeFacing(*module))) *handled = true;
}

void ClickOnFloorItem(int16_t item, uint8_t x, uint8_t y, uint8_t level, bool* reacted) {
  VYR_TRACE(item, x, y, level);
  VyrModule* module = GameModule;
  if (module == nullptr || !PartyHasMembers(*module)) return;
  if (!Inside(PlaceDungeonItem(item, ViewAheadTile, ViewSlotCentre, false), 0)) return;
  if (HasRole(GameData, module->ItemObject(item), ObjectRole::OpeningButton)) {
    MakeSoundAhead(module->data->wellKnownSounds[SoundClick]);
    const int16_t door = module->GetDoor(x, y, level);
    if (door != 0) TriggerDoor(door, OperationToggle);
    *reacted = true;
  }
  if (ClickOnItemCheckConverts(item, x, y, level, CentrePosition, OppositeFacing(*module))) {
    *reacted = true;
  }
}

void ClickOnMonsterItem(int16_t item, uint8_t x, uint8_t y, uint8_t level, bool* reacted) {
  VYR_TRACE(item, x, y, level);
  VyrModule* module = GameModule;
  if (module == nullptr || !PartyHasMembers(*module)) return;
  const ItemRecord& record = module->items[item];
  const int32_t slot = ViewSlotOfPosition(record.position, module->party.facing & 3);
  // The box is the rectangle the view draws the monster in.
  if (!Inside(PlaceDungeonItem(item, ViewAheadTile, slot, false), 0)) return;
  if (ClickOnItemCheckConverts(item, x, y, level, record.position, record.Monster()->facing)) {
    *reacted = true;
  }
}

int16_t PickUpStdObject(uint8_t x, uint8_t y, uint8_t level, uint8_t position) {
  VYR_TRACE(x, y, level, position);
  VyrModule* module = GameModule;
  if (module == nullptr) return 0;
  const int16_t item = module->GetTopStdObjectVisible(x, y, level, position, true);
  if (item <= 0 || module->GetTopMonster(x, y, level, position, false) != 0) return 0;
  const PartyRecord& party = module->party;
  const bool ownTile = x == party.x && y == party.y && level == party.level;
  const bool onTable = module->GetTable(x, y, level) != 0;
  const int32_t slot = ViewSlotOfPosition(position, party.facing & 3);
  const ViewPlacement placement =
      PlaceDungeonItem(item, ownTile ? ViewOwnTile : ViewAheadTile, slot, onTable);
  if (!Inside(placement, PickUpMargin)) return 0;
  // The plate it leaves may end it.
  const int16_t taken = Vyr::RemoveItemFromTile(item, x, y, level);
  // A plate the object leaves may fill the hand first: the object then
  // lies where it lay, so that neither is lost.
  if (taken != 0 && party.mouseItem != 0) {
    module->AddItemToTile(taken, x, y, level, position, false);
    return 0;
  }
  return taken;
}

bool ClickOnItemCheckConverts(int16_t item, uint8_t x, uint8_t y, uint8_t level,
                              uint8_t position, uint8_t facing) {
  VYR_TRACE(item, x, y, level, position, facing);
  VyrModule* module = GameModule;
  if (module == nullptr) return false;
  for (int32_t k = 0; k < ClickConversionCount; ++k) {
    const ObjectDefinition* type = module->ItemObject(item);
    if (type == nullptr) return false;
    const ConversionRecord& conversion = type->conversions[ConvertClick1 + k];
    if (conversion.newObject == -1) continue;
    if (ConvertItem(item, conversion, 0, 0, 0, nullptr, nullptr, x, y, level, position, facing,
                    ConversionPlacementClick, module->party.leader) > 0) {
      return true;
    }
  }
  return false;
}
