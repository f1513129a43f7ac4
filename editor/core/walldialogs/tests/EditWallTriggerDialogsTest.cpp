// The wall item, relay, counter and mirror dialogs over a dungeon text:
// what they show, what a refused OK leaves (the saved text as it was) and
// what an accepted one writes into the saved [Items] line, also of the
// trigger fields they do not show.
#include <gtest/gtest.h>

#include "editor/core/checks/EditErrorLog.h"
#include "editor/core/walldialogs/VyrEditDlgEditItemWall.h"
#include "editor/core/walldialogs/VyrEditDlgEditItemWallCounter.h"
#include "editor/core/walldialogs/VyrEditDlgEditItemWallMirror.h"
#include "editor/core/walldialogs/VyrEditDlgEditItemWallRelay.h"
#include "editor/core/pickers/VyrEditDlgSelectCharacter.h"
#include "editor/core/walldialogs/tests/EditWallDialogsFixture.h"
#include "support/utilFormat.h"

namespace {

using Texts = std::vector<std::string>;
using WallItemTest = EditWallDialogsFixture;

// "Item Is A Trigger?" cleared and checked again: the references' "..."
// buttons follow it, their read-only boxes stay enabled with what they
// show.
template <typename Dialog>
void ExpectTheSwitchLeavesTheReferenceBoxes(Dialog& dialog, const Texts& rows) {
  EditFormPage& page = dialog.page;
  EditField& trigger = page.Field(page.FindField("Item Is A Trigger?"));
  Texts shown;
  // The texts are taken before the box is touched, so that both passes below compare with what the
  // dialog showed when it opened.
  for (const std::string& row : rows) shown.push_back(page.Field(page.FindField(row)).text);
  for (bool checked : {false, true}) {
    trigger.checked = checked;
    // Setting checked only changes the field's value. The handler has to be called by hand for the
    // dialog to react as it does to a click and update the buttons.
    trigger.changed();
    for (size_t n = 0; n < rows.size(); ++n) {
      const EditField& reference = page.Field(page.FindField(rows[n]));
      EXPECT_TRUE(reference.enabled) << rows[n] << (checked ? " checked" : " cleared");
      EXPECT_EQ(reference.pickEnabled, checked) << rows[n];
      EXPECT_EQ(reference.text, shown[n]) << rows[n];
    }
  }
}

TEST_F(WallItemTest, TheTriggerSwitchGreysOnlyTheReferencesButtons) {
  // Cancel makes Edit return false, and after both dialogs the text must be what it was: switching
  // the box back and forth changes nothing stored. The mirror is checked for Sound alone, as its
  // dialog has no Operated By.
  Answer<CDlgEditItemWall>([](CDlgEditItemWall& dialog) {
    ExpectTheSwitchLeavesTheReferenceBoxes(dialog, {"Operated By", "Sound"});
    EXPECT_EQ(dialog.trigger.operatedByText, "PARTY");
    return EditDialogResult::Cancel;
  });
  EXPECT_FALSE(Edit("lever"));
  Answer<CDlgEditItemWallMirror>([](CDlgEditItemWallMirror& dialog) {
    ExpectTheSwitchLeavesTheReferenceBoxes(dialog, {"Sound"});
    return EditDialogResult::Cancel;
  });
  EXPECT_FALSE(Edit("mirror"));
  EXPECT_EQ(Text(), saved);
}

TEST_F(WallItemTest, WithoutATriggerOnlyPositionAndStateAreWritten) {
  Answer<CDlgEditItemWall>([this](CDlgEditItemWall& dialog) {
    EXPECT_EQ(dialogs.captions.back(), "Edit Wall Item - alcove (WALLITEM_ALCOVE)");
    EXPECT_FALSE(dialog.isTrigger);
    EXPECT_EQ(dialog.state, 1);
    // An item without a trigger still fills the trigger controls with starting values, a
    // probability of 100, a delay of 0 and no action, while both buttons of each target row stay
    // off.
    EXPECT_EQ(dialog.trigger.probability, "100");
    EXPECT_EQ(dialog.trigger.delay, "0");
    EXPECT_EQ(dialog.trigger.action, TriggerNull);
    for (int row = 0; row < TriggerTargetCount; ++row)
      EXPECT_FALSE(dialog.AddEnabled(row) || dialog.DeleteEnabled(row));
    EXPECT_FALSE(dialog.allowed[TilePositionNorthwest]);
    EXPECT_TRUE(dialog.allowed[TilePositionEast]);
    dialog.position = TilePositionEast;
    dialog.state = 0;
    dialog.trigger.probability = "500";  // not checked while the item is no trigger
    // Like the probability, this is set on the dialog's trigger while the item is none. The whole
    // line is compared below, so a stray option or a trigger section in it would fail the test,
    // and the record must not have gained a trigger either.
    dialog.trigger.storeItem = true;
    return EditDialogResult::Ok;
  });
  EXPECT_TRUE(Edit("alcove"));
  EXPECT_EQ(Line("alcove"), "alcove\tWALLITEM_ALCOVE\t\t\t1\t2\t0\tEAST");
  EXPECT_EQ(Record("alcove").Wall()->trigger, nullptr);
}

TEST_F(WallItemTest, CheckingTheBoxOffersEmptyRowsAndAsksForAnOperator) {
  Answer<CDlgEditItemWall>([](CDlgEditItemWall& dialog) {
    // Setting the flag directly is enough for AddEnabled to follow. Delete stays off because no
    // row holds a target yet, and an empty row is labelled "A", where the lever's filled first row
    // has "E".
    dialog.isTrigger = true;
    for (int row = 0; row < TriggerTargetCount; ++row) {
      EXPECT_TRUE(dialog.AddEnabled(row));
      EXPECT_FALSE(dialog.DeleteEnabled(row));
      EXPECT_STREQ(dialog.trigger.targets.AddLabel(row), "A");
    }
    return EditDialogResult::Ok;
  });
  // The starting probability and delay are valid, so the missing operator is the only thing that
  // stops this OK.
  EXPECT_FALSE(Edit("alcove"));
  ExpectRefused({"A trigger must be operated by something."});
}

TEST_F(WallItemTest, ProbabilityAndOperatorMessagesInTheirOrder) {
  Answer<CDlgEditItemWall>([](CDlgEditItemWall& dialog) {
    dialog.trigger.probability = "101";
    // The box's text is left alone and only the pointer is cleared, which shows that the check
    // goes by the pointer. The probability of 101, one above its limit, is reported first, and the
    // operator's message follows in the same OK.
    dialog.trigger.operatedBy = nullptr;
    return EditDialogResult::Ok;
  });
  EXPECT_FALSE(Edit("lever"));
  ExpectRefused({"The probability of the trigger operating must be between 0 and 100.",
                 "A trigger must be operated by something."});
  ASSERT_GT(prompt.shown.size(), 0u);
  EXPECT_EQ(prompt.shown[0].caption, "Edit Trigger");
}

TEST_F(WallItemTest, AnUnchangedOkKeepsWhatTheDialogDoesNotShow) {
  const std::string before = Line("lever");
  // The comparison after the OK says something about hidden fields only if the line carries one to
  // begin with, so the test stops here when the fixture's lever has lost its ALTER_LOCATION.
  ASSERT_TRUE(Has(before, "ALTER_LOCATION:ROTATE_180"));
  Answer<CDlgEditItemWall>([](CDlgEditItemWall& dialog) {
    EXPECT_TRUE(dialog.isTrigger);
    EXPECT_TRUE(dialog.alternateState);
    EXPECT_TRUE(dialog.trigger.destroyItem);
    EXPECT_EQ(dialog.trigger.operatedByText, "PARTY");
    EXPECT_EQ(dialog.trigger.soundText, "SOUND_OTHER_SWITCH");
    // The lever's targets have a gap: row 0 is filled, row 1 is empty and row 2 is filled. The
    // unchanged OK has to keep all of it, as the line is compared whole.
    EXPECT_STREQ(dialog.trigger.targets.AddLabel(0), "E");
    EXPECT_FALSE(dialog.DeleteEnabled(1));
    EXPECT_TRUE(dialog.DeleteEnabled(2));
    return EditDialogResult::Ok;
  });
  EXPECT_TRUE(Edit("lever"));
  EXPECT_EQ(Line("lever"), before);
  EXPECT_EQ(Text(), saved);
}

TEST_F(WallItemTest, ClearingTheBoxRemovesTheTriggerAndKeepsTheAlternateState) {
  Answer<CDlgEditItemWall>([](CDlgEditItemWall& dialog) {
    // Both boxes are cleared in one answer. The trigger must be gone from the record and from the
    // line, while switched has to be 1 in the record afterwards.
    dialog.isTrigger = false;
    dialog.alternateState = false;
    return EditDialogResult::Ok;
  });
  EXPECT_TRUE(Edit("lever"));
  EXPECT_EQ(Record("lever").Wall()->trigger, nullptr);
  EXPECT_EQ(Record("lever").Wall()->switched, 1);
  EXPECT_EQ(Line("lever"), "lever\tWALLITEM_SWITCH\t\t\t\t1\t2\t0\tSOUTH");
}

TEST_F(WallItemTest, AcceptedTriggerEditsAreSaved) {
  Answer<CDlgEditItemWall>([](CDlgEditItemWall& dialog) {
    dialog.trigger.action = TriggerRelease;
    dialog.trigger.delay = "12";
    dialog.trigger.storeItem = true;
    dialog.trigger.destroyItem = false;
    dialog.alternateState = false;
    // Deleting row 0 changes the row's text to "NULL" at once, before OK. The saved line then
    // names alcove as its single target.
    dialog.trigger.targets.OnEditItemDelete(0);
    EXPECT_EQ(dialog.trigger.targets.texts[0], "NULL");
    return EditDialogResult::Ok;
  });
  EXPECT_TRUE(Edit("lever"));
  const std::string line = Line("lever");
  // The option list is matched up to its closing bracket, so it also shows that the destroy option
  // is gone. The alter location and the sound were not touched by the answer and must still be
  // there.
  for (const char* part : {"ACTION=(RELEASE)", "TARGET=(alcove)",
                           "OPTIONS=(STORE_ITEM,DELAY:12,ALTER_LOCATION:ROTATE_180,SOUND:SOUND_OTHER_SWITCH)"}) {
    EXPECT_TRUE(Has(line, part)) << line << " lacks " << part;
  }
}

// The box is read whether or not the item stays a trigger: what holds no
// number is refused either way; only the probability's bound waits for the
// box.
TEST_F(WallItemTest, TheNumbersAreReadWhetherOrNotTheItemStaysATrigger) {
  // Each case spoils just one of the two boxes and leaves the other valid, so exactly one message
  // is expected. Letters, an empty box, a minus sign and digits behind a letter are all refused,
  // whether the item is to be a trigger or not.
  const struct {
    const char* item;
    bool trigger;
    const char* probability;
    const char* delay;
  } refused[] = {
      {"alcove", false, "x", "0"}, {"alcove", false, "100", ""},  {"lever", false, "-1", "0"},
      {"lever", true, "100", "x5"}, {"mirror", false, "x", "0"}, {"mirror_corner", false, "100", "-3"},
  };
  for (const auto& test : refused) {
    // The prompts and the count of refusals run on across edits. They are emptied for each case
    // because ExpectRefused is given the message of one OK only.
    prompt.shown.clear();
    dialogs.refused = 0;
    // Both dialogs have the same trigger and isTrigger members, so one function fills either. It
    // may hold test by reference, since Edit runs the answer within the same pass of the loop.
    const auto type = [&test](EditWallTrigger& trigger, bool& isTrigger) {
      isTrigger = test.trigger;
      trigger.probability = test.probability;
      trigger.delay = test.delay;
    };
    // Searching backwards from position 0 finds the word only at the very start, so this is a
    // prefix test: it holds for "mirror" and "mirror_corner" and picks the mirror's dialog for
    // them.
    if (std::string(test.item).rfind("mirror", 0) == 0) {
      Answer<CDlgEditItemWallMirror>([&type](CDlgEditItemWallMirror& dialog) {
        type(dialog.trigger, dialog.isTrigger);
        return EditDialogResult::Ok;
      });
    } else {
      Answer<CDlgEditItemWall>([&type](CDlgEditItemWall& dialog) {
        type(dialog.trigger, dialog.isTrigger);
        return EditDialogResult::Ok;
      });
    }
    EXPECT_FALSE(Edit(test.item)) << test.item << " " << test.probability << " " << test.delay;
    ExpectRefused({"Please enter a positive integer."});
  }
  // Clear: a probability and a delay beyond the trigger's bounds are not
  // checked, and the item stays without a trigger.
  Answer<CDlgEditItemWallMirror>([](CDlgEditItemWallMirror& dialog) {
    // Both boxes hold plain digits, so reading them succeeds. With the item no trigger, the limit
    // of 100 on the probability is not applied.
    dialog.trigger.probability = "500";
    dialog.trigger.delay = "40000";
    return EditDialogResult::Ok;
  });
  EXPECT_TRUE(Edit("mirror_corner"));
  EXPECT_EQ(Record("mirror_corner").Wall()->trigger, nullptr);
}

// The fields of a trigger that a saved line carries or implies, targets by
// how many there are (their numbers change when the text is read again).
std::string TriggerFields(const TriggerRecord& t) {
  // A target of 0 is an empty row and is not counted, so targets of 5, 0 and 9 would give 2.
  int targets = 0;
  for (const int16_t target : t.targets) targets += target != 0 ? 1 : 0;
  // One string with named parts makes a failed comparison show which field differs. Placeholders
  // and arguments match by position, so a field added to one list must go to the same place in the
  // other.
  return utilFormat(
      "by %i dir %i on %i over %i action %i weight %i destroy %i store %i self %i count %i delay %i "
      "probability %i alter %i sound %i condition %i:%i %i %i:%i targets %i",
      t.operatedBy, t.direction, t.on, t.over, t.operation, t.constantWeight, t.destroyItem, t.storeItem,
      t.disableSelf, t.count, t.delay, t.probability, t.alterLocation, t.sound, t.conditionKindA,
      t.conditionValueA, t.conditionOperator, t.conditionKindB, t.conditionValueB, targets);
}

// The errors of the editor's log.
std::vector<std::string> LoggedErrors() {
  EditLogEntry* const* entries = nullptr;
  int32_t count = 0, errors = 0, warnings = 0;
  EditGetLogs(&entries, &count, &errors, &warnings);
  std::vector<std::string> texts;
  for (int32_t n = 0; n < count; ++n) {
    // Entries of type 2 are the errors; warnings and other entries are passed over. The texts are
    // copied into strings, so the result does not depend on the log's entries staying as they are.
    if (entries[n]->type == 2) texts.push_back(entries[n]->text);
  }
  return texts;
}

// The errors the editor's Verify finds in the dungeon as it stands.
std::vector<std::string> VerifyErrors(VyrModule& module) {
  // The log has to be open before the two checks run, so that their findings go into it. It is
  // closed again before the errors are read from it.
  module.converter->OpenErrorLog(nullptr, true);
  module.VerifyDungeonLayout();
  module.VerifyDungeonOther();
  module.converter->CloseErrorLog();
  return LoggedErrors();
}

// Their dialogs have no Operated By: a new relay, counter and mirror (made
// a trigger) start as their saved lines, which carry none, read back, and
// Verify does not flag what the author cannot change.
TEST_F(WallItemTest, ANewRelayCounterAndMirrorHoldWhatTheirLinesReadBackAs) {
  // The operator expected of all three new triggers. The test stops if the object is unknown,
  // because comparing with a negative number would prove nothing.
  const int16_t all = module->converter->GetObjectFromUniqueID("ALL");
  ASSERT_GE(all, 0);
  const char* const made[] = {"relay_new", "counter_new", "mirror_new"};
  const ItemRecord& lever = Record("lever");  // on a wall inside the level
  Answer<CDlgEditItemWallRelay>([](CDlgEditItemWallRelay&) { return EditDialogResult::Ok; });
  EXPECT_TRUE(Edit(Place("WALLITEM_RELAY", made[0], lever.x, lever.y)));
  Answer<CDlgEditItemWallCounter>([](CDlgEditItemWallCounter&) { return EditDialogResult::Ok; });
  EXPECT_TRUE(Edit(Place("WALLITEM_COUNTER", made[1], lever.x, lever.y)));
  Answer<CDlgEditItemWallMirror>([](CDlgEditItemWallMirror& dialog) {
    // The relay and the counter get a trigger from a plain OK. The mirror has one only when its
    // box is checked, so its answer sets the flag.
    dialog.isTrigger = true;
    return EditDialogResult::Ok;
  });
  EXPECT_TRUE(Edit(Place("WALLITEM_MIRROR", made[2], lever.x, lever.y)));

  std::vector<std::string> held;
  for (const char* identifier : made) {
    const TriggerRecord* trigger = Record(identifier).Wall()->trigger;
    ASSERT_NE(trigger, nullptr) << identifier;
    EXPECT_EQ(trigger->operatedBy, all) << identifier;
    EXPECT_EQ(trigger->direction, DirectionAny) << identifier;
    EXPECT_EQ(trigger->sound, -1) << identifier;
    // The fields are kept as text because the records are destroyed with the module further down,
    // and a pointer to a trigger would not survive that.
    held.push_back(TriggerFields(*trigger));
  }
  // Other errors about the dungeon are let through here; only a complaint about a missing operator
  // fails the test.
  for (const std::string& error : VerifyErrors(*module)) {
    EXPECT_EQ(error.find("not operated by anything"), std::string::npos) << error;
  }

  // The text has to be written while the old module still exists. That module is then destroyed by
  // a separate reset before the new one is made; a single reset would build the new one while the
  // old one was still alive.
  folder.Write("saved.txt", Text());
  module.reset();
  module.reset(utilNewTracked<VyrModule>("test", "reopened", __LINE__, data.get(), uint8_t{0}));
  ASSERT_EQ(EditLoadDungeonText(*module, "saved.txt"), 0);
  EXPECT_EQ(module->compileCriticals, 0) << testing::PrintToString(LoggedErrors());
  // The shared state is set to the reopened module before Record looks the items up again.
  CommonInit(data.get(), media, module.get(), nullptr);
  // The index pairs each name with the description stored for it earlier, since held was filled in
  // the order of made. Equal strings mean that saving and reading back lost nothing and added
  // nothing.
  for (size_t n = 0; n < std::size(made); ++n) {
    const TriggerRecord* trigger = Record(made[n]).Wall()->trigger;
    ASSERT_NE(trigger, nullptr) << made[n];
    EXPECT_EQ(TriggerFields(*trigger), held[n]) << made[n];
  }
}

// A switch's dialog chooses its operated-by: its new trigger still starts
// with none, and OK asks for one.
TEST_F(WallItemTest, ANewSwitchTriggerStillStartsOperatedByNothing) {
  Answer<CDlgEditItemWall>([](CDlgEditItemWall& dialog) {
    EXPECT_EQ(dialog.trigger.operatedByText, "NULL");
    dialog.isTrigger = true;
    return EditDialogResult::Ok;
  });
  EXPECT_FALSE(Edit(Place("WALLITEM_SWITCH", "switch_new")));
  // The text kept in saved is older than the placed switch, so the messages are compared on their
  // own. The refused OK must also leave the record without a trigger, although the dialog's flag
  // was set.
  EXPECT_EQ(prompt.Texts(), Texts{"A trigger must be operated by something."});
  EXPECT_EQ(Record("switch_new").Wall()->trigger, nullptr);
}

using RelayTest = EditWallDialogsFixture;

TEST_F(RelayTest, AFreshRelayStoresTheConditionThatAlwaysHolds) {
  const int16_t relay = Place("WALLITEM_RELAY", "relay_new");
  Answer<CDlgEditItemWallRelay>([](CDlgEditItemWallRelay& dialog) {
    for (const RelayParameter& parameter : dialog.parameters) {
      EXPECT_EQ(parameter.kind, RelayNumber);
      EXPECT_EQ(parameter.number, "1");
      // The lengths of the lists are fixed here, 44 triggering values, 33 party values and 11
      // operations. A value added to one of these tables needs its number changed in this test.
      EXPECT_EQ(parameter.triggering.lines.size(), 44u);
      EXPECT_EQ(parameter.party.lines.size(), 33u);
    }
    EXPECT_EQ(dialog.operation.lines.size(), 11u);
    EXPECT_EQ(dialog.operation.lines[static_cast<size_t>(dialog.operation.choice)], "EQUAL_TO");
    EXPECT_EQ(dialog.alterLocation, 0);
    EXPECT_EQ(dialog.trigger.probability, "100");
    return EditDialogResult::Ok;
  });
  EXPECT_TRUE(Edit(relay));
  const TriggerRecord* trigger = module->items[relay].Wall()->trigger;
  ASSERT_NE(trigger, nullptr);
  // Stored as number 1, operator 0 and number 1, that is 1 EQUAL_TO 1, which is true whatever the
  // party does. The saved line leaves this condition out altogether, so its absence there stands
  // for it.
  EXPECT_EQ(trigger->conditionKindA, OperandNumber);
  EXPECT_EQ(trigger->conditionValueA, 1);
  EXPECT_EQ(trigger->conditionOperator, 0);
  EXPECT_EQ(trigger->conditionKindB, OperandNumber);
  EXPECT_EQ(trigger->conditionValueB, 1);
  EXPECT_FALSE(Has(Line("relay_new"), "CONDITION")) << Line("relay_new");
}

TEST_F(RelayTest, NumbersAreReadFromTheirStartAndAlterLocationIsSaved) {
  Answer<CDlgEditItemWallRelay>([](CDlgEditItemWallRelay& dialog) {
    // Reading stops at the first character that is no digit, so "12abc" gives 12, and "abc", with
    // no digits at all, gives 0 instead of a refusal. The alter location 5 is saved as
    // ROTATE_EAST.
    dialog.parameters[0].number = "12abc";
    dialog.parameters[1].number = "abc";
    dialog.alterLocation = 5;
    return EditDialogResult::Ok;
  });
  EXPECT_TRUE(Edit("relay"));
  const std::string line = Line("relay");
  EXPECT_TRUE(Has(line, "CONDITION=(NUMBER:12,EQUAL_TO,NUMBER:0)")) << line;
  EXPECT_TRUE(Has(line, "ALTER_LOCATION:ROTATE_EAST")) << line;
}

// Read from their start all the same, but a number beyond what the
// condition keeps is refused rather than kept at its bound.
TEST_F(RelayTest, ANumberBeyondThirtyTwoBitsIsRefused) {
  // The range ends at 2147483647 and -2147483648. The cases lie well above it, one below its lower
  // end, beyond even 64 bits, and one above its upper end with letters behind the digits.
  for (const char* typed : {"3000000000", "-2147483649", "99999999999999999999999", "2147483648abc"}) {
    prompt.shown.clear();
    dialogs.refused = 0;
    Answer<CDlgEditItemWallRelay>([typed](CDlgEditItemWallRelay& dialog) {
      dialog.parameters[1].number = typed;
      return EditDialogResult::Ok;
    });
    EXPECT_FALSE(Edit("relay")) << typed;
    ExpectRefused({"Please enter an integer."});
  }
  // Another kind chosen, the box's number is not kept, and not read.
  Answer<CDlgEditItemWallRelay>([](CDlgEditItemWallRelay& dialog) {
    // This is the largest number accepted, and the words behind it are ignored. The second
    // parameter holds one that would be refused, but its kind is now Party, so it does no harm.
    dialog.parameters[0].number = "2147483647 and more";
    dialog.parameters[1].kind = RelayParty;
    dialog.parameters[1].party.SelectLine("MEMBERS");
    dialog.parameters[1].number = "3000000000";
    return EditDialogResult::Ok;
  });
  EXPECT_TRUE(Edit("relay"));
  EXPECT_TRUE(Has(Line("relay"), "CONDITION=(NUMBER:2147483647,EQUAL_TO,PARTY:MEMBERS)")) << Line("relay");
}

TEST_F(RelayTest, PartyMembersGreaterThanTwo) {
  Answer<CDlgEditItemWallRelay>([](CDlgEditItemWallRelay& dialog) {
    dialog.parameters[0].kind = RelayParty;
    dialog.parameters[0].party.SelectLine("MEMBERS");
    dialog.operation.SelectLine("GREATER_THAN");
    // The second parameter keeps its kind, Number, and only the figure is changed. The saved
    // condition has the order first parameter, operation, second parameter.
    dialog.parameters[1].number = "2";
    return EditDialogResult::Ok;
  });
  EXPECT_TRUE(Edit("relay"));
  EXPECT_TRUE(Has(Line("relay"), "CONDITION=(PARTY:MEMBERS,GREATER_THAN,NUMBER:2)")) << Line("relay");
}

TEST_F(RelayTest, AStoredConditionOpensAsItIsAndSavesUnchanged) {
  const std::string before = Line("relay_full");
  Answer<CDlgEditItemWallRelay>([this](CDlgEditItemWallRelay& dialog) {
    const RelayParameter& first = dialog.parameters[0];
    EXPECT_EQ(first.kind, RelayCharacter);
    EXPECT_TRUE(first.character.Selected());
    // Without a selection the choice is no valid index into the lines, so the answer leaves before
    // using it. The failed expectation above has already been recorded by then.
    if (!first.character.Selected()) return EditDialogResult::Cancel;
    EXPECT_EQ(first.character.lines[static_cast<size_t>(first.character.choice)], "CHARACTER_BRYN");
    // The lines are in alphabetical order and not in that of the characters' numbers, so a choice
    // cannot be taken for a character's number. The name on the chosen line is compared instead.
    EXPECT_TRUE(std::is_sorted(first.character.lines.begin(), first.character.lines.end()));
    EXPECT_EQ(dialog.parameters[1].kind, RelayValueOfItem);
    // The addresses are compared: the parameter refers to the lever's own record in the dungeon,
    // not to a copy of it.
    EXPECT_EQ(dialog.parameters[1].item, &Record("lever"));
    EXPECT_EQ(dialog.parameters[1].itemText, "lever (WALLITEM_SWITCH)");
    EXPECT_EQ(dialog.operation.lines[static_cast<size_t>(dialog.operation.choice)], "LESS_THAN");
    EXPECT_EQ(dialog.alterLocation, 15);
    EXPECT_EQ(dialog.trigger.action, TriggerDeactivate);
    EXPECT_TRUE(dialog.trigger.disableSelf);
    return EditDialogResult::Ok;
  });
  EXPECT_TRUE(Edit("relay_full"));
  EXPECT_EQ(Line("relay_full"), before);
}

TEST_F(RelayTest, AListWithoutSelectionIsRefusedByName) {
  Answer<CDlgEditItemWallRelay>([](CDlgEditItemWallRelay& dialog) {
    // Changing a kind selects nothing in the list that goes with it, and -1 takes away the
    // operation's selection. All three gaps are reported by one OK, in the order of the condition,
    // with the parameters counted from 1 in the messages.
    dialog.parameters[0].kind = RelayTriggering;
    dialog.operation.choice = -1;
    dialog.parameters[1].kind = RelayCharacter;
    return EditDialogResult::Ok;
  });
  EXPECT_FALSE(Edit("relay"));
  ExpectRefused({"Choose a Triggering value for parameter 1.", "Choose an operation for the condition.",
                 "Choose a Character value for parameter 2."});
}

TEST_F(RelayTest, StoredCodesOutsideTheirTablesOpenAsNone) {
  TriggerRecord* trigger = Record("relay").Wall()->trigger;
  // These codes are written straight into the trigger, past the dialog. An unknown kind opens as
  // the number 1, an item number without an item opens as "NULL", and an alter location outside
  // the table leaves no choice selected.
  trigger->conditionKindA = 9;
  trigger->conditionKindB = OperandValue;
  trigger->conditionValueB = 25000;
  trigger->targets[1] = 30000;
  trigger->alterLocation = 40;
  Answer<CDlgEditItemWallRelay>([](CDlgEditItemWallRelay& dialog) {
    EXPECT_EQ(dialog.parameters[0].kind, RelayNumber);
    EXPECT_EQ(dialog.parameters[0].number, "1");
    EXPECT_EQ(dialog.parameters[1].itemText, "NULL");
    EXPECT_EQ(dialog.trigger.targets.texts[1], "NULL");
    EXPECT_EQ(dialog.alterLocation, -1);
    return EditDialogResult::Ok;
  });
  EXPECT_TRUE(Edit("relay"));
  // The trigger is taken from the record again after the OK, so that the checks below look at what
  // it holds now. The two unknown item numbers have become 0, whereas the alter location is kept.
  EXPECT_EQ(trigger = Record("relay").Wall()->trigger, Record("relay").Wall()->trigger);
  EXPECT_EQ(trigger->alterLocation, 40);  // none checked keeps the stored code
  EXPECT_EQ(trigger->conditionValueB, 0);
  EXPECT_EQ(trigger->targets[1], 0);
}

using CounterTest = EditWallDialogsFixture;

TEST_F(CounterTest, AnUnchangedOkKeepsItsAlterLocation) {
  const std::string before = Line("counter");
  // The line must carry an alter location for the comparison after the OK to show that it is kept.
  ASSERT_TRUE(Has(before, "ALTER_LOCATION:MOVE_NORTH"));
  Answer<CDlgEditItemWallCounter>([](CDlgEditItemWallCounter& dialog) {
    EXPECT_EQ(dialog.count, "3");
    return EditDialogResult::Ok;
  });
  EXPECT_TRUE(Edit("counter"));
  EXPECT_EQ(Line("counter"), before);
}

TEST_F(CounterTest, CountAndProbabilityChecks) {
  Answer<CDlgEditItemWallCounter>([](CDlgEditItemWallCounter& dialog) {
    // The count must hold a number: "three" is refused here, whereas a relay's parameter reads
    // text without digits as 0.
    dialog.count = "three";
    return EditDialogResult::Ok;
  });
  EXPECT_FALSE(Edit("counter"));
  ExpectRefused({"Please enter an integer."});
  Answer<CDlgEditItemWallCounter>([](CDlgEditItemWallCounter& dialog) {
    dialog.trigger.probability = "101";
    return EditDialogResult::Ok;
  });
  EXPECT_FALSE(Edit("counter"));
  EXPECT_EQ(Text(), saved);
  Answer<CDlgEditItemWallCounter>([](CDlgEditItemWallCounter& dialog) {
    // A count may be negative and is saved as typed, which neither the probability nor the delay
    // allows. Its message accordingly asks for an integer and not for a positive one.
    dialog.count = "-4";
    dialog.trigger.probability = "100";
    return EditDialogResult::Ok;
  });
  EXPECT_TRUE(Edit("counter"));
  EXPECT_TRUE(Has(Line("counter"), "COUNT=(-4)")) << Line("counter");
}

using MirrorTest = EditWallDialogsFixture;

TEST_F(MirrorTest, AnUnchangedOkKeepsItsItemOptions) {
  const std::string before = Line("mirror");
  // Both item options have to be in the line beforehand; otherwise the unchanged line would not
  // show that the OK keeps them.
  ASSERT_TRUE(Has(before, "DESTROY_ITEM,STORE_ITEM"));
  Answer<CDlgEditItemWallMirror>([](CDlgEditItemWallMirror& dialog) {
    EXPECT_EQ(dialog.holdsText, "CHARACTER_BRYN");
    EXPECT_TRUE(dialog.isTrigger);
    return EditDialogResult::Ok;
  });
  EXPECT_TRUE(Edit("mirror"));
  EXPECT_EQ(Line("mirror"), before);
}

TEST_F(MirrorTest, TheHeldCharacterIsFreeWhileThePickerIsOpen) {
  WallItemData* wall = Record("mirror").Wall();
  // The number is read before the dialog opens, because the record gives it up while the picker is
  // open and must have it back at the end.
  const int16_t held = wall->mirrorCharacter;
  Answer<CDlgEditItemWallMirror>([this, wall](CDlgEditItemWallMirror& dialog) {
    // The picker's answer is set while the mirror's dialog is still open, and
    // OnEditItemHoldsBrowse then opens the picker inside it. During that time the record holds -1,
    // so the mirror's own character is listed among the unplaced ones and can be chosen again.
    Answer<CDlgSelectCharacter>([wall](CDlgSelectCharacter& picker) {
      EXPECT_EQ(wall->mirrorCharacter, -1);
      const auto& unplaced = picker.Sheet()->pages[SelectCharacterUnplaced].lines;
      // The space at the end is part of the picker's line, and the search needs the whole line to
      // match.
      EXPECT_NE(std::find(unplaced.begin(), unplaced.end(), "CHARACTER_BRYN "), unplaced.end());
      return EditDialogResult::Cancel;
    });
    dialog.OnEditItemHoldsBrowse();
    EXPECT_EQ(dialog.holdsText, "CHARACTER_BRYN");
    (void)this;
    return EditDialogResult::Cancel;
  });
  EXPECT_FALSE(Edit("mirror"));
  // Both dialogs were cancelled, so the character set aside for the picker must be back in the
  // record.
  EXPECT_EQ(wall->mirrorCharacter, held);
  EXPECT_EQ(dialogs.opened, (Texts{"CDlgEditItemWallMirror", "CDlgSelectCharacter"}));
}

TEST_F(MirrorTest, ACornerPositionIsKeptAndTheTriggerIsOptional) {
  Answer<CDlgEditItemWallMirror>([](CDlgEditItemWallMirror& dialog) {
    EXPECT_EQ(dialog.position, TilePositionNorthwest);
    // The corner is not among the positions that can be chosen, yet the dialog opens with it. An
    // OK that leaves it alone must save the same text and not move the mirror to an allowed side.
    EXPECT_FALSE(dialog.allowed[TilePositionNorthwest]);
    EXPECT_FALSE(dialog.isTrigger);
    EXPECT_FALSE(dialog.AddEnabled(0));
    dialog.trigger.probability = "300";  // not checked without a trigger
    return EditDialogResult::Ok;
  });
  EXPECT_TRUE(Edit("mirror_corner"));
  EXPECT_EQ(Text(), saved);
  Answer<CDlgEditItemWallMirror>([](CDlgEditItemWallMirror& dialog) {
    // Removing the trigger takes the item options with it: the whole line is compared and ends
    // after the character the mirror holds, which belongs to the mirror itself and stays.
    dialog.isTrigger = false;
    return EditDialogResult::Ok;
  });
  EXPECT_TRUE(Edit("mirror"));
  EXPECT_EQ(Line("mirror"), "mirror\tWALLITEM_MIRROR\t\t\t4\t2\t0\tSOUTH\t\tHOLDS=(CHARACTER_BRYN)");
}

}  // namespace
