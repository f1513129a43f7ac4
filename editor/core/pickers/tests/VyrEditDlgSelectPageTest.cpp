/*
 * Checks the list page the pickers are built from: its section lines, the order of names, the
 * search by name and what its owner is told. Most tests drive a bare page set up by Page, with no
 * dialog around it. The last one opens a bitmap picker on a small catalogue to see the three
 * sections filled together. A stored line ends in a blank, which the expected lists spell out and
 * the texts told to the owner lack.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "editor/core/pickers/VyrEditDlgSelectBitmap.h"
#include "editor/core/pickers/VyrEditDlgSelectPage.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "editor/core/map/VyrEditUsedMarks.h"
#include "editor/core/tests/EditDialogsFixture.h"
#include "module/VyrModuleResourceRecords.h"

namespace {

using Lines = std::vector<std::string>;

// The window flag has to be set before UIDListBoxInit, because a page without a window takes no
// lines at all.
CDlgSelectPage Page(bool sectioned, bool withNull) {
  CDlgSelectPage page;
  page.hasWindow = true;
  UIDListBoxInit(page, sectioned, withNull);
  return page;
}

TEST(SelectPageTest, SectionLinesAreSeventySevenCharacters) {
  for (const char* line : {SelectLineRecentlyUsed, SelectLineNewEntries, SelectLineAllEntries}) {
    EXPECT_EQ(strlen(line), 77u) << line;
  }
}

TEST(SelectPageTest, NewSectionedListWithNullHoldsSixLines) {
  const CDlgSelectPage page = Page(true, true);
  EXPECT_EQ(page.lines, (Lines{std::string(SelectLineRecentlyUsed) + " ", "--- NULL --- ",
                               std::string(SelectLineNewEntries) + " ", "--- NULL --- ",
                               std::string(SelectLineAllEntries) + " ", "--- NULL --- "}));
  // Each boundary is the index of the next section's heading: New Entries stands at 2 and All
  // Entries at 4.
  EXPECT_EQ(page.endOfSection1, 2);
  EXPECT_EQ(page.endOfSection2, 4);
}

TEST(SelectPageTest, NamesStandInByteOrderWithinTheirSection) {
  CDlgSelectPage page = Page(true, false);
  // The ending blank sorts below any letter, so "BITMAP_A " comes before "BITMAP_AB ", and lower
  // case follows upper case in byte order. A name added twice is listed twice.
  for (const char* name : {"b_low", "BITMAP_AB", "BITMAP_A", "BITMAP_B", "BITMAP_A"}) page.ListBoxAddString(name, 3);
  page.ListBoxAddString("ZED", 1);
  page.ListBoxAddString("ALPHA", 1);
  page.ListBoxAddString("MIDDLE", 2);
  EXPECT_EQ(page.lines, (Lines{std::string(SelectLineRecentlyUsed) + " ", "ALPHA ", "ZED ",
                               std::string(SelectLineNewEntries) + " ", "MIDDLE ",
                               std::string(SelectLineAllEntries) + " ", "BITMAP_A ", "BITMAP_A ", "BITMAP_AB ",
                               "BITMAP_B ", "b_low "}));
  // Without NULL lines the boundaries start at 1 and 2; two names in section 1 move them to 3 and
  // 4, and one in section 2 moves the second to 5.
  EXPECT_EQ(page.endOfSection1, 3);
  EXPECT_EQ(page.endOfSection2, 5);
}

TEST(SelectPageTest, SelectingTheShorterNameMissesTheLongerOne) {
  CDlgSelectPage page = Page(false, false);
  page.ListBoxAddString("BITMAP_AB", 3);
  page.ListBoxAddString("BITMAP_A", 3);
  // "BITMAP_A " sorts before "BITMAP_AB "; put the long one first to be sure.
  page.lines = {"BITMAP_AB ", "BITMAP_A "};
  EXPECT_EQ(page.ListBoxSelectString("BITMAP_A"), 1);
  EXPECT_EQ(page.ListBoxSelectString("bitmap_ab"), 0);
  // A bare prefix finds nothing, because the blank is part of the match, and a failed search
  // leaves the earlier selection in place.
  EXPECT_EQ(page.ListBoxSelectString("BITMAP"), -1);
  EXPECT_EQ(page.selection, 0);
}

TEST(SelectPageTest, OwnerGetsTheTextWithoutItsBlank) {
  CDlgSelectPage page = Page(true, true);
  std::vector<std::string> told;
  int doubleClicks = 0;
  page.RegisterCallbacks([&](const std::string& text) { told.push_back(text); }, [&] { ++doubleClicks; });
  page.OnSelchangeList(0);
  page.OnSelchangeList(1);
  // Activating the tab reports the current line again, hence the second NULL in the list of texts
  // told.
  page.OnSetActive();
  page.OnDblclkList();
  EXPECT_EQ(told, (Lines{SelectLineRecentlyUsed, SelectLineNull, SelectLineNull}));
  EXPECT_EQ(doubleClicks, 1);
  EXPECT_TRUE(SelectLineIsNone(told[0]));
  // A tab with nothing selected reports nothing.
  page.OnSelchangeList(-1);
  page.OnSetActive();
  EXPECT_EQ(told.size(), 3u);
}

TEST(SelectPageTest, ListWithoutWindowStaysEmpty) {
  CDlgSelectPage page;
  UIDListBoxInit(page, true, true);
  UIDListBoxAddUID(page, 0);
  EXPECT_TRUE(page.lines.empty());
}

class SelectListTest : public EditDialogsFixture {};

TEST_F(SelectListTest, RecentAndAddedIdStandsThreeTimesAndSelectsRecentCopy) {
  BitmapDefinition* bitmap = Bitmap(Picture(20, 20, red), "BITMAP_OWN");
  bitmap->slotCount = 1;
  Bitmap(Picture(20, 20, red), "BITMAP_OTHER")->slotCount = 1;
  ModuleBitmapRecord* added = nullptr;
  Allocate(module->addedBitmaps, sizeof(ModuleBitmapRecord*), VyrCategoryBitmap);
  Allocate(added, sizeof(ModuleBitmapRecord), VyrCategoryBitmap);
  memset(added, 0, sizeof(ModuleBitmapRecord));
  added->uniqueId = bitmap->uniqueId;
  module->addedBitmaps[0] = added;
  // The bitmap counts as a new entry through this record, and as recently used through the mark
  // below; All Entries lists it regardless.
  module->addedBitmapCount = 1;
  EditMarkUsed(bitmap->uniqueId);

  CDlgSelectBitmap dialog;
  dialog.mode = 2;
  dialog.choice = bitmap;
  dialog.OnInitDialog();
  const CDlgSelectPage& small = dialog.Sheet()->pages[SelectBitmapOneSmall];
  EXPECT_EQ(small.lines, (Lines{std::string(SelectLineRecentlyUsed) + " ", "--- NULL --- ", "BITMAP_OWN ",
                                std::string(SelectLineNewEntries) + " ", "--- NULL --- ", "BITMAP_OWN ",
                                std::string(SelectLineAllEntries) + " ", "--- NULL --- ", "BITMAP_OTHER ",
                                "BITMAP_OWN "}));
  // Index 2 is the copy under Recently Used, the first of the three at 2, 5 and 9.
  EXPECT_EQ(small.selection, 2);
  EXPECT_EQ(dialog.Sheet()->activePage, SelectBitmapOneSmall);
  EXPECT_EQ(dialog.choice, bitmap);
}

}  // namespace
