#include "editor/dialogs/VyrEditDigitsBox.h"

#include <wx/clipbrd.h>
#include <wx/textctrl.h>

#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDigitsBox")

namespace {

bool Digit(wxUniChar typed) { return typed >= '0' && typed <= '9'; }

bool AllDigits(const wxString& text) {
  for (wxUniChar typed : text) {
    if (!Digit(typed)) return false;
  }
  return true;
}

void OnChar(wxKeyEvent& event) {
  const int typed = event.GetUnicodeKey();
  // Keys that type nothing (arrows, Home) report none; Back, Tab, Return
  // and Delete report control characters.
  const bool typesNothing = typed == WXK_NONE || typed < WXK_SPACE || typed == WXK_DELETE;
  if (typesNothing || event.ControlDown() || event.AltDown() || Digit(static_cast<wxUniChar>(typed))) event.Skip();
}

void OnPaste(wxClipboardTextEvent& event) {
  VYR_TRACE();
  wxString pasted;
  if (wxTheClipboard->Open()) {
    wxTextDataObject data;
    if (wxTheClipboard->GetData(data)) pasted = data.GetText();
    wxTheClipboard->Close();
  }
  if (AllDigits(pasted)) event.Skip();
}

}  // namespace

void VyrEditTakeDigitsOnly(wxTextCtrl& box) {
  box.Bind(wxEVT_CHAR, OnChar);
  box.Bind(wxEVT_TEXT_PASTE, OnPaste);
}
