// What a container or a monster holds, of any kind, in play: the trials'
// held container (a monster carrying a cloud, a door, a floor item, a wall
// item, a spell and a cloud) over the dungeon of mirrors, each road played
// by a script with the item table checked after every command and step.
// While a place holds an object it stays in use and where it is; a road that
// lays it down or frees its holder leaves it where the game puts it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/VyrData.h"
#include "data/VyrDataInit.h"
#include "data/VyrDataNullHost.h"
#include "game/actions/ActionConversion.h"
#include "game/world/WorldCells.h"
#include "game/world/harness/WorldTrialDungeon.h"
#include "game/world/harness/WorldRecordingHost.h"
#include "game/world/harness/WorldRunner.h"
#include "module/VyrModule.h"
#include "module/verify/ItemTableCheck.h"
#include "support/tests/TempFolder.h"
#include "support/utilMaths.h"
#include "support/utilMemory.h"

namespace {

const std::string HeldMirrorDungeon =
    VYR_TEST_DATA_DIR "/../../../shell/tests/data/MirrorObjects.txt";
const char* const HeldNames[] = {"held_MONSTERS", "held_DOORS",  "held_FLOOR_ITEMS",
                                 "held_WALL_ITEMS", "held_SPELLS", "held_CLOUDS"};

class WorldHeldObjectsTest : public testing::Test {
 protected:
  void SetUp() override {
    data.reset(
        utilNewTracked<VyrData>("Test", "Catalogue", __LINE__, VyrDataNullHost::Callbacks()));
    ASSERT_EQ(InitAll(*data, VYR_TEST_INSTALLATION), 0);
    // The held container alone: trials and plates around the party would
    // take the objects where each road's script does not. A spell's trials
    // are only cast, never laid.
    WorldTrialChoices choices;
    choices.heldOneIn = 1;
    choices.objects = 0;
    choices.plates = 0;
    choices.bearer = ObjectKindSpell;
    WorldTrialFault fault;
    const std::string out = (std::filesystem::path(temp.Path()) / "Held.txt").string();
    ASSERT_TRUE(MakeWorldTrialDungeon(*data, HeldMirrorDungeon, out, choices, &module, &fault))
        << fault.file << ": " << fault.what;
    runner.Start(data.get(), module.get(), false);
    RandSetSeed(1);
    ASSERT_TRUE(Checked("once the game is set up"));
    box = Named("held_box");
    ASSERT_NE(box, 0);
    for (const char* name : HeldNames) {
      held.push_back(Named(name));
      ASSERT_NE(held.back(), 0) << name;
      objects.push_back(module->items[held.back()].object);
    }
    carriedCloud = Named("held_carried");
    ASSERT_NE(carriedCloud, 0);
    carriedObject = module->items[carriedCloud].object;
  }

  int16_t Named(const std::string& name) const {
    for (int16_t item = 1; item < ItemTableSize; ++item) {
      const char* own = module->items[item].identifier;
      if (module->items[item].object != -1 && own != nullptr && name == own) return item;
    }
    return 0;
  }

  bool Checked(const std::string& where) {
    std::string fault;
    if (CheckItemTable(*module, &fault)) return true;
    ADD_FAILURE() << fault << ", " << where;
    return false;
  }

  // Plays the script for the steps, the item table checked after every
  // command and step; each command is then shown to the callback.
  void Play(const std::string& script, int32_t steps,
            const std::function<void(const WorldScriptCommand&)>& afterCommand = nullptr) {
    std::string error;
    ASSERT_TRUE(runner.SetScript(script, &error)) << error;
    runner.SetWatch([&](const WorldScriptCommand* command) {
      host.Clear();
      if (command != nullptr && afterCommand) afterCommand(*command);
      return Checked(command != nullptr ? "after " + command->verb + " at line " +
                                              std::to_string(command->line)
                                        : "after step " + std::to_string(runner.Steps()));
    });
    runner.Run(steps);
  }

