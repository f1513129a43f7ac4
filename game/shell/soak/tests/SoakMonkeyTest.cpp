// The monkey's scripts: the game reads every line, a seed always writes the
// same script, a long script holds what players do in an hour, and a temper
// that does not quit never presses what ends the game where it would.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

#include "game/shell/input/ShellInputScript.h"
#include "game/shell/input/ShellMenuClicks.h"
#include "game/shell/input/ShellMouse.h"
#include "game/shell/input/ShellKeyboard.h"
#include "game/shell/input/ShellSheetClicks.h"
#include "game/shell/ShellConfig.h"
#include "game/shell/load/ShellDiscovery.h"
#include "game/shell/panels/ScreenLayout.h"
#include "game/shell/screens/ShellMenus.h"
#include "game/shell/soak/SoakMonkey.h"
#include "game/shell/soak/SoakScreen.h"
#include "game/shell/states/ProgStates.h"
#include "game/shell/tests/ShellSampleFixture.h"
#include "support/tests/TempFolder.h"

namespace {

using namespace SoakScreen;

constexpr int64_t HourOfFrames = 20000;

// The script's events as the game reads them.
InputScript Read(const std::string& script) {
  TempFolder folder;
  InputScript read;
  std::string error;
  EXPECT_TRUE(ReadInputScript(folder.Write("input.txt", script).c_str(), &read, &error)) << error;
  return read;
}

// The first seeds from 1 whose temper does (or does not) quit.
std::vector<uint32_t> Seeds(bool mayQuit, size_t count) {
  std::vector<uint32_t> seeds;
  for (uint32_t seed = 1; seeds.size() < count; ++seed) {
    if (MonkeyTemperOf(seed).mayQuit == mayQuit) seeds.push_back(seed);
  }
  return seeds;
}

// What a script does, followed event by event: the pointer, Ctrl, and the
// state that guards each event (-1: none), and the waits with their frames.
struct Press {
  InputScriptStep::Kind kind;
  int32_t key;
  SoakPoint at;
  bool ctrl;
  int32_t guard;
  int32_t frames = 0;
};
std::vector<Press> Presses(const InputScript& script) {
  std::vector<Press> presses;
  SoakPoint pointer{0, 0};
  bool ctrl = false;
  std::vector<std::pair<int32_t, size_t>> guards;  // state, index of its last event
  for (size_t i = 0; i < script.steps.size(); ++i) {
    while (!guards.empty() && guards.back().second < i) guards.pop_back();
    const InputScriptStep& step = script.steps[i];
    const int32_t guard = guards.empty() ? -1 : guards.back().first;
    switch (step.kind) {
      case InputScriptStep::IfState:
        if (step.b > 0) guards.emplace_back(step.a, i + static_cast<size_t>(step.b));
        break;
      case InputScriptStep::Move:
        pointer = SoakPoint{step.a, step.b};
        break;
      case InputScriptStep::KeyDown:
        if (step.a == KeyCtrl) ctrl = true;
        presses.push_back(Press{step.kind, step.a, pointer, ctrl, guard});
        break;
      case InputScriptStep::KeyUp:
        if (step.a == KeyCtrl) ctrl = false;
        break;
      case InputScriptStep::LeftDown:
      case InputScriptStep::LeftUp:
        presses.push_back(Press{step.kind, 0, pointer, ctrl, guard});
        break;
      case InputScriptStep::WaitFrames:
        presses.push_back(Press{step.kind, 0, pointer, ctrl, guard, step.a});
        break;
      default:
        break;
    }
  }
  return presses;
}

TEST(SoakMonkeyTest, ASeedAlwaysWritesTheSameScriptAndTheGameReadsEveryLine) {
  EXPECT_EQ(MonkeyScript(7, 3000), MonkeyScript(7, 3000));
  EXPECT_NE(MonkeyScript(7, 3000), MonkeyScript(8, 3000));
  for (const uint32_t seed : {1u, 2u, 3u, Seeds(true, 1)[0]}) {
    SCOPED_TRACE(seed);
    EXPECT_GT(Read(MonkeyScript(seed, HourOfFrames)).steps.size(), 1000u);
  }
}

// Saves into several slots under typed names, the end of a lost game
// watched for RESTART THIS GAME and the loaded game's OK, sleep, long
// waits, Ctrl held across other events, the sheet and the menus.
TEST(SoakMonkeyTest, AnHoursScriptHoldsWhatPlayersDo) {
  for (const uint32_t seed : Seeds(false, 4)) {
    SCOPED_TRACE(seed);
    const InputScript script = Read(MonkeyScript(seed, HourOfFrames));
    std::set<int32_t> slotLines;
    int restarts = 0, resumes = 0, sleeps = 0, savesTyped = 0, longWaits = 0, ctrlAcross = 0;
    for (const Press& press : Presses(script)) {
      const bool left = press.kind == InputScriptStep::LeftDown;
      if (left && press.guard == StateSavingDisplay && press.at.x == SaveSlotLine0.x) {
        slotLines.insert(press.at.y);
      }
      if (left && press.guard == StateEndOfGame2 && press.at.y == EndRestart.y) ++restarts;
      if (press.guard == StateResume) ++resumes;
      if (left && press.guard == StateInCharacter && press.at.x == SheetSleep.x &&
          press.at.y == SheetSleep.y) {
        ++sleeps;
      }
      if (press.key == KeyReturn && press.guard == StateSavingDisplay) ++savesTyped;
      if (press.ctrl && press.key != KeyCtrl && press.kind == InputScriptStep::LeftDown) {
        ++ctrlAcross;
      }
    }
    for (const InputScriptStep& step : script.steps) {
      if (step.kind == InputScriptStep::WaitFrames && step.a >= 200) ++longWaits;
    }
    EXPECT_GE(slotLines.size(), 2u);
    EXPECT_GE(savesTyped, 2);
    EXPECT_GE(restarts, 20) << "watched too seldom for the end of a lost game";
    EXPECT_GE(resumes, 20);
    EXPECT_GE(sleeps, 1);
    EXPECT_GE(longWaits, 5);
    EXPECT_GE(ctrlAcross, 1);
  }
}

// The mirrors: the one the party faces clicked from the dungeon, the
// candidate's places, a container's places and the eye clicked on the
// mirror screen, and every ending: resurrect, reincarnate under a name typed
// by the screen's keys, DONE or Return, and the cancelling roads (the lower
// area, the exit, the reincarnation screen's exit).
TEST(SoakMonkeyTest, AnHoursScriptWakesChampionsFromMirrorsAndEndsEveryWay) {
  auto at = [](const Press& press, SoakPoint point) {
    return press.kind == InputScriptStep::LeftDown && press.at.x == point.x &&
           press.at.y == point.y;
  };
  const SoakPoint keyboardEnd = {
      ReincarnationKey0.x + ReincarnationKeyStep * (ReincarnationKeyColumns - 1),
      ReincarnationKey0.y + ReincarnationKeyStep * (ReincarnationKeyRows - 1)};
  for (const uint32_t seed : Seeds(false, 4)) {
    SCOPED_TRACE(seed);
    int faces = 0, places = 0, containers = 0, eyes = 0, keys = 0, returns = 0;
    std::map<std::string, int> endings;
    for (const Press& press : Presses(Read(MonkeyScript(seed, HourOfFrames)))) {
      const bool left = press.kind == InputScriptStep::LeftDown;
      if (press.guard == StateInDungeon && at(press, MirrorFace)) ++faces;
      if (press.guard == StateInMirror) {
        for (int32_t box = 0; box < SheetBoxCount; ++box) {
          if (!at(press, SheetBox(box))) continue;
          places += box < SheetEyeBox ? 1 : 0;
          eyes += box == SheetEyeBox ? 1 : 0;
          containers += box >= SheetContainerBox ? 1 : 0;
        }
        if (at(press, MirrorResurrect)) ++endings["resurrect"];
        if (at(press, MirrorReincarnate)) ++endings["reincarnate"];
        if (at(press, MirrorCancel)) ++endings["cancel"];
        if (at(press, SheetExit)) ++endings["exit"];
      }
      if (press.guard == StateInReincarnate) {
        keys += left && press.at.x >= ReincarnationKey0.x && press.at.x <= keyboardEnd.x &&
                press.at.y >= ReincarnationKey0.y && press.at.y <= keyboardEnd.y;
        returns += press.key == KeyReturn;
        if (at(press, ReincarnationDone)) ++endings["done"];
        if (at(press, SheetExit)) ++endings["reincarnation exit"];
      }
    }
    EXPECT_GE(faces, 10);
    EXPECT_GE(places, 10);
    EXPECT_GE(containers, 1);
    EXPECT_GE(eyes, 3);
    EXPECT_GE(keys, 10);
    EXPECT_GE(returns, 1);
    for (const char* ending :
         {"resurrect", "reincarnate", "cancel", "exit", "done", "reincarnation exit"}) {
      EXPECT_GE(endings[ending], 2) << ending;
    }
  }
}

// Where a press ends the game (the quit buttons, Ctrl+Q, Esc on a lost
// game's picture, Return on the notice that the saved game to restart is
// gone) a temper that does not quit presses only in a state in which it
// cannot; a quitting temper presses there too.
TEST(SoakMonkeyTest, OnlyAQuittingTemperPressesWhatEndsTheGame) {
  const std::set<int32_t> pausing = {StateInDungeon, StateInCharacter, StateSleep};
  for (const bool mayQuit : {false, true}) {
    for (const uint32_t seed : Seeds(mayQuit, 3)) {
      SCOPED_TRACE(std::to_string(seed) + (mayQuit ? " may quit" : ""));
      int risky = 0;
      Press before{InputScriptStep::Exit, 0, {0, 0}, false, -1};
      for (const Press& press : Presses(Read(MonkeyScript(seed, HourOfFrames)))) {
        const bool click =
            press.kind == InputScriptStep::LeftDown || press.kind == InputScriptStep::LeftUp;
        const bool noticeLeft =
            before.kind == InputScriptStep::LeftUp && before.guard == StateCantResumeEnd;
        const bool unsafe =
            (click && (press.guard < 0 ? InQuitArea(press.at) : QuitsIn(press.at, press.guard))) ||
            (press.key == KeyLetterQ && press.ctrl) ||
            (press.key == KeyEscape && !pausing.count(press.guard)) ||
            (press.key == KeyReturn && press.guard < 0 && !noticeLeft);
        if (press.kind != InputScriptStep::WaitFrames) before = press;
        risky += unsafe ? 1 : 0;
        if (!mayQuit) {
          EXPECT_FALSE(unsafe) << "key " << press.key << " at " << press.at.x << "," << press.at.y
                               << " guarded by " << press.guard;
        }
      }
      if (mayQuit) {
        EXPECT_GT(risky, 0);
      }
    }
  }
}

// A lost game that was never saved cannot be restarted, only quit: the
// first save is asked for as soon as the dungeon shows (the frames waited
// blind between the entrance's Return and Ctrl+S are few whatever the
// pace: the doors are waited for only while they open), and it is never
// cancelled. At a slow pace a long blind wait let the party die first.
TEST(SoakMonkeyTest, TheFirstSaveFollowsTheDoorsAndIsNeverCancelled) {
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(seed);
    int64_t blind = 0;
    bool asked = false;
    bool confirmed = false;
    for (const Press& press : Presses(Read(MonkeyScript(seed, 3000)))) {
      if (!asked) {
        if (press.guard == StateEntrace) blind = 0;
        if (press.kind == InputScriptStep::WaitFrames && press.guard < 0) blind += press.frames;
        asked = press.kind == InputScriptStep::KeyDown && press.ctrl && press.key == KeyLetterS;
        continue;
      }
      if (press.guard != StateSavingDisplay) continue;
      if (press.kind == InputScriptStep::LeftDown && press.at.x == SaveCancel.x &&
          press.at.y == SaveCancel.y) {
        break;
      }
      if (press.kind == InputScriptStep::KeyDown && press.key == KeyReturn) {
        confirmed = true;
        break;
      }
    }
    EXPECT_TRUE(asked);
    EXPECT_LE(blind, 10);
    EXPECT_TRUE(confirmed);
  }
}

