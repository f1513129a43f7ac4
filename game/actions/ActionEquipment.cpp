#include "game/actions/ActionEquipment.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/ObjectRoles.h"
#include "data/VyrData.h"
#include "game/actions/ActionConversion.h"
#include "game/actions/ActionSlots.h"
#include "game/world/ItemTypes.h"
#include "game/world/WorldFloorItems.h"
#include "game/world/WorldHost.h"
#include "game/world/party/WorldDeparture.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "module/VyrModuleStrings.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ActionEquipment")

namespace {

constexpr int TextCannotBeRemoved = 103;
constexpr int32_t SizeTiny = 1, SizeSmall = 2;

// The location bits with which a slot applies an object's equip and unequip
// conversions; the pouches and the backpack never do.
constexpr int32_t SlotShapes[SlotBackpack] = {
    ShapeHead,
    ShapeBody,
    ShapeLegs,
    ShapeFeet,
    ShapeLeftHand,
    ShapeRightHand,
    ShapeNeck,
    0,
    0,
    ShapeSheath | ShapeMissile,
    ShapeMissile,
    ShapeMissile,
    ShapeMissile,
};

bool SlotMatches(int32_t slot, const ObjectDefinition* type) {
  return type != nullptr && slot >= 0 && slot < SlotBackpack &&
         (type->shape & SlotShapes[slot]) != 0;
}

bool IsSlot(const CharacterRecord* member, int32_t slot) {
  return member != nullptr && !IsGone(member) && GameModule != nullptr && slot >= 0 &&
         slot < CharacterSlotCount;
}

// A container's kind is not NONE, whether or not it has places.
bool IsContainer(const ObjectDefinition* type) {
  return type != nullptr && type->kind == ObjectKindStandard && type->containerKind != 0;
}

// Where an item may be held by reference: a container with places.
bool HasContentPlaces(const ObjectDefinition* type) {
  return IsContainer(type) && type->capacity > 0;
}

// The content places of a container item, null with a count of 0 for any
// other item.
int16_t* ContentPlaces(VyrModule& module, int16_t item, int& count) {
  count = 0;
  return IsContainer(module.ItemObject(item)) ? module.ItemHoldings(item, count) : nullptr;
}

void RecomputeMemberAndLeader(VyrModule& module, CharacterRecord* member) {
  VYR_TRACE(member);
  module.CalculateAllStats(member);
  if (module.party.leader != nullptr) module.CalculateAllStats(module.party.leader);
}

// The weapon menu shows the action hand's methods; a change of that hand
// closes the member's menu.
void CloseWeaponMenuOf(PartyRecord& party, const CharacterRecord* member) {
  if (party.weaponMenuMember != member) return;
  party.weaponMenuMember = nullptr;
  party.weaponMenuObject = nullptr;
  party.weaponMenuUntilMove = 0;
}

// Applies the event's conversion when the slot applies it; the item becomes
// what the conversion leaves in the caller's hands: the same item, a new
// object, or none.
void ConvertInSlot(VyrModule& module, CharacterRecord* member, int32_t slot, int16_t& item,
                   int event) {
  VYR_TRACE(member, slot, item, event);
  ObjectDefinition* type = module.ItemObject(item);
  if (!SlotMatches(slot, type) || type->conversions[event].newObject == -1) return;
  const ConversionRecord& conversion = type->conversions[event];
  const PartyRecord& party = module.party;
  ConvertItem(item, conversion, 0, 0, 0, nullptr, &item, party.x, party.y, party.level,
              TilePositionCentre, party.facing, PlaceOnPartysTile, member);
  // A full item table makes nothing, and only an object goes into a slot.
  // The action may have laid the object (or one that took its number)
  // somewhere of its own: it is no longer in the caller's hands.
  const ObjectDefinition* made = module.ItemObject(item);
  if (made == nullptr || made->kind != ObjectKindStandard ||
      (conversion.action != -1 && module.IsItemPlaced(item))) {
    item = 0;
  }
}

// The ammunition roles that the shooting methods of the type call for.
std::vector<ObjectRole> AmmunitionWanted(const ObjectDefinition* type) {
  VYR_TRACE(type);
  struct Ammunition {
    int32_t slot;
    ObjectRole role;
  };
  static constexpr Ammunition Kinds[] = {
      {ActionSlotShootArrow, ObjectRole::Arrow},    {ActionSlotShootRock, ObjectRole::Rock},
      {ActionSlotShootDagger, ObjectRole::Daggers}, {ActionSlotShootDart, ObjectRole::Darts},
      {ActionSlotShootStar, ObjectRole::Stars},
  };
  std::vector<ObjectRole> wanted;
  if (type == nullptr || GameData == nullptr) return wanted;
  for (int i = 0; i < MethodSlots; ++i) {
    const MethodDefinition* method = TableRecord(GameData->methods, type->methods[i]);
    if (method == nullptr) continue;
    const int32_t slot = ActionSlotOf(TableRecord(GameData->actions, method->action));
    for (const Ammunition& kind : Kinds) {
      if (kind.slot == slot) wanted.push_back(kind.role);
    }
  }
  return wanted;
}

// What may refill a hand in each of the three passes of a reload.
struct ReloadChoice {
  bool refillingActionHand;
  std::vector<ObjectRole> ammunition;

