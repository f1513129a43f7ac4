// Which dialog edits an item and which tile positions it offers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/core/itemdialogs/EditItemDialogTable.h"
#include "editor/core/tests/EditDialogsFixture.h"

namespace {

// Each test makes object types, places items of them on tile 6, 6 of level 0 and asks
// EditChooseItemDialog for a row. The helpers turn the answer into a class name and a list of
// positions, so that a failed check prints something readable.
class EditItemDispatchTest : public EditDialogsFixture {
 protected:
  EditItemDispatchTest() { AddLevel(20, 20); }

  EditItemDialogChoice Choose(ObjectDefinition* object, bool nested = false, bool wall = false) {
    // The tile is made solid before the dialog is chosen, because the positions offered depend on
    // it. Nothing here makes it open again, so later calls in the same test also see a solid tile.
    if (wall) SetSolid(6, 6, 0, 1);
    const int16_t item = Place(object, 6, 6);
    return EditChooseItemDialog(*module, item, 6, 6, 0, nested);
  }

  // The chosen dialog's class, empty for none.
  static std::string Dialog(const EditItemDialogChoice& choice) {
    // A choice without a row compares as an empty name, so a missing dialog fails the comparison
    // instead of reading through a null pointer.
    return choice.row != nullptr ? choice.row->dialog : "";
  }

