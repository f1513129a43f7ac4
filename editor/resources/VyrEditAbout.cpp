/*
 * Lays out one row of icon, name above version, and OK, then sizes the dialog to it.
 */
#include "editor/resources/VyrEditAbout.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "editor/resources/VyrEditArt.h"
#include "support/utilTrace.h"
#include "support/utilVersion.h"

VYR_TRACE_MODULE("VyrEditAbout")

namespace {

const char* const title = "Product Information";
const char* const productName = "Vyrhold Editor";
// Joined by the compiler, so VYR_VERSION has to be a string literal.
const char* const versionText = "Version " VYR_VERSION;
constexpr int border = 12;

}  // namespace

CAboutDlg::CAboutDlg(wxWindow* parent) : wxDialog(parent, wxID_ANY, title) {
  VYR_TRACE();
  wxBoxSizer* texts = new wxBoxSizer(wxVERTICAL);
  wxStaticText* name = new wxStaticText(this, wxID_ANY, productName);
  name->SetFont(name->GetFont().Bold());
  texts->Add(name, 0, wxBOTTOM, border / 2);
  texts->Add(new wxStaticText(this, wxID_ANY, versionText));
  wxBoxSizer* body = new wxBoxSizer(wxHORIZONTAL);
  body->Add(new wxStaticBitmap(this, wxID_ANY, VyrEditIconBitmap()), 0, wxALL, border);
  body->Add(texts, 1, wxTOP | wxRIGHT | wxBOTTOM | wxALIGN_CENTER_VERTICAL, border);
  // The standard id lets wxDialog close itself, so no handler is bound.
  wxButton* ok = new wxButton(this, wxID_OK, "OK");
  ok->SetDefault();
  body->Add(ok, 0, wxALL | wxALIGN_TOP, border);
  SetSizerAndFit(body);
  // Comes after the fit, because centring depends on the final size.
  CentreOnParent();
}
