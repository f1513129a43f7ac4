/*
 * Builds triggers, party members and items by hand and checks what the module's condition code
 * makes of them. A condition compares two operands, each a kind with a stored value:
 * ConditionGetParam turns such a pair into a number, ConditionEvaluate applies an operator to two
 * of them, and ConditionGetItemValue gives the value of an item found by its identifier. The tests
 * take these in turn: operators, operand kinds, facts about the triggering member and the party,
 * then item values. Most expectations sit in tables, so a new code or item kind usually means a
 * new row.
 */
#include <gtest/gtest.h>

#include "data/VyrData.h"
#include "module/tests/NewTestRecord.h"
#include "module/tests/VyrPartyFixture.h"

VYR_TRACE_MODULE("VyrModuleConditionsTest")

namespace {

constexpr uint8_t Number = 1;
constexpr uint8_t Value = 2;
constexpr uint8_t Triggering = 3;
constexpr uint8_t Party = 4;

class VyrModuleConditionsTest : public VyrPartyFixture {
 protected:
  void Name(int16_t item, const char* identifier) {
    utilStralloc(&module->items[item].identifier, identifier, VyrCategoryItemData, "Test",
                 __func__, __LINE__);
  }

  // The trigger is zeroed first, so the five fields set here are all that differs from an empty
  // one. The position and the other facts of the call are passed as 0, which suits the Number
  // operands used in the table.
  bool Evaluate(uint8_t kindA, int32_t a, uint8_t op, uint8_t kindB, int32_t b,
                const CharacterRecord* member = nullptr) {
    TriggerRecord trigger{};
    trigger.conditionKindA = kindA;
    trigger.conditionValueA = a;
    trigger.conditionOperator = op;
    trigger.conditionKindB = kindB;
    trigger.conditionValueB = b;
    return module->ConditionEvaluate(trigger, 0, 0, 0, 0, 0, member);
  }

