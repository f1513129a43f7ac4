// The field table on the item frame: one dialog of every kind of row over
// a floor item, shown, checked and written back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/core/itemdialogs/EditItemDialogTable.h"
#include "editor/core/itemdialogs/EditItemFieldTable.h"
#include "editor/core/pickers/VyrEditDlgSelectLocation.h"
#include "editor/core/pickers/VyrEditDlgSelectObject.h"
#include "editor/core/pickers/VyrEditDlgSelectText.h"
#include "editor/core/tests/EditDialogsFixture.h"

namespace {

using Names = std::vector<std::string>;

// A dialog over a floor item with a row of each kind and three rules: the
// first two go on, the third ends the checks.
const EditItemDialogRow sampleRow{
    ObjectKindFloor, {}, "SampleTable", 0, "Edit Sample", nullptr, EditItemPositions::None, false, nullptr};

// Exercises the field table behind the item dialogs through one small dialog opened over a single
// floor item. SampleTable builds its rows in the constructor and keeps the index each Add call
// returns; tests use that index to reach a row or its control. The fixture fills the item's record
// with awkward values, Open runs OnInitDialog to turn them into what the fields show, and the
// tests then alter fields or rows. OnOK converts the entries, runs the rules and writes to the
// same record in the module, so what it left is read from there.
class SampleTable : public CDlgEditItemTable {
 public:
  // The second base argument captions the message boxes, while "Edit Sample" in sampleRow captions
  // the dialog itself.
  explicit SampleTable(const EditItemDialogSetup& setup) : CDlgEditItemTable(setup, "Sample") {
    state = table.AddState("State", "Visible", "Invisible", EditItemField(&ItemRecord::Floor, &FloorItemData::inactive),
                           EditItemStore(&ItemRecord::Floor, &FloorItemData::inactive));
    // Labels and stored codes pair up by position: choice 0 stores 10 and choice 1 stores 7. A
    // stored code outside the list shows as choice -1 and survives OK untouched.
    codes = table.AddCodes("Type", {"Health", "Poison"}, {10, 7},
                           EditItemField(&ItemRecord::Floor, &FloorItemData::subState),
                           EditItemStore(&ItemRecord::Floor, &FloorItemData::subState));
    // The 10 is the scale between record and box: a stored 25 shows as 2, and an entered -3 is
    // stored as -30. The false lets negative entries through; the true on the health row refuses
    // them.
    damage = table.AddNumber("Damage", false, 10, EditItemField(&ItemRecord::Floor, &FloorItemData::strength),
                             EditItemStore(&ItemRecord::Floor, &FloorItemData::strength));
    health = table.AddNumber("Health", true, 10, EditItemField(&ItemRecord::Floor, &FloorItemData::generatorHealth),
                             EditItemStore(&ItemRecord::Floor, &FloorItemData::generatorHealth));
    // Exempts the value 1 from the scale in both directions. Without it a stored 1 would show as
    // 0, and an entered 1 would be stored as 10.
    table.Row(health).keepOne = true;
    loop = table.AddCheck("Loop", EditItemField(&ItemRecord::Floor, &FloorItemData::soundLoops),
                          EditItemStore(&ItemRecord::Floor, &FloorItemData::soundLoops));
    // Each box stands for one bit, the first for the lowest: a stored 5 ticks boxes 1 and 3, and
    // ticking box 2 as well gives 7.
    numbers = table.AddBits("Numbers", {"1", "2", "3"}, 3,
                            EditItemField(&ItemRecord::Floor, &FloorItemData::generatorNumbers),
                            EditItemStore(&ItemRecord::Floor, &FloorItemData::generatorNumbers));
    // The 5 is passed on as the mode of the object picker that this row opens.
    monster = table.AddReference("Monster", EditItemReferenceKind::Object, 5,
                                 EditItemField(&ItemRecord::Floor, &FloorItemData::linkedObject),
                                 EditItemStore(&ItemRecord::Floor, &FloorItemData::linkedObject));
    shop = table.AddReference("Shop", EditItemReferenceKind::Item, 0,
                              EditItemField(&ItemRecord::Floor, &FloorItemData::shop),
                              EditItemStore(&ItemRecord::Floor, &FloorItemData::shop));
    // The accessor returns a reference to the record's own pointer, so the table can replace the
    // string as well as read it. The 4 and 53 reach the text picker as its limits on lines and
    // characters.
    text = table.AddText("Text", 4, 53, [](ItemRecord& item) -> char*& { return item.Floor()->text; });
    discovery = table.AddText("Discovery", 4, 53, [](ItemRecord& item) -> char*& { return item.Floor()->discoveryText; });
    // An empty entry is written as a null pointer instead of an empty string.
    table.Row(discovery).emptyIsNone = true;
    place = table.AddTilePosition(allowed);
    // Each test states what must hold, and its message is shown when it returns false. The final
    // true lets the checks carry on after a failure, so one OK can report several problems.
    table.AddRule([this] { return table.Target(monster) != nullptr; }, "Choose a monster.", true);
    table.AddRule([this] { return table.Number(damage) <= 100; }, "Too much damage.", true);
    table.AddRule([this] { return !table.Text(text).empty(); }, "Enter a text.");
    // This rule holds whenever it runs, so its only effect is the count, which tells whether the
    // checks got this far.
    table.AddRule([this] { return ++lastRuleTests > 0; }, "Never shown.");
  }

