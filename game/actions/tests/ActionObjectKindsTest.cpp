// Actions given an object type of a kind their handlers cannot take refuse
// it with nothing lost, and the world's helpers that such a type reached
// write nothing outside an item's data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/actions/ActionHits.h"
#include "game/actions/ActionThrowing.h"
#include "game/world/WorldFloorItems.h"
#include "game/world/tests/WorldTriggerFixture.h"
#include "game/world/triggers/WorldTriggerTargets.h"
#include "module/verify/ItemTableCheck.h"

namespace {

class ActionObjectKinds : public WorldTriggerFixture {
 protected:
  ActionObjectKinds() {
    Start();
    member = AddSturdy(0, "Tam");
    flask = TypeWith(ObjectKindStandard, ObjectRole::Flask);
    member->slots[SlotActionHand] = NewItem(flask);
    pouch = MakeStandard(0, 4);
    chest = MakeStandard(0, 8);
    Place(pouch, 11, 10);
    Place(MakeObject(ObjectKindMonster), 10, 10, 0, TilePositionSouthwest);
  }
  int32_t ActWith(const char* keyword, const ObjectDefinition* a, const ObjectDefinition* b) {
    const PartyRecord& party = module->party;
    return ActionAction(Action(Slot(keyword)), member, nullptr, nullptr, nullptr,
                        a != nullptr ? ObjectNumber(a) : -1, b != nullptr ? ObjectNumber(b) : -1,
                        50, 0, 0, 0, 0, nullptr, party.x, party.y, party.level, TilePositionCentre,
                        party.facing);
  }
  // Every item in use, by number and type.
  std::vector<int> Items() const {
    std::vector<int> items;
    for (int16_t item = 1; item < ItemTableSize; ++item) {
      if (module->items[item].object != -1)
        items.insert(items.end(), {item, module->items[item].object});
    }
    return items;
  }
  // The items with the party's hands and marks.
  std::vector<int> State() const {
    std::vector<int> state = Items();
    state.push_back(module->party.mouseItem);
    state.insert(state.end(), std::begin(member->slots), std::end(member->slots));
    state.push_back(module->party.footprintsObject != nullptr
                        ? ObjectNumber(module->party.footprintsObject)
                        : -1);
    return state;
  }
  void ExpectConsistent() {
    std::string fault;
    EXPECT_TRUE(CheckItemTable(*module, &fault)) << fault;
  }

