// The soak's monkey player: from a seed, a script of the VYR_INPUT hook
// (ShellInputScript.h) that enters the dungeon and then presses random keys
// (Ctrl combinations among them: saving, quitting, recording), clicks, drags
// and right clicks anywhere on the screen, with pauses between. The same seed
// always gives the same script.
#pragma once

#include <cstdint>
#include <string>

// A script of about the given number of frames.
std::string MonkeyScript(uint32_t seed, int64_t frames);