  bool Takes(VyrModule& module, int16_t item, int pass) const {
    const ObjectDefinition* type = module.ItemObject(item);
    if (type == nullptr) return false;
    const bool ammunitionOrLauncher =
        (refillingActionHand && module.DoesItemShoot(item)) ||
        std::any_of(ammunition.begin(), ammunition.end(),
                    [type](ObjectRole role) { return HasRole(GameData, type, role); });
    switch (pass) {
      case 0: return ammunitionOrLauncher;
      case 1: return ammunitionOrLauncher || module.IsItemThrowable(item);
      default: return true;
    }
  }
};

// Takes the first item of the sheath and missile places (a container's
// contents in its place) that the pass accepts into the hand.
bool ReloadPass(VyrModule& module, CharacterRecord* member, int32_t hand,
                const ReloadChoice& choice, int pass) {
  VYR_TRACE(member, hand, pass);
  for (int32_t place = SlotSheath; place <= SlotSheathLast; ++place) {
    // A container is never taken itself, even one without places.
    if (IsContainer(module.ItemObject(member->slots[place]))) {
      int count = 0;
      int16_t* contents = ContentPlaces(module, member->slots[place], count);
      for (int i = 0; i < count; ++i) {
        const int16_t item = contents[i];
        if (!choice.Takes(module, item, pass)) continue;
        contents[i] = 0;
        LayDownForMember(member, EquipItem(member, hand, item));
        return true;
      }
    } else if (choice.Takes(module, member->slots[place], pass)) {
      const int16_t item = UnequipItem(member, place);
      LayDownForMember(member, !IsGone(member) ? EquipItem(member, hand, item) : item);
      return true;
    }
  }
  return false;
}

// Where BackpackAddItem looks after the containers, in order: the places
// of the item's location bits.
struct StowPlace {
  int32_t slot;
  int32_t shape;
};
constexpr StowPlace StowOrder[] = {
    {SlotHead, ShapeHead},          {SlotBody, ShapeBody},
    {SlotLegs, ShapeLegs},          {SlotFeet, ShapeFeet},
    {SlotLeftHand, ShapeLeftHand},  {SlotActionHand, ShapeRightHand},
    {SlotNeck, ShapeNeck},          {SlotSheath + 1, ShapeMissile},
    {SlotSheath + 2, ShapeMissile}, {SlotSheathLast, ShapeMissile},
    {SlotSheath, ShapeSheath},      {SlotSheath, ShapeMissile},
};

}  // namespace

bool ObjectFitsSlot(int32_t slot, const ObjectDefinition* type) {
  if (type == nullptr) return false;
  switch (slot) {
    case SlotLeftHand:
    case SlotActionHand:
      return true;  // a hand holds anything, worn or not
    case SlotPouch1:
    case SlotPouch2:
      return type->size == SizeTiny || type->size == SizeSmall;  // the pouches
    default:
      return SlotMatches(slot, type);
  }
}

CharacterRecord* MemberOwningSlot(const int16_t* place, int32_t& slot) {
  VYR_TRACE(place);
  if (GameModule == nullptr || place == nullptr) return nullptr;
  for (CharacterRecord* member : GameModule->party.members) {
    if (member == nullptr) continue;
    for (slot = 0; slot < CharacterSlotCount; ++slot) {
      if (&member->slots[slot] == place) return member;
    }
  }
  return nullptr;
}

