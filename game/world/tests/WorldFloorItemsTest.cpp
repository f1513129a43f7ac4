// The shared item rules: footprints and hazes, the methods a member may use,
// charges, operated-by matching with wildcards and containers, luck, secrets
// and taking an item out of wherever it is held.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/VyrDataSlots.h"
#include "game/world/WorldFloorItems.h"
#include "game/world/tests/WorldRulesFixture.h"

namespace {

// Checks the shared item rules by building object types and items in a module, starting the game
// and then calling each rule directly, without stepping the runner. Tables of cases name what is
// set up and what must come out. Results are read back from tile chains, item records, member
// slots, the recorded host calls and the number of random draws. The cases of a test share one
// module, so a case keeps clear of the one before it by using its own tile, fresh items or values
// it sets itself.
class WorldFloorItems : public WorldRulesFixture {
 protected:
  // A container type of the capacity holding the items in order.
  int16_t Container(ObjectDefinition* type, std::initializer_list<int16_t> held) {
    // A 0 in the list uses up a content place and leaves it empty, so {0, key} puts the key in the
    // second place. The list must not be longer than the type's capacity, as nothing here checks
    // it.
    const int16_t item = NewItem(type);
    int i = 0;
    for (int16_t inner : held) module->items[item].Standard()->contents[i++] = inner;
    return item;
  }
  int32_t StrengthOf(int16_t item) const { return module->items[item].Floor()->strength; }
};

// Both rules look for an item of the same type already on the tile before making one. Footprints
// keep the larger strength, so 100, 255, 50 leaves 255, while hazes sum, so 10 and 10 leave a
// single item of 20.
TEST_F(WorldFloorItems, FootprintsRefreshAndHazesAddUp) {
  ObjectDefinition* footprints = MakeObject(ObjectKindFloor, FlagFootprints);
  ObjectDefinition* haze = MakeObject(ObjectKindFloor, FlagHaze);
  ObjectDefinition* mist = MakeObject(ObjectKindFloor, FlagHaze);
  Start();
  using Add = void (*)(ObjectDefinition*, uint8_t, uint8_t, uint8_t, int32_t);
  struct Step {
    Add add;
    ObjectDefinition* type;
    int32_t strength;
  };
  struct Case {
    const char* what;
    // The tiles are not cleared between cases, so each case needs a column of its own or its chain
    // would include the items of an earlier one.
    uint8_t x;
    std::vector<Step> steps;
    std::vector<int32_t> strengths;  // of the tile's items in chain order
  };
  const Case cases[] = {
      {"a trail walked again is refreshed to the stronger trace", 6,
       {{AddFootprintsToTile, footprints, 100},
        {AddFootprintsToTile, footprints, 255},
        {AddFootprintsToTile, footprints, 50}},
       {255}},
      {"two hazes of one type add up", 7,
       {{AddHazeToTile, haze, 10}, {AddHazeToTile, haze, 10}}, {20}},
      {"hazes of two types are two items", 8,
       {{AddHazeToTile, haze, 10}, {AddHazeToTile, mist, 10}}, {10, 10}},
  };
  for (const Case& c : cases) {
    for (const Step& step : c.steps) step.add(step.type, c.x, 6, 0, step.strength);
    std::vector<int32_t> strengths;
    for (int16_t item : Chain(c.x, 6)) {
      strengths.push_back(StrengthOf(item));
      EXPECT_EQ(module->items[item].position, TilePositionCentre) << c.what;
      EXPECT_EQ(module->items[item].requiresUpdate, 1) << c.what;
    }
    EXPECT_EQ(strengths, c.strengths) << c.what;
  }
  // With the item table full nothing is made.
  std::vector<int16_t> filled;
  // An object of -1 marks a free item record. Every free one is made to look taken, and its number
  // is kept so that only these are freed again afterwards. The count starts at 1 because item 0
  // means no item.
  for (int16_t item = 1; item < ItemTableSize; ++item) {
    if (module->items[item].object != -1) continue;
    module->items[item].object = 0;
    filled.push_back(item);
  }
  AddHazeToTile(haze, 9, 6, 0, 10);
  AddFootprintsToTile(footprints, 9, 6, 0, 10);
  // The records are freed before the chain is checked, so the table is usable again even when the
  // expectation fails.
  for (int16_t item : filled) module->items[item].object = -1;
  EXPECT_TRUE(Chain(9, 6).empty());
}

// A method is available when the member's level in its class reaches the method's level. Available
// ones are packed to the front in their given order and the remaining places are null. When none
// is available, the first method that exists is offered by itself, so a member with any method
// always has one to use.
TEST_F(WorldFloorItems, AMemberIsOfferedTheMethodsItsLevelsAllowAndAlwaysOne) {
  // The returned number is the last index of the method table, which is right only because a new
  // method is appended there.
  const auto method = [&](const char* id, uint8_t type, uint8_t level) {
    MethodDefinition* record = data->CreateNewMethod(Id(id));
    record->type = type;
    record->level = level;
    return static_cast<int16_t>(data->methods.count - 1);
  };
  const int16_t fighter5 = method("FIGHTER_5", 1, 5);
  const int16_t ninja1 = method("NINJA_1", 2, 1);
  const int16_t wizard3 = method("WIZARD_3", 4, 3);
  const int16_t other = method("OTHER_CLASS", 5, 0);
  CharacterRecord* member = AddSturdy(0);
  Start();
  struct Case {
    const char* what;
    std::vector<int32_t> levels;  // fighter, ninja, priest, wizard
    std::vector<int16_t> methods;
    std::vector<int16_t> offered;  // -1 none
  };
  // In the row with a gap, levels {0, 1, 0, 3} meet both wizard 3 and ninja 1. The empty first
  // place is dropped and the other two keep their order, giving wizard, ninja, none.
  const Case cases[] = {
      {"ninja 2 is offered the ninja method first", {0, 2, 0, 0}, {fighter5, ninja1, wizard3},
       {ninja1, -1, -1}},
      {"ninja 0 is offered the first method all the same", {0, 0, 0, 0},
       {fighter5, ninja1, wizard3}, {fighter5, -1, -1}},
      {"every level met", {5, 1, 0, 3}, {fighter5, ninja1, wizard3}, {fighter5, ninja1, wizard3}},
      {"the available move to the front in order", {0, 1, 0, 3}, {-1, wizard3, ninja1},
       {wizard3, ninja1, -1}},
      {"another class is never available", {0, 1, 0, 0}, {other, -1, ninja1}, {ninja1, -1, -1}},
      {"but is the one offered when nothing is", {0, 0, 0, 0}, {-1, other, ninja1},
       {other, -1, -1}},
      {"no method, none offered", {15, 15, 15, 15}, {-1, -1, -1}, {-1, -1, -1}},
  };
  for (const Case& c : cases) {
    // Every row of levels needs SkillCount entries, as the loop indexes it that far. The levels
    // are written straight into the effective values, so no recomputing of the member may come
    // between here and the call.
    for (int skill = 0; skill < SkillCount; ++skill) member->effLevels[skill] = c.levels[skill];
    MethodDefinition* offered[3];
    // The array is not initialised, so the checks below also demand that all three places are
    // written, the unused ones with null.
    GetAvailableMethods(member, c.methods.data(), offered);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(offered[i], c.offered[i] == -1 ? nullptr : data->methods.records[c.offered[i]])
          << c.what << ", place " << i;
    }
  }
}

