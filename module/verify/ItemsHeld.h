// Which items of the table something holds while they lie on no tile: a
// monster carries them, a container holds them, or a release trigger keeps
// them until it hands them out.
#pragma once

#include <cstdint>
#include <vector>

class VyrModule;
struct TriggerRecord;

// The item's trigger when it releases its targets into the hand, else null.
const TriggerRecord* ReleaseTrigger(const VyrModule& module, int16_t item);

// By item number: true for a target of the release trigger of a wall or
// floor item.
std::vector<bool> ItemsKeptByReleaseTriggers(const VyrModule& module);

// By item number: true for what an item in use carries or holds, and for
// what a release trigger keeps.
std::vector<bool> ItemsHeld(const VyrModule& module);
