/*
 * Runs the views of the endings, the hall of fame, the altar, the item in hand and the information
 * screen, the timed ones at times the tests choose. A test sets Shell.StateTimer, calls a view and
 * reads what it left: the draw log, the newest message, the program state or a hash of the back
 * buffer. Some views move the program state on when their time is up, so the state has to be set
 * before the call that should do so. End texts and high scores are borrowed from the loaded module
 * and put back afterwards.
 */
#include "game/shell/screens/ShellScreenViews.h"

#include <string>
#include <vector>

#include "game/media/VyrMediaMessages.h"
#include "game/shell/states/ProgStates.h"
#include "game/shell/panels/ScreenLayout.h"
#include "game/shell/screens/ShellEndings.h"
#include "game/shell/tests/ShellSampleFixture.h"
#include "game/world/WorldState.h"
#include "platform/PlatformSnapshot.h"
#include "support/utilText.h"

namespace {

// The first three digits are shown and the sign is dropped; the letter starts at a and moves on by
// one for each digit beyond the third. 1000 has four digits and gives 100 b, 123456 has six and
// gives 123 d.
TEST(ShellScreenViews, ScoresAreShownInThousandsWithALetter) {
  const struct {
    int32_t score;
    const char* shown;
  } cases[] = {{999, "999 a"}, {1000, "100 b"}, {-5, "5 a"}, {0, "0 a"}, {123456, "123 d"}};
  for (const auto& c : cases) EXPECT_EQ(HallOfFameScoreText(c.score), c.shown) << c.score;
}

// The backslashes in the search show that the file name stands on a line of its own, in capitals
// and without its folder.
TEST(ShellScreenViews, TheCongratulationNamesTheModuleFile) {
  const std::string text = HallOfFameCongratulation("Modules/Sample.VYR");
  EXPECT_NE(text.find("\\SAMPLE.VYR\\"), std::string::npos) << text;
  EXPECT_EQ(text.find("MODULES/"), std::string::npos) << text;
}

class ShellEndingsTest : public ShellSampleFixture {
 protected:
  void SetUp() override {
    ShellSampleFixture::SetUp();
    FreeMessageTexts();
    for (int kind = 0; kind < EndGameTextCount; ++kind) kept[kind] = GameModule->endGameTexts[kind];
    World.EndSequenceStep = -1;
    World.EndGameResult = 0;
  }
  // The texts go back before the base's TearDown runs: until then the module may point into
  // vectors that ended with the test body.
  void TearDown() override {
    for (int kind = 0; kind < EndGameTextCount; ++kind) GameModule->endGameTexts[kind] = kept[kind];
    FreeMessageTexts();
    ShellSampleFixture::TearDown();
  }
  // Nothing is copied here: the module points into the vector, which must keep its size and
  // outlive the views that read it.
  void SetTexts(EndGameTextKind kind, std::vector<char*>& lines) {
    GameModule->endGameTexts[kind] = EndGameText{lines.data(), static_cast<int32_t>(lines.size())};
  }
  std::string Newest() const {
    const char* text = MessageQueue.slots[MessageSlotCount - 1].text;
    return utilTextOrEmpty(text);
  }
  // Runs the view every step up to the time given, or the win, and answers
  // the messages added, with their times.
  std::vector<std::pair<uint32_t, std::string>> Run(void (*view)(), uint32_t until,
                                                    uint32_t step) {
    std::vector<std::pair<uint32_t, std::string>> added;
    // Stops once the view has switched to the win, so a caller sets another state first. Times are
    // as fine as the step: a text due between two steps is reported at the later one.
    for (uint32_t t = 0; t <= until && Shell.CurrentProgState != StateEndOfGameWin; t += step) {
      Shell.StateTimer = t;
      const int32_t scroll = MessageQueue.scroll;
      view();
      // A changed scroll value is taken as the sign of a new message. The text is then read from
      // the last slot, so at most one message is reported for a step.
      if (MessageQueue.scroll != scroll) added.emplace_back(t, Newest());
    }
    return added;
  }

