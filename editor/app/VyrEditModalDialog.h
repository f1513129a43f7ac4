// The modal dialogs that are up, the toolkit's own message boxes and file
// dialogs among them. Each lives on the stack of the code that showed it,
// so it must return there before its parent window goes.
#pragma once

#include <wx/modalhook.h>

class wxDialog;

// Follows every modal dialog from just before it shows until it has
// returned; the application registers one at start-up.
class VyrEditModalDialogs : public wxModalDialogHook {
 public:
  // From now on every modal dialog is cancelled before it shows.
  void RefuseAll() { refusing_ = true; }

 protected:
  int Enter(wxDialog* dialog) override;
  void Exit(wxDialog* dialog) override;

 private:
  bool refusing_ = false;
};

// The innermost modal dialog that is up and not yet ending; null when none.
wxDialog* InnermostModalDialog();
// The innermost modal dialog has been ended and has not yet returned to the
// code that showed it.
bool InnermostModalDialogEnding();
// Ends the dialog as its Cancel button would, once: the editor's own
// dialogs through their model's cancel, the toolkit's message boxes with
// the answer of their close box.
void EndModalDialog(wxDialog* dialog);
// Closes what the toolkit shows of its own over every dialog: open menus,
// and the questions of its dialogs that no dialog of the editor's is (the
// file dialog's before it replaces a file), each as Escape would. False
// when there was none.
bool EndToolkitOwnWindows();
// One step of ending everything modal that is up, innermost first, each
// back in the code that showed it before the next ends: what the toolkit
// shows of its own, else a wait while the dialog last ended has not
// returned, else the innermost dialog ended. False once nothing is left.
bool EndModalWindowsStep();