  // The five fixed arguments all differ, so the result for Triggering codes 0 to 4 tells which
  // argument was returned: 77, 15, 16, 2 or 3.
  int32_t Param(uint8_t kind, int32_t stored, const CharacterRecord* member = nullptr) {
    return module->ConditionGetParam(kind, stored, 77, 15, 16, 2, 3, member);
  }
};

TEST_F(VyrModuleConditionsTest, Operators) {
  struct Case {
    int32_t a;
    uint8_t op;
    int32_t b;
    bool result;
  };
  // Operators 0 to 5 compare the values, signed: -5 is below 1. Operators 6 to 10 take any nonzero
  // value as true, so 2 and 3 hold together under 7, fail under 8, and 5 with 5 cancels out under
  // 10. Codes 11 and 255 give false even for equal values.
  const Case cases[] = {
      {1, 0, 1, true},   {1, 0, 2, false},  {1, 1, 2, true},   {2, 2, 1, true},
      {1, 2, 1, false},  {1, 3, 1, true},   {-5, 4, 1, true},  {1, 4, 1, false},
      {1, 5, 1, true},   {0, 6, 3, true},   {0, 6, 0, false},  {2, 7, 3, true},
      {2, 7, 0, false},  {2, 8, 3, false},  {0, 8, 3, true},   {0, 9, 0, true},
      {1, 9, 0, false},  {5, 10, 0, true},  {5, 10, 5, false}, {1, 11, 1, false},
      {0, 255, 0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Evaluate(Number, c.a, c.op, Number, c.b), c.result)
        << c.a << " " << int{c.op} << " " << c.b;
  }
}

TEST_F(VyrModuleConditionsTest, OperandKinds) {
  // Number and kinds 5 and 6 hand the stored value back unchanged, negative ones too, while kinds
  // 0 and 7 give -1 whatever is stored.
  EXPECT_EQ(Param(Number, -4), -4);
  EXPECT_EQ(Param(5, 12), 12);  // CHARACTER
  EXPECT_EQ(Param(6, -1), -1);  // OBJECT
  EXPECT_EQ(Param(0, 12), -1);
  EXPECT_EQ(Param(7, 12), -1);
  const int16_t door = Place(MakeObject(ObjectKindDoor), 7, 7);
  module->items[door].Door()->state = DoorStateOpen;
  Name(door, "gate");
  EXPECT_EQ(Param(Value, door), 8);
  // A slot that yields no value gives 0, not the -1 of an unknown kind.
  EXPECT_EQ(Param(Value, 0), 0);
  EXPECT_EQ(Param(Value, 30000), 0);
}

TEST_F(VyrModuleConditionsTest, TriggeringFacts) {
  EXPECT_EQ(Param(Triggering, 0), 77);
  EXPECT_EQ(Param(Triggering, 1), 15);
  EXPECT_EQ(Param(Triggering, 2), 16);
  EXPECT_EQ(Param(Triggering, 3), 2);
  EXPECT_EQ(Param(Triggering, 4), 3);
  // No member and no leader.
  EXPECT_EQ(Param(Triggering, 5), 0);
  EXPECT_EQ(Param(Triggering, 6), -1);

  // Ann joins first and so leads the party, which the checks without a member further down rely
  // on.
  CharacterRecord* leader = AddMember(0, "Ann");
  CharacterRecord* member = AddMember(2, "Cy");
  member->health = 123;
  member->stamina = 45;
  member->effWisdom = 309;
  member->effLevels[3] = 7;
  member->food = 2000;
  member->injuries = 4;
  member->shieldMonster = 9;
  member->poolIndex = 11;
  member->manaMax = 250;
  member->effAntiFireMax = 990;
  ObjectDefinition* helmet = MakeStandard();
  member->slots[SlotHead] = NewItem(helmet);
  struct Case {
    int32_t code;
    int32_t value;
  };
  // Positions count from 1, so party slot 2 gives 3. Health, stamina, wisdom, mana and the fire
  // maximum are kept in tenths and cut, not rounded: 123 gives 12, 45 gives 4, 309 gives 30.
  // Levels, food and injuries come back as stored, and code 44 is unknown and gives -1.
  const Case cases[] = {
      {5, 3},   {6, 12},  {7, 4},  {11, 30}, {18, 7},  {19, 2000}, {22, 4},  {26, 9},
      {27, 11}, {28, data->GetObjectNo(helmet)},       {29, -1},   {37, 25}, {43, 99},
      {44, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(Param(Triggering, c.code, member), c.value) << c.code;
  // Without a member the leader answers.
  EXPECT_EQ(Param(Triggering, 5), 1);
  EXPECT_EQ(Param(Triggering, 6), leader->health / 10);
  // A member who is given but stands in no party slot gets position 0; the leader does not step in
  // as for a null member.
  CharacterRecord* stranger = MakeCharacter("S");
  EXPECT_EQ(Param(Triggering, 5, stranger), 0);
  module->FreeCharacter(stranger);
}

TEST_F(VyrModuleConditionsTest, PartyFacts) {
  module->party.x = 12;
  module->party.y = 9;
  module->party.level = 1;
  module->party.facing = DirectionWest;
  // Coordinates are told five less than they are stored, so 12 gives 7 and 9 gives 4; the level is
  // told as it is.
  EXPECT_EQ(Param(Party, 0), 7);
  EXPECT_EQ(Param(Party, 1), 4);
  EXPECT_EQ(Param(Party, 2), 1);
  EXPECT_EQ(Param(Party, 3), 0);
  EXPECT_EQ(Param(Party, 4), 0);  // nobody lives
  EXPECT_EQ(Param(Party, 22), -1);
  EXPECT_EQ(Param(Party, 23), DirectionWest);

  CharacterRecord* a = AddMember(0, "A", 300);
  CharacterRecord* b = AddMember(1, "B", 500);
  CharacterRecord* dead = AddMember(3, "D", 0);
  a->effLevels[1] = 4;
  b->effLevels[1] = 2;
  a->food = -1;
  b->food = -1;
  dead->effLevels[1] = 15;
  a->effLuck = 30;
  b->staminaMax = 700;
  b->effDexterityMax = 120;
  ObjectDefinition* held = MakeStandard();
  module->party.mouseItem = NewItem(held);
  struct Case {
    int32_t code;
    int32_t value;
  };
  // Code 3 counts the dead member too, but the best values come from the living: D's level of 15
  // is passed over and code 15 gives 4. Code 4 gives B's health of 500 as 50, code 25 the stamina
  // maximum of 700 as 70.
  const Case cases[] = {
      {3, 3},  {4, 50}, {13, 30}, {15, 4}, {18, -1}, {22, data->GetObjectNo(held)},
      {25, 70}, {28, 12}, {33, -1}, {99, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(Param(Party, c.code), c.value) << c.code;
}

TEST_F(VyrModuleConditionsTest, ItemValueByKind) {
  auto named = [&](ObjectDefinition* object, const char* identifier) {
    const int16_t item = Place(object, 7, 7);
    Name(item, identifier);
    return item;
  };
  const int16_t weak = named(MakeObject(ObjectKindMonster), "weak");
  // Health is told in tenths, but a monster still alive never falls to 0: 9 gives 1, while 557
  // gives 55.
  module->items[weak].Monster()->health = 9;
  const int16_t strong = named(MakeObject(ObjectKindMonster), "strong");
  module->items[strong].Monster()->health = 557;
  const int16_t generator = named(MakeObject(ObjectKindFloor, FlagMonsterGenerator), "gen");
  module->items[generator].Floor()->generatorTotal = 6;
  const int16_t secret = named(MakeObject(ObjectKindFloor, FlagSecret), "secret");
  module->items[secret].Floor()->subState = 2;
  const int16_t plate = named(MakeObject(ObjectKindFloor), "plate");
  module->items[plate].Floor()->inactive = 1;
  const int16_t mirror = named(MakeObject(ObjectKindWall, FlagMirror), "mirror");
  // Index 0 is a character like any other here, so the mirror gives 1.
  module->items[mirror].Wall()->mirrorCharacter = 0;
  const int16_t counter = named(MakeObject(ObjectKindWall, FlagCounter), "counter");
  // Left without a trigger, this counter has no count to tell and must give 0.
  named(MakeObject(ObjectKindWall, FlagCounter), "bare");
  // The trigger comes from NewTestTrigger and not from the stack, since the module frees it along
  // with the item.
  module->items[counter].Wall()->trigger = NewTestTrigger();
  module->items[counter].Wall()->trigger->count = 4;
  const int16_t shooter = named(MakeObject(ObjectKindWall, FlagShooter), "shooter");
  module->items[shooter].Wall()->shooterCharge = 13;
  const int16_t shop = named(MakeObject(ObjectKindWall, FlagShop), "shop");
  const int16_t front = Place(MakeObject(ObjectKindWall), 7, 7);
  module->items[front].Wall()->valueHaggle = 21;
  // The shop's value is read through this link: the 21 is stored on the front, not on the shop
  // itself.
  module->items[shop].Wall()->shop = front;
  const int16_t stock = named(MakeObject(ObjectKindWall, FlagShopStock), "stock");
  module->items[stock].Wall()->numberInStock = 3;
  ObjectDefinition* lever = MakeObject(ObjectKindWall);
  // With a second front the wall's value follows switched, 1 here and 0 further down; the sign has
  // none and gives 1 as long as it is active.
  lever->bitmaps[BitmapsMain][2] = 5;  // has an alternate front
  const int16_t thrown = named(lever, "lever");
  module->items[thrown].Wall()->switched = 1;
  const int16_t sign = named(MakeObject(ObjectKindWall), "sign");
  const int16_t wand = named(MakeStandard(), "wand");
  module->items[wand].Standard()->charge = 42;
  const int16_t cloud = named(MakeObject(ObjectKindCloud), "cloud");
  module->items[cloud].Cloud()->strength = 17;
  const int16_t spell = named(MakeObject(ObjectKindSpell), "spell");
  module->items[spell].Spell()->power = 64;

  struct Case {
    const char* identifier;
    int32_t value;
  };
  // Identifiers are matched by case, so "WAND" finds nothing and gives 0, as an unknown name does.
  const Case cases[] = {
      {"weak", 1},    {"strong", 55},  {"gen", 6},     {"secret", 1},  {"plate", 0},
      {"mirror", 1},  {"counter", 4},  {"bare", 0},    {"shooter", 13}, {"shop", 21},
      {"stock", 3},   {"lever", 1},    {"sign", 1},    {"wand", 42},   {"cloud", 17},
      {"spell", 64},  {"WAND", 0},     {"nobody", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(module->ConditionGetItemValue(c.identifier), c.value) << c.identifier;
  }

  // An inactive shop gives 0 although its front still holds 21.
  module->items[shop].Wall()->inactive = 1;
  EXPECT_EQ(module->ConditionGetItemValue("shop"), 0);
  module->items[sign].Wall()->inactive = 1;
  EXPECT_EQ(module->ConditionGetItemValue("sign"), 0);
  module->items[thrown].Wall()->switched = 0;
  EXPECT_EQ(module->ConditionGetItemValue("lever"), 0);

  // The highest slot bearing the identifier answers; new items take lower slots.
  const int16_t second = Place(MakeStandard(), 7, 7);
  // The check below means something only if the new item lies lower; a search that stopped at the
  // lowest slot would then give 7 and not 42.
  ASSERT_LT(second, wand);
  Name(second, "wand");
  module->items[second].Standard()->charge = 7;
  EXPECT_EQ(module->ConditionGetItemValue("wand"), 42);
  EXPECT_EQ(module->ConditionGetItemValue(nullptr), 0);
}

TEST_F(VyrModuleConditionsTest, ShopCounterValueIsTheCurrencyOnIt) {
  const int16_t shop = Place(MakeObject(ObjectKindWall, FlagShop), 12, 12);
  const int16_t counter = Place(MakeObject(ObjectKindFloor, FlagShopCounter2), 10, 9);
  Name(counter, "till");
  module->items[counter].Floor()->shop = shop;
  ObjectDefinition* coin = MakeStandard();
  // The fitting shares the shop's cell and says what the shop takes as money: this coin, worth 25.
  // One coin on the counter's cell therefore makes the counter's value 25.
  const int16_t fitting = Place(MakeObject(ObjectKindWall, FlagShopCurrency), 12, 12);
  module->items[fitting].Wall()->shopObject = data->GetObjectNo(coin);
  module->items[fitting].Wall()->valueBuy = 25;
  Place(coin, 10, 9);
  EXPECT_EQ(module->ConditionGetItemValue("till"), 25);
  EXPECT_EQ(Chain(10, 9).size(), 2u);  // nothing was taken
}

}  // namespace
