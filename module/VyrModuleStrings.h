// The texts the game shows by number: the module's own texts (class, level
// and statistic names, champion events, spell failures), which a module may
// reword, and a few fixed texts of the game.
#pragma once

#include <initializer_list>
#include <string>

class VyrModule;

// Numbers 1-4, 10-25, 30-38, 40-45 and 50-53 give the module's texts (an
// empty text when the module has none), 100-108 and 500-508 the fixed texts,
// any other number "ERROR"; so do module numbers without a module. Texts
// with a placeholder are formats the caller fills. Never null.
const char* ModuleGetString(const VyrModule* module, int number);
// The name of an experience level 0 to 15; "ERROR" for any other.
const char* ModuleGetLevelString(const VyrModule* module, int level);
// Fills a text that a module may reword with the values in order: each %s,
// %i or %d takes the next value as it stands, %% gives %, and any other %
// stays as written; a placeholder with no value left gives nothing. So a
// reworded text can never make the game read what it was not given.
std::string ModuleFormatString(const char* format, std::initializer_list<std::string> values);
