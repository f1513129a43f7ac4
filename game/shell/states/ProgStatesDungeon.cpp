// The states of play in the dungeon: the tick clock, the play time, and the
// screens of the view, the character sheet, sleep, the pauses, the altar,
// the pit, eating and drinking, the endings and the information screens.
#include "game/shell/states/ProgStatesDungeon.h"

#include "game/actions/ActionEnding.h"
#include "game/media/MediaGlobals.h"
#include "game/media/VyrFont.h"
#include "game/media/VyrMediaGraphics.h"
#include "game/media/VyrMediaMessages.h"
#include "game/media/VyrMediaSound.h"
#include "game/media/view/VyrMediaView.h"
#include "game/shell/states/ProgState.h"
#include "game/shell/states/ProgStates.h"
#include "game/shell/panels/ShellCharacterSheet.h"
#include "game/shell/ShellConfig.h"
#include "game/shell/screens/ShellEndings.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/screens/ShellMenuScreens.h"
#include "game/shell/panels/ShellPanelDrawing.h"
#include "game/shell/panels/ShellPanels.h"
#include "game/shell/input/ShellPointer.h"
#include "game/shell/screens/ShellScreenViews.h"
#include "game/world/party/WorldRoster.h"
#include "game/world/WorldState.h"
#include "game/world/WorldTick.h"
#include "game/world/WorldTimeStep.h"
#include "game/world/triggers/WorldTriggers.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilFormat.h"
#include "support/utilTrace.h"

// Runs one frame of whichever state of play is current. A typical frame advances the time in
// DungeonClock, updates the playing sounds, redraws the back buffer if Shell.RedrawRequested is
// set, and draws the pointer last. The dungeon, sheet and sleep states step the world, the altar
// and pit states add play time only, and the pauses add neither. Screens of limited length measure
// themselves by Shell.StateTimer. The information screen passes through an init, a showing and an
// exit state, which hand the chosen exit on in DungeonClock.
VYR_TRACE_MODULE("ProgStatesDungeon")

int32_t ConsumeAnimationStep = 0;
DungeonClockValues DungeonClock;

namespace {

constexpr int32_t FrameRateColour = 44;
constexpr uint32_t PitFallMilliseconds = 1000;
constexpr uint32_t EatingMilliseconds = 800;
constexpr uint32_t ConsumeStepMilliseconds = 100;
constexpr int32_t FadeFull = 255;
constexpr uint8_t OperationActivate = 1;

void ClearScreen() { FillBackBuffer(BlackColour); }

bool GameHasParty() { return GameModule != nullptr && GameModule->party.hasLeader != 0; }

// The frame's share of the world's time; true when a move has just ended.
bool StepTime(TickingState state) {
  return StepDungeonTime(DungeonClock, state, Shell.FrameClock, Shell.FrameDelta);
}

// The frame's play time in the states that do not tick.
void StepPlayTimeOnly() { StepPlayTime(DungeonClock, Shell.FrameDelta, false); }

// The panels beside the view; the party panel shows the member given.
void DrawSidePanels(CharacterRecord* member) {
  DrawArrowsView();
  DrawHandsView();
  DrawSpellsView();
  DrawPartyView(member);
}

void MaskSidePanels() {
  MaskArrows();
  MaskHands();
  MaskSpells();
}

// The screens that stand still: the background with the state's text, the
// message lines (unless asleep), the panels with the state's box over
// them, all masked.
void DrawStillScreen(void (*text)(), bool messages, void (*box)(), CharacterRecord* member) {
  ClearScreen();
  DrawBackgroundView();
  if (text != nullptr) text();
  if (messages) DrawMessageQueue();
  DrawSidePanels(member);
  if (box != nullptr) box();
  MaskSidePanels();
}

// The view with a full-screen animation over it: the altar and the endings.
void DrawAnimatedViewScreen(void (*animation)()) {
  ClearScreen();
  DrawBackgroundView();
  DrawDungeonView();
  animation();
  DrawMessageQueue();
  DrawSidePanels(nullptr);
}

void DrawFrameRate() {
  VyrMediaGraphics* graphics = PanelGraphics();
  if (!GameSettings.frameRate || graphics == nullptr) return;
  const std::string text = utilFormat("FRAME RATE: %d FPS", Shell.FramesPerSecond);
  DrawText(Media.GameFont, graphics->BackBuffer, text.c_str(), graphics->screenWidth / 2, 0,
           FrameRateColour, 0, FontAlignCentre);
}

// The sheet member eats or drinks what is in the mouse hand; the sheet
// comes back unless the meal led elsewhere.
void ConsumeHandItem(int32_t state) {
  VYR_TRACE(state);
  ConsumeMouseItem(Shell.SheetMember);
  if (Shell.CurrentProgState == state) ChangeProgState(StateInCharacter);
}

// ConsumeHandItem has usually moved on to StateInCharacter by now, so that state counts as the
// sheet still being up. If the meal led to another state, nothing is drawn here and that state
// draws its own screen.
void DrawSheetAfterMeal(int32_t state) {
  UpdatePlayingQueue();
  if (Shell.CurrentProgState == state || Shell.CurrentProgState == StateInCharacter) {
    DrawSheetScreen(true);
  }
}

// Null when no item is set or the item has no data. The showing state then returns at once, and
// the exit state neither fades nor runs an action.
const WallItemData* InfoScreenData() {
  const ItemRecord* item = World.InfoScreenItem;
  return item != nullptr && item->data != nullptr ? item->Wall() : nullptr;
}

uint32_t TicksToMilliseconds(int32_t ticks) {
  // Zero and negative counts give 0; without the test, a negative count would turn into a huge
  // unsigned time.
  return ticks > 0 ? static_cast<uint32_t>(ticks) * TickMilliseconds : 0;
}

void InfoScreenPointer(const WallItemData& screen) {
  if (screen.showMouse == 0) return;
  Shell.RedrawRequested = true;
  DrawMousePointer();
}

}  // namespace

