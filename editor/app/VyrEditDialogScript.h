// The test hook's dialog commands (VYREDITOR_SCRIPT):
//   pick KIND MODE [ID]  runs a picker's wrapper on the reference ID (none
//                        without) and prints "picked ok|cancel TEXT";
//                        KIND: object bitmap action method sound wallset
//                        character; "pick text LINES CHARS [TEXT]" (the
//                        text all that follows the limits, none without;
//                        a script failure without both limits) and
//                        "pick uniqueid PROPOSAL" likewise
//   choose ID            the open dialog's list entry of the unique ID
//   set LABEL = VALUE    the open dialog's edit box of the label, or of the
//                        name a control without one has (its box's caption,
//                        "Target 1", "Line 1" ...); where pages repeat the
//                        label, the one on the page in sight, else the first
//   type LABEL = TEXT    the open dialog's edit box of the label, found as
//                        set finds it, has its text selected and the text
//                        typed over it key by key, each key through the
//                        window toolkit's handling as a person's key
//   press LABEL          the open dialog's button (OK, Cancel, Play ...), as
//                        set finds it
//   dclick               a double click on the selected entry
//   dstate               what the open dialog shows, on stdout
//   views                the names of every dialog view
//   form [edit]          the sample form dialog (with an Edit button that
//                        Escape runs); prints "form ok|cancel" and the record
//   item IDENTIFIER      the property dialog of the item of the identifier;
//                        prints "item IDENTIFIER ok|cancel"
//   set LABEL = VALUE    also sets a check box (1 or 0), a radio group, a
//                        list or a combo box (by the button's or line's text)
//   press LABEL ...      the "..." button of a reference row
//   escape, closebox     the Escape key, the title bar's close box
//   tab CAPTION          the embedded sheet's or the picker's tab of the
//                        caption (without the blanks around it)
//   sight                brings each page of the open dialog (the modal one
//                        on top, else each modeless one shown) to the front
//                        in turn and prints "unseen WHAT" for each control
//                        or tab title the screen does not show whole, then
//                        "sight CLASS PAGES TITLE" (CLASS "-" for a dialog
//                        of no model: About, Find, Verify)
//   dialogs              "class NAME" for every dialog class the editor has
#pragma once

#include <string>

// Runs the command when it is one of these; false when it is not. A
// command that fails says why in problem.
bool VyrEditDialogCommand(const std::string& verb, const std::string& rest, std::string* problem);
