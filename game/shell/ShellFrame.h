// One frame of the game: the frame clock and its rate, the current state's
// handler, and the page flip with its redraw flags. Loading steps and the
// terminal-error countdown run frames from inside a frame, so a frame keeps
// no state of its own beyond the shell's values.
#pragma once

void DoFrame();
// FrameDelta, StateTimer and the frames-per-second count from FrameClock.
void MainLoopTimeUpdate();
// Lowers the message queue's scroll amount by FrameDelta, not below 0.
void MainLoopScrollMessages();
// A requested screenshot, the flip, and the redraw flags for the next frame.
void FlipBackBufferToScreen();
