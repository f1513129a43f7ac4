/*
 * Decides what a key press does in each program state. FindKeyHandler looks the state up in one
 * table, and the handler found there acts on the key, mostly by changing to another state, often
 * after a fade. The handlers keep no data of their own: the open sheet is in Shell, typed text in
 * Keyboard and Roster, and the selected rows and slots in MenuList and Discovery. In the dungeon
 * and on the character sheet the first matching test takes the key, so the order of the tests
 * decides between keys bound twice.
 */
#include "game/shell/input/ShellKeyHandlers.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "game/actions/ActionRemaining.h"
#include "game/media/VyrFont.h"
#include "game/media/VyrMediaGraphics.h"
#include "game/media/VyrMediaMessages.h"
#include "game/media/VyrMediaSound.h"
#include "game/shell/states/ProgState.h"
#include "game/shell/states/ProgStates.h"
#include "game/shell/states/ProgStatesIntro.h"
#include "game/shell/ShellConfig.h"
#include "game/shell/ShellCrashReport.h"
#include "game/shell/load/ShellDiscovery.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/input/ShellKeyboard.h"
#include "game/shell/screens/ShellMenuList.h"
#include "game/shell/input/ShellMouse.h"
#include "game/shell/screens/ShellPartyMaker.h"
#include "game/shell/recording/ShellRecording.h"
#include "game/world/InputQueue.h"
#include "game/world/party/PartyMembers.h"
#include "game/world/WorldDamage.h"
#include "game/world/WorldHost.h"
#include "game/world/party/WorldRoster.h"
#include "game/world/party/WorldSpells.h"
#include "game/world/WorldState.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "platform/PlatformWindow.h"
#include "support/utilMemory.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellKeyHandlers")

const char* const CheatPhrase = "STONE AND SHADOW BOW BEFORE THEE";

namespace {

// Milliseconds by which Up and Down shift the stats screen's timer.
constexpr uint32_t statsScrollUpMs = 400;
constexpr uint32_t statsScrollDownMs = 300;
// An edited champion's cell holds the portrait at x 0 to 63 and the colour set directly to its
// right, from x 64 on. Both loaders rely on this layout.
constexpr int32_t portraitWidth = 64;
constexpr int32_t portraitHeight = 58;
constexpr int32_t colourSetWidth = 48;
constexpr int32_t colourSetHeight = 50;
const char* const cheatMessage = "CHEAT MODE ACTIVE";

// Looked up on every call, so a changed setting counts from the next key. A binding is one byte,
// so a key code above 255 matches none.
uint8_t Binding(KeyBinding binding) { return GameSettings.keys[binding]; }

bool Ctrl() { return Keyboard.CtrlDown; }

// A letter or blank types itself; the other characters listed are typed
// by the keys whose codes they are.
bool Typeable(uint32_t key, const char* punctuation) {
  if ((key >= KeyLetterA && key <= KeyLetterZ) || key == KeySpace) return true;
  // Zero must be ruled out first: strchr also finds the null that ends the string, so key 0 would
  // pass as punctuation.
  return key != 0 && key < 128 && strchr(punctuation, static_cast<int>(key)) != nullptr;
}

void Fade() { FadeToBlack(); }

// The fade comes before the state change, so it is the old state's screen that goes dark.
void FadeTo(int32_t state) {
  Fade();
  ChangeProgState(state);
}

// The member of a party slot with health left; null otherwise.
CharacterRecord* LivingMember(int32_t slot) {
  PartyRecord* party = Party();
  // Out-of-range slots give null like empty ones, so callers need no range check of their own.
  if (party == nullptr || slot < 0 || slot >= PartySlotCount) return nullptr;
  CharacterRecord* member = party->members[slot];
  return member != nullptr && member->health > 0 ? member : nullptr;
}

// Gives -1 for a member who is in no slot. KeyPressInCharacter adds 1 to the result, so its search
// then starts at slot 0.
int32_t SlotOf(const CharacterRecord* member) {
  PartyRecord* party = Party();
  for (int32_t slot = 0; party != nullptr && slot < PartySlotCount; ++slot) {
    if (party->members[slot] == member) return slot;
  }
  return -1;
}

// The index of the binding among `count` consecutive ones from `first`; -1.
int32_t BindingIndex(uint32_t key, KeyBinding first, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    // Works only while the bindings of a group stay next to each other in the KeyBinding enum. If
    // two of them share a key, the lower index wins.
    if (key == Binding(static_cast<KeyBinding>(first + i))) return i;
  }
  return -1;
}

