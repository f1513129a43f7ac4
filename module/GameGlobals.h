// The catalogue and the module of the game being played, process-wide: set
// by whoever runs a game (the game's shell, the headless runner), read by
// the world simulation and the game's media. Null while none is loaded.
#pragma once

class VyrData;
class VyrModule;

extern VyrData* GameData;
extern VyrModule* GameModule;
