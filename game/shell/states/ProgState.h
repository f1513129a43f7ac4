// The program-state machine: the one way to change the state, and the
// dispatch of the current state's frame handler.
#pragma once

#include <cstdint>

using ProgStateHandler = void (*)();

// Empties the input queue (not into or out of the dungeon's pause), ends a
// recording on entering a recording-ending state, pauses or restarts the
// playing sounds when play is left or entered, and asks for full redraws of
// this frame and the next. The state may be set to the one it has.
void ChangeProgState(int32_t state);

// The states whose looping and repeating sounds play.
bool IsSoundPlayingState(int32_t state);
// The states whose entry closes a running recording.
bool IsRecordingEndingState(int32_t state);

// Runs the handler of the state, if it has one.
void RunProgStateHandler(int32_t state);
// The handler of a state; null for a number that is no state.
ProgStateHandler FindProgStateHandler(int32_t state);
// Puts a handler in place of a state's and answers the old one (tests
// watch the frames through it); nothing happens for a number that is no
// state.
ProgStateHandler SetProgStateHandler(int32_t state, ProgStateHandler handler);

// What a state change does besides setting the number; tests put their
// own in to watch it.
struct ProgStateChangeCalls {
  void (*emptyInputQueue)();
  void (*recordEnd)();
  void (*pausePlayingQueue)();
  void (*continuePlayingQueue)();
};
extern ProgStateChangeCalls ProgStateChanges;
extern const ProgStateChangeCalls ShellProgStateChangeCalls;
