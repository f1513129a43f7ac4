// The object type editors: the pages of each kind, the conversion events,
// the name and page rules, and how each page writes the record.
#include <gtest/gtest.h>

#include "editor/core/pickers/VyrEditDlgSelectAction.h"
#include "editor/core/pickers/VyrEditDlgSelectBitmap.h"
#include "editor/core/objecttypes/tests/NewObjectsFixture.h"

namespace {

using Strings = std::vector<std::string>;

class NewObjectEditorTest : public NewObjectsFixture {};

// Guards the order as well as the set of pages, since later tests reach a conversion page by its
// index.
TEST_F(NewObjectEditorTest, EachKindHasItsPagesAndConversionEvents) {
  struct Case {
    ObjectKind kind;
    Strings tabs;
    Strings events;
  };
  // Captions are compared exactly, so the blanks around them count.
  const Strings clicks = {"  Click 1  ", "  Click 2  ", "  Click 3  ", "  Click 4  ",
                          "  Click 5  ", "  Click 6  ", "  Click 7  ", "  Click 8  "};
  Strings monsterEvents = {"  Death  "};
  monsterEvents.insert(monsterEvents.end(), clicks.begin(), clicks.end());
  Strings floorEvents = {"  Destroy  "};
  floorEvents.insert(floorEvents.end(), clicks.begin(), clicks.end());
  const Case cases[] = {
      {ObjectKindDoor, {"Icons", "Bitmaps", "Sounds", "Convert", "Other"}, {"  Bash  ", "  Fire  "}},
      {ObjectKindMonster, {"Icons", "Bitmaps", "Sounds", "Stats", "Body", "Convert", "Other"}, monsterEvents},
      {ObjectKindFloor,
       {"Icons", "Bitmaps", "  Bitmaps (North)  ", "  Bitmaps (East)  ", "  Bitmaps (South)  ", "  Bitmaps (West)  ",
        "Convert", "Other"},
       floorEvents},
      {ObjectKindWall, {"Icons", "Bitmaps", "Convert", "Other"}, clicks},
      {ObjectKindStandard, {"Icons", "Bitmaps", "Usage", "Bonuses", "Shape", "Convert", "Other"}, {}},
      {ObjectKindSpell, {"Icons", "Bitmaps", "Convert"}, {"  Explode  "}},
      {ObjectKindCloud, {"Icons", "Bitmaps"}, {}},
  };
  for (const Case& c : cases) {
    ObjectDefinition* base = MakeObject(c.kind);
    // Each kind gets an ID of its own, because the loop adds all these types to one catalogue.
    base->uniqueId = Id(("BASE_" + std::to_string(c.kind)).c_str());
    // The null ID makes a record as Clone would; each round refills the one record of the fixture.
    CDlgNewObject editor(*NewObjectKindOf(c.kind), Record(base, nullptr));
    EXPECT_EQ(Captions(editor.pages), c.tabs) << c.kind;
    // A standard object has 15 conversion events, of which the count and the ninth caption are
    // checked; its empty list in the table is not compared.
    if (c.kind == ObjectKindStandard) {
      EXPECT_EQ(Captions(Convert(editor).events).size(), 15u);
      // A cloud has no Convert page, so Convert would report a failure for it.
      EXPECT_EQ(Captions(Convert(editor).events)[8], "  Rust  ");
    } else if (c.kind != ObjectKindCloud) {
      EXPECT_EQ(Captions(Convert(editor).events), c.events) << c.kind;
    }
  }
}

TEST_F(NewObjectEditorTest, TitleNamesTheTypeOrANewOne) {
  CDlgNewObject fresh(*NewObjectKindOf(ObjectKindDoor), Record(door, nullptr));
  EXPECT_EQ(fresh.Caption(), "Edit Door Object - <New Object>");
  // Both editors refer to the same record, so the title of the first has to be read before this
  // call refills it.
  CDlgNewObject known(*NewObjectKindOf(ObjectKindDoor), Record(door, "DOOR_IRON"));
  EXPECT_EQ(known.Caption(), "Edit Door Object - DOOR_IRON");
}

// Changes the name and one page, then checks both the written values and those that no control was
// used for.
TEST_F(NewObjectEditorTest, OkWritesNameAndEveryPageOnceAllChecksPass) {
  ModuleObjectRecord& edited = Record(door, "DOOR_IRON");
  const EditDialogResult result = Edit(edited, [](CDlgNewObject& editor) {
    // The record is called DOOR_IRON, but this field shows the type it was cloned from.
    EXPECT_EQ(editor.own.Field(editor.clones).text, "DOOR_WOODEN");
    EXPECT_EQ(editor.own.Field(editor.displayName).text, "Wooden door");
    editor.own.Field(editor.displayName).text = "Iron door";
    Control(Page(editor, "Other"), "Bash:").text = "40";
    Control(Page(editor, "Bitmaps"), "Front:").text = "typed";  // a reference box is only shown, never read
  });
  EXPECT_EQ(result, EditDialogResult::Ok);
  EXPECT_STREQ(edited.definition.name, "Iron door");
  // The fixture's door has 100 here, so 40 can only come from the box.
  EXPECT_EQ(edited.definition.bashStrength, 40);
  // Hacked (255) and the fire strength went through untouched.
  EXPECT_EQ(edited.definition.doorDefaultState, 255);
  EXPECT_EQ(edited.definition.fireStrength, 50);
}

// One bad name and two bad conversions must all be reported in one OK, and the valid change of
// style must not be written either.
TEST_F(NewObjectEditorTest, RefusedPagesWriteNothingAndShowEveryMessageNameFirst) {
  ActionDefinition* open = data->CreateNewAction(Id("ACTION_OPEN"));
  // This flag makes the action need an object to act on, which neither conversion below has.
  open->flags[ActionFlagDoorWallFloorPrimary] = 1;
  ModuleObjectRecord& edited = Record(door, "DOOR_IRON");
  // A new action goes to the end of the table, so count - 1 is its number.
  edited.definition.conversions[ConvertBash].action = static_cast<int16_t>(data->actions.count - 1);
  edited.definition.conversions[ConvertFire].action = static_cast<int16_t>(data->actions.count - 1);
  // The copy shares the record's text pointers, so only its plain values may be compared after the
  // edit.
  const ObjectDefinition before = edited.definition;
  const EditDialogResult result = Edit(edited, [](CDlgNewObject& editor) {
    editor.own.Field(editor.displayName).text = "";
    // A valid change on a page of its own shows that one refused page holds back all the others.
    Control(Page(editor, "Other"), "Opening Style").choice = 7;
  });
  EXPECT_EQ(result, EditDialogResult::Cancel);
  const std::vector<std::string> texts = prompt.Texts();
  // One message for the name, one for Bash and one for Fire; the last two have the same text
  // because both events use the same action.
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0], "Please enter a name for this object.");
  EXPECT_EQ(prompt.shown[0].caption, "Edit Door");
  EXPECT_NE(texts[1].find("New object (action \"ACTION_OPEN\") must have a primary action object"), std::string::npos)
      << texts[1];
  EXPECT_EQ(texts[2], texts[1]);
  EXPECT_EQ(prompt.shown[1].caption, "Edit Object");
  EXPECT_EQ(edited.definition.style, before.style);
  EXPECT_STREQ(edited.definition.name, "Wooden door");
}