// The movement keys: a cursor key or its binding queues the move.
bool Movement(uint32_t key) {
  static const struct {
    uint32_t cursor;  // 0: none
    KeyBinding binding;
    int32_t move;
  } moves[] = {
      {KeyUp, KeyStepForward, MoveForward}, {KeyDown, KeyStepBackward, MoveBackward},
      {KeyLeft, KeyTurnLeft, MoveTurnLeft}, {KeyRight, KeyTurnRight, MoveTurnRight},
      {0, KeyStepLeft, MoveLeft},           {0, KeyStepRight, MoveRight},
  };
  for (const auto& move : moves) {
    // The sidesteps have no cursor key. Without the test for 0, a key code of 0 would count as a
    // step to the left.
    if ((move.cursor != 0 && key == move.cursor) || key == Binding(move.binding)) {
      ArrowKeyPressed(move.move);
      return true;
    }
  }
  return false;
}

// The rune-caster keys, the rune keys, delete and cast.
void RuneKeys(uint32_t key) {
  PartyRecord* party = Party();
  if (party == nullptr) return;
  const int32_t casterSlot = BindingIndex(key, KeyRuneChar1, PartySlotCount);
  if (casterSlot >= 0) {
    // The key of a dead or missing member leaves the caster as it was, but is still used up and
    // not tried as a rune key.
    if (CharacterRecord* member = LivingMember(casterSlot)) party->caster = member;
    return;
  }
  const int32_t rune = BindingIndex(key, KeyRune1, 6);
  if (rune >= 0) {
    // BindingIndex counts from 0 and AddRune is given 1 to 6, so the key bound to KeyRune1 adds
    // rune 1.
    AddRune(party->caster, rune + 1);
  } else if (key == Binding(KeyRuneDelete)) {
    RemoveRune(party->caster);
  } else if (key == Binding(KeyRuneCast)) {
    CastSpell(party->caster);
  }
}

// The first member with health left from the party slot on; null for none.
CharacterRecord* NextLivingMember(int32_t from) {
  // The search does not wrap round. Null after the last slot is what tells KeyPressInCharacter to
  // close the sheet instead of starting over.
  for (int32_t slot = std::max(from, 0); slot < PartySlotCount; ++slot) {
    if (CharacterRecord* member = LivingMember(slot)) return member;
  }
  return nullptr;
}

// Esc pauses (leaving no result text), Ctrl+S saves and Ctrl+Q quits; true
// when the key was one of them.
bool PauseSaveOrQuit(uint32_t key, int32_t pauseState) {
  if (key == KeyEscape) {
    ChangeProgState(pauseState);
    Shell.ResultsText.clear();
  } else if (Ctrl() && key == KeyLetterS) {
    ActionSaveGame();
  } else if (Ctrl() && key == KeyLetterQ) {
    ActionQuitGame();
  } else {
    // Plain S and Q, without Ctrl, come here too and stay free for the caller's bindings.
    return false;
  }
  return true;
}

void ShowSheet(CharacterRecord* member) {
  // Set before the state change, so the character state finds its member when it begins.
  Shell.SheetMember = member;
  ChangeProgState(StateInCharacter);
}

void CloseWindow() {
  if (Shell.MainWindow != nullptr) {
    Shell.MainWindow->PostMessage(PlatformMessage{PlatformMsgClose, 0, 0, 0});
  }
}

