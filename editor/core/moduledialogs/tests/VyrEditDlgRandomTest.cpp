// The Add Random dialogs on the sample dungeon: their rules, the list of
// types they pass and the doors' defaults.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "editor/core/VyrEditCommon.h"
#include "editor/core/app/VyrEditCommands.h"
#include "editor/core/checks/EditItemWalk.h"
#include "editor/core/moduledialogs/VyrEditDlgRandom.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "editor/core/tests/EditLoggedFindings.h"
#include "editor/core/tests/EditModuleDialogsFixture.h"

namespace {

using RandomDialogsTest = EditModuleDialogsTest;

// Goes from the identifier to the editor's object reference and from there to the record, the form
// in which the dialogs hold their types.
ObjectDefinition* TypeNamed(const char* id) { return EditObjectRecord(VyrEditCommon::GetObjectFromUniqueID(id)); }

// The weights are given as text, the way a user types them, so values outside the allowed range
// can be entered too.
void SetWeights(CDlgRandom& dialog, const char* rooms, const char* corridors, const char* deadEnds) {
  dialog.own.Field(dialog.rooms).text = rooms;
  dialog.own.Field(dialog.corridors).text = corridors;
  dialog.own.Field(dialog.deadEnds).text = deadEnds;
}

TEST_F(RandomDialogsTest, RulesAreShownInOrderAndRefusalsPlaceNothing) {
  const std::string before = Saved();
  // Each case pairs what is typed with the complete list of messages expected, in order. The
  // untouched first case also shows that the default total, weights and health pass their rules.
  const struct {
    std::function<void(CDlgRandom&)> type;
    std::vector<std::string> messages;
  } cases[] = {
      {[](CDlgRandom&) {}, {"At least one monster type must be specified."}},
      {[](CDlgRandom& dialog) { dialog.own.Field(dialog.total).text = "0"; },
       {"The total number of objects to add must be 1 or more.", "At least one monster type must be specified."}},
      {[](CDlgRandom& dialog) {
         // Each weight of 0 is allowed alone; it is all three together that are refused. A monster
         // type is given so that no second message appears.
         SetWeights(dialog, "0", "0", "0");
         dialog.types[0] = TypeNamed("MONSTER_BEETLE");
       },
       {"At least one location weighting must be 1 or more."}},
      {[](CDlgRandom& dialog) {
         // The rules set the order, not the fields: the -1 in the second field is reported before
         // the 256 in the first. Since 256 is above 0, the message about needing a weighting of 1
         // or more stays away.
         SetWeights(dialog, "256", "-1", "0");
         dialog.own.Field(dialog.health).text = "0";
         dialog.types[0] = TypeNamed("MONSTER_BEETLE");
       },
       {"The location weightings must each be 0 or more.", "The location weightings must each be 255 or less.",
        "The monsters must have a health of 1 or more."}},
  };
  for (const auto& test : cases) {
    // The prompts pile up over the cases, so the earlier ones are dropped before the next
    // comparison.
    prompt.shown.clear();
    Answer<CDlgRandom>([&test](CDlgRandom& dialog) {
      test.type(dialog);
      return EditDialogResult::Ok;
    });
    view->OnModuleDialog(EditCmdAddRandomMonsters);
    EXPECT_EQ(prompt.Texts(), test.messages);
    for (const auto& shown : prompt.shown) EXPECT_EQ(shown.caption, "Add Random Monsters");
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(view->modified, 0);
  }
}

TEST_F(RandomDialogsTest, SlotsTwoAndSevenPassTheirTypes) {
  ObjectDefinition* bread = TypeNamed("FOOD_BREAD");
  ObjectDefinition* torch = TypeNamed("MISC_TORCH");
  ASSERT_NE(bread, nullptr);
  ASSERT_NE(torch, nullptr);
  // The item entries in use before the command, so that the new ones can be told apart afterwards.
  // An entry counts as used when its object number is 0 or more, and entry 0 is passed over in
  // both loops.
  std::set<int16_t> before;
  for (int16_t item = 1; item < ItemTableSize; ++item) {
    if (view->module->items[item].object >= 0) before.insert(item);
  }
  Answer<CDlgRandom>([bread, torch](CDlgRandom& dialog) {
    EXPECT_EQ(dialog.Caption(), "Add Random Standard Items");
    EXPECT_EQ(dialog.own.Field(dialog.slots[0]).text, "NULL");
    // The slots count from 0 here, so these are the second and the seventh. The gaps before and
    // between them must not end the list early.
    dialog.types[1] = bread;
    dialog.types[6] = torch;
    dialog.own.Field(dialog.total).text = "12";
    return EditDialogResult::Ok;
  });
  view->OnModuleDialog(EditCmdAddRandomStandards);
  std::set<int16_t> kinds;
  int added = 0;
  for (int16_t item = 1; item < ItemTableSize; ++item) {
    if (view->module->items[item].object < 0 || before.count(item) != 0) continue;
    ++added;
    kinds.insert(view->module->items[item].object);
    EXPECT_EQ(view->module->items[item].level, 0);
  }
  EXPECT_EQ(added, 12);
  // Items store the number of their type rather than the record, so both records are turned into
  // numbers for the comparison.
  EXPECT_EQ(kinds, (std::set<int16_t>{view->module->data->GetObjectNo(bread), view->module->data->GetObjectNo(torch)}));
  EXPECT_EQ(view->modified, 1);
}

TEST_F(RandomDialogsTest, AnOperationsTextIsShownUnderItsCaptionAndTheDialogCloses) {
  Answer<CDlgRandom>([](CDlgRandom& dialog) {
    // A monster type among the floor items: the operation refuses the list.
    dialog.types[0] = TypeNamed("MONSTER_BEETLE");
    return EditDialogResult::Ok;
  });
  view->OnModuleDialog(EditCmdAddRandomFloors);
  // Asserted, because the checks after it read the first prompt.
  ASSERT_EQ(prompt.shown.size(), 1u);
  EXPECT_EQ(prompt.shown[0].text, "Objects must be of type floor");
  EXPECT_EQ(prompt.shown[0].caption, "Add Random Floors");
  EXPECT_EQ(prompt.shown[0].icon, EditPromptIcon::Error);
  EXPECT_EQ(dialogs.refused, 0);
  // The refusal comes from the operation after the dialog was accepted, so the module still counts
  // as modified. The dialog's own refusals, tested above, leave the count at 0.
  EXPECT_EQ(view->modified, 1);
}

TEST_F(RandomDialogsTest, DoorsStartWithTheirDefaultsAndNeedDoorAndFrame) {
  Answer<CDlgRandomDoors>([this](CDlgRandomDoors& dialog) {
    EXPECT_EQ(dialog.own.Field(dialog.door).text, "DOOR_WOODEN");
    EXPECT_EQ(dialog.own.Field(dialog.frame).text, "FLOORITEM_DOORFRAME");
    dialog.frameType = nullptr;
    // OnOK is called directly to see it refuse while the dialog is still open; the frame is then
    // put back so that the real Ok goes through.
    EXPECT_FALSE(dialog.OnOK());
    EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"The door and frame must be specified."}));
    dialog.frameType = TypeNamed("FLOORITEM_DOORFRAME");
    // Unlike the door and the frame, the button may be missing.
    dialog.buttonType = nullptr;
    return EditDialogResult::Ok;
  });
  const size_t doorsBefore = SavedLines("tower").size();
  view->OnModuleDialog(EditCmdAddRandomDoors);
  const std::vector<std::string> added = SavedLines("tower");
  // One door adds two lines to the saved text, one for the door itself and one for its frame.
  ASSERT_EQ(added.size(), doorsBefore + 2);
  bool door = false;
  bool frame = false;
  for (const std::string& line : added) {
    door = door || line.find("DOOR_WOODEN") != std::string::npos;
    frame = frame || line.find("FLOORITEM_DOORFRAME") != std::string::npos;
    EXPECT_EQ(line.find("DOORBUTTON"), std::string::npos);
  }
  EXPECT_TRUE(door && frame);
}