  // The held object i is the one laid, in use as its own type.
  bool Kept(size_t i) const { return module->items[held[i]].object == objects[i]; }
  // It lies in the box, wherever the box is.
  bool InTheBox(size_t i) const {
    return Kept(i) && module->FindHoldingPlace(held[i], box) != nullptr;
  }
  // The cell the item lies on (or in a holder there); the party's for 0.
  std::string Where(int16_t item) const {
    const PartyRecord& party = module->party;
    uint8_t x = party.x, y = party.y, level = party.level;
    if (item != 0) module->GetItemXYZ(item, x, y, level, 0, 0, 0, true);
    return std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(level);
  }
  std::string PartyCell() const {
    const PartyRecord& party = module->party;
    return std::to_string(party.x) + " " + std::to_string(party.y) + " " +
           std::to_string(party.level);
  }

  TempFolder temp;
  utilTrackedPtr<VyrData> data;
  utilTrackedPtr<VyrModule> module;
  WorldRecordingHost host;
  WorldRunner runner{host};
  int16_t box = 0, carriedCloud = 0, carriedObject = -1;
  std::vector<int16_t> held;
  std::vector<int16_t> objects;
};

// The member at the box's corner stows it as the party enters, and ticks
// in a member's place leave every object in it as it is.
TEST_F(WorldHeldObjectsTest, StowedAsThePartyEntersTheBoxKeepsWhatItHolds) {
  ASSERT_NE(module->FindHoldingPlace(box), nullptr) << "the box is not stowed";
  Play("", 30);
  for (size_t i = 0; i < held.size(); ++i) EXPECT_TRUE(InTheBox(i)) << HeldNames[i];
  EXPECT_NE(module->FindHoldingPlace(carriedCloud, held[0]), nullptr);
}

// Each object from the box into the mouse hand, into a backpack place,
// into the action hand (equipped, then taken off) and down at a corner of
// the party's cell: in use, in the place it was put, through the ticks
// there; laid down, it is on the cell (where a cloud or a spell then runs
// out as on any cell).
TEST_F(WorldHeldObjectsTest, EachObjectGoesThroughHandsAndSlotsAndDownAtACorner) {
  CharacterRecord* member = module->party.members[0];
  ASSERT_NE(member, nullptr);
  for (size_t i = 0; i < held.size(); ++i) {
    SCOPED_TRACE(HeldNames[i]);
    const std::string name = HeldNames[i];
    const int32_t at = runner.Steps() + 1;
    const auto line = [&](int32_t step, const std::string& command) {
      return "@" + std::to_string(at + step) + " " + command + "\n";
    };
    Play(line(0, "mouse " + name), 3);
    EXPECT_EQ(module->party.mouseItem, held[i]);
    Play(line(0, "swap 0 " + std::to_string(SlotBackpack + 3)), 3);
    EXPECT_EQ(member->slots[SlotBackpack + 3], held[i]);
    Play(line(0, "swap 0 " + std::to_string(SlotBackpack + 3)) +
             line(1, "swap 0 " + std::to_string(SlotActionHand)),
         4);
    EXPECT_EQ(member->slots[SlotActionHand], held[i]);
    EXPECT_TRUE(Kept(i));
    Play(line(0, "swap 0 " + std::to_string(SlotActionHand)), 3);
    ASSERT_EQ(module->party.mouseItem, held[i]);
    bool laid = false;
    Play(line(0, "place " + name + " " + PartyCell() + " " +
                     std::to_string(TilePositionSoutheast)),
         1, [&](const WorldScriptCommand&) {
           laid = true;
           EXPECT_TRUE(Kept(i));
           EXPECT_EQ(module->FindHoldingPlace(held[i]), nullptr);
           EXPECT_EQ(Where(held[i]), Where(0));
         });
    EXPECT_TRUE(laid);
  }
}

// The box thrown, and the box dropped: what it holds stays in it.
TEST_F(WorldHeldObjectsTest, TheBoxThrownOrDroppedKeepsWhatItHolds) {
  Play("@1 mouse held_box\n@2 throw 0\n", 40);
  for (size_t i = 0; i < held.size(); ++i) EXPECT_TRUE(InTheBox(i)) << HeldNames[i];
  EXPECT_EQ(module->FindHoldingPlace(box), nullptr);
  Play("@41 mouse held_box\n@42 place held_box " + PartyCell() + " " +
           std::to_string(TilePositionNorthwest) + "\n",
       10);
  for (size_t i = 0; i < held.size(); ++i) EXPECT_TRUE(InTheBox(i)) << HeldNames[i];
}

// A member who dies drops the box on the cell, with what it holds, and
// the cloud it holds in a backpack place on the cell.
TEST_F(WorldHeldObjectsTest, AMemberWhoDiesDropsTheBoxWithWhatItHolds) {
  const std::string pack = std::to_string(SlotBackpack + 3);
  bool died = false;
  Play("@1 mouse held_CLOUDS\n@2 swap 0 " + pack + "\n@3 damage 0 30000 0\n", 3,
       [&](const WorldScriptCommand& command) {
         if (command.verb != "damage") return;
         died = true;
         EXPECT_TRUE(Kept(5));
         EXPECT_EQ(module->FindHoldingPlace(held[5]), nullptr);
         EXPECT_EQ(Where(held[5]), Where(0));
       });
  EXPECT_TRUE(died);
  EXPECT_EQ(module->FindHoldingPlace(box), nullptr);
  for (size_t i = 0; i + 1 < held.size(); ++i) EXPECT_TRUE(InTheBox(i)) << HeldNames[i];
}

// The monster laid down and killed drops the cloud it carries on its cell.
TEST_F(WorldHeldObjectsTest, AMonsterKilledDropsTheCloudItCarries) {
  const PartyRecord& party = module->party;
  uint8_t x = party.x, y = party.y;
  for (uint8_t direction = DirectionNorth; direction <= DirectionWest; ++direction) {
    x = party.x, y = party.y;
    StepInDirection(direction, x, y);
    if (!module->IsTileARealWall(x, y, party.level)) break;
  }
  ASSERT_FALSE(module->IsTileARealWall(x, y, party.level));
  const std::string cell =
      std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(party.level);
  bool killed = false;
  Play("@1 place held_MONSTERS " + cell + " " + std::to_string(TilePositionCentre) + "\n" +
           "@1 tile " + cell + " 30000 0\n",
       1, [&](const WorldScriptCommand& command) {
         if (command.verb != "tile") return;
         killed = true;
         EXPECT_FALSE(Kept(0));
         EXPECT_EQ(module->items[carriedCloud].object, carriedObject);
         EXPECT_EQ(module->FindHoldingPlace(carriedCloud), nullptr);
         EXPECT_EQ(Where(carriedCloud), std::to_string(x) + "," + std::to_string(y) + "," +
                                            std::to_string(party.level));
       });
  EXPECT_TRUE(killed);
}

// The box converted into another object frees it with what it holds, as
// any object's conversion does, and nothing names what was freed.
TEST_F(WorldHeldObjectsTest, TheBoxConvertedFreesWhatItHoldsWithIt) {
  int16_t* place = module->FindHoldingPlace(box);
  ASSERT_NE(place, nullptr);
  // Into a standard object of another type, with no sound or action.
  const int16_t other = module->items[Named("trial_1")].object;
  ASSERT_NE(other, module->items[box].object);
  const ConversionRecord conversion = {other, -1, -1, -1, -1, 0};
  const PartyRecord& party = module->party;
  ConvertItem(box, conversion, 0, 0, 0, place, place, party.x, party.y, party.level,
              TilePositionCentre, party.facing, PlaceOnPartysTile, nullptr);
  EXPECT_TRUE(Checked("after the conversion"));
  for (size_t i = 0; i < held.size(); ++i) EXPECT_FALSE(Kept(i)) << HeldNames[i];
  EXPECT_EQ(module->items[carriedCloud].object, -1);
  Play("", 5);
}

}  // namespace
