// Clicks in the dungeon view and on the panels around it: the player's hand
// picks up, drops and throws, works what is ahead and knocks on walls; the
// party boxes, the marching order, the weapon menus, the runes and the
// movement arrows.
#pragma once

#include <cstdint>

class PlatformWindow;

void MouseLButtonDownInDungeon(PlatformWindow* window);
void MouseRButtonDownInDungeon(PlatformWindow* window);

// The panel checks, shared with the character sheet; each acts only when
// the pointer is inside its panel.
void MouseLButtonDownCheckPositionChange();
void MouseLButtonDownCheckWeapons();
void MouseLButtonDownCheckLeader();
void MouseLButtonDownCheckHands();
void MouseLButtonDownCheckSpells();
void RunPanelChecks();

// The party box (0-3) under the pointer and the pointer's x within it; -1
// when the pointer is over none.
int32_t PartyBoxUnderPointer(int32_t* offsetX);
// The marching-order place (0-3) of the right click under the pointer,
// with whether it is the cell's right half; -1 outside the panel or when
// the module has no marching-order figures to measure cells by.
int32_t MarchingCellUnderPointer(bool* rightHalf);
// Turns the living member standing at the place by a quarter.
void TurnMemberAtPlace(int32_t place, bool clockwise);
// The right click on the marching order: the figure under the pointer
// turns; false when the pointer is on none of the panel's cells.
bool TurnMarchingFigureUnderPointer();
