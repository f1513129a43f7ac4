// The end of the game: the end pictures, the statistics report, the hall of
// fame kept in the module file, the credits and the final menu.
#include "game/media/VyrFont.h"
#include "game/shell/states/ProgState.h"
#include "game/shell/states/ProgStates.h"
#include "game/shell/states/ProgStatesShared.h"
#include "game/shell/ShellConfig.h"
#include "game/shell/ShellFileAtWork.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/load/ShellLoad.h"
#include "game/shell/screens/ShellMenuScreens.h"
#include "game/shell/screens/ShellOracle.h"
#include "game/shell/input/ShellPointer.h"
#include "game/media/VyrMediaMessages.h"
#include "game/shell/screens/ShellEndings.h"
#include "game/shell/panels/ShellPanels.h"
#include "game/shell/screens/ShellScreenViews.h"
#include "game/shell/screens/ShellStats.h"
#include "game/world/party/WorldRoster.h"
#include "game/world/WorldState.h"
#include "game/media/view/VyrMediaView.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilAllocationFailure.h"
#include "support/utilFile.h"
#include "support/utilMemory.h"
#include "support/utilSafeFile.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ProgStatesEndOfGame")

namespace {

// Why a place in the hall of fame was not stored, when no write was tried.
constexpr const char* textTestGame = "a test game stores no hall of fame";
constexpr const char* textNoModuleFile = "no module file";
// A file at the module's place that is not this game's module, a line each.
constexpr const char* textNotWrittenByThisGame =
    "not this game's module:\nthis game's compile did not write it";
constexpr const char* textChangedSince =
    "not this game's module:\nchanged since this game read or wrote it";

constexpr uint32_t winPictureMs = 7000;
constexpr uint32_t timedScreenMs = 6999;

void FreeEntry(HighScoreEntry& entry) {
  VYR_FREE(entry.name, VyrCategoryModuleText);
  for (char*& method : entry.methodNames) VYR_FREE(method, VyrCategoryModuleText);
}

// A timed screen: drawn until its time is up, then a fade into the next.
void TimedScreen(void (*draw)(), int32_t next) {
  if (Shell.StateTimer > timedScreenMs) {
    FadeToState(next);
  } else {
    draw();
  }
}

// Why the file at the module's path is not the module this game was
// played from, as "FILE:\nwhy"; empty when it is, or when no file can be
// opened there (the load that follows tells that as the game always has).
// The file is known by the digest of the bytes this game read or wrote, not
// by its name, inode or time: a compile replaces the file by a rename, whose
// new inode may take a freed number, within one tick of the clock; a file
// whose bytes are those is this module whoever wrote them.
std::string NotThisGamesModule(const char* path) {
  VYR_TRACE(path);
  uint64_t there = 0;
  if (!FileDigestOf(path, &there)) return std::string();
  const std::string file = std::string(path) + ":\n";
  if (!GameModule->moduleFileKnown) return file + textNotWrittenByThisGame;
  if (there != GameModule->moduleFileDigest) return file + textChangedSince;
  return std::string();
}

}  // namespace

bool HallOfFameEmpty() {
  return GameModule == nullptr || GameModule->highScores[0].score == HighScoreEmptyScore;
}

std::string StoreHallOfFame() {
  VYR_TRACE(Shell.DungeonFilePath);
  const utilAllocationStep step("hall-of-fame");
  if (GameModule == nullptr || Shell.DungeonFilePath == nullptr) return textNoModuleFile;
  // A test game's dungeon file is the author's text: it is never written
  // over, and the store is left out.
  if (GameSettings.test || IsFileText(Shell.DungeonFilePath)) return textTestGame;
  const FileAtWork storing(Shell.DungeonFilePath);
  // Mended: the store loaded whatever file had the module's name and wrote
  // this game's table into it. After a compile that wrote no module (critical
  // errors, a full disk) that was an earlier compile's, perhaps of another
  // dungeon, whose winners were erased, or which took this dungeon's. Only
  // the module this game was played from is stored into; another file there
  // is left as it is, and the game keeps its module, as a test game's does.
  const std::string notThis = NotThisGamesModule(Shell.DungeonFilePath);
  if (!notThis.empty()) return notThis;
  const bool known = GameModule->moduleFileKnown;
  const uint64_t played = GameModule->moduleFileDigest;
  HighScoreEntry kept[HighScoreCount] = {};
  for (int i = 0; i < HighScoreCount; ++i) {
    GameModule->CopyHSTableEntry(kept[i], GameModule->highScores[i]);
  }
  // A fresh copy of the module whose only change is the new table; a file
  // that cannot be opened there (none after a compile with critical errors)
  // the load makes a terminal error.
  LD(Shell.DungeonFilePath, false);
  for (int i = 0; i < HighScoreCount; ++i) {
    GameModule->CopyHSTableEntry(GameModule->highScores[i], kept[i]);
    FreeEntry(kept[i]);
  }
  // Replaced between the look and the load: what was read is not written over.
  if (!known || GameModule->moduleFileDigest != played) {
    return std::string(Shell.DungeonFilePath) + ":\n" + textChangedSince;
  }
  if (GameModule->SaveModuleFile(Shell.DungeonFilePath) == 0) return std::string();
  return utilFileNotWritten(Shell.DungeonFilePath, GameModule->saveError);
}

