/*
 * Builds the picker's window from its model and keeps the two in step. A click goes to the model
 * first, and Refill then copies the model's state back, so the controls hold nothing of their own.
 * The vectors of controls run parallel to the model's shown pages, fields and previews, which must
 * therefore keep their number and order once Build has run. The script methods take the same paths
 * as the mouse, and a timer animates the previews.
 */
#include "editor/pickers/VyrEditSelectView.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include <algorithm>
#include <cstdio>

#include "editor/pickers/VyrEditPreviewPanel.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditSelectView")

namespace {

// The notebook's least size; Build may widen it but keeps the height.
const wxSize listSize(380, 380);
// Beside its widest tab the tab row keeps room for its two scroll arrows and
// the tab's padding (74 pixels in the toolkit's default theme); narrower, the
// toolkit cannot lay the row out.
constexpr int tabRowRoom = 96;
// The dialog's margins around the notebook and the side column, and its
// window frame.
constexpr int sideRoom = 40;

// Measures in the notebook's own font; 0 when no page is shown.
int WidestTab(const wxNotebook* notebook, const CDlgSelectSheet& sheet) {
  int widest = 0;
  for (int32_t page : sheet.shown) {
    widest = std::max(widest, notebook->GetTextExtent(wxString::FromUTF8(sheet.pages[page].caption)).x);
  }
  return widest;
}

}  // namespace

// A virtual call made during construction does not reach a derived class, so Build called here
// runs this class's AddSideButtons. A view that overrides it passes false and calls Build from its
// own constructor.
CDlgSelectView::CDlgSelectView(wxWindow* parent, CDlgSelect& model, bool build)
    : VyrEditDialogView(parent, model), picker_(model) {
  if (build) Build();
}

