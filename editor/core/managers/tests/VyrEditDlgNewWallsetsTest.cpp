// The wallset manager and Edit Wallset.
#include "editor/core/managers/VyrEditDlgNewWallsets.h"

#include <gtest/gtest.h>

#include "data/VyrData.h"
#include "editor/core/managers/VyrEditDlgNewWallset.h"
#include "editor/core/pickers/VyrEditDlgSelectBitmap.h"
#include "editor/core/managers/tests/EditResourceFixture.h"
#include "module/VyrModule.h"

namespace {

// The main wall slot that holds the fixture's only front bitmap. The same index is used within the
// alternate walls.
constexpr int32_t front1 = 13;

// Builds one catalogue wallset whose slots hold values that can be told apart (-1 for empty, 7 for
// the alternate walls, the font's number in one roof), so that a clone shows which slots were
// copied and which were edited.
class NewWallsetsTest : public EditResourceFixture {
 protected:
  NewWallsetsTest() {
    BitmapDefinition* front = Bitmap(Picture(448, 100, red), "BITMAP_WALL_STONE_FRONT1");
    front->slotCount = 1;
    // The number is kept because the tests compare record slots with it and the font picker's
    // answer looks the bitmap up by it.
    font = Number(Bitmap(Picture(512, 54, green), "BITMAP_FONT"));
    data->bitmaps.records[font]->slotCount = 1;
    WallsetDefinition* stone = data->CreateNewWallset(Id("WALLSET_STONE"));
    for (int16_t& wall : stone->mainWalls) wall = -1;
    for (int16_t& wall : stone->alternateWalls) wall = 7;
    stone->mainWalls[front1] = Number(front);
    stone->roofs[2] = font;
    stone->window = stone->shadeBitmap = stone->fontBitmap = stone->mapIconWalls = stone->mapIconFloors = -1;
    for (int16_t& floor : stone->floors) floor = -1;
    stone->shadePercent = 60;
    data->DataDefinitionFix();
  }
  // Clones WALLSET_STONE with both dialogs answered: the editor first, where change may alter
  // fields before OK, then the unique-ID dialog. Returns the manager's selection, which is the new
  // wallset once the clone has succeeded.
  WallsetDefinition* CloneStone(CDlgNewWallsets& manager, std::function<void(CDlgNewWallset&)> change = nullptr) {
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and this method has
    // to return one.
    EXPECT_TRUE(manager.Choose("WALLSET_STONE"));
    Answer<CDlgNewWallset>([change](CDlgNewWallset& editor) {
      if (change) change(editor);
      return EditDialogResult::Ok;
    });
    // Queued after the editor's answer because the ID is asked for second. Answers are taken from
    // the front.
    AcceptID();
    manager.Press("Clone");
    return manager.current;
  }
  int16_t font = -1;
};

TEST_F(NewWallsetsTest, TheProposalComesFromTheFrontBitmap) {
  // BITMAP_, WALL_ and the _FRONT1 ending are dropped and WALLSET_ is put in front. The next two
  // cases lack some or all of these parts, and whatever is left of the name is kept whole.
  EXPECT_EQ(EditProposeWallsetID("BITMAP_WALL_STONE_FRONT1"), "WALLSET_STONE");
  EXPECT_EQ(EditProposeWallsetID("BITMAP_CRYPT"), "WALLSET_CRYPT");
  EXPECT_EQ(EditProposeWallsetID("DOOR_ARCH"), "WALLSET_DOOR_ARCH");
}

TEST_F(NewWallsetsTest, ACloneCopiesEverySlotAndIsSelectedByItsID) {
  CDlgNewWallsets manager(*data, *module);
  manager.OnInitDialog();
  ASSERT_TRUE(manager.Choose("WALLSET_STONE"));
  EXPECT_EQ(manager.previews[0].caption, "Preview (50%)");
  EXPECT_TRUE(manager.ButtonEnabled("Clone"));
  // A catalogue wallset has no record in the module, so it can be cloned but not edited. Its clone
  // can be edited and deleted.
  EXPECT_FALSE(manager.ButtonEnabled("Edit"));
  const WallsetDefinition* clone = CloneStone(manager, [](CDlgNewWallset& editor) {
    editor.other.Field(editor.other.percentage).text = "255";
  });
  // WALLSET_STONE is taken: the dialog offers the next free one.
  EXPECT_EQ(proposals, std::vector<std::string>{"WALLSET_STONE_2"});
  ASSERT_EQ(module->addedWallsetCount, 1);
  const ModuleWallsetRecord* record = module->addedWallsets[0];
  EXPECT_STREQ(EditUniqueIDText(record->slots[0]), "WALLSET_STONE_2");
  EXPECT_EQ(record->slots[WallsetSlotRoofs + 2], font);
  // The alternate front walls are on no page and keep the cloned values.
  EXPECT_EQ(record->slots[WallsetSlotAlternate + front1], 7);
  EXPECT_EQ(record->slots[WallsetSlotShadePercent], 255);
  ASSERT_NE(clone, nullptr);
  // Record and definition share one ID number, and the edited percentage must show in both.
  EXPECT_EQ(clone->uniqueId, record->slots[0]);
  EXPECT_EQ(clone->shadePercent, 255);
  EXPECT_EQ(clone->alternateWalls[0], 7);
  EXPECT_TRUE(manager.ButtonEnabled("Edit"));
  EXPECT_TRUE(manager.ButtonEnabled("Delete"));
}

TEST_F(NewWallsetsTest, ACancelledCloneAddsNothingAndAClearedFrontGoesByTheSource) {
  CDlgNewWallsets manager(*data, *module);
  manager.OnInitDialog();
  ASSERT_TRUE(manager.Choose("WALLSET_STONE"));
  // Counted before the cancelled clone, to show that it leaves no new ID behind.
  const int32_t ids = data->uniqueIds.count;
  CancelNext();
  manager.Press("Clone");
  EXPECT_EQ(module->addedWallsetCount, 0);
  EXPECT_EQ(data->uniqueIds.count, ids);
  // With no front bitmap chosen there is no bitmap name to propose from, so the proposal is built
  // from the ID of the cloned wallset.
  CloneStone(manager, [](CDlgNewWallset& editor) { editor.front.rows[0].chosen = nullptr; });
  EXPECT_EQ(proposals, std::vector<std::string>{"WALLSET_STONE_2"});
  ASSERT_EQ(module->addedWallsetCount, 1);
  EXPECT_EQ(module->addedWallsets[0]->slots[WallsetSlotMain + front1], -1);
}

TEST_F(NewWallsetsTest, TheFontRowPicksAtItsSize) {
  CDlgNewWallsets manager(*data, *module);
  manager.OnInitDialog();
  CloneStone(manager, [this](CDlgNewWallset& editor) {
    // Ahead of the unique-ID dialog's answer, which comes after.
    dialogs.answers.push_front([this](EditDialogModel& model) {
      // A cast to a reference throws when another kind of dialog asks, so the test fails if the
      // row opens anything but the bitmap picker.
      CDlgSelectBitmap& picker = dynamic_cast<CDlgSelectBitmap&>(model);
      EXPECT_EQ(picker.recommendedWidth, 512);
      EXPECT_EQ(picker.recommendedHeight, 54);
      picker.choice = data->bitmaps.records[font];
      return EditDialogResult::Ok;
    });
    // Calling the field's handler stands for pressing the row. The picker has run and been
    // answered by the time it returns, so the new text can be read on the next line.
    editor.other.Field(editor.other.FindField("Font Bitmap:")).changed();
    EXPECT_EQ(editor.other.Field(editor.other.FindField("Font Bitmap:")).text, "BITMAP_FONT");
  });
  ASSERT_EQ(module->addedWallsetCount, 1);
  EXPECT_EQ(module->addedWallsets[0]->slots[WallsetSlotFont], font);
  EXPECT_EQ(manager.current->fontBitmap, font);
}

TEST_F(NewWallsetsTest, AWallsetInUseIsKeptAndAFreeOneGoes) {
  CDlgNewWallsets manager(*data, *module);
  manager.OnInitDialog();
  const WallsetDefinition* clone = CloneStone(manager);
  // Read while the clone still exists, since the slot is looked up by this number after the
  // delete.
  const int16_t number = data->GetWallsetNo(clone);
  AddLevel(20, 20);
  // Two users of the wallset, a level here and an object below. Delete has to name both of them
  // and not stop at the first.
  module->levels[0]->wallset = number;
  ObjectDefinition* door = MakeObject(ObjectKindDoor);
  door->uniqueId = Id("DOOR_PORTAL");
  door->defaultWallset = number;
  // Drops what was shown before, so that only the messages of Delete are compared.
  prompt.shown.clear();
  manager.Press("Delete");
  EXPECT_EQ(prompt.Texts(),
            (std::vector<std::string>{
                "The object DOOR_PORTAL uses the wallset you are\ntrying to delete.\n\nPlease delete this object "
                "before attempting to delete\nthis wallset.",
                "This wallset is currently being used on level 0.\n\nPlease remove the reference to this wallset "
                "before\nattempting to delete it.",
                "This wallset has not been deleted."}));
  EXPECT_EQ(prompt.shown[0].caption, "Delete Wallset");
  EXPECT_EQ(manager.current, clone);

  // Both references have to go before Delete succeeds: the level takes wallset 0 and the door -1,
  // which is none.
  module->levels[0]->wallset = 0;
  door->defaultWallset = -1;
  manager.Press("Delete");
  EXPECT_EQ(data->wallsets.records[number], nullptr);
  EXPECT_EQ(module->addedWallsets[0], nullptr);
  // The ID is given up together with the wallset, so looking its name up finds nothing.
  EXPECT_EQ(VyrEditCommon::GetUIDFromString("WALLSET_STONE_2"), -1);
  // The list has no null line: its first wallset is selected.
  EXPECT_EQ(manager.currentRecord, nullptr);
  EXPECT_STREQ(EditUniqueIDText(manager.current->uniqueId), "WALLSET_STONE");
}

}  // namespace
