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

// Whether the text put in place of the box's selection keeps the box a
// number as it is typed: digits, behind a minus sign in a signed box.
bool Takes(const wxTextCtrl& box, const wxString& put, bool minusInFront) {
  if (!minusInFront) return AllDigits(put);
  long from = 0;
  long to = 0;
  box.GetSelection(&from, &to);
  const wxString value = box.GetValue();
  const wxString typed = value.Left(static_cast<size_t>(from)) + put + value.Mid(static_cast<size_t>(to));
  return AllDigits(typed.StartsWith("-") ? typed.Mid(1) : typed);
}

void OnChar(wxKeyEvent& event, const wxTextCtrl& box, bool minusInFront) {
  const int typed = event.GetUnicodeKey();
  // Keys that type nothing (arrows, Home) report none; Back, Tab, Return
  // and Delete report control characters.
  const bool typesNothing = typed == WXK_NONE || typed < WXK_SPACE || typed == WXK_DELETE;
  if (typesNothing || event.ControlDown() || event.AltDown() ||
      Takes(box, wxString(static_cast<wxUniChar>(typed)), minusInFront)) {
    event.Skip();
  }
}

void OnPaste(wxClipboardTextEvent& event, const wxTextCtrl& box, bool minusInFront) {
  VYR_TRACE(minusInFront);
  wxString pasted;
  if (wxTheClipboard->Open()) {
    wxTextDataObject data;
    if (wxTheClipboard->GetData(data)) pasted = data.GetText();
    wxTheClipboard->Close();
  }
  if (Takes(box, pasted, minusInFront)) event.Skip();
}

}  // namespace

void VyrEditTakeDigitsOnly(wxTextCtrl& box, bool minusInFront) {
  box.Bind(wxEVT_CHAR, [&box, minusInFront](wxKeyEvent& event) { OnChar(event, box, minusInFront); });
  box.Bind(wxEVT_TEXT_PASTE,
           [&box, minusInFront](wxClipboardTextEvent& event) { OnPaste(event, box, minusInFront); });
}
