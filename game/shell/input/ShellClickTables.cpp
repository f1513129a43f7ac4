// The click handlers by program state: the states that take each button
// event, and the handler of each.
#include <iterator>

#include "game/shell/states/ProgStates.h"
#include "game/shell/input/ShellDungeonClicks.h"
#include "game/shell/input/ShellMenuClicks.h"
#include "game/shell/input/ShellMouse.h"
#include "game/shell/input/ShellSheetClicks.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellClickTables")

namespace {

// One state's handler for the button event its table stands for. The handler may be null after
// SetClickHandler; the state still counts as taking the event.
struct ClickEntry {
  int32_t state;
  ClickHandler handler;
};

// Not const, since SetClickHandler replaces handlers in place. Some states share a press handler,
// such as the four with MouseLButtonDownCentredSingle; their release handlers below tell them
// apart.
ClickEntry leftPressHandlers[] = {
    {StateCompileResults, MouseLButtonDownCompileResults},
    {StateEntrace, MouseLButtonDownEntrance},
    {StateInDungeon, MouseLButtonDownInDungeon},
    {StateInCharacter, MouseLButtonDownInCharacter},
    {StateInMirror, MouseLButtonDownInMirror},
    {StateInReincarnate, MouseLButtonDownInReincarnate},
    {StateSleep, MouseButtonDownAsleep},
    {StateSound, MouseLButtonDownSound},
    {StatePauseDungeon, MouseButtonDownPauseDungeon},
    {StatePauseCharacter, MouseButtonDownPauseCharacter},
    {StatePauseSleep, MouseButtonDownPauseSleep},
    {StateInfoScreen, MouseLButtonDownInfoScreen},
    {StateMenu, MouseLButtonDownMenu},
    {StateTryToResumeDisplay, MouseLButtonDownSlotList},
    {StateResume, MouseLButtonDownCentredSingle},
    {StateSavingDisplay, MouseLButtonDownSavingDisplay},
    {StateSaved, MouseLButtonDownSaved},
    {StateCantResume, MouseLButtonDownCentredSingle},
    {StateCantResumeEnd, MouseLButtonDownCentredSingle},
    {StateGetModule, MouseLButtonDownGetModule},
    {StatePlaybackResume, MouseLButtonDownCentredSingle},
    {StateUtility, MouseLButtonDownUtility},
    {StateUtilityDescription, MouseButtonDownDescription},
    {StateUtilityCredits, MouseButtonDownCredits},
    {StateUtilityHall, MouseButtonDownHall},
    {StateUtilityOracleDisplay, MouseLButtonDownSlotList},
    {StateUtilityOracle, MouseLButtonDownOracle},
    {StateUtilityOracleDisplayHint, MouseLButtonDownOracleHint},
    {StateUtilityMakeNewDisplayAll, MouseLButtonDownMakeNewList},
    {StateUtilityMakeNewEdit, MouseLButtonDownMakeNewEdit},
    {StateUtilityEdit, MouseLButtonDownEdit},
    {StateUtilityEditLoadPort, MouseLButtonDownImageList},
    {StateUtilityEditLoadCols, MouseLButtonDownImageList},
    {StateEndOfGame2, MouseLButtonDownEndOfGame},
    {StateEOGHallOfFameChanged, MouseButtonDownHallOfFameChanged},
    {StateEOGHallOfFame, MouseButtonDownHallOfFame},
    {StateEOGCredits, MouseLButtonDownEndCredits},
    {StateQuitCredits, MouseLButtonDownQuitCredits},
    {StateStats, MouseButtonDownStats},
};

// Each state here also takes the left press, with the same handler except in StateInDungeon and
// StateInCharacter, where the right button has its own.
ClickEntry rightPressHandlers[] = {
    {StateInDungeon, MouseRButtonDownInDungeon},
    {StateInCharacter, MouseRButtonDownInCharacter},
    {StateSleep, MouseButtonDownAsleep},
    {StatePauseDungeon, MouseButtonDownPauseDungeon},
    {StatePauseCharacter, MouseButtonDownPauseCharacter},
    {StatePauseSleep, MouseButtonDownPauseSleep},
    {StateUtilityCredits, MouseButtonDownCredits},
    {StateUtilityHall, MouseButtonDownHall},
    {StateEOGHallOfFameChanged, MouseButtonDownHallOfFameChanged},
    {StateEOGHallOfFame, MouseButtonDownHallOfFame},
    {StateStats, MouseButtonDownStats},
};

// Each state here has a left-press entry too, so press and release both reach a handler. A state
// missing here, such as StateInDungeon, has none for the release.
ClickEntry leftReleaseHandlers[] = {
    {StateCompileResults, MouseLButtonUpCompileResults},
    {StateInCharacter, MouseLButtonUpInCharacter},
    {StateSound, MouseLButtonUpSound},
    {StateMenu, MouseLButtonUpMenu},
    {StateTryToResumeDisplay, MouseLButtonUpTryToResumeDisplay},
    {StateResume, MouseLButtonUpResume},
    {StateSavingDisplay, MouseLButtonUpSavingDisplay},
    {StateSaved, MouseLButtonUpSaved},
    {StateCantResume, MouseLButtonUpCantResume},
    {StateCantResumeEnd, MouseLButtonUpCantResumeEnd},
    {StateGetModule, MouseLButtonUpGetModule},
    {StatePlaybackResume, MouseLButtonUpPlaybackResume},
    {StateUtilityOracleDisplay, MouseLButtonUpOracleDisplay},
    {StateUtilityMakeNewDisplayAll, MouseLButtonUpMakeNewList},
    {StateUtilityMakeNewEdit, MouseLButtonUpMakeNewEdit},
    {StateUtilityEdit, MouseLButtonUpEdit},
    {StateUtilityEditLoadPort, MouseLButtonUpEditLoadPort},
    {StateUtilityEditLoadCols, MouseLButtonUpEditLoadCols},
};

// Takes the table by reference so that its length comes from its type, and returns a pointer into
// the table itself, which lets SetClickHandler write through it. The search is linear and the
// first match wins, so a second entry for a state would never be reached.
template <size_t Count>
ClickEntry* Find(ClickEntry (&table)[Count], int32_t state) {
  for (ClickEntry& entry : table) {
    if (entry.state == state) return &entry;
  }
  return nullptr;
}

ClickEntry* FindClickEntry(MouseEvent event, int32_t state) {
  switch (event) {
    case MouseLeftPress:
      return Find(leftPressHandlers, state);
    case MouseRightPress:
      return Find(rightPressHandlers, state);
    case MouseLeftRelease:
      return Find(leftReleaseHandlers, state);
  }
  // Reached only by an event value outside the three cases, which then counts as one that no state
  // takes.
  return nullptr;
}

}  // namespace

// Null has two meanings here: the state is not in the event's table, or its entry holds a null
// handler. TakesClick tells the two apart.
ClickHandler FindClickHandler(MouseEvent event, int32_t state) {
  const ClickEntry* entry = FindClickEntry(event, state);
  return entry != nullptr ? entry->handler : nullptr;
}

// Looks for the entry, not the handler, so it stays true for a state whose handler was set to
// null.
bool TakesClick(MouseEvent event, int32_t state) { return FindClickEntry(event, state) != nullptr; }

// Swaps the handler of an existing entry and returns the old one, which the caller can pass back
// to restore it. It cannot add a state: for one not in the table nothing changes and null comes
// back.
ClickHandler SetClickHandler(MouseEvent event, int32_t state, ClickHandler handler) {
  VYR_TRACE(event, state);
  ClickEntry* entry = FindClickEntry(event, state);
  if (entry == nullptr) return nullptr;
  const ClickHandler old = entry->handler;
  entry->handler = handler;
  return old;
}