  CharacterRecord* member = nullptr;
  ObjectDefinition* flask = nullptr;
  ObjectDefinition* pouch = nullptr;
  ObjectDefinition* chest = nullptr;
};

TEST_F(ActionObjectKinds, AnObjectOfAKindTheHandlerCannotTakeIsRefusedWithNothingLost) {
  ObjectDefinition* floor = MakeObject(ObjectKindFloor);
  ObjectDefinition* door =
      MakeObject(ObjectKindDoor, RoleDefinition(ObjectRole::Footprints).indices[0]);
  ObjectDefinition* cloud = MakeObject(ObjectKindCloud);
  ObjectDefinition* spell = MakeObject(ObjectKindSpell);
  ObjectDefinition* thing = MakeStandard();
  ObjectDefinition* monster = MakeObject(ObjectKindMonster);
  struct Case {
    const char* keyword;
    const ObjectDefinition* a;
    const ObjectDefinition* b;
  };
  const Case cases[] = {
      {"ACTION_CREATE_NEW_IN_AIR", floor, nullptr},
      {"ACTION_CREATE_NEW_IN_MOUSE", cloud, nullptr},
      {"ACTION_CREATE_NEW_IN_HAND", spell, nullptr},
      {"ACTION_CREATE_NEW_IN_FLASK", door, nullptr},
      {"ACTION_PICKUP_OBJECT_TILE", monster, nullptr},
      {"ACTION_SWAP_GLOBAL_FAST", pouch, chest},
  };
  for (const Case& c : cases) {
    const std::vector<int> before = State();
    EXPECT_EQ(ActWith(c.keyword, c.a, c.b), 0) << c.keyword;
    EXPECT_EQ(State(), before) << c.keyword;
    ExpectConsistent();
  }
  // Of the kind each takes, the same actions do their work.
  EXPECT_NE(ActWith("ACTION_CREATE_NEW_IN_FLASK", thing, nullptr), 0);
  EXPECT_NE(ActWith("ACTION_SWAP_GLOBAL_FAST", pouch, MakeStandard(0, 4)), 0);
  module->party.mouseItem = 0;
  EXPECT_NE(ActWith("ACTION_CREATE_NEW_IN_MOUSE", thing, nullptr), 0);
  EXPECT_NE(module->party.mouseItem, 0);
}

// The handlers that only look for, burst or mark an object of their own
// kind take a type of any kind, or none, and make nothing of another kind:
// they act, and the item table stays as it was.
TEST_F(ActionObjectKinds, AnObjectOfAKindTheHandlerLooksPastActsAndHarmsNothing) {
  ObjectDefinition* door =
      MakeObject(ObjectKindDoor, RoleDefinition(ObjectRole::Footprints).indices[0]);
  ObjectDefinition* thing = MakeStandard();
  ObjectDefinition* monster = MakeObject(ObjectKindMonster);
  struct Case {
    const char* keyword;
    const ObjectDefinition* a;
    int32_t result;
  };
  const Case cases[] = {
      {"ACTION_FUSE", nullptr, 10},
      {"ACTION_FUSE", thing, 10},
      {"ACTION_FUSE", door, 10},
      {"ACTION_CREATE_NEW_SPELL", thing, 10},
      {"ACTION_CREATE_HAZE_ON_TILE", door, 10},
      {"ACTION_CREATE_HAZE_ON_TILE_INFRONT", thing, 10},
      {"ACTION_FOOTPRINTS_PARTY", door, 10},
      // Nothing a member carries is a monster: nothing drops.
      {"ACTION_PUTDOWN_OBJECT_TILE", monster, 0},
      {"ACTION_PUTDOWN_OBJECT_TILE_INFRONT", monster, 0},
  };
  for (const Case& c : cases) {
    const std::vector<int> before = Items();
    const int16_t hand = member->slots[SlotActionHand];
    EXPECT_EQ(ActWith(c.keyword, c.a, nullptr), c.result) << c.keyword;
    EXPECT_EQ(Items(), before) << c.keyword;
    EXPECT_EQ(member->slots[SlotActionHand], hand) << c.keyword;
    ExpectConsistent();
  }
  // The party's traces are of the type given; the world lays none of a type
  // that is no footprints (the last test).
  EXPECT_EQ(module->party.footprintsObject, door);
}

// What the throw was given is out of its place already: refused, it drops
// where the throw would have started.
TEST_F(ActionObjectKinds, AThrowRefusedDropsWhatItWasGiven) {
  const int16_t floorItem = NewItem(MakeObject(ObjectKindFloor));
  EXPECT_EQ(ThrowItem(floorItem, member, 0, 0, 100, 10, 10, 0, TilePositionNortheast,
                      DirectionNorth, false),
            0);
  EXPECT_EQ(Chain(10, 10).back(), floorItem);
  ExpectConsistent();
}

TEST_F(ActionObjectKinds, NoSpellTraceOrMonsterIsReadOrWrittenIntoAnotherKindsData) {
  ObjectDefinition* door =
      MakeObject(ObjectKindDoor, RoleDefinition(ObjectRole::Footprints).indices[0]);
  const int16_t doorItem = Place(door, 12, 12);
  SpellHitSomething(MakeObject(ObjectKindSpell), doorItem, 0, 12, 12, 0, TilePositionNorthwest);
  EXPECT_EQ(Chain(12, 12), std::vector<int16_t>{doorItem});
  const int16_t generator = Place(TypeWith(ObjectKindFloor, ObjectRole::MonsterGenerator), 14, 12);
  FloorData(generator).linkedObject = ObjectNumber(door);
  FloorData(generator).generatorNumbers = 0x1;
  const std::vector<int> before = State();
  AddFootprintsToTile(door, 13, 12, 0, 10);
  AddHazeToTile(door, 13, 12, 0, 10);
  TriggerMonsterGenerator(generator, TriggerActivate);
  EXPECT_EQ(State(), before);
  EXPECT_TRUE(Chain(13, 12).empty());
  EXPECT_EQ(Chain(14, 12), std::vector<int16_t>{generator});
}

}  // namespace