void ForceTick() {
  VYR_TRACE();
  MakeTickDue(DungeonClock);
}

void LeaveInfoScreen(int32_t exit) {
  VYR_TRACE(exit);
  // The exit state measures its fade from this moment, so the timer has to start again here. The
  // exit number is kept because its action runs only after the fade.
  Shell.StateTimer = 0;
  DungeonClock.InfoScreenExit = exit;
  ChangeProgState(StateInfoScreenExit);
}

void DrawDungeonScreen() {
  VYR_TRACE();
  ClearScreen();
  DrawBackgroundView();
  DrawDungeonView();
  DrawMessageQueue();
  DrawSidePanels(nullptr);
  DrawItemText();
}

void DrawSheetScreen(bool withItemText) {
  VYR_TRACE(withItemText);
  ClearScreen();
  DrawBackgroundView();
  DrawCharacterView(Shell.SheetMember);
  DrawMessageQueue();
  DrawSidePanels(Shell.SheetMember);
  if (withItemText) DrawItemText();
  // The ordinary sheet masks the arrows only; the mirror and reincarnation states mask the hands
  // and spells themselves after this call.
  MaskArrows();
}

void ProgStateInDungeon() {
  VYR_TRACE();
  const bool moveEnded = StepTime(TickingState::Dungeon);
  UpdatePlayingQueue();
  // A finished move needs only the arrows refreshed. When a full redraw is due this is skipped,
  // since DrawDungeonScreen draws the arrows with the other side panels.
  if (moveEnded && !Shell.RedrawRequested) DrawArrowsView();
  if (Shell.RedrawRequested) {
    DrawDungeonScreen();
    DrawFrameRate();
  }
  DrawMouseInGame();
}

void ProgStateInCharacter() {
  VYR_TRACE();
  StepTime(TickingState::CharacterSheet);
  UpdatePlayingQueue();
  // The time step can end in another state. Drawing the sheet after that would paint over the
  // screen of the new state.
  if (Shell.CurrentProgState != StateInCharacter) return;
  // Without a module or a leader the sheet gives way to the view before Shell.SheetMember is
  // drawn.
  if (!GameHasParty()) {
    ChangeProgState(StateInDungeon);
    return;
  }
  if (Shell.RedrawRequested) DrawSheetScreen(true);
  DrawMouseInGame();
}

void ProgStateInMirror() {
  VYR_TRACE();
  UpdatePlayingQueue();
  if (Shell.RedrawRequested) {
    DrawSheetScreen(true);
    MaskHands();
    MaskSpells();
  }
  DrawMouseInGame();
}

void ProgStateInReincarnate() {
  VYR_TRACE();
  UpdatePlayingQueue();
  if (Shell.RedrawRequested) {
    DrawSheetScreen(false);
    MaskHands();
    MaskSpells();
  }
  DrawMouseInGame();
}

void ProgStateSleep() {
  VYR_TRACE();
  StepTime(TickingState::Sleep);
  UpdatePlayingQueue();
  if (Shell.RedrawRequested) DrawStillScreen(DrawSleepText, false, nullptr, Shell.SheetMember);
  DrawMousePointer();
}

void ProgStateSound() {
  VYR_TRACE();
  UpdatePlayingQueue();
  if (Shell.RedrawRequested) DrawStillScreen(nullptr, true, DrawMenuSound, Shell.SheetMember);
  DrawMousePointer();
}

// No time is stepped in this handler, so frames spent in the pause add nothing to the world's time
// or the play time.
void ProgStatePauseDungeon() {
  VYR_TRACE();
  if (Shell.RedrawRequested) DrawStillScreen(DrawPausedText, true, nullptr, nullptr);
  DrawMousePointer();
}

void ProgStatePauseCharacter() {
  VYR_TRACE();
  if (Shell.RedrawRequested) DrawStillScreen(DrawPausedText, true, nullptr, Shell.SheetMember);
  DrawMousePointer();
}

// A pause during sleep looks the same as one on the sheet, with the party panel showing the sheet
// member.
void ProgStatePauseSleep() { ProgStatePauseCharacter(); }

