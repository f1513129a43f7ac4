// Which items of the table something holds while they lie on no tile: a
// monster carries them, a container holds them, or a release trigger keeps
// them until it hands them out.
#pragma once

#include <vector>

class VyrModule;

// By item number: true for a target of the release trigger of a wall or
// floor item.
std::vector<bool> ItemsKeptByReleaseTriggers(const VyrModule& module);

// By item number: true for what an item in use carries or holds, and for
// what a release trigger keeps.
std::vector<bool> ItemsHeld(const VyrModule& module);
