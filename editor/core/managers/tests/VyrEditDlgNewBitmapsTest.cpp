// The bitmap manager and its two editors on a small catalogue.
#include "editor/core/managers/VyrEditDlgNewBitmaps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "data/convert/ConvertAnimationTimes.h"
#include "data/VyrData.h"
#include "editor/core/managers/VyrEditDlgNewBitmap.h"
#include "editor/core/managers/tests/EditResourceFixture.h"
#include "editor/textwriter/VyrTextWriter.h"
#include "module/VyrModule.h"
#include "module/tests/NewTestRecord.h"

namespace {

class NewBitmapsTest : public EditResourceFixture {
 protected:
  NewBitmapsTest() {
    for (const char* id : {"BITMAP_FLOOR", "BITMAP_DOOR", "BITMAP_KEY"}) {
      BitmapDefinition* bitmap = Bitmap(Picture(40, 30, red), id);
      bitmap->slotCount = 1;
      bitmap->shaded = 1;
    }
    data->DataDefinitionFix();
  }
  BitmapDefinition* Named(const char* id) { return EditBitmapRecord(VyrEditCommon::GetBitmapFromUniqueID(id)); }
  // A wallset of the catalogue that names no bitmap.
  WallsetDefinition* NoBitmapWallset(const char* id) {
    WallsetDefinition* wallset = data->CreateNewWallset(Id(id));
    for (int16_t* bitmaps : {wallset->mainWalls, wallset->alternateWalls}) {
      std::fill_n(bitmaps, WallsetElementCount, -1);
    }
    std::fill(std::begin(wallset->roofs), std::end(wallset->roofs), -1);
    std::fill(std::begin(wallset->floors), std::end(wallset->floors), -1);
    wallset->window = wallset->shadeBitmap = wallset->fontBitmap = -1;
    wallset->mapIconWalls = wallset->mapIconFloors = -1;
    return wallset;
  }
  // A character appended to the pool, with no hands.
  CharacterRecord* PoolCharacter(const char* id) {
    CharacterRecord** grown = nullptr;
    Allocate(grown, sizeof(CharacterRecord*) * (module->characterCount + 1), VyrCategoryCharacter);
    for (int16_t i = 0; i < module->characterCount; ++i) grown[i] = module->characters[i];
    utilFree(module->characters, VyrCategoryCharacter);
    module->characters = grown;
    CharacterRecord* character = NewTestCharacter();
    character->uniqueId = Id(id);
    character->handWeaponBitmap = character->handMouseBitmap = -1;
    module->characters[module->characterCount++] = character;
    return character;
  }
  // A new module bitmap from a picture file, its ID accepted.
  BitmapDefinition* AddBitmap(CDlgNewBitmaps& manager, const std::string& file) {
    PickFile<CDlgNewBitmap>(file, "File Name:");
    AcceptID();
    manager.Press("Add Bitmap");
    return manager.current;
  }
  // A new animation of the catalogue bitmaps at the frames, with durations.
  void AnimationOf(std::vector<std::pair<int32_t, const char*>> frames, std::vector<int32_t> durations) {
    Answer<CDlgNewAnimation>([frames, durations](CDlgNewAnimation& editor) {
      for (size_t i = 0; i < frames.size(); ++i) {
        editor.frames[frames[i].first] = EditBitmapRecord(VyrEditCommon::GetBitmapFromUniqueID(frames[i].second));
        editor.FrameDuration(frames[i].first).text = std::to_string(durations[i]);
      }
      return EditDialogResult::Ok;
    });
  }
};

TEST_F(NewBitmapsTest, AddingAFileProposesItsNameAndSelectsTheNewBitmap) {
  CDlgNewBitmaps manager(*data, *module);
  manager.OnInitDialog();
  const BitmapDefinition* added = AddBitmap(manager, PictureFile("my wall.png", 64, 48, green));
  ASSERT_EQ(proposals, std::vector<std::string>{"BITMAP_MY_WALL"});
  ASSERT_EQ(module->addedBitmapCount, 1);
  const ModuleBitmapRecord* record = module->addedBitmaps[0];
  EXPECT_STREQ(EditUniqueIDText(record->uniqueId), "BITMAP_MY_WALL");
  EXPECT_EQ(record->width, 64);
  EXPECT_EQ(record->height, 48);
  EXPECT_EQ(record->add, 1);
  EXPECT_EQ(record->shaded, 1);
  EXPECT_GT(record->size, 0);
  // The new entry is the selection, whatever the catalogue's last one is.
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->uniqueId, record->uniqueId);
  EXPECT_EQ(manager.currentBitmap, record);
  EXPECT_TRUE(manager.ButtonEnabled("Edit"));
  EXPECT_FALSE(manager.ButtonEnabled("Replace Bitmap"));
  EXPECT_EQ(manager.fields[1].value, "64 x 48");
  EXPECT_EQ(manager.previews[0].caption, "Preview (100%)");
  EXPECT_EQ(prompt.requests.at(0).title, "Open bitmap file");
  EXPECT_EQ(prompt.requests.at(0).filters.at(0).pattern, "*.bmp;*.png");
}