// Types into a buffer of underscores: a character appended, or Backspace
// taking the last one back.
void TypeInto(char* buffer, int32_t& typed, int32_t length, uint32_t key, const char* punctuation) {
  // The typed count is also the index of the next free place. With "AB__" and a count of 2, C
  // gives "ABC_" and 3, while Backspace gives "A___" and 1. Backspace at 0 and characters beyond
  // the length are ignored. No terminator is written, so the buffer must already hold its
  // underscores and its ending null.
  if (key == KeyBackspace) {
    if (typed > 0) buffer[--typed] = '_';
  } else if (typed < length && Typeable(key, punctuation)) {
    buffer[typed++] = static_cast<char>(key);
  }
}

// Copies a rectangle at (0, 0) of the selected image file into the edited
// champion's portrait surface at (toX, 0) of its cell.
void LoadSelectedImage(const DiscoveryList<ImageFileEntry>& list, int32_t width, int32_t height,
                       int32_t toX) {
  VYR_TRACE(width, height, toX);
  const int32_t selected = MenuList.MenuSelection;
  const CharacterRecord* member = ImportRowMember(PartyMakerRow);
  VyrMediaGraphics* graphics = Shell.GameGraphics;
  // Without a member, a portrait surface or a valid selection nothing is copied and no error is
  // raised; the callers carry on as after a success.
  if (graphics == nullptr || member == nullptr || member->partyPortrait == nullptr ||
      member->partyPortrait->tile == nullptr || selected < 0 || selected >= list.count ||
      list.entries[selected]->path == nullptr) {
    return;
  }
  MediaSurface* image = nullptr;
  int32_t imageWidth = 0, imageHeight = 0;
  if (graphics->LoadTileFromFile(&image, list.entries[selected]->path, &imageWidth, &imageHeight,
                                 false, false) != MediaTileOk ||
      image == nullptr) {
    // A failed load may still have handed back a surface, which has to be released here.
    if (image != nullptr) graphics->DeleteTile(&image);
    return;
  }
  const TilePointer* portrait = member->partyPortrait;
  auto* target = static_cast<MediaSurface*>(portrait->tile->handle);
  if (target != nullptr) {
    // The portrait may lie anywhere in a larger tile, so its own x and y are added. A colour set,
    // with toX 64, lands 64 pixels right of the portrait's left edge.
    graphics->DrawBlk(image, target, portrait->x + toX, portrait->y, MediaRect{0, 0, width, height},
                      true);
  }
  // The loaded image serves only as the source of the copy and is released even when there was no
  // target to draw on.
  graphics->DeleteTile(&image);
}

// The slot-list screens: Return on a labelled slot.
void SlotListThen(uint32_t key, int32_t state, bool fade) {
  // KeyPressSlotList deals with every key itself; the state changes only when it reports a choice.
  if (!KeyPressSlotList(key)) return;
  if (fade) Fade();
  ChangeProgState(state);
}

// The screens that any key, or Return, leaves for the next state.
template <int32_t State, bool WithFade>
void AnyKeyTo(PlatformWindow*, uint32_t key) {
  VYR_TRACE(key);
  if (WithFade) Fade();
  // State and fade are template arguments so that each pairing becomes a plain function of its
  // own, which the table below can hold as a KeyHandler.
  ChangeProgState(State);
}

// Ignores all keys but Return, then does the same as AnyKeyTo.
template <int32_t State, bool WithFade>
void ReturnTo(PlatformWindow* window, uint32_t key) {
  if (key == KeyReturn) AnyKeyTo<State, WithFade>(window, key);
}

struct KeyEntry {
  int32_t state;
  KeyHandler handler;
};