  // Lists the indexes of the allowed positions in rising order: with 4 to 7 set the result is {4,
  // 5, 6, 7}. The expected lists must be in the same order, since vectors compare element by
  // element.
  static std::vector<int> Allowed(const EditItemDialogChoice& choice) {
    std::vector<int> positions;
    for (int position = 0; position < EditTilePositionCount; ++position) {
      if (choice.allowed[position]) positions.push_back(position);
    }
    return positions;
  }
};

// One expected floor row: the flag that is set, the dialog class it leads to and that row's
// resource number.
struct FlagRow {
  int flag;
  const char* dialog;
  int32_t resource;
};

TEST_F(EditItemDispatchTest, FloorRowsEachChosenByTheirFlag) {
  // Several flags may share a dialog: three lead to the light dialog and two to the shop counter,
  // with the same resource number each time.
  const FlagRow rows[] = {
      {FlagMonsterGenerator, "CDlgEditItemFloorMonGen", 183},
      {FlagMonsterAttractor, "CDlgEditItemFloorMonsterAttractor", 269},
      {FlagFloorText, "CDlgEditItemFloorText", 184},
      {FlagSecret, "CDlgEditItemFloorSecret", 216},
      {FlagSoundFitting, "CDlgEditItemFloorSound", 243},
      {FlagWallsetChange, "CDlgEditItemFloorWallset", 249},
      {FlagDamager, "CDlgEditItemFloorDamage", 185},
      {FlagStrengthFitting, "CDlgEditItemFloorLight", 257},
      {13, "CDlgEditItemFloorLight", 257},
      {26, "CDlgEditItemFloorLight", 257},
      {FlagFloorTrigger, "CDlgEditItemFloorTrigger", 187},
      {FlagTeleporter, "CDlgEditItemFloorTeleporter", 186},
      {FlagShopCounter, "CDlgEditItemFloorShopCounter", 261},
      {FlagShopCounter2, "CDlgEditItemFloorShopCounter", 261},
      {FlagPit, "CDlgEditItemFloorPit", 182},
  };
  // Every pass makes a new object type with a single flag set, so the order among the flags plays
  // no part here; the next test covers that.
  for (const FlagRow& row : rows) {
    const EditItemDialogChoice choice = Choose(MakeObject(ObjectKindFloor, row.flag));
    EXPECT_EQ(Dialog(choice), row.dialog) << row.flag;
    EXPECT_EQ(choice.row->resource, row.resource) << row.flag;
    // Floor items offer no tile positions at all.
    EXPECT_TRUE(Allowed(choice).empty());
  }
  // A floor type with no flag set falls back to the plain floor dialog.
  EXPECT_EQ(Dialog(Choose(MakeObject(ObjectKindFloor))), "CDlgEditItemFloor");
  EXPECT_STREQ(Choose(MakeObject(ObjectKindFloor, FlagFloorTrigger)).row->caption, "Edit Floor Item (Trigger)");
}

TEST_F(EditItemDispatchTest, TheFirstSetFlagWins) {
  // The teleporter flag is set first and the trigger flag second, yet the trigger wins: the order
  // of the rows decides, not the order in which flags were set.
  ObjectDefinition* both = MakeObject(ObjectKindFloor, FlagTeleporter);
  both->flags[FlagFloorTrigger] = 1;
  EXPECT_EQ(Dialog(Choose(both)), "CDlgEditItemFloorTrigger");
  ObjectDefinition* generator = MakeObject(ObjectKindFloor, FlagPit);
  // With five flags set at once, the monster generator comes before the pit, trigger, teleporter
  // and secret.
  for (int flag : {FlagMonsterGenerator, FlagFloorTrigger, FlagTeleporter, FlagSecret}) generator->flags[flag] = 1;
  EXPECT_EQ(Dialog(Choose(generator)), "CDlgEditItemFloorMonGen");
  // Each light flag stands where the light row does: after damage, before the trigger.
  for (int light : {static_cast<int>(FlagStrengthFitting), 13, 26}) {
    // The same object type is asked twice. With trigger and light set it gives the light dialog,
    // and once the damager flag is added it gives the damage dialog, which pins the light row from
    // both sides.
    ObjectDefinition* lit = MakeObject(ObjectKindFloor, FlagFloorTrigger);
    lit->flags[light] = 1;
    EXPECT_EQ(Dialog(Choose(lit)), "CDlgEditItemFloorLight") << light;
    lit->flags[FlagDamager] = 1;
    EXPECT_EQ(Dialog(Choose(lit)), "CDlgEditItemFloorDamage") << light;
  }
  // The wall rows have an order as well: text comes before relay.
  ObjectDefinition* textRelay = MakeObject(ObjectKindWall, FlagRelay);
  textRelay->flags[FlagWallText] = 1;
  EXPECT_EQ(Dialog(Choose(textRelay)), "CDlgEditItemWallText");
}

TEST_F(EditItemDispatchTest, WallRowsAndTheirPositions) {
  // A wall dialog offers either these four positions or none, so a bool per row is enough to say
  // which.
  const std::vector<int> sides = {4, 5, 6, 7};
  const struct {
    int flag;
    const char* dialog;
    bool sides;
  } rows[] = {
      {FlagWallText, "CDlgEditItemWallText", true},
      {FlagSpeech, "CDlgEditItemWallSpeech", false},
      {FlagMirror, "CDlgEditItemWallMirror", true},
      {FlagWallAction, "CDlgEditItemWallAction", false},
      {FlagInformationScreen, "CDlgEditItemWallInfoScreen", false},
      {FlagRelay, "CDlgEditItemWallRelay", false},
      {FlagSoundFitting, "CDlgEditItemWallSound", false},
      {FlagScopedWallSound, "CDlgEditItemWallSound", false},
      {FlagWallsetChange, "CDlgEditItemWallWallset", false},
      {FlagCounter, "CDlgEditItemWallCounter", false},
      {FlagShooter, "CDlgEditItemWallShooter", true},
      {FlagShop, "CDlgEditItemWallShop", false},
      {FlagShopCurrency, "CDlgEditItemWallShopCurrency", false},
      {FlagShopFrontPicture, "CDlgEditItemWallShopFront", true},
      {FlagShopFrontConditional, "CDlgEditItemWallShopFront", true},
      {FlagShopStock, "CDlgEditItemWallShopStock", false},
  };
  for (const auto& row : rows) {
    // Walls are placed on a solid tile here, which is what the last argument asks for.
    const EditItemDialogChoice choice = Choose(MakeObject(ObjectKindWall, row.flag), false, true);
    EXPECT_EQ(Dialog(choice), row.dialog) << row.flag;
    EXPECT_EQ(Allowed(choice), row.sides ? sides : std::vector<int>{}) << row.flag;
  }
  // A wall type without a flag gets the plain wall dialog, which offers the four sides.
  const EditItemDialogChoice plain = Choose(MakeObject(ObjectKindWall), false, true);
  EXPECT_EQ(Dialog(plain), "CDlgEditItemWall");
  EXPECT_EQ(plain.row->resource, 193);
  EXPECT_EQ(Allowed(plain), sides);
}

TEST_F(EditItemDispatchTest, MonsterPositionsFollowTheNumberPerTile) {
  // Indexed by the number per tile less one: one monster gets 8 alone, two get 4 to 7 and 8, and
  // three or four get 0 to 3 and 8.
  const std::vector<int> expected[] = {{8}, {4, 5, 6, 7, 8}, {0, 1, 2, 3, 8}, {0, 1, 2, 3, 8}};
  for (int number = 1; number <= 4; ++number) {
    ObjectDefinition* monster = MakeObject(ObjectKindMonster);
    monster->numberPerTile = static_cast<uint8_t>(number);
    const EditItemDialogChoice choice = Choose(monster);
    EXPECT_EQ(Dialog(choice), "CDlgEditItemMonster");
    EXPECT_TRUE(choice.row->givesTile);
    EXPECT_EQ(Allowed(choice), expected[number - 1]) << number;
  }
  EXPECT_EQ(Dialog(Choose(MakeObject(ObjectKindDoor))), "CDlgEditItemDoor");
}

TEST_F(EditItemDispatchTest, StandardItemsByShapeAndTile) {
  // This type has both a container kind and the scroll flag, so it shows that being a container is
  // decided before the flag.
  ObjectDefinition* chest = MakeObject(ObjectKindStandard, FlagScroll);
  chest->containerKind = 2;
  const EditItemDialogChoice container = Choose(chest);
  EXPECT_EQ(Dialog(container), "CDlgEditItemStandardChest");
  EXPECT_TRUE(container.row->givesTile);
  const EditItemDialogChoice scroll = Choose(MakeObject(ObjectKindStandard, FlagScroll));
  EXPECT_EQ(Dialog(scroll), "CDlgEditItemStandardScroll");
  EXPECT_FALSE(scroll.row->givesTile);
  ObjectDefinition* plain = MakeObject(ObjectKindStandard);
  EXPECT_EQ(Dialog(Choose(plain)), "CDlgEditItemStandard");
  // The same type gives three answers: 0 to 3 on an open tile, 8 alone when nested and 4 to 7 on a
  // solid tile. The solid case has to stay last, since the tile remains solid after it.
  EXPECT_EQ(Allowed(Choose(plain)), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(Allowed(Choose(plain, true)), (std::vector<int>{8}));
  EXPECT_EQ(Allowed(Choose(plain, false, true)), (std::vector<int>{4, 5, 6, 7}));
}

TEST_F(EditItemDispatchTest, SpellsAndCloudsOpenNothing) {
  for (ObjectKind kind : {ObjectKindSpell, ObjectKindCloud}) {
    const int16_t item = Place(MakeObject(kind), 6, 6);
    // Both ways in are checked: the chooser returns no row, and EditItem returns false for the
    // same item.
    EXPECT_EQ(EditChooseItemDialog(*module, item, 6, 6, 0, false).row, nullptr);
    EXPECT_FALSE(EditItem(item, 6, 6, 0, false));
  }
  // Checked after both kinds, so it also shows that neither EditItem call opened a dialog before
  // returning.
  EXPECT_TRUE(dialogs.opened.empty());
}

}  // namespace