// The size boxes only show the file's size: whatever stands in them, the
// record takes the file's, without a word.
TEST_F(NewBitmapsTest, TheSizeIsTheFilesWhateverItsBoxesHold) {
  CDlgNewBitmaps manager(*data, *module);
  manager.OnInitDialog();
  PickFile<CDlgNewBitmap>(PictureFile("tile.png", 64, 48, green), "File Name:", [](CDlgNewBitmap& editor) {
    EXPECT_TRUE(editor.own.Field(editor.width).readOnly);
    EXPECT_TRUE(editor.own.Field(editor.height).readOnly);
    EXPECT_EQ(editor.own.Field(editor.width).text, "64");
    editor.own.Field(editor.width).text = "99999";
    editor.own.Field(editor.height).text = "tall";
  });
  AcceptID();
  manager.Press("Add Bitmap");
  ASSERT_EQ(module->addedBitmapCount, 1);
  EXPECT_EQ(module->addedBitmaps[0]->width, 64);
  EXPECT_EQ(module->addedBitmaps[0]->height, 48);
  EXPECT_EQ(dialogs.refused, 0);
  EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(NewBitmapsTest, EditBitmapPreviewsItsFileShrunkToFitTheFrame) {
  CDlgNewBitmaps manager(*data, *module);
  manager.OnInitDialog();
  // A new record has no file: an empty frame.
  const std::string wide = PictureFile("wide.png", 448, 100, blue);
  Answer<CDlgNewBitmap>([this, wide](CDlgNewBitmap& editor) {
    EXPECT_EQ(editor.own.Field(editor.picture).picture, nullptr);
    EXPECT_EQ(editor.own.Field(editor.picture).label, "Preview");
    prompt.files.push_back(wide);
    editor.OnFileOpen();
    EXPECT_EQ(editor.own.Field(editor.picture).picture, &editor.preview);
    EXPECT_EQ(editor.own.Field(editor.picture).label, "Preview (50%)");
    return EditDialogResult::Ok;
  });
  AcceptID();
  manager.Press("Add Bitmap");
  // An edited record's file is previewed as the editor opens.
  Answer<CDlgNewBitmap>([](CDlgNewBitmap& editor) {
    EXPECT_EQ(editor.preview.widths[0], 448);
    EXPECT_EQ(editor.own.Field(editor.picture).picture, &editor.preview);
    EXPECT_EQ(editor.own.Field(editor.picture).label, "Preview (50%)");
    return EditDialogResult::Cancel;
  });
  manager.Press("Edit");
  EXPECT_EQ(dialogs.opened, (std::vector<std::string>{"CDlgNewBitmap", "CDlgEditUniqueID", "CDlgNewBitmap"}));
}

TEST_F(NewBitmapsTest, WithoutAFileNothingIsAddedAndNoIDIsTaken) {
  CDlgNewBitmaps manager(*data, *module);
  manager.OnInitDialog();
  const int32_t ids = data->uniqueIds.count;
  CancelNext();
  manager.Press("Add Bitmap");
  // OK without a file, then with an empty one: refused, the dialog stays.
  Answer<CDlgNewBitmap>([](CDlgNewBitmap&) { return EditDialogResult::Ok; });
  manager.Press("Add Bitmap");
  PickFile<CDlgNewBitmap>(folder.Write("empty.bmp", ""), "File Name:");
  manager.Press("Add Bitmap");
  EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"You must select a bitmap file for this bitmap",
                                                       "The bitmap file appears to be empty"}));
  EXPECT_EQ(module->addedBitmapCount, 0);
  EXPECT_EQ(data->uniqueIds.count, ids);
  EXPECT_EQ(dialogs.opened, (std::vector<std::string>(3, "CDlgNewBitmap")));
}