// Searched from the top, so a state listed twice would use its first entry. A new screen that
// takes keys needs a line here.
const KeyEntry keyHandlers[] = {
    {StateCompileResults, ReturnTo<StateEntranceInitInit, true>},
    {StateEntrace, KeyPressEntrance},
    {StateInDungeon, KeyPressInDungeon},
    {StateInCharacter, KeyPressInCharacter},
    {StateInReincarnate, KeyPressInReincarnate},
    {StateSleep, KeyPressSleep},
    {StateSound, ReturnTo<StateInCharacter, false>},
    {StatePauseDungeon, KeyPressPauseDungeon},
    {StatePauseCharacter, AnyKeyTo<StateInCharacter, false>},
    {StatePauseSleep, AnyKeyTo<StateSleep, false>},
    {StateTryToResumeDisplay, KeyPressTryToResumeDisplay},
    {StateResume, KeyPressResume},
    {StateSavingDisplay, KeyPressSavingDisplay},
    {StateSaved, KeyPressSaved},
    {StateCantResume, ReturnTo<StateEntrace, true>},
    {StateCantResumeEnd, ReturnTo<StateQuitCredits, true>},
    {StateGetModule, KeyPressGetModule},
    {StatePlaybackResume, KeyPressPlaybackResume},
    {StateUtility, KeyPressUtility},
    {StateUtilityDescription, AnyKeyTo<StateUtilityHall, true>},
    {StateUtilityCredits, AnyKeyTo<StateUtility, true>},
    {StateUtilityHall, AnyKeyTo<StateUtilityCredits, true>},
    {StateUtilityOracleDisplay, KeyPressUtilityOracleDisplay},
    {StateUtilityMakeNewDisplayAll, KeyPressUtilityMakeNewDisplayAll},
    {StateUtilityEditLoadPort, KeyPressUtilityEditLoadPort},
    {StateUtilityEditLoadCols, KeyPressUtilityEditLoadCols},
    {StateEndOfGameLose, KeyPressEndOfGameLose},
    {StateEOGHallOfFameChanged, KeyPressEOGHallOfFameChanged},
    {StateEOGHallOfFame, AnyKeyTo<StateEOGCreditsInit, true>},
    {StateEOGCredits, AnyKeyTo<StateEndOfGame2Init, false>},
    {StateQuitCredits, KeyPressQuitCredits},
    {StateStats, KeyPressStats},
};

}  // namespace

// The text is repeated because CheatPhrase is a pointer, and sizeof would give the pointer's size.
// The 1 taken off is the ending null, which leaves 32. Change both texts and CheatPhraseLength
// together.
static_assert(sizeof("STONE AND SHADOW BOW BEFORE THEE") - 1 == CheatPhraseLength);

// Null means that the state has no key handler, so the caller must test the result before calling
// it.
KeyHandler FindKeyHandler(int32_t state) {
  for (const KeyEntry& entry : keyHandlers) {
    if (entry.state == state) return entry.handler;
  }
  return nullptr;
}

// Accepts the name typed for the selected slot and starts the save. It returns false and changes
// nothing when no valid slot is selected or no character has been typed. True means only that the
// saving state was entered, not that a file has been written.
bool SaveNameAccept() {
  VYR_TRACE(Discovery.SelectedSaveSlot, Keyboard.SaveNameTyped);
  const int32_t slot = Discovery.SelectedSaveSlot;
  if (slot < 0 || slot >= SaveSlotCount || Keyboard.SaveNameTyped < 1) return false;
  SetOwnedText(&Shell.SaveFilePath, Discovery.SaveSlotPaths[slot]);
  std::string name = Keyboard.SaveName;
  // The unused rest of the buffer is underscores, so the name ends at the first one: "HALL____"
  // becomes "HALL". A completely filled buffer has none, find gives npos and the whole text is
  // kept.
  name = name.substr(0, name.find('_'));
  if (GameModule != nullptr) {
    if (GameModule->saveDescription != nullptr) {
      // The module owns its description, so the old text is freed before the pointer is
      // overwritten.
      VYR_FREE(GameModule->saveDescription, VyrCategoryModuleText);
    }
    VYR_STRALLOC(GameModule->saveDescription, name.c_str(), VyrCategoryModuleText);
  }
  // Comes last, so the path and the description are in place when saving begins.
  ChangeProgState(StateSavingInit);
  return true;
}

