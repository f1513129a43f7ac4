// The program states: their numbers and their frame handlers, one a frame
// while the state is current. Each handler is ProgState followed by the
// state's name; the handlers of one area live in one file.
#pragma once

#include <cstdint>

// Ties each state number to a handler that takes no arguments, so what a state must remember
// between frames lives in shared data such as Shell.StateTimer and Shell.CurrentProgState. A
// handler moves the program on by passing another of these numbers to ChangeProgState. Several
// screens are split in two: an Init state that zeroes the timer, then a state that draws until it
// is left. The numbers are explicit and have gaps: 11 is absent, 115 belongs to the intro group
// and 666 stands far from the rest, so a range test does not fit every group.
enum ProgStateNumber : int32_t {
  // Start-up, intro, module choice and entrance.
  StateFromBootup = 0,
  StatePrimaryInit = 1,
  StatePreIntroInit = 2,
  StatePreIntro = 3,
  StateIntroInit = 4,
  StateIntro = 5,
  StateIntroContinue = 6,
  StateIntroContinue2 = 7,
  StateIntroText = 8,
  StateCompileResults = 9,
  StateEntranceInitInit = 10,
  StateEntrace = 12,
  StateEntranceEnterInit = 13,
  StateEntranceEnter = 14,
  // StateIntro comes here when it finds more than one module file; a single one is taken without
  // asking.
  StateGetModule = 115,
  // In the dungeon.
  StateInDungeon = 50,
  StateInCharacter = 51,
  StateInMirror = 52,
  StateInReincarnate = 53,
  StateSleep = 54,
  StateSound = 55,
  StatePauseDungeon = 56,
  StatePauseCharacter = 57,
  StatePauseSleep = 58,
  StateDUAltarLightning = 59,
  StateDUAltarExplode = 60,
  StateFallDownPit = 61,
  StateConsumeFood = 62,
  StateConsumeWater = 63,
  StateEndGameFuseUmbrak = 64,
  StateEndGameEscape = 65,
  StateInfoScreenInit = 66,
  StateInfoScreen = 67,
  // Entered through LeaveInfoScreen. StateInfoScreen bypasses it when there is no screen data, as
  // there is then nothing to fade.
  StateInfoScreenExit = 68,
  // Game menu, quitting, resuming, loading, saving, playback.
  StateMenu = 100,
  StateTryToQuit = 101,
  StateTryToQuit2 = 102,
  StateTryToResume = 103,
  StateTryToResumeSearch = 104,
  StateTryToResumeDisplay = 105,
  StateResume = 106,
  StateSavingDisplay = 107,
  StateSavingInit = 108,
  StateSaving = 109,
  StateLoadingInit = 110,
  StateLoading = 111,
  StateSaved = 112,
  StateCantResume = 113,
  StateCantResumeEnd = 114,
  StatePlaybackInit = 116,
  StatePlayback = 117,
  StatePlaybackResume = 118,
  // Utility screens.
  StateUtility = 150,
  StateUtilityDescription = 151,
  StateUtilityCredits = 152,
  StateUtilityHall = 153,
  StateUtilityOracleInit = 154,
  StateUtilityOracleSearch = 155,
  StateUtilityOracleDisplay = 156,
  StateUtilityOracleInit2 = 157,
  StateUtilityOracleGetHints = 158,
  StateUtilityOracle = 159,
  StateUtilityOracleDisplayHint = 160,
  StateUtilityOracleDisplayLastPage = 161,
  StateUtilityOracleDisplayNextPage = 162,
  StateUtilityOracleExit = 163,
  StateUtilityMakeNewInit = 164,
  StateUtilityMakeNewSearching = 165,
  StateUtilityMakeNewDisplayAll = 166,
  StateUtilityMakeNewEdit = 167,
  StateUtilityEdit = 168,
  StateUtilityEditLoadPort = 169,
  StateUtilityEditLoadCols = 170,
  // End of game.
  StateEndOfGameWin = 201,
  StateEndOfGameLoseText = 202,
  StateEndOfGameLose = 203,
  StateEndOfGame2Init = 204,
  StateEndOfGame2 = 205,
  StateEOGHallOfFameChanged = 209,
  StateEOGHallOfFameInit = 210,
  StateEOGHallOfFame = 211,
  // The saving message is drawn in this state and the storing is done in the next, so a frame ends
  // between the two.
  StateEOGSaveInit = 212,
  StateEOGSave = 213,
  StateEOGCreditsInit = 214,
  StateEOGCredits = 215,
  // Draws the same credits as StateEOGCredits, but its handler sets no time limit.
  StateQuitCredits = 216,
  StateStatsInit = 217,
  StateStats = 218,
  StateStatsDeInit = 219,
  // Fatal.
  StateTerminalError = 666,
};

