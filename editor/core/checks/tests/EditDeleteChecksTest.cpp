// The questions asked before an item or a level is deleted, and the usage
// marks an item and an object type leave.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "editor/core/checks/EditDeleteChecks.h"
#include "editor/core/map/VyrEditUsedMarks.h"
#include "editor/core/tests/EditDialogsFixture.h"
#include "module/tests/NewTestRecord.h"

namespace {

class EditDeleteChecksTest : public EditDialogsFixture {
 protected:
  // The level added here is level 0; tests that need a second one add it as level 1. Cells in the
  // tests are stored coordinates, 5 more than the prompts show, so 6,6 reads as 1,1.
  EditDeleteChecksTest() {
    AddLevel(20, 20);
    trigger = MakeObject(ObjectKindFloor, FlagFloorTrigger);
    trigger->uniqueId = Id("FLOORITEM_TRIGGER");
    stone = MakeObject(ObjectKindStandard);
    stone->uniqueId = Id("STONE");
  }

  // A floor trigger on the cell aiming at the targets in slot order.
  int16_t Trigger(uint8_t x, uint8_t y, std::initializer_list<int16_t> targets, uint8_t level = 0) {
    const int16_t item = Place(trigger, x, y, level, TilePositionCentre);
    TriggerRecord* record = NewTestTrigger();
    // -1 names nothing, so the trigger refers to no object type or sound until a test sets one.
    record->operatedBy = record->sound = -1;
    int slot = 0;
    // Targets fill the slots from 0 up, so the list may not be longer than the record's array.
    for (int16_t target : targets) record->targets[slot++] = target;
    module->items[item].Floor()->trigger = record;
    Name(item, "T");
    return item;
  }

  // Gives the item its own copy of the name, with room for the terminating zero. The copy is made
  // before the old identifier is freed, and both use the same memory category.
  void Name(int16_t item, const char* name) {
    char* text = nullptr;
    Allocate(text, strlen(name) + 1, VyrCategoryItemData);
    strcpy(text, name);
    utilFree(module->items[item].identifier, VyrCategoryItemData);
    module->items[item].identifier = text;
  }

  bool Free(int16_t item) const { return module->items[item].object == -1; }
  // Points into the item's live trigger record, so a test must first know that the trigger was not
  // deleted.
  const int16_t* Targets(int16_t item) const { return module->ItemTrigger(item)->targets; }