// Charges are taken only from a charge above 0, and the result stops at 0. From 5, using 3 leaves
// 2; from 2, using 3 reaches 0 and runs the use conversion. A charge of -1 or 0 is left as it is
// and converts nothing, so an object without charges is not used up.
TEST_F(WorldFloorItems, UsingSpendsChargesOnlyOfObjectsThatHaveThem) {
  ObjectDefinition* torch = MakeStandard();
  ObjectDefinition* burntOut = MakeStandard();
  torch->conversions[ConvertUse].newObject = data->GetObjectNo(burntOut);
  CharacterRecord* member = AddSturdy(0);
  Start();
  struct Case {
    int16_t charge;
    int32_t amount;
    int16_t left;  // of a torch still in the hand
    bool used;     // its use conversion left a burnt-out torch there
  };
  for (const Case& c : {Case{5, 3, 2, false}, Case{2, 3, 0, true}, Case{-1, 3, -1, false},
                        Case{0, 3, 0, false}}) {
    // Each case needs a new torch, since the conversion in an earlier one has replaced the item in
    // this slot.
    member->slots[SlotLeftHand] = NewItem(torch);
    module->items[member->slots[SlotLeftHand]].Standard()->charge = c.charge;
    UseItem(&member->slots[SlotLeftHand], c.amount);
    // The slot is read again because UseItem gets its address and may have put another item number
    // there.
    const int16_t held = member->slots[SlotLeftHand];
    EXPECT_EQ(module->ItemObject(held), c.used ? burntOut : torch) << c.charge;
    // The left value of a converted row is not compared, as the torch it would describe is no
    // longer in the hand.
    if (!c.used) {
      EXPECT_EQ(module->items[held].Standard()->charge, c.left) << c.charge;
    }
  }
}

