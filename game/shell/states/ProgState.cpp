/*
 * Moves the shell between its states and finds the handler that does a state's work. A change
 * first makes its side calls (input queue, recording, sound queue) through a replaceable set of
 * functions, then stores the new state in Shell and asks for a redraw; it does not run the new
 * state's handler. Running a handler is a separate call, which looks the state up in one table and
 * does nothing if no handler is found. Replacing a handler writes to that same table, so it holds
 * for every later lookup until it is put back.
 */
#include "game/shell/states/ProgState.h"

#include <algorithm>
#include <iterator>

#include "game/media/VyrMediaSound.h"
#include "game/shell/states/ProgStates.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/recording/ShellRecording.h"
#include "game/world/InputQueue.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ProgState")

namespace {

// These lists hold plain numbers, so renumbering a state constant does not update them. Gaps
// count: a change from 55 to 59 stays within the list, while one from 55 to 56 leaves it and
// pauses the sound queue.
constexpr int32_t soundPlayingStates[] = {14, 50, 51, 52, 53, 54, 55, 59,
                                          60, 61, 62, 63, 66, 67, 68};
constexpr int32_t recordingEndingStates[] = {107, 204, 210, 214, 216};

struct ProgStateEntry {
  int32_t state;
  ProgStateHandler handler;
};

// Not const, because SetProgStateHandler overwrites the handlers in place. The search stops at the
// first row that matches, so a second row for the same state would never be reached. The order of
// the rows has no other effect.
ProgStateEntry handlers[] = {
    {StateFromBootup, ProgStateFromBootup},
    {StatePrimaryInit, ProgStatePrimaryInit},
    {StatePreIntroInit, ProgStatePreIntroInit},
    {StatePreIntro, ProgStatePreIntro},
    {StateIntroInit, ProgStateIntroInit},
    {StateIntro, ProgStateIntro},
    {StateIntroContinue, ProgStateIntroContinue},
    {StateIntroContinue2, ProgStateIntroContinue2},
    {StateIntroText, ProgStateIntroText},
    {StateCompileResults, ProgStateCompileResults},
    {StateEntranceInitInit, ProgStateEntranceInitInit},
    {StateEntrace, ProgStateEntrace},
    {StateEntranceEnterInit, ProgStateEntranceEnterInit},
    {StateEntranceEnter, ProgStateEntranceEnter},
    {StateGetModule, ProgStateGetModule},
    {StateInDungeon, ProgStateInDungeon},
    {StateInCharacter, ProgStateInCharacter},
    {StateInMirror, ProgStateInMirror},
    {StateInReincarnate, ProgStateInReincarnate},
    {StateSleep, ProgStateSleep},
    {StateSound, ProgStateSound},
    {StatePauseDungeon, ProgStatePauseDungeon},
    {StatePauseCharacter, ProgStatePauseCharacter},
    {StatePauseSleep, ProgStatePauseSleep},
    {StateDUAltarLightning, ProgStateDUAltarLightning},
    {StateDUAltarExplode, ProgStateDUAltarExplode},
    {StateFallDownPit, ProgStateFallDownPit},
    {StateConsumeFood, ProgStateConsumeFood},
    {StateConsumeWater, ProgStateConsumeWater},
    {StateEndGameFuseUmbrak, ProgStateEndGameFuseUmbrak},
    {StateEndGameEscape, ProgStateEndGameEscape},
    {StateInfoScreenInit, ProgStateInfoScreenInit},
    {StateInfoScreen, ProgStateInfoScreen},
    {StateInfoScreenExit, ProgStateInfoScreenExit},
    {StateMenu, ProgStateMenu},
    {StateTryToQuit, ProgStateTryToQuit},
    {StateTryToQuit2, ProgStateTryToQuit2},
    {StateTryToResume, ProgStateTryToResume},
    {StateTryToResumeSearch, ProgStateTryToResumeSearch},
    {StateTryToResumeDisplay, ProgStateTryToResumeDisplay},
    {StateResume, ProgStateResume},
    {StateSavingDisplay, ProgStateSavingDisplay},
    {StateSavingInit, ProgStateSavingInit},
    {StateSaving, ProgStateSaving},
    {StateLoadingInit, ProgStateLoadingInit},
    {StateLoading, ProgStateLoading},
    {StateSaved, ProgStateSaved},
    {StateCantResume, ProgStateCantResume},
    {StateCantResumeEnd, ProgStateCantResumeEnd},
    {StatePlaybackInit, ProgStatePlaybackInit},
    {StatePlayback, ProgStatePlayback},
    {StatePlaybackResume, ProgStatePlaybackResume},
    {StateUtility, ProgStateUtility},
    {StateUtilityDescription, ProgStateUtilityDescription},
    {StateUtilityCredits, ProgStateUtilityCredits},
    {StateUtilityHall, ProgStateUtilityHall},
    {StateUtilityOracleInit, ProgStateUtilityOracleInit},
    {StateUtilityOracleSearch, ProgStateUtilityOracleSearch},
    {StateUtilityOracleDisplay, ProgStateUtilityOracleDisplay},
    {StateUtilityOracleInit2, ProgStateUtilityOracleInit2},
    {StateUtilityOracleGetHints, ProgStateUtilityOracleGetHints},
    {StateUtilityOracle, ProgStateUtilityOracle},
    {StateUtilityOracleDisplayHint, ProgStateUtilityOracleDisplayHint},
    {StateUtilityOracleDisplayLastPage, ProgStateUtilityOracleDisplayLastPage},
    {StateUtilityOracleDisplayNextPage, ProgStateUtilityOracleDisplayNextPage},
    {StateUtilityOracleExit, ProgStateUtilityOracleExit},
    {StateUtilityMakeNewInit, ProgStateUtilityMakeNewInit},
    {StateUtilityMakeNewSearching, ProgStateUtilityMakeNewSearching},
    {StateUtilityMakeNewDisplayAll, ProgStateUtilityMakeNewDisplayAll},
    {StateUtilityMakeNewEdit, ProgStateUtilityMakeNewEdit},
    {StateUtilityEdit, ProgStateUtilityEdit},
    {StateUtilityEditLoadPort, ProgStateUtilityEditLoadPort},
    {StateUtilityEditLoadCols, ProgStateUtilityEditLoadCols},
    {StateEndOfGameWin, ProgStateEndOfGameWin},
    {StateEndOfGameLoseText, ProgStateEndOfGameLoseText},
    {StateEndOfGameLose, ProgStateEndOfGameLose},
    {StateEndOfGame2Init, ProgStateEndOfGame2Init},
    {StateEndOfGame2, ProgStateEndOfGame2},
    {StateEOGHallOfFameChanged, ProgStateEOGHallOfFameChanged},
    {StateEOGHallOfFameInit, ProgStateEOGHallOfFameInit},
    {StateEOGHallOfFame, ProgStateEOGHallOfFame},
    {StateEOGSaveInit, ProgStateEOGSaveInit},
    {StateEOGSave, ProgStateEOGSave},
    {StateEOGCreditsInit, ProgStateEOGCreditsInit},
    {StateEOGCredits, ProgStateEOGCredits},
    {StateQuitCredits, ProgStateQuitCredits},
    {StateStatsInit, ProgStateStatsInit},
    {StateStats, ProgStateStats},
    {StateStatsDeInit, ProgStateStatsDeInit},
    {StateTerminalError, ProgStateTerminalError},
};

template <size_t Count>
bool Contains(const int32_t (&states)[Count], int32_t state) {
  return std::find(std::begin(states), std::end(states), state) != std::end(states);
}

// The pointer leads into the table itself, so writing through it changes what later lookups find.
// It is null for a state without a row.
ProgStateEntry* FindEntry(int32_t state) {
  for (ProgStateEntry& entry : handlers) {
    if (entry.state == state) return &entry;
  }
  return nullptr;
}

}  // namespace

