// Tile Contents and the floor trigger dialog, driven through the scripted
// dialog runner.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "editor/core/itemdialogs/VyrEditDlgEdit.h"
#include "editor/core/itemdialogs/VyrEditDlgEditItemFloorTrigger.h"
#include "editor/core/tests/EditDialogsFixture.h"
#include "editor/textwriter/VyrTextWriter.h"
#include "module/tests/NewTestRecord.h"

namespace {

using Names = std::vector<std::string>;

// Drives the dialog that lists the items on a tile, and the dialog that edits a floor trigger, by
// calling their handlers directly. TileContentsTest supplies a level, a trigger type and a party
// type to operate it, and Open prepares the tile dialog for given coordinates. FloorTriggerTest
// adds a placed trigger and goes mostly through EditItem, whose result tells whether an OK was
// accepted. Nested dialogs run inside the call that opens them, so their answers are queued first;
// the results are then read from the tile's chain, the trigger's record or the saved module text.
class TileContentsTest : public EditDialogsFixture {
 protected:
  TileContentsTest() {
    AddLevel(20, 20);
    trigger = MakeObject(ObjectKindFloor, FlagFloorTrigger);
    trigger->uniqueId = Id("FLOORITEM_TRIGGER");
    party = MakeObject(ObjectKindOperatedBy);
    party->uniqueId = Id("PARTY");
  }

  CDlgEdit Open(int32_t x, int32_t y) {
    CDlgEdit dialog;
    dialog.data = data.get();
    dialog.module = module.get();
    dialog.x = x;
    dialog.y = y;
    dialog.level = 0;
    // Comes after the fields are set, since the rows are built from the tile they name.
    dialog.OnInitDialog();
    return dialog;
  }

