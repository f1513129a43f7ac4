// The clicks of the screens outside the dungeon and of the game menu: menu
// buttons are armed by the press and act on the release over the same
// button; the other areas act on the press.
#include "game/shell/input/ShellMenuClicks.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "game/media/VyrFont.h"
#include "game/media/VyrMediaBitmaps.h"
#include "game/media/VyrMediaSound.h"
#include "game/shell/states/ProgState.h"
#include "game/shell/states/ProgStates.h"
#include "game/shell/states/ProgStatesDungeon.h"
#include "game/shell/states/ProgStatesIntro.h"
#include "game/shell/states/ProgStatesShared.h"
#include "game/shell/panels/ScreenLayout.h"
#include "game/shell/ShellConfig.h"
#include "game/shell/load/ShellDiscovery.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/input/ShellKeyHandlers.h"
#include "game/shell/input/ShellKeyboard.h"
#include "game/shell/screens/ShellMenuList.h"
#include "game/shell/screens/ShellMenuScreens.h"
#include "game/shell/screens/ShellMenus.h"
#include "game/shell/panels/ShellModuleGraphics.h"
#include "game/shell/panels/ShellModuleSounds.h"
#include "game/shell/input/ShellMouse.h"
#include "game/shell/load/ShellNewGame.h"
#include "game/shell/screens/ShellOracle.h"
#include "game/shell/screens/ShellPartyMaker.h"
#include "game/shell/recording/ShellRecording.h"
#include "game/world/WorldDamage.h"
#include "game/world/WorldState.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "platform/PlatformWindow.h"
#include "support/utilFile.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellMenuClicks")

