/*
 * Puts the editor's messages and file choices to the user through wxWidgets, or takes the replies
 * from a script's queue. Message logs the text, notes it with the script if there is one, then
 * opens a native box or turns to ScriptedMessage; either way the reply is looked up in
 * buttonNames, with the default for the buttons as fallback. AskFile forks on the same condition
 * and returns a path, empty when the choice was cancelled. A null script means native dialogs.
 */
#include "editor/app/VyrEditWxPrompt.h"

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

#include <cstdio>

#include "editor/app/VyrEditScript.h"
#include "support/utilFormat.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditWxPrompt")

namespace {

struct ButtonName {
  EditPromptAnswer answer;
  const char* name;
  int dialogResult;
};
// Searched from two sides: Message looks for the dialog result, ScriptedMessage for the name, so a
// new answer needs both columns.
const ButtonName buttonNames[] = {{EditPromptAnswer::Ok, "OK", wxID_OK},
                                  {EditPromptAnswer::Cancel, "Cancel", wxID_CANCEL},
                                  {EditPromptAnswer::Yes, "Yes", wxID_YES},
                                  {EditPromptAnswer::No, "No", wxID_NO}};
const char* const cancelAnswer = "Cancel";
const char* const textReplace = "A file named \"%s\" already exists.\nDo you want to replace it?";

long IconStyle(EditPromptIcon icon) {
  switch (icon) {
    case EditPromptIcon::Error:
      return wxICON_ERROR;
    case EditPromptIcon::Warning:
      return wxICON_WARNING;
    case EditPromptIcon::Question:
      return wxICON_QUESTION;
    default:
      return wxICON_INFORMATION;
  }
}

long ButtonStyle(EditPromptButtons buttons) {
  switch (buttons) {
    case EditPromptButtons::OkCancel:
      return wxOK | wxCANCEL;
    case EditPromptButtons::YesNo:
      return wxYES_NO;
    case EditPromptButtons::YesNoCancel:
      return wxYES_NO | wxCANCEL;
    default:
      return wxOK;
  }
}

wxString Wildcard(const EditFileRequest& request) {
  wxString wildcard;
  for (const EditFileFilter& filter : request.filters) {
    if (!wildcard.empty()) wildcard += "|";
    // wxFileDialog wants description and pattern in turn, parted by bars: two filters give
    // name1|pattern1|name2|pattern2, and no filters an empty string.
    wildcard += wxString::FromUTF8(filter.name) + "|" + wxString::FromUTF8(filter.pattern);
  }
  return wildcard;
}

wxWindow* Owner() { return wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr; }

}  // namespace

EditPromptAnswer VyrEditWxPrompt::Message(const std::string& caption, const std::string& text, EditPromptIcon icon,
                                          EditPromptButtons buttons) {
  VYR_TRACE(caption);
  fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  // Noted before the fork below, so the script learns of the text even when a native box shows it.
  if (script_ != nullptr) script_->NoteMessage(text);
  if (script_ != nullptr && !script_->ShowsNativeDialogs()) return ScriptedMessage(buttons);
  wxMessageDialog box(Owner(), wxString::FromUTF8(text), wxString::FromUTF8(caption),
                      IconStyle(icon) | ButtonStyle(buttons));
  const int result = box.ShowModal();
  for (const ButtonName& button : buttonNames) {
    if (button.dialogResult == result) return button.answer;
  }
  // Reached when the box returns a result that is in no row of the table.
  return EditDefaultAnswer(buttons);
}

EditPromptAnswer VyrEditWxPrompt::ScriptedMessage(EditPromptButtons buttons) {
  // Only questions take a queued answer; a plain message is just shown.
  std::string answer;
  // The button test comes first so that a plain message leaves the queue alone; its answer stays
  // there for the next question.
  if (buttons == EditPromptButtons::Ok || !script_->TakeAnswer(&answer)) return EditDefaultAnswer(buttons);
  for (const ButtonName& button : buttonNames) {
    if (answer == button.name) {
      fprintf(stderr, "answered %s\n", button.name);
      return button.answer;
    }
  }
  script_->Fail("answer is no button: " + answer);
  return EditDefaultAnswer(buttons);
}

std::string VyrEditWxPrompt::AskFile(const EditFileRequest& request) {
  VYR_TRACE(request.title);
  std::string chosen;
  if (script_ != nullptr && !script_->ShowsNativeDialogs()) {
    if (script_->TakeAnswer(&chosen) && chosen == cancelAnswer) chosen.clear();
  } else {
    // Save dialogs ask before replacing a file; open dialogs take only files that exist.
    const long style = request.save ? wxFD_SAVE | wxFD_OVERWRITE_PROMPT : wxFD_OPEN | wxFD_FILE_MUST_EXIST;
    wxString folder = wxString::FromUTF8(request.folder);
    wxString name = wxString::FromUTF8(request.name);
    if (!name.empty()) {
      const wxFileName file(name);
      if (file.GetPath().empty()) {
        name = file.GetFullName();
      } else {
        // A name that carries a path overrides the requested folder: maps/a.txt opens in maps with
        // a.txt filled in, while a bare a.txt keeps request.folder.
        folder = file.GetPath();
        name = file.GetFullName();
      }
    }
    wxFileDialog dialog(Owner(), wxString::FromUTF8(request.title), folder, name, Wildcard(request), style);
    if (dialog.ShowModal() == wxID_OK) chosen = dialog.GetPath().utf8_string();
    // The dialog asked about the name as typed; the ending added makes
    // another name, which may be a file of its own.
    const std::string completed = EditWithDefaultExtension(chosen, request.defaultExtension);
    // Asks only when the ending changed the name and that new name exists, since the native prompt
    // covered the typed one. Any reply but Yes empties the path, which callers see as a cancel.
    if (request.save && completed != chosen && wxFileExists(wxString::FromUTF8(completed)) &&
        Message(request.title, utilFormat(textReplace, completed.c_str()), EditPromptIcon::Question,
                EditPromptButtons::YesNo) != EditPromptAnswer::Yes) {
      chosen.clear();
    }
  }
  // Outside the branches so that a scripted path gets the same ending as one picked in the dialog.
  chosen = EditWithDefaultExtension(chosen, request.defaultExtension);
  fprintf(stderr, "%s: %s\n", request.title.c_str(), chosen.empty() ? cancelAnswer : chosen.c_str());
  return chosen;
}
