// How a dialog that changes the dungeon while it is open marks it: a
// resource manager and the characters, which have no Cancel, and Edit
// Level, whose "Apply To Existing Items" Cancel does not undo. OK marks the
// dungeon modified whether or not anything changed, as every dialog's OK
// does. Ended any other way (Cancel, or the editor ending over it), it marks
// the dungeon only when its saved text changed: the changes made in it stay,
// and unmarked they would be closed away without a question.
#pragma once

#include <functional>

#include "editor/core/EditDialogs.h"

class VyrModule;

// Runs the dialog; true when it ended with OK, or when the module's text is
// no longer the same.
bool EditRunChangesText(VyrModule& module, const std::function<EditDialogResult()>& run);
