/*
 * Builds radio buttons numbered in one run across one or several boxes, and can show that none is
 * chosen. Each box is a wx group of its own with a hidden extra button. Show checks the wanted
 * button in its own box and the hidden one in the others, and Shown reads the choice back from the
 * visible buttons. Calling Show from code does not run the caller's function; a click does.
 */
#include "editor/dialogs/VyrEditRadioGroup.h"

#include <wx/statbox.h>

#include <algorithm>

#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditRadioGroup")

namespace {

constexpr int buttonGap = 4;
// What a group's box needs beside its caption's text.
constexpr int captionRoom = 24;

}  // namespace

VyrEditRadioGroup::VyrEditRadioGroup(wxWindow* parent, const std::string& caption,
                                     const std::vector<std::string>& labels, int columns,
                                     std::function<void(int)> clicked, std::vector<Box> boxes) {
  VYR_TRACE(caption);
  // Negative columns ask for loose buttons: they get no box and no sizer, so the caller has to
  // place them, and boxes is ignored.
  if (columns < 0) {
    for (size_t n = 0; n < labels.size(); ++n) {
      wxRadioButton* button = new wxRadioButton(parent, wxID_ANY, wxString::FromUTF8(labels[n]), wxDefaultPosition,
                                                wxDefaultSize, n == 0 ? wxRB_GROUP : 0);
      const int index = static_cast<int>(n);
      button->Bind(wxEVT_RADIOBUTTON, [clicked, index](wxCommandEvent&) { clicked(index); });
      buttons_.push_back(button);
    }
    // Without wxRB_GROUP this button joins the group just made, so it has to be created right
    // after the last visible one. Checking it clears the others.
    wxRadioButton* none = new wxRadioButton(parent, wxID_ANY, "");
    none->Hide();
    frames_.push_back({nullptr, 0, labels.size(), none});
    sizer_ = nullptr;
    Show(-1);
    return;
  }
  if (boxes.empty()) boxes.push_back({caption, labels.size()});
  sizer_ = boxes.size() > 1 ? new wxBoxSizer(wxHORIZONTAL) : nullptr;
  size_t first = 0;
  for (const Box& box : boxes) {
    // Limits a box to the labels left: with five labels, boxes of 2 and 9 get 2 and 3 buttons.
    const size_t count = std::min(box.second, labels.size() - first);
    wxSizer* frameSizer = nullptr;
    wxWindow* frame = nullptr;
    if (box.first.empty()) {
      frameSizer = new wxBoxSizer(wxVERTICAL);
    } else {
      wxStaticBoxSizer* boxed = new wxStaticBoxSizer(wxVERTICAL, parent, wxString::FromUTF8(box.first));
      frame = boxed->GetStaticBox();
      // Never narrower than its caption.
      boxed->SetMinSize(wxSize(frame->GetTextExtent(frame->GetLabel()).GetWidth() + captionRoom, -1));
      frameSizer = boxed;
    }
    wxWindow* owner = frame != nullptr ? frame : parent;
    wxGridSizer* grid = new wxGridSizer(columns > 0 ? columns : 1, 0, buttonGap);
    for (size_t n = first; n < first + count; ++n) {
      wxRadioButton* button = new wxRadioButton(owner, wxID_ANY, wxString::FromUTF8(labels[n]), wxDefaultPosition,
                                                wxDefaultSize, n == first ? wxRB_GROUP : 0);
      const int index = static_cast<int>(n);
      // The other boxes show none before the handler hears of the choice.
      button->Bind(wxEVT_RADIOBUTTON, [this, clicked, index](wxCommandEvent&) {
        // The handler holds this, so the group must stay at one address while its buttons live.
        Show(index);
        clicked(index);
      });
      grid->Add(button, 0, wxALL, 2);
      buttons_.push_back(button);
    }
    frameSizer->Add(grid, 0, wxEXPAND);
    wxRadioButton* none = new wxRadioButton(owner, wxID_ANY, "");
    none->Hide();
    frames_.push_back({frame, first, count, none});
    if (sizer_ == nullptr) {
      sizer_ = frameSizer;
    } else {
      sizer_->Add(frameSizer, 0, wxEXPAND | wxRIGHT, buttonGap);
    }
    first += count;
  }
  Show(-1);
}

// With boxes of 2 and 3 buttons, index 3 checks the second button of the second box and the hidden
// one of the first. An index out of range, such as -1, leaves no visible button checked.
void VyrEditRadioGroup::Show(int index) {
  for (const Frame& frame : frames_) {
    const bool inside = index >= 0 && static_cast<size_t>(index) >= frame.first &&
                        static_cast<size_t>(index) < frame.first + frame.count;
    if (inside) {
      buttons_[static_cast<size_t>(index)]->SetValue(true);
    } else {
      frame.none->SetValue(true);
    }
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

// Sets all buttons alike, so it overrides what EnableButton set for single ones; those calls have
// to be repeated afterwards.
void VyrEditRadioGroup::Enable(bool on) {
  enabled_ = on;
  for (const Frame& frame : frames_) {
    if (frame.box != nullptr) frame.box->Enable(on);
  }
  for (wxRadioButton* button : buttons_) button->Enable(on);
}

void VyrEditRadioGroup::EnableButton(int index, bool on) {
  if (index >= 0 && index < static_cast<int>(buttons_.size())) buttons_[static_cast<size_t>(index)]->Enable(on);
}

bool VyrEditRadioGroup::IsEnabled() const { return enabled_; }
