/*
 * Checks the picture that lists one tile's contents as a tree, and the arrows that are collected
 * while it is drawn. Each test places items on a tile, calls Tree, and compares the texts in
 * drawing order, the picture's height and the arrow list. The height tells the number of rows: it
 * is 18 + 64 for the coordinates alone, and 64 more for each icon. The arrow list is held by the
 * fixture, which hands it to each draw and clears it at the end.
 */
#include "editor/core/map/VyrEditTileTree.h"

#include <gtest/gtest.h>

#include <cstring>

#include "data/ObjectRoles.h"
#include "editor/core/media/EditPalette.h"
#include "editor/core/map/VyrEditArrows.h"
#include "editor/core/tests/EditCoreFixture.h"
#include "module/tests/NewTestRecord.h"

namespace {

class VyrEditTileTreeTest : public EditCoreFixture {
 protected:
  VyrEditTileTreeTest() { AddLevel(20, 20); }
  ~VyrEditTileTreeTest() override { ArrowsClear(&arrows); }

  ObjectDefinition* Type(ObjectKind kind, const char* name, int flag = -1) {
    ObjectDefinition* object = WithIcon(kind, red, flag);
    utilStralloc(&object->name, name, VyrCategoryObject, "VyrEditTileTreeTest", __func__, __LINE__);
    return object;
  }
  // A plate whose trigger activates the targets.
  int16_t Plate(uint8_t x, uint8_t y, std::initializer_list<int16_t> targets, uint8_t level = 0) {
    return Triggering(plate, x, y, targets, level);
  }
  // An item of the floor type, with a trigger that activates the targets.
  int16_t Triggering(ObjectDefinition* type, uint8_t x, uint8_t y, std::initializer_list<int16_t> targets,
                     uint8_t level = 0) {
    const int16_t item = Place(type, x, y, level);
    // Taken by reference so that the new record is stored in the item and not just in a local
    // pointer.
    TriggerRecord*& trigger = module->items[item].Floor()->trigger;
    trigger = NewTestTrigger();
    // No type operates the trigger, so its tree has no such child unless a test sets one.
    trigger->operatedBy = -1;
    trigger->operation = TriggerActivate;
    int slot = 0;
    // Targets fill the slots in the order given; a 0 among them leaves its slot without a target.
    for (int16_t target : targets) trigger->targets[slot++] = target;
    return item;
  }
  TriggerRecord& TriggerOf(int16_t item) { return *module->items[item].Floor()->trigger; }

  void Tree(uint8_t x, uint8_t y, bool recurse = false) {
    // Texts would otherwise also return what earlier draws wrote.
    painter.written.clear();
    DrawTileBitmap(bitmap, &width, &height, x, y, 0, recurse, &arrows);
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& written : painter.written) texts.push_back(written.text);
    return texts;
  }
  int Arrows() const {
    int count = 0;
    for (const ArrowNode* arrow = arrows; arrow != nullptr; arrow = arrow->next) ++count;
    return count;
  }

  // This initialiser runs after the base fixture is built but before the constructor's body, so
  // the type exists before the level is added.
  ObjectDefinition* plate = Type(ObjectKindFloor, "PLATE", FlagFloorTrigger);
  EditPixmap bitmap;
  int32_t width = 0;
  int32_t height = 0;
  ArrowNode* arrows = nullptr;
};

TEST_F(VyrEditTileTreeTest, AnEmptyTileShowsOnlyItsCoordinates) {
  module->levels[0]->offsetX = 3;
  module->levels[0]->offsetY = -2;
  // Local coordinates leave out the border of five: 6 - 5 = 1 and 7 - 5 = 2. The second line adds
  // the level's offset and takes off another five: 1 + 3 - 5 = -1 and 2 - 2 - 5 = -5.
  Tree(6, 7);
  EXPECT_EQ(height, 82);
  EXPECT_EQ(width, bitmap.Width());
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Local Co-ords: 1,2,0", "Offset Co-ords: -1,-5,0"}));
  EXPECT_EQ(painter.written[1].y, 36);
  // The longer text sets the width: 23 characters at 6 pixels each, plus 18, make 156.
  EXPECT_EQ(width, 18 + 6 * static_cast<int32_t>(strlen("Offset Co-ords: -1,-5,0")));
}

