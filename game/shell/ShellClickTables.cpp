// The click handlers by program state: the states that take each button
// event, and the handler of each. A state listed without a handler takes
// the event (it is dispatched, and the redraw follows) but acts on nothing
// until its screen's clicks are built.
#include <iterator>

#include "game/shell/ProgStates.h"
#include "game/shell/ShellDungeonClicks.h"
#include "game/shell/ShellSheetClicks.h"
#include "game/shell/ShellMouse.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellClickTables")

namespace {

// One state's answer to one kind of button event. The entries are not const because
// SetClickHandler replaces the handler in place.
struct ClickEntry {
  int32_t state;
  ClickHandler handler;
};

// Each state appears once per table; Find stops at the first match, so a second entry for the same
// state would never be reached. The order of the entries is otherwise free.
ClickEntry leftPressHandlers[] = {
    {StateCompileResults, nullptr},
    {StateEntrace, nullptr},
    {StateInDungeon, MouseLButtonDownInDungeon},
    {StateInCharacter, MouseLButtonDownInCharacter},
    {StateInMirror, MouseLButtonDownInMirror},
    {StateInReincarnate, MouseLButtonDownInReincarnate},
    {StateSleep, nullptr},
    {StateSound, nullptr},
    {StatePauseDungeon, nullptr},
    {StatePauseCharacter, nullptr},
    {StatePauseSleep, nullptr},
    {StateInfoScreen, nullptr},
    {StateMenu, nullptr},
    {StateTryToResumeDisplay, nullptr},
    {StateResume, nullptr},
    {StateSavingDisplay, nullptr},
    {StateSaved, nullptr},
    {StateCantResume, nullptr},
    {StateCantResumeEnd, nullptr},
    {StateGetModule, nullptr},
    {StatePlaybackResume, nullptr},
    {StateUtility, nullptr},
    {StateUtilityDescription, nullptr},
    {StateUtilityCredits, nullptr},
    {StateUtilityHall, nullptr},
    {StateUtilityOracleDisplay, nullptr},
    {StateUtilityOracle, nullptr},
    {StateUtilityOracleDisplayHint, nullptr},
    {StateUtilityMakeNewDisplayAll, nullptr},
    {StateUtilityMakeNewEdit, nullptr},
    {StateUtilityEdit, nullptr},
    {StateUtilityEditLoadPort, nullptr},
    {StateUtilityEditLoadCols, nullptr},
    {StateEndOfGame2, nullptr},
    {StateEOGHallOfFameChanged, nullptr},
    {StateEOGHallOfFame, nullptr},
    {StateEOGCredits, nullptr},
    {StateQuitCredits, nullptr},
    {StateStats, nullptr},
};

// StateInMirror and StateInReincarnate have handlers for the left press but no entry here, so
// TakesClick answers false for a right press in them.
ClickEntry rightPressHandlers[] = {
    {StateInDungeon, MouseRButtonDownInDungeon},
    {StateInCharacter, MouseRButtonDownInCharacter},
    {StateSleep, nullptr},
    {StatePauseDungeon, nullptr},
    {StatePauseCharacter, nullptr},
    {StatePauseSleep, nullptr},
    {StateUtilityCredits, nullptr},
    {StateUtilityHall, nullptr},
    {StateEOGHallOfFameChanged, nullptr},
    {StateEOGHallOfFame, nullptr},
    {StateStats, nullptr},
};

// StateInDungeon is absent, so releasing the left button there is not taken, while
// StateInCharacter handles both press and release.
ClickEntry leftReleaseHandlers[] = {
    {StateCompileResults, nullptr},
    {StateInCharacter, MouseLButtonUpInCharacter},
    {StateSound, nullptr},
    {StateMenu, nullptr},
    {StateTryToResumeDisplay, nullptr},
    {StateResume, nullptr},
    {StateSavingDisplay, nullptr},
    {StateSaved, nullptr},
    {StateCantResume, nullptr},
    {StateCantResumeEnd, nullptr},
    {StateGetModule, nullptr},
    {StatePlaybackResume, nullptr},
    {StateUtilityOracleDisplay, nullptr},
    {StateUtilityMakeNewDisplayAll, nullptr},
    {StateUtilityMakeNewEdit, nullptr},
    {StateUtilityEdit, nullptr},
    {StateUtilityEditLoadPort, nullptr},
    {StateUtilityEditLoadCols, nullptr},
};

// Taking the array by reference lets the compiler deduce its length, so entries can be added
// without keeping a count.
template <size_t Count>
ClickEntry* Find(ClickEntry (&table)[Count], int32_t state) {
  for (ClickEntry& entry : table) {
    if (entry.state == state) return &entry;
  }
  return nullptr;
}

// Picks the table by event, then searches it by state. An event without a table gives null, just
// like an unlisted state.
ClickEntry* FindEntry(MouseEvent event, int32_t state) {
  switch (event) {
    case MouseLeftPress:
      return Find(leftPressHandlers, state);
    case MouseRightPress:
      return Find(rightPressHandlers, state);
    case MouseLeftRelease:
      return Find(leftReleaseHandlers, state);
  }
  return nullptr;
}

}  // namespace

// Null has two meanings here: the state does not take the event, or it takes it without a handler.
// TakesClick tells the two apart.
ClickHandler FindClickHandler(MouseEvent event, int32_t state) {
  const ClickEntry* entry = FindEntry(event, state);
  return entry != nullptr ? entry->handler : nullptr;
}

bool TakesClick(MouseEvent event, int32_t state) { return FindEntry(event, state) != nullptr; }

// Replaces handlers only for states already listed; it never adds an entry. Passing null keeps the
// entry, so TakesClick stays true. A null result does not prove failure: setting the left press of
// StateMenu for the first time succeeds and still returns null, its old handler.
ClickHandler SetClickHandler(MouseEvent event, int32_t state, ClickHandler handler) {
  VYR_TRACE(event, state);
  ClickEntry* entry = FindEntry(event, state);
  if (entry == nullptr) return nullptr;
  const ClickHandler old = entry->handler;
  entry->handler = handler;
  return old;
}