// The editor stays open through three presses of OK: refused, accepted with another action, and
// accepted with none.
TEST_F(NewObjectEditorTest, ActionChosenOnOnePageIsCheckedAndWrittenThere) {
  ActionDefinition* open = data->CreateNewAction(Id("ACTION_OPEN"));
  open->flags[ActionFlagWallItem] = 1;
  // The two actions differ in this flag alone, so changing from ACTION_OPEN to ACTION_SHOUT is
  // what lets the second OK pass.
  open->flags[ActionFlagDoorWallFloorPrimary] = 1;
  ActionDefinition* shout = data->CreateNewAction(Id("ACTION_SHOUT"));
  shout->flags[ActionFlagWallItem] = 1;
  ModuleObjectRecord& edited = Record(door, "DOOR_IRON");
  edited.definition.conversions[ConvertFire].action = data->GetActionNo(open);
  edited.definition.conversions[ConvertFire].strength = 7;
  // Bash gets a new object but no action, to show that work on the Fire page leaves the Bash page
  // alone.
  edited.definition.conversions[ConvertBash].newObject = Number(key);
  utilTrackedPtr<CDlgNewObject> editor = Open(edited);
  // Fire is the second event of a door, after Bash.
  EditFormPage& fire = *Convert(*editor).events.pages[1];
  EXPECT_EQ(Control(fire, "Action:").text, "ACTION_OPEN");
  // Refused because ACTION_OPEN needs an object and the Fire conversion has none.
  EXPECT_FALSE(editor->OnOK());
  Pick("ACTION_SHOUT");
  // Calls the handler that the control runs when used; it opens the picker that Pick has an answer
  // for.
  Control(fire, "Action:").changed();
  EXPECT_EQ(Control(fire, "Action:").text, "ACTION_SHOUT");
  EXPECT_TRUE(editor->OnOK());
  EXPECT_EQ(edited.definition.conversions[ConvertFire].action, data->GetActionNo(shout));
  // Only the action was replaced, so the strength set above must still be there.
  EXPECT_EQ(edited.definition.conversions[ConvertFire].strength, 7);
  EXPECT_EQ(edited.definition.conversions[ConvertBash].newObject, Number(key));
  EXPECT_EQ(edited.definition.conversions[ConvertBash].action, -1);

  // The action picker has no null line: OK on a section line clears it.
  Answer<CDlgSelectAction>([](CDlgSelectAction& picker) {
    CDlgSelectPage& wall = picker.Sheet()->pages[SelectActionWall];
    EXPECT_EQ(wall.FindPrefix(SelectLineNull), -1);
    wall.OnSelchangeList(0);
    EXPECT_EQ(picker.choice, nullptr);
    return EditDialogResult::Ok;
  });
  Control(fire, "Action:").changed();
  EXPECT_EQ(Control(fire, "Action:").text, "NULL");
  // No action needs no object, so this OK passes and writes -1.
  EXPECT_TRUE(editor->OnOK());
  EXPECT_EQ(edited.definition.conversions[ConvertFire].action, -1);
}