  int32_t state, codes, damage, health, loop, numbers, monster, shop, text, discovery, place;
  int lastRuleTests = 0;
};

class EditItemFieldTableTest : public EditDialogsFixture {
 protected:
  EditItemFieldTableTest() {
    AddLevel(20, 20);
    floorType = MakeObject(ObjectKindFloor);
    monsterType = MakeObject(ObjectKindMonster);
    monsterType->uniqueId = Id("MONSTER_SAMPLE");
    item = Place(floorType, 5, 6);
    FloorItemData* floor = module->items[item].Floor();
    floor->inactive = 3;
    floor->subState = 11;  // no button
    floor->strength = 25;
    floor->generatorHealth = 1;
    floor->generatorNumbers = 5;
    floor->linkedObject = 9999;  // outside the catalogue
    // The item names itself as its shop, which gives the reference a valid target whose tile, (5,
    // 6), is known.
    floor->shop = item;
    module->items[item].position = TilePositionSoutheast;
    allowed[TilePositionCentre] = allowed[TilePositionSoutheast] = true;
  }

  // The dialog lives on the heap because its rules capture this: if it were copied or moved, they
  // would still point at the old object.
  std::unique_ptr<SampleTable> Open() {
    const EditItemDialogSetup setup{data.get(), module.get(), item, 5, 6, 0, allowed, &sampleRow};
    auto dialog = std::make_unique<SampleTable>(setup);
    dialog->OnInitDialog();
    return dialog;
  }
  // The offset reaches the further controls of a row that has several, such as offset 1 for the
  // second box of the numbers.
  EditField& Control(SampleTable& dialog, int32_t row, int32_t offset = 0) {
    return dialog.page.Field(dialog.table.Row(row).control + offset);
  }