void ProgStateDUAltarLightning() {
  VYR_TRACE();
  StepPlayTimeOnly();
  UpdatePlayingQueue();
  // Drawn without looking at RedrawRequested, because the animation needs a new picture each
  // frame. The explosion and the two endings work the same way.
  DrawAnimatedViewScreen(DrawAltarLightningView);
}

void ProgStateDUAltarExplode() {
  VYR_TRACE();
  StepPlayTimeOnly();
  UpdatePlayingQueue();
  DrawAnimatedViewScreen(DrawAltarExplodeView);
}

void ProgStateFallDownPit() {
  VYR_TRACE();
  StepPlayTimeOnly();
  UpdatePlayingQueue();
  DrawDungeonScreen();
  // The view is drawn first, so this frame still shows the place above the pit. At 1000 ms the
  // fall is still waiting; at 1001 ms it happens.
  if (Shell.StateTimer > PitFallMilliseconds) FallDownPit();
}

void ProgStateConsumeFood() {
  VYR_TRACE();
  // At 250 ms the step is 2 and at 800 ms it is 8. Past 800 ms the food is consumed and the step
  // goes back to 0 before the sheet is drawn, so the finished sheet shows no animation.
  ConsumeAnimationStep = static_cast<int32_t>(Shell.StateTimer / ConsumeStepMilliseconds);
  if (Shell.StateTimer > EatingMilliseconds) {
    ConsumeHandItem(StateConsumeFood);
    ConsumeAnimationStep = 0;
  }
  DrawSheetAfterMeal(StateConsumeFood);
}

void ProgStateConsumeWater() {
  VYR_TRACE();
  // Drinking has no waiting time: the item is consumed in the first frame of the state.
  ConsumeHandItem(StateConsumeWater);
  DrawSheetAfterMeal(StateConsumeWater);
}

void ProgStateEndGameFuseUmbrak() {
  VYR_TRACE();
  DrawAnimatedViewScreen(DrawUmbrakView);
}

void ProgStateEndGameEscape() {
  VYR_TRACE();
  DrawAnimatedViewScreen(DrawEscapeView);
}

void ProgStateInfoScreenInit() {
  VYR_TRACE();
  Shell.StateTimer = 0;
  // Only the low 16 bits of the tick count are kept, so a count of 40000 is stored as -25536. Use
  // it as a phase, not as a time.
  Shell.InfoScreenPhase = static_cast<int16_t>(Shell.LastFrameClock / TickMilliseconds);
  ChangeProgState(StateInfoScreen);
}

void ProgStateInfoScreen() {
  VYR_TRACE();
  UpdatePlayingQueue();
  const WallItemData* screen = InfoScreenData();
  if (screen == nullptr) {
    ChangeProgState(World.InfoScreenReturnState);
    return;
  }
  const uint32_t fadeIn = TicksToMilliseconds(screen->fadeIn);
  int32_t fade = 0;
  if (Shell.StateTimer < fadeIn) {
    // Falls from 255 to 0 as the picture appears: with a fadeIn of 600 ms and the timer at 150,
    // 255 * 450 / 600 gives 191. The product is taken in 64 bits so that a long fade cannot
    // overflow it, and a fadeIn of 0 never reaches the division.
    fade = static_cast<int32_t>((uint64_t{FadeFull} * (fadeIn - Shell.StateTimer)) / fadeIn);
  }
  DrawInfoScreenView(static_cast<int16_t>(fade));
  InfoScreenPointer(*screen);
  // A timeout of -1 keeps the screen up until something else leaves it; a timeout of 0 ends it as
  // soon as the timer is past 0 ms.
  if (screen->timeout != -1 && Shell.StateTimer > TicksToMilliseconds(screen->timeout)) {
    LeaveInfoScreen(0);
  }
}

void ProgStateInfoScreenExit() {
  VYR_TRACE();
  UpdatePlayingQueue();
  const WallItemData* screen = InfoScreenData();
  const uint32_t fadeOut = screen != nullptr ? TicksToMilliseconds(screen->fadeOut) : 0;
  // With no screen fadeOut is 0, and an unsigned timer is never below 0. This test therefore
  // guards both the division and the use of the screen pointer below. At 150 of 600 ms the fade is
  // 63.
  if (Shell.StateTimer < fadeOut) {
    DrawInfoScreenView(static_cast<int16_t>(uint64_t{Shell.StateTimer} * FadeFull / fadeOut));
    InfoScreenPointer(*screen);
    return;
  }
  // The return state is set before the action is triggered, so if the action changes the state
  // itself, its choice stands.
  ChangeProgState(World.InfoScreenReturnState);
  const int32_t exit = DungeonClock.InfoScreenExit;
  // The exit number indexes the screen's actions, so one outside the slots is dropped. A slot
  // holding -1 has no action.
  if (screen == nullptr || exit < 0 || exit >= WallActionSlotCount) return;
  if (screen->actions[exit] != -1) {
    TriggerAction(World.InfoScreenItem->number, World.InfoScreenSource, OperationActivate, exit);
  }
}