namespace {

// The press of a menu button: armed (with its sound) only when allowed.
void Press(int32_t button, int32_t placement, bool allowed = true) {
  // A button that is not allowed is never armed, so its release does nothing. The release does not
  // ask again, so a handler whose condition can change in between must check it itself.
  if (allowed && MouseOverMenuButton(button, placement)) ArmMenuButton(button);
}

// The release acts on the armed button under the pointer.
bool Released(int32_t button, int32_t placement) {
  return MenuList.PressedMenuButton == button && MouseOverMenuButton(button, placement);
}

// A null label marks a slot that offers no saved game; an index out of range counts the same.
bool SlotLabelled(int32_t slot) {
  return slot >= 0 && slot < SaveSlotCount && Discovery.SaveSlotLabels[slot] != nullptr;
}

// The character sheet is reopened only for a living champion; with no sheet member, or one whose
// health is 0, play goes on in the dungeon view.
void BackToPlay() {
  const bool sheet = Shell.SheetMember != nullptr && Shell.SheetMember->health > 0;
  ChangeProgState(sheet ? StateInCharacter : StateInDungeon);
}

// The picture's first size and offset, counted from the game area's corner, form the hit area; a
// missing picture is never hit.
bool OverBitmap(BitmapDefinition* bitmap) {
  if (bitmap == nullptr) return false;
  const int32_t x = ScreenLayout.GameArea.x + bitmap->offsetAX[0];
  const int32_t y = ScreenLayout.GameArea.y + bitmap->offsetAY[0];
  return PointerIn(x, y, x + bitmap->widths[0], y + bitmap->heights[0]);
}

bool OverUtility(int32_t which) {
  const MediaRect rect = UtilityPictureRect(which);
  return PointerIn(rect.left, rect.top, rect.right, rect.bottom);
}

// The saved-game lists: a labelled slot's line selects it.
void PressSlotList() {
  // Judged by the selection as it was before this click; the line under the pointer is taken
  // afterwards.
  Press(MenuButtonLeft, MenuPlacementCentred, SlotLabelled(Discovery.SelectedSaveSlot));
  Press(MenuButtonRight, MenuPlacementCentred);
  const int32_t line = MouseOverMenuLine(MenuPlacementCentred);
  if (line >= 0 && line < SaveSlotCount && SlotLabelled(line)) Discovery.SelectedSaveSlot = line;
}

// Indexes the slots unchecked. It relies on PressSlotList arming the left button only while the
// selected slot is labelled, and must run before the state that uses SaveFilePath.
void TakeSelectedSlot() {
  SetOwnedText(&Shell.SaveFilePath, Discovery.SaveSlotPaths[Discovery.SelectedSaveSlot]);
}

// A list menu with a button that needs a selectable entry.
void PressListMenu(int32_t button) {
  // The buttons are tested before the list handles the click, so they see the old selection.
  Press(button, MenuPlacementCentred, SelectedItemSelectable());
  Press(MenuButtonRight, MenuPlacementCentred);
  MouseLDownMenu();
}

// --- The party maker's edit screen ------------------------------------------

struct PartyMakerButton {
  // Distance of the button's upper edge from the top of the party editor.
  int32_t top;
  // Whether the button may be armed at the moment of the press.
  bool (*armed)();
};

bool ViewedChosen() { return PartySlotOfRow(PartyMakerRow) != -1; }
// The chosen rows stand at the front of PartySlots without gaps, so -1 in the last slot means
// there is room. In a full party the button still works for a champion who is already chosen, to
// remove him.
bool AddOrRemoveArmed() { return Discovery.PartySlots[PartySlotCount - 1] == -1 || ViewedChosen(); }
// Because of the same packing, -1 in the first slot means an empty party, which cannot start a
// game.
bool StartArmed() { return Discovery.PartySlots[0] != -1; }
bool Always() { return true; }

// The position in this table plus one is the button number that gets armed, and
// MouseLButtonUpMakeNewEdit switches on it: 1 adds or removes, 2 starts, 3 edits, 4 goes back.
// Reordering the rows means changing that switch too. The tops are 60 apart and the buttons 54
// high, which leaves gaps of 6 where nothing is hit.
const PartyMakerButton partyMakerButtons[] = {
    {19, AddOrRemoveArmed}, {79, StartArmed}, {139, ViewedChosen}, {199, Always}};
constexpr int32_t partyButtonLeft = 397, partyButtonRight = 590, partyButtonHeight = 54;

// Answers 1 to 4 for the button under the pointer and 0 for none, so 0 can stand for "not armed"
// as well.
int32_t PartyMakerButtonAt() {
  const ScreenPoint e = ScreenLayout.PartyEditor;
  for (int32_t i = 0; i < 4; ++i) {
    const int32_t top = e.y + partyMakerButtons[i].top;
    if (PointerIn(e.x + partyButtonLeft, top, e.x + partyButtonRight + 1,
                  top + partyButtonHeight)) {
      return i + 1;
    }
  }
  return 0;
}

// Must run after every change to PartySlots, since PartyRating and PartyEffectiveness are derived
// from the chosen rows. Without a champion or a module the rating is 0.
void RecomputePartyRating() {
  CharacterRecord* chosen[PartySlotCount];
  bool any = false;
  for (int32_t slot = 0; slot < PartySlotCount; ++slot) {
    chosen[slot] = ImportRowMember(Discovery.PartySlots[slot]);
    any = any || chosen[slot] != nullptr;
  }
  PartyRating = any && GameModule != nullptr
                    ? static_cast<double>(
                          GameModule->CalculatePartyRating(chosen[0], chosen[1], chosen[2], chosen[3]))
                    : 0.0;
  // A dungeon rated 0 gives 0, as the module list does.
  Discovery.PartyEffectiveness =
      DiscoveryPartyEffectiveness(PartyRating, GameModule != nullptr ? GameModule->rating : 0);
}

// The viewed row is removed if it is in the party, otherwise put into the first free slot. The
// check for a full party must come before the search: with no -1 left, std::find would answer the
// end of the array and the row would be written past it.
void AddOrRemoveViewed() {
  int32_t* slots = Discovery.PartySlots;
  const int32_t at = PartySlotOfRow(PartyMakerRow);
  if (at != -1) {
    // Closes the gap to keep the slots packed: removing the second of {5, 2, 9, -1} gives {5, 9,
    // -1, -1}. Copying forwards is right here because the target lies before the source.
    std::copy(slots + at + 1, slots + PartySlotCount, slots + at);
    // Needed for a full party, where the shift leaves the last row standing twice.
    slots[PartySlotCount - 1] = -1;
  } else if (!PartyMakerFull() && ImportRowMember(PartyMakerRow) != nullptr) {
    *std::find(slots, slots + PartySlotCount, -1) = PartyMakerRow;
  }
  RecomputePartyRating();
}

void BackToPartyList() {
  // The items were freed when the edit screen was opened from the list, and MenuItemCount is
  // needed below, so they are built first.
  AllocateSaveMenuItems();
  MenuListValues& list = MenuList;
  const int32_t row = PartyMakerRow;
  list.MenuSelection = row;
  // Puts the row on the second line, or shows the last ten entries when the row is near the end.
  // Row 12 of 30 gives top 11; row 12 of 15 gives 5; row 2 of 6 gives -4, which the next line
  // raises to 0.
  list.MenuTop = list.MenuItemCount < row + 9 ? list.MenuItemCount - 10 : row - 1;
  list.MenuTop = std::max(list.MenuTop, 0);
  FadeToState(StateUtilityMakeNewDisplayAll);
}

}  // namespace

