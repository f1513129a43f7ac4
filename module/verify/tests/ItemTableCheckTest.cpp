// The item table's check: an arrow on a cell and named once more anywhere
// (a member's slot, the mouse hand, a container at any depth) lies in two
// places, and the first fault is told word for word.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "module/tests/VyrPartyFixture.h"
#include "module/verify/ItemTableCheck.h"

namespace {

constexpr uint8_t CellX = 5, CellY = 4;

// Two members, and on the south side of 5,4 a chest, a quiver and an arrow;
// a second arrow lies at the cell's other side and a third at the same side
// of the next cell.
class ItemTableCheckTest : public VyrPartyFixture {
 protected:
  ItemTableCheckTest() {
    AddMember(0, "ARDEN");
    bryn = AddMember(1, "BRYN");
    ObjectDefinition* container = MakeStandard(0, 2);
    container->containerKind = 1;
    ObjectDefinition* object = MakeStandard();
    chest = Place(container, CellX, CellY, 0, TilePositionSouth);
    quiver = Place(container, CellX, CellY, 0, TilePositionSouth);
    arrow = Place(object, CellX, CellY, 0, TilePositionSouth);
    otherSide = Place(object, CellX, CellY, 0, TilePositionNorth);
    nextCell = Place(object, CellX + 1, CellY, 0, TilePositionSouth);
  }
  int16_t* Contents(int16_t container) { return module->items[container].Standard()->contents; }

  CharacterRecord* bryn = nullptr;
  int16_t chest = 0, quiver = 0, arrow = 0, otherSide = 0, nextCell = 0;
};

TEST_F(ItemTableCheckTest, AnItemNamedTwiceLiesInTwoPlaces) {
  const struct {
    const char* road;
    std::function<void()> name;
    std::string fault;  // empty when consistent
  } cases[] = {
      {"nothing more", [] {}, ""},
      {"in a slot", [this] { bryn->slots[SlotHead] = arrow; },
       "item %A lies in two places: the cell 5,4 of level 0 and slot 0 of member 1"},
      {"in the mouse hand", [this] { module->party.mouseItem = arrow; },
       "item %A lies in two places: the cell 5,4 of level 0 and the mouse hand"},
      {"in a container in a slot",
       [this] {
         bryn->slots[SlotSheath] = quiver;
         Contents(quiver)[1] = arrow;
       },
       "item %A lies in two places: the cell 5,4 of level 0 and place 1 of item %Q"},
      {"two containers deep",
       [this] {
         Contents(chest)[0] = quiver;
         Contents(quiver)[0] = arrow;
       },
       "item %A lies in two places: the cell 5,4 of level 0 and place 0 of item %Q"},
      {"in a container on a cell", [this] { Contents(chest)[0] = arrow; },
       "item %A lies in two places: the cell 5,4 of level 0 and place 0 of item %C"},
      {"in two members",
       [this] {
         module->party.members[0]->slots[SlotHead] = otherSide;
         bryn->slots[SlotHead] = nextCell;
       },
       "item %O lies in two places: the cell 5,4 of level 0 and slot 0 of member 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.road);
    c.name();
    std::string expected = c.fault;
    for (const auto& [mark, item] : {std::pair{"%A", arrow}, {"%C", chest}, {"%O", otherSide},
                                     {"%N", nextCell}, {"%Q", quiver}}) {
      const size_t at = expected.find(mark);
      if (at != std::string::npos) expected.replace(at, 2, std::to_string(item));
    }
    std::string fault;
    EXPECT_EQ(CheckItemTable(*module, &fault), expected.empty()) << fault;
    EXPECT_EQ(fault, expected);
    for (CharacterRecord* member : module->party.members) {
      if (member != nullptr) std::fill(std::begin(member->slots), std::end(member->slots), 0);
    }
    module->party.mouseItem = 0;
    std::fill(Contents(chest), Contents(chest) + 2, 0);
    std::fill(Contents(quiver), Contents(quiver) + 2, 0);
  }
}

// An object of any kind lies in a holding place as in any other: a cloud,
// footprints or a monster in a member's slot, the mouse hand, a container
// or a monster is where it is, which the tick leaves as it is.
TEST_F(ItemTableCheckTest, APlaceHoldsAnObjectOfAnyKind) {
  const int16_t cloud = module->CreateNewItem(MakeObject(ObjectKindCloud));
  const int16_t trail = module->CreateNewItem(MakeObject(ObjectKindFloor, FlagFootprints));
  const int16_t beast = module->CreateNewItem(MakeObject(ObjectKindMonster));
  const int16_t other = module->CreateNewItem(MakeObject(ObjectKindMonster));
  ASSERT_GT(std::min({cloud, trail, beast, other}), 0);
  bryn->slots[SlotHead] = cloud;
  module->party.mouseItem = trail;
  Contents(chest)[0] = beast;
  Contents(quiver)[1] = other;
  std::string fault;
  EXPECT_TRUE(CheckItemTable(*module, &fault)) << fault;
  module->party.mouseItem = 0;
  std::fill(Contents(chest), Contents(chest) + 2, 0);
  std::fill(Contents(quiver), Contents(quiver) + 2, 0);
  bryn->slots[SlotHead] = 0;
}

}  // namespace