  ObjectDefinition* trigger = nullptr;
  ObjectDefinition* party = nullptr;
};

TEST_F(TileContentsTest, AddPlacesByKindAndTile) {
  SetSolid(6, 6, 0, 1);
  ObjectDefinition* decoration = MakeObject(ObjectKindWall);
  ObjectDefinition* relay = MakeObject(ObjectKindWall, FlagRelay);
  ObjectDefinition* stone = MakeObject(ObjectKindStandard);
  CDlgEdit wall = Open(6, 6);
  // No wall dialog is built yet: each is cancelled and its item goes again.
  for (ObjectDefinition* object : {decoration, relay}) {
    PickObject(object);
    wall.OnButtonAdd();
  }
  EXPECT_TRUE(Chain(6, 6).empty());
  EXPECT_FALSE(wall.changed);

  // Positions are set before the dialog opens: seen through a trigger's.
  CDlgEdit open = Open(7, 7);
  PickObject(trigger);
  Answer<CDlgEditItemFloorTrigger>([this](CDlgEditItemFloorTrigger& dialog) {
    EXPECT_EQ(dialog.item->position, TilePositionCentre);
    // OK is refused for a trigger that nothing operates, so the party is needed for the new item
    // to stay.
    dialog.operatedBy = party;
    return EditDialogResult::Ok;
  });
  open.OnButtonAdd();
  ASSERT_EQ(open.rowCount, 1);
  EXPECT_TRUE(open.changed);
  EXPECT_EQ(open.currentRow, 0);
  EXPECT_EQ(dialogs.opened.back(), "CDlgEditItemFloorTrigger");
  (void)stone;
}

TEST_F(TileContentsTest, CancelInTheItemDialogFreesTheSlot) {
  const int16_t first = Place(trigger, 7, 7, 0, TilePositionCentre);
  CDlgEdit dialog = Open(7, 7);
  PickObject(trigger);
  dialog.OnButtonAdd();  // the trigger dialog gets no answer: cancelled
  EXPECT_EQ(Chain(7, 7), (std::vector<int16_t>{first}));
  EXPECT_EQ(dialog.rowCount, 1);
  EXPECT_FALSE(dialog.changed);
  int free = 0;
  for (int slot = 1; slot < ItemTableSize; ++slot) free += module->items[slot].object == -1 ? 1 : 0;
  // Slot 0 is not counted, which leaves ItemTableSize - 1 places. The first trigger takes one, so
  // ItemTableSize - 2 are free only if the cancelled item gave its slot back.
  EXPECT_EQ(free, ItemTableSize - 2);
}

TEST_F(TileContentsTest, MovesAndDeleteSelectTheRightRow) {
  ObjectDefinition* stone = MakeObject(ObjectKindStandard);
  // Three items of one type, so that their slot numbers alone show the order.
  const int16_t a = Place(stone, 8, 8);
  const int16_t b = Place(stone, 8, 8);
  const int16_t c = Place(stone, 8, 8);
  CDlgEdit dialog = Open(8, 8);
  EXPECT_FALSE(dialog.upEnabled);
  EXPECT_TRUE(dialog.downEnabled);
  dialog.OnItemchangedEditList(2);
  EXPECT_TRUE(dialog.upEnabled);
  EXPECT_FALSE(dialog.downEnabled);
  // Row 2 trades places with row 1, turning a, b, c into a, c, b, and the selection follows the
  // moved item to row 1.
  dialog.OnButtonUp();
  EXPECT_EQ(Chain(8, 8), (std::vector<int16_t>{a, c, b}));
  EXPECT_EQ(dialog.currentRow, 1);
  dialog.OnItemchangedEditList(2);
  // The last row goes, so the selection falls back to row 1, which is now the last.
  dialog.OnButtonDelete();
  EXPECT_EQ(Chain(8, 8), (std::vector<int16_t>{a, c}));
  EXPECT_EQ(dialog.currentRow, 1);
  EXPECT_TRUE(dialog.changed);
}

// Tests that need stored values attach a TriggerRecord to the placed item before they call
// EditItem.
class FloorTriggerTest : public TileContentsTest {
 protected:
  FloorTriggerTest() { item = Place(trigger, 7, 7, 0, TilePositionCentre); }
  int16_t item = 0;
};

TEST_F(FloorTriggerTest, AFreshTriggerOpensWithItsDefaultsAndNeedsAnOperator) {
  Answer<CDlgEditItemFloorTrigger>([](CDlgEditItemFloorTrigger& dialog) {
    EXPECT_EQ(dialog.direction, 4);
    EXPECT_EQ(dialog.onOver, 0);
    EXPECT_EQ(dialog.action, 0);
    EXPECT_EQ(dialog.probability, "100");
    EXPECT_EQ(dialog.delay, "0");
    EXPECT_EQ(dialog.targets.texts[0], "NULL");
    EXPECT_STREQ(dialog.targets.AddLabel(0), "A");
    // Together with the missing operator this breaks two rules, and a single OK reports both.
    dialog.probability = "101";
    return EditDialogResult::Ok;
  });
  EXPECT_FALSE(EditItem(item, 7, 7, 0, false));
  EXPECT_EQ(prompt.Texts(), (Names{"The probability of the trigger operating must be between 0 and 100.",
                                   "A trigger must be operated by something."}));
  EXPECT_EQ(prompt.shown[0].caption, "Edit Trigger");
  // The record is made only when an OK is accepted, so a refused one leaves the pointer null.
  EXPECT_EQ(module->items[item].Floor()->trigger, nullptr);
}

// What is refused or cancelled leaves the module as it was: its saved text
// is the same, byte for byte.
TEST_F(FloorTriggerTest, RefusedEditsSaveTheSameText) {
  ObjectDefinition* stone = MakeObject(ObjectKindStandard);
  const int16_t target = Place(stone, 8, 8);
  TriggerRecord* record = NewTestTrigger();
  record->operatedBy = static_cast<int16_t>(data->GetObjectNo(party));
  record->sound = -1;
  record->probability = 50;
  record->targets[0] = target;
  module->items[item].Floor()->trigger = record;
  const std::string before = SMTModuleText(*module);
  // Makes sure that the text carries the trigger's target; otherwise the comparisons below could
  // miss a change to the record.
  ASSERT_NE(before.find("TARGET"), std::string::npos);

  // OK refused for its probability, then Cancel.
  Answer<CDlgEditItemFloorTrigger>([](CDlgEditItemFloorTrigger& dialog) {
    dialog.probability = "101";
    // A valid entry next to the refused one: it would show in the saved text if fields were
    // written before the checks.
    dialog.delay = "30";
    return EditDialogResult::Ok;
  });
  EXPECT_FALSE(EditItem(item, 7, 7, 0, false));
  EXPECT_EQ(dialogs.refused, 1);
  EXPECT_EQ(SMTModuleText(*module), before);

  // An item added and cancelled in its dialog.
  CDlgEdit tile = Open(8, 8);
  PickObject(trigger);
  tile.OnButtonAdd();
  EXPECT_EQ(SMTModuleText(*module), before);

  // The trigger kept at the question, the delete cancelled.
  prompt.answers = {EditPromptAnswer::No, EditPromptAnswer::Cancel};
  // The stone on this tile is the trigger's first target, which is why the delete brings up the
  // warning about references.
  tile.OnButtonDelete();
  EXPECT_EQ(prompt.shown.back().text, "This item is referenced by others.\nDo you still wish to delete it?");
  EXPECT_FALSE(tile.changed);
  EXPECT_EQ(SMTModuleText(*module), before);
}

TEST_F(FloorTriggerTest, OkKeepsWhatTheDialogDoesNotShow) {
  // The record mixes values that have no control in the dialog, such as the count and the
  // condition, with shown ones that name nothing. The former must survive OK, while the latter are
  // replaced: sound 9999 becomes -1, and target 5 becomes 0.
  TriggerRecord* old = NewTestTrigger();
  old->operatedBy = static_cast<int16_t>(data->GetObjectNo(party));
  old->sound = 9999;  // outside the table: shown as none
  old->alterLocation = 1;
  old->count = 3;
  old->conditionKindA = OperandNumber;
  old->conditionValueA = 7;
  old->targets[1] = 5;  // a free slot
  old->targets[2] = item;
  old->direction = 9;  // no button
  module->items[item].Floor()->trigger = old;
  Answer<CDlgEditItemFloorTrigger>([this](CDlgEditItemFloorTrigger& dialog) {
    EXPECT_EQ(dialog.soundText, "NULL");
    EXPECT_EQ(dialog.targets.texts[1], "NULL");
    EXPECT_EQ(dialog.targets.targets[2], &module->items[item]);
    // A slot's button reads E once it holds a target and A while it is empty.
    EXPECT_STREQ(dialog.targets.AddLabel(2), "E");
    EXPECT_EQ(dialog.direction, -1);
    dialog.delay = "12";
    return EditDialogResult::Ok;
  });
  EXPECT_TRUE(EditItem(item, 7, 7, 0, false));
  const TriggerRecord* saved = module->items[item].Floor()->trigger;
  EXPECT_EQ(saved->delay, 12);
  EXPECT_EQ(saved->alterLocation, 1);
  EXPECT_EQ(saved->count, 3);
  EXPECT_EQ(saved->conditionValueA, 7);
  EXPECT_EQ(saved->sound, -1);
  // With no button chosen, 0 is written here, unlike a codes row of the field table, which keeps
  // its unknown value.
  EXPECT_EQ(saved->direction, 0);
  EXPECT_EQ(saved->targets[1], 0);
  EXPECT_EQ(saved->targets[2], item);
  EXPECT_TRUE(Marked(party->uniqueId));
}

TEST_F(FloorTriggerTest, ATargetIsPickedByLocationThenItem) {
  ObjectDefinition* stone = MakeObject(ObjectKindStandard);
  Place(stone, 9, 9);
  const int16_t second = Place(stone, 9, 9);
  Answer<CDlgEditItemFloorTrigger>([this](CDlgEditItemFloorTrigger& dialog) {
    // The pickers open within OnEditItemAdd, so their answers are queued from inside the trigger's
    // own answer, before that call.
    Answer<CDlgSelectLocation>([](CDlgSelectLocation& location) {
      EXPECT_EQ(location.x, 7);
      EXPECT_EQ(location.y, 7);
      // Clicks count from the first inner tile, which lies five tiles in from the edge, so (4, 4)
      // is tile (9, 9), where both stones lie.
      EXPECT_TRUE(location.OnTileClicked(4, 4));
      return EditDialogResult::Ok;
    });
    Answer<CDlgSelectItem>([](CDlgSelectItem& select) {
      EXPECT_EQ(select.rows.size(), 2u);
      select.OnItemchangedEditList(1);
      return EditDialogResult::Ok;
    });
    dialog.targets.OnEditItemAdd(3, *dialog.item);
    dialog.operatedBy = party;
    return EditDialogResult::Ok;
  });
  EXPECT_TRUE(EditItem(item, 7, 7, 0, false));
  EXPECT_EQ(module->items[item].Floor()->trigger->targets[3], second);
  EXPECT_EQ(dialogs.captions[0], "Edit Floor Item (Trigger)");
}

TEST_F(FloorTriggerTest, SelectLocationStaysOnInnerTiles) {
  // A border of five tiles on either side leaves 11 - 10 = 1 inner tile, (5, 5), so no arrow key
  // can move the mark.
  const uint8_t small = AddLevel(11, 11);
  CDlgSelectLocation location;
  location.level = small;
  location.OnInitDialog();
  EXPECT_FALSE(location.OnTileClicked(1, 0));
  EXPECT_TRUE(location.OnTileClicked(0, 0));
  EXPECT_EQ(location.x, 5);
  EXPECT_EQ(location.y, 5);
  for (int dx = -1; dx <= 1; ++dx) {
    // The step (0, 0) is also tried, but its result is left out of the check, as it moves nowhere.
    for (int dy = -1; dy <= 1; ++dy) EXPECT_FALSE(location.OnArrowKey(dx, dy) && (dx != 0 || dy != 0));
  }
}

}  // namespace
