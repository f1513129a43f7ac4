// What the states of play offer besides their frame handlers: the tick
// clock that turns frame time into ticks of the world, the play time, and
// the screens the states compose.
#pragma once

#include <cstdint>

// The step of the eating or drinking animation; 0 while none runs (the
// pointer is hidden meanwhile).
extern int32_t ConsumeAnimationStep;

struct DungeonClockValues {
  // Time gathered towards the next tick; whatever is over a tick's length
  // when it runs is dropped.
  uint32_t TickAccumulator = 0;
  // FrameClock at the last frame of a ticking state: time spent in other
  // states arrives at once, as one tick.
  uint32_t LastTickClock = 0;
  // Time gathered towards the next second of play.
  uint32_t PlayTimeAccumulator = 0;
  // How the information screen was left: 0 its time ran out, 1 to 7 a button.
  int32_t InfoScreenExit = 0;
};
extern DungeonClockValues DungeonClock;

// The in-dungeon state runs its next tick at once.
void ForceTick();

// The screens of play, drawn whole on the back buffer.
void DrawDungeonScreen();
// The character sheet of the sheet member; the mirror screens leave out the
// name of the object in the hand.
void DrawSheetScreen(bool withItemText);