TEST(SoakMonkeyTest, FewSeedsMayQuitAndEachPlaysAtOneOfTheFramePaces) {
  int quitting = 0;
  std::set<int> paces;
  for (uint32_t seed = 1; seed <= 1000; ++seed) {
    const MonkeyTemper temper = MonkeyTemperOf(seed);
    quitting += temper.mayQuit ? 1 : 0;
    paces.insert(temper.frameMs);
    EXPECT_GE(temper.frameMs, 16);
    EXPECT_LE(temper.frameMs, 170);
  }
  EXPECT_GT(quitting, 20);
  EXPECT_LT(quitting, 100);
  EXPECT_GE(paces.size(), 3u);
}

using SoakMonkeySheetTest = ShellSampleFixture;

// The monkey aims at each of the sheet's boxes where the game, on the
// starter installation, finds that box and no other.
TEST_F(SoakMonkeySheetTest, EachBoxThePlayerClicksIsTheBoxTheGameFinds) {
  for (int32_t box = 0; box < SheetBoxCount; ++box) {
    SCOPED_TRACE(box);
    const SoakPoint aim = SheetBox(box);
    const int32_t x = ScreenLayout.GameArea.x + aim.x, y = ScreenLayout.GameArea.y + aim.y;
    for (int32_t other = 0; other < SheetBoxCount; ++other) {
      EXPECT_EQ(SheetPointHolds(other, x, y), other == box) << other;
    }
  }
}

