// The texts the game shows by number: the loaded module's own texts below
// 100, fixed texts of the game from 100, "ERROR" for any other number (and
// for a module's number while no module is loaded).
#pragma once

// The text is not copied; the caller must not change or free it.
const char* GetString(int number);
// The name of an experience level 0 to 15; "ERROR" for any other.
const char* GetLevelString(int level);
