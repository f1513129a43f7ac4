/*
 * Turns window mouse events into clicks for the current program state. A move only stores the
 * clamped pointer; a press or release is recorded, then either queued behind waiting input or
 * passed to its Ex function, which updates the held flags, runs the state's handler and asks for a
 * redraw. ReplayQueuedClick enters at the same Ex functions later, with the stored position put
 * into Mouse. Handlers and menu hit tests read Mouse, so the pointer must be set before a click is
 * dispatched.
 */
#include "game/shell/input/ShellMouse.h"

#include <algorithm>

#include "data/VyrData.h"
#include "game/media/VyrMediaSound.h"
#include "game/shell/states/ProgStates.h"
#include "game/shell/panels/ScreenLayout.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/screens/ShellMenuList.h"
#include "game/shell/screens/ShellMenus.h"
#include "game/shell/panels/ShellModuleSounds.h"
#include "game/shell/recording/ShellRecording.h"
#include "game/world/InputQueue.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellMouse")

MouseValues Mouse;

namespace {

constexpr uint32_t holdToScrollMs = 0;  // the held-button delay starts again
constexpr int32_t marchingOrderWidth = 76;
constexpr int32_t marchingOrderHeight = 60;

// The lower bound is applied last, so it wins if the two bounds ever cross.
int32_t Clamp(int32_t value, int32_t low, int32_t high) {
  return std::max(low, std::min(value, high));
}

// Leaving the marching-order panel drops the member held there.
void DropMemberOutsidePanel() {
  if (GameModule == nullptr) return;
  PartyRecord& party = GameModule->party;
  if (party.positionChangeMember == nullptr) return;
  const ScreenPoint panel = ScreenLayout.MarchingOrder;
  // The left and top edges count as inside, the right and bottom do not: a panel at x 500 holds
  // 500 to 575.
  const bool inside = Mouse.PointerX >= panel.x && Mouse.PointerX < panel.x + marchingOrderWidth &&
                      Mouse.PointerY >= panel.y && Mouse.PointerY < panel.y + marchingOrderHeight;
  if (!inside) party.positionChangeMember = nullptr;
}

// A button event: queued behind waiting moves, else dispatched at once.
int32_t ButtonEvent(PlatformWindow* window, InputKind kind,
                    int32_t (*dispatch)(PlatformWindow*, int32_t, int32_t), int32_t x, int32_t y) {
  if (InputQueueHoldsEntries()) {
    // The clamped pointer is stored instead of x and y, because the pointer may have moved on by
    // the time the click is replayed.
    InputQueueAppend(kind, Mouse.PointerX, Mouse.PointerY);
    return 0;
  }
  return dispatch(window, x, y);
}

// The state is looked up when the click runs, so a queued click goes to the state that is current
// at its replay. A state without a handler ignores it.
void RunClickHandler(MouseEvent event, PlatformWindow* window) {
  if (ClickHandler handler = FindClickHandler(event, Shell.CurrentProgState)) handler(window);
}

}  // namespace

int32_t OnMouseMove(PlatformWindow*, int32_t x, int32_t y) {
  VYR_TRACE(x, y);
  const ScreenPoint area = ScreenLayout.GameArea;
  // The last pixel is one less than the width: an area at x 0 that is 640 wide gives 0 to 639.
  Mouse.PointerX = Clamp(x, area.x, area.x + GameAreaWidth - 1);
  Mouse.PointerY = Clamp(y, area.y, area.y + GameAreaHeight - 1);
  RecordMouseMove();
  if (Shell.CurrentProgState == StateInDungeon || Shell.CurrentProgState == StateInCharacter) {
    DropMemberOutsidePanel();
  }
  return 0;
}

int32_t OnLMouseButtonDown(PlatformWindow* window, int32_t x, int32_t y) {
  VYR_TRACE(x, y);
  // Recording happens on arrival, before the choice between queue and dispatch. A replay enters at
  // the Ex functions, so a click is not recorded twice.
  RecordLButtonDown();
  return ButtonEvent(window, InputLeftPress, OnLMouseButtonDownEx, x, y);
}

int32_t OnRMouseButtonDown(PlatformWindow* window, int32_t x, int32_t y) {
  VYR_TRACE(x, y);
  RecordRButtonDown();
  return ButtonEvent(window, InputRightPress, OnRMouseButtonDownEx, x, y);
}