TEST_F(VyrEditTileTreeTest, ThePartyComesFirstAtTheEntranceThenTheItems) {
  ObjectDefinition* party = Type(ObjectKind(ObjectKindOperatedBy), "PARTY");
  party->uniqueId = Id("PARTY");
  module->party.x = 6;
  module->party.y = 6;
  module->party.level = 0;
  module->importTo = ImportLocation{6, 6, 0, 0};
  ObjectDefinition* beast = Type(ObjectKindMonster, "BEAST");
  const int16_t monster = Place(beast, 6, 6, 0, TilePositionCentre);
  // Health is held in tenths, so 250 is written as 25.
  module->items[monster].Monster()->health = 250;
  Tree(6, 6);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Local Co-ords: 1,1,0", "Offset Co-ords: -4,-4,0", "PARTY",
                                               " (ENTRANCE)", "PARTY", " (IMPORT)", "BEAST", " (Health: 25)"}));
  // Three rows: the party is listed once for the entrance and once for the import location,
  // although both are the same tile, and then the monster.
  EXPECT_EQ(height, 18 + 3 * 64 + 64);
  // The first icon at (34, 66), its name below it.
  EXPECT_EQ(bitmap.GetPixel(34, 66), red);
  EXPECT_EQ(bitmap.GetPixel(33, 66), 0u);
  EXPECT_EQ(painter.written[2].x, 34);
  EXPECT_EQ(painter.written[2].y, 102);
  // The note in brackets follows the name on the same line, after 5 characters of 6 pixels.
  EXPECT_EQ(painter.written[3].x, 34 + 6 * 5);
}

TEST_F(VyrEditTileTreeTest, ATriggerShowsItsOperatedByTypeAndItsTargetsWithArrows) {
  ObjectDefinition* door = Type(ObjectKindDoor, "DOOR");
  ObjectDefinition* key = Type(ObjectKindStandard, "KEY");
  const int16_t doors[] = {Place(door, 8, 6), Place(door, 9, 6), Place(door, 10, 7)};
  // The empty second slot gives neither a row nor an arrow, and the targets behind it are still
  // found.
  const int16_t trigger = Plate(6, 6, {doors[0], 0, doors[1], doors[2]});
  TriggerOf(trigger).operatedBy = data->GetObjectNo(key);
  Tree(6, 6);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Local Co-ords: 1,1,0", "Offset Co-ords: -4,-4,0", "PLATE",
                                               " (Action: Activate)", "KEY", "DOOR", " (Closed)", "DOOR", " (Closed)",
                                               "DOOR", " (Closed)"}));
  // Five rows: the plate, the key and three doors. The key is a type and not a placed item, so it
  // has no tile for an arrow to point to.
  EXPECT_EQ(height, 18 + 5 * 64 + 64);
  ASSERT_EQ(Arrows(), 3);
  // The newest arrow first: to the last target, one row down.
  EXPECT_EQ(arrows->sourceX, 6);
  EXPECT_EQ(arrows->targetX, 10);
  EXPECT_EQ(arrows->targetY, 7);
  EXPECT_EQ(arrows->levelDifference, 0);
  EXPECT_EQ(arrows->pen, EditPenActivate);
  const uint32_t white = EditPaletteColour(EditPenWhite);
  // The key in a bracket, the doors with arrowheads (children at x = 50).
  const int32_t keyTop = 18 + 64;
  // The plate's row starts at 18, so the key's row starts at 82 and the two sampled ends of its
  // bracket lie at height 126.
  EXPECT_EQ(bitmap.GetPixel(50 + 12, keyTop + 44), white);
  EXPECT_EQ(bitmap.GetPixel(50 + 19, keyTop + 44), white);
  const int32_t doorTop = keyTop + 64;
  EXPECT_EQ(bitmap.GetPixel(50 + 9, doorTop + 61), white);
  // The same place is white in the key's row, so this pixel tells the two marks apart.
  EXPECT_EQ(bitmap.GetPixel(50 + 19, doorTop + 44), 0u);
}

TEST_F(VyrEditTileTreeTest, TargetsOfTargetsGiveArrowsOnlyWithRecurseAndToDepthFive) {
  // A chain of eight plates, each activating the next.
  int16_t next = 0;
  int16_t first = 0;
  // Built from the far end, because a plate needs the number of the item it activates. The plate
  // at x = 13 gets target 0, which is none, and each plate from 6 to 12 activates its right-hand
  // neighbour.
  for (int i = 7; i >= 0; --i) {
    first = Plate(static_cast<uint8_t>(6 + i), 8, {next});
    next = first;
  }
  Tree(6, 8);
  EXPECT_EQ(Arrows(), 1);
  // The first target is shown, its own targets are not.
  EXPECT_EQ(height, 18 + 2 * 64 + 64);
  Tree(6, 8, true);
  // Depths 0 to 5 give arrows from the plates at x = 6 to 11; the link from 12 to 13 lies deeper
  // and gets none. The rows stay the same, as recursion adds arrows only.
  EXPECT_EQ(Arrows(), 6);
  EXPECT_EQ(height, 18 + 2 * 64 + 64);
  // The deepest arrow comes from the sixth plate.
  EXPECT_EQ(arrows->sourceX, 11);
}