void LoadSelectedPortrait() {
  VYR_TRACE();
  LoadSelectedImage(Discovery.PortraitFileList, portraitWidth, portraitHeight, 0);
  // The list holds the path of the selected file, so it may be freed only after the image was
  // loaded. It is freed even if nothing was copied.
  FreePortFiles();
}

void LoadSelectedColours() {
  VYR_TRACE();
  // Drawn at x 64 of the same cell, so the portrait at its left stays as it is.
  LoadSelectedImage(Discovery.ColourFileList, colourSetWidth, colourSetHeight, portraitWidth);
  FreeColsFiles();
}

void KeyPressInDungeon(PlatformWindow*, uint32_t key) {
  VYR_TRACE(key);
  // Tested before the bindings, so Ctrl+S saves even when S is bound to a move or a rune.
  if (PauseSaveOrQuit(key, StatePauseDungeon)) return;
  if (Ctrl() && key == KeyLetterR) {
    // During playback Ctrl+R does nothing, but the key is still used up and reaches no binding.
    if (!PlaybackActive) HotKeyRecord();
    return;
  }
  if (Movement(key)) return;
  if (key == Binding(KeyViewCycle)) {
    // Opens the sheet of the first living member. Further presses are handled by
    // KeyPressInCharacter, which steps through the others and then returns to the dungeon.
    if (CharacterRecord* member = NextLivingMember(0)) ShowSheet(member);
    return;
  }
  const int32_t sheet = BindingIndex(key, KeyViewChar1, PartySlotCount);
  if (sheet >= 0) {
    if (CharacterRecord* member = LivingMember(sheet)) ShowSheet(member);
    return;
  }
  RuneKeys(key);
}

// Handles the keys of the open character sheet. Movement is not called here, so the cursor keys do
// not move the party while a sheet is open; rune keys work as in the dungeon.
void KeyPressInCharacter(PlatformWindow*, uint32_t key) {
  VYR_TRACE(key);
  if (PauseSaveOrQuit(key, StatePauseCharacter)) return;
  if (key == Binding(KeyViewCycle)) {
    // Starts one slot after the member shown and skips the dead. From slot 1 with slot 2 dead,
    // slot 3 comes next; after the last living member the sheet closes.
    CharacterRecord* next = NextLivingMember(SlotOf(Shell.SheetMember) + 1);
    if (next != nullptr) {
      ShowSheet(next);
    } else {
      ChangeProgState(StateInDungeon);
    }
    return;
  }
  const int32_t sheet = BindingIndex(key, KeyViewChar1, PartySlotCount);
  if (sheet >= 0) {
    CharacterRecord* member = LivingMember(sheet);
    if (member == nullptr) return;
    // The key of the member already shown closes the sheet, so one key both opens and closes it.
    if (member == Shell.SheetMember) {
      ChangeProgState(StateInDungeon);
    } else {
      // The state is already the right one, so only the member changes.
      Shell.SheetMember = member;
    }
    return;
  }
  RuneKeys(key);
}

void KeyPressInReincarnate(PlatformWindow*, uint32_t key) {
  VYR_TRACE(key);
  if (key == KeyReturn) {
    TakeCharacterFromMirror(true, false, 100);
    ChangeProgState(StateInDungeon);
  } else if (key == KeyTab) {
    // Tab only jumps forward to the title; once the typing is there it does nothing. Places
    // skipped in the name stay underscores, and Backspace walks back through them one at a time.
    if (Keyboard.ReincarnationNameTyped < ReincarnationTitleStart) {
      Keyboard.ReincarnationNameTyped = ReincarnationTitleStart;
    }
  } else {
    TypeInto(Roster.ReincarnationName, Keyboard.ReincarnationNameTyped, ReincarnationNameLength,
             key, ",.:;");
  }
}