TEST_F(NewObjectEditorTest, DoorStrengthsAreWholePercentages) {
  struct Case {
    const char* bash;
    bool accepted;
    const char* message;
  };
  // There are two messages: a number above 100 gets the range, while a negative number or plain
  // text gets the one about positive integers. 100 itself is still accepted.
  const Case cases[] = {
      {"100", true, nullptr},
      {"101", false, "Please enter an integer between 0 and 100."},
      {"300", false, "Please enter an integer between 0 and 100."},
      {"-1", false, "Please enter a positive integer."},
      {"abc", false, "Please enter a positive integer."},
  };
  for (const Case& c : cases) {
    // The messages are counted for each case, so those of the case before must go.
    prompt.shown.clear();
    ModuleObjectRecord& edited = Record(door, "DOOR_IRON");
    // Neither the 100 of the fixture's door nor a typed value, so 30 afterwards proves that
    // nothing was written.
    edited.definition.bashStrength = 30;
    const EditDialogResult result =
        Edit(edited, [&c](CDlgNewObject& editor) { Control(Page(editor, "Other"), "Bash:").text = c.bash; });
    EXPECT_EQ(result == EditDialogResult::Ok, c.accepted) << c.bash;
    if (c.accepted) {
      EXPECT_EQ(edited.definition.bashStrength, 100);
    } else {
      EXPECT_EQ(edited.definition.bashStrength, 30) << c.bash;
      ASSERT_EQ(prompt.Texts().size(), 1u) << c.bash;
      EXPECT_EQ(prompt.Texts()[0], c.message);
    }
  }
}

// A value that no button stands for shows as choice -1, and OK must then leave the record's value
// alone and not write -1.
TEST_F(NewObjectEditorTest, DoorStateOutsideItsButtonsIsKept) {
  ModuleObjectRecord& edited = Record(door, "DOOR_IRON");
  edited.definition.doorDefaultState = 3;
  edited.definition.shape = 0;
  Edit(edited, [](CDlgNewObject& editor) {
    EditFormPage& other = Page(editor, "Other");
    EXPECT_EQ(Control(other, "Default State").choice, -1);
    // The box works the other way round from the stored value: shape 0 shows it checked, and
    // clearing it writes 1.
    EXPECT_TRUE(Control(other, "Blocks Missiles").checked);
    Control(other, "Blocks Missiles").checked = false;
    Control(other, "Opening Style").choice = 7;
  });
  EXPECT_EQ(edited.definition.doorDefaultState, 3);
  EXPECT_EQ(edited.definition.shape, 1);
  EXPECT_EQ(edited.definition.style, 7);
}

