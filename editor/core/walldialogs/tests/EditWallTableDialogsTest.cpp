// The small wall item dialogs (shops, action, shooter, sound, speech, text,
// wallset) over the wall fixture: how stored values open, which OKs are
// refused (the saved text as it was) and what the accepted ones save.
#include <gtest/gtest.h>

#include "editor/core/walldialogs/VyrEditDlgEditItemWalls.h"
#include "editor/core/walldialogs/tests/EditWallDialogsFixture.h"

namespace {

// Adds label-based access to the table dialogs on top of the wall fixture. In these tests an
// answer is set first, then Edit opens the item's dialog, the answer changes its controls and
// returns a result, and the stored record or the saved line is checked. Each Edit has its own
// answer set before it.
class WallTableDialogsTest : public EditWallDialogsFixture {
 protected:
  // The page's control of the label.
  static EditField& Control(CDlgEditItemTable& dialog, const std::string& label) {
    // The control is looked up by the label shown on the page, so a test does not depend on field
    // numbers. The result is a reference: what a test assigns to it changes the open dialog.
    const int32_t field = dialog.page.FindField(label);
    EXPECT_GE(field, 0) << label;
    return dialog.page.Field(field);
  }
  // Answers the dialog by setting the controls of the labels to the texts.
  void Enter(std::vector<std::pair<std::string, std::string>> entries) {
    // The entries are captured by value because the answer runs later, inside Edit, when Enter has
    // already returned. Only the text of a control is set; a list choice or a check box needs an
    // Answer of its own.
    Answer<CDlgEditItemTable>([entries](CDlgEditItemTable& dialog) {
      for (const auto& entry : entries) Control(dialog, entry.first).text = entry.second;
      return EditDialogResult::Ok;
    });
  }
};

TEST_F(WallTableDialogsTest, ShopStockChecksEveryPriceThenTheStockLevel) {
  // Both values are out of range, 0 for a price of at least 1 and -5 for a level of at least -1,
  // and one OK must report both, the price first.
  Enter({{"Value (Buy)", "0"}, {"Stock Level", "-5"}});
  EXPECT_FALSE(Edit("stock"));
  ExpectRefused(
      {"Stock purchase value must be 1 or more.", "Stock level must be 0 or greater (or -1 for infinite stock)."});
  ASSERT_GT(prompt.shown.size(), 0u);
  EXPECT_EQ(prompt.shown[0].caption, "Edit Shop Stock");
  // A selling value of 0 is accepted although the purchase value must be 1 or more. The haggle
  // value is not entered, so the 8 in the saved line is what the dialog had for it.
  Enter({{"Value (Buy)", "12"}, {"Value (Sell)", "0"}, {"Stock Level", "3"}});
  EXPECT_TRUE(Edit("stock"));
  EXPECT_TRUE(Has(Line("stock"),
                  "OBJECT=(FOOD_BREAD)\tVALUE_BUY=(12)\tVALUE_HAGGLE=(8)\tVALUE_SELL=(0)\t"
                  "NUMBER_IN_STOCK=(3)"))
      << Line("stock");
}

TEST_F(WallTableDialogsTest, CurrencyValueMustBeOneOrMore) {
  Enter({{"Value", "0"}});
  EXPECT_FALSE(Edit("gold"));
  ExpectRefused({"Currency value must be 1 or more."});
  Enter({{"Value", "5"}});
  EXPECT_TRUE(Edit("gold"));
  EXPECT_TRUE(Has(Line("gold"), "VALUE=(5)")) << Line("gold");
}

TEST_F(WallTableDialogsTest, AShopFrontNeedsAShop) {
  const int16_t front = Place("WALLITEM_SHOP_FRONT_NAME", "front_new");
  Answer<CDlgEditItemTable>([](CDlgEditItemTable& dialog) {
    EXPECT_EQ(Control(dialog, "Shop").text, "NULL");
    return EditDialogResult::Ok;
  });
  // The placed front is part of the text by now, so the text that a refused OK has to leave is
  // taken again after Place and before Edit.
  saved = Text();
  EXPECT_FALSE(Edit(front));
  ExpectRefused({"Shop front must be associated with a shop."});
  // The shop's own front keeps it; the shop is opened and closed.
  Answer<CDlgEditItemTable>([](CDlgEditItemTable&) { return EditDialogResult::Ok; });
  EXPECT_TRUE(Edit("window"));
  EXPECT_TRUE(Has(Line("window"), "SHOP=(shop)"));
  Answer<CDlgEditItemTable>([](CDlgEditItemTable& dialog) {
    // Choice 1 of the State list is stored as 1 in inactive, as the check after the OK shows.
    Control(dialog, "State").choice = 1;
    return EditDialogResult::Ok;
  });
  EXPECT_TRUE(Edit("shop"));
  EXPECT_EQ(Record("shop").Wall()->inactive, 1);
}

TEST_F(WallTableDialogsTest, AShooterOfAnyOtherTypeOpensAsDouble) {
  // The code is put straight into the record before the dialog opens. It opens at choice 3, and an
  // OK without edits then replaces the 7 by 3, so opening and accepting changes such an item.
  Record("shooter").Wall()->shooterType = 7;
  Answer<CDlgEditItemTable>([](CDlgEditItemTable& dialog) {
    EXPECT_EQ(Control(dialog, "Type").choice, 3);
    EXPECT_EQ(Control(dialog, "Shoots").text, "WEAPON_ARROW");
    return EditDialogResult::Ok;
  });
  EXPECT_TRUE(Edit("shooter"));
  EXPECT_EQ(Record("shooter").Wall()->shooterType, 3);
  EXPECT_TRUE(Has(Line("shooter"), "TYPE=(DOUBLE)")) << Line("shooter");
}

TEST_F(WallTableDialogsTest, AShooterNeedsSomethingToShootAndAStrengthOfOneToAHundred) {
  const int16_t shooter = Place("WALLITEM_SHOOTER", "shooter_new");
  // With -1 there is nothing to shoot. Together with a strength of 101, one above the limit, this
  // makes one OK give both messages.
  module->items[shooter].Wall()->shoots = -1;
  saved = Text();
  Enter({{"Strength", "101"}});
  EXPECT_FALSE(Edit(shooter));
  ExpectRefused({"A Shooter must shoot something.", "Shooter strength must be between 1 and 100."});
  EXPECT_EQ(prompt.shown.back().caption, "Edit Shooter");
  // The two ends of the check on a shooter that does shoot something: 0 is refused and 100 is
  // accepted. The accepted value comes last, so the line read after the loop holds it.
  for (const char* strength : {"0", "100"}) {
    Enter({{"Strength", strength}});
    EXPECT_EQ(Edit("shooter"), std::string(strength) == "100") << strength;
  }
  EXPECT_TRUE(Has(Line("shooter"), "STRENGTH=(100)")) << Line("shooter");
}

TEST_F(WallTableDialogsTest, SpeechOfAnyOtherTypeIsSavedAsParty) {
  // The list starts at 0 but the stored types start at 1: the unknown 5 opens at choice 0, and
  // that choice is saved as 1, PARTY.
  Record("voice").Wall()->speechType = 5;
  Answer<CDlgEditItemTable>([](CDlgEditItemTable& dialog) {
    EXPECT_EQ(Control(dialog, "Type").choice, 0);
    return EditDialogResult::Ok;
  });
  EXPECT_TRUE(Edit("voice"));
  EXPECT_EQ(Record("voice").Wall()->speechType, 1);
  EXPECT_TRUE(Has(Line("voice"), "TYPE=(PARTY)\tTEXT=(Who goes there?)")) << Line("voice");
}

TEST_F(WallTableDialogsTest, SpeechAndWallTextNeedAText) {
  // The text's row: the first of the speech, after position and state on the wall.
  const std::pair<const char*, int32_t> items[] = {{"voice", 0}, {"plaque", 2}};
  for (const auto& item : items) {
    const int32_t row = item.second;
    Answer<CDlgEditItemTable>([row](CDlgEditItemTable& dialog) {
      // The row is addressed by number, so its kind is checked first; if the rows of the dialog
      // move, this fails instead of another row being cleared unnoticed.
      EXPECT_EQ(dialog.table.Row(row).kind, EditItemFieldKind::Text);
      dialog.table.Row(row).text.clear();
      return EditDialogResult::Ok;
    });
    EXPECT_FALSE(Edit(item.first)) << item.first;
    // The prompts of both rounds pile up in one list. Inside the loop the newest is compared, and
    // the captions are checked by index afterwards, speech at 0 and wall text at 1.
    EXPECT_EQ(prompt.Texts().back(), "Please enter some text for this item.");
    EXPECT_EQ(Text(), saved);
  }
  ASSERT_GT(prompt.shown.size(), 0u);
  EXPECT_EQ(prompt.shown[0].caption, "Edit Wall Speech");
  ASSERT_GT(prompt.shown.size(), 1u);
  EXPECT_EQ(prompt.shown[1].caption, "Edit Wall Text");
}

TEST_F(WallTableDialogsTest, AnActionIsRequired) {
  Answer<CDlgEditItemWallAction>([](CDlgEditItemWallAction& dialog) {
    EXPECT_EQ(dialog.page.Field(dialog.actionField).text, "ACTION_LIGHT");
    // Only the action is taken away, which is enough to refuse the OK; the item keeps
    // ACTION_LIGHT, as the later accepted edit shows.
    dialog.action = nullptr;
    return EditDialogResult::Ok;
  });
  EXPECT_FALSE(Edit("lamp"));
  ExpectRefused({"An action is required."});
  ASSERT_GT(prompt.shown.size(), 0u);
  EXPECT_EQ(prompt.shown[0].caption, "Edit Action");
  // Only a labelled text is needed here, so the same dialog is answered as a table dialog. The
  // label ends in a colon, unlike the shooter's. The two objects left empty are saved as NULL.
  Enter({{"Strength:", "7"}});
  EXPECT_TRUE(Edit("lamp"));
  EXPECT_TRUE(Has(Line("lamp"), "ACTION=(ACTION_LIGHT,NULL,NULL)\tSTRENGTH=(7)")) << Line("lamp");
}

// A door made in a hand, with a secondary the action ignores: of the
// check's tests that fail, the last one's text is the one shown.
TEST_F(WallTableDialogsTest, AnActionsObjectsShowTheLastFailingTestsText) {
  ActionDefinition* inHand =
      EditActionRecord(data->converter->GetActionFromUniqueID("ACTION_CREATE_NEW_IN_HAND"));
  ASSERT_NE(inHand, nullptr);
  ObjectDefinition* door = Object("DOOR_WOODEN");
  ObjectDefinition* bread = Object("FOOD_BREAD");
  Answer<CDlgEditItemWallAction>([&](CDlgEditItemWallAction& dialog) {
    dialog.action = inHand;
    // The entries of objects are row numbers in the table, the first for the action's main object
    // and the second for its secondary one. Both are filled, yet only the message about the
    // secondary object is expected.
    dialog.table.Row(dialog.objects[0]).target = door;
    dialog.table.Row(dialog.objects[1]).target = bread;
    return EditDialogResult::Ok;
  });
  EXPECT_FALSE(Edit("lamp"));
  ExpectRefused({"New object (action \"ACTION_CREATE_NEW_IN_HAND\") secondary action object will "
                 "be ignored. Expecting no object."});
}

TEST_F(WallTableDialogsTest, SoundAndWallsetTitlesAndValues) {
  Answer<CDlgEditItemTable>([](CDlgEditItemTable& dialog) {
    Control(dialog, "Loop").checked = false;
    Control(dialog, "Scope").choice = 0;
    return EditDialogResult::Ok;
  });
  EXPECT_TRUE(Edit("drip"));
  EXPECT_TRUE(Has(Line("drip"), "SOUND=(SOUND_OTHER_BUZZ)\tLOOP=(FALSE)\tSCOPE=(DUNGEON)")) << Line("drip");
  Answer<CDlgEditItemTable>([](CDlgEditItemTable& dialog) {
    Control(dialog, "State").choice = 1;
    return EditDialogResult::Ok;
  });
  EXPECT_TRUE(Edit("moss"));
  EXPECT_TRUE(Has(Line("moss"), "WALLSET=(WALLSET_MOSS)")) << Line("moss");
  EXPECT_EQ(Record("moss").Wall()->inactive, 1);
  // The captions are gathered over both edits in the order the dialogs opened, each made of a
  // title, the item's identifier and its type in brackets.
  EXPECT_EQ(dialogs.captions, (std::vector<std::string>{"Edit Wall Item (Sound) - drip (WALLITEM_SOUND)",
                                                        "Edit Wall Item (Wallset) - moss (WALLITEM_WALLSET)"}));
}

}  // namespace
