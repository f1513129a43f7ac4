// A canonical text of everything a compiled module or saved game stores of a
// loaded module, so that two loads can be compared line by line. References
// appear as unique IDs, items by number and identifier; what the files do
// not keep (drawn maps, level prefixes and descriptions, portrait bitmap
// numbers, portrait images) is left out.
#pragma once

#include <string>

class VyrModule;

std::string DumpModule(VyrModule& module);