  EndGameText kept[EndGameTextCount];
  char first[6] = "FIRST", second[7] = "SECOND", third[6] = "THIRD", again[6] = "AGAIN";
};

TEST_F(ShellEndingsTest, AnEscapeShowsItsTextsEveryFiveSecondsThenEnds) {
  std::vector<char*> win = {first, second, third};
  SetTexts(EndGameWinFirstTime, win);
  Shell.CurrentProgState = StateEndGameEscape;
  const auto added = Run(DrawEscapeView, 20000, 1000);
  EXPECT_EQ(added, (std::vector<std::pair<uint32_t, std::string>>{
                       {0, "FIRST"}, {5000, "SECOND"}, {10000, "THIRD"}}));
  EXPECT_EQ(Shell.CurrentProgState, StateEndOfGameWin);
  // The 2000 comes from the view, as Run's own times have gone past 10000 by now. It is the point
  // from which the end picture fades in, so the win opens with the picture still black.
  EXPECT_EQ(Shell.StateTimer, 2000u);
  EXPECT_EQ(World.EndGameResult, EndGameWon);
}

TEST_F(ShellEndingsTest, ARepeatWinnerSeesTheRepeatTexts) {
  std::vector<char*> win = {first}, repeat = {again};
  SetTexts(EndGameWinFirstTime, win);
  SetTexts(EndGameWinRepeat, repeat);
  // A high score with the party's own gameId and a real score marks an earlier win. It sits at
  // index 4, so a look at the first entry alone would miss it.
  HighScoreEntry& entry = GameModule->highScores[4];
  const HighScoreEntry before = entry;
  entry.score = 10;
  entry.gameId = GameModule->party.gameId;
  Shell.StateTimer = 0;
  DrawEscapeView();
  EXPECT_EQ(Newest(), "AGAIN");
  entry = before;
}

TEST_F(ShellEndingsTest, TheEndPictureFadesInOverASecond) {
  World.EndGameResult = EndGameWon;
  VyrMediaGraphics* graphics = Shell.GameGraphics;
  auto shot = [&](uint32_t t) {
    graphics->SurfaceFill(graphics->BackBuffer, 1);
    Shell.StateTimer = t;
    DrawEndOfGame();
    return SurfaceHash24(*graphics->BackBuffer->Pixels());
  };
  graphics->SurfaceFill(graphics->BackBuffer, 1);
  const uint64_t black = SurfaceHash24(*graphics->BackBuffer->Pixels());
  EXPECT_EQ(shot(1000), black);
  EXPECT_EQ(shot(2000), black);
  const uint64_t half = shot(2500);
  EXPECT_NE(half, black);
  // Set here so that the shot at 3000, where the fade is complete, can show the state moving on.
  Shell.CurrentProgState = StateEndOfGameWin;
  const uint64_t opaque = shot(3000);
  EXPECT_EQ(Shell.CurrentProgState, StateEndOfGame2Init);
  EXPECT_NE(opaque, half);
  // The picture drawn directly on a cleared buffer is the measure: the finished fade must give the
  // same hash as plain drawing at the same place.
  graphics->SurfaceFill(graphics->BackBuffer, 1);
  BitmapDefinition* picture = GameModule->graphicsMisc()[9];
  DrawBitmap(graphics->BackBuffer, picture, 0, ScreenLayout.GameArea.x + picture->offsetAX[0],
             ScreenLayout.GameArea.y + picture->offsetAY[0], BlitModeNormal, 0.0f, 0, false);
  EXPECT_EQ(opaque, SurfaceHash24(*graphics->BackBuffer->Pixels()));
}

TEST_F(ShellEndingsTest, WithoutASavedGameTheMenuOffersOnlyQuit) {
  World.EndGameResult = EndGameWon;
  Shell.StateTimer = 4000;
  GameModule->loadedFromSave = 0;
  DrawEndOfGame2();
  EXPECT_NE(Text("QUIT"), nullptr);
  EXPECT_EQ(Text("RESTART THIS GAME"), nullptr);
  EXPECT_EQ(Text("VIEW HINT ORACLE"), nullptr);
  // Without this, captions from the first draw could still be found after the second.
  log.clear();
  GameModule->loadedFromSave = 1;
  DrawEndOfGame2();
  EXPECT_NE(Text("RESTART THIS GAME"), nullptr);
  GameModule->loadedFromSave = 0;
}

int draws = 0;
void CountDraw(int) { ++draws; }

TEST_F(ShellEndingsTest, TheFusionDrawsOneRandomNumberAFrameWhileItExplodes) {
  std::vector<char*> win = {first};
  SetTexts(EndGameWinFirstTime, win);
  RandSetDrawObserver(CountDraw);
  for (uint32_t t = 0; t < 12000; t += 100) {
    draws = 0;
    Shell.StateTimer = t;
    DrawUmbrakView();
    // The start counts and the end does not: the frames from 2500 to 3900 draw one number each,
    // fifteen together, and the frame at 4000 draws none.
    EXPECT_EQ(draws, t >= 2500 && t < 4000 ? 1 : 0) << t;
  }
  RandSetDrawObserver(nullptr);
}

TEST_F(ShellEndingsTest, TheFusionEndsWithTheWinTexts) {
  std::vector<char*> win = {first, second};
  SetTexts(EndGameWinFirstTime, win);
  Shell.CurrentProgState = StateEndGameFuseUmbrak;
  // The texts begin at 12 seconds and follow 8 seconds apart, where the escape begins at once and
  // takes 5.
  const auto added = Run(DrawUmbrakView, 40000, 500);
  EXPECT_EQ(added, (std::vector<std::pair<uint32_t, std::string>>{{12000, "FIRST"},
                                                                  {20000, "SECOND"}}));
  EXPECT_EQ(Shell.CurrentProgState, StateEndOfGameWin);
  EXPECT_EQ(Shell.StateTimer, 2000u);
}

using ShellScreenViewsSampleTest = ShellSampleFixture;

TEST_F(ShellScreenViewsSampleTest, TheObjectInHandIsNamedAfterItsOwner) {
  const int16_t bones = NewItem("MISC_BONES");
  ASSERT_GT(bones, 0);
  GameModule->items[bones].Standard()->spare = 1;  // party slot 0
  GameModule->party.mouseItem = bones;
  DrawItemText();
  const std::string name = std::string(Arden()->name) + " " + Type("MISC_BONES")->name;
  const MediaDrawCall* text = Text(name);
  ASSERT_NE(text, nullptr) << name;
  EXPECT_EQ(text->x, ScreenLayout.ItemText.x);
  EXPECT_EQ(text->slot, 30);
  GameModule->party.mouseItem = 0;
}

TEST_F(ShellScreenViewsSampleTest, TheHallListsItsChampionsByPlace) {
  HighScoreEntry kept[HighScoreCount];
  for (int i = 0; i < HighScoreCount; ++i) kept[i] = GameModule->highScores[i];
  char first[] = "ARDEN THE STEADY", last[] = "BRYN THE QUICK";
  // Places with the empty score draw nothing, which the count of five texts below relies on.
  for (HighScoreEntry& entry : GameModule->highScores) entry.score = HighScoreEmptyScore;
  GameModule->highScores[0].name = first;
  GameModule->highScores[0].score = 12345;
  GameModule->highScores[9].name = last;
  GameModule->highScores[9].score = -5;
  DrawHallOfFameView();
  const int32_t xo = ScreenLayout.GameArea.x, yo = ScreenLayout.GameArea.y;
  ASSERT_NE(Text(" 1. ARDEN THE STEADY"), nullptr);
  EXPECT_EQ(Text(" 1. ARDEN THE STEADY")->y, yo + 130);
  ASSERT_NE(Text("10. BRYN THE QUICK"), nullptr);
  // Places are 20 apart, so the tenth is at 130 + 9 * 20 = 310.
  EXPECT_EQ(Text("10. BRYN THE QUICK")->y, yo + 310);
  ASSERT_NE(Text("123 c"), nullptr);
  EXPECT_EQ(Text("123 c")->slot, 58);
  EXPECT_EQ(Text("123 c")->x, xo + 536);
  ASSERT_NE(Text("5 a"), nullptr);
  EXPECT_EQ(Text("5 a")->slot, 59);
  EXPECT_EQ(Drawn(MediaDrawKind::Text).size(), 5u);  // the heading, two names, two scores
  // The names point to arrays of this test, so the old entries must return before it ends.
  for (int i = 0; i < HighScoreCount; ++i) GameModule->highScores[i] = kept[i];
}

TEST_F(ShellScreenViewsSampleTest, TheAltarsLightningFlickersThenExplodes) {
  Shell.CurrentProgState = StateDUAltarLightning;
  const struct {
    uint32_t t;
    int32_t mode;
  } cases[] = {{0, BlitModeNormal}, {300, BlitModeMirrorTopBottom}, {600, BlitModeMirrorLeftRight},
               {800, BlitModeNormal}};
  BitmapDefinition* lightning = GameModule->graphicsMisc()[2];
  for (const auto& c : cases) {
    log.clear();
    Shell.StateTimer = c.t;
    DrawAltarLightningView();
    const std::vector<MediaDrawCall> drawn = Drawn(MediaDrawKind::Bitmap);
    ASSERT_EQ(drawn.size(), 1u) << c.t;
    EXPECT_EQ(drawn[0].record, lightning);
    EXPECT_EQ(drawn[0].mode, c.mode) << c.t;
  }
  // The last case ran at 800 and the lightning still goes on. At 1500 the view moves to the
  // explosion and sets the timer to 0, so that state counts from its own start.
  EXPECT_EQ(Shell.CurrentProgState, StateDUAltarLightning);
  Shell.StateTimer = 1500;
  DrawAltarLightningView();
  EXPECT_EQ(Shell.CurrentProgState, StateDUAltarExplode);
  EXPECT_EQ(Shell.StateTimer, 0u);
}

TEST_F(ShellScreenViewsSampleTest, AnInformationScreenFadesToBlack) {
  const int16_t screen = NewItem("WALLITEM_TEXT");
  ASSERT_GT(screen, 0);
  WallItemData* data = GameModule->items[screen].Wall();
  // -1 stands for no bitmap, which leaves the two slots set below as the filled ones.
  for (int16_t& bitmap : data->screenBitmaps) bitmap = -1;
  for (int16_t& bitmap : data->buttonBitmaps) bitmap = -1;
  BitmapDefinition* picture = GameModule->graphicsMisc()[9];
  data->screenBitmaps[2] = GameData->GetBitmapNo(picture);
  data->buttonBitmaps[0] = data->screenBitmaps[2];  // the timeout's slot: not a button
  World.InfoScreenItem = &GameModule->items[screen];
  DrawInfoScreenView(0);
  EXPECT_EQ(Drawn(MediaDrawKind::Bitmap).size(), 1u);
  VyrMediaGraphics* graphics = Shell.GameGraphics;
  // At 255 nothing of the picture is left: the hash must equal that of a buffer merely filled with
  // colour 1.
  DrawInfoScreenView(255);
  const uint64_t faded = SurfaceHash24(*graphics->BackBuffer->Pixels());
  graphics->SurfaceFill(graphics->BackBuffer, 1);
  EXPECT_EQ(faded, SurfaceHash24(*graphics->BackBuffer->Pixels()));
  World.InfoScreenItem = nullptr;
}

}  // namespace
