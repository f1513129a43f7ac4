/*
 * Checks the items section: how one line per item, with tokens separated by tabs, becomes an item
 * record with data for its kind, a place on a tile and perhaps a trigger. The compiled texts put
 * the items on the same small layout, and the constructor makes the object types they name,
 * setting the flags that decide how a line is read. Items are numbered from 1 in the order their
 * identifiers are first met, whether at their own line or as a target or held item of another, and
 * the tests use those numbers to find the records. Many tests compare the full list of messages
 * about item lines, so an unexpected message fails them too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "module/parse/tests/VyrModuleParseFixture.h"

VYR_TRACE_MODULE("VyrModuleParseItemsTest")

namespace {

using Messages = std::vector<std::string>;

// A 4 x 3 level: row 0 open, row 1 a door cell between walls east and
// west, row 2 open.
constexpr const char* layout =
    "[Layout]\nWALLSET=(NULL)\nLIGHT_LEVEL=(100)\nOFFSET=(0,0)\nSIZE=(4,3)\n1111\n0101\n1111\n";

constexpr int firstItemLine = 10;

class VyrModuleParseItemsTest : public VyrModuleParseFixture {
 protected:
  // RAT is made first and so has object number 0, which one of the tests below relies on.
  VyrModuleParseItemsTest() {
    Named(ObjectKindMonster, "RAT");
    Named(ObjectKindDoor, "DOOR");
    Named(ObjectKindStandard, "SWORD");
    ObjectDefinition* chest = Named(ObjectKindStandard, "CHEST");
    chest->containerKind = 1;
    // The limit that the message about held items quotes as "1 to 2 values".
    chest->capacity = 2;
    Named(ObjectKindStandard, "SCROLL")->flags[FlagScroll] = 1;
    Named(ObjectKindWall, "SWITCH");
    Named(ObjectKindWall, "RELAY")->flags[FlagRelay] = 1;
    Named(ObjectKindWall, "COUNTER")->flags[FlagCounter] = 1;
    Named(ObjectKindWall, "WRITING")->flags[FlagWallText] = 1;
    Named(ObjectKindWall, "MIRROR")->flags[FlagMirror] = 1;
    Named(ObjectKindWall, "SCREEN")->flags[FlagInformationScreen] = 1;
    Named(ObjectKindFloor, "PLATE")->flags[FlagFloorTrigger] = 1;
    Named(ObjectKindFloor, "PORTAL")->flags[FlagTeleporter] = 1;
    Named(ObjectKindSpell, "FIREBALL");
    // These two are made without Named, so they have no picture and can test the warning about a
    // missing one.
    MakeObject(ObjectKindStandard)->uniqueId = Id("GHOST_SWORD");
    MakeObject(ObjectKindWall, FlagRelay)->uniqueId = Id("HIDDEN_RELAY");
    Named(ObjectKindFloor, "HOLDER")->flags[FlagHolder] = 1;
    // PARTY and ALL have to exist as objects, because what operates a trigger is looked up by name
    // like any other object.
    MakeObject(static_cast<ObjectKind>(0))->uniqueId = Id("PARTY");
    MakeObject(static_cast<ObjectKind>(0))->uniqueId = Id("ALL");
  }

  ObjectDefinition* Named(ObjectKind kind, const char* id) {
    ObjectDefinition* object = MakeObject(kind);
    object->uniqueId = Id(id);
    object->bitmaps[BitmapsMain][0] = 0;  // seen, so no picture is missing
    return object;
  }

  void CompileItems(const std::string& items) { Compile(std::string(layout) + "[Items]\n" + items); }

  // Messages about the items, the layout's lines excluded.
  Messages ItemLines(int severity) const {
    Messages lines;
    for (const std::string& line : Lines(severity)) {
      // The conversion stops at the colon, so "10: Object..." gives 10.
      if (std::stoi(line) >= firstItemLine) lines.push_back(line);
    }
    return lines;
  }

  // Takes the coordinates of the text and adds the 5 cells by which the module shifts them. A
  // result of 0 means that no item lies there, since items count from 1.
  int16_t ItemOn(int x, int y) const { return module->FirstItemOnTile(x + 5, y + 5, 0); }
};

TEST_F(VyrModuleParseItemsTest, AnIdentifierNamedBeforeItsLineKeepsItsFirstNumber) {
  // S1 is item 1, and its target D1 receives number 2 at once, before its own line is read. That
  // line must then fill item 2 and not open a third.
  CompileItems(
      "S1\tSWITCH\t0\t1\t0\tEAST\tOPBY=(PARTY)\tACTION=(TOGGLE)\tTARGET=(D1)\n"
      "D1\tDOOR\t1\t1\t0\tSTATE=(CLOSED)\n");
  EXPECT_TRUE(ItemLines(VyrErrorLogCritical).empty());
  EXPECT_STREQ("S1", module->items[1].identifier);
  EXPECT_STREQ("D1", module->items[2].identifier);
  const TriggerRecord* trigger = module->items[1].Wall()->trigger;
  ASSERT_NE(nullptr, trigger);
  EXPECT_EQ(2, trigger->targets[0]);
  EXPECT_EQ(TriggerToggle, trigger->operation);
  // With no OPTIONS token the trigger works for any direction and with a probability of 100.
  EXPECT_EQ(DirectionAny, trigger->direction);
  EXPECT_EQ(100, trigger->probability);
  EXPECT_EQ(2, ItemOn(1, 1));
  // The door line gives no position and is centred; the switch takes the side named in its line.
  EXPECT_EQ(TilePositionCentre, module->items[2].position);
  EXPECT_EQ(TilePositionEast, module->items[1].position);
}

TEST_F(VyrModuleParseItemsTest, ASecondLineWithAnIdentifierChangesNothing) {
  CompileItems("R1\tRAT\t0\t0\t0\tNORTH\tHEALTH=(10)\nR1\tSWORD\t2\t0\t0\tNORTH\n");
  EXPECT_EQ((Messages{"11: Item identifier not unique."}), ItemLines(VyrErrorLogCritical));
  // Still the RAT, object 0. The second line is refused as a whole, so it neither changes the type
  // nor puts anything on cell (2, 0).
  EXPECT_EQ(0, module->items[1].object);
  // Health is stored at ten times the value in the text: 10 becomes 100.
  EXPECT_EQ(100, module->items[1].Monster()->health);
  EXPECT_EQ(100, module->items[1].Monster()->healthMax);
  EXPECT_EQ(0, ItemOn(2, 0));
}

TEST_F(VyrModuleParseItemsTest, DoorsTakeTheirAxisFromTheWallsBesideThem) {
  // In the layout 0 is a wall. D1 on (1, 1) has walls to its west and east and gets axis 1; D2
  // stands in the open top row, gets axis 0 and, with no STATE, is open.
  CompileItems("D1\tDOOR\t1\t1\t0\tSTATE=(CLOSED)\nD2\tDOOR\t0\t0\t0\n");
  const DoorItemData* between = module->items[1].Door();
  EXPECT_EQ(1, between->axis);
  EXPECT_EQ(DoorStateClosed, between->state);
  EXPECT_EQ(100, between->bashStrength);
  EXPECT_EQ(100, between->fireStrength);
  EXPECT_EQ(0, module->items[2].Door()->axis);
  EXPECT_EQ(DoorStateOpen, module->items[2].Door()->state);
}

// The cells under fake, illusory and invisible walls: as the walls make
// them for the game, as the text draws them for the editor. Either way the
// checks see what the walls make, and find the sword buried in the active
// fake wall; the door beside it is turned by the cells as drawn.
class VyrModuleParseWallCellsTest : public VyrModuleParseItemsTest, public ::testing::WithParamInterface<TextCells> {};

TEST_P(VyrModuleParseWallCellsTest, TheCellsUnderWallsAreLeftAsAsked) {
  Named(ObjectKindFloor, "FAKE")->flags[FlagFakeWall] = 1;
  Named(ObjectKindFloor, "ILLUSION")->flags[FlagIllusoryWall] = 1;
  Named(ObjectKindFloor, "UNSEEN")->flags[FlagInvisibleWall] = 1;
  Compile(std::string(layout) +
              "[Items]\n"
              "F\tFAKE\t0\t0\t0\n"
              "S\tSWORD\t0\t0\t0\tNORTHWEST\n"
              "D\tDOOR\t1\t0\t0\n"
              "I\tILLUSION\t0\t1\t0\n"
              "U\tUNSEEN\t2\t1\t0\t\t\tSTATE=(INVISIBLE)\n",
          GetParam());
  std::vector<int> solid;
  const LevelRecord& level = *module->levels[0];
  // The cells of the fake, the illusory and the invisible wall, in that order. The layout draws
  // the first open and the other two solid.
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{0, 1}, std::pair{2, 1}}) {
    solid.push_back(level.solid[(y + 5) * level.width + x + 5]);
  }
  // As drawn, the cells are 0, 1, 1. Compiled, the fake wall closes its cell, the illusory wall
  // opens its own, and the third opens because STATE=(INVISIBLE) leaves that wall switched off.
  EXPECT_EQ(solid, GetParam() == TextCells::AsDrawn ? (std::vector<int>{0, 1, 1}) : (std::vector<int>{1, 0, 0}));
  const std::vector<std::string> warnings = Warnings();
  // Just the beginning of the warning is compared, so the details after it may vary.
  EXPECT_NE(std::find_if(warnings.begin(), warnings.end(),
                         [](const std::string& warning) { return warning.rfind("Isolated item burried", 0) == 0; }),
            warnings.end());
  EXPECT_EQ(module->items[ItemOn(1, 0)].Door()->axis, 0);
}

INSTANTIATE_TEST_SUITE_P(Cells, VyrModuleParseWallCellsTest,
                         ::testing::Values(TextCells::Compiled, TextCells::AsDrawn));

TEST_F(VyrModuleParseItemsTest, AChestHoldsItsCapacityAndItsContentsLieNowhere) {
  // C1 lists three items for a capacity of two and is refused whole. Its names receive no numbers,
  // so C2 is item 2 and its contents A and B are 3 and 4.
  CompileItems(
      "C1\tCHEST\t0\t0\t0\tNORTHWEST\tHOLDS=(A,B,C)\n"
      "C2\tCHEST\t2\t0\t0\tNORTHWEST\tHOLDS=(A,B)\n"
      "A\tSWORD\t-1\t-1\t-1\tCENTRE\n"
      "B\tSCROLL\t-1\t-1\t-1\tCENTRE\tTEXT=(Hello)\n");
  EXPECT_EQ((Messages{"10: Expecting 1 to 2 values for item identifiers held. e.g. "
                      "HOLDS=(1000,1001,1002)."}),
            ItemLines(VyrErrorLogCritical));
  const StandardItemData* full = module->items[1].Standard();
  // Nothing of a list that is too long is stored, not even the first two that would fit.
  EXPECT_EQ(0, full->contents[0]);
  const StandardItemData* chest = module->items[2].Standard();
  EXPECT_EQ(3, chest->contents[0]);
  EXPECT_EQ(4, chest->contents[1]);
  EXPECT_STREQ("Hello", module->items[4].Standard()->text);
}

TEST_F(VyrModuleParseItemsTest, RelaysAndCountersBuildQuietTriggers) {
  // X is named as a target on the first line and takes number 2, so the counter is item 3 and the
  // mirror item 4. X has no line of its own, which draws no message about the item lines.
  CompileItems(
      "R\tRELAY\t0\t1\t0\tEAST\tACTION=(ACTIVATE)\tTARGET=(X)\tDELAY=(20)\n"
      "K\tCOUNTER\t2\t1\t0\tWEST\tCOUNT=(3)\tACTION=(RELEASE)\tTARGET=(X)\tOPTIONS=(DISABLE_SELF)\n"
      "M\tMIRROR\t0\t1\t0\tSOUTH\tHOLDS=(NULL)\n");
  EXPECT_TRUE(ItemLines(VyrErrorLogCritical).empty());
  const TriggerRecord* relay = module->items[1].Wall()->trigger;
  ASSERT_NE(nullptr, relay);
  EXPECT_EQ(20, relay->delay);
  EXPECT_EQ(-1, relay->sound);
  // A relay line has no OPBY, so the trigger is open to ALL; its sound is -1 for none.
  EXPECT_EQ(convert->GetObjectFromUniqueID("ALL"), relay->operatedBy);
  EXPECT_EQ(1, relay->conditionKindA);
  const TriggerRecord* counter = module->items[3].Wall()->trigger;
  ASSERT_NE(nullptr, counter);
  EXPECT_EQ(3, counter->count);
  EXPECT_EQ(1, counter->disableSelf);
  EXPECT_EQ(TriggerRelease, counter->operation);
  EXPECT_EQ(2, counter->targets[0]);
  EXPECT_EQ(nullptr, module->items[4].Wall()->trigger);
  // HOLDS=(NULL) makes a mirror without a character, stored as -1.
  EXPECT_EQ(-1, module->items[4].Wall()->mirrorCharacter);
}

TEST_F(VyrModuleParseItemsTest, ATextWallCountsAtMostFourLines) {
  // After the C++ escapes the text is AB\C\\DEFG\H\IJ, where a backslash ends a line. The lines
  // are AB, C, an empty one, DEFG, H and IJ.
  CompileItems("W\tWRITING\t0\t1\t0\tEAST\tTEXT=(AB\\C\\\\DEFG\\H\\IJ)\n");
  const uint8_t* state = module->items[1].Wall()->textState;
  // The first entry is the number of lines and the next four are their lengths: 2, 1, 0 and 4. H
  // and IJ come after the fourth line and are not counted.
  EXPECT_EQ(4, state[0]);
  EXPECT_EQ(2, state[1]);
  EXPECT_EQ(1, state[2]);
  EXPECT_EQ(0, state[3]);
  EXPECT_EQ(4, state[4]);
}

TEST_F(VyrModuleParseItemsTest, PlatesAndTeleportersReadTheirOptions) {
  CompileItems(
      "P\tPLATE\t0\t0\t0\tOPBY=(PARTY)\tACTION=(DESTROY)\tTARGET=(Q)\t"
      "OPTIONS=(DIRECTION:WEST,DELAY:5)\n"
      "Q\tPORTAL\t3\t0\t0\tOPBY=(PARTY)\tDESTINATION=(0,2,0)\tOPTIONS=(ROTATE:180)\n"
      "B\tPLATE\t3\t2\t0\tOPBY=(PARTY)\tACTION=(SIDEWAYS)\tTARGET=(Q)\n");
  EXPECT_EQ((Messages{"12: Action \"SIDEWAYS\" not supported. Expecting NULL, ACTIVATE, "
                      "DEACTIVATE, TOGGLE, RELEASE or DESTROY."}),
            ItemLines(VyrErrorLogCritical));
  const TriggerRecord* plate = module->items[1].Floor()->trigger;
  ASSERT_NE(nullptr, plate);
  EXPECT_EQ(DirectionWest, plate->direction);
  EXPECT_EQ(5, plate->delay);
  EXPECT_EQ(TriggerDestroyTargets, plate->operation);
  const TeleporterRecord* portal = module->items[2].Floor()->teleporter;
  ASSERT_NE(nullptr, portal);
  // The destination (0, 2) is shifted by 5 like any position, to (5, 7).
  EXPECT_EQ(5, portal->destX);
  EXPECT_EQ(7, portal->destY);
  EXPECT_EQ(0, portal->destLevel);
  // A turn of 180 degrees is stored as 2.
  EXPECT_EQ(2, portal->rotation);
  EXPECT_EQ(-1, portal->sound);
  // An unknown action is reported, but the trigger is still built, with an operation that does
  // nothing in place of the bad one.
  EXPECT_EQ(TriggerNull, module->items[3].Floor()->trigger->operation);
}

TEST_F(VyrModuleParseItemsTest, ASpellIsNotPlacedAndAnItemsSectionNeedsItsLayout) {
  CompileItems("F\tFIREBALL\t0\t0\t0\tNORTH\n");
  // This is a warning and not a critical message: the line is read, but a spell has no place on a
  // tile.
  EXPECT_EQ((Messages{"10: Object \"FIREBALL\" can't be placed in the dungeon. Expecting object "
                      "of type DOOR, WALL, FLOOR, MONSTER or STANDARD."}),
            ItemLines(VyrErrorLogWarning));
  EXPECT_EQ(0, ItemOn(0, 0));
  EXPECT_EQ(1, module->sectionDefined[SectionItems]);
}

// Mended: an item the reader left off a tile, having said why, was reported
// again by the check for items on no tile. A line written on no tile that
// nothing holds is still reported by that check.
TEST_F(VyrModuleParseItemsTest, AnItemLeftOffATileIsReportedOnceByTheReader) {
  // The items are numbered 1 to 5 in line order; "below" is named as a target after its own line
  // and keeps number 2. The layout is 4 wide with one level, so x = 4 and level 1 are both just
  // past the limit.
  CompileItems(
      "east\tDOOR\t4\t1\t0\n"
      "below\tDOOR\t1\t1\t1\n"
      "P\tPLATE\t0\t0\t0\tOPBY=(PARTY)\tACTION=(ACTIVATE)\tTARGET=(below)\n"
      "F\tFIREBALL\t0\t2\t0\tNORTH\n"
      "none\tDOOR\t-1\t-1\t-1\n");
  EXPECT_EQ((Messages{"10: Level x-coordinate (4) beyond level limits (0 to 3).",
                      "11: Level number (1) beyond dungeon limits (0 to 0)."}),
            ItemLines(VyrErrorLogCritical));
  EXPECT_EQ(1, module->items[1].placeRefused);
  EXPECT_EQ(1, module->items[2].placeRefused);
  // Coordinates of -1 are a valid way to say that an item lies on no tile, so the reader refuses
  // nothing here and leaves the item to the later check.
  EXPECT_EQ(0, module->items[5].placeRefused);
  // The compile ends with the whole verifier.
  Messages nowhere;
  for (const int severity : {VyrErrorLogCritical, VyrErrorLogWarning}) {
    // AllTexts is needed because Lines leaves out messages without a line number, such as those of
    // the checks that run after the text is read.
    for (const std::string& text : AllTexts(severity)) {
      if (text.find("is not on any tile") != std::string::npos) nowhere.push_back(text);
    }
  }
  // One message for five items: the two doors and the spell that the reader had already explained
  // are not named again.
  EXPECT_EQ((Messages{"Item reference none (DOOR) is not on any tile and is not held by anything. Expecting it "
                      "to be placed on a tile, or carried, held or released by another item."}),
            nowhere);
}

TEST_F(VyrModuleParseItemsTest, OnlyAThingThatShouldBeSeenIsWarnedAboutItsMissingPicture) {
  CompileItems(
      "G\tGHOST_SWORD\t0\t0\t0\tNORTH\n"
      "R\tHIDDEN_RELAY\t0\t1\t0\tEAST\tCONDITION=(NUMBER:2,EQUALS,NUMBER:2)\t"
      "ACTION=(ACTIVATE)\tTARGET=(G)\n"
      "H\tHOLDER\t2\t2\t0\n");
  // The relay has no picture either but draws no warning.
  EXPECT_EQ((Messages{"10: Bitmap not found for object \"GHOST_SWORD\"."}),
            ItemLines(VyrErrorLogWarning));
  EXPECT_TRUE(ItemLines(VyrErrorLogCritical).empty());
  const TriggerRecord* relay = module->items[2].Wall()->trigger;
  ASSERT_NE(nullptr, relay);
  // The first side of the condition, NUMBER:2, is kept as its plain value.
  EXPECT_EQ(2, relay->conditionValueA);
  EXPECT_EQ(1, module->levels[0]->hasHolder);
  EXPECT_EQ(0, module->levels[0]->hasAttractor);
}

// An info screen's timeout duration and fade times are held to the rule the
// info screen dialog keeps: a time beyond it is refused naming the value,
// the field keeping its low 16 bits; the limits and a timeout of none (-1,
// or none given) are taken.
TEST_F(VyrModuleParseItemsTest, AnInfoScreensTimesMustFitTheRuleTheDialogKeeps) {
  const std::string duration = "Info screen timeout duration ";
  const std::string durationRange = " not supported. Expecting a duration in the range -32768 to 32767.";
  const std::string fadeRange = " not supported. Expecting a fade time in the range 0 to 32767.";
  struct Case {
    std::string timeout;  // none given when empty
    std::string fadeIn;
    std::string fadeOut;
    // What is left after cutting a time to 16 bits: 40000 - 65536 = -25536, 70000 - 65536 = 4464,
    // 100000 - 131072 = -31072 and -32769 + 65536 = 32767. A timeout of 65535 becomes -1, the
    // value for none, and so must be reported to be noticed.
    int16_t stored[3];  // timeout, fade in, fade out
    Messages criticals;
  };
  const Case cases[] = {
      {"-1", "5", "5", {-1, 5, 5}, {}},
      {"", "5", "5", {-1, 5, 5}, {}},
      {"32767", "0", "32767", {32767, 0, 32767}, {}},
      {"-32768", "32767", "0", {-32768, 32767, 0}, {}},
      {"0", "5", "5", {0, 5, 5}, {}},
      {"32768", "5", "5", {-32768, 5, 5}, {duration + "\"32768\"" + durationRange}},
      {"-32769", "5", "5", {32767, 5, 5}, {duration + "\"-32769\"" + durationRange}},
      {"65535", "5", "5", {-1, 5, 5}, {duration + "\"65535\"" + durationRange}},
      {"-1", "32768", "5", {-1, -32768, 5}, {"Info screen option \"FADE_IN:32768\"" + fadeRange}},
      {"-1", "5", "40000", {-1, 5, -25536}, {"Info screen option \"FADE_OUT:40000\"" + fadeRange}},
      {"100000",
       "70000",
       "32768",
       {-31072, 4464, -32768},
       {duration + "\"100000\"" + durationRange, "Info screen option \"FADE_IN:70000\"" + fadeRange,
        "Info screen option \"FADE_OUT:32768\"" + fadeRange}},
  };
  std::string items;
  Messages expected;
  int line = firstItemLine;
  for (const Case& c : cases) {
    // The line number makes the identifier unique; a repeated one would be refused and shift the
    // items after it.
    items += "S" + std::to_string(line) + "\tSCREEN\t0\t0\t0\tNORTH\tBITMAP=(NULL)\t";
    // An empty case leaves out the whole token, which differs from giving -1 but must store the
    // same.
    if (!c.timeout.empty()) items += "TIMEOUT=(" + c.timeout + ",NULL,NULL,NULL,0)\t";
    items += "OPTIONS=(FADE_IN:" + c.fadeIn + ",FADE_OUT:" + c.fadeOut + ",SHOW_MOUSE:TRUE)\n";
    // Messages are expected in the order of the lines and, within a line, timeout first, then fade
    // in, then fade out, as the last case lists them.
    for (const std::string& critical : c.criticals) expected.push_back(std::to_string(line) + ": " + critical);
    ++line;
  }
  // All cases are compiled in one text, so a refused time must not stop the lines after it from
  // being read.
  CompileItems(items);
  EXPECT_EQ(expected, ItemLines(VyrErrorLogCritical));
  for (size_t n = 0; n < std::size(cases); ++n) {
    const Case& c = cases[n];
    SCOPED_TRACE("TIMEOUT " + c.timeout + " FADE_IN " + c.fadeIn + " FADE_OUT " + c.fadeOut);
    // Items count from 1, so case n is item n + 1.
    const WallItemData* screen = module->items[n + 1].Wall();
    EXPECT_EQ(c.stored[0], screen->timeout);
    EXPECT_EQ(c.stored[1], screen->fadeIn);
    EXPECT_EQ(c.stored[2], screen->fadeOut);
  }
}

}  // namespace
