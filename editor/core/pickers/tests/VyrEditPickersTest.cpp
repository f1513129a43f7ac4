/*
 * Checks the pickers for objects, bitmaps, actions, methods, sounds, wallsets and characters:
 * which tabs a mode offers, where an entry is listed and what is shown of the choice. The tests
 * fill a small catalogue, set a dialog's mode and choice, and call OnInitDialog, which builds the
 * sheet from what exists at that moment; entries therefore have to be made first. Listed and Shown
 * reduce the sheet to names and captions for comparison. The wrappers are tested through Answer,
 * which stands in for the user. One group reads the starter installation and is skipped when there
 * is none.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "data/VyrDataActionFlags.h"
#include "data/VyrDataInit.h"
#include "editor/core/managers/VyrEditDlgNewWallsets.h"
#include "editor/core/objecttypes/VyrEditDlgNewObjects.h"
#include "editor/core/pickers/VyrEditDlgSelectAction.h"
#include "editor/core/pickers/VyrEditDlgSelectBitmap.h"
#include "editor/core/pickers/VyrEditDlgSelectCharacter.h"
#include "editor/core/pickers/VyrEditDlgSelectObject.h"
#include "editor/core/pickers/VyrEditDlgSelectSound.h"
#include "editor/core/pickers/VyrEditPickers.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "editor/core/tests/EditDialogsFixture.h"
#include "module/tests/NewTestRecord.h"

namespace {

using Names = std::vector<std::string>;

// The names a tab lists in its All Entries section (or the whole list).
Names Listed(const CDlgSelectPage& page) {
  Names names;
  // In a sectioned list endOfSection2 is the index of the All Entries heading, so the names start
  // one line below it. Copies in the two upper sections are left out, and an entry counts once.
  const int32_t first = page.sectioned ? page.endOfSection2 + 1 : 0;
  for (int32_t i = first; i < static_cast<int32_t>(page.lines.size()); ++i) {
    const std::string text = page.LineText(i);
    // The NULL line is skipped, so a tab that offers only NULL compares as empty.
    if (text != SelectLineNull) names.push_back(text);
  }
  return names;
}

// The captions of the tabs a sheet shows, in order.
Names Shown(const CDlgSelectSheet& sheet) {
  Names captions;
  // The sheet's shown list holds indexes into its pages, and pages that the mode does not offer
  // still exist, so the captions are reached through it.
  for (int32_t page : sheet.shown) captions.push_back(sheet.pages[page].caption);
  return captions;
}

class PickersTest : public EditDialogsFixture {
 protected:
  // The group goes into subType, which separates mechanics (1 in these tests) from plain wall and
  // floor objects (0).
  ObjectDefinition* Object(ObjectKind kind, const char* id, int32_t group = 0) {
    ObjectDefinition* object = MakeObject(kind);
    object->uniqueId = Id(id);
    object->subType = group;
    return object;
  }
  // A flag of -1 sets none, which leaves the type to be sorted by its other fields.
  ObjectDefinition* Standard(const char* id, int32_t size, int flag = -1) {
    ObjectDefinition* object = Object(ObjectKindStandard, id);
    object->size = size;
    if (flag >= 0) object->flags[flag] = 1;
    return object;
  }
  // Only the slot count is overwritten, so the bitmap can be given any number of scalings without
  // a picture for each.
  BitmapDefinition* Sized(const char* id, int32_t width, int32_t height, int slots) {
    BitmapDefinition* bitmap = Bitmap(Picture(width, height, green), id);
    bitmap->slotCount = static_cast<uint8_t>(slots);
    return bitmap;
  }
};

// Every mode's tabs, in tab order, by a letter per tab (D doors, w wall
// mechanics, W wall objects, f floor mechanics, F floor objects, M
// monsters, C clothes, E consumables, A weapons, X misc, L clouds, S
// spells, O operated-by).
TEST_F(PickersTest, ObjectModesOfferTheirTabs) {
  // A letter's place in this string is the index of its tab, so the string has to follow the order
  // of the tab constants.
  const char letters[] = "DwWfFMCEAXLSO";
  // Indexed by the mode itself; entry 0 is a filler because modes start at 1. Within an entry the
  // letters follow tab order, so mode 2 reads "wW". Mode 26 offers no tab at all.
  const char* const expected[35] = {
      "",     "DwWfFMCEAXLSO", "wW",   "CEAX", "fF",   "M",    "D",   "L",    "S",    "O",    "CEAX", "CEAX",
      "CEAX", "CEAX",          "CEAX", "A",    "A",    "A",    "A",   "A",    "X",    "X",    "EX",   "X",
      "X",    "X",             "",     "DfFMCEAX", "wWCEAX", "MCEAXLSO", "CEAXO", "CEAXSO", "CEAXLS",
      "DwWfFMCEAXLS", "X"};
  for (int32_t mode = 1; mode <= 34; ++mode) {
    std::string offered;
    for (int32_t tab = 0; tab < SelectObjectTabCount; ++tab) {
      if (SelectObjectModeOffers(mode, tab)) offered += letters[tab];
    }
    // Modes that offer the same tabs, such as 10 to 14, are told apart only by their filters,
    // which the next test looks at.
    EXPECT_EQ(offered, expected[mode]) << "mode " << mode;
  }
}

TEST_F(PickersTest, ObjectTypesGoToTheirTabsAndModesFilterStandardTypes) {
  Object(ObjectKindDoor, "DOOR");
  Object(ObjectKindWall, "LEVER", 1);
  Object(ObjectKindFloor, "PAD", 1);
  Object(ObjectKindFloor, "PUDDLE");
  Object(ObjectKindOperatedBy, "OBJECT");
  Object(ObjectKindOperatedBy, "PARTY");
  // The third argument is the size, which the container modes compare; the flag, where given, is
  // what the modes for one sort of thing look for.
  Standard("TINY_GEM", 1, FlagGems);
  Standard("BOX", 3);
  Standard("CHEST", 4);
  Standard("SIZELESS", 0);
  Standard("FLASK", 2, FlagFlasks);
  Standard("BONES", 3, FlagBones);
  // The shape alone moves a standard type to the clothes tab, as the bonus below moves the bread
  // to the consumables; types with neither go to Misc.
  ObjectDefinition* helmet = Standard("HELMET", 2);
  helmet->shape = ShapeHead;
  ObjectDefinition* bread = Standard("BREAD", 1);
  bread->bonuses[0] = 5;

  // Opens a fresh picker for each mode and collects the lists of all its pages, so that a tab
  // constant can be used as an index whatever the mode offers.
  auto tabs = [&](int32_t mode) {
    CDlgSelectObject dialog;
    dialog.mode = mode;
    dialog.OnInitDialog();
    std::vector<Names> lists;
    for (const CDlgSelectPage& page : dialog.Sheet()->pages) lists.push_back(Listed(page));
    return lists;
  };
  const std::vector<Names> all = tabs(1);
  EXPECT_EQ(all[SelectObjectDoors], (Names{"DOOR"}));
  EXPECT_EQ(all[SelectObjectWallMechanics], (Names{"LEVER"}));
  EXPECT_EQ(all[SelectObjectFloorMechanics], (Names{"PAD"}));
  EXPECT_EQ(all[SelectObjectFloorObjects], (Names{"PUDDLE"}));
  EXPECT_EQ(all[SelectObjectClothes], (Names{"HELMET"}));
  EXPECT_EQ(all[SelectObjectConsumables], (Names{"BREAD"}));
  EXPECT_EQ(all[SelectObjectMisc], (Names{"BONES", "BOX", "CHEST", "FLASK", "SIZELESS", "TINY_GEM"}));
  EXPECT_EQ(all[SelectObjectOpBys], (Names{"OBJECT", "PARTY"}));
  // A MEDIUM container takes TINY to MEDIUM and sizeless types.
  const std::vector<Names> medium = tabs(12);
  // Only CHEST, of size 4, is missing compared with mode 1; SIZELESS, of size 0, passes although
  // it has no size to compare.
  EXPECT_EQ(medium[SelectObjectMisc], (Names{"BONES", "BOX", "FLASK", "SIZELESS", "TINY_GEM"}));
  EXPECT_EQ(medium[SelectObjectClothes], (Names{"HELMET"}));
  // Mode 12 does not offer the doors tab; its page is there but stays empty.
  EXPECT_EQ(medium[SelectObjectDoors], Names{});
  EXPECT_EQ(tabs(22)[SelectObjectMisc], (Names{"FLASK"}));
  // Mode 22 offers the consumables tab, but its filter wants flasks, and the bread is none.
  EXPECT_EQ(tabs(22)[SelectObjectConsumables], Names{});
  EXPECT_EQ(tabs(24)[SelectObjectMisc], (Names{"TINY_GEM"}));
  EXPECT_EQ(tabs(34)[SelectObjectMisc], (Names{"BONES"}));
  // Mode 31 leaves PARTY out of the operated-by list, while mode 30 keeps both.
  EXPECT_EQ(tabs(31)[SelectObjectOpBys], (Names{"OBJECT"}));
  EXPECT_EQ(tabs(30)[SelectObjectOpBys], (Names{"OBJECT", "PARTY"}));
}

TEST_F(PickersTest, ObjectPickerShowsKindNameAndPreviewOfTheChoice) {
  ObjectDefinition* door = Object(ObjectKindDoor, "DOOR");
  char name[] = "Oak Door";
  door->name = name;
  BitmapDefinition* front = Bitmap(Picture(320, 240, red), "BITMAP_DOOR");
  // The object refers to its picture by bitmap number, so the bitmap must be in the catalogue
  // before it is assigned.
  door->bitmaps[BitmapsMain][0] = Number(front);
  CDlgSelectObject dialog;
  dialog.mode = 1;
  dialog.choice = door;
  dialog.previews.resize(2);
  dialog.OnInitDialog();
  EXPECT_EQ(dialog.choice, door);
  // The choice decides the tab that opens, and its fields and preview are filled without any
  // selection by the user.
  EXPECT_EQ(dialog.Sheet()->activePage, SelectObjectDoors);
  EXPECT_EQ(dialog.fields[0].value, "Door");
  EXPECT_EQ(dialog.fields[1].value, "Oak Door");
  EXPECT_EQ(dialog.previews[0].caption, "Preview (50%)");
  // Another tab's first line is a section line: no choice.
  dialog.OnTabChange(SelectObjectMonsters);
  EXPECT_EQ(dialog.choice, nullptr);
  EXPECT_EQ(dialog.fields[0].value, "n/a");
  EXPECT_EQ(dialog.previews[0].caption, "Preview");
  // The name points to this test's local array, so it is taken out again before the array goes
  // away while the record lives on.
  door->name = nullptr;
}

TEST_F(PickersTest, ObjectPickerWithoutChoiceKeepsTheFirstTab) {
  Object(ObjectKindDoor, "DOOR");
  CDlgSelectObject dialog;
  dialog.mode = 3;
  dialog.OnInitDialog();
  // Mode 3 offers clothes, consumables, weapons and misc, and the first of them stays active when
  // no choice leads elsewhere.
  EXPECT_EQ(dialog.Sheet()->activePage, SelectObjectClothes);
  for (int32_t page : dialog.Sheet()->shown) EXPECT_EQ(dialog.Sheet()->pages[page].selection, 0);
  EXPECT_EQ(dialog.choice, nullptr);
}

TEST_F(PickersTest, BitmapSizeClassesDependOnScalings) {
  struct Case {
    int32_t width, height, slots, tab;
  };
  // The class depends on the scalings as well as on the size: 448 x 272 is large with one scaling
  // but medium with three, and 33 x 32 leaves the small class by a single pixel. A count of two
  // scalings has no tab.
  const Case cases[] = {
      {32, 32, 1, SelectBitmapOneSmall},    {33, 32, 1, SelectBitmapOneMedium},
      {448, 272, 1, SelectBitmapOneLarge},  {448, 272, 3, SelectBitmapThreeMedium},
      {272, 448, 3, SelectBitmapThreeLarge}, {272, 448, 6, SelectBitmapSixLarge},
      {10, 10, 6, SelectBitmapSixSmall},    {10, 10, 2, -1},
  };
  for (const Case& c : cases) {
    // Zeroed apart from the first size and the slot count, which are all that these cases vary.
    BitmapDefinition bitmap{};
    bitmap.widths[0] = static_cast<int16_t>(c.width);
    bitmap.heights[0] = static_cast<int16_t>(c.height);
    bitmap.slotCount = static_cast<uint8_t>(c.slots);
    EXPECT_EQ(SelectBitmapTabOf(bitmap), c.tab) << c.width << " x " << c.height << " / " << c.slots;
  }
}

TEST_F(PickersTest, BitmapPickerRecommendsAndShowsProperties) {
  BitmapDefinition* icon = Sized("BITMAP_ICON", 32, 32, 1);
  icon->offsetAX[0] = 3;
  icon->offsetAY[0] = 4;
  icon->halfTransparent = 1;
  Sized("BITMAP_WIDE", 33, 32, 1);
  // The same size as the recommended one, so only animationsAllowed keeps it out of the lists
  // below.
  BitmapDefinition* animation = Sized("ANIM_SPIN", 32, 32, 1);
  animation->animation = 1;

  CDlgSelectBitmap dialog;
  dialog.mode = 3;
  dialog.recommendedWidth = 32;
  dialog.recommendedHeight = 32;
  dialog.animationsAllowed = false;
  dialog.choice = icon;
  dialog.OnInitDialog();
  const CDlgSelectSheet& sheet = *dialog.Sheet();
  EXPECT_EQ(Shown(sheet), (Names{"  --------------------  Recommended Bitmaps  --------------------  ",
                                 "  1 Scaling (Small) ", "  1 Scaling (Medium) ", "  1 Scaling (Large) "}));
  // Only the exact 32 x 32 is recommended; BITMAP_WIDE misses it by one pixel and stands only on
  // the tab of its size class.
  EXPECT_EQ(Listed(sheet.pages[SelectBitmapRecommended]), (Names{"BITMAP_ICON"}));
  EXPECT_EQ(Listed(sheet.pages[SelectBitmapOneSmall]), (Names{"BITMAP_ICON"}));
  EXPECT_EQ(Listed(sheet.pages[SelectBitmapOneMedium]), (Names{"BITMAP_WIDE"}));
  // The icon is listed on two tabs, and the recommended one wins.
  EXPECT_EQ(sheet.activePage, SelectBitmapRecommended);
  EXPECT_EQ(dialog.fields[0].value, "1");
  EXPECT_EQ(dialog.fields[1].value, "32 x 32");
  EXPECT_EQ(dialog.fields[2].value, "3 x 4");
  EXPECT_EQ(dialog.fields[3].value, "TRUE");
  EXPECT_EQ(dialog.fields[4].value, "FALSE");
  EXPECT_EQ(dialog.previews[0].caption, "Preview (100%)");
  // Choose looks beyond the active tab: the name is not among the recommended ones, so the sheet
  // changes to the tab that has it and the fields follow.
  ASSERT_TRUE(dialog.Choose("BITMAP_WIDE"));
  EXPECT_EQ(dialog.Sheet()->activePage, SelectBitmapOneMedium);
  EXPECT_EQ(dialog.fields[1].value, "33 x 32");
}

TEST_F(PickersTest, BitmapPreviewCaptionGivesTheReduction) {
  BitmapDefinition* big = Sized("BITMAP_BIG", 448, 320, 1);
  CDlgSelectBitmap dialog;
  dialog.choice = big;
  // The frame is set before the dialog opens, since the caption depends on it: 448 x 320 fits into
  // 224 x 160 at one half.
  dialog.previews[0].frame = PlatformRect{0, 0, 224, 160};
  dialog.OnInitDialog();
  EXPECT_EQ(dialog.previews[0].caption, "Preview (50%)");
  dialog.Choose("--- NULL ---");
  // Choosing NULL clears the choice and with it the percentage and all the property fields.
  EXPECT_EQ(dialog.choice, nullptr);
  EXPECT_EQ(dialog.previews[0].caption, "Preview");
  for (const SelectField& field : dialog.fields) EXPECT_EQ(field.value, "n/a");
}

// An animation whose second frame is twice its first's size: an object's
// preview, and a wallset's in its manager, are measured as drawn at time 0;
// a bitmap's and a wallset's in their pickers at the running tick.
TEST_F(PickersTest, PreviewCaptionsMeasureTheFrameOfTheirTime) {
  constexpr int wallFront1 = 13;
  const BitmapDefinition* small = Sized("BITMAP_SMALL", 40, 40, 1);
  const BitmapDefinition* big = Sized("BITMAP_BIG", 80, 80, 1);
  BitmapDefinition* animation = Sized("ANIM_GROW", 40, 40, 1);
  animation->animation = 1;
  animation->frameCount = 2;
  // Frames are bitmap numbers and frameEnds are running totals, so tick 0 shows the 40-pixel frame
  // and tick 1 the 80-pixel one.
  animation->frames[0] = Number(small);
  animation->frames[1] = Number(big);
  animation->frameEnds[0] = 1;
  animation->frameEnds[1] = 2;
  Object(ObjectKindDoor, "DOOR_GROW")->bitmaps[BitmapsMain][0] = Number(animation);
  WallsetDefinition* wallset = data->CreateNewWallset(Id("WALLSET_GROW"));
  // The other walls are cleared so that the animation is the only picture the wallset's preview
  // can measure.
  for (int16_t& wall : wallset->mainWalls) wall = -1;
  wallset->mainWalls[wallFront1] = Number(animation);

  CDlgSelectObject objectPicker;
  objectPicker.mode = 1;
  CDlgNewObjects objects;
  objects.data = data.get();
  objects.module = module.get();
  // This manager takes its catalogue and module in the constructor; the one above and the wallset
  // picker have them set as fields.
  CDlgNewWallsets wallsets(*data, *module);
  CDlgSelectBitmap bitmapPicker;
  CDlgSelectWallset wallsetPicker;
  wallsetPicker.data = data.get();
  wallsetPicker.module = module.get();
  struct Case {
    CDlgSelect* dialog;
    const char* name;
    const char* caption;
  };
  // In a frame of 40 pixels the small bitmap shows at 100% and the big one at 50%, so the caption
  // tells which time was used.
  const Case cases[] = {
      {&objectPicker, "DOOR_GROW", "Preview (100%)"}, {&objects, "DOOR_GROW", "Preview (100%)"},
      {&wallsets, "WALLSET_GROW", "Preview (100%)"},  {&bitmapPicker, "ANIM_GROW", "Preview (50%)"},
      {&wallsetPicker, "WALLSET_GROW", "Preview (50%)"},
  };
  for (const Case& c : cases) {
    c.dialog->previews[0].frame = PlatformRect{0, 0, 40, 40};
    c.dialog->OnInitDialog();
    // Set between opening and choosing, because the preview measured below is the one made by
    // Choose.
    c.dialog->tick = 1;
    ASSERT_TRUE(c.dialog->Choose(c.name)) << c.dialog->ViewName();
    EXPECT_EQ(c.dialog->previews[0].caption, c.caption) << c.dialog->ViewName();
  }
}

TEST_F(PickersTest, ActionsAndMethodsStandOnTheTabsOfTheirUse) {
  ActionDefinition* party = data->CreateNewAction(Id("ACTION_PARTY"));
  party->flags[ActionFlagParty] = 1;
  ActionDefinition* wall = data->CreateNewAction(Id("ACTION_WALL"));
  wall->flags[ActionFlagWallItem] = 1;
  MethodDefinition* bare = data->CreateNewMethod(Id("METHOD_BARE"));
  // A method without an action has no flags to be sorted by, so it is listed on all the tabs.
  bare->action = -1;
  MethodDefinition* punch = data->CreateNewMethod(Id("METHOD_PUNCH"));
  punch->action = data->GetActionNo(party);

  CDlgSelectAction actions;
  actions.mode = 1;
  actions.choice = wall;
  actions.OnInitDialog();
  const CDlgSelectSheet& sheet = *actions.Sheet();
  EXPECT_EQ(Listed(sheet.pages[SelectActionParty]), (Names{"ACTION_PARTY"}));
  // ACTION_PARTY stands on the standard tab as well as its own, while the wall action is missing
  // there.
  EXPECT_EQ(Listed(sheet.pages[SelectActionStandard]), (Names{"ACTION_PARTY"}));
  EXPECT_EQ(Listed(sheet.pages[SelectActionWall]), (Names{"ACTION_WALL"}));
  EXPECT_EQ(sheet.activePage, SelectActionWall);
  // This tab has no NULL line, so the search for one finds nothing.
  EXPECT_EQ(sheet.pages[SelectActionWall].FindPrefix("--- NULL"), -1);

  CDlgSelectAction wallOnly;
  // The value of ActionPickerWall: only the wall tab is shown.
  wallOnly.mode = 6;
  wallOnly.OnInitDialog();
  EXPECT_EQ(Shown(*wallOnly.Sheet()), (Names{"  Wall Object  "}));

  CDlgSelectMethod methods;
  methods.mode = 1;
  methods.OnInitDialog();
  // METHOD_PUNCH goes where its action ACTION_PARTY goes, the party and standard tabs; on the
  // others METHOD_BARE is alone.
  for (int32_t tab = 0; tab < SelectActionTabCount; ++tab) {
    const Names listed = Listed(methods.Sheet()->pages[tab]);
    const bool partyTab = tab == SelectActionParty || tab == SelectActionStandard;
    EXPECT_EQ(listed, partyTab ? (Names{"METHOD_BARE", "METHOD_PUNCH"}) : (Names{"METHOD_BARE"})) << tab;
  }
}

TEST_F(PickersTest, SoundPickerSortsSoundsAndPlaylistsAndStopsOnChange) {
  SoundDefinition* door = data->CreateNewSound(Id("SOUND_DOOR"));
  SoundDefinition* list = data->CreateNewSound(Id("PLAYLIST_MUSIC"));
  list->playlist = 1;
  CDlgSelectSound dialog;
  // Mode 2 offers sounds without playlists, so the playlist made above appears nowhere in this
  // picker.
  dialog.mode = 2;
  dialog.choice = door;
  dialog.OnInitDialog();
  EXPECT_EQ(Shown(*dialog.Sheet()), (Names{"  Sounds  "}));
  EXPECT_EQ(Listed(dialog.Sheet()->pages[SelectSoundSounds]), (Names{"SOUND_DOOR"}));
  EXPECT_EQ(dialog.Buttons(), (Names{"Play", "Stop"}));
  dialog.OnButton("Play");
  // The choice changes while the sound may still be playing, and with NULL chosen there is no
  // sound left for the second press.
  dialog.Choose("--- NULL ---");
  EXPECT_EQ(dialog.choice, nullptr);
  dialog.OnButton("Play");  // nothing to play

  CDlgSelectSound both;
  both.mode = 1;
  both.choice = list;
  both.OnInitDialog();
  EXPECT_EQ(Listed(both.Sheet()->pages[SelectSoundPlaylists]), (Names{"PLAYLIST_MUSIC"}));
  EXPECT_EQ(both.Sheet()->activePage, SelectSoundPlaylists);
  EXPECT_EQ(both.choice, list);
  // A double click on the page reaches the dialog through the page's callback and counts as OK.
  both.Sheet()->pages[SelectSoundPlaylists].OnDblclkList();
  EXPECT_TRUE(both.OkRequested());
}

TEST_F(PickersTest, WallsetPickerHasNoNullAndFallsOnTheFirst) {
  WallsetDefinition* stone = data->CreateNewWallset(Id("WALLSET_STONE"));
  data->CreateNewWallset(Id("WALLSET_BRICK"));
  for (int16_t& wall : stone->mainWalls) wall = -1;
  CDlgSelectWallset dialog;
  dialog.OnInitDialog();
  const CDlgSelectPage& page = dialog.Sheet()->pages[0];
  EXPECT_EQ(page.lines, (Names{"WALLSET_BRICK ", "WALLSET_STONE "}));
  EXPECT_EQ(page.selection, 0);
  ASSERT_TRUE(dialog.Choose("WALLSET_STONE"));
  EXPECT_EQ(dialog.choice, stone);
  // STONE has no main walls, so there is nothing to measure and the caption stays without a
  // percentage.
  EXPECT_EQ(dialog.previews[0].caption, "Preview");
}

TEST_F(PickersTest, WrappersStoreShowAndMarkOnlyOnOk) {
  BitmapDefinition* first = Sized("BITMAP_FIRST", 20, 20, 1);
  BitmapDefinition* second = Sized("BITMAP_SECOND", 20, 20, 1);
  CommonInit(data.get(), media, module.get(), nullptr);
  BitmapDefinition* reference = first;
  std::string text = "BITMAP_FIRST";
  Answer<CDlgSelectBitmap>([](CDlgSelectBitmap& dialog) {
    // Choose changes the dialog's own choice only; the wrapper has to leave reference, text and
    // mark alone when the answer is Cancel.
    EXPECT_TRUE(dialog.Choose("BITMAP_SECOND"));
    return EditDialogResult::Cancel;
  });
  EXPECT_FALSE(SelectBitmap(&text, reference, 2, -1, -1, true));
  EXPECT_EQ(reference, first);
  EXPECT_EQ(text, "BITMAP_FIRST");
  EXPECT_FALSE(Marked(second->uniqueId));

  Answer<CDlgSelectBitmap>([](CDlgSelectBitmap& dialog) {
    EXPECT_EQ(dialog.choice, dialog.choice);
    dialog.Choose("BITMAP_SECOND");
    return EditDialogResult::Ok;
  });
  EXPECT_TRUE(SelectBitmap(&text, reference, 2, -1, -1, true));
  EXPECT_EQ(reference, second);
  EXPECT_EQ(text, "BITMAP_SECOND");
  EXPECT_TRUE(Marked(second->uniqueId));

  // None chosen: stored, shown as NULL, nothing marked.
  Answer<CDlgSelectBitmap>([](CDlgSelectBitmap& dialog) {
    dialog.Choose("--- NULL ---");
    return EditDialogResult::Ok;
  });
  EXPECT_TRUE(SelectBitmap(&text, reference, 2, -1, -1, true));
  // Null here comes from OK with NULL chosen, and the returned true is what sets it apart from a
  // cancelled dialog.
  EXPECT_EQ(reference, nullptr);
  EXPECT_EQ(text, "NULL");

  // Without a text box the choice is stored and marked all the same.
  ObjectDefinition* door = Object(ObjectKindDoor, "DOOR");
  // Starts at null so that the stored door can only have come from the dialog.
  ObjectDefinition* object = nullptr;
  Answer<CDlgSelectObject>([](CDlgSelectObject& dialog) {
    dialog.Choose("DOOR");
    return EditDialogResult::Ok;
  });
  EXPECT_TRUE(SelectObject(nullptr, object, 6));
  EXPECT_EQ(object, door);
  EXPECT_TRUE(Marked(door->uniqueId));
  // The cancelled dialog counts too: three bitmap pickers and one object picker, in the order they
  // were opened.
  EXPECT_EQ(dialogs.opened, (Names{"CDlgSelectBitmap", "CDlgSelectBitmap", "CDlgSelectBitmap", "CDlgSelectObject"}));
}

// The object picker over the starter installation's own catalogue.
class StarterObjectPickerTest : public EditDialogsFixture {
 protected:
  void SetUp() override {
    // The objects file stands for the whole installation; skipping in SetUp keeps the test bodies
    // from running on an empty catalogue.
    if (!std::filesystem::exists(std::string(VYR_TEST_INSTALLATION) + "/Data/Objects.dat")) {
      GTEST_SKIP() << "no test installation (vyrtool mkdata " << VYR_TEST_INSTALLATION << ")";
    }
    // A fatal check, because the dialog below lists whatever the catalogue holds, and a failed
    // load would make the later tests fail for the wrong reason.
    ASSERT_EQ(InitAll(*data, VYR_TEST_INSTALLATION), 0);
    dialog.mode = 1;
    dialog.OnInitDialog();
  }
  Names Tab(int32_t tab) const { return Listed(dialog.Sheet()->pages[tab]); }
  CDlgSelectObject dialog;
};

TEST_F(StarterObjectPickerTest, NoTabIsEmpty) {
  // Mode 1 must show every tab before the loop can speak for all of them.
  ASSERT_EQ(dialog.Sheet()->shown.size(), static_cast<size_t>(SelectObjectTabCount));
  for (int32_t tab = 0; tab < SelectObjectTabCount; ++tab) {
    EXPECT_FALSE(Tab(tab).empty()) << dialog.Sheet()->pages[tab].caption;
  }
}

// What an author looks for among the mechanics is there, and the plain
// fittings stay apart from it.
TEST_F(StarterObjectPickerTest, FittingsStandOnTheTabOfTheirGroup) {
  // Each pair is a tab and an ID that must be found on it; other entries on the tab do not matter,
  // so the catalogue can grow without a change here.
  const std::pair<int32_t, const char*> placed[] = {
      {SelectObjectWallMechanics, "WALLITEM_SWITCH"},     {SelectObjectWallMechanics, "WALLITEM_RELAY"},
      {SelectObjectWallMechanics, "WALLITEM_SHOOTER"},    {SelectObjectWallObjects, "WALLITEM_ALCOVE"},
      {SelectObjectWallObjects, "WALLITEM_MIRROR"},       {SelectObjectFloorMechanics, "FLOORITEM_DOORBUTTON"},
      {SelectObjectFloorMechanics, "FLOORITEM_PLATE"},    {SelectObjectFloorMechanics, "FLOORITEM_PIT"},
      {SelectObjectFloorMechanics, "FLOORITEM_STAIRS_UP"}, {SelectObjectFloorMechanics, "FLOORITEM_STAIRS_DOWN"},
      {SelectObjectFloorMechanics, "FLOORITEM_TELEPORTER"}, {SelectObjectFloorObjects, "FLOORITEM_DOORFRAME"},
      {SelectObjectFloorObjects, "FLOORITEM_PILLAR"},
  };
  // Compares by text: find matches the listed strings against the plain character pointer.
  for (const auto& [tab, id] : placed) {
    const Names listed = Tab(tab);
    EXPECT_NE(std::find(listed.begin(), listed.end(), id), listed.end())
        << id << " not on" << dialog.Sheet()->pages[tab].caption;
  }
}

class CharacterPickerTest : public PickersTest {
 protected:
  CharacterRecord* Character(const char* id) {
    CharacterRecord* character = NewTestCharacter();
    character->uniqueId = Id(id);
    // No portrait, so the character needs no bitmap in the catalogue.
    character->partyPortraitBitmap = -1;
    return character;
  }
  void Pool(std::initializer_list<CharacterRecord*> pool) {
    // The module keeps an array of pointers in the order given, and that order supplies the pool
    // index which Mirror takes.
    Allocate(module->characters, sizeof(CharacterRecord*) * pool.size(), VyrCategoryCharacter);
    int i = 0;
    for (CharacterRecord* character : pool) module->characters[i++] = character;
    module->characterCount = static_cast<int16_t>(pool.size());
  }
  // A mirror on a wall holding the pool character.
  void Mirror(int16_t poolIndex) {
    ObjectDefinition* mirror = Object(ObjectKindWall, "MIRROR");
    mirror->flags[FlagMirror] = 1;
    const int16_t item = module->CreateNewItem(mirror);
    // Item 0 is not accepted as a new item, and a negative number would index outside the array
    // below.
    ASSERT_GT(item, 0);
    module->items[item].Wall()->mirrorCharacter = poolIndex;
  }
};

TEST_F(CharacterPickerTest, MirroredCharacterLeavesUnplaced) {
  CharacterRecord* held = Character("CHARACTER_HELD");
  Pool({Character("CHARACTER_ANNA"), held, Character("CHARACTER_BORIS")});
  // Index 1 is CHARACTER_HELD, the second of the pool.
  Mirror(1);
  CDlgSelectCharacter dialog;
  dialog.mode = 1;
  dialog.module = module.get();
  dialog.choice = held;
  dialog.OnInitDialog();
  const CDlgSelectSheet& sheet = *dialog.Sheet();
  // The two tabs divide the pool: the mirrored character is only on the other one, and both offer
  // NULL on their first line.
  EXPECT_EQ(sheet.pages[SelectCharacterUnplaced].lines, (Names{"--- NULL --- ", "CHARACTER_ANNA ", "CHARACTER_BORIS "}));
  EXPECT_EQ(sheet.pages[SelectCharacterInMirrors].lines, (Names{"--- NULL --- ", "CHARACTER_HELD "}));
  // The choice opens its own tab although that is not the first.
  EXPECT_EQ(sheet.activePage, SelectCharacterInMirrors);
  EXPECT_EQ(dialog.choice, held);
  EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(CharacterPickerTest, NoFreeCharacterWarnsAndOffersNull) {
  CharacterRecord* held = Character("CHARACTER_HELD");
  Pool({held});
  Mirror(0);
  // Starts on the held character, so the null at the end shows that OK stored the empty choice
  // over it.
  CharacterRecord* chosen = held;
  Answer<CDlgSelectCharacter>([](CDlgSelectCharacter& dialog) {
    // With the only character in a mirror there is just NULL to select, so the name is not
    // available and the numbers stand at 0.
    EXPECT_EQ(dialog.fields[0].value, "n/a");
    EXPECT_EQ(dialog.fields[2].value, "0");
    return EditDialogResult::Ok;
  });
  EXPECT_TRUE(SelectUnusedCharacter(nullptr, chosen));
  EXPECT_EQ(chosen, nullptr);
  ASSERT_EQ(prompt.shown.size(), 1u);
  EXPECT_EQ(prompt.shown[0].caption, "Select Character");
  EXPECT_EQ(prompt.shown[0].icon, EditPromptIcon::Warning);
  EXPECT_EQ(dialogs.captions, (Names{"Select Unused Character"}));
}

TEST_F(CharacterPickerTest, ShowsStatisticsLevelsAndLabels) {
  CharacterRecord* anna = Character("CHARACTER_ANNA");
  char name[] = "Anna";
  anna->name = nullptr;
  // The record gets an allocated copy of the name, not a pointer to the local array, so nothing
  // has to be undone at the end.
  utilStralloc(&anna->name, name, VyrCategoryCharacter, "test", "test", __LINE__);
  anna->health = 459;
  anna->strength = 401;
  anna->antiFire = 99;
  // One level for each 100 points, which makes the fraction of a level easy to read off the
  // points.
  for (int level = 0; level < ExperienceLevelCount; ++level) data->experience[level].points = level * 100;
  // Between 300 for level 3 and 400 for level 4, 97 of 100 points are gained; one decimal is
  // shown, cut and not rounded, so 3.9.
  anna->experience[0] = 397;  // level 3.97
  Pool({anna});
  module->DungeonIONewTextStrings();
  CDlgSelectCharacter dialog;
  dialog.module = module.get();
  dialog.choice = anna;
  dialog.OnInitDialog();
  EXPECT_EQ(dialog.choice, anna);
  EXPECT_EQ(dialog.fields[0].value, "Anna");
  // Statistics are held in tenths and shown in whole units with the rest dropped: 459 gives 45,
  // 401 gives 40 and 99 gives 9.
  EXPECT_EQ(dialog.fields[2].value, "45");
  EXPECT_EQ(dialog.fields[5].value, "40");
  EXPECT_EQ(dialog.fields[10].value, "9");
  EXPECT_EQ(dialog.fields[11].value, "3.9");
  std::string levelName;
  // The level's name goes by the whole part of 3.97, so it is that of level 3.
  GetExperienceLevelText(levelName, 3);
  EXPECT_EQ(dialog.fields[15].value, levelName);
  std::string label;
  // Labels are made from the module's own strings, so the expected one is built the same way and
  // not written out.
  MakeLabelText(label, module->textStrings[TextStatHealth + 8]);
  EXPECT_EQ(dialog.fields[9].label, label);
  EXPECT_EQ(dialog.fields[11].label, "Fighter:");
}

}  // namespace