void ProgStateEndOfGameWin() {
  VYR_TRACE(Shell.StateTimer);
  DrawEndOfGame();
  // The picture asks for the final menu from 3000 ms on; the win keeps its
  // own state until the statistics.
  if (Shell.CurrentProgState == StateEndOfGame2Init) ChangeProgState(StateEndOfGameWin);
  if (Shell.StateTimer > winPictureMs) ChangeProgState(StateStatsInit);
}

void ProgStateEndOfGameLoseText() {
  VYR_TRACE(Shell.StateTimer);
  ClearBackBuffer();
  DrawBackgroundView();
  DrawDungeonView();
  DrawLoseTextView();
  DrawMessageQueue();
  DrawPartyView(nullptr);
}

void ProgStateEndOfGameLose() {
  VYR_TRACE(Shell.StateTimer);
  DrawEndOfGame();
}

void ProgStateEndOfGame2Init() {
  VYR_TRACE();
  Shell.StateTimer = 0;
  ChangeProgState(StateEndOfGame2);
}

void ProgStateEndOfGame2() {
  VYR_TRACE();
  Shell.RedrawRequested = true;
  DrawEndOfGame2();
  DrawMousePointer();
}

void ProgStateEOGHallOfFameChanged() {
  VYR_TRACE();
  DrawHallOfFameChanged();
}

void ProgStateEOGHallOfFameInit() {
  VYR_TRACE();
  Shell.StateTimer = 0;
  ChangeProgState(StateEOGHallOfFame);
}

void ProgStateEOGHallOfFame() {
  VYR_TRACE(Shell.StateTimer);
  TimedScreen(DrawHallOfFameView, StateEOGCreditsInit);
}

void ProgStateEOGSaveInit() {
  VYR_TRACE();
  DrawMenuSavingChampions();
  ChangeProgState(StateEOGSave);
}

void ProgStateEOGSave() {
  VYR_TRACE();
  // A place the file does not keep was congratulated all the same: what the
  // store met picks the words of the next screen.
  Shell.HallOfFameNotStored = StoreHallOfFame();
  FadeToBlack();
  if (Roster.HallOfFameChanged) {
    ChangeProgState(StateEOGHallOfFameChanged);
  } else if (HallOfFameEmpty()) {
    ChangeProgState(StateEOGCreditsInit);
  } else {
    ChangeProgState(StateEOGHallOfFameInit);
  }
}

void ProgStateEOGCreditsInit() {
  VYR_TRACE();
  Shell.StateTimer = 0;
  ChangeProgState(StateEOGCredits);
}

void ProgStateEOGCredits() {
  VYR_TRACE(Shell.StateTimer);
  TimedScreen(DoCredits, StateEndOfGame2Init);
}

void ProgStateQuitCredits() {
  VYR_TRACE();
  DoCredits();
}

void ProgStateStatsInit() {
  VYR_TRACE();
  Shell.StateTimer = 0;
  CalculateMonstersKilled();
  CalculateSecretsFound();
  CalculateHighScores();
  DrawStatsBuffer(0, 0, true);
  ChangeProgState(StateStats);
}

void ProgStateStats() {
  VYR_TRACE(Shell.StateTimer);
  DrawStats();
}

void ProgStateStatsDeInit() {
  VYR_TRACE();
  FreeSecretItemList();
  ChangeProgState(StateEOGSaveInit);
}
