// A number box that takes digits only: a key that would type anything else
// is refused as it is pressed, and so is a paste that holds anything else.
// A signed box also takes one minus sign, in front of its digits only: the
// key or paste is taken when the box's text, with it in place of the
// selection, is still a minus sign or none followed by digits. The keys that
// move, select or delete, and those held with Ctrl or Alt, pass.
#pragma once

class wxTextCtrl;

void VyrEditTakeDigitsOnly(wxTextCtrl& box, bool minusInFront);