TEST_F(NewBitmapsTest, AnAnimationClosesUpItsFramesAndAddsUpTheirEnds) {
  CDlgNewBitmaps manager(*data, *module);
  manager.OnInitDialog();
  AnimationOf({{1, "BITMAP_FLOOR"}, {4, "BITMAP_DOOR"}, {9, "BITMAP_KEY"}}, {2, 3, 4});
  AcceptID();
  manager.Press("Add Animation");
  ASSERT_EQ(proposals, std::vector<std::string>{"ANIM_FLOOR"});
  ASSERT_EQ(module->addedAnimationCount, 1);
  const ModuleBitmapRecord* record = module->addedAnimations[0];
  EXPECT_EQ(record->frameCount, 3);
  EXPECT_EQ(record->frames[0], Number(Named("BITMAP_FLOOR")));
  EXPECT_EQ(record->frames[2], Number(Named("BITMAP_KEY")));
  EXPECT_EQ(record->frames[3], -1);
  EXPECT_EQ(record->frameEnds[0], 2);
  EXPECT_EQ(record->frameEnds[1], 5);
  EXPECT_EQ(record->frameEnds[2], 9);
  EXPECT_EQ(manager.currentAnimation, record);
  EXPECT_EQ(manager.current->frameCount, 3);
  EXPECT_EQ(manager.current->widths[0], 40);

  // The empty places end as a text's animation is read: at their place plus one.
  for (int32_t place = 3; place < ModuleAnimationFrameCount; ++place) {
    EXPECT_EQ(record->frameEnds[place], place + 1) << place;
  }

  // One frame is no animation; frames lasting too long in all are refused,
  // the empty places not counted.
  AnimationOf({{0, "BITMAP_FLOOR"}}, {5});
  manager.Press("Add Animation");
  AnimationOf({{0, "BITMAP_FLOOR"}, {1, "BITMAP_DOOR"}}, {30000, 2768});
  manager.Press("Add Animation");
  AnimationOf({{0, "BITMAP_FLOOR"}, {1, "BITMAP_DOOR"}}, {30000, 2767});
  AcceptID();
  manager.Press("Add Animation");
  EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"An animation must have at least two frames",
                                                       "The frames of an animation may last at most 32767 in all."}));
  ASSERT_EQ(module->addedAnimationCount, 2);
  EXPECT_EQ(module->addedAnimations[1]->frameEnds[1], 32767);
  EXPECT_EQ(module->addedAnimations[1]->frameEnds[31], 32);
}