// Every object type each Add Random dialog can place, two of each: saved
// and reopened, the dungeon compiles without a critical error about any
// item the editor's Verify found no error with.
TEST_F(RandomDialogsTest, EveryTypePlacedReadsBackWithTheErrorsVerifyFinds) {
  const struct {
    ObjectKind kind;
    int32_t command;
  } roads[] = {{ObjectKindMonster, EditCmdAddRandomMonsters},
               {ObjectKindStandard, EditCmdAddRandomStandards},
               {ObjectKindFloor, EditCmdAddRandomFloors},
               {ObjectKindWall, EditCmdAddRandomWalls}};
  const VyrData& data = *view->data;
  std::set<std::string> placed;
  for (const auto& road : roads) {
    // Goes by record number and passes over the empty records, so every type of the matching kind
    // gets its turn.
    for (int32_t number = 0; number < data.objects.count; ++number) {
      ObjectDefinition* type = data.objects.records[number];
      if (type == nullptr || type->kind != road.kind) continue;
      Answer<CDlgRandom>([type](CDlgRandom& dialog) {
        dialog.types[0] = type;
        dialog.own.Field(dialog.total).text = "2";
        return EditDialogResult::Ok;
      });
      view->OnModuleDialog(road.command);
      // The part after << is evaluated only when the check fails, and then there is at least one
      // prompt, so reading the first one is within bounds.
      EXPECT_TRUE(prompt.shown.empty()) << EditUniqueIDText(type->uniqueId) << ": " << prompt.shown[0].text;
      // Without this, one refusal would make every later type fail as well.
      prompt.shown.clear();
      placed.insert(EditUniqueIDText(type->uniqueId));
    }
  }
  // The doors' frame and button are floor types, which need what the
  // floor road gives them.
  for (const char* button : {"FLOORITEM_TRIGGER", "FLOORITEM_TELEPORTER", "FLOORITEM_GENERATOR", "FLOORITEM_DAMAGER"}) {
    Answer<CDlgRandomDoors>([button](CDlgRandomDoors& dialog) {
      dialog.buttonType = TypeNamed(button);
      return EditDialogResult::Ok;
    });
    view->OnModuleDialog(EditCmdAddRandomDoors);
    EXPECT_TRUE(prompt.shown.empty()) << button << ": " << prompt.shown[0].text;
    prompt.shown.clear();
  }
  // Guards against a hollow pass: if the kinds matched few or no records, the comparison below
  // would have little to find.
  ASSERT_GT(placed.size(), 80u);

  view->OnLevelsVerify();
  // Collected before the file is reopened, while the module still holds Verify's findings.
  const std::multimap<std::string, std::string> verified = LoggedErrors(*view->module);
  const std::string saved = folder / "random.txt";
  // The file name that Save As will get in place of a user's choice.
  prompt.files = {saved};
  ASSERT_TRUE(view->SaveFileAs());
  Open(saved);
  const std::multimap<std::string, std::string> compiled = LoggedErrors(*view->module);
  // Each critical error counted by the compiler must also be in the log, otherwise the loop below
  // would miss it.
  EXPECT_EQ(view->module->compileCriticals, static_cast<int32_t>(compiled.size()));
  // The check runs one way and by identifier: each compile error needs some Verify error for the
  // same item, with no need for the same wording. Verify may report more than the compiler does.
  for (const auto& [identifier, text] : compiled) {
    EXPECT_NE(verified.count(identifier), 0u) << identifier << ": " << text << " (Verify found no error)";
  }
}

}  // namespace