// Any key ends the pause unless it continues the cheat phrase. The keys so far are compared with
// the start of the phrase, without regard to case: S, T, O keep the game paused, and an X after
// them clears the buffer and resumes. Completing the phrase shows a message and leaves the pause
// on.
void KeyPressPauseDungeon(PlatformWindow*, uint32_t key) {
  VYR_TRACE(key);
  char* buffer = Keyboard.CheatBuffer;
  size_t typed = strlen(buffer);
  if (typed < sizeof(Keyboard.CheatBuffer) - 1) {
    // The key is stored before the comparison, so a wrong first key already counts as a mismatch
    // and resumes the game.
    buffer[typed++] = static_cast<char>(key);
    buffer[typed] = '\0';
  }
  // The phrase ends after its 32 characters: a key more never matches.
  const bool matches = typed <= CheatPhraseLength && strncasecmp(buffer, CheatPhrase, typed) == 0;
  if (!matches) {
    buffer[0] = '\0';
    ChangeProgState(StateInDungeon);
  } else if (typed == CheatPhraseLength) {
    AddMessage(cheatMessage, MessageColourSystem);
  }
}

void KeyPressEntrance(PlatformWindow*, uint32_t key) {
  VYR_TRACE(key);
  if (key == KeyReturn) {
    ChangeProgState(StateEntranceEnterInit);
  } else if (Ctrl() && key == KeyLetterQ) {
    ActionQuitGame();
  }
}

void KeyPressSleep(PlatformWindow*, uint32_t key) {
  VYR_TRACE(key);
  if (key == KeyEscape) {
    ChangeProgState(StatePauseSleep);
    return;
  }
  // Any key but Esc wakes the party: the countdown is set and the sleep sound stopped before the
  // dungeon state takes over.
  World.WakingCountdown = WakingTicks;
  if (GameModule != nullptr) MakeSoundStop(GameModule->audioParty[AudioSleep], -1, false);
  ChangeProgState(StateInDungeon);
}

void KeyPressTryToResumeDisplay(PlatformWindow*, uint32_t key) {
  VYR_TRACE(key);
  SlotListThen(key, StateLoadingInit, true);
}

void KeyPressResume(PlatformWindow*, uint32_t key) {
  VYR_TRACE(key);
  if (key != KeyReturn) return;
  // The music is stopped before the fade begins.
  StopEntranceMusic();
  FadeTo(StateInDungeon);
}

void KeyPressSavingDisplay(PlatformWindow*, uint32_t key) {
  VYR_TRACE(key);
  const int32_t selected = Discovery.SelectedSaveSlot;
  int32_t slot = selected;
  switch (key) {
    case KeyHome:
    case KeyPageUp:
      slot = 0;
      break;
    case KeyEnd:
    case KeyPageDown:
      slot = SaveSlotCount - 1;
      break;
    case KeyUp:
    case KeyPad8:
      // Up and Down stop at the ends of the list and do not wrap round.
      slot = std::max(selected - 1, 0);
      break;
    case KeyDown:
    case KeyPad2:
      slot = std::min(selected + 1, SaveSlotCount - 1);
      break;
    case KeyReturn:
      // The result is not needed: if the name is refused, the screen simply stays open for more
      // typing.
      SaveNameAccept();
      return;
    default:
      // Only keys that are not used for navigation get here. Unlike a champion's name, a save name
      // may contain digits.
      TypeInto(Keyboard.SaveName, Keyboard.SaveNameTyped, SaveNameLength, key, "0123456789),.:;?");
      return;
  }
  // Up on the first slot or Down on the last gives the same slot, and SelectSaveSlot is then not
  // called again.
  if (slot != selected) SelectSaveSlot(slot);
}

void KeyPressSaved(PlatformWindow*, uint32_t key) {
  VYR_TRACE(key);
  if (key != KeyReturn) return;
  // Goes back to the character sheet only if its member still has health; otherwise the dungeon
  // follows.
  const bool sheet = Shell.SheetMember != nullptr && Shell.SheetMember->health > 0;
  ChangeProgState(sheet ? StateInCharacter : StateInDungeon);
}