// --- Presses ------------------------------------------------------------------

void MouseLButtonDownCompileResults(PlatformWindow*) {
  VYR_TRACE();
  Press(MenuButtonSingle, MenuPlacementCentred);
}

void MouseLButtonDownEntrance(PlatformWindow*) {
  VYR_TRACE();
  // The switch pictures and their sound come from the module, so there is nothing to hit without
  // one.
  if (GameModule == nullptr) return;
  BitmapDefinition** entrance = GameModule->graphicsEntrance();
  SoundDefinition* sound = GameModule->audioMisc[MiscSoundEntranceButtons];
  if (OverBitmap(entrance[EntranceSwitchEnter])) {
    MakeSoundCentre(sound);
    ChangeProgState(StateEntranceEnterInit);
  } else if (OverBitmap(entrance[EntranceSwitchResume])) {
    MakeSoundCentre(sound);
    ChangeProgState(StateTryToResume);
  } else if (OverBitmap(entrance[EntranceSwitchQuit])) {
    MakeSoundCentre(sound);
    ChangeProgState(StateTryToQuit);
  } else if (OverBitmap(entrance[EntranceSwitchScroll])) {
    // Unlike the three switches above, the scroll makes no sound and fades instead of changing at
    // once.
    FadeToState(StateUtility);
  }
}

void MouseLButtonDownMenu(PlatformWindow*) {
  VYR_TRACE();
  // MenuSaveAllowed fills a text as well; here only its answer counts.
  std::string status;
  Press(MenuButtonLeft, MenuPlacementView, MenuSaveAllowed(&status));
  Press(MenuButtonRight, MenuPlacementView);
  Press(MenuButtonUpper, MenuPlacementView);
}

void MouseLButtonDownSlotList(PlatformWindow*) {
  VYR_TRACE();
  PressSlotList();
}

void MouseLButtonDownCentredSingle(PlatformWindow*) {
  VYR_TRACE();
  Press(MenuButtonSingle, MenuPlacementCentred);
}

void MouseLButtonDownSavingDisplay(PlatformWindow*) {
  VYR_TRACE();
  // Read before the click can select another line, so the save button is judged by the slot and
  // name shown when the button was pressed.
  const int32_t slot = Discovery.SelectedSaveSlot;
  Press(MenuButtonLeft, MenuPlacementView,
        slot >= 0 && slot < SaveSlotCount && Keyboard.SaveNameTyped > 0);
  Press(MenuButtonRight, MenuPlacementView);
  const int32_t line = MouseOverMenuLine(MenuPlacementView);
  // Any slot can be chosen here, labelled or not, since a game may be saved into an empty one. The
  // typed name is replaced by the slot's label, even when the line was already selected; an empty
  // slot leaves no name, so the left button stays unarmed until something is typed.
  if (line >= 0 && line < SaveSlotCount) SelectSaveSlot(line);
}

void MouseLButtonDownSaved(PlatformWindow*) {
  VYR_TRACE();
  Press(MenuButtonSingle, MenuPlacementView);
}

