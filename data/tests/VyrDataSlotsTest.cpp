/*
 * Checks how records are bound to fixed slots by the text of their IDs. Each binding test creates
 * records in an otherwise unbound data set, runs TrackPrimary, TrackSecondary or both, and then
 * compares the slot arrays with the pointers it got at creation. The first pass binds tiles and
 * intro elements; actions and mouse pointers stay unbound until the second. The name tests guard
 * the tables themselves, because a slot number is only right as long as its keyword stands at that
 * index.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "data/tests/VyrDataFixture.h"

VYR_TRACE_MODULE("VyrDataSlotsTest")

namespace {

using VyrDataSlotsTest = VyrDataFixture;

// Single entries at the start, middle and end reveal a table that has shifted.
TEST(VyrDataSlotNames, TablesHoldDistinctNamesInSlotOrder) {
  EXPECT_STREQ(ActionSlotNames[0], "ACTION_NONE");
  EXPECT_STREQ(ActionSlotNames[109], "ACTION_SWAP_GLOBAL");
  EXPECT_STREQ(ActionSlotNames[224], "ACTION_QUIT_GAME");
  EXPECT_STREQ(SpecialObjectNames[SpecialObjectMovableFloorItem], "MOVABLE_FLOORITEM");
  EXPECT_STREQ(SpecialObjectNames[SpecialObjectEachDeadPartyMember], "EACH_DEAD_PARTY_MEMBER");
  EXPECT_STREQ(WellKnownTileNames[TileMouseArrowAmiga], "TILE_DEFAULT_MOUSE_ARROW_AMIGA");
  EXPECT_STREQ(WellKnownSoundNames[SoundClick], "SOUND_OTHER_CLICK");
  EXPECT_STREQ(IntroElementNames[IntroCredits], "INTERFACE_INTRO_CREDITS");
  EXPECT_STREQ(MousePointerNames[MouseArrowST], "BITMAP_MOUSE_ARROW_ST");
  // A set drops repeated texts, so one duplicate among the 225 action names would leave 224 and
  // fail the comparison.
  std::set<std::string> actions(std::begin(ActionSlotNames), std::end(ActionSlotNames));
  EXPECT_EQ(actions.size(), static_cast<size_t>(ActionSlotCount));
}

TEST_F(VyrDataSlotsTest, ActionsLandInTheirSlotsWhateverTheirOrder) {
  // 7 and 225 share no factor, so this visits every slot once, shuffled.
  for (int i = 0; i < ActionSlotCount; ++i) {
    // The index runs 3, 10, 17 and so on, and wraps at i = 32, where 227 % 225 gives 2. Creation
    // order and slot order thus differ, and a binding by position would fail.
    data->CreateNewAction(Id(ActionSlotNames[(i * 7 + 3) % ActionSlotCount]));
  }
  // Created after the proper ACTION_NONE on purpose: if case were ignored, this later record would
  // take slot 0 from it.
  ActionDefinition* lowerCase = data->CreateNewAction(Id("action_none"));
  ActionDefinition* stranger = data->CreateNewAction(Id("ACTION_DANCE"));
  data->TrackPrimary();
  EXPECT_EQ(data->actionSlots[0], nullptr);  // actions wait for the second binding
  data->TrackSecondary();
  for (int slot = 0; slot < ActionSlotCount; ++slot) {
    ASSERT_NE(data->actionSlots[slot], nullptr) << slot;
    EXPECT_STREQ(IdText(data->actionSlots[slot]->uniqueId), ActionSlotNames[slot]);
  }
  for (ActionDefinition* bound : data->actionSlots) {
    EXPECT_NE(bound, lowerCase);
    EXPECT_NE(bound, stranger);
  }
}

// The slots the code names stand where the table holds their keywords.
TEST(VyrDataSlotNames, NamedActionSlotsHoldTheirKeywords) {
  // The enum values and the name table are kept separately. A keyword inserted or removed in the
  // table moves the ones behind it, while the enum stays as it is; these pairs catch that.
  const std::pair<ActionSlot, const char*> named[] = {
      {ActionSlotDamageByMonsterHealthPush, "ACTION_DAMAGE_BYMONSTER_HEALTH_PUSH"},
      {ActionSlotDamageByPartyFirst, "ACTION_DAMAGE_BYPARTYALL_FORCE"},
      {ActionSlotDamageByPartyLast, "ACTION_DAMAGE_BYPARTYFRONT_GHOST"},
      {ActionSlotCreateNewInAir, "ACTION_CREATE_NEW_IN_AIR"},
      {ActionSlotCreateNewInMouse, "ACTION_CREATE_NEW_IN_MOUSE"},
      {ActionSlotCreateNewInFlask, "ACTION_CREATE_NEW_IN_FLASK"},
      {ActionSlotCreateNewSpell, "ACTION_CREATE_NEW_SPELL"},
      {ActionSlotSwapGlobalFast, "ACTION_SWAP_GLOBAL_FAST"},
      {ActionSlotPickupObjectTile, "ACTION_PICKUP_OBJECT_TILE"},
      {ActionSlotPickupObjectTileInFront, "ACTION_PICKUP_OBJECT_TILE_INFRONT"},
      {ActionSlotThrow, "ACTION_THROW"},
      {ActionSlotShootArrow, "ACTION_SHOOT_ARROW"},
      {ActionSlotShootRock, "ACTION_SHOOT_ROCK"},
      {ActionSlotShootDagger, "ACTION_SHOOT_DAGGER"},
      {ActionSlotShootDart, "ACTION_SHOOT_DART"},
      {ActionSlotShootStar, "ACTION_SHOOT_STAR"},
      {ActionSlotMenuWeaponOpen, "ACTION_MENU_WEAPON_OPEN"},
      {ActionSlotMovePartyBackward, "ACTION_MOVE_PARTY_BACKWARD"},
  };
  for (const auto& slot : named) EXPECT_STREQ(ActionSlotNames[slot.first], slot.second);
}

// Only one slot is filled here, so the others hold null. A search that merely compared pointers
// would answer 0 for a null action, since slot 0 is empty.
TEST_F(VyrDataSlotsTest, AnActionIsFoundInItsSlotAndNoActionInNone) {
  ActionDefinition* fast = data->CreateNewAction(Id("ACTION_SWAP_GLOBAL_FAST"));
  ActionDefinition* stranger = data->CreateNewAction(Id("ACTION_DANCE"));
  data->TrackSecondary();
  EXPECT_EQ(data->ActionSlotOf(fast), ActionSlotSwapGlobalFast);
  EXPECT_EQ(data->ActionSlotOf(stranger), -1);
  // Every other slot is empty: a null action still names none of them.
  EXPECT_EQ(data->ActionSlotOf(nullptr), -1);
}

// No record with the exact spelling exists here, so a match that ignored case would show up as a
// filled slot. The action covers the second pass and the tile the first.
TEST_F(VyrDataSlotsTest, LowerCaseNameBindsNothing) {
  data->CreateNewAction(Id("action_none"));
  data->CreateNewTile(Id("tile_default_menu"));
  data->TrackPrimary();
  data->TrackSecondary();
  EXPECT_EQ(data->actionSlots[0], nullptr);
  EXPECT_EQ(data->wellKnownTiles[TileDefaultMenu], nullptr);
}

TEST_F(VyrDataSlotsTest, LaterRecordOfASharedNameHoldsTheSlot) {
  int16_t menu = Id("TILE_DEFAULT_MENU");
  // The pointers are compared after more records have been created, so a record has to keep its
  // address while others are added.
  TileDefinition* first = data->CreateNewTile(menu);
  TileDefinition* second = data->CreateNewTile(menu);
  // A record without an ID has no text to compare; the pass must step over it and still leave the
  // slot with the second tile.
  data->CreateNewTile(-1);
  data->TrackPrimary();
  EXPECT_EQ(data->wellKnownTiles[TileDefaultMenu], second);
  EXPECT_NE(data->wellKnownTiles[TileDefaultMenu], first);
  EXPECT_EQ(data->wellKnownTiles[TileFontTiny], nullptr);

  int16_t none = Id("ACTION_NONE");
  data->CreateNewAction(none);
  ActionDefinition* later = data->CreateNewAction(none);
  data->TrackSecondary();
  EXPECT_EQ(data->actionSlots[0], later);
}

// One record for each kind of slot, with an object without an ID among them that must not disturb
// the binding.
TEST_F(VyrDataSlotsTest, EveryGroupBindsByName) {
  TileDefinition* font = data->CreateNewTile(Id("TILE_INTERFACE_FONT_TINY"));
  InterfaceDefinition* logo = data->CreateNewInterf(Id("INTERFACE_INTRO_LOGO2"));
  BitmapDefinition* hand = data->CreateNewBitmap(Id("BITMAP_MOUSE_HAND_AMIGA"));
  ObjectDefinition* party = data->CreateNewObject(Id("PARTY"));
  ObjectDefinition* hollow = data->CreateNewObject(Id("HAND_EMPTY"));
  data->CreateNewObject(-1);
  data->TrackPrimary();
  EXPECT_EQ(data->wellKnownTiles[TileFontTiny], font);
  EXPECT_EQ(data->introElements[IntroLogo2], logo);
  // The bitmap already exists, but its pointer slot is filled only by the second pass; code
  // running between the two passes has to expect null here.
  EXPECT_EQ(data->mousePointers[MouseHandAmiga], nullptr);
  data->TrackSecondary();
  EXPECT_EQ(data->mousePointers[MouseHandAmiga], hand);
  EXPECT_EQ(data->specialObjects[SpecialObjectParty], party);
  EXPECT_EQ(data->specialObjects[SpecialObjectHandEmpty], hollow);
  // A slot whose name no record carries stays null, so users of the array have to allow for that.
  EXPECT_EQ(data->specialObjects[SpecialObjectAll], nullptr);
}

}  // namespace