// Takes the selected row of the module list as the dungeon to play and moves on to the intro. An
// invalid row or an entry without a path returns false and leaves the current path and state
// alone.
bool ChooseSelectedModule() {
  VYR_TRACE(MenuList.MenuSelection);
  const DiscoveryList<ModuleFileEntry>& list = Discovery.ModuleFileList;
  const int32_t selected = MenuList.MenuSelection;
  if (selected < 0 || selected >= list.count || list.entries[selected]->path == nullptr) {
    return false;
  }
  SetOwnedText(&Shell.DungeonFilePath, list.entries[selected]->path);
  SetDungeonFileName(Shell.DungeonFilePath);
  FadeTo(StateIntroContinue);
  return true;
}

void KeyPressGetModule(PlatformWindow*, uint32_t key) {
  VYR_TRACE(key);
  if (KeyPressMenu(key)) ChooseSelectedModule();
}

void KeyPressPlaybackResume(PlatformWindow*, uint32_t key) {
  VYR_TRACE(key);
  if (key == KeyReturn) PlaybackStart();
}

void KeyPressUtility(PlatformWindow*, uint32_t key) { VYR_TRACE(key); }

void KeyPressUtilityOracleDisplay(PlatformWindow*, uint32_t key) {
  VYR_TRACE(key);
  SlotListThen(key, StateUtilityOracleInit2, false);
}

void KeyPressUtilityMakeNewDisplayAll(PlatformWindow*, uint32_t key) {
  VYR_TRACE(key);
  if (!KeyPressMenu(key)) return;
  Mouse.ExaminePressed = false;
  // The chosen row is kept here because LoadSelectedImage later uses it to find the member whose
  // portrait is being edited.
  PartyMakerRow = MenuList.MenuSelection;
  FreeSaveMenuItems();
  FadeTo(StateUtilityMakeNewEdit);
}

void KeyPressUtilityEditLoadPort(PlatformWindow*, uint32_t key) {
  VYR_TRACE(key);
  if (!KeyPressMenu(key)) return;
  // The file is loaded before the fade. The edit screen follows even if the load failed, with the
  // old portrait unchanged.
  LoadSelectedPortrait();
  FadeTo(StateUtilityEdit);
}

void KeyPressUtilityEditLoadCols(PlatformWindow*, uint32_t key) {
  VYR_TRACE(key);
  if (!KeyPressMenu(key)) return;
  LoadSelectedColours();
  FadeTo(StateUtilityEdit);
}

void KeyPressEndOfGameLose(PlatformWindow*, uint32_t key) {
  VYR_TRACE(key);
  if (key == KeyEscape) CloseWindow();
}

void KeyPressEOGHallOfFameChanged(PlatformWindow*, uint32_t key) {
  VYR_TRACE(key);
  const bool empty =
      GameModule == nullptr || GameModule->highScores[0].score == HighScoreEmptyScore;
  // The first entry of the high scores decides: if it holds the empty score, or there is no
  // module, the hall of fame is skipped and the credits start.
  FadeTo(empty ? StateEOGCreditsInit : StateEOGHallOfFameInit);
}

void KeyPressQuitCredits(PlatformWindow*, uint32_t key) {
  VYR_TRACE(key);
  CloseWindow();
}

void KeyPressStats(PlatformWindow*, uint32_t key) {
  VYR_TRACE(key);
  if (key == KeyUp) {
    // Up and Down shift the state's timer instead of a scroll offset. The steps differ, so one Up
    // and one Down together leave it 100 ms earlier.
    Shell.StateTimer -= statsScrollUpMs;
  } else if (key == KeyDown) {
    Shell.StateTimer += statsScrollDownMs;
  } else if (key == KeyReturn) {
    FadeTo(StateStatsDeInit);
  }
}
