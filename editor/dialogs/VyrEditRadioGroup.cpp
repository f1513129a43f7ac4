#include "editor/dialogs/VyrEditRadioGroup.h"

#include <wx/statbox.h>

#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditRadioGroup")

namespace {

constexpr int buttonGap = 4;
// What a group's box needs beside its caption's text.
constexpr int captionRoom = 24;

}  // namespace

VyrEditRadioGroup::VyrEditRadioGroup(wxWindow* parent, const std::string& caption,
                                     const std::vector<std::string>& labels, int columns,
                                     std::function<void(int)> clicked) {
  VYR_TRACE(caption);
  sizer_ = new wxStaticBoxSizer(wxVERTICAL, parent, wxString::FromUTF8(caption));
  wxWindow* box = sizer_->GetStaticBox();
  wxGridSizer* grid = new wxGridSizer(columns > 0 ? columns : 1, 0, buttonGap);
  for (size_t n = 0; n < labels.size(); ++n) {
    wxRadioButton* button = new wxRadioButton(box, wxID_ANY, wxString::FromUTF8(labels[n]), wxDefaultPosition,
                                              wxDefaultSize, n == 0 ? wxRB_GROUP : 0);
    const int index = static_cast<int>(n);
    button->Bind(wxEVT_RADIOBUTTON, [clicked, index](wxCommandEvent&) { clicked(index); });
    grid->Add(button, 0, wxALL, 2);
    buttons_.push_back(button);
  }
  sizer_->Add(grid, 0, wxEXPAND);
  // Never narrower than its caption.
  sizer_->SetMinSize(wxSize(box->GetTextExtent(sizer_->GetStaticBox()->GetLabel()).GetWidth() + captionRoom, -1));
  none_ = new wxRadioButton(box, wxID_ANY, "");
  none_->Hide();
  Show(-1);
}

void VyrEditRadioGroup::Show(int index) {
  if (index >= 0 && index < static_cast<int>(buttons_.size())) {
    buttons_[static_cast<size_t>(index)]->SetValue(true);
  } else {
    none_->SetValue(true);
  }
}

int VyrEditRadioGroup::Shown() const {
  for (size_t n = 0; n < buttons_.size(); ++n) {
    if (buttons_[n]->GetValue()) return static_cast<int>(n);
  }
  return -1;
}

int VyrEditRadioGroup::Find(const std::string& label) const {
  for (size_t n = 0; n < buttons_.size(); ++n) {
    if (buttons_[n]->GetLabel().utf8_string() == label) return static_cast<int>(n);
  }
  return -1;
}

std::string VyrEditRadioGroup::Label(int index) const {
  return index >= 0 && index < static_cast<int>(buttons_.size())
             ? buttons_[static_cast<size_t>(index)]->GetLabel().utf8_string()
             : std::string();
}

void VyrEditRadioGroup::Enable(bool on) {
  sizer_->GetStaticBox()->Enable(on);
  for (wxRadioButton* button : buttons_) button->Enable(on);
}

void VyrEditRadioGroup::EnableButton(int index, bool on) {
  if (index >= 0 && index < static_cast<int>(buttons_.size())) buttons_[static_cast<size_t>(index)]->Enable(on);
}

bool VyrEditRadioGroup::IsEnabled() const { return sizer_->GetStaticBox()->IsEnabled(); }