void MouseLButtonDownGetModule(PlatformWindow*) {
  VYR_TRACE();
  Press(MenuButtonSingle, MenuPlacementCentred, SelectedItemSelectable());
  MouseLDownMenu();
}

void MouseLButtonDownSound(PlatformWindow*) {
  VYR_TRACE();
  if (MouseOverMenuButton(MenuButtonSingle, MenuPlacementView)) {
    ArmMenuButton(MenuButtonSingle);
    return;
  }
  const ScreenPoint view = MenuOrigin(MenuPlacementView);
  for (int32_t level = 0; level < VolumeLevels; ++level) {
    // Level 0 is the lowest box; each higher level lies MenuLevelStep further up.
    const int32_t top = view.y + MenuLevelCheckTop - MenuLevelStep * level;
    const int32_t bottom = top + MenuLevelCheckSide;
    const int32_t sound = view.x + MenuSoundCheckLeft, music = view.x + MenuMusicCheckLeft;
    if (PointerIn(sound, top, sound + MenuLevelCheckSide, bottom)) {
      GameSettings.media.soundLevel = level;
    } else if (PointerIn(music, top, music + MenuLevelCheckSide, bottom)) {
      GameSettings.media.musicLevel = level;
    }
  }
}

void MouseLButtonDownMakeNewList(PlatformWindow*) {
  VYR_TRACE();
  PressListMenu(MenuButtonLeft);
}

void MouseLButtonDownMakeNewEdit(PlatformWindow*) {
  VYR_TRACE();
  const int32_t button = PartyMakerButtonAt();
  // Arming uses the row viewed before this press; a click on a champion at the top changes the row
  // only further down.
  if (button > 0 && partyMakerButtons[button - 1].armed()) ArmMenuButton(button);
  const ScreenPoint e = ScreenLayout.PartyEditor;
  // Stays set until a row is next picked from the party list, where MouseLButtonUpMakeNewList
  // clears it.
  if (PointerIn(e.x + 24, e.y + 60, e.x + 116, e.y + 146)) Mouse.ExaminePressed = true;
  // The four chosen champions along the top pick their rows.
  const int32_t w = PartyMakerSlotWidth();
  const int32_t top = ScreenLayout.GameArea.y + 14;
  BitmapDefinition* stats = GameModule != nullptr ? GameModule->graphicsInterface()[InterfaceCharStats] : nullptr;
  // The area reaches 36 below the height of the statistics picture; without that picture only the
  // 36 count.
  const int32_t bottom = ScreenLayout.GameArea.y + (stats != nullptr ? stats->heights[0] : 0) + 36;
  for (int32_t slot = 0; slot < PartySlotCount; ++slot) {
    const int32_t x = PartyMakerSlotX(slot);
    if (PointerIn(x, top, x + w, bottom) && Discovery.PartySlots[slot] != -1) {
      // The champion becomes the viewed one, to whom the add/remove and edit buttons then apply.
      PartyMakerRow = Discovery.PartySlots[slot];
    }
  }
}

void MouseLButtonDownEdit(PlatformWindow*) {
  VYR_TRACE();
  Press(MenuButtonLeft, MenuPlacementCentred);
  Press(MenuButtonRight, MenuPlacementCentred);
  Press(MenuButtonUpper, MenuPlacementCentred);
}

void MouseLButtonDownImageList(PlatformWindow*) {
  VYR_TRACE();
  PressListMenu(MenuButtonLeft);
}

void MouseLButtonDownUtility(PlatformWindow*) {
  VYR_TRACE();
  if (OverUtility(UtilityPictureTabletDescription)) {
    FadeToState(StateUtilityDescription);
  } else if (OverUtility(UtilityPictureTabletMakeNew)) {
    FadeToState(StateUtilityMakeNewInit);
  } else if (OverUtility(UtilityPictureTabletOracle)) {
    // Remembers where the oracle was opened from; the end screen stores StateEndOfGame2 instead.
    Oracle.ReturnState = StateUtility;
    FadeToState(StateUtilityOracleInit);
  } else if (OverUtility(UtilityPictureTabletEntrance)) {
    FadeToState(StateEntrace);
  }
}