// The conversion runs on the object while it is in the caller's hands, and
// only then does the slot take what it left, in the order the equip and
// unequip rules give. Put into the slot first, the object would leave it
// again by the unequip road when its conversion takes it out, and a new
// object would run an equip conversion of its own. The action may send the
// member into a mirror or fill the slot: the object then goes into no
// freed record and over no other object, but back to the caller.
int16_t EquipItem(CharacterRecord* member, int32_t slot, ItemHandle equipped) {
  int16_t item = equipped.Number();
  VYR_TRACE(member, slot, item);
  if (!equipped.StillThere()) return 0;
  if (!IsSlot(member, slot)) return item;
  // A slot that holds an object takes no other: an unequip conversion's
  // action may fill the slot its caller has just emptied, and written over,
  // that object lay nowhere.
  if (member->slots[slot] != 0) return item;
  VyrModule& module = *GameModule;
  if (slot == SlotActionHand) CloseWeaponMenuOf(module.party, member);
  ConvertInSlot(module, member, slot, item, ConvertEquip);
  if (IsGone(member) || member->slots[slot] != 0) return item;
  member->slots[slot] = item;
  RecomputeMemberAndLeader(module, member);
  return 0;
}

int16_t UnequipItem(CharacterRecord* member, int32_t slot) {
  VYR_TRACE(member, slot);
  if (!IsSlot(member, slot)) return 0;
  VyrModule& module = *GameModule;
  if (slot == SlotActionHand) CloseWeaponMenuOf(module.party, member);
  int16_t item = member->slots[slot];
  member->slots[slot] = 0;
  ConvertInSlot(module, member, slot, item, ConvertUnequip);
  if (!IsGone(member)) RecomputeMemberAndLeader(module, member);
  return item;
}

ItemRecord* BackpackGetItem(CharacterRecord* member, int32_t slot) {
  VYR_TRACE(member, slot);
  if (!IsSlot(member, slot)) return nullptr;
  const int16_t item = member->slots[slot];
  if (item <= 0 || item >= ItemTableSize || GameModule->ItemObject(item) == nullptr) return nullptr;
  return &GameModule->items[item];
}

void BackpackSwapWithMouse(CharacterRecord* member, int32_t slot) {
  VYR_TRACE(member, slot);
  if (!IsSlot(member, slot)) return;
  VyrModule& module = *GameModule;
  const ItemRecord* worn = BackpackGetItem(member, slot);
  if (worn != nullptr) {
    const ObjectDefinition* type = module.ItemObject(worn->number);
    if (SlotMatches(slot, type) && !HasRole(GameData, type, ObjectRole::Removable)) {
      const std::string text = ModuleFormatString(ModuleGetString(&module, TextCannotBeRemoved),
                                                  {utilTextOrEmpty(type->name)});
      GetWorldHost().AddMessage(text.c_str(), MessageColourAction);
      return;
    }
  }
  const int16_t out = worn != nullptr ? UnequipItem(member, slot) : 0;
  // Sent into a mirror by the unequip conversion's action, the member takes
  // no object; the hand keeps its own.
  if (IsGone(member)) {
    LayDownForMember(member, out);
    return;
  }
  PartyRecord& party = module.party;
  const int16_t in = party.mouseItem;
  party.mouseItem = out;
  if (in != 0) {
    LayDownForMember(member, EquipItem(member, slot, in));
  } else {
    RecomputeMemberAndLeader(module, member);
  }
}

