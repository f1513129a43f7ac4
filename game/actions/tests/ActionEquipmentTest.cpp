// Equipment and backpack: equip and unequip conversions, swapping with the
// mouse hand, stowing, reloading and finding who carries what.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/actions/ActionEquipment.h"
#include "game/world/tests/ActionFixture.h"

namespace {

// Checks how objects move between a member's slots, the mouse hand and containers, and which
// conversions run on the way. The constructor adds the first member; a test then builds its types
// with Thing, Container and Wield, starts the module where items are needed, and fills slots
// directly or through the equipment functions. Slots hold item numbers, with 0 for empty. An
// expectation on the number shows that the very same item moved, while one through In shows its
// type, which is what a conversion changes.
class ActionEquipment : public ActionFixture {
 protected:
  ActionEquipment() { member = AddSturdy(0); }

  // An object of the location bits, weight and size.
  ObjectDefinition* Thing(int32_t shape, int32_t weight = 0, int32_t size = 2) {
    ObjectDefinition* type = MakeStandard(weight);
    type->shape = shape;
    type->size = size;
    return type;
  }
  // A container of the kind (0 none) with its places.
  ObjectDefinition* Container(int32_t shape, int32_t kind, int32_t capacity) {
    // A container is still a Thing with the default size 2, so it counts as small unless a test
    // raises the size.
    ObjectDefinition* type = Thing(shape);
    type->containerKind = kind;
    type->capacity = capacity;
    return type;
  }
  // The type's first method does the slot's action.
  void Wield(ObjectDefinition* type, int slot) {
    MethodDefinition* method = data->CreateNewMethod(-1);
    method->action = ActionNumber(slot);
    // Types name a method by number. The new one is the last in the list, so its number is read
    // right after creating it, before another can be added.
    type->methods[0] = static_cast<int16_t>(data->methods.count - 1);
  }
  void Name(ObjectDefinition* type, const char* name) {
    utilStralloc(&type->name, name, VyrCategoryObject, "ActionEquipmentTest", __func__, __LINE__);
  }
  const ObjectDefinition* In(int32_t slot) const { return module->ItemObject(member->slots[slot]); }