// Description, hall and credits follow one another by clicks, and the credits lead back to
// StateUtility.
void MouseButtonDownDescription(PlatformWindow*) {
  VYR_TRACE();
  FadeToState(StateUtilityHall);
}

void MouseButtonDownCredits(PlatformWindow*) {
  VYR_TRACE();
  FadeToState(StateUtility);
}

void MouseButtonDownHall(PlatformWindow*) {
  VYR_TRACE();
  FadeToState(StateUtilityCredits);
}

namespace {

// The oracle's three buttons along the bottom of its frame.
enum OracleButton { OracleNone, OracleLast, OracleNext, OracleDone };

// Shared by the list of titles and the pages of a hint; each caller gives the three buttons its
// own meaning. They act on the press and are not armed.
OracleButton OracleButtonAt() {
  const MediaRect frame = OracleFrameRect();
  const int32_t top = frame.top + 361, bottom = frame.top + 381;
  if (PointerIn(frame.left + 67, top, frame.left + 197, bottom)) return OracleLast;
  if (PointerIn(frame.left + 255, top, frame.left + 385, bottom)) return OracleNext;
  if (PointerIn(frame.left + 445, top, frame.left + 575, bottom)) return OracleDone;
  return OracleNone;
}

// Only files the request: the next state is stored and the timer set to 0, while the current state
// is left alone here.
void OracleGoTo(int32_t state) {
  Oracle.NextState = state;
  Shell.StateTimer = 0;
}

}  // namespace

void MouseLButtonDownOracle(PlatformWindow*) {
  VYR_TRACE();
  if (GameModule == nullptr) return;
  const MediaRect frame = OracleFrameRect();
  const int32_t count = GameModule->activeHintCount;
  if (PointerIn(frame.left + 74, frame.top + 58, frame.right - 76,
                frame.top + 58 + 32 * OracleTitlesShown)) {
    // Each title is 32 high. A click 70 below the first title's upper edge with Oracle.Top 10
    // gives 70 / 32 + 10 = 12.
    const int32_t topic = (Mouse.PointerY - frame.top - 58) / 32 + Oracle.Top;
    // The last page of titles may be partly empty; clicks on its blank lines do nothing.
    if (topic < count) {
      Oracle.Hint = GameModule->activeHints[topic];
      Oracle.HintPage = 0;
      ChangeProgState(StateUtilityOracleDisplayHint);
      // The state has already changed; this puts the same state into NextState, so that no earlier
      // target is left there, and resets the timer.
      OracleGoTo(StateUtilityOracleDisplayHint);
    }
    return;
  }
  switch (OracleButtonAt()) {
    case OracleLast:
      if (Oracle.Top > 0) Oracle.Top = std::max(Oracle.Top - OracleTitlesShown, 0);
      break;
    case OracleNext:
      // Moves on only if at least one title follows, so a blank page is never reached.
      if (Oracle.Top + OracleTitlesShown < count) Oracle.Top += OracleTitlesShown;
      break;
    case OracleDone:
      OracleGoTo(StateUtilityOracleExit);
      break;
    case OracleNone:
      break;
  }
}

void MouseLButtonDownOracleHint(PlatformWindow*) {
  VYR_TRACE();
  // Without a hint the count is 0 and the next button does nothing.
  const int32_t pages = Oracle.Hint != nullptr ? Oracle.Hint->pageCount : 0;
  switch (OracleButtonAt()) {
    case OracleLast:
      // The page number is not changed here; turning back and turning forward each have a state of
      // their own.
      if (Oracle.HintPage > 0) OracleGoTo(StateUtilityOracleDisplayLastPage);
      break;
    case OracleNext:
      if (Oracle.HintPage < pages - 1) OracleGoTo(StateUtilityOracleDisplayNextPage);
      break;
    case OracleDone:
      OracleGoTo(StateUtilityOracle);
      break;
    case OracleNone:
      break;
  }
}