void CDlgSelectView::Build() {
  VYR_TRACE();
  wxBoxSizer* columns = new wxBoxSizer(wxHORIZONTAL);
  notebook_ = new wxNotebook(this, wxID_ANY, wxDefaultPosition, listSize);
  const CDlgSelectSheet& sheet = *picker_.Sheet();
  for (int32_t page : sheet.shown) {
    wxListBox* list = new wxListBox(notebook_, wxID_ANY);
    notebook_->AddPage(list, wxString::FromUTF8(sheet.pages[page].caption));
    // The handlers capture the page's index in the sheet, not the position of its tab.
    list->Bind(wxEVT_LISTBOX, [this, page](wxCommandEvent& event) {
      picker_.Sheet()->pages[page].OnSelchangeList(event.GetSelection());
      Refill();
    });
    list->Bind(wxEVT_LISTBOX_DCLICK, [this, page](wxCommandEvent&) {
      picker_.Sheet()->pages[page].OnDblclkList();
      FollowOkRequest();
    });
    lists_.push_back(list);
  }
  notebook_->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
    // The event carries a tab position and shown turns it into a page: with shown = {2, 5}, tab 1
    // is page 5. A negative position would index outside the vector, and changes made during a
    // Refill must not go back to the model.
    if (syncing_ || event.GetSelection() < 0) return;
    picker_.OnTabChange(picker_.Sheet()->shown[event.GetSelection()]);
    Refill();
  });
  columns->Add(notebook_, 1, wxEXPAND | wxALL, 6);

  wxBoxSizer* side = new wxBoxSizer(wxVERTICAL);
  std::vector<std::pair<wxSizer*, wxWindow*>> rows;
  // Neighbouring fields of one group share a box under its caption.
  wxStaticBoxSizer* box = nullptr;
  for (const SelectField& field : picker_.fields) {
    if (field.group.empty()) {
      // A field without a group ends the box, so a later field of the same group starts a new one.
      box = nullptr;
    } else if (box == nullptr || box->GetStaticBox()->GetLabel() != wxString::FromUTF8(field.group)) {
      box = new wxStaticBoxSizer(wxVERTICAL, this, wxString::FromUTF8(field.group));
      side->Add(box, 0, wxEXPAND | wxALL, 4);
    }
    wxWindow* parent = box != nullptr ? static_cast<wxWindow*>(box->GetStaticBox()) : this;
    // Only an earlier field can be shared with, as rows holds just those before this one. Field 2
    // with besideOf 1 reuses rows[1] and is stored again as rows[2], which keeps the indices equal
    // to the fields' own.
    const bool beside = field.besideOf >= 0 && static_cast<size_t>(field.besideOf) < rows.size();
    std::pair<wxSizer*, wxWindow*> row =
        beside ? rows[static_cast<size_t>(field.besideOf)] : std::make_pair(new wxBoxSizer(wxHORIZONTAL), parent);
    // A shared row already has its place, and a sizer must not be added to two parents or twice to
    // one.
    if (!beside) (box != nullptr ? static_cast<wxSizer*>(box) : side)->Add(row.first, 0, wxEXPAND | wxALL, 2);
    rows.push_back(row);
    boxes_.push_back(AddFieldTo(row.second, row.first, field.label, true));
  }
  for (size_t i = 0; i < picker_.previews.size(); ++i) {
    wxStaticBoxSizer* group = new wxStaticBoxSizer(wxVERTICAL, this, picker_.previews[i].caption);
    // The callback captures the index and not the bitmap, so a bitmap the model has exchanged
    // shows at the next paint.
    VyrEditPreviewPanel* panel = new VyrEditPreviewPanel(
        group->GetStaticBox(), picker_.previews[i].frame, [this, i] { return picker_.previews[i].bitmap; },
        picker_.tick);
    group->Add(panel, 0, wxALL | wxALIGN_CENTER, 4);
    side->Add(group, 0, wxEXPAND | wxALL, 4);
    groups_.push_back(group->GetStaticBox());
    panels_.push_back(panel);
  }
  AddSideButtons(side);
  columns->Add(side, 0, wxEXPAND | wxALL, 6);
  // Every tab title shows where the screen has room for the row beside the
  // side column; else the list keeps its width and the row its arrows.
  std::vector<wxString> captions;
  for (int32_t page : sheet.shown) captions.push_back(wxString::FromUTF8(sheet.pages[page].caption));
  const int allTabs = VyrEditTabRowWidth(*notebook_, captions);
  // With a widest tab of 300 pixels the width is 300 + 96 = 396, not 380. If the whole row needs
  // 700 and the side column 250, the dialog wants 700 + 250 + 40 = 990, and the notebook grows to
  // 700 only where that much room exists. The side column must be complete by now, as its least
  // width is part of the sum.
  int width = std::max(listSize.x, WidestTab(notebook_, sheet) + tabRowRoom);
  if (allTabs + side->GetMinSize().GetWidth() + sideRoom <= VyrEditDialogRoom(*this).GetWidth()) {
    width = std::max(width, allTabs);
  }
  // Set before the fit, which takes the dialog's size from the least sizes of its contents.
  notebook_->SetMinSize(wxSize(width, listSize.y));
  SetSizerAndFit(columns);
  Refill();
  timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
    // Repaints only when the model reports a change, and without erasing, because the panel covers
    // its picture area itself.
    if (picker_.OnTimer()) {
      for (VyrEditPreviewPanel* panel : panels_) panel->Refresh(false);
    }
  });
  timer_.Start(EditPreviewTickMs);
}

void CDlgSelectView::AddSideButtons(wxSizer* side) {
  std::vector<std::string> extra = picker_.Buttons();
  if (!extra.empty()) {
    // In a box under their caption, or in a row of their own without one.
    const std::string caption = picker_.ButtonsCaption();
    wxStaticBoxSizer* box =
        caption.empty() ? nullptr : new wxStaticBoxSizer(wxHORIZONTAL, this, wxString::FromUTF8(caption));
    wxSizer* group = box != nullptr ? static_cast<wxSizer*>(box) : new wxBoxSizer(wxHORIZONTAL);
    wxWindow* parent = box != nullptr ? static_cast<wxWindow*>(box->GetStaticBox()) : this;
    for (const std::string& label : extra) {
      wxButton* button = new wxButton(parent, wxID_ANY, wxString::FromUTF8(label));
      button->Bind(wxEVT_BUTTON, [this, label](wxCommandEvent&) { PressExtra(label); });
      // The click and this entry both go through PressExtra, so its check for a disabled button
      // holds for either.
      buttons_[label] = [this, label] { PressExtra(label); };
      extraButtons_[label] = button;
      group->Add(button, 0, wxALL, 4);
    }
    side->Add(group, 0, wxEXPAND | wxALL, 4);
  }
  // Takes up the spare height and so keeps OK and Cancel at the bottom.
  side->AddStretchSpacer();
  side->Add(MakeButtons(picker_.hasCancel), 0, wxALIGN_RIGHT);
}

