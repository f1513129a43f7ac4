/*
 * Checks the hall of fame texts and the ending views, setting Shell.StateTimer by hand and calling
 * a view as a frame would. What a view did is read back from the message queue, the back buffer's
 * pixels, the media draw log or the random number observer. The ending tests work on the shared
 * globals Shell and World and on the loaded GameModule, so what they change in the module is put
 * back.
 */
#include "game/shell/ShellScreenViews.h"

#include <string>
#include <vector>

#include "game/media/VyrMediaMessages.h"
#include "game/shell/ProgStates.h"
#include "game/shell/ScreenLayout.h"
#include "game/shell/ShellEndings.h"
#include "game/shell/tests/ShellSampleFixture.h"
#include "game/world/WorldState.h"
#include "platform/PlatformSnapshot.h"

namespace {

// At most three digits are shown, and each cut by ten moves the letter on: 123456 is cut three
// times to 123, hence d, and 1000 once to 100, hence b. The sign is dropped.
TEST(ShellScreenViews, ScoresAreShownInThousandsWithALetter) {
  const struct {
    int32_t score;
    const char* shown;
  } cases[] = {{999, "999 a"}, {1000, "100 b"}, {-5, "5 a"}, {0, "0 a"}, {123456, "123 d"}};
  for (const auto& c : cases) EXPECT_EQ(HallOfFameScoreText(c.score), c.shown) << c.score;
}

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
  void TearDown() override {
    // The lines a test set live in vectors that ended with its body, so the module gets its own
    // texts back before the base fixture tears down.
    for (int kind = 0; kind < EndGameTextCount; ++kind) GameModule->endGameTexts[kind] = kept[kind];
    FreeMessageTexts();
    ShellSampleFixture::TearDown();
  }
  void SetTexts(EndGameTextKind kind, std::vector<char*>& lines) {
    // Only the vector's pointer and size are stored, so the vector must outlive the view calls and
    // must not grow.
    GameModule->endGameTexts[kind] = EndGameText{lines.data(), static_cast<int32_t>(lines.size())};
  }
  std::string Newest() const {
    const char* text = MessageQueue.slots[MessageSlotCount - 1].text;
    return text != nullptr ? text : "";
  }
  // Runs the view every step up to the time given, or the win, and answers
  // the messages added, with their times.
  std::vector<std::pair<uint32_t, std::string>> Run(void (*view)(), uint32_t until,
                                                    uint32_t step) {
    std::vector<std::pair<uint32_t, std::string>> added;
    // The win ends the loop before the timer is written again, so the StateTimer the view left
    // behind can be checked afterwards. A changed scroll marks a new message; only the newest is
    // noted for a step.
    for (uint32_t t = 0; t <= until && Shell.CurrentProgState != StateEndOfGameWin; t += step) {
      Shell.StateTimer = t;
      const int32_t scroll = MessageQueue.scroll;
      view();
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
  EXPECT_EQ(Shell.StateTimer, 2000u);
  EXPECT_EQ(World.EndGameResult, EndGameWon);
}

TEST_F(ShellEndingsTest, ARepeatWinnerSeesTheRepeatTexts) {
  std::vector<char*> win = {first}, repeat = {again};
  SetTexts(EndGameWinFirstTime, win);
  SetTexts(EndGameWinRepeat, repeat);
  // A high score that carries the party's own gameId is what makes this winner a repeat one.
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
    // Repainted for each shot, so that a half-transparent picture is not blended over the shot
    // before.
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
  // The move on to StateEndOfGame2Init is looked for at 3000, where the fade that began at 2000 is
  // complete.
  Shell.CurrentProgState = StateEndOfGameWin;
  const uint64_t opaque = shot(3000);
  EXPECT_EQ(Shell.CurrentProgState, StateEndOfGame2Init);
  EXPECT_NE(opaque, half);
  // The picture drawn directly, without the view, must give the same pixels as the finished fade.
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
    // In steps of 100 these are the 15 frames from 2500 to 3900; the other frames must leave the
    // random sequence alone.
    EXPECT_EQ(draws, t >= 2500 && t < 4000 ? 1 : 0) << t;
  }
  RandSetDrawObserver(nullptr);
}

TEST_F(ShellEndingsTest, TheFusionEndsWithTheWinTexts) {
  std::vector<char*> win = {first, second};
  SetTexts(EndGameWinFirstTime, win);
  Shell.CurrentProgState = StateEndGameFuseUmbrak;
  const auto added = Run(DrawUmbrakView, 40000, 500);
  EXPECT_EQ(added, (std::vector<std::pair<uint32_t, std::string>>{{12000, "FIRST"},
                                                                  {20000, "SECOND"}}));
  EXPECT_EQ(Shell.CurrentProgState, StateEndOfGameWin);
  // At 2000 DrawEndOfGame still shows nothing of its picture, so the fade can start at once.
  EXPECT_EQ(Shell.StateTimer, 2000u);
}

}  // namespace
