/*
 * Runs the verifier's checks on a small dungeon built in memory and compares their messages word
 * for word. The fixture's constructor first removes the findings its wallset would cause, and each
 * test then adds its own faults and calls a check. Checks that write to the log are read back
 * through Findings, while the action-object checks fill a buffer that stays empty when the objects
 * are accepted. Expected findings are listed in the order the verifier makes them, so changing the
 * order of its checks changes these tests as well.
 */
#include <string>
#include <vector>

#include "data/ObjectDefinitionFlags.h"
#include "data/VyrDataActionFlags.h"
#include "data/VyrDataSlots.h"
#include "module/verify/VyrModuleVerifyText.h"
#include "module/verify/tests/VyrVerifyFixture.h"

namespace {

// The helpers build texts, lists and hints in the module's own memory categories, so that they can
// be put straight into its fields.
class VyrModuleVerifyChecksTest : public VyrVerifyFixture {
 protected:
  // The fixture's wallset made whole, so that only what a test changes is found.
  VyrModuleVerifyChecksTest() {
    MakeBitmap("BITMAP_PLAIN", 1, 1);
    wallset = data->wallsets.records[0];
    // A wall, roof or floor entry of -1 raises no finding, so clearing them leaves nothing to
    // report until a test sets one.
    for (int16_t& bitmap : wallset->mainWalls) bitmap = -1;
    for (int16_t& bitmap : wallset->alternateWalls) bitmap = -1;
    wallset->window = -1;
    for (int k = 0; k < 4; ++k) wallset->roofs[k] = wallset->floors[k] = -1;
    // The shade bitmap cannot be left at -1 like the walls, because its absence is a finding. It
    // needs a bitmap of size 1,1.
    wallset->shadeBitmap = MakeBitmap("BITMAP_SHADE", 1, 1);
    // One bitmap of 14,14 serves both map icons, since the check looks at the size and not at
    // which bitmap is used.
    wallset->mapIconWalls = wallset->mapIconFloors = MakeBitmap("BITMAP_MAP_ICON", 14, 14);
    wallset->fontBitmap = -1;
  }
  // Returns the longest line and gives its length through the reference, so a test can compare
  // both from one call.
  std::string Longest(const char* text, int& length) {
    char line[VerifyTextCapacity];
    length = module->VerifyLongestLine(text, line, sizeof line);
    return line;
  }
  // Lets tests name objects instead of numbers. A null object becomes -1, meaning no object, and
  // the returned text is empty when the check accepts the pair.
  std::string ActionCheck(int16_t subject, int16_t action, const ObjectDefinition* primary,
                          const ObjectDefinition* secondary) {
    // Not initialised here, so the check must end the text itself even when it has nothing to say.
    char result[VerifyTextCapacity];
    module->VerifyActionObjectByIndex(result, sizeof result, subject, action,
                                      primary != nullptr ? data->GetObjectNo(primary) : -1,
                                      secondary != nullptr ? data->GetObjectNo(secondary) : -1);
    return result;
  }
  void SetTitle(const std::string& text) {
    utilStralloc(&module->title, text.c_str(), VyrCategoryModuleText, "test", "", 0);
  }
  // Hands the new copy to the caller. The category should be the one its field is freed with: the
  // section pass uses VyrCategoryModuleText for endings and VyrCategoryHint for hints.
  static char* Text(const std::string& text, utilMemoryCategory category) {
    char* copy = nullptr;
    utilStralloc(&copy, text.c_str(), category, "test", "", 0);
    return copy;
  }
  // A text of the lines whose first line has the characters.
  static std::string Overlong(int lines, int chars) {
    std::string text(chars, 'X');
    // The first line is already there, so the loop starts at 1. Overlong(3, 4) gives "XXXX\Y\Y",
    // which is three lines with the longest first.
    for (int n = 1; n < lines; ++n) text += "\\Y";
    return text;
  }
  template <typename T>
  static T** List(std::initializer_list<T*> entries, utilMemoryCategory category) {
    // The array takes over the given pointers without copying what they point to. Its length is
    // not stored, so the caller has to set the matching count field.
    T** list = nullptr;
    Allocate(list, sizeof(T*) * entries.size(), category);
    int n = 0;
    for (T* entry : entries) list[n++] = entry;
    return list;
  }
  static HintRecord* Hint(const char* title, const std::string& page) {
    HintRecord* hint = nullptr;
    Allocate(hint, sizeof(HintRecord), VyrCategoryHint);
    // Clears the fields first, so a hint made without a title keeps a null one, which the messages
    // show as NULL.
    memset(hint, 0, sizeof(HintRecord));
    // Set after the clearing, because 0 would be an object number while -1 stands for none.
    hint->object = -1;
    if (title != nullptr) hint->title = Text(title, VyrCategoryHint);
    hint->pages = List<char>({Text(page, VyrCategoryHint)}, VyrCategoryHint);
    hint->pageCount = 1;
    return hint;
  }

