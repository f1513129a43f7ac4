// The item table's check with a champion seated from a mirror: what lay at
// the mirror's place may also lie once inside the candidate, at any depth,
// and nothing else is let through.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "module/tests/VyrPartyFixture.h"
#include "module/verify/ItemTableCheck.h"

namespace {

constexpr uint8_t MirrorX = 5, MirrorY = 4;
constexpr int Candidate = 1;

// A member, the candidate beside it, and at the mirror's place (the south
// side of 5,4) a chest, a quiver and an arrow; a second arrow lies at the
// cell's other side and a third at the same side of the next cell.
class ItemTableCheckTest : public VyrPartyFixture {
 protected:
  ItemTableCheckTest() {
    AddMember(0, "ARDEN");
    candidate = AddMember(Candidate, "BRYN");
    ObjectDefinition* container = MakeStandard(0, 2);
    container->containerKind = 1;
    ObjectDefinition* object = MakeStandard();
    chest = Place(container, MirrorX, MirrorY, 0, TilePositionSouth);
    quiver = Place(container, MirrorX, MirrorY, 0, TilePositionSouth);
    arrow = Place(object, MirrorX, MirrorY, 0, TilePositionSouth);
    otherSide = Place(object, MirrorX, MirrorY, 0, TilePositionNorth);
    nextCell = Place(object, MirrorX + 1, MirrorY, 0, TilePositionSouth);
    seating.member = Candidate;
    seating.x = MirrorX;
    seating.y = MirrorY;
    seating.level = 0;
    seating.position = TilePositionSouth;
  }
  int16_t* Contents(int16_t container) { return module->items[container].Standard()->contents; }

  CharacterRecord* candidate = nullptr;
  int16_t chest = 0, quiver = 0, arrow = 0, otherSide = 0, nextCell = 0;
  MirrorSeating seating;
};

TEST_F(ItemTableCheckTest, WhatLayAtTheMirrorMayAlsoLieOnceInsideTheCandidate) {
  const struct {
    const char* road;
    std::function<void()> seat;
    std::string fault;  // with the seating; empty when consistent
  } cases[] = {
      {"nothing seated", [] {}, ""},
      {"in a slot", [this] { candidate->slots[SlotHead] = arrow; }, ""},
      {"in the mouse hand", [this] { module->party.mouseItem = arrow; }, ""},
      {"in a container in a slot",
       [this] {
         candidate->slots[SlotSheath] = quiver;
         Contents(quiver)[1] = arrow;
       },
       ""},
      {"in a container in the mouse hand",
       [this] {
         module->party.mouseItem = quiver;
         Contents(quiver)[0] = arrow;
       },
       ""},
      {"two containers deep",
       [this] {
         candidate->slots[SlotBackpack] = chest;
         Contents(chest)[0] = quiver;
         Contents(quiver)[0] = arrow;
       },
       ""},
      {"twice inside the candidate",
       [this] {
         candidate->slots[SlotHead] = arrow;
         candidate->slots[SlotBackpack] = arrow;
       },
       "item %A lies in two places: the cell 5,4 of level 0 and slot 13 of member 1"},
      {"inside the candidate and another member",
       [this] {
         candidate->slots[SlotHead] = arrow;
         module->party.members[0]->slots[SlotHead] = arrow;
       },
       "item %A lies in two places: the cell 5,4 of level 0 and slot 0 of member 0"},
      {"in another member", [this] { module->party.members[0]->slots[SlotHead] = arrow; },
       "item %A lies in two places: the cell 5,4 of level 0 and slot 0 of member 0"},
      {"in a container outside the candidate", [this] { Contents(chest)[0] = arrow; },
       "item %A lies in two places: the cell 5,4 of level 0 and place 0 of item %C"},
      {"from the cell's other side", [this] { candidate->slots[SlotHead] = otherSide; },
       "item %O lies in two places: the cell 5,4 of level 0 and slot 0 of member 1"},
      {"from the same side of the next cell", [this] { candidate->slots[SlotHead] = nextCell; },
       "item %N lies in two places: the cell 6,4 of level 0 and slot 0 of member 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.road);
    c.seat();
    std::string expected = c.fault;
    for (const auto& [mark, item] :
         {std::pair{"%A", arrow}, {"%C", chest}, {"%O", otherSide}, {"%N", nextCell}}) {
      const size_t at = expected.find(mark);
      if (at != std::string::npos) expected.replace(at, 2, std::to_string(item));
    }
    std::string fault;
    EXPECT_EQ(CheckItemTable(*module, &fault, &seating), expected.empty()) << fault;
    EXPECT_EQ(fault, expected);
    // Without the seating every object seated lies in two places.
    const bool seated = c.fault.empty() && std::string(c.road) != "nothing seated";
    if (seated) {
      EXPECT_FALSE(CheckItemTable(*module, &fault));
    }
    for (CharacterRecord* member : module->party.members) {
      if (member != nullptr) std::fill(std::begin(member->slots), std::end(member->slots), 0);
    }
    module->party.mouseItem = 0;
    std::fill(Contents(chest), Contents(chest) + 2, 0);
    std::fill(Contents(quiver), Contents(quiver) + 2, 0);
  }
}

// A seating that names a party slot out of range, or an empty one, lets only
// the mouse hand and what it holds through.
TEST_F(ItemTableCheckTest, ACandidateSlotOutOfRangeSeatsOnlyTheMouseHand) {
  for (const int member : {-1, 4, 2}) {
    SCOPED_TRACE(member);
    seating.member = member;
    std::string fault;
    module->party.mouseItem = arrow;
    EXPECT_TRUE(CheckItemTable(*module, &fault, &seating)) << fault;
    module->party.mouseItem = 0;
    candidate->slots[SlotHead] = arrow;
    EXPECT_FALSE(CheckItemTable(*module, &fault, &seating));
    candidate->slots[SlotHead] = 0;
  }
}

}  // namespace
