// Whether a dialog that changes the dungeon while it is open, and has no
// Cancel (a resource manager, the characters), changed it: its saved text
// is compared before and after. Marking every such dialog as a change
// would mark a refused delete, or a mere look, which changed nothing, and
// ask to save a dungeon that is as it was.
#pragma once

#include <functional>

class VyrModule;

// Runs the dialog; true when the module's text is no longer the same.
bool EditRunChangesText(VyrModule& module, const std::function<void()>& run);