// Three frames lasting 32767 in all, as a text may give them: Edit and OK
// keep the animation as it was, the empty places' end times too.
TEST_F(NewBitmapsTest, AnAnimationOfTheLongestFramesIsConfirmedUnchanged) {
  CDlgNewBitmaps manager(*data, *module);
  manager.OnInitDialog();
  AnimationOf({{0, "BITMAP_FLOOR"}, {1, "BITMAP_DOOR"}, {2, "BITMAP_FLOOR"}}, {32567, 150, 50});
  AcceptID();
  manager.Press("Add Animation");
  ASSERT_EQ(module->addedAnimationCount, 1);
  ModuleBitmapRecord& record = *module->addedAnimations[0];
  EXPECT_EQ(record.frameEnds[2], 32767);
  // As the reader leaves them.
  for (int32_t place = 3; place < ModuleAnimationFrameCount; ++place) record.frameEnds[place] = place + 1;
  const ModuleBitmapRecord before = record;
  Answer<CDlgNewAnimation>([](CDlgNewAnimation& editor) {
    EXPECT_EQ(editor.FrameDuration(0).text, "32567");
    return EditDialogResult::Ok;
  });
  manager.Press("Edit");
  EXPECT_TRUE(prompt.shown.empty()) << prompt.Texts().front();
  EXPECT_EQ(record.frameCount, before.frameCount);
  EXPECT_TRUE(std::equal(std::begin(record.frames), std::end(record.frames), std::begin(before.frames)));
  EXPECT_TRUE(std::equal(std::begin(record.frameEnds), std::end(record.frameEnds), std::begin(before.frameEnds)));
}

// An animation the compiler refused for lasting too long, as its reader
// stores it (30000 and 2768, the second end kept in 16 bits): Edit shows the
// durations the text gave, and OK refuses them by the same rule.
TEST_F(NewBitmapsTest, AnAnimationTheReaderRefusedShowsItsDurationsAndIsRefusedAgain) {
  CDlgNewBitmaps manager(*data, *module);
  manager.OnInitDialog();
  AnimationOf({{0, "BITMAP_FLOOR"}, {1, "BITMAP_DOOR"}}, {30000, 2767});
  AcceptID();
  manager.Press("Add Animation");
  ASSERT_EQ(module->addedAnimationCount, 1);
  ModuleBitmapRecord& record = *module->addedAnimations[0];
  const int32_t written[] = {30000, 2768};
  ASSERT_FALSE(AnimationFrameEnds(written, 2, record.frameEnds).Fit());
  ASSERT_EQ(record.frameEnds[1], -32768);
  const ModuleBitmapRecord before = record;
  Answer<CDlgNewAnimation>([](CDlgNewAnimation& editor) {
    EXPECT_EQ(editor.FrameDuration(0).text, "30000");
    EXPECT_EQ(editor.FrameDuration(1).text, "2768");
    return EditDialogResult::Ok;
  });
  manager.Press("Edit");
  EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"The frames of an animation may last at most 32767 in all."}));
  EXPECT_TRUE(std::equal(std::begin(record.frameEnds), std::end(record.frameEnds), std::begin(before.frameEnds)));
}

// One mistake, one message: the durations read before the rules are not
// read again for the message to show twice.
TEST_F(NewBitmapsTest, ADurationThatIsNoNumberIsToldOnce) {
  CDlgNewBitmaps manager(*data, *module);
  manager.OnInitDialog();
  Answer<CDlgNewAnimation>([](CDlgNewAnimation& editor) {
    editor.frames[0] = EditBitmapRecord(VyrEditCommon::GetBitmapFromUniqueID("BITMAP_FLOOR"));
    editor.frames[20] = EditBitmapRecord(VyrEditCommon::GetBitmapFromUniqueID("BITMAP_DOOR"));
    editor.FrameDuration(20).text = "long";
    return EditDialogResult::Ok;
  });
  manager.Press("Add Animation");
  EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"Please enter a positive integer."}));
  EXPECT_EQ(prompt.shown[0].caption, "Edit Animation");
  EXPECT_EQ(module->addedAnimationCount, 0);
}