// Three edits of one record; the first two are refused and write nothing, so the third still
// starts from the values set here.
TEST_F(NewObjectEditorTest, MonsterStatsAndBodyRules) {
  ModuleObjectRecord& edited = Record(monster, "MONSTER_BIG_RAT");
  // Stored in tenths but shown whole: 1005 appears as 100, and OK writes 100 back as 1000, so the
  // last 5 is lost even though the box was not touched.
  edited.definition.defaultStrength = 1005;
  // Three per tile has no button, so it must come through the edit unchanged.
  edited.definition.numberPerTile = 3;
  edited.definition.height = 2;
  // Damage out of range: one message for the page.
  EXPECT_EQ(Edit(edited,
                 [](CDlgNewObject& editor) {
                   // Two boxes of the page are wrong, one above and one below the range, yet a
                   // single message is expected.
                   Control(Page(editor, "Stats"), "Blunt:").text = "10000";
                   Control(Page(editor, "Stats"), "Sharp:").text = "-1";
                 }),
            EditDialogResult::Cancel);
  EXPECT_EQ(prompt.Texts(), Strings{"Damaged by values must be between 0 and 9999."});
  EXPECT_EQ(prompt.shown[0].caption, "Edit Monster Stats");
  // Both body rules at once.
  prompt.shown.clear();
  EXPECT_EQ(Edit(edited,
                 [](CDlgNewObject& editor) {
                   // -1 and -2 break both rules, being negative and having a minimum above the
                   // maximum; unlike the damage values, each rule gives its own message.
                   Control(Page(editor, "Body"), "Minimum:").text = "-1";
                   Control(Page(editor, "Body"), "Maximum:").text = "-2";
                 }),
            EditDialogResult::Cancel);
  EXPECT_EQ(prompt.Texts(), (Strings{"Minimum and maximum values must be greater than or equal to zero.",
                                     "Minimum value must be less than or equal to maximum value."}));
  EXPECT_EQ(prompt.shown[1].caption, "Edit Monster Body");
  // Health in tenths; a per-tile count without a button is kept.
  prompt.shown.clear();
  EXPECT_EQ(Edit(edited,
                 [](CDlgNewObject& editor) {
                   EditFormPage& stats = Page(editor, "Stats");
                   EXPECT_EQ(Control(stats, "Health:").text, "100");
                   EXPECT_EQ(Control(stats, "Maximum monsters of this type per tile").choice, -1);
                   EXPECT_EQ(Control(stats, "Body height").choice, 2);
                   // 9999 is the highest damage value accepted, one below the 10000 refused
                   // before.
                   Control(stats, "Blunt:").text = "9999";
                   Control(Page(editor, "Body"), "Maximum:").text = "3";
                 }),
            EditDialogResult::Ok);
  EXPECT_EQ(edited.definition.defaultStrength, 1000);
  EXPECT_EQ(edited.definition.numberPerTile, 3);
  EXPECT_EQ(edited.definition.damageFactors[0], 9999);
  EXPECT_EQ(edited.definition.bodyMaximum, 3);
}

// Weights are typed in kilograms and stored in tenths, and the Shape page normalises some values
// while it writes them.
TEST_F(NewObjectEditorTest, StandardWeightShapeAndContainer) {
  struct Case {
    const char* kilograms;
    int32_t tenths;
  };
  // Less than a tenth is cut off, so 0.05 gives 0; 2.3 has no exact binary form and must still
  // give 23; a negative weight is accepted.
  for (const Case& c : {Case{"2.5", 25}, Case{"0.05", 0}, Case{"2.3", 23}, Case{"-1.2", -12}}) {
    ModuleObjectRecord& edited = Record(key, "MISC_KEY_GOLD");
    // The additional bit 0x20 does not survive OK: the shape is written anew and only ShapeNeck
    // remains.
    edited.definition.shape = ShapeNeck | 0x20;
    edited.definition.size = 0;
    Edit(edited, [&c](CDlgNewObject& editor) {
      Control(Page(editor, "Other"), "Kgs:").text = c.kilograms;
      Control(Page(editor, "Shape"), "Object Can Contain Other Objects?").choice = 8;  // Rocks
    });
    EXPECT_EQ(edited.definition.weight, c.tenths) << c.kilograms;
    // The stored kind is one more than the index of the button, so choice 8 becomes 9.
    EXPECT_EQ(edited.definition.containerKind, 9);
    // The size was set to 0 before the edit and comes back as 1.
    EXPECT_EQ(edited.definition.size, 1);
    EXPECT_EQ(edited.definition.shape, ShapeNeck);
  }
  ModuleObjectRecord& edited = Record(key, "MISC_KEY_GOLD");
  // 7 tenths show as 0.7, which checks the way from the record to the box.
  edited.definition.weight = 7;
  EXPECT_EQ(Edit(edited, [](CDlgNewObject& editor) {
              EXPECT_EQ(Control(Page(editor, "Other"), "Kgs:").text, "0.7");
              Control(Page(editor, "Other"), "Kgs:").text = "heavy";
            }),
            EditDialogResult::Cancel);
  EXPECT_EQ(prompt.Texts().back(), "Please enter a number.");
  // The refused text leaves the old weight and does not turn it into 0.
  EXPECT_EQ(edited.definition.weight, 7);
}