void MouseButtonDownAsleep(PlatformWindow*) {
  VYR_TRACE();
  // Set before the dungeon state is entered; the sound of sleeping is stopped even though the
  // state changes at once.
  World.WakingCountdown = WakingTicks;
  if (GameModule != nullptr) MakeSoundStop(GameModule->audioParty[AudioSleep], -1, false);
  ChangeProgState(StateInDungeon);
}

// Each of the three pause handlers returns to the state its pause belongs to: dungeon, character
// sheet or sleep.
void MouseButtonDownPauseDungeon(PlatformWindow*) {
  VYR_TRACE();
  ChangeProgState(StateInDungeon);
}

void MouseButtonDownPauseCharacter(PlatformWindow*) {
  VYR_TRACE();
  ChangeProgState(StateInCharacter);
}

void MouseButtonDownPauseSleep(PlatformWindow*) {
  VYR_TRACE();
  ChangeProgState(StateSleep);
}

// A screen with buttons leaves by the first button under the pointer and
// ignores clicks beside them; one without buttons leaves on any click.
void MouseLButtonDownInfoScreen(PlatformWindow*) {
  VYR_TRACE();
  const ItemRecord* item = World.InfoScreenItem;
  // Without an item or its data there is no screen to leave.
  if (item == nullptr || item->data == nullptr) return;
  const WallItemData& screen = *item->Wall();
  bool buttons = false;
  // Slot 0 is the time-out's; the buttons are 1 to 7.
  for (int32_t button = 1; button < WallActionSlotCount; ++button) {
    BitmapDefinition* bitmap = BitmapNumbered(screen.buttonBitmaps[button]);
    // A button whose bitmap cannot be found does not count, so a screen with only such buttons
    // leaves on any click.
    if (bitmap == nullptr) continue;
    // Noted before the hit test, so that a click beside the buttons is not taken for one on a
    // screen without any.
    buttons = true;
    if (OverBitmap(bitmap)) {
      // The lowest-numbered button wins where pictures overlap.
      LeaveInfoScreen(button);
      return;
    }
  }
  // Slot 0 gives a plain click the same outcome as the time-out.
  if (!buttons) LeaveInfoScreen(0);
}

void MouseLButtonDownEndOfGame(PlatformWindow*) {
  VYR_TRACE();
  if (GameModule == nullptr) return;
  const int32_t left = ScreenLayout.GameArea.x + 211, right = ScreenLayout.GameArea.x + 427;
  const int32_t y = ScreenLayout.GameArea.y;
  const bool saved = GameModule->loadedFromSave != 0;
  // One hint of any of the three kinds is enough.
  const bool hints = GameModule->creatureHintCount + GameModule->locationHintCount +
                         GameModule->objectHintCount >
                     0;
  if (PointerIn(left, y + 288, right, y + 312)) {
    // The oracle opens from here only for a game loaded from a save and a module with hints;
    // otherwise the line is dead.
    if (!saved || !hints) return;
    Oracle.ReturnState = StateEndOfGame2;
    FadeToState(StateUtilityOracleInit2);
  } else if (PointerIn(left, y + 328, right, y + 352)) {
    if (!saved) return;
    // Only a saved game that is there fades to its loading; the notice that
    // it is missing follows the end screen at once.
    if (Shell.SaveFilePath != nullptr && FileExists(Shell.SaveFilePath)) {
      FadeToState(StateLoadingInit);
    } else {
      ChangeProgState(StateCantResumeEnd);
    }
  } else if (PointerIn(left, y + 368, right, y + 392)) {
    ChangeProgState(StateQuitCredits);
  }
}

void MouseButtonDownHallOfFameChanged(PlatformWindow*) {
  VYR_TRACE();
  // An empty hall is skipped and the credits follow directly.
  FadeToState(HallOfFameEmpty() ? StateEOGCreditsInit : StateEOGHallOfFameInit);
}

void MouseButtonDownHallOfFame(PlatformWindow*) {
  VYR_TRACE();
  FadeToState(StateEOGCreditsInit);
}

void MouseLButtonDownEndCredits(PlatformWindow*) {
  VYR_TRACE();
  ChangeProgState(StateEndOfGame2Init);
}