// The values are matched to the members by position, so their order must follow the struct's
// declaration.
const ProgStateChangeCalls ShellProgStateChangeCalls = {InputQueueClear, RecordEnd,
                                                        PausePlayingQueue, ContinuePlayingQueue};
// ChangeProgState calls through this copy, which can be replaced and later restored from the
// constant above. The calls are made without a null check, so a replacement has to fill in all
// four.
ProgStateChangeCalls ProgStateChanges = ShellProgStateChangeCalls;

bool IsSoundPlayingState(int32_t state) { return Contains(soundPlayingStates, state); }

bool IsRecordingEndingState(int32_t state) { return Contains(recordingEndingStates, state); }

// Neither checks that the state has a handler nor returns early when it equals the current one.
// Only StatePauseDungeon, on either side of the change, spares the input queue; the other pause
// states empty it like the rest.
void ChangeProgState(int32_t state) {
  VYR_TRACE(state);
  // Kept for the comparisons below. Shell.CurrentProgState still holds this old state while the
  // side calls run, and changes only after them.
  const int32_t old = Shell.CurrentProgState;
  // Pausing and resuming the dungeon keeps the queued moves.
  if (old != StatePauseDungeon && state != StatePauseDungeon) ProgStateChanges.emptyInputQueue();
  // Depends on the new state alone, so going from 204 to 210 makes this call a second time.
  if (IsRecordingEndingState(state)) ProgStateChanges.recordEnd();
  // Only crossing the edge of the list matters: 50 to 107 pauses the queue and 107 to 50 continues
  // it, while 50 to 51 and 107 to 204 leave it alone.
  if (IsSoundPlayingState(old) && !IsSoundPlayingState(state)) {
    ProgStateChanges.pausePlayingQueue();
  } else if (!IsSoundPlayingState(old) && IsSoundPlayingState(state)) {
    ProgStateChanges.continuePlayingQueue();
  }
  // The dungeon shows no sheet: a menu opened from play returns to play,
  // never to a sheet that was closed before the menu opened.
  if (state == StateInDungeon) Shell.SheetMember = nullptr;
  Shell.CurrentProgState = state;
  Shell.RedrawRequested = true;
  Shell.RedrawNextFrame = true;
}

ProgStateHandler FindProgStateHandler(int32_t state) {
  const ProgStateEntry* entry = FindEntry(state);
  return entry != nullptr ? entry->handler : nullptr;
}

// Runs the handler of the state passed in, without looking at Shell.CurrentProgState. If that
// handler changes the state, the next state's handler is not run from here.
void RunProgStateHandler(int32_t state) {
  VYR_TRACE(state);
  if (ProgStateHandler handler = FindProgStateHandler(state)) handler();
}

// Returns the handler it replaced, so that a caller can put it back with a second call. No row is
// added for an unknown state: the table stays as it was and the result is null.
ProgStateHandler SetProgStateHandler(int32_t state, ProgStateHandler handler) {
  VYR_TRACE(state);
  ProgStateEntry* entry = FindEntry(state);
  if (entry == nullptr) return nullptr;
  const ProgStateHandler old = entry->handler;
  entry->handler = handler;
  return old;
}
