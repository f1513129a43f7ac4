// The screen points of SoakScreen.h in the tests' input scripts: a script
// kept in a file names a point ("move EndRestart"), and one built in code
// writes it (SoakMove), so that each takes it from SoakScreen.h instead of
// restating its numbers.
#pragma once

#include <string>

#include "game/shell/soak/SoakScreen.h"

// "move X Y" for the point.
std::string SoakMove(SoakPoint point);

// The script with each "move NAME" of a point named in SoakScreen.h made
// "move X Y"; false, naming the line, for a name it does not know.
bool ExpandSoakScreenNames(const std::string& script, std::string* expanded, std::string* error);
