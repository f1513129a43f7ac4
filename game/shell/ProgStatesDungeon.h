// What the states of play offer besides their frame handlers.
#pragma once

#include <cstdint>

// The step of the eating or drinking animation; 0 while none runs (the
// pointer is hidden meanwhile).
extern int32_t ConsumeAnimationStep;

// The in-dungeon state runs its next tick at once.
void ForceTick();