TEST_F(NewBitmapsTest, AReplacedBuiltInBitmapComesBackWhenItsReplacementGoes) {
  CDlgNewBitmaps manager(*data, *module);
  manager.OnInitDialog();
  ASSERT_TRUE(manager.Choose("BITMAP_DOOR"));
  EXPECT_TRUE(manager.ButtonEnabled("Replace Bitmap"));
  EXPECT_FALSE(manager.ButtonEnabled("Delete"));
  BitmapDefinition* door = manager.current;
  void* picture = door->surfaces[0];
  PickFile<CDlgNewBitmap>(PictureFile("door.bmp", 20, 10, blue, false), "File Name:");
  manager.Press("Replace Bitmap");
  // No unique-ID dialog: the replacement takes the built-in ID.
  EXPECT_TRUE(proposals.empty());
  ASSERT_EQ(module->addedBitmapCount, 1);
  EXPECT_EQ(module->addedBitmaps[0]->add, 0);
  EXPECT_EQ(manager.current, door);
  EXPECT_EQ(door->widths[0], 20);
  EXPECT_TRUE(manager.ButtonEnabled("Delete"));

  // Replacements are deleted without asking.
  manager.Press("Delete");
  EXPECT_TRUE(prompt.shown.empty());
  EXPECT_EQ(door->widths[0], 40);
  EXPECT_EQ(door->surfaces[0], picture);
  EXPECT_EQ(Named("BITMAP_DOOR"), door);
  EXPECT_EQ(module->addedBitmaps[0], nullptr);
  EXPECT_EQ(manager.current, nullptr);
}

TEST_F(NewBitmapsTest, DeleteShowsEveryUseOfTheBitmapAndKeepsIt) {
  CDlgNewBitmaps manager(*data, *module);
  manager.OnInitDialog();
  BitmapDefinition* added = AddBitmap(manager, PictureFile("rune.png", 32, 32, green));
  const int16_t number = Number(added);
  ObjectDefinition* torch = MakeObject(ObjectKindStandard);
  torch->uniqueId = Id("TORCH");
  torch->icon = number;
  // A field past the first fifteen dungeon graphics counts as well.
  torch->bitmaps[3][7] = number;
  module->graphics[GraphicsMiscStart] = added;
  CharacterRecord* hero = NewTestCharacter();
  hero->uniqueId = Id("HERO");
  hero->mirrorPortraitBitmap = added->uniqueId;
  hero->handWeaponBitmap = -1;
  hero->handMouseBitmap = -1;
  module->party.members[2] = hero;
  // A wallset's map icon and a pool character's weapon hand must name a
  // bitmap, or the dungeon no longer compiles.
  WallsetDefinition* wallset = NoBitmapWallset("WALLSET_RUNES");
  wallset->mapIconFloors = number;
  CharacterRecord* keeper = PoolCharacter("KEEPER");
  keeper->handWeaponBitmap = number;
  prompt.shown.clear();

  manager.Press("Delete");
  const std::vector<std::string> texts = prompt.Texts();
  ASSERT_EQ(texts.size(), 7u);
  EXPECT_EQ(texts[0],
            "This bitmap is currently being used as a dungeon graphic in\nthe object \"TORCH\".\n\n"
            "Please remove the reference to this bitmap before\nattempting to delete it.");
  EXPECT_EQ(texts[1],
            "This bitmap is currently being used as an icon graphic in\nthe object \"TORCH\".\n\n"
            "Please remove the reference to this bitmap before\nattempting to delete it.");
  const std::string entry = "(entry " + std::to_string(GraphicsMiscStart) + ")";
  EXPECT_NE(texts[2].find("graphics\nsettings of the dungeon " + entry), std::string::npos) << texts[2];
  EXPECT_EQ(texts[3],
            "This bitmap is currently being used in\nthe wallset \"WALLSET_RUNES\".\n\n"
            "Please remove the reference to this bitmap before\nattempting to delete it.");
  // The pool's characters first, then the party's members.
  EXPECT_NE(texts[4].find("the character \"KEEPER\""), std::string::npos);
  EXPECT_NE(texts[5].find("the character \"HERO\""), std::string::npos);
  EXPECT_EQ(texts[6], "This bitmap has not been deleted.");
  EXPECT_EQ(prompt.shown[6].icon, EditPromptIcon::Information);
  EXPECT_EQ(prompt.shown[0].caption, "Delete Bitmap");
  EXPECT_EQ(module->addedBitmaps[0]->uniqueId, added->uniqueId);
  EXPECT_EQ(manager.current, added);

  // Free of every use it goes, and its ID with it.
  torch->icon = -1;
  torch->bitmaps[3][7] = -1;
  module->graphics[GraphicsMiscStart] = nullptr;
  hero->mirrorPortraitBitmap = -1;
  wallset->mapIconFloors = -1;
  keeper->handWeaponBitmap = -1;
  prompt.shown.clear();
  manager.Press("Delete");
  EXPECT_TRUE(prompt.shown.empty());
  EXPECT_EQ(module->addedBitmaps[0], nullptr);
  EXPECT_EQ(VyrEditCommon::GetUIDFromString("BITMAP_RUNE"), -1);
  EXPECT_EQ(manager.current, nullptr);
}

