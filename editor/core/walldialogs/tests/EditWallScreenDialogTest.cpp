// The info screen dialog over the wall fixture: a new screen confirms at
// once, every page needs an action, the timeout is written unless it is -1,
// and the times' boxes take what the compiler takes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/convert/ConvertInfoScreenTimes.h"
#include "data/VyrDataNullHost.h"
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

// The saved text compiled afresh as the game compiles it: its critical
// errors, and the screen as it was read back.
struct Compiled {
  int32_t criticals = -1;
  WallItemData screen{};
};

Compiled Compile(const std::string& path) {
  Compiled compiled;
  utilTrackedPtr<VyrData> data(utilNewTracked<VyrData>("test", "Compile", __LINE__, VyrDataNullHost::Callbacks()));
  if (InitAll(*data, VYR_TEST_INSTALLATION) != 0) return compiled;
  utilTrackedPtr<VyrModule> module(utilNewTracked<VyrModule>("test", "Compile", __LINE__, data.get(), uint8_t{0}));
  if (module->LoadModule(path.c_str()) != 0) return compiled;
  compiled.criticals = module->compileCriticals;
  for (int16_t n = 1; n < ItemTableSize; ++n) {
    const ItemRecord& item = module->items[n];
    if (item.object != -1 && item.identifier != nullptr && std::strcmp(item.identifier, "screen") == 0) {
      compiled.screen = *item.Wall();
    }
  }
  return compiled;
}

// Around each end of a time's range the dialog keeps what the shared rule
// holds, and the saved text compiles back to it with no critical error;
// what the rule refuses the dialog refuses in its own words, nothing
// written.
TEST_F(InfoScreenTest, TheTimesBoxesTakeWhatTheCompilerTakes) {
  struct Time {
    const char* box;
    InfoScreenTimeRange range;
    std::string refusal;
    int16_t WallItemData::*field;
  };
  const std::string timeoutWords = "Please enter an integer between -32768 and 32767.";
  const std::string fadeWords = "Please enter an integer between 0 and 32767.";
  const Time times[] = {
      {"Duration:", InfoScreenTimeoutRange, timeoutWords, &WallItemData::timeout},
      {"Fade In:", InfoScreenFadeRange, fadeWords, &WallItemData::fadeIn},
      {"Fade Out:", InfoScreenFadeRange, fadeWords, &WallItemData::fadeOut},
  };
  for (const Time& time : times) {
    for (const int32_t value : {time.range.least - 1, time.range.least, -1, time.range.most, time.range.most + 1}) {
      SCOPED_TRACE(std::string(time.box) + " " + std::to_string(value));
      prompt.shown.clear();
      const std::string before = Text();
      const int refusedBefore = dialogs.refused;
      Answer<CDlgEditItemWallInfoScreen>([&time, value](CDlgEditItemWallInfoScreen& dialog) {
        EditFormPage& page = time.field == &WallItemData::timeout ? static_cast<EditFormPage&>(dialog.pages.timeout)
                                                                   : dialog.own;
        page.Field(page.FindField(time.box)).text = std::to_string(value);
        return EditDialogResult::Ok;
      });
      const bool kept = Edit("screen");
      EXPECT_EQ(kept, time.range.Holds(value));
      if (!kept) {
        EXPECT_EQ(dialogs.refused, refusedBefore + 1);
        EXPECT_EQ(prompt.Texts(), std::vector<std::string>{time.refusal});
        EXPECT_EQ(Text(), before);
        continue;
      }
      EXPECT_EQ(Record("screen").Wall()->*time.field, value);
      const Compiled compiled = Compile(folder.Write("saved.txt", Text()));
      EXPECT_EQ(compiled.criticals, 0);
      EXPECT_EQ(compiled.screen.*time.field, value);
    }
  }
}

}  // namespace