bool BackpackAddItem(CharacterRecord* member, int16_t& item, bool noHands) {
  VYR_TRACE(member, item, noHands);
  if (member == nullptr || IsGone(member) || GameModule == nullptr) return false;
  VyrModule& module = *GameModule;
  const ObjectDefinition* type = module.ItemObject(item);
  if (type == nullptr) return false;
  for (int32_t slot = 0; slot < SlotBackpack; ++slot) {
    int count = 0;
    int16_t* contents = ContentPlaces(module, member->slots[slot], count);
    if (contents == nullptr || !module.DoesItemFitInContainer(item, member->slots[slot])) continue;
    int16_t* empty = std::find(contents, contents + count, int16_t{0});
    if (empty == contents + count) continue;
    *empty = item;
    return true;
  }
  int32_t chosen = -1;
  for (const StowPlace& place : StowOrder) {
    const bool hand = place.slot == SlotLeftHand || place.slot == SlotActionHand;
    if ((hand && noHands) || (place.slot == SlotActionHand && IsContainer(type))) continue;
    if ((type->shape & place.shape) == 0 || BackpackGetItem(member, place.slot) != nullptr) {
      continue;
    }
    chosen = place.slot;
    break;
  }
  for (int32_t slot = SlotBackpack; slot < CharacterSlotCount && chosen < 0; ++slot) {
    if (BackpackGetItem(member, slot) == nullptr) chosen = slot;
  }
  if (chosen < 0) return false;
  const int16_t left = EquipItem(member, chosen, item);
  if (left == 0) return true;
  item = left;
  return false;
}

bool BackpackReload(CharacterRecord* member) {
  VYR_TRACE(member);
  if (member == nullptr || GameModule == nullptr) return false;
  VyrModule& module = *GameModule;
  const ItemRecord* launcher = BackpackGetItem(member, SlotActionHand);
  if (launcher != nullptr && BackpackGetItem(member, SlotLeftHand) != nullptr) return false;
  const int32_t hand = launcher != nullptr ? SlotLeftHand : SlotActionHand;
  const ReloadChoice choice = {launcher == nullptr,
                               launcher != nullptr
                                   ? AmmunitionWanted(module.ItemObject(launcher->number))
                                   : std::vector<ObjectRole>{}};
  for (int pass = 0; pass < 3; ++pass) {
    if (ReloadPass(module, member, hand, choice, pass)) return true;
  }
  return false;
}

bool IsObjectCarriedByParty(ObjectDefinition* type) {
  VYR_TRACE(type);
  if (GameModule == nullptr) return false;
  PartyRecord& party = GameModule->party;
  for (const CharacterRecord* member : party.members) {
    if (member == nullptr || member->health == 0) continue;
    for (const int16_t item : member->slots) {
      if (IsObjectCarriedByPartyCheckItem(type, item)) return true;
    }
  }
  return IsObjectCarriedByPartyCheckItem(type, party.mouseItem);
}

bool IsObjectCarriedByPartyCheckItem(ObjectDefinition* type, int16_t item) {
  VYR_TRACE(type, item);
  if (GameModule == nullptr || item <= 0 || item >= ItemTableSize) return false;
  ObjectDefinition* itemType = GameModule->ItemObject(item);
  // Matching with the item looks into the contents of a container too.
  return itemType != nullptr && DoesOpByMatchObject(type, itemType, item);
}

CharacterRecord* GetMemberFromItemPos(int16_t* place) {
  VYR_TRACE(place);
  if (GameModule == nullptr || place == nullptr) return nullptr;
  PartyRecord& party = GameModule->party;
  for (CharacterRecord* member : party.members) {
    if (member == nullptr) continue;
    for (int16_t& slot : member->slots) {
      if (GetMemberFromItemPosCheckItemPos(&slot, place)) return member;
    }
  }
  return GetMemberFromItemPosCheckItemPos(&party.mouseItem, place) ? party.leader : nullptr;
}

bool GetMemberFromItemPosCheckItemPos(int16_t* slot, int16_t* place) {
  if (slot == place) return true;
  if (slot == nullptr) return false;
  return FindNestedContentPlace(*slot, HasContentPlaces,
                                [place](const int16_t* content) { return content == place; });
}

void EquipItemInPos(int16_t* place, int16_t item) {
  VYR_TRACE(place, item);
  if (place == nullptr) return;
  int32_t slot = 0;
  if (CharacterRecord* member = MemberOwningSlot(place, slot)) {
    LayDownForMember(member, EquipItem(member, slot, item));
  } else {
    *place = item;
  }
}

int16_t UnequipItemFromPos(int16_t* place) {
  VYR_TRACE(place);
  if (place == nullptr) return 0;
  int32_t slot = 0;
  if (CharacterRecord* member = MemberOwningSlot(place, slot)) return UnequipItem(member, slot);
  const int16_t item = *place;
  *place = 0;
  return item;
}