// Start-up (ProgStatesBoot.cpp).
void ProgStateFromBootup();
void ProgStatePrimaryInit();
// Intro, module choice and entrance (ProgStatesIntro.cpp).
void ProgStatePreIntroInit();
void ProgStatePreIntro();
void ProgStateIntroInit();
void ProgStateIntro();
void ProgStateIntroContinue();
void ProgStateIntroContinue2();
void ProgStateIntroText();
void ProgStateCompileResults();
void ProgStateEntranceInitInit();
void ProgStateEntrace();
void ProgStateEntranceEnterInit();
void ProgStateEntranceEnter();
void ProgStateGetModule();
// In the dungeon (ProgStatesDungeon.cpp).
void ProgStateInDungeon();
void ProgStateInCharacter();
void ProgStateInMirror();
void ProgStateInReincarnate();
void ProgStateSleep();
void ProgStateSound();
void ProgStatePauseDungeon();
void ProgStatePauseCharacter();
void ProgStatePauseSleep();
void ProgStateDUAltarLightning();
void ProgStateDUAltarExplode();
void ProgStateFallDownPit();
void ProgStateConsumeFood();
void ProgStateConsumeWater();
void ProgStateEndGameFuseUmbrak();
void ProgStateEndGameEscape();
void ProgStateInfoScreenInit();
void ProgStateInfoScreen();
void ProgStateInfoScreenExit();
// Menu, quitting, resuming, saving, loading, playback (ProgStatesMenu.cpp).
void ProgStateMenu();
void ProgStateTryToQuit();
void ProgStateTryToQuit2();
void ProgStateTryToResume();
void ProgStateTryToResumeSearch();
void ProgStateTryToResumeDisplay();
void ProgStateResume();
void ProgStateSavingDisplay();
void ProgStateSavingInit();
void ProgStateSaving();
void ProgStateLoadingInit();
void ProgStateLoading();
void ProgStateSaved();
void ProgStateCantResume();
void ProgStateCantResumeEnd();
void ProgStatePlaybackInit();
void ProgStatePlayback();
void ProgStatePlaybackResume();
// Utility screens (ProgStatesUtility.cpp).
void ProgStateUtility();
void ProgStateUtilityDescription();
void ProgStateUtilityCredits();
void ProgStateUtilityHall();
void ProgStateUtilityOracleInit();
void ProgStateUtilityOracleSearch();
void ProgStateUtilityOracleDisplay();
void ProgStateUtilityOracleInit2();
void ProgStateUtilityOracleGetHints();
void ProgStateUtilityOracle();
void ProgStateUtilityOracleDisplayHint();
void ProgStateUtilityOracleDisplayLastPage();
void ProgStateUtilityOracleDisplayNextPage();
void ProgStateUtilityOracleExit();
void ProgStateUtilityMakeNewInit();
void ProgStateUtilityMakeNewSearching();
void ProgStateUtilityMakeNewDisplayAll();
void ProgStateUtilityMakeNewEdit();
void ProgStateUtilityEdit();
void ProgStateUtilityEditLoadPort();
void ProgStateUtilityEditLoadCols();
// End of game (ProgStatesEndOfGame.cpp).
void ProgStateEndOfGameWin();
// Composes its whole picture every frame without asking whether a redraw is due.
void ProgStateEndOfGameLoseText();
void ProgStateEndOfGameLose();
void ProgStateEndOfGame2Init();
void ProgStateEndOfGame2();
void ProgStateEOGHallOfFameChanged();
void ProgStateEOGHallOfFameInit();
// This screen and the credits are drawn up to and including 6999 ms on the state timer and fade
// onward from 7000 ms, which is why each has an Init state that zeroes the timer first.
void ProgStateEOGHallOfFame();
void ProgStateEOGSaveInit();
// Stores first and chooses the next screen afterwards. StoreHallOfFame may reload the module and
// put the kept table back, and HallOfFameEmpty then reads that table to choose between the credits
// and the hall of fame.
void ProgStateEOGSave();
void ProgStateEOGCreditsInit();
void ProgStateEOGCredits();
void ProgStateQuitCredits();
// Runs the three calculations once, ahead of DrawStatsBuffer, so that ProgStateStats only has to
// draw in its frames.
void ProgStateStatsInit();
void ProgStateStats();
void ProgStateStatsDeInit();
// The terminal-error screen (ShellTerminalError.cpp).
void ProgStateTerminalError();
