// The mouse: the pointer position (always inside the game area), the three
// button events the game uses turned into calls of per-state click
// handlers (queued behind pending moves), and the hit tests of the menu
// screens' buttons and list lines. The pointer's drawing is ShellPointer.h.
#pragma once

#include <cstdint>

class PlatformWindow;

struct MouseValues {
  // Screen coordinates inside the 640 x 400 game area; every click handler
  // reads these, never the message's.
  int32_t PointerX = 0;
  int32_t PointerY = 0;
  // Held-button flags, all cleared by every left-button release.
  bool LeftButtonDown = false;  // the list screens scroll while it is held
  bool ExaminePressed = false;  // the character sheet's eye box is pressed
  bool MouthPressed = false;    // the mouth box is pressed with an empty hand
  bool WallPressed = false;     // a drawn but not solid wall ahead is pressed
};
extern MouseValues Mouse;

// Positions are back-buffer pixels; each answer's low byte is the window
// procedure's result.
int32_t OnMouseMove(PlatformWindow* window, int32_t x, int32_t y);
int32_t OnLMouseButtonDown(PlatformWindow* window, int32_t x, int32_t y);
int32_t OnLMouseButtonUp(PlatformWindow* window, int32_t x, int32_t y);
int32_t OnRMouseButtonDown(PlatformWindow* window, int32_t x, int32_t y);
// The dispatch by program state, at the pointer's position.
int32_t OnLMouseButtonDownEx(PlatformWindow* window, int32_t x, int32_t y);
int32_t OnRMouseButtonDownEx(PlatformWindow* window, int32_t x, int32_t y);
int32_t OnLMouseButtonUpEx(PlatformWindow* window, int32_t x, int32_t y);

// A press or release that waited in the input queue: dispatched without a
// window, with the pointer at (x, y), which is then put back.
void ReplayQueuedClick(int32_t event, int32_t x, int32_t y);

// The click handlers by program state, one table per button event. The
// states that take an event are fixed; their handlers are filled in where
// the screens are built (ShellClickTables.cpp).
enum MouseEvent : int32_t {
  MouseLeftPress,
  MouseRightPress,
  MouseLeftRelease,
};
using ClickHandler = void (*)(PlatformWindow* window);
// The handler of a state for the event; null when it has none.
ClickHandler FindClickHandler(MouseEvent event, int32_t state);
// Puts a handler in place of a state's and answers the old one; nothing
// happens (null) for a state that does not take the event.
ClickHandler SetClickHandler(MouseEvent event, int32_t state, ClickHandler handler);
// Whether the state takes the event at all.
bool TakesClick(MouseEvent event, int32_t state);

// Whether the pointer is over a menu button (3-6) of the box at the
// placement (0 over the view, 1 centred on the screen).
bool MouseOverMenuButton(int32_t button, int32_t placement);
// The list line (0-9) under the pointer, or -1.
int32_t MouseOverMenuLine(int32_t placement);
// A left press on a centred list menu: scrolls by a line on a scroll mark,
// else selects the selectable entry under the pointer.
void MouseLDownMenu();
// The press of the menu-button protocol: the button sound, then the button
// is armed until the release.
void ArmMenuButton(int32_t button);