int32_t OnLMouseButtonUp(PlatformWindow* window, int32_t x, int32_t y) {
  VYR_TRACE(x, y);
  RecordLButtonUp();
  return ButtonEvent(window, InputLeftRelease, OnLMouseButtonUpEx, x, y);
}

int32_t OnLMouseButtonDownEx(PlatformWindow* window, int32_t x, int32_t y) {
  VYR_TRACE(x, y);
  Mouse.LeftButtonDown = true;
  RunClickHandler(MouseLeftPress, window);
  Shell.RedrawRequested = true;
  return 0;
}

int32_t OnRMouseButtonDownEx(PlatformWindow* window, int32_t x, int32_t y) {
  VYR_TRACE(x, y);
  RunClickHandler(MouseRightPress, window);
  Shell.RedrawRequested = true;
  return 0;
}

int32_t OnLMouseButtonUpEx(PlatformWindow* window, int32_t x, int32_t y) {
  VYR_TRACE(x, y);
  Mouse.LeftButtonDown = false;
  RunClickHandler(MouseLeftRelease, window);
  // These flags are cleared only after the handler has run, since a release handler may need to
  // know what was pressed: MouseLButtonUpInCharacter does nothing unless ExaminePressed is still
  // set.
  Mouse.ExaminePressed = false;
  Mouse.MouthPressed = false;
  Mouse.WallPressed = false;
  MenuList.PressedMenuButton = MenuButtonNone;
  Shell.RedrawRequested = true;
  return 0;
}

void ReplayQueuedClick(int32_t event, int32_t x, int32_t y) {
  VYR_TRACE(event, x, y);
  // The live pointer is put back after the replay, so that an old click does not move the pointer
  // the player sees.
  const int32_t keptX = Mouse.PointerX, keptY = Mouse.PointerY;
  Mouse.PointerX = x;
  Mouse.PointerY = y;
  switch (event) {
    case MouseLeftPress:
      OnLMouseButtonDownEx(nullptr, x, y);
      break;
    case MouseRightPress:
      OnRMouseButtonDownEx(nullptr, x, y);
      break;
    case MouseLeftRelease:
      OnLMouseButtonUpEx(nullptr, x, y);
      break;
    default:
      break;
  }
  Mouse.PointerX = keptX;
  Mouse.PointerY = keptY;
}

bool MouseOverMenuButton(int32_t button, int32_t placement) {
  const ScreenPoint origin = MenuOrigin(placement);
  const int32_t x = Mouse.PointerX - origin.x, y = Mouse.PointerY - origin.y;
  const MenuArea box = MenuButtonArea(button);
  return x >= box.left && x < box.right && y >= box.top && y < box.bottom;
}

int32_t MouseOverMenuLine(int32_t placement) {
  const ScreenPoint origin = MenuOrigin(placement);
  const int32_t x = Mouse.PointerX - origin.x, y = Mouse.PointerY - origin.y;
  const MenuArea first = MenuListLineArea(0);
  if (x < first.left || x >= first.right || y < first.top ||
      y >= MenuListLineArea(MenuListLines - 1).bottom) {
    return -1;
  }
  // The division relies on list lines of equal height without gaps; the test above keeps the
  // result between 0 and the last line.
  return (y - first.top) / MenuListLineHeight;
}

void MouseLDownMenu() {
  VYR_TRACE();
  MenuListValues& list = MenuList;
  const int32_t line = MouseOverMenuLine(MenuPlacementCentred);
  if (line < 0) return;
  if (line == 0 && list.MenuTop > 0) {
    --list.MenuTop;
    Shell.StateTimer = holdToScrollMs;
  } else if (line == MenuListLines - 1 && list.MenuTop + MenuListLines != list.MenuItemCount &&
             MenuListLines - 1 < list.MenuItemCount) {
    ++list.MenuTop;
    Shell.StateTimer = holdToScrollMs;
  } else {
    const int32_t index = list.MenuTop + line;
    // Lines below the last entry of a short list, and entries that are not selectable, leave the
    // selection as it was.
    if (index < list.MenuItemCount && list.MenuItems != nullptr &&
        list.MenuItems[index].selectable) {
      list.MenuSelection = index;
    }
  }
}

void ArmMenuButton(int32_t button) {
  VYR_TRACE(button);
  SoundDefinition* sound = nullptr;
  if (GameModule != nullptr) {
    sound = GameModule->audioMisc[MiscSoundMenuButtons];
  } else if (GameData != nullptr) {
    sound = GameData->wellKnownSounds[SoundClick];
  }
  MakeSoundCentre(sound);
  MenuList.PressedMenuButton = button;
}
