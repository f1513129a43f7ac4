/*
 * Exercises the checks a dungeon module runs on itself, by leaving sections unread or filling in
 * records with chosen faults and then comparing the reported findings with exact texts. The module
 * and the catalogue it looks resources up in come from the fixture as shared state, so a test has
 * to create its bitmaps, sounds, actions and objects before it calls a Verify method. Findings are
 * compared as ordered lists, which makes the order of the checks, and of the records within a
 * list, part of what is tested. The first tests cover the defaults given to unread sections; the
 * later ones call single checks on added media, animations, methods, objects and characters.
 */
#include <string>
#include <vector>

#include "data/VyrDataActionFlags.h"
#include "data/VyrDataSlots.h"
#include "module/VyrModuleGraphicsKeys.h"
#include "module/parse/VyrModuleSectionKeys.h"
#include "module/tests/NewTestRecord.h"
#include "module/verify/tests/VyrVerifyFixture.h"

namespace {

// Adds three helpers to the fixture: one that filters findings, one that silences the section
// defaults and one that makes text a module can hold.
class VyrModuleVerifySectionsTest : public VyrVerifyFixture {
 protected:
  // Findings other than the lookups of resources the small catalogue lacks.
  Lines FindingsBesidesLookups() const {
    Lines kept;
    for (const std::string& finding : Findings()) {
      // The match is on the phrase alone, so any finding that contains it is dropped, whatever
      // resource it names. A test that cares about a failed lookup has to compare Findings()
      // itself.
      if (finding.find(" not found - ") == std::string::npos) kept.push_back(finding);
    }
    return kept;
  }
  void MarkAllRead() {
    // A flag of 1 stands for a section that was read, and VerifyDungeonSections gives such a
    // section no defaults. Tests call this first and then clear the few flags they want treated as
    // missing.
    for (uint8_t& flag : module->sectionDefined) flag = 1;
  }
  char* Text(const char* text) {
    // utilStralloc takes the address of the pointer and sets it, so it starts as null. Module text
    // needs storage of its own rather than a literal, because the verifier can change a line, as
    // the end game test shows for "-".
    char* copy = nullptr;
    utilStralloc(&copy, text, VyrCategoryModuleText, "test", "", 0);
    return copy;
  }
};

TEST_F(VyrModuleVerifySectionsTest, EmptyModuleGetsEveryDefaultInOrder) {
  module->VerifyDungeonSections();
  // Fifteen sections fall back to defaults, with the new wallsets last. The layout and the items
  // have no default to fall back on, so their two messages come after the others and lack the
  // second sentence.
  const Lines expected = {
      W(0, "Could not read [Main Data] successfully. Using default values."),
      W(0, "Could not read [Description] successfully. Using default values."),
      W(0, "Could not read [Text Strings] successfully. Using default values."),
      W(0, "Could not read [Audio - Party] successfully. Using default values."),
      W(0, "Could not read [Audio - Runes] successfully. Using default values."),
      W(0, "Could not read [Audio - Misc] successfully. Using default values."),
      W(0, "Could not read [Graphics - Menus] successfully. Using default values."),
      W(0, "Could not read [Graphics - Fonts] successfully. Using default values."),
      W(0, "Could not read [Graphics - Utility] successfully. Using default values."),
      W(0, "Could not read [Graphics - Entrance] successfully. Using default values."),
      W(0, "Could not read [Graphics - Interface] successfully. Using default values."),
      W(0, "Could not read [Graphics - Inventory] successfully. Using default values."),
      W(0, "Could not read [Graphics - Inventory Boxes] successfully. Using default values."),
      W(0, "Could not read [Graphics - Misc] successfully. Using default values."),
      W(0, "Could not read [New - Wallsets] successfully. Using default values."),
      C(0, "Could not read [Dungeon Layout] successfully."),
      C(0, "Could not read [Dungeon Items] successfully."),
  };
  EXPECT_EQ(FindingsBesidesLookups(), expected);

  // The default wallset shows up in two places, the module's own list of added wallsets and the
  // catalogue, where it follows the fixture's wallset at index 1. The counts are asserted because
  // the next lines index into the lists.
  ASSERT_EQ(module->addedWallsetCount, 1);
  EXPECT_STREQ(IdText(module->addedWallsets[0]->slots[0]), "WALLSET_DEFAULT");
  ASSERT_EQ(data->wallsets.count, 2);  // the fixture's and the default
  EXPECT_STREQ(IdText(data->wallsets.records[1]->uniqueId), "WALLSET_DEFAULT");

  // Filling in defaults also marks a section as defined, so later code sees it as if it had been
  // read.
  for (int section : {SectionMainData, SectionNewWallsets, SectionDescription, SectionTextStrings,
                      SectionAudioParty, SectionGraphicsMisc}) {
    EXPECT_EQ(module->sectionDefined[section], 1) << section;
  }
  // With no default for the layout, its flag stays 0.
  EXPECT_EQ(module->sectionDefined[SectionLayout], 0);
  EXPECT_STREQ(module->name, "NEW DUNGEON");
  EXPECT_STREQ(module->credit, "CREATED BY VYR EDITOR");
  EXPECT_STREQ(module->textStrings[TextLevel0], "");
  // The level names are consecutive text slots starting at TextLevel0, so offset 9 is the tenth
  // name. The first one defaults to an empty string, not to null.
  EXPECT_STREQ(module->textStrings[TextLevel0 + 9], "a MASTER");
  EXPECT_STREQ(module->textStrings[TextSpellPractice],
               "%s NEEDS MORE PRACTICE WITH THIS %s SPELL.");
  const PartyRecord& party = module->party;
  // Position, level and facing are compared as one list, so a mismatch prints all four values
  // together. The default start is offset by LevelBorder in both directions on level 0.
  EXPECT_EQ(std::vector<int>({party.x, party.y, party.level, party.facing}),
            std::vector<int>({LevelBorder, LevelBorder, 0, DirectionSouth}));
  const ImportLocation& import = module->importTo;
  EXPECT_EQ(std::vector<int>({import.x, import.y, import.level, import.facing}),
            std::vector<int>({LevelBorder, LevelBorder, 0, DirectionSouth}));
  EXPECT_EQ(module->maxPartySize, 4);
  EXPECT_EQ(module->reincarnateStats, 5);
  EXPECT_EQ(module->reincarnateAttrs, 6);
  EXPECT_STREQ(module->creatureIntroHint.title, "CREATURES");
  // The default hint consists of a single page of four lines; the null second page marks the
  // absence of further text.
  EXPECT_EQ(VyrModule::VerifyNumberOfLines(module->creatureIntroHint.pages[0]), 4);
  EXPECT_EQ(module->creatureIntroHint.pages[1], nullptr);
}

TEST_F(VyrModuleVerifySectionsTest, WholeVerifierOnAnEmptyModuleRunsEveryCheckInOrder) {
  // The fixture's wallset is given the three bitmaps at the sizes the wallset check expects, 1 by
  // 1 for the shade and 14 by 14 for the map icons. Without them it would add findings of its own,
  // and the three at the end could not be pinned on the default wallset.
  data->wallsets.records[0]->shadeBitmap = MakeBitmap("BITMAP_SHADE", 1, 1);
  data->wallsets.records[0]->mapIconWalls = MakeBitmap("BITMAP_ICON_W", 14, 14);
  data->wallsets.records[0]->mapIconFloors = MakeBitmap("BITMAP_ICON_F", 14, 14);
  data->wallsets.records[0]->fontBitmap = -1;
  module->VerifyDungeon();
  const Lines findings = FindingsBesidesLookups();
  // The sum follows the stages of the run: 15 defaults at indexes 0 to 14, the layout and items at
  // 15 and 16, the missing levels at 17, and three wallset findings at 18 to 20. It is asserted
  // because the fixed indexes below would otherwise read past the end of a shorter list.
  ASSERT_EQ(findings.size(), 15u + 2u + 1u + 3u);
  EXPECT_EQ(findings[14],
            W(0, "Could not read [New - Wallsets] successfully. Using default values."));
  EXPECT_EQ(findings[17], C(0, "No levels found in dungeon."));
  // The default wallset names bitmaps this catalogue lacks.
  EXPECT_EQ(
      Lines(findings.begin() + 18, findings.end()),
      (Lines{C(0, "Bitmap not defined for wallset element SHADE. Expecting bitmap of size 1,1."),
             C(0,
               "Bitmap not defined for wallset element MAP_ICON_WALL. Expecting bitmap of "
               "size 14,14."),
             C(0,
               "Bitmap not defined for wallset element MAP_ICON_FLOOR. Expecting bitmap of "
               "size 14,14.")}));
}

TEST_F(VyrModuleVerifySectionsTest, DefaultsNameTheInstallationResources) {
  // Each row pairs a bitmap id with the slots its default should fill. One bitmap may serve
  // several slots, as BITMAP_UTILITY_BANNER does for three, and a slot's key need not resemble the
  // id, as with MAIN_COL_RUNE_UNAVAILABLE and the very dark cyan font.
  const struct {
    const char* id;
    std::vector<int> slots;
  } bitmaps[] = {
      {"BITMAP_MENU_BUTTON_CHECK_DOWN", {GraphicsSlot(SectionGraphicsMenus, "BUTTON_CHECK_DOWN")}},
      {"BITMAP_FONT_HINT", {GraphicsSlot(SectionGraphicsFonts, "HINT")}},
      {"BITMAP_FONT_MAIN_COLOUR_CYAN_VERY_DARK", {GraphicsSlot(SectionGraphicsFonts, "MAIN_COL_RUNE_UNAVAILABLE")}},
      {"BITMAP_FONT_MAIN_COLOUR_GREY_VERY_LIGHT", {GraphicsSlot(SectionGraphicsFonts, "MAIN_COL_BOOK_INACTIVE")}},
      {"BITMAP_ENTRANCE_DOOR_LEFT_QZ", {GraphicsSlot(SectionGraphicsEntrance, "DOOR_LEFT")}},
      {"BITMAP_UTILITY_BANNER",
       {GraphicsSlot(SectionGraphicsUtility, "DESCRIPTION"), GraphicsSlot(SectionGraphicsUtility, "SCORES"),
        GraphicsSlot(SectionGraphicsUtility, "GREAT_HALL")}},
      {"BITMAP_INTERF_CHAR_COLOURS_BLUE", {GraphicsSlot(SectionGraphicsInterface, "CHAR_COLS_4")}},
      {"BITMAP_INVENTORY_BAR_WATER_SHORT", {GraphicsSlot(SectionGraphicsInventory, "BAR_WATER_SHORT")}},
      {"BITMAP_INVENTORY_BOX_ICON_BACKPACK", {GraphicsSlot(SectionGraphicsInventoryBoxes, "ICON_BACKPACK")}},
      {"BITMAP_CLOUD_FIREBALL",
       {GraphicsSlot(SectionGraphicsMisc, "DU_ALTAR_EXPLOSION"), GraphicsSlot(SectionGraphicsMisc, "FUSE_EXPLOSION")}},
      {"BITMAP_THEEND",
       {GraphicsSlot(SectionGraphicsMisc, "THE_END_WIN"), GraphicsSlot(SectionGraphicsMisc, "THE_END_LOSE_DEAD"),
        GraphicsSlot(SectionGraphicsMisc, "THE_END_LOSE_TIME")}},
  };
  // The defaults are looked up by id while the sections are verified, so these have to be in the
  // catalogue before that call. Bitmaps created later would leave the slots empty.
  for (const auto& bitmap : bitmaps) MakeBitmap(bitmap.id, 1, 1);
  const int16_t far = MakeBitmap("BITMAP_WALL_FAR3", 1, 1);
  const int16_t font = MakeBitmap("BITMAP_WALL_FONT", 1, 1);
  SoundDefinition* scream = data->CreateNewSound(Id("SOUND_OTHER_SCREAM"));
  SoundDefinition* oof = data->CreateNewSound(Id("PLAYLIST_OOF"));
  SoundDefinition* clank = data->CreateNewSound(Id("SOUND_OTHER_CLANK"));

  module->VerifyDungeonSections();

  for (const auto& bitmap : bitmaps) {
    for (int slot : bitmap.slots) {
      // Asserted rather than expected, since the next line dereferences the slot.
      ASSERT_NE(module->graphics[slot], nullptr) << bitmap.id;
      EXPECT_STREQ(IdText(module->graphics[slot]->uniqueId), bitmap.id) << slot;
    }
  }
  // These three slots are still null after the defaults have been applied, so code that reads the
  // graphics has to allow for an empty slot.
  EXPECT_EQ(module->graphicsEntrance()[1], nullptr);   // FOREGROUND
  EXPECT_EQ(module->graphicsInterface()[0], nullptr);  // BACKGROUND
  EXPECT_EQ(module->graphicsMisc()[0], nullptr);       // MOUSE_POINTER
  // Slots 3 and 4 share one sound definition, so they compare equal to the same pointer. A
  // playlist id is resolved the same way as a sound id, as slot 8 shows.
  EXPECT_EQ(module->audioParty[3], scream);
  EXPECT_EQ(module->audioParty[4], scream);
  EXPECT_EQ(module->audioParty[8], oof);
  EXPECT_EQ(module->audioParty[0], nullptr);
  EXPECT_EQ(module->audioMisc[AudioMiscEntranceDoor], clank);
  EXPECT_EQ(module->entranceLoops, 1);
  EXPECT_EQ(module->entranceDoorLoops, 1);
  // None of the three sounds created above ends up in a rune slot.
  for (SoundDefinition* rune : module->audioRunes) EXPECT_EQ(rune, nullptr);

  const WallsetDefinition* wallset = data->wallsets.records[1];
  EXPECT_EQ(wallset->mainWalls[1], far);
  // Wallset entries are catalogue indexes with -1 for no bitmap, so the 0 here differs from the -1
  // below: it marks a slot the defaults did not write, not one whose bitmap is absent.
  EXPECT_EQ(wallset->mainWalls[0], 0);  // filled by no key
  EXPECT_EQ(wallset->mainWalls[3], -1);
  EXPECT_EQ(wallset->alternateWalls[9], -1);  // WALL_FRONT3 has no alternate
  EXPECT_EQ(wallset->roofs[1], -1);
  EXPECT_EQ(wallset->shadePercent, 100);
  EXPECT_EQ(wallset->fontBitmap, font);
}

TEST_F(VyrModuleVerifySectionsTest, MissingTextSectionsTakeTheirEmptyStates) {
  MarkAllRead();
  // These flags are cleared after MarkAllRead, which would otherwise set them again. Only the two
  // end game texts are then missing, which keeps the other defaults and their warnings out of the
  // test.
  module->sectionDefined[SectionEndGameWinRepeat] = 0;
  module->sectionDefined[SectionEndGameLoseDead] = 0;
  EndGameText& first = module->endGameTexts[EndGameWinFirstTime];
  // Room for three pointers, matching the count of 3 set below; the two have to agree because the
  // lines are walked by count.
  Allocate(first.lines, sizeof(char*) * 3, VyrCategoryModuleText);
  first.lines[0] = Text("ONE");
  first.lines[1] = Text("-");
  first.lines[2] = Text("THREE");
  first.count = 3;
  module->VerifyDungeonSections();
  const EndGameText& repeat = module->endGameTexts[EndGameWinRepeat];
  // An unread text for a repeated win takes over the lines of the first win, while an unread text
  // for a lost game simply ends up with no lines.
  ASSERT_EQ(repeat.count, 3);
  EXPECT_STREQ(repeat.lines[1], "-");
  EXPECT_STREQ(repeat.lines[2], "THREE");
  // The first text has its "-" turned into a blank line, yet the repeat still holds "-". The
  // repeat therefore has a line list of its own, and changing one text does not change the other.
  EXPECT_STREQ(first.lines[1], " ");
  EXPECT_EQ(module->endGameTexts[EndGameLoseDead].count, 0);
  // Missing end game texts are filled in without any finding, unlike the sections in the first
  // test.
  EXPECT_EQ(Findings(), Lines());
}

TEST_F(VyrModuleVerifySectionsTest, AddedMediaAreChecked) {
  ModuleSoundRecord* sound = NewRecord<ModuleSoundRecord>(VyrCategorySound);
  // Nothing but the id is set, so this one record fails twice: there is no file to load and the
  // number of buffers is below 1.
  sound->uniqueId = Id("SOUND_NEW");
  ModuleSoundRecord* skipped = NewRecord<ModuleSoundRecord>(VyrCategorySound);
  // An id of -1 marks a record to be passed over. It has the same gaps as the sound before it, yet
  // it adds nothing to the findings.
  skipped->uniqueId = -1;
  SetList(module->addedSounds, module->addedSoundCount, {sound, skipped}, VyrCategorySound);
  SoundDefinition* inner = data->CreateNewSound(Id("PLAYLIST_INNER"));
  inner->playlist = 1;
  ModuleSoundRecord* playlist = NewRecord<ModuleSoundRecord>(VyrCategorySound);
  playlist->uniqueId = Id("PLAYLIST_NEW");
  playlist->playlistLength = 2;
  // An empty entry within the playlist's length is accepted; the check moves on and still reports
  // the entry after it.
  playlist->playlistSounds[0] = -1;
  // The inner playlist was the last sound created, so its index is one less than the count.
  // Creating another sound between the two would make this point at the wrong record.
  playlist->playlistSounds[1] = static_cast<int16_t>(data->sounds.count - 1);
  SetList(module->addedPlaylists, module->addedPlaylistCount, {playlist}, VyrCategorySound);
  ModuleBitmapRecord* bitmap = NewRecord<ModuleBitmapRecord>(VyrCategoryBitmap);
  bitmap->uniqueId = Id("BITMAP_NEW");
  // Only 1, 3 and 6 are accepted, so 2 lies inside the range and still fails.
  bitmap->scalings = 2;
  SetList(module->addedBitmaps, module->addedBitmapCount, {bitmap}, VyrCategoryBitmap);

  // The three checks are separate calls, and their order here sets the order of the expected
  // findings.
  module->VerifyDungeonSounds();
  module->VerifyDungeonPlaylists();
  module->VerifyDungeonBitmaps();
  EXPECT_EQ(Findings(),
            (Lines{C(0, "File for sound \"SOUND_NEW\" could not be loaded."),
                   C(0, "Invalid number of buffers for sound \"SOUND_NEW\". Expecting 1 or more."),
                   C(0,
                     "Playlist \"PLAYLIST_NEW\" has another playlist \"PLAYLIST_INNER\" as one of "
                     "its sounds. Expecting all sounds in an playlist to be ordinary sounds."),
                   C(0, "File for bitmap \"BITMAP_NEW\" could not be loaded."),
                   C(0,
                     "Invalid number of scalings for bitmap \"BITMAP_NEW\". Expecting 1, 3 or "
                     "6.")}));
}

TEST_F(VyrModuleVerifySectionsTest, AnimationFramesMustMatchTheFirst) {
  const int16_t base = MakeBitmap("FRAME_A", 10, 10, 1);
  // Differs from FRAME_A in everything the check compares: 12 by 10 against 10 by 10, scaling 3
  // against 1 and, with the offset set below, position (4,0) against (0,0). Being flagged as an
  // animation is a fourth fault.
  const int16_t odd = MakeBitmap("FRAME_B", 12, 10, 3);
  data->bitmaps.records[odd]->animation = 1;
  data->bitmaps.records[odd]->offsetAX[0] = 4;
  ModuleBitmapRecord* good = NewRecord<ModuleBitmapRecord>(VyrCategoryBitmap);
  good->uniqueId = Id("ANIM_GOOD");
  // The same bitmap twice is a valid animation: two frames are the minimum, and identical frames
  // cannot mismatch.
  good->frameCount = 2;
  good->frames[0] = base;
  good->frames[1] = base;
  ModuleBitmapRecord* mixed = NewRecord<ModuleBitmapRecord>(VyrCategoryBitmap);
  mixed->uniqueId = Id("ANIM_MIXED");
  mixed->frameCount = 3;
  mixed->frames[0] = base;
  // The gap draws no finding of its own, and the frame after it is still compared with frame 0
  // rather than with its neighbour.
  mixed->frames[1] = -1;
  mixed->frames[2] = odd;
  ModuleBitmapRecord* empty = NewRecord<ModuleBitmapRecord>(VyrCategoryBitmap);
  empty->uniqueId = Id("ANIM_EMPTY");
  empty->frameCount = 1;
  // The first frame is what the others are measured against, so an empty one is an error there,
  // although a later gap is not. A count of 1 adds the second finding, as at least two frames are
  // needed.
  empty->frames[0] = -1;
  SetList(module->addedAnimations, module->addedAnimationCount, {good, mixed, empty},
          VyrCategoryBitmap);
  module->VerifyDungeonAnimations();
  // One frame can yield several findings: FRAME_B is reported four times, since a failed
  // comparison does not end the checks on that frame.
  EXPECT_EQ(
      Findings(),
      (Lines{C(0,
               "Animation \"ANIM_MIXED\" has another animation \"FRAME_B\" as one of its frames. "
               "Expecting all frames in an animation to be static bitmaps."),
             C(0,
               "Mismatched bitmap dimensions in animation \"ANIM_MIXED\". Size of bitmap FRAME_B "
               "(12,10) is different to bitmap FRAME_A (10,10). Expecting identical dimensions."),
             C(0,
               "Mismatched bitmap positions in animation \"ANIM_MIXED\". Position of bitmap "
               "FRAME_B (4,0) is different to bitmap FRAME_A (0,0). Expecting identical "
               "positions."),
             C(0,
               "Mismatched bitmap scalings in animation \"ANIM_MIXED\". Scaling of bitmap FRAME_B "
               "(3) is different to bitmap FRAME_A (1). Expecting identical scalings."),
             C(0, "Invalid first bitmap in animation \"ANIM_EMPTY\"."),
             C(0,
               "There are not enough frames for animation \"ANIM_EMPTY\". Expecting 2 or more "
               "bitmaps.")}));
}

TEST_F(VyrModuleVerifySectionsTest, MethodsNeedAnActionAndFittingObjects) {
  const int16_t action =
      MakeAction("ACTION_PLAIN", {ActionFlagNoPrimary, ActionFlagStandardSecondary});
  ObjectDefinition* sword = Named(MakeObject(ObjectKindStandard), "OBJECT_SWORD");
  ModuleMethodRecord* none = NewRecord<ModuleMethodRecord>(VyrCategoryMethod);
  none->uniqueId = Id("METHOD_NONE");
  // A method without an action gets a single finding. The requirements on its objects come from
  // the action's flags, so there is nothing to test them against.
  none->action = -1;
  ModuleMethodRecord* wrong = NewRecord<ModuleMethodRecord>(VyrCategoryMethod);
  wrong->uniqueId = Id("METHOD_WRONG");
  wrong->action = action;
  wrong->actionObject1 = data->GetObjectNo(sword);
  // The action's flags ask for a standard object as the secondary one, so leaving it at -1
  // produces the finding. The sword as primary object is not reported.
  wrong->actionObject2 = -1;
  SetList(module->addedMethods, module->addedMethodCount, {none, wrong}, VyrCategoryMethod);
  module->VerifyDungeonMethods();
  EXPECT_EQ(Findings(),
            (Lines{C(0, "Invalid action for method \"METHOD_NONE\". Expecting a valid action."),
                   C(0,
                     "Object \"METHOD_WRONG\" (action \"ACTION_PLAIN\") must have a secondary "
                     "action object. Expecting a standard object.")}));
}

TEST_F(VyrModuleVerifySectionsTest, AddedObjectsAreChecked) {
  const int16_t icon = MakeBitmap("BITMAP_ICON", 32, 32);
  const int16_t wide = MakeBitmap("BITMAP_WIDE", 40, 32, 6);
  const int16_t forParty =
      MakeMethod("METHOD_PARTY", MakeAction("ACTION_PARTY", {ActionFlagParty}));
  ModuleObjectRecord* monster = NewRecord<ModuleObjectRecord>(VyrCategoryObject);
  ObjectDefinition& definition = monster->definition;
  // The whole definition is copied into the record, and the reference makes the lines below change
  // that copy. The id and the faults have to be set after this, as the copy would overwrite them.
  definition = *MakeObject(ObjectKindMonster);
  definition.uniqueId = Id("MONSTER_NEW");
  definition.icon = icon;
  definition.alternateIcon = wide;
  // With -1 these optional pictures count as not given, which limits the bitmap findings to the
  // alternate icon. At 40 by 32 with scaling 6, that one breaks both the size and the scaling
  // rule.
  definition.mapIcons[0] = definition.mapIcons[1] = -1;
  definition.inventoryView = definition.alternateInventoryView = -1;
  // The value lies between the allowed 2 and 4, so a plain range test would let it through.
  definition.numberPerTile = 3;
  // A minimum of 2 over a maximum of 1 is the smallest violation; equal values are allowed.
  definition.bodyMinimum = 2;
  definition.bodyMaximum = 1;
  // The method itself is valid, but its action carries the party flag and so may not serve as a
  // monster's attack.
  definition.methods[4] = forParty;
  SetList(module->addedObjects, module->addedObjectCount, {monster}, VyrCategoryObject);
  module->VerifyDungeonObjects();
  EXPECT_EQ(
      Findings(),
      (Lines{C(0,
               "Invalid size for graphic MONSTER_NEW alt icon. Given bitmap BITMAP_WIDE of size "
               "40,32. Expecting bitmap of size 32,32."),
             C(0,
               "Bitmap \"BITMAP_WIDE\" is being used for \"MONSTER_NEW\" and has a scaling "
               "parameter 6. Expecting scaling parameter of 1."),
             C(0,
               "Maximum number of monsters per tile not valid for object \"MONSTER_NEW\". "
               "Expecting 1, 2 or 4."),
             C(0,
               "Maximum number of objects dropped for object \"MONSTER_NEW\" is less than the "
               "minimum. Expecting maximum to be greater than or equal to minimum."),
             C(0,
               "Monster \"MONSTER_NEW\" has an attack method of \"METHOD_PARTY\" (action "
               "\"ACTION_PARTY\") that is not allowed by monsters. Expecting monsters to have "
               "attack methods that have actions allowed by monsters.")}));
}

// A conversion's action gets no object of a kind its handler cannot take;
// what the action's flags ask of its objects is left to its other users.
TEST_F(VyrModuleVerifySectionsTest, AddedObjectsConvertWithObjectsTheirActionsTake) {
  // The actions are appended in slot order, so together they form the last ActionSlotCount entries
  // of the catalogue, whatever the fixture put there before.
  for (int slot = 0; slot < ActionSlotCount; ++slot) {
    data->CreateNewAction(Id(ActionSlotNames[slot]));
  }
  data->TrackSecondary();
  const auto slot = [this](int number) {
    // Turns a slot number into a catalogue index by counting back from the end. With 3 earlier
    // actions, for example, slot 62 would be index 65. It reads the count at each call, so adding
    // another action after the loop would shift the results.
    return static_cast<int16_t>(data->actions.count - ActionSlotCount + number);
  };
  // Slot 62 is flagged as taking no primary object, yet conversion 4 below gives it a door. That
  // passes, because conversions are not held to the action's flags.
  data->actions.records[slot(62)]->flags[ActionFlagNoPrimary] = 1;
  ObjectDefinition* door = Named(MakeObject(ObjectKindDoor), "OBJECT_DOOR");
  ModuleObjectRecord* record = NewRecord<ModuleObjectRecord>(VyrCategoryObject);
  record->definition = *MakeObject(ObjectKindStandard);
  record->definition.uniqueId = Id("OBJECT_WAND");
  record->definition.icon = MakeBitmap("BITMAP_ICON", 32, 32);
  record->definition.mapIcons[0] = record->definition.mapIcons[1] = -1;
  record->definition.inventoryView = record->definition.alternateInventoryView = -1;
  // The third value is the action and the fourth the object handed to it, with -1 for what is not
  // given. Of all the conversions set here, only one draws a finding; the others pair an action
  // with an object its handler tolerates.
  record->definition.conversions[3] = {-1, -1, slot(27), data->GetObjectNo(door), -1, 0};
  record->definition.conversions[4] = {-1, -1, slot(62), data->GetObjectNo(door), -1, 0};
  // Put down, a monster type matches nothing a member or monster carries;
  // the fuse skips the burst of a type that is no spell.
  ObjectDefinition* troll = Named(MakeObject(ObjectKindMonster), "MONSTER_TROLL");
  record->definition.conversions[ConvertUse] = {-1, -1, slot(115), data->GetObjectNo(troll), -1,
                                                0};
  record->definition.conversions[5] = {-1, -1, slot(116), data->GetObjectNo(troll), -1, 0};
  record->definition.conversions[6] = {-1, -1, slot(35), data->GetObjectNo(door), -1, 0};
  SetList(module->addedObjects, module->addedObjectCount, {record}, VyrCategoryObject);
  module->VerifyDungeonObjects();
  EXPECT_EQ(Findings(),
            (Lines{C(0,
                     "Object \"OBJECT_WAND\" (action \"ACTION_CREATE_NEW_IN_AIR\") must have a "
                     "primary action object. Expecting a standard object.")}));
}

// The information texts of object types one line and one character beyond
// their room: the messages as the system words them.
TEST_F(VyrModuleVerifySectionsTest, ObjectInformationBeyondItsRoom) {
  const auto overlong = [](int lines, int chars) {
    std::string text(chars, 'X');
    // The two characters \Y separate lines within a text. The added lines are empty, so
    // overlong(2, 17) gives one line of 17 characters and one of none, and each text breaks the
    // length limit just once.
    for (int n = 1; n < lines; ++n) text += "\\Y";
    char* copy = nullptr;
    utilStralloc(&copy, text.c_str(), VyrCategoryObject, "test", "", 0);
    return copy;
  };
  const auto added = [this](const char* id, bool isScroll) {
    ModuleObjectRecord* record = NewRecord<ModuleObjectRecord>(VyrCategoryObject);
    record->definition = *MakeObject(ObjectKindStandard);
    record->definition.uniqueId = Id(id);
    record->definition.flags[FlagScroll] = isScroll ? 1 : 0;
    return record;
  };
  ModuleObjectRecord* plain = added("OBJECT_PLAIN", false);
  // Each text exceeds both of its limits by exactly one: 2 lines of 17 against 1 of 16, 4 of 19
  // against 3 of 18 and, for the scroll, 9 of 16 against 8 of 15. An off-by-one slip in a limit
  // would therefore show up.
  plain->definition.firstInfoText = overlong(2, 17);
  plain->definition.secondInfoText = overlong(4, 19);
  ModuleObjectRecord* scroll = added("OBJECT_SCROLL", true);
  scroll->definition.firstInfoText = overlong(9, 16);
  SetList(module->addedObjects, module->addedObjectCount, {plain, scroll}, VyrCategoryObject);
  module->VerifyDungeonObjects();
  // Only the messages about information texts are kept, so that other findings on these sparsely
  // filled records do not affect the comparison.
  Lines texts;
  for (const std::string& finding : Findings()) {
    if (finding.find("information for object") != std::string::npos ||
        finding.find("on this scroll") != std::string::npos) {
      texts.push_back(finding);
    }
  }
  // The message quotes the offending line alone, without the separators or the empty lines that
  // follow it.
  const auto line = [](int chars) { return "\"" + std::string(chars, 'X') + "\""; };
  EXPECT_EQ(texts,
            (Lines{C(0, "Found 2 lines of object information for object \"OBJECT_PLAIN\". Expecting only 1 line."),
                   C(0, "Found 17 characters of text on the line " + line(17) +
                            " of object information for object \"OBJECT_PLAIN\". Expecting 16 characters or fewer."),
                   C(0, "Found 4 lines of object information for object \"OBJECT_PLAIN\". Expecting 3 lines or fewer."),
                   C(0, "Found 19 characters of text on the line " + line(19) +
                            " of object information for object \"OBJECT_PLAIN\". Expecting 18 characters or fewer."),
                   C(0, "Found 9 lines of text on this scroll. Expecting 8 lines or fewer."),
                   C(0, "Found 16 characters of text on the line " + line(16) +
                            " on this scroll. Expecting 15 characters or fewer.")}));
}

TEST_F(VyrModuleVerifySectionsTest, CharactersNeedBonesAndMethods) {
  CharacterRecord* character = NewTestCharacter();
  character->uniqueId = Id("CHAR_BARE");
  character->bones = -1;
  character->handWeaponBitmap = -1;
  // Unlike the weapon bitmap above, a missing mouse bitmap leads to no finding.
  character->handMouseBitmap = -1;
  // All method entries have to be empty for the finding to appear, and it is given once for the
  // character rather than once per entry.
  for (int16_t& method : character->methods) method = -1;
  module->characters = nullptr;
  // Space for exactly one pointer, in step with the characterCount of 1 set below; raising the
  // count alone would make the verifier read beyond the array.
  Allocate(module->characters, sizeof(CharacterRecord*), VyrCategoryCharacter);
  module->characters[0] = character;
  module->characterCount = 1;
  module->VerifyDungeonCharacters();
  EXPECT_EQ(Findings(),
            (Lines{C(0, "Character CHAR_BARE has not got any bones."),
                   C(0,
                     "Bitmap not defined for CHAR_BARE HAND_WEAPON. Expecting bitmap of size "
                     "32,32."),
                   C(0, "Character CHAR_BARE has not got any attack methods specified.")}));
}

}  // namespace