  // Points into the data's wallset table, so a change through it is what the verifier reads.
  WallsetDefinition* wallset;
};

TEST_F(VyrModuleVerifyChecksTest, LinesAndLongestLine) {
  // A backslash ends a line and starts another, so "A\" has two lines and "\\" has three. A null
  // text has no lines but an empty one has one, and of two equally long lines the first is kept,
  // as CDE before FGH.
  const struct {
    const char* text;
    int lines;
    int longest;
    const char* line;
  } cases[] = {
      {nullptr, 0, 0, ""},           {"", 1, 0, ""},     {"A\\", 2, 1, "A"},
      {"AB\\CDE\\FGH", 3, 3, "CDE"}, {"\\\\", 3, 0, ""},
  };
  for (const auto& test : cases) {
    // A std::string must not be built from a null pointer, so the null case gets a label of its
    // own.
    const std::string label = test.text != nullptr ? test.text : "(null)";
    EXPECT_EQ(VyrModule::VerifyNumberOfLines(test.text), test.lines) << label;
    // Starts at a length no text can have, which shows that the check writes it even for null and
    // empty texts.
    int length = -1;
    EXPECT_EQ(Longest(test.text, length), test.line) << label;
    EXPECT_EQ(length, test.longest) << label;
  }
}

TEST_F(VyrModuleVerifyChecksTest, TextLimitsMeasureTheSubstitutedText) {
  // 46 characters as written, 43 once the member's name is a placeholder run.
  SetTitle("%MEMBER_1%" + std::string(36, 'A'));
  module->VerifyDungeonOther();
  // The room is 44 characters, between the 46 written and the 43 measured. An empty list therefore
  // shows that the length is taken after the substitution.
  EXPECT_EQ(Findings(), Lines());
  // The first title is freed before the next SetTitle stores a new pointer in the same field.
  VYR_FREE(module->title, VyrCategoryModuleText);
  // Five lines against a room of four, and 45 characters against 44. The finding on lines comes
  // before the one on length.
  SetTitle(std::string(45, 'B') + "\\" + "C\\D\\E\\F");
  module->VerifyDungeonOther();
  EXPECT_EQ(Findings(),
            (Lines{C(0, "Found 5 lines for the dungeon text title. Expecting 4 lines or fewer."),
                   C(0, "Found 45 characters of text in the line \"" + std::string(45, 'B') +
                            "\" for the dungeon text title. Expecting 44 characters or fewer.")}));
}

// Each text of the module one line and one character beyond its room: the
// messages as the system words them, each room written out.
TEST_F(VyrModuleVerifyChecksTest, EveryTextOfTheModuleBeyondItsRoom) {
  // Each text is one past its room in both respects: the name has room for one line of 33
  // characters, so it gets two lines and 34.
  module->name = Text(Overlong(2, 34), VyrCategoryModuleText);
  module->body = Text(Overlong(11, 45), VyrCategoryModuleText);
  module->credit = Text(Overlong(3, 45), VyrCategoryModuleText);
  // Each ending gets its own list and text, because endings are freed separately.
  for (EndGameText& texts : module->endGameTexts) {
    texts.lines = List<char>({Text(Overlong(5, 54), VyrCategoryModuleText)}, VyrCategoryModuleText);
    texts.count = 1;
  }
  // A hint page has room for 12 lines of 27 characters, so 13 and 28 exceed both limits by one.
  module->creatureHints = List<HintRecord>({Hint(nullptr, Overlong(13, 28))}, VyrCategoryHint);
  module->creatureHintCount = 1;
  module->locationHints = List<HintRecord>({Hint("CAVE", Overlong(13, 28))}, VyrCategoryHint);
  module->locationHintCount = 1;
  module->objectHints = List<HintRecord>({Hint(nullptr, Overlong(13, 28))}, VyrCategoryHint);
  module->objectHintCount = 1;
  module->VerifyDungeonOther();
  const auto line = [](int chars) { return "\"" + std::string(chars, 'X') + "\""; };
  Lines expected = {
      C(0, "Found 2 lines for the dungeon file name. Expecting 1 line."),
      C(0, "Found 34 characters of text for the dungeon file name. Expecting 33 characters or fewer."),
      C(0, "Found 11 lines for the dungeon text body. Expecting 10 lines or fewer."),
      C(0, "Found 45 characters of text in the line " + line(45) +
               " for the dungeon text body. Expecting 44 characters or fewer."),
      C(0, "Found 3 lines for the dungeon text credit. Expecting 2 lines or fewer."),
      C(0, "Found 45 characters of text in the line " + line(45) +
               " for the dungeon text credit. Expecting 44 characters or fewer.")};
  // The words follow the order of endGameTexts, which is the order of the findings. The single
  // text of each ending is index 0 and is told as number 1.
  for (const char* words : {"win first time", "win repeat", "lose dead", "lose time"}) {
    expected.push_back(C(0, "Found 5 lines for the end game " + std::string(words) +
                                " text string number 1. Expecting 4 lines or fewer."));
    expected.push_back(C(0, "Found 54 characters of text on the line " + line(54) + " for the end game " +
                                words + " text string number 1. Expecting 53 characters or fewer."));
  }
  // A location hint is named by its title, quoted in the first message only.
  const struct {
    const char* inLines;
    const char* inLength;
  } hints[] = {{"monster hint NULL", "monster hint NULL"},
               {"dungeon hint \"CAVE\"", "dungeon hint CAVE"},
               {"object hint NULL", "object hint NULL"}};
  for (const auto& hint : hints) {
    expected.push_back(C(0, "Found 13 lines for the " + std::string(hint.inLines) + ". Expecting 12 lines or fewer."));
    expected.push_back(C(0, "Found 28 characters of text on the line " + line(28) + " for the " + hint.inLength +
                                ". Expecting 27 characters or fewer."));
  }
  // Two findings for each text make 6 for name, body and credit, 8 for the four endings and 6 for
  // the hints, 20 in all.
  EXPECT_EQ(Findings(), expected);
}

TEST_F(VyrModuleVerifyChecksTest, GraphicSizesAndScalings) {
  // The height fits 32 but the width does not, and the scaling of 3 serves the scaling checks
  // below.
  const int16_t wide = MakeBitmap("BITMAP_WIDE", 40, 32, 3);
  module->VerifyGraphicSizeEx(-1, 32, 32, "THING", false);
  module->VerifyGraphicSizeEx(wide, 32, 32, "THING", false);
  module->VerifyGraphicSize(nullptr, 32, 32, "THING", false);
  // Six calls give four findings. This call expects the scaling the bitmap has, and the next one
  // has no bitmap, which is left to the size check to report, so both stay silent.
  module->VerfiyGraphicScalings("THING", wide, 3);
  module->VerfiyGraphicScalings("THING", -1, 3);
  module->VerfiyGraphicScalings("THING", wide, 1);
  EXPECT_EQ(Findings(),
            (Lines{C(0, "Bitmap not defined for THING. Expecting bitmap of size 32,32."),
                   W(0,
                     "Invalid size for graphic THING. Given bitmap BITMAP_WIDE of size 40,32. "
                     "Expecting bitmap of size 32,32."),
                   C(0, "Could not load graphic for THING. Expecting bitmap of size 32,32."),
                   C(0,
                     "Bitmap \"BITMAP_WIDE\" is being used for \"THING\" and has a scaling "
                     "parameter 3. Expecting scaling parameter of 1.")}));
}

TEST_F(VyrModuleVerifyChecksTest, ActionObjectsKeepTheLastFailure) {
  const int16_t subject = Id("METHOD_SUBJECT");
  ObjectDefinition* sword = Named(MakeObject(ObjectKindStandard), "OBJECT_SWORD");
  ObjectDefinition* door = Named(MakeObject(ObjectKindDoor), "OBJECT_DOOR");
  // The two flags ask for no primary and a standard secondary, so a lone primary breaks both rules
  // at once.
  const int16_t both =
      MakeAction("ACTION_BOTH", {ActionFlagNoPrimary, ActionFlagStandardSecondary});
  // The sword as primary fails first and the absent secondary fails after it. Each failure
  // overwrites the text before it, so the message is the secondary's.
  EXPECT_EQ(ActionCheck(subject, both, sword, nullptr),
            "Object \"METHOD_SUBJECT\" (action \"ACTION_BOTH\") must have a secondary action "
            "object. Expecting a standard object.");
  EXPECT_EQ(ActionCheck(-1, both, nullptr, sword), "");
  const int16_t door3 = MakeAction("ACTION_DOOR", {ActionFlagDoorWallFloorPrimary});
  // A subject of -1 has no ID to show and is called a new object.
  EXPECT_EQ(ActionCheck(-1, door3, sword, nullptr),
            "New object (action \"ACTION_DOOR\") must have a primary action object. Expecting a "
            "door, wall or floor object.");
  EXPECT_EQ(ActionCheck(-1, door3, door, nullptr), "");
  // An action of -1 is accepted here, which is why the passes over methods and spells report it
  // themselves.
  EXPECT_EQ(ActionCheck(-1, -1, door, nullptr), "");

  // The two actions the check singles out, bound through the slot table.
  for (int slot = 0; slot < ActionSlotCount; ++slot) {
    data->CreateNewAction(Id(ActionSlotNames[slot]));
  }
  // Has to follow the creation of the actions, since the slot table read on the next line is bound
  // to them by name.
  data->TrackSecondary();
  const ActionDefinition* open = data->actionSlots[142];
  ASSERT_STREQ(IdText(open->uniqueId), "ACTION_MENU_WEAPON_OPEN");
  data->actionSlots[142]->flags[ActionFlagStandardPrimary] = 1;
  // The slot actions were created last and so fill the end of the table. With two actions made
  // before them, slot 142 would be number 144.
  const int16_t openNumber = static_cast<int16_t>(data->actions.count - ActionSlotCount + 142);
  EXPECT_EQ(ActionCheck(-1, openNumber, sword, nullptr),
            "New object (action \"ACTION_MENU_WEAPON_OPEN\") primary action object "
            "\"OBJECT_SWORD\" does not have any methods. Expecting a standard object with at "
            "least one attack method.");
  const int16_t swapNumber = static_cast<int16_t>(data->actions.count - ActionSlotCount + 110);
  // Stops the test if the slot number no longer means this action, before a message is compared
  // with the wrong one.
  ASSERT_STREQ(IdText(data->actions.records[swapNumber]->uniqueId), "ACTION_SWAP_GLOBAL_FAST");
  EXPECT_EQ(ActionCheck(-1, swapNumber, sword, door),
            "New object (action \"ACTION_SWAP_GLOBAL_FAST\") has different object types. "
            "Expecting the same type for primary and secondary objects.");
  // The same object on both sides has the same type, so a pair of doors is accepted.
  EXPECT_EQ(ActionCheck(-1, swapNumber, door, door), "");

  // The test of what the handler takes comes before the flags' tests: a
  // new door in a hand fails it and the standard primary's test, and the
  // secondary's test, the last to fail, keeps the last word.
  const int16_t inHand = static_cast<int16_t>(data->actions.count - ActionSlotCount + 29);
  ASSERT_STREQ(IdText(data->actions.records[inHand]->uniqueId), "ACTION_CREATE_NEW_IN_HAND");
  data->actions.records[inHand]->flags[ActionFlagStandardPrimary] = 1;
  data->actions.records[inHand]->flags[ActionFlagNoSecondary] = 1;
  EXPECT_EQ(ActionCheck(-1, inHand, door, sword),
            "New object (action \"ACTION_CREATE_NEW_IN_HAND\") secondary action object will be "
            "ignored. Expecting no object.");
  // Without a secondary object the last test passes, so the primary's message is no longer
  // overwritten.
  EXPECT_EQ(ActionCheck(-1, inHand, door, nullptr),
            "New object (action \"ACTION_CREATE_NEW_IN_HAND\") must have a primary action "
            "object. Expecting a standard object.");
}

// A role's flag on an object of another kind is no role, and what the
// action's handler cannot take is refused whatever the action's flags ask.
TEST_F(VyrModuleVerifyChecksTest, ActionObjectsOfTheKindTheActionTakes) {
  // Must be made before the slot actions. An action created after them would raise the count and
  // shift each number that the slot helper works out.
  const int16_t footprints = MakeAction("ACTION_TRAIL", {ActionFlagFootprintsPrimary});
  for (int slot = 0; slot < ActionSlotCount; ++slot) {
    data->CreateNewAction(Id(ActionSlotNames[slot]));
  }
  data->TrackSecondary();
  const auto slot = [this](int number) {
    return static_cast<int16_t>(data->actions.count - ActionSlotCount + number);
  };
  ObjectDefinition* trail = Named(MakeObject(ObjectKindFloor, FlagFootprints), "OBJECT_TRAIL");
  // Carries the footprints flag on a door, to show that the flag counts only together with the
  // right kind of object.
  ObjectDefinition* door = Named(MakeObject(ObjectKindDoor, FlagFootprints), "OBJECT_DOOR");
  ObjectDefinition* sword = Named(MakeObject(ObjectKindStandard), "OBJECT_SWORD");
  ObjectDefinition* bolt = Named(MakeObject(ObjectKindSpell), "OBJECT_BOLT");
  ObjectDefinition* troll = Named(MakeObject(ObjectKindMonster), "OBJECT_TROLL");
  ObjectDefinition* pouch = Named(MakeObject(ObjectKindStandard), "OBJECT_POUCH");
  ObjectDefinition* chest = Named(MakeObject(ObjectKindStandard), "OBJECT_CHEST");
  // Two standard objects that differ in capacity, 4 and 8, which is enough for the swap action to
  // treat them as different types.
  pouch->capacity = 4;
  chest->capacity = 8;
  const std::string who = "New object (action \"";
  EXPECT_EQ(ActionCheck(-1, footprints, trail, nullptr), "");
  EXPECT_EQ(ActionCheck(-1, footprints, door, nullptr),
            who + "ACTION_TRAIL\") must have a primary action object. Expecting a footprints "
                  "object (or one cloned from one).");
  struct Case {
    int slot;
    const ObjectDefinition* primary;
    const ObjectDefinition* secondary;
    std::string text;  // after the action's ID
  };
  const Case cases[] = {
      {35, bolt, nullptr, ""},
      {35, sword, nullptr, ""},
      {35, nullptr, nullptr, ""},
      {27, door, nullptr, "must have a primary action object. Expecting a standard object."},
      {29, bolt, nullptr, "must have a primary action object. Expecting a standard object."},
      {31, sword, nullptr, ""},
      {42, door, nullptr, ""},
      {112, door, nullptr, "must have a primary action object. Expecting a standard object."},
      {115, troll, nullptr, ""},
      {116, troll, nullptr, ""},
      {110, pouch, chest,
       "has different object types. Expecting the same type for primary and secondary objects."},
      {110, pouch, pouch, ""},
  };
  // Each row goes through both checks with the same expected text. They can agree because this
  // test has set no flags on the slot actions so far.
  for (const Case& c : cases) {
    const std::string id = IdText(data->actions.records[slot(c.slot)]->uniqueId);
    const std::string expected = c.text.empty() ? "" : who + id + "\") " + c.text;
    EXPECT_EQ(ActionCheck(-1, slot(c.slot), c.primary, c.secondary), expected) << id;
    char taken[VerifyTextCapacity];
    module->VerifyActionObjectTaken(taken, sizeof taken, -1, slot(c.slot),
                                    c.primary != nullptr ? data->GetObjectNo(c.primary) : -1,
                                    c.secondary != nullptr ? data->GetObjectNo(c.secondary) : -1);
    EXPECT_EQ(taken, expected) << id;
  }
  // The flags alone are not the handler's: an object its action ignores is
  // no object it cannot take.
  data->actions.records[slot(62)]->flags[ActionFlagNoPrimary] = 1;
  char taken[VerifyTextCapacity];
  // The flag would make the fuller check object to a primary, but this one looks only at what the
  // handler can take and leaves the text empty.
  module->VerifyActionObjectTaken(taken, sizeof taken, -1, slot(62), data->GetObjectNo(door), -1);
  EXPECT_STREQ(taken, "");
}

TEST_F(VyrModuleVerifyChecksTest, WallsetsAndObjectsOfTheWholeCatalogue) {
  // Undoes the constructor's shade bitmap, to bring back the finding that it prevents.
  wallset->shadeBitmap = -1;
  const int16_t six = MakeBitmap("BITMAP_SIX", 1, 1, 6);
  // Walls expect a scaling of 1, so a bitmap with 6 is reported, while the entries still at -1
  // stay silent.
  wallset->mainWalls[1] = six;
  ObjectDefinition* door = Named(MakeObject(ObjectKindDoor), "OBJECT_DOOR");
  // Both icons are cleared so that the door's main bitmap is its one source of a finding.
  door->icon = -1;
  door->alternateIcon = -1;
  door->bitmaps[BitmapsMain][0] = six;
  door->bitmaps[BitmapsMain][1] = six;  // not among a door's checked bitmaps
  module->VerifyDungeonOther();
  // Walls are checked before the shade, and wallsets before objects. The same bitmap is measured
  // against 1 as a wall and against 3 as a door.
  EXPECT_EQ(Findings(),
            (Lines{C(0,
                     "Bitmap \"BITMAP_SIX\" is being used for \"WALL\" and has a scaling "
                     "parameter 6. Expecting scaling parameter of 1."),
                   C(0,
                     "Bitmap not defined for wallset element SHADE. Expecting bitmap of size "
                     "1,1."),
                   C(0,
                     "Bitmap \"BITMAP_SIX\" is being used for \"OBJECT_DOOR\" and has a scaling "
                     "parameter 6. Expecting scaling parameter of 3.")}));
}

}  // namespace
