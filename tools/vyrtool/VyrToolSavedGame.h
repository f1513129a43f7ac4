// A saved game keeps the play, not the dungeon it is played in: every
// command reads it as the game does, over its module, the compiled module
// of the save's name beside it, else its text.
#pragma once

#include <string>

#include "tools/vyrtool/VyrToolCommand.h"

class VyrModule;

// The module a saved game is read over; false, after one line naming the
// modules looked for, when neither is there.
bool VyrToolSavedGameModule(const VyrToolCommand& command, const std::string& save, std::string* module);
// False, after one line naming both, when the saved game records another
// module's name than the module loaded from modulePath, as a save slot of
// the game shows only saves of its own dungeon. A save whose header does not
// read passes: its load names the damage.
bool VyrToolSaveOfModule(const VyrToolCommand& command, VyrModule& module, const std::string& modulePath,
                         const std::string& save);