  CharacterRecord* member;
};

// Ring and glowing turn into each other, one on the way in and the other on the way out, so a
// round trip must give back a ring and the original load.
TEST_F(ActionEquipment, ASlotAppliesTheConversionsOfWhatMatchesIt) {
  ObjectDefinition* ring = Thing(ShapeNeck, 10);
  ObjectDefinition* glowing = Thing(ShapeNeck, 10);
  ring->conversions[ConvertEquip].newObject = ObjectNumber(glowing);
  glowing->conversions[ConvertUnequip].newObject = ObjectNumber(ring);
  Start();
  // Taken before anything is worn, as the value the load must return to after unequipping.
  const int32_t unladen = member->load;
  EquipItem(member, SlotNeck, NewItem(ring));
  EXPECT_EQ(In(SlotNeck), glowing);
  EXPECT_GT(member->load, unladen);  // recomputed
  const int16_t taken = UnequipItem(member, SlotNeck);
  EXPECT_EQ(module->ItemObject(taken), ring);
  EXPECT_EQ(member->slots[SlotNeck], 0);
  EXPECT_EQ(member->load, unladen);
  // The backpack and the pouches apply no conversion.
  for (const int32_t slot : {int32_t{SlotBackpack}, int32_t{SlotPouch1}}) {
    EquipItem(member, slot, taken);
    EXPECT_EQ(In(slot), ring);
    // The same item number comes back. A conversion to glowing and back would also end in a ring,
    // so the type is checked in between as well.
    EXPECT_EQ(UnequipItem(member, slot), taken);
  }
}

// The party has a single weapon menu with one owner. It closes only when the hand that changes is
// the action hand and belongs to that owner, so each step runs once with the member and once with
// somebody else as the owner.
TEST_F(ActionEquipment, AChangeOfTheActionHandClosesThatMembersWeaponMenu) {
  CharacterRecord* other = AddSturdy(1);
  ObjectDefinition* sword = Thing(ShapeRightHand);
  Start();
  PartyRecord& party = module->party;
  for (CharacterRecord* owner : {member, other}) {
    party.weaponMenuMember = owner;
    party.weaponMenuObject = sword;
    party.weaponMenuUntilMove = 1;
    EquipItem(member, SlotActionHand, NewItem(sword));
    EXPECT_EQ(party.weaponMenuMember, owner == member ? nullptr : other);
    // Set again because the equip before it may have closed the menu.
    party.weaponMenuMember = owner;
    UnequipItem(member, SlotLeftHand);
    EXPECT_EQ(party.weaponMenuMember, owner);
    // This also leaves the action hand empty for the next round, where EquipItem would otherwise
    // hand its sword back.
    UnequipItem(member, SlotActionHand);
    EXPECT_EQ(party.weaponMenuMember, owner == member ? nullptr : other);
  }
  EXPECT_EQ(party.weaponMenuObject, sword);  // the other's menu, untouched
}

TEST_F(ActionEquipment, TheMouseHandAndASlotChangePlaces) {
  CharacterRecord* other = AddSturdy(1, "Bryn");  // the leader's load counts the mouse hand
  ObjectDefinition* apple = Thing(0, 20);
  ObjectDefinition* pear = Thing(0, 30);
  Start();
  PartyRecord& party = module->party;
  const int16_t a = NewItem(apple);
  const int16_t b = NewItem(pear);
  other->slots[SlotBackpack] = a;
  party.mouseItem = b;
  // Both sides hold something, so this is a true exchange: the pear goes into the backpack and the
  // apple into the hand.
  BackpackSwapWithMouse(other, SlotBackpack);
  EXPECT_EQ(other->slots[SlotBackpack], b);
  EXPECT_EQ(party.mouseItem, a);
  BackpackSwapWithMouse(other, SlotBackpack + 1);  // the mouse's item into an empty place
  EXPECT_EQ(other->slots[SlotBackpack + 1], a);
  EXPECT_EQ(party.mouseItem, 0);
  // Apple and pear are both in the backpack at this point, so taking the pear has to lower the
  // load.
  const int32_t laden = other->load;
  BackpackSwapWithMouse(other, SlotBackpack);  // an empty hand takes
  EXPECT_EQ(party.mouseItem, b);
  EXPECT_EQ(other->slots[SlotBackpack], 0);
  EXPECT_LT(other->load, laden);  // recomputed
}

// An action that fills the slot its object just left, as a helm whose
// unequip conversion makes another in the hand does.
ObjectDefinition* fillingType = nullptr;
// A handler gets no type from the test, so it reads fillingType. It writes the slot directly,
// without EquipItem, so the slot is filled while the swap is still under way.
int32_t FillTheHead(const ActionArguments&) {
  CharacterRecord& member = *GameModule->party.members[0];
  member.slots[SlotHead] = GameModule->CreateNewItem(fillingType);
  return 1;
}

// The slot keeps what its object's unequip conversion put there: the
// mouse hand's object goes down on the party's tile, and nothing is
// written over.
TEST_F(ActionEquipment, ASlotFilledByTheUnequipConversionKeepsWhatFillsIt) {
  // Removable, or the swap would be refused before the unequip conversion could run.
  ObjectDefinition* helm = Thing(ShapeHead | ShapeRemovable);
  ObjectDefinition* hat = Thing(ShapeHead | ShapeRemovable);
  ObjectDefinition* apple = Thing(0);
  fillingType = hat;
  const int slot = Slot("ACTION_FLIP");
  ActionHandlers[slot] = FillTheHead;
  // The helm converts to its own type, so the item stays the same and only the action has an
  // effect.
  helm->conversions[ConvertUnequip] = ConversionRecord{ObjectNumber(helm), -1, ActionNumber(slot),
                                                       -1, -1, 0};
  Start();
  PartyRecord& party = module->party;
  const int16_t worn = NewItem(helm);
  const int16_t held = NewItem(apple);
  // Written directly, so that no equip step comes before the swap under test.
  member->slots[SlotHead] = worn;
  party.mouseItem = held;
  // The helm comes off, its conversion puts a hat on the head, and the apple from the hand finds
  // the slot taken. The helm ends in the hand and the apple on the floor.
  BackpackSwapWithMouse(member, SlotHead);
  EXPECT_EQ(party.mouseItem, worn);
  EXPECT_EQ(In(SlotHead), hat);
  EXPECT_EQ(Chain(party.x, party.y, party.level), std::vector<int16_t>{held});
  // And a slot that holds an object answers any other back.
  const int16_t other = NewItem(apple);
  // A refused item is returned to the caller, who still owns it and has to put it somewhere.
  EXPECT_EQ(EquipItem(member, SlotHead, other), other);
  EXPECT_EQ(In(SlotHead), hat);
}

// An object is held in place only where its shape matches the slot and it lacks the removable bit.
// The three parts cover a matching slot without the bit, a slot that does not match, and a
// matching slot with the bit.
TEST_F(ActionEquipment, AWornObjectThatIsNotRemovableStaysOn) {
  ObjectDefinition* cursed = Thing(ShapeHead);
  Name(cursed, "CURSED HELM");
  ObjectDefinition* helm = Thing(ShapeHead | ShapeRemovable);
  ObjectDefinition* cap = Thing(0);
  Start();
  PartyRecord& party = module->party;
  const int16_t worn = NewItem(cursed);
  const int16_t held = NewItem(cap);
  member->slots[SlotHead] = worn;
  party.mouseItem = held;
  BackpackSwapWithMouse(member, SlotHead);
  EXPECT_EQ(member->slots[SlotHead], worn);
  EXPECT_EQ(party.mouseItem, held);
  // The refusal is told to the player, with the object's name worked into the sentence.
  EXPECT_EQ(Logged("AddMessage"),
            std::vector<std::string>{"AddMessage \"THE CURSED HELM CANNOT BE REMOVED.\" 32"});
  // Where it does not match, as in the backpack, it comes out.
  member->slots[SlotHead] = 0;
  member->slots[SlotBackpack] = worn;
  party.mouseItem = 0;
  BackpackSwapWithMouse(member, SlotBackpack);
  EXPECT_EQ(party.mouseItem, worn);
  // A removable helm comes off the head.
  member->slots[SlotHead] = NewItem(helm);
  party.mouseItem = 0;
  BackpackSwapWithMouse(member, SlotHead);
  EXPECT_EQ(module->ItemObject(party.mouseItem), helm);
  // The message count is still the one from the refusal, so neither of the later moves complained.
  EXPECT_EQ(Logged("AddMessage").size(), 1u);
}

// In these cases sizes 1 and 2 go into a pouch and 3 and 4 do not. The head asks for its shape
// bit, the sheath takes a sheath or missile shape, and the three missile places after it take only
// the missile shape.
TEST_F(ActionEquipment, AHandTakesAnythingWhileTheWornPlacesTakeWhatFitsThem) {
  struct Case {
    const char* what;
    int32_t shape, size;
    std::vector<int32_t> fits;  // of the slots 0-12
  };
  const Case cases[] = {
      {"a key, worn nowhere", 0, 1, {SlotLeftHand, SlotActionHand, SlotPouch1, SlotPouch2}},
      {"a chest", 0, 4, {SlotLeftHand, SlotActionHand}},
      {"a helmet", ShapeHead, 3, {SlotHead, SlotLeftHand, SlotActionHand}},
      {"a small sword", ShapeSheath | ShapeRightHand, 2,
       {SlotLeftHand, SlotActionHand, SlotPouch1, SlotPouch2, SlotSheath}},
      {"an arrow", ShapeMissile, 3, {SlotLeftHand, SlotActionHand, 9, 10, 11, 12}},
  };
  for (const Case& c : cases) {
    const ObjectDefinition* type = Thing(c.shape, 0, c.size);
    // Slots 0 to 12 are all tried for each object, so the list has to be exact: a slot missing
    // from it must refuse.
    for (int32_t slot = 0; slot < SlotBackpack; ++slot) {
      const bool fits = std::find(c.fits.begin(), c.fits.end(), slot) != c.fits.end();
      EXPECT_EQ(ObjectFitsSlot(slot, type), fits) << c.what << " in slot " << slot;
    }
  }
}

// Stowing tries a worn place before the backpack and applies the equip conversion there. The
// second helm finds the head taken and lands in the backpack, where it keeps its type.
TEST_F(ActionEquipment, AStowedHelmetGoesOnTheFreeHeadAsItsEquippedType) {
  ObjectDefinition* helm = Thing(ShapeHead);
  ObjectDefinition* wornHelm = Thing(ShapeHead);
  helm->conversions[ConvertEquip].newObject = ObjectNumber(wornHelm);
  Start();
  int16_t first = NewItem(helm);
  EXPECT_TRUE(BackpackAddItem(member, first, false));
  EXPECT_EQ(In(SlotHead), wornHelm);
  int16_t second = NewItem(helm);
  EXPECT_TRUE(BackpackAddItem(member, second, false));  // the head is taken now
  EXPECT_EQ(In(SlotBackpack), helm);
}

// Six items of one type are stowed at a time, so the order of the slots they fill gives the order
// in which places are tried.
TEST_F(ActionEquipment, StowingTakesTheFirstPlaceInItsOrder) {
  ObjectDefinition* arrow = Thing(ShapeMissile);
  arrow->flags[FlagArrow] = 1;
  ObjectDefinition* sword = Thing(ShapeLeftHand | ShapeRightHand | ShapeSheath);
  ObjectDefinition* bag = Container(ShapeLeftHand | ShapeRightHand, 2, 4);
  bag->size = 3;  // too big for another bag
  ObjectDefinition* quiver = Container(ShapeSheath, 6, 2);
  ObjectDefinition* placeless = Container(ShapeLeftHand | ShapeRightHand, 2, 0);
  ObjectDefinition* gem = Thing(0, 0, 1);
  ObjectDefinition* rock = Thing(0);
  Start();
  // Returns the slots in which the items landed, in order. An item swallowed by a container is in
  // no slot, so the list is then shorter than six.
  const auto stow = [&](ObjectDefinition* type, bool noHands) {
    std::vector<int32_t> places;
    for (int n = 0; n < 6; ++n) {
      int16_t item = NewItem(type);
      EXPECT_TRUE(BackpackAddItem(member, item, noHands));
      for (int32_t slot = 0; slot < CharacterSlotCount; ++slot) {
        if (member->slots[slot] == item) places.push_back(slot);
      }
    }
    return places;
  };
  // Clears the slots directly, so no unequip conversion can disturb the next run.
  const auto empty = [&] {
    for (int16_t& slot : member->slots) slot = 0;
  };
  // An arrow fills the missile places 10 to 12 before the sheath place 9, and only then the
  // backpack from 13 on.
  EXPECT_EQ(stow(arrow, false), (std::vector<int32_t>{10, 11, 12, 9, 13, 14}));
  empty();
  // Both hands first, then the sheath, then the backpack.
  EXPECT_EQ(stow(sword, false), (std::vector<int32_t>{4, 5, 9, 13, 14, 15}));
  empty();
  // Without the hands, and the pouches are never chosen.
  EXPECT_EQ(stow(sword, true), (std::vector<int32_t>{9, 13, 14, 15, 16, 17}));
  empty();
  // A hand would accept a gem, but its shape has no hand bit, so stowing passes the hands over and
  // starts at the backpack.
  EXPECT_EQ(stow(gem, false), (std::vector<int32_t>{13, 14, 15, 16, 17, 18}));
  empty();
  // A container never goes to the action hand.
  EXPECT_EQ(stow(bag, false), (std::vector<int32_t>{4, 13, 14, 15, 16, 17}));
  empty();
  // Its kind makes it a container, places or none.
  EXPECT_EQ(stow(placeless, false), (std::vector<int32_t>{4, 13, 14, 15, 16, 17}));
  empty();
  // A container in places 0 to 12 swallows what fits it first.
  member->slots[SlotSheath] = NewItem(quiver);
  int count = 0;
  // The pointer leads into the quiver's own places, so after the arrows are stowed it shows
  // whether they arrived.
  const int16_t* inQuiver = module->ItemHoldings(member->slots[SlotSheath], count);
  // The first two arrows disappear into the quiver and leave no slot behind. The remaining four
  // take 10 to 13, as the quiver itself occupies 9.
  EXPECT_EQ(stow(arrow, false), (std::vector<int32_t>{10, 11, 12, 13}));
  EXPECT_NE(inQuiver[0], 0);
  EXPECT_NE(inQuiver[1], 0);
  // With every place taken nothing is stowed.
  for (int16_t& slot : member->slots) {
    // The quiver is full by now too, so no place is left in a container either.
    if (slot == 0) slot = NewItem(rock);
  }
  int16_t left = NewItem(rock);
  EXPECT_FALSE(BackpackAddItem(member, left, false));
}

// For the left hand, with a bow in the action hand, an arrow is preferred to a throwable and a
// throwable to anything else, wherever they lie in places 9 to 12. An empty action hand is served
// before the left one and prefers something that shoots.
TEST_F(ActionEquipment, AnEmptyHandIsRefilledFromTheSheathAndMissilePlaces) {
  ObjectDefinition* bow = Thing(ShapeLeftHand | ShapeRightHand);
  // The shooting method is what makes this a launcher, as the throwing method makes the dagger a
  // throwable. The stone has neither and serves as the last choice.
  Wield(bow, Slot("ACTION_SHOOT_ARROW"));
  ObjectDefinition* arrow = Thing(ShapeMissile);
  arrow->flags[FlagArrow] = 1;
  ObjectDefinition* dagger = Thing(ShapeMissile);
  Wield(dagger, Slot("ACTION_THROW"));
  ObjectDefinition* stone = Thing(ShapeMissile);
  ObjectDefinition* quiver = Container(ShapeSheath, 6, 2);
  // A container that has no room, and so nothing inside to offer. It must not be taken as if it
  // were an ordinary object.
  ObjectDefinition* placeless = Container(ShapeSheath, 6, 0);
  Start();
  enum Refill { Left, Action, None };
  struct Case {
    const char* what;
    ObjectDefinition* actionHand;
    ObjectDefinition* leftHand;
    std::vector<ObjectDefinition*> places;  // 9 to 12
    bool quiverArrow;                       // a quiver in 9 holding an arrow in its second place
    Refill refill;
    ObjectDefinition* taken;
  };
  const Case cases[] = {
      {"an arrow over what comes before it",
       bow,
       nullptr,
       {dagger, stone, arrow, nullptr},
       false,
       Left,
       arrow},
      {"a quiver's arrow in its place",
       bow,
       nullptr,
       {nullptr, stone, arrow, nullptr},
       true,
       Left,
       arrow},
      {"else a throwable", bow, nullptr, {stone, dagger, nullptr, nullptr}, false, Left, dagger},
      {"else anything", bow, nullptr, {nullptr, nullptr, nullptr, stone}, false, Left, stone},
      {"not while the left hand holds",
       bow,
       stone,
       {arrow, nullptr, nullptr, nullptr},
       false,
       None,
       nullptr},
      {"an empty action hand takes a launcher first",
       nullptr,
       nullptr,
       {stone, arrow, bow, nullptr},
       false,
       Action,
       bow},
      {"nothing to take", bow, nullptr, {nullptr, nullptr, nullptr, nullptr}, false, None, nullptr},
      {"a container without places is passed over, not taken",
       bow,
       nullptr,
       {placeless, nullptr, nullptr, nullptr},
       false,
       None,
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts from empty slots, since the refill before it has moved items about.
    for (int16_t& slot : member->slots) slot = 0;
    if (c.actionHand != nullptr) member->slots[SlotActionHand] = NewItem(c.actionHand);
    if (c.leftHand != nullptr) member->slots[SlotLeftHand] = NewItem(c.leftHand);
    for (int i = 0; i < 4; ++i) {
      if (c.places[i] != nullptr) member->slots[SlotSheath + i] = NewItem(c.places[i]);
    }
    int16_t quiverArrow = 0;
    if (c.quiverArrow) {
      member->slots[SlotSheath] = NewItem(quiver);
      int count = 0;
      // The arrow goes into the second place with the first left empty, so the search must go on
      // past an empty place.
      module->ItemHoldings(member->slots[SlotSheath], count)[1] = quiverArrow = NewItem(arrow);
    }
    // The answer tells whether any hand was refilled.
    EXPECT_EQ(BackpackReload(member), c.refill != None);
    if (c.refill == None) continue;
    const int32_t hand = c.refill == Left ? SlotLeftHand : SlotActionHand;
    EXPECT_EQ(In(hand), c.taken);
    if (c.quiverArrow) {
      // Compared by item number, because a loose arrow of the same type lies in place 11 and the
      // type alone could not tell the two apart.
      EXPECT_EQ(member->slots[hand], quiverArrow);
      int count = 0;
      // The arrow has moved: its place in the quiver is empty, and the loose one is still where it
      // was.
      EXPECT_EQ(module->ItemHoldings(member->slots[SlotSheath], count)[1], 0);
      EXPECT_EQ(In(SlotSheath + 2), arrow);
    }
  }
}

// Two questions with different rules. Whether the party carries a type looks only at living
// members, while finding the owner of a slot includes the dead.
TEST_F(ActionEquipment, WhoCarriesWhatCountsTheLivingFindsEveryMember) {
  CharacterRecord* dead = AddSturdy(1, "Bryn");
  dead->health = 0;
  ObjectDefinition* key = Thing(0);
  ObjectDefinition* chest = Container(0, 3, 2);
  Start();
  PartyRecord& party = module->party;
  dead->slots[SlotBackpack] = NewItem(key);
  EXPECT_FALSE(IsObjectCarriedByParty(key));
  EXPECT_EQ(GetMemberFromItemPos(&dead->slots[SlotBackpack]), dead);
  // A key in a chest a living member carries.
  member->slots[SlotBackpack + 3] = NewItem(chest);
  int count = 0;
  int16_t* contents = module->ItemHoldings(member->slots[SlotBackpack + 3], count);
  // The chest is still empty here, so the later success can only come from the key put inside it.
  EXPECT_FALSE(IsObjectCarriedByPartyCheckItem(key, member->slots[SlotBackpack + 3]));
  contents[1] = NewItem(key);
  EXPECT_TRUE(IsObjectCarriedByParty(key));
  EXPECT_EQ(GetMemberFromItemPos(&contents[1]), member);
  // The search compares addresses and not contents, so a place in the chest is found even while it
  // is empty.
  EXPECT_TRUE(GetMemberFromItemPosCheckItemPos(&member->slots[SlotBackpack + 3], &contents[0]));
  // The mouse hand belongs to the leader.
  contents[1] = 0;
  // The key has left the chest and the dead member's does not count, so only the mouse hand can
  // make this true.
  party.mouseItem = NewItem(key);
  EXPECT_TRUE(IsObjectCarriedByParty(key));
  // Ownership of the mouse hand follows the leader, here even to a member who is dead.
  party.leader = dead;
  EXPECT_EQ(GetMemberFromItemPos(&party.mouseItem), dead);
  // An address that lies in no slot, container or mouse hand belongs to nobody.
  int16_t elsewhere = 0;
  EXPECT_EQ(GetMemberFromItemPos(&elsewhere), nullptr);
  // A chest that holds itself is searched once.
  contents[0] = member->slots[SlotBackpack + 3];
  // The address is not in the chest, so a search that kept following the chest into itself would
  // never return.
  EXPECT_FALSE(GetMemberFromItemPosCheckItemPos(&member->slots[SlotBackpack + 3], &elsewhere));
}

// Given an address, the functions work out whether it is a member's slot. If it is, the
// conversions of that slot apply; otherwise the place just takes or gives the item.
TEST_F(ActionEquipment, APlaceByReferenceIsAMembersSlotOrIsSimplyFilled) {
  ObjectDefinition* ring = Thing(ShapeNeck);
  ObjectDefinition* glowing = Thing(ShapeNeck);
  ring->conversions[ConvertEquip].newObject = ObjectNumber(glowing);
  ObjectDefinition* chest = Container(0, 3, 2);
  Start();
  EquipItemInPos(&member->slots[SlotNeck], NewItem(ring));
  EXPECT_EQ(In(SlotNeck), glowing);
  const int16_t plain = NewItem(ring);
  // A ring would glow in the neck slot. The mouse hand is no member's slot, so the same item must
  // remain.
  EquipItemInPos(&module->party.mouseItem, plain);
  EXPECT_EQ(module->party.mouseItem, plain);
  const int16_t box = NewItem(chest);
  int count = 0;
  int16_t* contents = module->ItemHoldings(box, count);
  EquipItemInPos(&contents[1], plain);
  EXPECT_EQ(UnequipItemFromPos(&contents[1]), plain);
  EXPECT_EQ(contents[1], 0);
  // Glowing has no unequip conversion in this test, so it comes off as it is.
  EXPECT_EQ(module->ItemObject(UnequipItemFromPos(&member->slots[SlotNeck])), glowing);
  EXPECT_EQ(member->slots[SlotNeck], 0);
}

}  // namespace
