// The Find dialog's list and Select Level, on a module built in code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/core/moduledialogs/EditFindList.h"
#include "editor/core/moduledialogs/VyrEditDlgLevelSelect.h"
#include "editor/core/pickers/VyrEditDlgSelectLocation.h"
#include "editor/core/tests/EditDialogsFixture.h"

namespace {

// Checks the item search, the level thumbnails and both ways of choosing a level against a small
// module built for each test. Tests queue a picker choice or a dialog answer first and then call
// the code that opens the dialog; a call with nothing queued counts as cancelled. Coordinates
// given to Place are stored ones, five tiles more on each axis than those the list shows.
class EditFindListTest : public EditDialogsFixture {
 protected:
  EditFindListTest() {
    AddLevel(30, 30);
    AddLevel(20, 20);
    sword = MakeObject(ObjectKindStandard);
    monster = MakeObject(ObjectKindMonster);
  }

  ObjectDefinition* sword = nullptr;
  ObjectDefinition* monster = nullptr;
};

// The tile shown is the stored one less the border: stored 9,8 on level 1 reads "4,3,1".
TEST_F(EditFindListTest, ListsEveryItemOfTheTypeInSlotOrderWithItsTile) {
  // New items take the highest free slot: the last made comes first.
  const int16_t near = Place(sword, 8, 8, 0);
  const int16_t carrier = Place(monster, 7, 6, 0, TilePositionCentre);
  const int16_t carried = module->CreateNewItem(sword);
  // A carried item has no tile of its own, so its row must show the carrier's: stored 7,6 gives
  // "2,1,0".
  module->items[carrier].Monster()->carried[2] = carried;
  // Neither placed nor carried, so its place reads "-".
  const int16_t nowhere = module->CreateNewItem(sword);
  const int16_t deep = Place(sword, 9, 8, 1);
  utilStralloc(&module->items[deep].identifier, "deep_sword", VyrCategoryItemData, "EditFindListTest", __func__,
               __LINE__);
  PickObject(sword);
  EditFindList find;
  find.Populate(*module);
  EXPECT_EQ(dialogs.opened, (std::vector<std::string>{"CDlgSelectObject"}));
  ASSERT_EQ(find.entries.size(), 4u);
  std::vector<int16_t> items;
  for (const EditFindEntry& entry : find.entries) items.push_back(entry.item);
  // The monster was made between near and carried but is of another type, so it leaves no entry.
  EXPECT_EQ(items, (std::vector<int16_t>{deep, nowhere, carried, near}));
  EXPECT_EQ(find.rows,
            (std::vector<EditFindRow>{{"deep_sword", "4,3,1"}, {"-", "-"}, {"-", "2,1,0"}, {"-", "3,3,0"}}));
}

TEST_F(EditFindListTest, ACancelledPickerOrAnUnusedTypeListsNothing) {
  Place(sword, 9, 8);
  EditFindList find;
  PickObject(sword);
  find.Populate(*module);
  ASSERT_EQ(find.rows.size(), 1u);
  // A row is selected first so that the reset to -1 below proves something.
  find.OnRowSelected(0);
  // Running it again replaces the list, whatever the picker says.
  find.Populate(*module);
  EXPECT_TRUE(find.rows.empty());
  EXPECT_EQ(find.selectedRow, -1);
  PickObject(monster);
  find.Populate(*module);
  EXPECT_TRUE(find.entries.empty());
  EXPECT_STREQ(EditFindEmptyText, "No items found.");
}

// The size is 200 pixels divided by the inner side of the largest level, in whole pixels. Stored
// 30 and 110 have 20 and 100 inner tiles, so both levels draw at 200 / 100 = 2; stored 11 has one
// inner tile, which fills all 200.
TEST_F(EditFindListTest, ThumbnailsShareTheTileSizeOfTheLargestLevel) {
  struct Case {
    std::vector<int> sides;  // stored, square levels
    int32_t tileSize;
  };
  const Case cases[] = {{{210}, 1}, {{30, 30}, 10}, {{30, 110}, 2}, {{11}, 200}, {{10, 30}, 10}};
  for (const Case& test : cases) {
    utilTrackedPtr<VyrModule> own(utilNewTracked<VyrModule>("EditFindListTest", "Case", __LINE__, data.get(),
                                                            uint8_t{1}));
    // AddLevel fills the fixture's module, so each case swaps an empty one in and swaps the first
    // back afterwards.
    std::swap(own, module);
    for (int side : test.sides) AddLevel(side, side);
    EXPECT_EQ(EditThumbnailTileSize(*module), test.tileSize) << test.sides.back();
    std::swap(own, module);
  }
}

TEST_F(EditFindListTest, SelectLevelShowsEveryLevelAndReturnsTheChosenOne) {
  int32_t chosen = -1;
  Answer<CDlgLevelSelect>([](CDlgLevelSelect& dialog) {
    EXPECT_EQ(dialog.rows, (std::vector<std::string>{"Level: 0", "Level: 1"}));
    EXPECT_EQ(dialog.currentLevel, 1);
    // The first level's 20 inner tiles fill a thumbnail at 10 pixels a tile.
    EXPECT_EQ(dialog.tileSize, 10);
    const EditPixmap& thumbnail = *dialog.thumbnails.images[1];
    EXPECT_EQ(thumbnail.Width(), EditThumbnailSide);
    // The second level's ten open inner tiles, centred: 100 pixels from 50 on.
    EXPECT_EQ(thumbnail.GetPixel(50, 50), thumbnail.GetPixel(149, 149));
    // Pixel 49 is the last of the margin and 150 the first beyond the level, so both differ from
    // the open tiles between them.
    EXPECT_NE(thumbnail.GetPixel(50, 50), thumbnail.GetPixel(49, 49));
    EXPECT_EQ(thumbnail.GetPixel(49, 49), thumbnail.GetPixel(150, 150));
    dialog.OnItemchangedLevelList(0);
    dialog.OnItemchangedLevelList(7);  // no such row
    return EditDialogResult::Ok;
  });
  EXPECT_TRUE(SelectLevel(*data, *module, 1, &chosen));
  // Row 7 was ignored, so the earlier choice of row 0 stands.
  EXPECT_EQ(chosen, 0);
  chosen = -1;
  EXPECT_FALSE(SelectLevel(*data, *module, 1, &chosen));  // cancelled
  EXPECT_EQ(chosen, -1);
}

TEST_F(EditFindListTest, ChangeLevelShowsTheChosenLevelAndKeepsTheSelection) {
  CDlgSelectLocation location;
  location.x = 6;
  location.y = 7;
  location.level = 0;
  location.OnInitDialog();
  Answer<CDlgLevelSelect>([](CDlgLevelSelect& dialog) {
    dialog.OnItemchangedLevelList(1);
    dialog.OnDblclkLevelList();
    EXPECT_TRUE(dialog.OkRequested());
    return EditDialogResult::Ok;
  });
  location.OnSelectLocationLevel();
  EXPECT_EQ(location.shownLevel, 1);
  // Choosing a level changes the view alone; the location moves to it when a tile there is
  // clicked.
  EXPECT_EQ(location.level, 0);
  location.OnSelectLocationLevel();  // cancelled
  EXPECT_EQ(location.shownLevel, 1);
  EXPECT_TRUE(location.OnTileClicked(2, 3));
  EXPECT_EQ(location.level, 1);
}

}  // namespace