TEST_F(WorldFloorItems, WildcardsAdmitTheKindsOfTheirNames) {
  // The kinds each wildcard admits: M monster, O standard object, S spell, F a
  // movable floor item.
  const std::map<std::string, std::string> admits = {
      {"ALL", "MOS"},
      {"MONSTER", "M"},
      {"OBJECT", "O"},
      {"SPELL", "S"},
      {"PARTY_OR_MONSTER", "M"},
      {"PARTY_OR_OBJECT", "O"},
      {"PARTY_OR_SPELL", "S"},
      {"PARTY_OR_MONSTER_OR_OBJECT", "MO"},
      {"PARTY_OR_MONSTER_OR_SPELL", "MS"},
      {"PARTY_OR_OBJECT_OR_SPELL", "OS"},
      {"MONSTER_OR_OBJECT", "MO"},
      {"MONSTER_OR_SPELL", "MS"},
      {"MONSTER_OR_OBJECT_OR_SPELL", "MOS"},
      {"OBJECT_OR_SPELL", "OS"},
      {"MOVABLE_FLOORITEM", "F"},
  };
  // Each wildcard gets a type of its own, so that a match can only come from the slot the type
  // stands in and not from two slots sharing one type.
  for (int slot = 0; slot < SpecialObjectCount; ++slot) {
    data->specialObjects[slot] = MakeObject(ObjectKindOperatedBy);
  }
  ObjectDefinition* movable = MakeObject(ObjectKindFloor, FlagMovable);
  // The mark '-' occurs in no admitted string, so these kinds must be refused by every wildcard.
  // That includes ALL, which also refuses the movable floor item.
  const std::vector<std::pair<char, ObjectDefinition*>> kinds = {
      {'M', MakeObject(ObjectKindMonster)},      {'O', MakeStandard()},
      {'S', MakeObject(ObjectKindSpell)},        {'F', movable},
      {'-', MakeObject(ObjectKindFloor)},        {'-', MakeObject(ObjectKindDoor)},
      {'-', MakeObject(ObjectKindWall)},         {'-', MakeObject(ObjectKindCloud)},
  };
  Start();
  for (int slot = 0; slot < SpecialObjectCount; ++slot) {
    const auto found = admits.find(SpecialObjectNames[slot]);
    // A special object whose name is not in the table is expected to admit none of the kinds, so a
    // new wildcard that admits something needs a row above.
    const std::string admitted = found != admits.end() ? found->second : "";
    for (const auto& kind : kinds) {
      // Item 0 means that only the type is given, which keeps the contents of containers out of
      // this comparison.
      EXPECT_EQ(DoesOpByMatchObject(data->specialObjects[slot], kind.second, 0),
                admitted.find(kind.first) != std::string::npos)
          << SpecialObjectNames[slot] << " and kind " << kind.second->kind;
    }
  }
  // Every type matches itself, whatever its kind.
  for (const auto& kind : kinds) EXPECT_TRUE(DoesOpByMatchObject(kind.second, kind.second, 0));
  // Two null types are the exception to a type matching itself: having no object is not a match.
  EXPECT_FALSE(DoesOpByMatchObject(nullptr, nullptr, 0));
}

