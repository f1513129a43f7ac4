// The texts the game shows by number: the module's own texts (class, level
// and statistic names, champion events, spell failures), which a module may
// reword, and a few fixed texts of the game.
#pragma once

class VyrModule;

// Numbers 1-4, 10-25, 30-38, 40-45 and 50-53 give the module's texts (an
// empty text when the module has none), 100-108 and 500-508 the fixed texts,
// any other number "ERROR"; so do module numbers without a module. Texts
// with a placeholder are formats the caller fills. Never null.
const char* ModuleGetString(const VyrModule* module, int number);
// The name of an experience level 0 to 15; "ERROR" for any other.
const char* ModuleGetLevelString(const VyrModule* module, int level);
