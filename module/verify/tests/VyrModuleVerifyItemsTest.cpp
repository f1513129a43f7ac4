/*
 * Checks which findings a layout check gives for items: on floors and walls, in texts, triggers
 * and shops, and held by monsters. A test places objects in a dungeon of two levels, runs
 * VerifyDungeonLayout through Check and compares the findings it gets back, so wording, severity,
 * item number and order all count. Code gives raw tile numbers, while messages print them less the
 * border of 5: tile 9,9 reads 4,4. Column 4 is thus part of the surrounding wall, where most wall
 * items are put. Expected findings run by level, then x, then y, not in the order of placing.
 */
#include <string>
#include <vector>

#include "module/verify/tests/VyrVerifyFixture.h"

namespace {

// Two levels of text size 10 x 10, the party inside the first.
class VyrModuleVerifyItemsTest : public VyrVerifyFixture {
 protected:
  // The border takes 5 tiles on each side, so tiles 5 to 14 are open in both directions. Stairs,
  // ladders and teleporters need the second level to have somewhere to lead.
  VyrModuleVerifyItemsTest() {
    AddLevel(20, 20);
    AddLevel(20, 20);
    // LevelBorder is the first open tile. With both starting places there, they add no findings to
    // the lists expected below.
    module->party.x = module->party.y = LevelBorder;
    module->importTo.x = module->importTo.y = LevelBorder;
  }
  // Findings of one layout check, then a clean log for the next.
  Lines Check() {
    module->VerifyDungeonLayout();
    // The findings are copied out before the log is emptied. Clearing the host does not reset the
    // module's own count of criticals, which runs on from one check to the next.
    Lines findings = Findings();
    host.Clear();
    return findings;
  }
  // Triggers, teleporters, shooters and generators name an object by this number, not by its
  // pointer.
  int16_t Number(const ObjectDefinition* object) const { return data->GetObjectNo(object); }
  // Item text fields take a plain char pointer, so a literal has to be copied into allocated
  // memory first. The helper keeps no hold on the copy.
  char* Text(const char* text) {
    char* copy = nullptr;
    utilStralloc(&copy, text, VyrCategoryItemData, "test", "", 0);
    return copy;
  }
  // The item must be a floor item, as the record is hung on its floor data. The destination is in
  // raw tile numbers, so 4,4 means a tile in the border.
  TeleporterRecord* GiveTeleporter(int16_t item, int16_t operatedBy, uint8_t x, uint8_t y,
                                   uint8_t level) {
    TeleporterRecord* teleporter = nullptr;
    Allocate(teleporter, sizeof(TeleporterRecord), VyrCategoryItemData);
    // Fields that are not set below start at zero instead of depending on what the allocation left
    // there.
    memset(teleporter, 0, sizeof(TeleporterRecord));
    teleporter->operatedBy = operatedBy;
    teleporter->destX = x;
    teleporter->destY = y;
    teleporter->destLevel = level;
    module->items[item].Floor()->teleporter = teleporter;
    return teleporter;
  }
};

TEST_F(VyrModuleVerifyItemsTest, FloorPlacementStairsAndPits) {
  ObjectDefinition* plate = MakeObject(ObjectKindFloor);
  // Tile 4,8 lies in the border wall, so this floor item has no floor under it.
  const int16_t buried = Place(plate, 4, 8, 0);
  EXPECT_EQ(Check(),
            (Lines{W(buried, "Flooritem not on floor. Expecting it to be on a floor tile.")}));
  // The first item stays where it is. An illusory wall on the same tile is enough to end its
  // finding.
  Place(MakeObject(ObjectKindFloor, FlagIllusoryWall), 4, 8, 0);
  EXPECT_EQ(Check(), Lines());

  const int16_t up = Place(MakeObject(ObjectKindFloor, FlagStairsUp), 8, 8, 0);
  // Stairs up look for stairs down on the same tile one level higher: from 9,9,1 that is 9,9,0,
  // printed as 4,4,0.
  const int16_t upBelow = Place(MakeObject(ObjectKindFloor, FlagStairsUp), 9, 9, 1);
  // These two share tile 10,10 on neighbouring levels, so neither of them is reported.
  Place(MakeObject(ObjectKindFloor, FlagStairsDown), 10, 10, 0);
  Place(MakeObject(ObjectKindFloor, FlagStairsUp), 10, 10, 1);
  EXPECT_EQ(Check(),
            (Lines{C(up,
                     "These stairs are on the highest level and therefore do not lead anywhere. "
                     "Expecting no stairs up on level 0."),
                   W(upBelow,
                     "Stairs up do not have a matching set of stairs down on the level above. "
                     "Expecting stairs down at 4,4,0.")}));
}

TEST_F(VyrModuleVerifyItemsTest, TeleportersAndGenerators) {
  ObjectDefinition* door = Named(MakeObject(ObjectKindDoor), "OBJECT_DOOR");
  ObjectDefinition* pad = MakeObject(ObjectKindFloor, FlagTeleporter);
  const int16_t teleporter = Place(pad, 8, 8, 0);
  // Breaks two rules at once: a door cannot operate a floor teleporter, and tile 4,4 on level 1 is
  // wall, printed as -1,-1.
  GiveTeleporter(teleporter, Number(door), 4, 4, 1);
  EXPECT_EQ(Check(),
            (Lines{C(teleporter,
                     "OpBy parameter \"OBJECT_DOOR\" not valid. Floor teleporters can only be "
                     "operated by monsters, spells or standard objects."),
                   W(teleporter,
                     "Teleporter points into a wall. Expecting a floor tile (or wall tile and an "
                     "alcove if the teleporter is OPBY_OBJECT) at destination tile -1,-1,1.")}));
  // With no operator at all, that is the only finding left. The destination is still a wall but is
  // no longer reported.
  module->items[teleporter].Floor()->teleporter->operatedBy = -1;
  EXPECT_EQ(Check(), (Lines{C(teleporter, "Floor teleporter is not operated by anything.")}));
  module->items[teleporter].Floor()->teleporter->operatedBy =
      Number(MakeObject(ObjectKindStandard));
  // A wall is a valid destination only for an object teleporter and only with an alcove there, so
  // the list becomes empty through both changes together.
  Place(MakeObject(ObjectKindWall, FlagAlcove), 4, 4, 1, TilePositionSouth);
  EXPECT_EQ(Check(), Lines());

  ObjectDefinition* single = Named(MakeObject(ObjectKindMonster), "MONSTER_SINGLE");
  single->numberPerTile = 1;
  // The flag asks for a fire pit, so the generator of this monster at 11,11,1 gets a warning for
  // 6,6,1 besides the one about its numbers.
  single->flags[FlagFirePitMonster] = 1;
  ObjectDefinition* pair = Named(MakeObject(ObjectKindMonster), "MONSTER_PAIR");
  pair->numberPerTile = 2;
  ObjectDefinition* generator = MakeObject(ObjectKindFloor, FlagMonsterGenerator);
  // Nothing is linked to this generator, so it is reported as generating nothing and its numbers
  // are not remarked on.
  const int16_t empty = Place(generator, 10, 10, 1);
  const int16_t singles = Place(generator, 11, 11, 1);
  module->items[singles].Floor()->linkedObject = Number(single);
  // Two bits are set for a monster that stands one to a tile, for which only the number 1 is
  // accepted.
  module->items[singles].Floor()->generatorNumbers = 0x3;
  const int16_t pairs = Place(generator, 12, 12, 1);
  module->items[pairs].Floor()->linkedObject = Number(pair);
  // This too has two bits set, and the pair may come as 1, 2 or both. It is still refused, so what
  // matters is which bits are set and not just how many.
  module->items[pairs].Floor()->generatorNumbers = 0x6;
  EXPECT_EQ(
      Check(),
      (Lines{C(empty, "Monster generator does not generate anything."),
             C(singles,
               "Monster generator for monster MONSTER_SINGLE generates numbers inconsistent "
               "with monster type. Expecting NUMBERS=(1)."),
             W(singles,
               "Ozmorth generator does not have a pit above it. Expecting fire pit at 6,6,1."),
             C(pairs,
               "Monster generator for monster MONSTER_PAIR generates numbers inconsistent "
               "with monster type. Expecting NUMBERS=(xxx) where xxx = 1 or 2 or 1,2.")}));
  // A generator of another kind of object.
  module->items[pairs].Floor()->linkedObject = Number(Named(MakeObject(ObjectKindDoor), "OBJECT_GATE"));
  // The findings of the other two generators are still in the list. This generator stands on the
  // last tile, 12,12,1, so its finding is at the back.
  EXPECT_EQ(Check().back(),
            C(pairs, "Monster generator generates object OBJECT_GATE, which is no monster. "
                     "Expecting a monster object."));
}

TEST_F(VyrModuleVerifyItemsTest, FloorTextsSecretsAndCounters) {
  const int16_t writing = Place(MakeObject(ObjectKindFloor, FlagFloorText), 8, 8, 0);
  // Each doubled backslash is one backslash in the text, where it parts two lines. Four of them
  // make five lines, one over the limit.
  module->items[writing].Floor()->text = Text("A\\B\\C\\D\\E");
  ObjectDefinition* secret = MakeObject(ObjectKindFloor, FlagSecret);
  const int16_t hidden = Place(secret, 9, 9, 0);
  // The two texts of a secret are measured separately: this one has a line too many, and the
  // discovery text below is one character over its 53. Both findings carry the same item number.
  module->items[hidden].Floor()->text = Text("A SECRET DOOR\\SECOND LINE");
  module->items[hidden].Floor()->discoveryText = Text(std::string(54, 'X').c_str());
  // The counter has no shop yet, which gives the third critical of the first check.
  const int16_t counter = Place(MakeObject(ObjectKindFloor, FlagShopCounter), 10, 10, 0);
  EXPECT_EQ(
      Check(),
      (Lines{W(writing, "Found 5 lines of text on the floor. Expecting 4 lines or fewer."),
             C(hidden, "Found 2 lines of description text for secret. Expecting 1 line."),
             C(hidden, "Found 54 characters of text on the line \"" + std::string(54, 'X') +
                           "\" on the floor. Expecting 53 characters or fewer."),
             C(counter,
               "Shop counter is not associated with a shop. Expecting an associated shop.")}));
  // The field takes the item number of the shop, which need not share the counter's tile: the shop
  // is in the wall at 4,10, the counter at 10,10.
  module->items[counter].Floor()->shop =
      Place(MakeObject(ObjectKindWall, FlagShop), 4, 10, 0, TilePositionEast);
  Check();
  // The first check counted three criticals, two for the secret and one for the counter. The
  // second adds the secret's two again, making 5.
  EXPECT_EQ(module->ErrorLogGetCriticals(), 3 + 2);  // the counter now has its shop
}

// Each text of an item one line and one character beyond its room, as far
// as a check counts: the messages as the system words them.
TEST_F(VyrModuleVerifyItemsTest, EveryTextOfAnItemBeyondItsRoom) {
  // Only the first line gets the given length, each further line being a single Y. So overlong(5,
  // 54) breaks both limits, while overlong(5, 1) breaks just the one on lines.
  const auto overlong = [this](int lines, int chars) {
    std::string text(chars, 'X');
    for (int n = 1; n < lines; ++n) text += "\\Y";
    return Text(text.c_str());
  };
  // Messages repeat the offending line in quotes, so this has to build the same run of X as
  // overlong does.
  const auto line = [](int chars) { return "\"" + std::string(chars, 'X') + "\""; };
  const int16_t writing = Place(MakeObject(ObjectKindFloor, FlagFloorText), 8, 8, 0);
  module->items[writing].Floor()->text = overlong(1, 54);
  const int16_t hidden = Place(MakeObject(ObjectKindFloor, FlagSecret), 9, 9, 0);
  // The text of a secret has room for 25 characters, far less than the 53 of its discovery text.
  module->items[hidden].Floor()->text = overlong(1, 26);
  // Too many lines of discovery text are a warning, whereas the same excess in a speech or on a
  // scroll is critical.
  module->items[hidden].Floor()->discoveryText = overlong(5, 1);
  const int16_t wallText = Place(MakeObject(ObjectKindWall, FlagWallText), 4, 7, 0, TilePositionEast);
  module->items[wallText].Wall()->text = overlong(1, 17);
  const int16_t speech = Place(MakeObject(ObjectKindWall, FlagSpeech), 4, 8, 0, TilePositionEast);
  module->items[speech].Wall()->text = overlong(5, 54);
  ObjectDefinition* scroll = MakeObject(ObjectKindStandard, FlagScroll);
  scroll->defaultCharge = -1;
  const int16_t scrollItem = Place(scroll, 10, 10, 0, TilePositionNorthwest);
  // The scroll flag decides the room: 8 lines of 15 characters with it, 3 lines of 18 for the
  // plain object further down. Each text is one over in both directions.
  module->items[scrollItem].Standard()->text = overlong(9, 16);
  ObjectDefinition* gem = MakeObject(ObjectKindStandard);
  gem->defaultCharge = -1;
  const int16_t gemItem = Place(gem, 11, 11, 0, TilePositionNorthwest);
  module->items[gemItem].Standard()->text = overlong(4, 19);
  EXPECT_EQ(Check(),
            (Lines{C(wallText, "Found 17 characters of text on the line " + line(17) +
                                   " on this wall. Expecting 16 characters or fewer."),
                   C(speech, "Found 5 lines of text for this speech. Expecting 4 lines or fewer."),
                   C(speech, "Found 54 characters of text on the line " + line(54) +
                                 " for this speech. Expecting 53 characters or fewer."),
                   C(writing, "Found 54 characters of text on the line " + line(54) +
                                  " on the floor. Expecting 53 characters or fewer."),
                   C(hidden, "Found 26 characters of text on the line " + line(26) +
                                 " on the floor. Expecting 25 characters or fewer."),
                   W(hidden, "Found 5 lines of discovery text for secret. Expecting 4 lines or fewer."),
                   C(scrollItem, "Found 9 lines of text on this scroll. Expecting 8 lines or fewer."),
                   C(scrollItem, "Found 16 characters of text on the line " + line(16) +
                                     " on this scroll. Expecting 15 characters or fewer."),
                   C(gemItem, "Found 4 lines of text on this item. Expecting 3 lines or fewer."),
                   C(gemItem, "Found 19 characters of text on the line " + line(19) +
                                  " on this scroll. Expecting 18 characters or fewer.")}));
}

TEST_F(VyrModuleVerifyItemsTest, WallItemsShootersAndLadders) {
  ObjectDefinition* lever = MakeObject(ObjectKindWall);
  // Tile 8,8 is open floor, so the lever has no wall to sit on. It is placed first but expected
  // third, because column 4 comes before column 8.
  const int16_t loose = Place(lever, 8, 8, 0, TilePositionNorth);
  ObjectDefinition* shooter = MakeObject(ObjectKindWall, FlagShooter);
  const int16_t idle = Place(shooter, 4, 6, 0, TilePositionEast);
  // For a shooter, -1 means that no object is set.
  module->items[idle].Wall()->shoots = -1;
  const int16_t doors = Place(shooter, 4, 7, 0, TilePositionEast);
  module->items[doors].Wall()->shoots = Number(Named(MakeObject(ObjectKindDoor), "OBJECT_DOOR"));
  // Level 1 is the lowest of the two, so a ladder down has nowhere to go. The ladder up on the
  // next line looks at the same tile on level 0, and 4,9 is printed as -1,4.
  const int16_t down = Place(MakeObject(ObjectKindWall, FlagLadderDown), 4, 8, 1, TilePositionEast);
  const int16_t up = Place(MakeObject(ObjectKindWall, FlagLadderUp), 4, 9, 1, TilePositionEast);
  EXPECT_EQ(Check(),
            (Lines{C(idle, "Shooter does not shoot anything."),
                   C(doors,
                     "Shooter attempting to shoot object OBJECT_DOOR. Expecting object type "
                     "STANDARD, SPELLS or own tile contents through OPBY_OBJECT."),
                   W(loose, "Wallitem not on wall. Expecting tile to be a wall."),
                   C(down,
                     "This ladder is on the lowest level and therefore do not lead anywhere. "
                     "Expecting no ladders down on level 1."),
                   W(up,
                     "Ladder up does not have a matching ladder down. Expecting ladder down at "
                     "-1,4,0.")}));
}

TEST_F(VyrModuleVerifyItemsTest, WallTriggersTextsAndShops) {
  ObjectDefinition* door = Named(MakeObject(ObjectKindDoor), "OBJECT_DOOR");
  ObjectDefinition* plate = MakeObject(ObjectKindWall);
  const int16_t counter = Place(plate, 4, 6, 0, TilePositionEast);
  TriggerRecord* trigger = GiveTrigger(counter, Number(door), TriggerRelease);
  trigger->count = 3;
  // The door serves two findings: a release trigger wants a standard object as its target, and the
  // door itself stands on a tile without a frame. The latter comes last, as tile 8,8 follows
  // column 4.
  trigger->targets[0] = Place(door, 8, 8, 0);
  // Messages print the identifier first and the object's name in brackets, giving GATE
  // (OBJECT_DOOR).
  utilStralloc(&module->items[trigger->targets[0]].identifier, "GATE", VyrCategoryItemData, "test",
               "", 0);
  // An undefined reference is reported twice: as a warning under item 0 ahead of the tiles, and as
  // a critical under the trigger that points at it.
  trigger->targets[1] = Undefined(200, "GHOST");
  const int16_t writing =
      Place(MakeObject(ObjectKindWall, FlagWallText), 4, 7, 0, TilePositionEast);
  // Five lines are critical on a wall, while on the floor they are only a warning.
  module->items[writing].Wall()->text = Text("1\\2\\3\\4\\5");
  // Nothing else is set on this item, so it breaks all three rules for shop currency, and each is
  // reported separately.
  const int16_t currency =
      Place(MakeObject(ObjectKindWall, FlagShopCurrency), 4, 9, 0, TilePositionEast);
  EXPECT_EQ(Check(),
            (Lines{W(0, "Item identifier GHOST is referenced but not defined."),
                   C(counter,
                     "Counter action RELEASE not permitted. Expecting one of ACTIVATE, "
                     "DEACTIVATE or DESTROY."),
                   W(counter,
                     "Release trigger pointing at item reference GATE (OBJECT_DOOR). Expecting "
                     "standard object."),
                   C(counter,
                     "Trigger pointing at undefined item with reference GHOST. Expecting valid "
                     "target."),
                   C(writing, "Found 5 lines of text on this wall. Expecting 4 lines or fewer."),
                   C(currency, "Shop currency must be a standard object."),
                   C(currency, "Shop currency must have a value of 1 or greater."),
                   C(currency, "Shop currency must be on same tile as a shop."),
                   W(trigger->targets[0],
                     "Door does not appear to have a frame on its tile. Expecting doors to have "
                     "door frames.")}));
}

TEST_F(VyrModuleVerifyItemsTest, StandardObjectsInWallsAndMonsters) {
  ObjectDefinition* gem = Named(MakeObject(ObjectKindStandard), "OBJECT_GEM");
  gem->defaultCharge = -1;
  ObjectDefinition* torch = MakeObject(ObjectKindStandard, FlagTorch);
  torch->defaultCharge = -1;
  const int16_t sideways = Place(gem, 4, 6, 0, TilePositionEast);
  // A corner position cannot match any side of a wall, so this gem gets a different message from
  // the one facing east.
  const int16_t buried = Place(gem, 4, 7, 0, TilePositionNorthwest);
  const int16_t lit = Place(torch, 4, 8, 0, TilePositionEast);
  // A sconce on the same tile and the same side accepts the torch, so this pair gives no finding,
  // unlike the torch at 4,8.
  Place(MakeObject(ObjectKindWall, FlagSconce), 4, 9, 0, TilePositionEast);
  Place(torch, 4, 9, 0, TilePositionEast);
  const int16_t centre = Place(gem, 8, 8, 0, TilePositionCentre);
  ObjectDefinition* ozmorth = MakeObject(ObjectKindMonster, FlagFirePitMonster);
  ozmorth->numberPerTile = 1;
  const int16_t monster = Place(ozmorth, 9, 9, 0, TilePositionCentre);
  // Carried items are created but put on no tile. The check reaches them through the monster's
  // slots.
  const int16_t carried = module->CreateNewItem(gem);
  // The lifetime is reported under the gem's own number, whereas carrying an object of the wrong
  // kind is reported under the monster's.
  module->items[carried].Standard()->lifetime = 7;
  // This item has no identifier and its object no name, so both places in the message read NULL.
  const int16_t wrong = module->CreateNewItem(MakeObject(ObjectKindWall));
  const int16_t footprints = module->CreateNewItem(MakeObject(ObjectKindFloor, FlagFootprints));
  module->items[monster].Monster()->carried[0] = carried;
  module->items[monster].Monster()->carried[1] = wrong;
  module->items[monster].Monster()->carried[2] = footprints;
  EXPECT_EQ(Check(),
            (Lines{W(sideways,
                     "No alcove, mirror, shooter or release trigger found for item positioned in "
                     "the wall. Expecting it to be sitting in one."),
                   W(buried,
                     "Isolated item burried in a wall. Expecting item in position NORTH, EAST, "
                     "SOUTH or WEST and in the same position as an alcove, mirror, shooter, "
                     "sconce or release trigger."),
                   W(lit,
                     "No alcove, mirror, shooter, sconce or release trigger found for this torch "
                     "positioned in tbe wall. Expecting it to be sitting in one."),
                   W(centre,
                     "Item in unusual position on floor. Expecting item in position NORTHWEST, "
                     "NORTHEAST, SOUTHEAST or SOUTHWEST."),
                   W(monster, "Ozmorth does not have a pit. Expecting fire pit on same tile."),
                   W(carried,
                     "Non standard item lifetime 7 for object OBJECT_GEM. Expecting lifetime of "
                     "0."),
                   W(monster,
                     "Monster found carrying item reference NULL (NULL). Expecting monsters to "
                     "only carry standard objects."),
                   // Footprints, which the tick leaves as they are while held, too.
                   W(monster,
                     "Monster found carrying item reference NULL (NULL). Expecting monsters to "
                     "only carry standard objects.")}));
}

}  // namespace
