// Clicks on the character sheet and on its mirror and reincarnation forms:
// the equipment boxes, the eye and the mouth, containers, maps and spell
// books in the action hand, the sheet's icons, and the mirror's choice.
#pragma once

#include <cstdint>

class PlatformWindow;

void MouseLButtonDownInCharacter(PlatformWindow* window);
void MouseRButtonDownInCharacter(PlatformWindow* window);
void MouseLButtonUpInCharacter(PlatformWindow* window);
void MouseLButtonDownInMirror(PlatformWindow* window);
void MouseLButtonDownInReincarnate(PlatformWindow* window);

// The eye pressed: with an object in the hand that changes when examined,
// it changes.
void MouseLButtonDownExamine();
// A press inside the area of the container in the sheet member's action hand.
void MouseLButtonDownInContainer(int16_t container);
// Whether the point of the screen lies in the box of the sheet's point (a
// carried place, the eye, the mouth, a container's place) where the clicks
// look for it: at the catalogue's point from the view's corner.
bool SheetPointHolds(int32_t index, int32_t x, int32_t y);
