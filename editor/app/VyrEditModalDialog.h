// The modal dialogs that are up. Each lives on the stack of the code that
// showed it, so it must return there before its parent window goes.
#pragma once

class wxDialog;

// The innermost modal dialog that is up (the last one made); null when none.
wxDialog* InnermostModalDialog();