TEST_F(WorldFloorItems, AContainerMatchesByWhatItHoldsOnlyWhenTheItemIsGiven) {
  ObjectDefinition* key = MakeStandard();
  ObjectDefinition* chest = MakeStandard(0, 2);
  ObjectDefinition* sack = MakeStandard(0, 1);
  data->specialObjects[SpecialObjectMonster] = MakeObject(ObjectKindOperatedBy);
  ObjectDefinition* monsters = data->specialObjects[SpecialObjectMonster];
  const int16_t keyItem = NewItem(key);
  const int16_t sackOfKey = Container(sack, {keyItem});
  // The key lies behind an empty place, so the search must go on past a 0 instead of stopping at
  // it.
  const int16_t chestOfKey = Container(chest, {0, keyItem});
  // Matching here takes two levels: the chest's first place leads to the sack, and the sack's only
  // place to the key.
  const int16_t chestOfSack = Container(chest, {sackOfKey, 0});
  const int16_t emptyChest = Container(chest, {});
  const int16_t looping = Container(chest, {0, 0});
  // The chest's number is known only once it has been made, so it is written into its own contents
  // afterwards. A search that followed contents without a limit would never return from this one.
  module->items[looping].Standard()->contents[0] = looping;
  Start();
  struct Case {
    const char* what;
    ObjectDefinition* operatedBy;
    int16_t item;
    bool given;
    bool matches;
  };
  const Case cases[] = {
      {"the chest holding the key", key, chestOfKey, true, true},
      {"the chest's type alone", key, chestOfKey, false, false},
      {"a key in a sack in the chest", key, chestOfSack, true, true},
      {"an empty chest", key, emptyChest, true, false},
      {"a chest that holds itself", key, looping, true, false},
      {"a wildcard the contents do not fit", monsters, chestOfKey, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DoesOpByMatchObject(c.operatedBy, module->ItemObject(c.item), c.given ? c.item : 0),
              c.matches)
        << c.what;
  }
}

TEST_F(WorldFloorItems, LuckIsOneDrawAgainstTheEffectiveLuck) {
  CharacterRecord* member = AddSturdy(0);
  Start();
  // Luck 0 must fail and luck 10001 must succeed whatever number is drawn, so no seed has to be
  // chosen. The draw is made in both cases, which keeps the random sequence the same for lucky and
  // unlucky members.
  for (const int32_t luck : {0, 10001}) {
    member->effLuck = luck;
    const uint32_t seed = RandGetSeed();
    EXPECT_EQ(IsMemberLucky(member), luck > 0);
    EXPECT_EQ(DrawsSince(seed), 1);
  }
  // The seed is chosen for a draw of 99 out of 10001. That lies just below a luck of 100 and so
  // must still count as lucky.
  const uint32_t seed = SeedFor({{10001, 99}});
  member->effLuck = 100;
  EXPECT_TRUE(IsMemberLucky(member));
  EXPECT_EQ(DrawsSince(seed), 1);
}

TEST_F(WorldFloorItems, ASecretIsFoundOnce) {
  ObjectDefinition* secretType = MakeObject(ObjectKindFloor, FlagSecret);
  const int16_t chime = Sound("SOUND_CHIME");
  struct Case {
    const char* text;
    int16_t sound;
    std::vector<std::string> logged;
  };
  const Case cases[] = {
      {"A HIDDEN LEVER!", chime,
       {"AddMessage \"A HIDDEN LEVER!\" 31", "MakeSoundCentre SOUND_CHIME"}},
      {"", -1, {}},
      {nullptr, chime, {"MakeSoundCentre SOUND_CHIME"}},
  };
  Start();
  for (const Case& c : cases) {
    const int16_t secret = Place(secretType, 6, 6);
    FloorItemData* floor = module->items[secret].Floor();
    // With no text the field stays as the new item has it. This is a different case from the empty
    // string, though neither may add a message.
    if (c.text != nullptr) {
      utilStralloc(&floor->discoveryText, c.text, VyrCategoryItemData, "WorldFloorItemsTest",
                   __func__, __LINE__);
    }
    floor->sound = c.sound;
    worldHost.Clear();
    // The second call must log nothing. The first one sets subState to 1, and that is what marks
    // the secret as found.
    FoundSecret(secret);
    FoundSecret(secret);
    EXPECT_EQ(worldHost.log.size(), c.logged.size());
    std::vector<std::string> logged;
    // The part up to the first space is cut off, so the comparison does not depend on it. A line
    // without a space is kept whole, because npos + 1 wraps round to 0.
    for (const std::string& line : worldHost.log) logged.push_back(line.substr(line.find(' ') + 1));
    EXPECT_EQ(logged, c.logged) << (c.text != nullptr ? c.text : "no text");
    EXPECT_EQ(floor->subState, 1);
  }
}

