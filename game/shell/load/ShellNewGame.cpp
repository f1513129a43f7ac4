#include "game/shell/load/ShellNewGame.h"

#include "game/shell/states/ProgStatesDungeon.h"
#include "game/shell/ShellConfig.h"
#include "game/shell/load/ShellDiscovery.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/input/ShellKeyboard.h"
#include "game/shell/input/ShellMouse.h"
#include "game/shell/screens/ShellPartyMaker.h"
#include "game/shell/load/ShellPrune.h"
#include "game/shell/ShellSoakChecks.h"
#include "game/world/WorldNewGame.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellNewGame")

namespace {

// What a game in progress leaves in the shell starts afresh with a new one:
// a Ctrl held from before, the sheet shown (the party maker's champions
// replace the members), a pressed box of the sheet or a wall, a meal's
// animation and the part of a second of play time not yet counted.
void StartShellGameValues() {
  VYR_TRACE();
  Shell.SheetMember = nullptr;
  Keyboard.CtrlDown = false;
  Mouse.ExaminePressed = false;
  Mouse.MouthPressed = false;
  Mouse.WallPressed = false;
  ConsumeAnimationStep = 0;
  DungeonClock.PlayTimeAccumulator = 0;
}

NewGameChoices ChoicesFromSettings() {
  NewGameChoices choices;
  choices.difficulty = GameSettings.difficulty;
  choices.extraMonsters = GameSettings.extraMonsters;
  choices.partyRating = PartyRating;
  return choices;
}

// The champion of a chosen row; its saved party no longer owns it.
CharacterRecord* TakeChampion(int32_t row) {
  if (row < 0 || row >= Discovery.ImportRowCount) return nullptr;
  const ImportRow& chosen = Discovery.ImportRows[row];
  if (chosen.kind < 0 || chosen.kind >= PartySlotCount) return nullptr;
  CharacterRecord*& member =
      Discovery.ImportPartyList.entries[chosen.entry]->party.members[chosen.kind];
  CharacterRecord* champion = member;
  member = nullptr;
  return champion;
}

}  // namespace

void InitNewGameFromSettings() {
  VYR_TRACE();
  StartShellGameValues();
  NewGameChoices choices = ChoicesFromSettings();
  InitNewGame(choices);
  GameSettings.difficulty = choices.difficulty;
  ShellSoakNoteNewGame();
}

void InitMakeNewGameFromPartySlots() {
  VYR_TRACE();
  CharacterRecord* champions[PartySlotCount];
  for (int slot = 0; slot < PartySlotCount; ++slot) {
    champions[slot] = TakeChampion(Discovery.PartySlots[slot]);
  }
  StartShellGameValues();
  NewGameChoices choices = ChoicesFromSettings();
  InitMakeNewGame(champions, choices);
  GameSettings.difficulty = choices.difficulty;
  FreeSaveFiles();
  UnLoadTiles();
  ShellSoakNoteNewGame();
}