void MouseLButtonDownQuitCredits(PlatformWindow*) {
  VYR_TRACE();
  // Leaves by posting a close message to the main window, so nothing is shut down inside this
  // handler.
  if (Shell.MainWindow != nullptr) {
    Shell.MainWindow->PostMessage(PlatformMessage{PlatformMsgClose, 0, 0, 0});
  }
}

void MouseButtonDownStats(PlatformWindow*) {
  VYR_TRACE();
  FadeToState(StateStatsDeInit);
}

// --- Releases -----------------------------------------------------------------

void MouseLButtonUpCompileResults(PlatformWindow*) {
  VYR_TRACE();
  if (Released(MenuButtonSingle, MenuPlacementCentred)) FadeToState(StateEntranceInitInit);
}

void MouseLButtonUpMenu(PlatformWindow*) {
  VYR_TRACE();
  if (Released(MenuButtonLeft, MenuPlacementView)) {
    // The slots are read anew before they are compared and shown.
    FindDungeonSaves();
    for (int32_t slot = 0; slot < SaveSlotCount; ++slot) {
      const char* path = Discovery.SaveSlotPaths[slot];
      // Preselects the slot whose path is that of the current save file; if none matches, the
      // earlier selection stays.
      if (path != nullptr && Shell.SaveFilePath != nullptr && strcmp(path, Shell.SaveFilePath) == 0) {
        Discovery.SelectedSaveSlot = slot;
      }
    }
    // Called even if the selection did not change, because it also refills the typed name from the
    // slot's label.
    SelectSaveSlot(Discovery.SelectedSaveSlot);
    ChangeProgState(StateSavingDisplay);
  } else if (Released(MenuButtonRight, MenuPlacementView)) {
    ChangeProgState(StateQuitCredits);
  } else if (Released(MenuButtonUpper, MenuPlacementView)) {
    BackToPlay();
  }
}

void MouseLButtonUpTryToResumeDisplay(PlatformWindow*) {
  VYR_TRACE();
  if (Released(MenuButtonLeft, MenuPlacementCentred)) {
    TakeSelectedSlot();
    FadeToState(StateLoadingInit);
  } else if (Released(MenuButtonRight, MenuPlacementCentred)) {
    FadeToState(StateEntrace);
  }
}

void MouseLButtonUpResume(PlatformWindow*) {
  VYR_TRACE();
  if (!Released(MenuButtonSingle, MenuPlacementCentred)) return;
  StopEntranceMusic();
  FadeToState(StateInDungeon);
}

void MouseLButtonUpSavingDisplay(PlatformWindow*) {
  VYR_TRACE();
  if (Released(MenuButtonLeft, MenuPlacementView)) {
    // The answer can be dropped: false means that nothing was saved, and the screen simply stays.
    SaveNameAccept();
  } else if (Released(MenuButtonRight, MenuPlacementView)) {
    ChangeProgState(StateMenu);
  }
}

void MouseLButtonUpSaved(PlatformWindow*) {
  VYR_TRACE();
  if (Released(MenuButtonSingle, MenuPlacementView)) BackToPlay();
}

void MouseLButtonUpCantResume(PlatformWindow*) {
  VYR_TRACE();
  if (Released(MenuButtonSingle, MenuPlacementCentred)) FadeToState(StateEntrace);
}

void MouseLButtonUpCantResumeEnd(PlatformWindow*) {
  VYR_TRACE();
  if (!Released(MenuButtonSingle, MenuPlacementCentred)) return;
  FadeToState(HallOfFameEmpty() ? StateEOGCreditsInit : StateEOGHallOfFameInit);
}

void MouseLButtonUpGetModule(PlatformWindow*) {
  VYR_TRACE();
  // Asked again because the keys can move the selection between press and release, and the page
  // keys may stop on an entry that is not selectable.
  if (Released(MenuButtonSingle, MenuPlacementCentred) && SelectedItemSelectable()) {
    ChooseSelectedModule();
  }
}

void MouseLButtonUpPlaybackResume(PlatformWindow*) {
  VYR_TRACE();
  if (Released(MenuButtonSingle, MenuPlacementCentred)) PlaybackStart();
}

