// The VYR_INPUT test hook: a script of timed key and mouse events that
// drives the real game headless. One line each:
//   state N     wait until the program state is N
//   ifstate N K unless the program state is N, the next K events are
//               skipped (checked in the pass of the first of them)
//   wait N      wait N frames
//   key C       a key goes down (virtual-key code C)
//   keyup C     a key goes up
//   move X Y    the pointer moves to (X, Y) of the game area
//   ldown, lup, rdown   the left button down and up, the right button down
//   exit        a normal shutdown (the close message)
//   snap NAME   with VYR_SNAPSHOT=DIR, the last frame drawn as DIR/NAME.png
//               (NAME of letters, digits, '-' and '_')
//   # ...       a comment; blank lines count for nothing
// Events reach the window procedure one per pass of the frame loop, before
// the frame, where playback performs recorded events. The first pass tells
// the window it has the focus, so the pointer is drawn.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct InputScriptStep {
  enum Kind {
    WaitState, IfState, WaitFrames, KeyDown, KeyUp, Move, LeftDown, LeftUp, RightDown, Exit, Snap
  } kind;
  int32_t a = 0;
  int32_t b = 0;
  std::string name;  // of a snap
};

struct InputScript {
  std::vector<InputScriptStep> steps;
  size_t next = 0;
  int32_t waited = 0;    // frames waited in the current wait step
  bool focused = false;  // the focus message has gone
};
extern InputScript ShellInput;

// Reads the script; false with the reason (file and line) when it cannot be
// read or a line is not one of the above.
bool ReadInputScript(const char* path, InputScript* script, std::string* error);
// Performs the script's next event, if its time has come.
void InputScriptPass();
