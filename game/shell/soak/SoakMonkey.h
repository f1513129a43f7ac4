// The soak's monkey player: from a seed, a script of the VYR_INPUT hook
// (ShellInputScript.h) that plays the way people play for an hour. It
// enters the dungeon (now and then by a detour through RESUME or the
// scroll), saves early and then to several slots, walks, fights, casts,
// handles the party's things on the sheet, wakes champions from mirrors and
// leaves their screens by every ending, sleeps, waits long while monsters
// come, holds Ctrl across other keys and clicks, opens and leaves the menus,
// records, and when the party has died presses RESTART THIS GAME and the
// loaded game's OK, again and again; between these it presses random keys
// and clicks, drags and right clicks anywhere. What it does in a state of
// the game is guarded by that state (ifstate), so a script stays one file
// that replays its run exactly.
//
// A run lasts the frames it is given: the monkey never presses what ends the
// game (QUIT GAME, the entrance's and the end screen's QUIT, Ctrl+Q, Esc on
// the lost game's picture, Return on the notice that the saved game to
// restart is gone), unless its seed chose the rare temper that may quit.
// The same seed always gives the same script.
#pragma once

#include <cstdint>
#include <string>

// How a seed plays: whether it may quit, and how much of the game's time
// passes in a frame (VYR_FRAME_MS): from a hectic 16 ms to 170 ms, just over
// one tick of the world a frame, in which 20,000 frames are about an hour.
struct MonkeyTemper {
  bool mayQuit = false;  // presses the quit buttons and keys too
  int frameMs = 16;
};

// The temper a seed gives: about one seed in twenty may quit.
MonkeyTemper MonkeyTemperOf(uint32_t seed);

// A script of about the given number of frames (the game's VYR_EXIT_AFTER
// ends the run).
std::string MonkeyScript(uint32_t seed, int64_t frames);
