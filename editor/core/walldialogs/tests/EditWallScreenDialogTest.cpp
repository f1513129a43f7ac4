// The info screen dialog over the wall fixture: a new screen confirms at
// once, every page needs an action, and the timeout is written unless it
// is -1.
#include <gtest/gtest.h>

#include "editor/core/walldialogs/VyrEditDlgEditItemWallInfoScreen.h"
#include "editor/core/walldialogs/tests/EditWallDialogsFixture.h"

namespace {

using InfoScreenTest = EditWallDialogsFixture;

TEST_F(InfoScreenTest, ANewScreenConfirmsAtOnce) {
  const int16_t screen = Place("WALLITEM_INFO_SCREEN", "screen_new");
  Answer<CDlgEditItemWallInfoScreen>([](CDlgEditItemWallInfoScreen& dialog) {
    EXPECT_EQ(dialog.sheet->pages.size(), 8u);
    EXPECT_EQ(dialog.sheet->pages[0]->caption, " Timeout ");
    EXPECT_EQ(dialog.sheet->pages[7]->caption, " Button 7 ");
    EXPECT_EQ(dialog.pages.timeout.Field(dialog.pages.timeout.extraField).text, "-1");
    return EditDialogResult::Ok;
  });
  EXPECT_TRUE(Edit(screen));
  EXPECT_TRUE(prompt.shown.empty()) << prompt.shown.front().text;
  EXPECT_EQ(dialogs.captions.back(), "Edit Wall Item (Info Screen) - screen_new (WALLITEM_INFO_SCREEN)");
  EXPECT_FALSE(Has(Line("screen_new"), "TIMEOUT")) << Line("screen_new");
}

TEST_F(InfoScreenTest, AButtonWithoutActionIsRefused) {
  Answer<CDlgEditItemWallInfoScreen>([](CDlgEditItemWallInfoScreen& dialog) {
    CDlgEditItemWallInfoScreenPage& page = *dialog.pages.buttons[2];
    EXPECT_EQ(page.Field(page.extraField).text, "NULL");  // no bitmap: not in the text, still checked
    page.action = nullptr;
    return EditDialogResult::Ok;
  });
  EXPECT_FALSE(Edit("screen"));
  ExpectRefused({"An action is required."});
  ASSERT_GT(prompt.shown.size(), 0u);
  EXPECT_EQ(prompt.shown[0].caption, "Edit Action");
}

TEST_F(InfoScreenTest, TheTimeoutIsWrittenWithExitZeroWhateverItsDuration) {
  const std::string before = Line("screen");
  ASSERT_TRUE(Has(before, "TIMEOUT=(120,ACTION_LIGHT,NULL,NULL,40)"));
  Answer<CDlgEditItemWallInfoScreen>([](CDlgEditItemWallInfoScreen&) { return EditDialogResult::Ok; });
  EXPECT_TRUE(Edit("screen"));
  EXPECT_EQ(Line("screen"), before);
  for (const char* duration : {"0", "-1"}) {
    Answer<CDlgEditItemWallInfoScreen>([duration](CDlgEditItemWallInfoScreen& dialog) {
      dialog.pages.timeout.Field(dialog.pages.timeout.extraField).text = duration;
      dialog.own.Field(dialog.fadeInField).text = "9";
      dialog.own.Field(dialog.mouseField).checked = false;
      return EditDialogResult::Ok;
    });
    EXPECT_TRUE(Edit("screen"));
    const std::string line = Line("screen");
    // Without a time-out exit 0 keeps its action, which a click runs.
    EXPECT_TRUE(Has(line, std::string("TIMEOUT=(") + duration + ",ACTION_LIGHT,NULL,NULL,40)")) << line;
    EXPECT_TRUE(Has(line, "OPTIONS=(FADE_IN:9,FADE_OUT:7,SHOW_MOUSE:FALSE)")) << line;
  }
}

}  // namespace
