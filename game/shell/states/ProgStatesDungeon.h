// What the states of play offer besides their frame handlers: the clock
// the frames of play gather the world's time in, and the screens the states
// compose.
#pragma once

#include <cstdint>

#include "game/world/WorldTimeStep.h"

// The step of the eating or drinking animation; 0 while none runs (the
// pointer is hidden meanwhile).
extern int32_t ConsumeAnimationStep;

// The world's time as the frames of play gather it, and the way out of an
// information screen.
struct DungeonClockValues : DungeonTimeValues {
  // How the information screen was left: 0 its time ran out, 1 to 7 a button.
  int32_t InfoScreenExit = 0;
};
extern DungeonClockValues DungeonClock;

// The in-dungeon state runs its next tick at once.
void ForceTick();

// The information screen fades out, to run the action of the exit (0 its
// time ran out, 1 to 7 a button) when it is gone.
void LeaveInfoScreen(int32_t exit);

// The screens of play, drawn whole on the back buffer.
void DrawDungeonScreen();
// The character sheet of the sheet member; the mirror screens leave out the
// name of the object in the hand.
void DrawSheetScreen(bool withItemText);