void MouseLButtonUpSound(PlatformWindow*) {
  VYR_TRACE();
  if (Released(MenuButtonSingle, MenuPlacementView)) ChangeProgState(StateInCharacter);
}

void MouseLButtonUpOracleDisplay(PlatformWindow*) {
  VYR_TRACE();
  if (Released(MenuButtonLeft, MenuPlacementCentred)) {
    TakeSelectedSlot();
    ChangeProgState(StateUtilityOracleInit2);
  } else if (Released(MenuButtonRight, MenuPlacementCentred)) {
    FadeToState(StateUtility);
  }
}

void MouseLButtonUpMakeNewList(PlatformWindow*) {
  VYR_TRACE();
  if (Released(MenuButtonLeft, MenuPlacementCentred) && SelectedItemSelectable()) {
    // Taken before the menu items are freed. The list index serves as the champion's row from here
    // on, and BackToPartyList turns it back into the selection.
    PartyMakerRow = MenuList.MenuSelection;
    Mouse.ExaminePressed = false;
    // Only the menu items go; the portraits and save files stay loaded for the edit screen.
    FreeSaveMenuItems();
    FadeToState(StateUtilityMakeNewEdit);
  } else if (Released(MenuButtonRight, MenuPlacementCentred)) {
    // Leaving the party maker gives up all three: portraits, save files and menu items.
    FreeSavePortraits();
    FreeSaveFiles();
    FreeSaveMenuItems();
    FadeToState(StateUtility);
  }
}

void MouseLButtonUpMakeNewEdit(PlatformWindow*) {
  VYR_TRACE();
  const int32_t button = MenuList.PressedMenuButton;
  // These buttons lie in the party editor and not at a menu placement, so Released cannot be used;
  // the release must still be over the armed button.
  if (button == 0 || PartyMakerButtonAt() != button) return;
  switch (button) {
    case 1:
      AddOrRemoveViewed();
      break;
    case 2:
      // The party is built from the slots before the dungeon state begins. StartArmed has made
      // sure that at least the first slot is filled.
      InitMakeNewGameFromPartySlots();
      ChangeProgState(StateInDungeon);
      break;
    case 3:
      FadeToState(StateUtilityEdit);
      break;
    case 4:
      BackToPartyList();
      break;
    default:
      break;
  }
}

void MouseLButtonUpEdit(PlatformWindow*) {
  VYR_TRACE();
  if (Released(MenuButtonLeft, MenuPlacementCentred)) {
    // The files are looked up before the fade, so the list is there when its screen appears; the
    // colour sets below work the same way.
    FindPortFiles();
    FadeToState(StateUtilityEditLoadPort);
  } else if (Released(MenuButtonRight, MenuPlacementCentred)) {
    FindColsFiles();
    FadeToState(StateUtilityEditLoadCols);
  } else if (Released(MenuButtonUpper, MenuPlacementCentred)) {
    FadeToState(StateUtilityMakeNewEdit);
  }
}

void MouseLButtonUpEditLoadPort(PlatformWindow*) {
  VYR_TRACE();
  if (Released(MenuButtonLeft, MenuPlacementCentred) && SelectedItemSelectable()) {
    // Frees the list of files itself, so only the other button has to call FreePortFiles.
    LoadSelectedPortrait();
    ChangeProgState(StateUtilityEdit);
  } else if (Released(MenuButtonRight, MenuPlacementCentred)) {
    FreePortFiles();
    ChangeProgState(StateUtilityEdit);
  }
}

void MouseLButtonUpEditLoadCols(PlatformWindow*) {
  VYR_TRACE();
  if (Released(MenuButtonLeft, MenuPlacementCentred) && SelectedItemSelectable()) {
    LoadSelectedColours();
    ChangeProgState(StateUtilityEdit);
  } else if (Released(MenuButtonRight, MenuPlacementCentred)) {
    // As with the portraits, leaving without a choice must free the list here, while
    // LoadSelectedColours frees it after a choice.
    FreeColsFiles();
    ChangeProgState(StateUtilityEdit);
  }
}