  ObjectDefinition* trigger = nullptr;
  ObjectDefinition* stone = nullptr;
};

// A chain of two triggers: second aims at first, and first aims at the target. Yes to deleting
// first makes first an item under deletion itself, which raises the same question about second;
// hence two answers and two prompts from one call.
TEST_F(EditDeleteChecksTest, OnlyTargetYesDeletesTheTriggerAndAsksAboutTriggersAimingAtIt) {
  const int16_t target = Place(stone, 6, 6);
  Name(target, "S");
  const int16_t first = Trigger(7, 8, {target});
  const int16_t second = Trigger(9, 9, {first});
  prompt.answers = {EditPromptAnswer::Yes, EditPromptAnswer::Yes};
  EXPECT_TRUE(OnDeleteCrossReferences(target));
  EXPECT_TRUE(Free(first));
  EXPECT_TRUE(Free(second));
  // The tile must let go of the trigger as well, not just the item table.
  EXPECT_TRUE(Chain(7, 8).empty());
  ASSERT_EQ(prompt.shown.size(), 2u);
  EXPECT_EQ(prompt.shown[0].caption, "Delete");
  EXPECT_EQ(prompt.shown[0].icon, EditPromptIcon::Warning);
  EXPECT_EQ(prompt.shown[0].text,
            "A trigger on level 0 has a target of an item you are trying to delete.\n\n"
            "\tTrigger item reference: T\n\tTrigger item object: FLOORITEM_TRIGGER\n\tTrigger item location: 2,3,0\n"
            "\tTarget item reference: S\n\tTarget item object: STONE\n\tTarget item location: 1,1,0\n\n"
            "The targeted item is the only target for the trigger.\n\nDo you wish to delete this trigger now?");
}

// Slots keep their positions: the middle one becomes 0, the empty target, and c stays in slot 2
// instead of moving up.
TEST_F(EditDeleteChecksTest, OneOfThreeTargetsEmptiesThatSlotOnly) {
  const int16_t a = Place(stone, 6, 6);
  const int16_t b = Place(stone, 6, 7);
  const int16_t c = Place(stone, 6, 8);
  const int16_t item = Trigger(10, 10, {a, b, c});
  prompt.answers = {EditPromptAnswer::Yes};
  EXPECT_TRUE(OnDeleteCrossReferences(b));
  ASSERT_FALSE(Free(item));
  EXPECT_EQ(Targets(item)[0], a);
  EXPECT_EQ(Targets(item)[1], 0);
  EXPECT_EQ(Targets(item)[2], c);
  ASSERT_EQ(prompt.shown.size(), 1u);
  EXPECT_NE(prompt.shown[0].text.find("Do you wish to remove this this target from the trigger now?"),
            std::string::npos);
}

// A false result does not mean that nothing changed. The refused trigger keeps its target, but the
// Yes for the later tile still empties slot 0 there, while its other target keeps that trigger
// alive.
TEST_F(EditDeleteChecksTest, NoMakesTheCheckFalseButLaterTilesAreStillAsked) {
  const int16_t a = Place(stone, 6, 6);
  const int16_t other = Place(stone, 6, 7);
  const int16_t refused = Trigger(7, 6, {a});
  const int16_t later = Trigger(8, 6, {a, other});
  prompt.answers = {EditPromptAnswer::No, EditPromptAnswer::Yes};
  EXPECT_FALSE(OnDeleteCrossReferences(a));
  EXPECT_FALSE(Free(refused));
  EXPECT_EQ(Targets(refused)[0], a);
  EXPECT_EQ(Targets(later)[0], 0);
  EXPECT_EQ(Targets(later)[1], other);
  EXPECT_EQ(prompt.shown.size(), 2u);
}

TEST_F(EditDeleteChecksTest, TriggersAimingAtEachOtherCostOneQuestion) {
  // The target is 0 for now because y does not exist yet; the loop is closed two lines down.
  const int16_t x = Trigger(6, 6, {0});
  const int16_t y = Trigger(7, 7, {x});
  module->ItemTrigger(x)->targets[0] = y;
  // More answers than the one question expected, so that a repeated question would show in the
  // count rather than run short of answers.
  prompt.answers = {EditPromptAnswer::Yes, EditPromptAnswer::Yes, EditPromptAnswer::Yes};
  EXPECT_TRUE(OnDeleteCrossReferences(x));
  EXPECT_EQ(prompt.shown.size(), 1u);
  EXPECT_TRUE(Free(y));
  // Deleting y finds x aiming at it, but x is the item the check was called for: its slot is
  // emptied without a question and x itself is left in place.
  EXPECT_FALSE(Free(x));
  EXPECT_EQ(Targets(x)[0], 0);
}

// Deleting the first trigger unlinks it from the chain being walked, so the walk must still reach
// the second one behind it.
TEST_F(EditDeleteChecksTest, ItemsAfterADeletedTriggerOnTheSameTileAreStillChecked) {
  const int16_t a = Place(stone, 6, 6);
  const int16_t first = Trigger(8, 8, {a});
  const int16_t second = Trigger(8, 8, {a});
  prompt.answers = {EditPromptAnswer::Yes, EditPromptAnswer::Yes};
  EXPECT_TRUE(OnDeleteCrossReferences(a));
  EXPECT_EQ(prompt.shown.size(), 2u);
  EXPECT_TRUE(Free(first));
  EXPECT_TRUE(Free(second));
  EXPECT_TRUE(Chain(8, 8).empty());
}

TEST_F(EditDeleteChecksTest, AHeldTargetCountsAsLyingOnLevelZero) {
  AddLevel(20, 20);
  const int16_t held = module->CreateNewItem(stone);  // on no tile, as inside a chest
  Trigger(6, 6, {held}, 1);
  // The third argument is the level of the tile searched, the last the level to be deleted. The
  // held item counts as on level 0, so deleting level 1 asks nothing, and deleting level 0 does.
  EXPECT_TRUE(OnLevelsDeleteCheckTile(6, 6, 1, 0, 1));
  EXPECT_TRUE(prompt.shown.empty());
  EXPECT_FALSE(OnLevelsDeleteCheckTile(6, 6, 1, 0, 0));
  ASSERT_EQ(prompt.shown.size(), 1u);
  // An item on no tile has stored cell 0,0, and taking off the border of 5 gives -5,-5.
  EXPECT_NE(prompt.shown[0].text.find("Target item location: -5,-5,0"), std::string::npos);
}

TEST_F(EditDeleteChecksTest, ATeleporterIntoTheDeletedLevelIsAskedAbout) {
  AddLevel(20, 20);
  ObjectDefinition* teleporterType = MakeObject(ObjectKindFloor, FlagTeleporter);
  const int16_t into = Place(teleporterType, 6, 7, 0, TilePositionCentre);
  const int16_t away = Place(teleporterType, 6, 7, 1, TilePositionCentre);
  Name(into, "P");
  // Both lead to stored cell 8,9, shown as 3,4. The record's last value is the destination level:
  // 1 for the teleporter on level 0, and 0 for the one on level 1.
  for (int16_t item : {into, away}) {
    TeleporterRecord* record = nullptr;
    Allocate(record, sizeof(TeleporterRecord), VyrCategoryItemData);
    *record = TeleporterRecord{-1, -1, 0, 100, 8, 9, static_cast<uint8_t>(item == into ? 1 : 0)};
    module->items[item].Floor()->teleporter = record;
  }
  // The teleporter searched here stands on level 1 but leads to level 0, so deleting level 1
  // raises no question about it.
  EXPECT_TRUE(OnLevelsDeleteCheckTile(6, 7, 1, 0, 1));
  EXPECT_TRUE(prompt.shown.empty());
  EXPECT_FALSE(OnLevelsDeleteCheckTile(6, 7, 0, 0, 1));
  ASSERT_EQ(prompt.shown.size(), 1u);
  EXPECT_EQ(prompt.shown[0].text,
            "A teleporter on level 0 has a destination on the level\nyou are trying to delete.\n\n"
            "\tItem reference: P\n\tItem location: 1,2,0\n\tDestination: 3,4,1\n\n"
            "This item must be deleted or changed to have a different\n"
            "destination before attempting to delete this level.\n\nDo you wish to delete this teleporter now?");
  // The same call as before, now answered Yes: the teleporter goes, nothing else stands in the
  // way, and the result turns true.
  prompt.answers = {EditPromptAnswer::Yes};
  EXPECT_TRUE(OnLevelsDeleteCheckTile(6, 7, 0, 0, 1));
  EXPECT_TRUE(Free(into));
}

// A type's mark also serves as the sign that its references were already followed. With the
// monster marked beforehand, ObjectUsed stops at once and leaves the icon and body part unmarked;
// with the mark cleared, the same call reaches both.
TEST_F(EditDeleteChecksTest, DeepMarksFollowOnlyUnmarkedTypes) {
  ObjectDefinition* body = MakeObject(ObjectKindStandard);
  body->uniqueId = Id("BONE");
  ObjectDefinition* monster = MakeObject(ObjectKindMonster);
  monster->uniqueId = Id("MONSTER");
  monster->icon = data->GetBitmapNo(data->CreateNewBitmap(Id("ICON")));
  // 0 can be a real record's number, so references the test does not use are set to -1.
  for (int16_t& part : monster->bodyParts) part = -1;
  monster->bodyParts[0] = static_cast<int16_t>(data->GetObjectNo(body));
  for (int16_t& sound : monster->sounds) sound = -1;
  monster->inventoryView = monster->alternateInventoryView = monster->alternateIcon = -1;
  monster->mapIcons[0] = monster->mapIcons[1] = -1;
  EditMarkUsed(monster->uniqueId);
  ObjectUsed(monster, true);
  EXPECT_FALSE(Marked(Id("ICON")));
  EXPECT_FALSE(Marked(body->uniqueId));
  data->uniqueIds.editorMarks[monster->uniqueId] = 0;
  ObjectUsed(monster, true);
  EXPECT_TRUE(Marked(Id("ICON")));
  EXPECT_TRUE(Marked(body->uniqueId));
}

// Neither the ceiling type nor the conversions are followed, and only an
// action item's actions are marked, not an information screen's.
TEST_F(EditDeleteChecksTest, MarksFollowOnlyTheTypesOwnReferencesAndActionItems) {
  ObjectDefinition* body = MakeObject(ObjectKindStandard);
  body->uniqueId = Id("BONE");
  ObjectDefinition* ceiling = MakeObject(ObjectKindFloor);
  ceiling->uniqueId = Id("CEILING");
  ObjectDefinition* made = MakeObject(ObjectKindStandard);
  made->uniqueId = Id("MADE");
  ActionDefinition* action = data->CreateNewAction(Id("ACTION_SOMETHING"));
  const int16_t actionNo = data->GetActionNo(action);
  ObjectDefinition* floor = MakeObject(ObjectKindFloor);
  floor->uniqueId = Id("FLOOR");
  for (int16_t& part : floor->bodyParts) part = -1;
  for (int16_t& sound : floor->sounds) sound = -1;
  floor->inventoryView = floor->alternateInventoryView = floor->alternateIcon = floor->icon = -1;
  floor->mapIcons[0] = floor->mapIcons[1] = -1;
  floor->bodyParts[5] = static_cast<int16_t>(data->GetObjectNo(body));
  floor->ceilingObject = static_cast<int16_t>(data->GetObjectNo(ceiling));
  // The conversion names the made type twice and the action once, so a walk that followed
  // conversions would mark one of them.
  floor->conversions[0] = ConversionRecord{static_cast<int16_t>(data->GetObjectNo(made)), -1, actionNo,
                                           static_cast<int16_t>(data->GetObjectNo(made)), -1, 0};
  ObjectUsed(floor, true);
  EXPECT_TRUE(Marked(body->uniqueId));
  EXPECT_FALSE(Marked(ceiling->uniqueId));
  EXPECT_FALSE(Marked(made->uniqueId));
  EXPECT_FALSE(Marked(action->uniqueId));

  ObjectDefinition* screen = MakeObject(ObjectKindWall, FlagInformationScreen);
  ObjectDefinition* actor = MakeObject(ObjectKindWall, FlagWallAction);
  // Both types get the same action and object, so only their flags can explain a difference. The
  // screen must come first: marks are not cleared between the passes, and those left by the actor
  // would make the screen's expectations fail.
  for (ObjectDefinition* type : {screen, actor}) {
    const int16_t item = Place(type, 6, 6, 0, TilePositionNorth);
    WallItemData& wall = *module->items[item].Wall();
    for (int slot = 0; slot < WallActionSlotCount; ++slot) {
      wall.actions[slot] = wall.actionObjectsA[slot] = wall.actionObjectsB[slot] = -1;
    }
    wall.actions[0] = actionNo;
    wall.actionObjectsA[0] = static_cast<int16_t>(data->GetObjectNo(made));
    ItemUsed(item);
    EXPECT_EQ(Marked(action->uniqueId), type == actor);
    EXPECT_EQ(Marked(made->uniqueId), type == actor);
  }
}

// The trigger has no targets, so what gets marked is its own type and the one in operatedBy. The
// check before ItemUsed shows that the party's mark comes from that call.
TEST_F(EditDeleteChecksTest, ItemUsedMarksWhatATriggerNames) {
  ObjectDefinition* party = MakeObject(ObjectKindOperatedBy);
  party->uniqueId = Id("PARTY");
  const int16_t item = Trigger(6, 6, {});
  module->ItemTrigger(item)->operatedBy = static_cast<int16_t>(data->GetObjectNo(party));
  EXPECT_FALSE(Marked(party->uniqueId));
  ItemUsed(item);
  EXPECT_TRUE(Marked(trigger->uniqueId));
  EXPECT_TRUE(Marked(party->uniqueId));
}

}  // namespace
