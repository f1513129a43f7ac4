// What the states of play offer besides their frame handlers.
#pragma once

// The in-dungeon state runs its next tick at once.
void ForceTick();
