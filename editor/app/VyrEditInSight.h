// What a dialog shows of itself on the screen, for the test hook: each of
// its notebooks' pages is brought to the front in turn and every control
// and tab title is looked for where the toolkit has put it.
#pragma once

#include <string>
#include <vector>

class wxDialog;

struct VyrEditSight {
  // One line for each control or tab title that the screen does not show
  // whole: off the screen, cut by a window it stands in, scrolled away, or
  // a tab title behind the tab row's arrows though the screen has room
  // for the whole row.
  std::vector<std::string> unseen;
  // The notebook pages looked at.
  int pages = 0;
};

// The dialog as it is shown; its pages afterwards as they were.
VyrEditSight VyrEditLookAt(wxDialog& dialog);