// An object type's map icon, a wallset's walls and font, a character's
// mouse hand and a party member's weapon hand name a bitmap by its number
// and may name none: they do not keep it, and are then saved as naming none.
TEST_F(NewBitmapsTest, NumbersThatMayNameNoneDoNotKeepTheBitmap) {
  CDlgNewBitmaps manager(*data, *module);
  manager.OnInitDialog();
  BitmapDefinition* added = AddBitmap(manager, PictureFile("rune.png", 32, 32, green));
  const int16_t number = Number(added);
  ObjectDefinition* torch = MakeObject(ObjectKindStandard);
  torch->uniqueId = Id("TORCH");
  torch->mapIcons[0] = number;
  WallsetDefinition* wallset = NoBitmapWallset("WALLSET_RUNES");
  wallset->mainWalls[3] = wallset->floors[0] = wallset->window = wallset->fontBitmap = number;
  CharacterRecord* hero = NewTestCharacter();
  hero->uniqueId = Id("HERO");
  hero->handWeaponBitmap = number;
  hero->handMouseBitmap = -1;
  module->party.members[2] = hero;
  CharacterRecord* keeper = PoolCharacter("KEEPER");
  keeper->handMouseBitmap = number;
  prompt.shown.clear();

  manager.Press("Delete");
  EXPECT_TRUE(prompt.shown.empty()) << prompt.Texts()[0];
  EXPECT_EQ(module->addedBitmaps[0], nullptr);
  EXPECT_EQ(data->bitmaps.records[number], nullptr);
  EXPECT_EQ(EditBitmapRecord(wallset->fontBitmap), nullptr);
  std::string characters;
  SMTCharacters(*module, characters);
  EXPECT_NE(characters.find("HAND_WEAPON:NULL"), std::string::npos) << characters;
  EXPECT_NE(characters.find("HAND_MOUSE:NULL"), std::string::npos) << characters;
}

TEST_F(NewBitmapsTest, AnAnimationFrameIsAUseAndEditReloadsTheFile) {
  CDlgNewBitmaps manager(*data, *module);
  manager.OnInitDialog();
  BitmapDefinition* added = AddBitmap(manager, PictureFile("a.png", 32, 32, green));
  AnimationOf({{0, "BITMAP_A"}, {1, "BITMAP_KEY"}}, {1, 1});
  AcceptID();
  manager.Press("Add Animation");
  ASSERT_TRUE(manager.Choose("BITMAP_A"));
  prompt.shown.clear();
  manager.Press("Delete");
  ASSERT_EQ(prompt.shown.size(), 2u);
  EXPECT_NE(prompt.shown[0].text.find("a frame in\nthe animation \"ANIM_A\""), std::string::npos);

  // Escape runs Edit: another file of another size reloads the bitmap.
  PickFile<CDlgNewBitmap>(PictureFile("b.png", 50, 20, blue), "File Name:");
  manager.OnEscape();
  EXPECT_EQ(dialogs.captions.back(), "Edit Bitmap - BITMAP_A");
  EXPECT_EQ(added->widths[0], 50);
  EXPECT_EQ(manager.current, added);
  EXPECT_EQ(manager.fields[1].value, "50 x 20");
}

}  // namespace
