// The timed roads of the oracle and the end of the game, and the party
// maker's slots under a smaller party size, on the sample dungeon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shell/states/ProgState.h"
#include "game/shell/states/ProgStates.h"
#include "game/shell/load/ShellDiscovery.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/screens/ShellMenuScreens.h"
#include "game/shell/screens/ShellMenus.h"
#include "game/shell/panels/ShellModuleGraphics.h"
#include "game/shell/panels/ShellTexts.h"
#include "game/shell/panels/ScreenLayout.h"
#include "game/shell/screens/ShellOracle.h"
#include "game/shell/screens/ShellPartyMaker.h"
#include "game/shell/tests/ShellSampleFixture.h"
#include "game/media/MediaSurface.h"
#include "game/media/VyrMediaGraphics.h"
#include "game/world/WorldState.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"

namespace {

// Counts calls made through ProgStateChanges.recordEnd. It stands outside the fixture because
// CountRecordEnd is a free function, so SetUp has to zero it for each test.
int recordEnds = 0;
void CountRecordEnd() { ++recordEnds; }

// Runs single state handlers at chosen times and looks at the state they leave behind. One call of
// the state-change table is swapped for a counter, so a change that ends where it began can still
// be noticed.
class ShellUtilityStatesTest : public ShellSampleFixture {
 protected:
  void SetUp() override {
    ShellSampleFixture::SetUp();
    // The table is copied after the base set-up and before the swap, so that TearDown puts back
    // what the base had installed.
    kept = ProgStateChanges;
    ProgStateChanges.recordEnd = CountRecordEnd;
    recordEnds = 0;
  }
  void TearDown() override {
    // Restored first, so that nothing the base teardown does can reach the counter.
    ProgStateChanges = kept;
    ShellSampleFixture::TearDown();
  }
  // Runs the state's handler once with the state timer at the time given.
  void Frame(int32_t state, uint32_t timer) {
    // State and timer are written straight into Shell, so a test can stand at any moment without
    // running the frames before it. The handler may change both, and the tests read them
    // afterwards.
    Shell.CurrentProgState = state;
    Shell.StateTimer = timer;
    RunProgStateHandler(state);
  }
  // The colour the caption was last drawn in; -1 when it was not.
  int32_t CaptionColour(const std::string& caption) const {
    const MediaDrawCall* call = Text(caption);
    return call != nullptr ? call->slot : -1;
  }
  ProgStateChangeCalls kept{};
};

TEST_F(ShellUtilityStatesTest, APressedOracleButtonStandsForItsFadeAndLeavingReturnsWhereItCameFrom) {
  // NextState holds where the pressed button leads. The handler moves there only once the timer is
  // past 500 ms: 500 still waits, 501 goes and starts the timer again from 0.
  Oracle.NextState = StateUtilityOracleExit;
  Frame(StateUtilityOracle, 500);
  EXPECT_EQ(Shell.CurrentProgState, StateUtilityOracle);
  Frame(StateUtilityOracle, 501);
  EXPECT_EQ(Shell.CurrentProgState, StateUtilityOracleExit);
  EXPECT_EQ(Shell.StateTimer, 0u);
  // Standing (no button pressed) the screen stays whatever the time.
  Oracle.NextState = StateUtilityOracle;
  // A NextState equal to the oracle's own state means that no button is pressed, so even 90
  // seconds change nothing.
  Frame(StateUtilityOracle, 90000);
  EXPECT_EQ(Shell.CurrentProgState, StateUtilityOracle);

  // The exit state has no fixed target: it goes to ReturnState in its first frame, at timer 0.
  for (int32_t from : {StateUtility, StateEndOfGame2}) {
    Oracle.ReturnState = from;
    Frame(StateUtilityOracleExit, 0);
    EXPECT_EQ(Shell.CurrentProgState, from);
  }
}

TEST_F(ShellUtilityStatesTest, TheWinPictureFlipsTo204AndBackInEveryFrameFromThreeSeconds) {
  Frame(StateEndOfGameWin, 2999);
  EXPECT_EQ(Shell.CurrentProgState, StateEndOfGameWin);
  EXPECT_EQ(recordEnds, 0);
  // The state reads the same before and after a flip, so only the counter shows that one took
  // place. The limit is inclusive: 2999 gives none, 3000 gives the first.
  Frame(StateEndOfGameWin, 3000);
  EXPECT_EQ(Shell.CurrentProgState, StateEndOfGameWin);
  // Each flip passes through 204, which ends a running recording.
  EXPECT_EQ(recordEnds, 1);
  Frame(StateEndOfGameWin, 3016);
  EXPECT_EQ(recordEnds, 2);
  Frame(StateEndOfGameWin, 7001);
  EXPECT_EQ(Shell.CurrentProgState, StateStatsInit);
}

TEST_F(ShellUtilityStatesTest, NoPlaceEarnedAndAnEmptyHallGoStraightToTheCredits) {
  // The scores are lowered in memory and then written to the module file, so that both agree
  // before the handler runs.
  for (HighScoreEntry& entry : GameModule->highScores) entry.score = -999999999;
  ASSERT_EQ(GameModule->SaveModuleFile("Modules/Sample.VYR"), 0);
  Roster.HallOfFameChanged = false;
  Frame(StateEOGSave, 0);
  EXPECT_EQ(Shell.CurrentProgState, StateEOGCreditsInit);
}

TEST_F(ShellUtilityStatesTest, ASmallerPartySizeClosesTheLaterSlotsAndTheAddButton) {
  GameModule->maxPartySize = 2;
  FindSaveFiles();
  // A party slot holds the row of a found save, or -1 when it is empty. The test needs the sample
  // to fill slot 0.
  const int32_t row = Discovery.PartySlots[0];
  ASSERT_NE(row, -1);
  PartyMakerRow = -1;
  // The log gathers draw calls, so it is emptied before each drawing that is examined.
  log.clear();
  DrawMakeNew();
  std::vector<int32_t> deadAt;
  const BitmapDefinition* dead = GameModule->graphicsInterface()[InterfaceCharDead];
  for (const MediaDrawCall& call : Drawn(MediaDrawKind::Bitmap)) {
    if (call.record == dead) deadAt.push_back(call.x);
  }
  // With a party size of 2, slots 0 and 1 stay open and slots 2 and 3 get the dead picture, in
  // that order.
  EXPECT_EQ(deadAt, (std::vector<int32_t>{PartyMakerSlotX(2), PartyMakerSlotX(3)}));
  EXPECT_EQ(CaptionColour("ADD"), MenuColourEnabled);
  EXPECT_FALSE(PartyMakerFull());

  // The same row in both slots is enough here, since fullness depends on filled slots: one of two
  // leaves ADD enabled, two of two disable it.
  Discovery.PartySlots[1] = row;
  EXPECT_TRUE(PartyMakerFull());
  log.clear();
  DrawMakeNew();
  EXPECT_EQ(CaptionColour("ADD"), MenuColourDisabled);
  // The borrowed slot is emptied again before the save data is freed.
  Discovery.PartySlots[1] = -1;
  FreeSaveMenuItems();
  FreeSavePortraits();
  FreeSaveFiles();
}

// A class shows once its experience reaches the first level, as on the
// character sheet: one point short of it shows nothing.
TEST_F(ShellUtilityStatesTest, TheViewedChampionListsTheClassesItHasReachedTheFirstLevelIn) {
  FindSaveFiles();
  const int32_t row = Discovery.PartySlots[0];
  ASSERT_NE(row, -1);
  CharacterRecord* member = ImportRowMember(row);
  ASSERT_NE(member, nullptr);
  const int32_t first = GameData->experience[1].points;
  ASSERT_GT(first, 0);
  // The four classes stand exactly at the limit, one point short, at nothing and at four times the
  // limit.
  const int32_t experience[SkillCount] = {first, first - 1, 0, first * 4};
  for (int skill = 0; skill < SkillCount; ++skill) {
    member->experience[skill] = experience[skill];
    // Classes 1 and 2 also get level 1 but must stay hidden, which shows that the list goes by
    // experience and not by the stored level.
    member->levels[skill] = skill == 3 ? 3 : 1;
  }
  // Each entry is the level's name, the class name and a closing backslash. Class names start at
  // string 1, so skill 0 reads string 1 and skill 3 reads string 4.
  const std::string expected = std::string(GetLevelString(1)) + " " + GetString(1) + "\\" +
                               GetLevelString(3) + " " + GetString(4) + "\\";
  PartyMakerRow = row;
  log.clear();
  DrawMakeNew();
  const ScreenPoint e = ScreenLayout.PartyEditor;
  std::string skills;
  for (const MediaDrawCall& call : Drawn(MediaDrawKind::Text)) {
    // The list is recognised by its place in the party editor, as its text is what is being
    // tested.
    if (call.x == e.x + 155 && call.y == e.y + 78) skills = call.text;
  }
  EXPECT_EQ(skills, expected);
  PartyMakerRow = -1;
  FreeSaveMenuItems();
  FreeSavePortraits();
  FreeSaveFiles();
}

TEST_F(ShellUtilityStatesTest, EveryColourBarComesFromTheOneColumnRightOfThePortrait) {
  FindSaveFiles();
  const int32_t row = Discovery.PartySlots[0];
  ASSERT_NE(row, -1);
  CharacterRecord* member = ImportRowMember(row);
  ASSERT_NE(member, nullptr);
  member->healthMax = member->staminaMax = member->manaMax = 100;
  const TilePointer* portrait = member->partyPortrait;
  ASSERT_TRUE(portrait != nullptr && portrait->tile != nullptr && portrait->tile->handle != nullptr);
  // Three 8-pixel columns right of the 64-pixel face, each a colour of its own.
  PlatformSurface& tile = *static_cast<MediaSurface*>(portrait->tile->handle)->Pixels();
  const uint32_t colours[] = {0x102030, 0x405060, 0x708090};
  for (int32_t column = 0; column < 3; ++column) {
    for (int32_t x = 0; x < 8; ++x) {
      // The columns start 64, 72 and 80 pixels right of the portrait's left edge. Different
      // colours make a bar that reads the wrong column show up.
      for (int32_t y = 0; y < 50; ++y) tile.SetPixel(portrait->x + 64 + 8 * column + x, portrait->y + y, colours[column]);
    }
  }
  const ScreenPoint g = ScreenLayout.GameArea;
  const ScreenPoint menu = MenuOrigin(MenuPlacementCentred);
  const int32_t frameWidth = GameModule->graphicsInterface()[InterfaceCharPortrait]->widths[0];
  // Both screens draw the same bars from different origins, so one set of offsets serves for the
  // two.
  struct Case {
    const char* screen;
    void (*draw)();
    int32_t left, top;  // where the bars' offsets count from
  };
  const Case cases[] = {{"party maker", DrawMakeNew, PartyMakerSlotX(0), g.y + 36},
                        {"champion editor", DrawMenuEdit, menu.x + (MenuBoxWidth - frameWidth) / 2, menu.y + 38}};
  PartyMakerRow = row;
  for (const Case& c : cases) {
    c.draw();
    const PlatformSurface& back = *Shell.GameGraphics->BackBuffer->Pixels();
    for (int32_t offset : {92, 106, 120}) {
      // Samples 4 pixels into each bar and 25 down. The mask drops the top byte, which the painted
      // colours do not use. All three bars must show the first column's colour.
      EXPECT_EQ(back.GetPixel(c.left + offset + 4, c.top + 25) & 0xFFFFFF, colours[0]) << c.screen << " " << offset;
    }
  }
  PartyMakerRow = -1;
  FreeSaveMenuItems();
  FreeSavePortraits();
  FreeSaveFiles();
}

}  // namespace