void CDlgSelectView::OnEscapeKey() {
  if (picker_.escapeButton.empty()) {
    Cancel();
  } else {
    PressExtra(picker_.escapeButton);
  }
}

// Confirming comes first when both flags are set.
void CDlgSelectView::OnCloseBox() {
  if (picker_.closeConfirms) {
    Confirm();
  } else if (picker_.closeRunsEscape) {
    OnEscapeKey();
  } else {
    Cancel();
  }
}

void CDlgSelectView::PressExtra(const std::string& label) {
  if (!picker_.ButtonEnabled(label)) return;
  // The controls show the button's result before a request for OK is followed.
  picker_.OnButton(label);
  Refill();
  FollowOkRequest();
}

bool CDlgSelectView::ScriptChoose(const std::string& name) {
  if (!picker_.Choose(name)) return false;
  Refill();
  return true;
}

bool CDlgSelectView::ScriptDoubleClick() {
  const int32_t active = picker_.Sheet()->activePage;
  if (active < 0) return false;
  picker_.Sheet()->pages[active].OnDblclkList();
  FollowOkRequest();
  return true;
}

// The first shown tab that matches wins; true means it was found, even if it was already in front.
bool CDlgSelectView::ScriptTab(const std::string& caption) {
  const CDlgSelectSheet& sheet = *picker_.Sheet();
  for (size_t i = 0; i < sheet.shown.size(); ++i) {
    if (!TabTitled(sheet.pages[sheet.shown[i]].caption, caption)) continue;
    // As a click on the tab: the picker follows through the notebook's event.
    notebook_->SetSelection(i);
    return true;
  }
  return false;
}

void CDlgSelectView::ScriptState() const {
  VyrEditDialogView::ScriptState();
  for (const auto& [label, button] : extraButtons_) {
    printf("button %s%s\n", label.c_str(), button->IsEnabled() ? "" : " (disabled)");
  }
  const CDlgSelectSheet& sheet = *picker_.Sheet();
  for (int32_t page : sheet.shown) {
    const CDlgSelectPage& tab = sheet.pages[page];
    // The star marks the active tab: an active tab A of 3 lines prints "tab* A| 3 lines | " and
    // then the text of its selected line.
    printf("tab%s %s| %d lines | %s\n", page == sheet.activePage ? "*" : "", tab.caption.c_str(),
           static_cast<int>(tab.lines.size()), tab.LineText(tab.selection).c_str());
  }
  for (const SelectPreview& preview : picker_.previews) printf("preview %s\n", preview.caption.c_str());
  fflush(stdout);
}

void CDlgSelectView::Refill() {
  syncing_ = true;
  const CDlgSelectSheet& sheet = *picker_.Sheet();
  for (size_t i = 0; i < lists_.size(); ++i) {
    const CDlgSelectPage& page = sheet.pages[sheet.shown[i]];
    wxArrayString lines;
    for (size_t line = 0; line < page.lines.size(); ++line) lines.Add(wxString::FromUTF8(page.LineText(line)));
    // Setting the strings rebuilds the list, so an unchanged one is left alone and keeps its
    // scroll position.
    if (lists_[i]->GetStrings() != lines) lists_[i]->Set(lines);
    if (page.selection >= 0) {
      lists_[i]->SetSelection(page.selection);
    } else {
      lists_[i]->SetSelection(wxNOT_FOUND);
    }
    if (sheet.shown[i] == sheet.activePage && notebook_->GetSelection() != static_cast<int>(i)) {
      // Unlike SetSelection, this sends no page event, so the model is not told of a change that
      // came from it.
      notebook_->ChangeSelection(i);
    }
  }
  // ChangeValue, unlike SetValue, raises no text event.
  for (size_t i = 0; i < boxes_.size(); ++i) boxes_[i]->ChangeValue(wxString::FromUTF8(picker_.fields[i].value));
  for (size_t i = 0; i < groups_.size(); ++i) {
    groups_[i]->SetLabel(wxString::FromUTF8(picker_.previews[i].caption));
    panels_[i]->Refresh(false);
  }
  for (const auto& [label, button] : extraButtons_) button->Enable(picker_.ButtonEnabled(label));
  // Runs while syncing_ is still set, so a tab change made there is not passed to the model
  // either.
  RefillMore();
  syncing_ = false;
}