// A floor type that is a text, a damager, a light (by any of its three
// flags), a sound or a wallset shows neither children nor arrows, though it
// be a trigger too.
TEST_F(VyrEditTileTreeTest, FloorFittingsHideTheirTriggerTargets) {
  const int16_t door = Place(Type(ObjectKindDoor, "DOOR"), 9, 6);
  const int fittings[] = {FlagFloorText,
                          FlagDamager,
                          FlagStrengthFitting,
                          RoleDefinition(ObjectRole::Luminous).indices[0],
                          RoleDefinition(ObjectRole::Light).indices[0],
                          FlagSoundFitting,
                          FlagWallsetChange};
  uint8_t x = 10;
  for (const int fitting : fittings) {
    ObjectDefinition* fixture = Type(ObjectKindFloor, "FIXTURE", FlagFloorTrigger);
    // The trigger flag stays set beside this one, so it is the added flag that hides the target.
    fixture->flags[fitting] = 1;
    Triggering(fixture, ++x, 12, {door});
    Tree(x, 12, true);
    EXPECT_EQ(Arrows(), 0) << fitting;
    EXPECT_EQ(height, 18 + 64 + 64) << fitting;
  }
  // The same trigger on a type without such a flag shows the door and its arrow, so the zeros
  // above are not due to the target.
  Plate(++x, 12, {door});
  Tree(x, 12, true);
  EXPECT_EQ(Arrows(), 1);
  EXPECT_EQ(height, 18 + 2 * 64 + 64);
}

TEST_F(VyrEditTileTreeTest, AConditionThatReadsAnItemGetsAnArrowOfItsOwn) {
  const int16_t door = Place(Type(ObjectKindDoor, "DOOR"), 9, 6, 0);
  const int16_t trigger = Plate(6, 6, {});
  // The plate has no targets, so the single arrow can only come from this condition, whose value
  // is an item number.
  TriggerOf(trigger).conditionKindB = OperandValue;
  TriggerOf(trigger).conditionValueB = door;
  Tree(6, 6);
  ASSERT_EQ(Arrows(), 1);
  EXPECT_EQ(arrows->pen, EditPenOtherLink);
  EXPECT_EQ(arrows->targetX, 9);
}

TEST_F(VyrEditTileTreeTest, HoldingsAndMadeTypesAreChildrenAndTeleportersPointAway) {
  ObjectDefinition* chest = Type(ObjectKindStandard, "CHEST");
  chest->capacity = 2;
  ObjectDefinition* coin = Type(ObjectKindStandard, "COIN");
  const int16_t box = Place(chest, 6, 6);
  // Slot 0 stays empty, which shows that a gap does not end the search. The coin is created
  // without being placed, so it is listed under the chest alone.
  module->items[box].Standard()->contents[1] = module->CreateNewItem(coin);
  ObjectDefinition* nest = Type(ObjectKindFloor, "NEST", FlagMonsterGenerator);
  const int16_t generator = Place(nest, 6, 6);
  // A generator links to the number of a type, so BEAST is listed although no such monster has
  // been placed.
  module->items[generator].Floor()->linkedObject = data->GetObjectNo(Type(ObjectKindMonster, "BEAST"));
  ObjectDefinition* portal = Type(ObjectKindFloor, "PORTAL", FlagTeleporter);
  const int16_t teleporter = Place(portal, 6, 6);
  Allocate(module->items[teleporter].Floor()->teleporter, sizeof(TeleporterRecord), VyrCategoryItemData);
  *module->items[teleporter].Floor()->teleporter = TeleporterRecord{-1, -1, 0, 100, 12, 13, 2};
  Tree(6, 6);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Local Co-ords: 1,1,0", "Offset Co-ords: -4,-4,0", "CHEST", "COIN",
                                               "NEST", "BEAST", "PORTAL"}));
  ASSERT_EQ(Arrows(), 1);
  EXPECT_EQ(arrows->pen, EditPenTeleporter);
  EXPECT_EQ(arrows->targetX, 12);
  // The destination's level 2 less the tile's level 0.
  EXPECT_EQ(arrows->levelDifference, 2);
}

TEST_F(VyrEditTileTreeTest, HighlightFramesEveryIcon) {
  Place(Type(ObjectKindStandard, "COIN"), 6, 6);
  Tree(6, 6);
  EXPECT_EQ(bitmap.GetPixel(33, 65), 0u);
  EditCommonContext.highlightItems = true;
  Tree(6, 6);
  // The frame lies just outside the icon at (34, 66): one pixel before its corner is (33, 65), and
  // 32 further on both axes is (66, 98).
  EXPECT_EQ(bitmap.GetPixel(33, 65), EditPaletteColour(EditPenWhite));
  EXPECT_EQ(bitmap.GetPixel(66, 98), EditPaletteColour(EditPenWhite));
}

}  // namespace