  ObjectDefinition* floorType = nullptr;
  ObjectDefinition* monsterType = nullptr;
  int16_t item = 0;
  bool allowed[EditTilePositionCount] = {};
};

TEST_F(EditItemFieldTableTest, StoredValuesShowThroughTheirConversions) {
  auto dialog = Open();
  EXPECT_EQ(dialog->table.Choice(dialog->state), 1);
  EXPECT_EQ(dialog->table.Choice(dialog->codes), -1);
  EXPECT_EQ(Control(*dialog, dialog->damage).text, "2");
  EXPECT_EQ(Control(*dialog, dialog->health).text, "1");
  EXPECT_EQ((std::vector<bool>{dialog->table.Checked(dialog->numbers, 0), dialog->table.Checked(dialog->numbers, 1),
                               dialog->table.Checked(dialog->numbers, 2)}),
            (std::vector<bool>{true, false, true}));
  // The stored 9999 names no object, so the row shows as having none.
  EXPECT_EQ(Control(*dialog, dialog->monster).text, "NULL");
  EXPECT_EQ(dialog->table.Target(dialog->shop), &module->items[item]);
  EXPECT_EQ(Control(*dialog, dialog->text).text, "");
  // The picture of the tile, row by row: the south-east corner is last.
  const EditField& place = Control(*dialog, dialog->place);
  // Choices count the nine tile parts from 0, so the last corner is 8 and the centre 4. Those two
  // are also the enabled buttons, as the fixture allows no others.
  EXPECT_EQ(place.choice, 8);
  EXPECT_EQ(place.buttonsEnabled, (std::vector<bool>{false, false, false, false, true, false, false, false, true}));
  EXPECT_EQ(dialog->Caption(), "Edit Sample");
}

TEST_F(EditItemFieldTableTest, OkWritesEveryRowBack) {
  auto dialog = Open();
  // The rules demand a monster and a text, so both are set straight on their rows; without them OK
  // would write nothing.
  dialog->table.Row(dialog->monster).target = monsterType;
  Control(*dialog, dialog->state).choice = 0;
  Control(*dialog, dialog->damage).text = "-3";
  Control(*dialog, dialog->health).text = "7";
  Control(*dialog, dialog->loop).checked = true;
  Control(*dialog, dialog->numbers, 1).checked = true;
  Control(*dialog, dialog->place).choice = 4;
  dialog->table.Row(dialog->text).text = "A text";
  ASSERT_TRUE(dialog->OnOK());
  const FloorItemData* floor = module->items[item].Floor();
  EXPECT_EQ(floor->inactive, 0);
  EXPECT_EQ(floor->subState, 11);  // no button chosen: kept
  EXPECT_EQ(floor->strength, -30);
  EXPECT_EQ(floor->generatorHealth, 70);
  EXPECT_EQ(floor->soundLoops, 1);
  EXPECT_EQ(floor->generatorNumbers, 7);
  EXPECT_EQ(floor->linkedObject, data->GetObjectNo(monsterType));
  EXPECT_EQ(floor->shop, item);
  EXPECT_STREQ(floor->text, "A text");
  EXPECT_EQ(floor->discoveryText, nullptr);  // empty stays none
  EXPECT_EQ(module->items[item].position, TilePositionCentre);
  EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(EditItemFieldTableTest, AnEnteredOneStaysOneAndOtherCodesAreStored) {
  // This has to be stored before Open, since the boxes are filled from the record when the dialog
  // is initialised.
  module->items[item].Floor()->generatorHealth = 55;
  auto dialog = Open();
  EXPECT_EQ(Control(*dialog, dialog->health).text, "5");
  dialog->table.Row(dialog->monster).target = monsterType;
  dialog->table.Row(dialog->text).text = "x";
  Control(*dialog, dialog->codes).choice = 1;
  Control(*dialog, dialog->health).text = "1";
  ASSERT_TRUE(dialog->OnOK());
  EXPECT_EQ(module->items[item].Floor()->generatorHealth, 1);
  EXPECT_EQ(module->items[item].Floor()->subState, 7);
}

TEST_F(EditItemFieldTableTest, RulesShowTheirMessagesInOrderAndWriteNothing) {
  auto dialog = Open();
  Control(*dialog, dialog->damage).text = "101";
  // A valid change beside the bad ones: it would reach the record if OK wrote any row before the
  // rules had passed.
  Control(*dialog, dialog->state).choice = 0;
  EXPECT_FALSE(dialog->OnOK());
  EXPECT_EQ(prompt.Texts(), (Names{"Choose a monster.", "Too much damage.", "Enter a text."}));
  EXPECT_EQ(dialog->lastRuleTests, 0);  // the third rule ended the checks
  EXPECT_EQ(prompt.shown[0].caption, "Sample");
  EXPECT_EQ(prompt.shown[0].icon, EditPromptIcon::Warning);
  EXPECT_EQ(module->items[item].Floor()->inactive, 3);
  EXPECT_EQ(module->items[item].Floor()->strength, 25);
}

TEST_F(EditItemFieldTableTest, ABadNumberIsRefusedBeforeTheRules) {
  auto dialog = Open();
  Control(*dialog, dialog->health).text = "-1";
  EXPECT_FALSE(dialog->OnOK());
  // The monster and the text are missing too, yet neither is reported: the number check ends OK
  // before a rule is tried.
  EXPECT_EQ(prompt.Texts(), (Names{"Please enter a positive integer."}));
}

TEST_F(EditItemFieldTableTest, PickersChangeTheirRowOnlyWhenConfirmed) {
  auto dialog = Open();
  Answer<CDlgSelectObject>([this](CDlgSelectObject& picker) {
    EXPECT_EQ(picker.mode, 5);
    picker.choice = monsterType;
    return EditDialogResult::Ok;
  });
  int changes = 0;
  dialog->table.afterChange = [&changes] { ++changes; };
  // Calling the control's changed callback opens the picker just as Pick does for the later rows,
  // so the answer has to be queued beforehand.
  dialog->page.Field(dialog->table.Row(dialog->monster).control).changed();
  EXPECT_EQ(dialog->table.Target(dialog->monster), monsterType);
  EXPECT_EQ(Control(*dialog, dialog->monster).text, "MONSTER_SAMPLE");
  EXPECT_EQ(changes, 1);

  Answer<CDlgSelectText>([](CDlgSelectText& picker) {
    EXPECT_EQ(picker.maxLines, 4u);
    EXPECT_EQ(picker.maxChars, 53);
    picker.lines[0] = "Hello";
    return EditDialogResult::Ok;
  });
  dialog->table.Pick(dialog->text);
  EXPECT_EQ(dialog->table.Text(dialog->text), "Hello");
  EXPECT_EQ(Control(*dialog, dialog->text).text, "Hello");

  // The item picker starts at the shown item's tile; cancelled, the row stays.
  Answer<CDlgSelectLocation>([](CDlgSelectLocation& location) {
    EXPECT_EQ(location.x, 5);
    EXPECT_EQ(location.y, 6);
    return EditDialogResult::Cancel;
  });
  dialog->table.Pick(dialog->shop);
  EXPECT_EQ(dialog->table.Target(dialog->shop), &module->items[item]);
}

}  // namespace