// The monkey aims at the menus' buttons, the save slots' lines and the
// volume levels where the game's own hit tests find them.
TEST_F(SoakMonkeySheetTest, EachMenuPlaceThePlayerClicksIsThePlaceTheGameFinds) {
  const auto pointAt = [](SoakPoint aim) {
    Mouse.PointerX = ScreenLayout.GameArea.x + aim.x;
    Mouse.PointerY = ScreenLayout.GameArea.y + aim.y;
  };
  const struct {
    const char* name;
    SoakPoint aim;
    int32_t placement, button;
  } buttons[] = {
      {"save game", MenuSaveGame, MenuPlacementView, MenuButtonLeft},
      {"menu cancel", MenuCancel, MenuPlacementView, MenuButtonUpper},
      {"save cancel", SaveCancel, MenuPlacementView, MenuButtonRight},
      {"saved ok", SavedOk, MenuPlacementView, MenuButtonSingle},
      {"centred ok", CentredOk, MenuPlacementCentred, MenuButtonSingle},
      {"oracle slots cancel", OracleSlotsCancel, MenuPlacementCentred, MenuButtonRight},
  };
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.name);
    pointAt(b.aim);
    EXPECT_TRUE(MouseOverMenuButton(b.button, b.placement));
  }
  for (int32_t line = 0; line < SaveSlotCount; ++line) {
    pointAt(SoakPoint{SaveSlotLine0.x, SaveSlotLine0.y + SaveSlotLineStep * line});
    EXPECT_EQ(MouseOverMenuLine(MenuPlacementView), line);
  }
  for (int32_t level = 0; level < VolumeLevels; ++level) {
    SCOPED_TRACE(level);
    GameSettings.media.soundLevel = GameSettings.media.musicLevel = -1;
    pointAt(SoakPoint{SoundLevel0.x, SoundLevel0.y - SoundLevelStep * level});
    MouseLButtonDownSound(nullptr);
    EXPECT_EQ(GameSettings.media.soundLevel, level);
    pointAt(SoakPoint{SoundLevel0.x + SoundMusicColumn, SoundLevel0.y - SoundLevelStep * level});
    MouseLButtonDownSound(nullptr);
    EXPECT_EQ(GameSettings.media.musicLevel, level);
  }
  // Every point where the game menu finds QUIT GAME lies in the place whose
  // press the monkey avoids there.
  const ScreenPoint menu = MenuOrigin(MenuPlacementView);
  for (int32_t y = menu.y; y < menu.y + MenuBoxHeight; ++y) {
    for (int32_t x = menu.x; x < menu.x + MenuBoxWidth; ++x) {
      Mouse.PointerX = ScreenLayout.GameArea.x + x;
      Mouse.PointerY = ScreenLayout.GameArea.y + y;
      if (MouseOverMenuButton(MenuButtonRight, MenuPlacementView)) {
        ASSERT_TRUE(QuitsIn(SoakPoint{x, y}, StateMenu)) << x << "," << y;
      }
    }
  }
}

}  // namespace
