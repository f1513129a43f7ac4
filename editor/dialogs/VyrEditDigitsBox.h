// A number box that takes digits only: a key that would type anything else
// is refused as it is pressed, and so is a paste that holds anything else.
// The keys that move, select or delete, and those held with Ctrl or Alt,
// pass.
#pragma once

class wxTextCtrl;

void VyrEditTakeDigitsOnly(wxTextCtrl& box);