// RemoveItemFromDungeon tries the place it is given first. If that place is missing or holds
// something else, the item is searched for, and the return value is the item's number or 0 if it
// was found nowhere.
TEST_F(WorldFloorItems, AnItemIsTakenFromItsPlaceOrFromWhereverItLies) {
  ObjectDefinition* thing = MakeStandard();
  ObjectDefinition* chest = MakeStandard(0, 2);
  CharacterRecord* member = AddSturdy(0);
  Start();
  enum class Where { Hand, Slot, Content, Tile, InChestOnTile, Nowhere };
  struct Case {
    const char* what;
    Where lies;
    bool placeHolds;  // the place given holds the item (else another)
    bool placeGiven;
    bool found;
  };
  const Case cases[] = {
      {"the mouse hand", Where::Hand, true, true, true},
      {"a member's slot", Where::Slot, true, true, true},
      {"a chest's content place", Where::Content, true, true, true},
      {"no place: off the tile", Where::Tile, false, false, true},
      {"a place that no longer holds it: off its tile", Where::Tile, false, true, true},
      {"a place that no longer holds it: out of a chest on a tile", Where::InChestOnTile, false,
       true, true},
      {"a place that no longer holds it, and it lies nowhere", Where::Nowhere, false, true,
       false},
  };
  // All three items are new in each case, so none still lies where an earlier case put it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int16_t item = NewItem(thing);
    const int16_t other = NewItem(thing);
    const int16_t box = NewItem(chest);
    int16_t* place = nullptr;
    switch (c.lies) {
      case Where::Hand: place = &module->party.mouseItem; break;
      case Where::Slot: place = &member->slots[SlotBody]; break;
      case Where::Content: place = &module->items[box].Standard()->contents[1]; break;
      case Where::Tile:
        module->AddItemToTile(item, 7, 7, 0, TilePositionNorthwest, false);
        place = &member->slots[SlotNeck];
        break;
      case Where::InChestOnTile:
        // The chest goes on 8,8 while the call below names 7,7, so the item can be found only by a
        // search that goes beyond the given tile and looks inside containers.
        module->items[box].Standard()->contents[0] = item;
        module->AddItemToTile(box, 8, 8, 0, TilePositionNorthwest, false);
        place = &module->party.mouseItem;
        break;
      case Where::Nowhere: place = &module->party.mouseItem; break;
    }
    *place = c.placeHolds ? item : other;
    EXPECT_EQ(RemoveItemFromDungeon(item, c.placeGiven ? place : nullptr, 7, 7, 0),
              c.found ? item : 0);
    // A stale place must keep its other item. Clearing it without comparing the number would lose
    // an unrelated object.
    EXPECT_EQ(*place, c.placeHolds ? 0 : other);
    EXPECT_TRUE(Chain(7, 7).empty());
    EXPECT_EQ(module->items[box].Standard()->contents[0], 0);
    *place = 0;
    uint8_t x = 8, y = 8, level = 0;
    // Only this case leaves the chest lying on a tile, so it is taken off again here.
    if (c.lies == Where::InChestOnTile) module->RemoveItemFromTile(box, x, y, level);
  }
}

}  // namespace