// The four facings have pages of their own over separate arrays, so a picture chosen on one page
// must change a single cell of the whole table.
TEST_F(NewObjectEditorTest, FloorFacingPageWritesOnlyItsFacing) {
  ObjectDefinition* floor = Named("FLOOR_PAD", ObjectKindFloor, "Pad");
  BitmapDefinition* picture = Bitmap(Picture(8, 8, red), "PAD_EAST");
  picture->slotCount = 1;
  ModuleObjectRecord& edited = Record(floor, "FLOOR_PAD_RED");
  const ObjectDefinition before = edited.definition;
  utilTrackedPtr<CDlgNewObject> editor = Open(edited);
  Pick("PAD_EAST");
  EditFormPage& east = Page(*editor, "  Bitmaps (East)  ");
  Control(east, "Front 1:").changed();
  EXPECT_EQ(Control(east, "Front 1:").text, "PAD_EAST");
  ASSERT_TRUE(editor->OnOK());
  // The slot depends on facing and view together; row 1 of the table is the one for the East page.
  const int slot = FloorViewSlots[1][FloorViewFront];
  EXPECT_EQ(edited.definition.bitmaps[BitmapsEast][slot], Number(picture));
  for (int array = 0; array < ObjectBitmapArrayCount; ++array) {
    for (int n = 0; n < ObjectBitmapCount; ++n) {
      // The one cell that was meant to change is left out, and every other cell is compared with
      // the copy made before the edit.
      if (array == BitmapsEast && n == slot) continue;
      EXPECT_EQ(edited.definition.bitmaps[array][n], before.bitmaps[array][n]) << array << " " << n;
    }
  }
}

TEST_F(NewObjectEditorTest, WallMirrorTypeWithoutButtonIsKept) {
  ObjectDefinition* wall = Named("WALL_MIRROR", ObjectKindWall, "Mirror");
  wall->style = 7;
  ModuleObjectRecord& edited = Record(wall, "WALL_MIRROR_DARK");
  // The edit touches nothing, so an unmatched style shows as -1 and OK must keep the 7.
  EXPECT_EQ(Edit(edited, [](CDlgNewObject& editor) { EXPECT_EQ(Control(Page(editor, "Other"), "Mirror Type").choice, -1); }),
            EditDialogResult::Ok);
  EXPECT_EQ(edited.definition.style, 7);
}

TEST_F(NewObjectEditorTest, CloudHazeSetToNoneWritesNoneAndKeepsTheOthers) {
  ObjectDefinition* cloud = Named("CLOUD_FOG", ObjectKindCloud, "Fog");
  // Four different pictures, so a value written to the wrong slot would show.
  for (int slot = 0; slot < 4; ++slot) {
    BitmapDefinition* view = Bitmap(Picture(8, 8, blue), ("FOG_" + std::to_string(slot)).c_str());
    view->slotCount = 1;
    cloud->bitmaps[BitmapsMain][slot] = Number(view);
  }
  ModuleObjectRecord& edited = Record(cloud, "CLOUD_SMOG");
  const ObjectDefinition before = edited.definition;
  utilTrackedPtr<CDlgNewObject> editor = Open(edited);
  Answer<CDlgSelectBitmap>([](CDlgSelectBitmap& picker) {
    EXPECT_EQ(picker.mode, 3);
    EXPECT_TRUE(picker.Choose("--- NULL ---"));
    return EditDialogResult::Ok;
  });
  Control(Page(*editor, "Bitmaps"), "Haze 2:").changed();
  ASSERT_TRUE(editor->OnOK());
  // -1 stands for no bitmap; a 0 here would be read as a bitmap number.
  EXPECT_EQ(edited.definition.bitmaps[BitmapsMain][2], -1);
  for (int slot : {0, 1, 3}) EXPECT_EQ(edited.definition.bitmaps[BitmapsMain][slot], before.bitmaps[BitmapsMain][slot]);
}

}  // namespace
