// One frame of the game: the frame clock and its rate, the current state's
// handler, and the page flip with its redraw flags. Loading steps and the
// terminal-error countdown run frames from inside a frame, so a frame keeps
// no state of its own beyond the shell's values.
#pragma once

#include <cstdint>

void DoFrame();
// The millisecond clock, counted from the origin the frame clock was last
// set to.
uint32_t ReadFrameClock();
// FrameClock becomes `now`, and the clock read from here on goes on from it.
void RebaseFrameClock(uint32_t now);
// FrameDelta, StateTimer and the frames-per-second count from FrameClock.
void MainLoopTimeUpdate();
// Lowers the message queue's scroll amount by FrameDelta, not below 0.
void MainLoopScrollMessages();
// A requested screenshot, the flip, and the redraw flags for the next frame.
void FlipBackBufferToScreen();
