// The views of the pickers (a notebook of lists beside property boxes and
// previews), of Select Text and of Select New Unique ID, and their registry.
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include <cstdio>

#include "editor/app/VyrEditWxPixmap.h"
#include "editor/core/VyrEditBlit.h"
#include "editor/core/VyrEditDlgEditUniqueID.h"
#include "editor/core/VyrEditDlgSelect.h"
#include "editor/core/VyrEditDlgSelectText.h"
#include "editor/core/EditForm.h"
#include "editor/dialogs/VyrEditItemViews.h"
#include "editor/dialogs/VyrEditModuleViews.h"
#include "editor/pickers/VyrEditDialogView.h"
#include "editor/pickers/VyrEditFormView.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditPickerViews")

namespace {

// The grey behind previews.
constexpr uint32_t previewPaper = 0x404040;

// A frame that draws one of the model's previews at the model's tick.
class PreviewPanel : public wxPanel {
 public:
  PreviewPanel(wxWindow* parent, const CDlgSelect& model, size_t index)
      : wxPanel(parent, wxID_ANY, wxDefaultPosition,
                wxSize(model.previews[index].frame.right, model.previews[index].frame.bottom)),
        model_(model),
        index_(index) {
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) { Paint(); });
  }

 private:
  void Paint() {
    wxPaintDC dc(this);
    const SelectPreview& preview = model_.previews[index_];
    EditPixmap picture;
    if (!picture.Make(preview.frame.right, preview.frame.bottom)) return;
    picture.Fill(previewPaper);
    if (preview.bitmap != nullptr) DrawBitmapToFit(&picture, preview.bitmap, preview.frame, model_.tick);
    dc.DrawBitmap(wxBitmap(EditPixmapImage(picture)), 0, 0);
  }
  const CDlgSelect& model_;
  size_t index_;
};

class CDlgSelectView : public VyrEditDialogView {
 public:
  CDlgSelectView(wxWindow* parent, CDlgSelect& model) : VyrEditDialogView(parent, model), picker_(model) {
    wxBoxSizer* columns = new wxBoxSizer(wxHORIZONTAL);
    notebook_ = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxSize(380, 380));
    const CDlgSelectSheet& sheet = *model.Sheet();
    for (int32_t page : sheet.shown) {
      wxListBox* list = new wxListBox(notebook_, wxID_ANY);
      notebook_->AddPage(list, wxString::FromUTF8(sheet.pages[page].caption));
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
      if (syncing_ || event.GetSelection() < 0) return;
      picker_.OnTabChange(picker_.Sheet()->shown[event.GetSelection()]);
      Refill();
    });
    columns->Add(notebook_, 1, wxEXPAND | wxALL, 6);

    wxBoxSizer* side = new wxBoxSizer(wxVERTICAL);
    for (const SelectField& field : model.fields) {
      if (!field.label.empty()) boxes_.push_back(AddField(this, side, field.label, true));
      else boxes_.push_back(AddField(this, side, "", true));
    }
    for (size_t i = 0; i < model.previews.size(); ++i) {
      wxStaticBoxSizer* group = new wxStaticBoxSizer(wxVERTICAL, this, model.previews[i].caption);
      PreviewPanel* panel = new PreviewPanel(group->GetStaticBox(), model, i);
      group->Add(panel, 0, wxALL | wxALIGN_CENTER, 4);
      side->Add(group, 0, wxEXPAND | wxALL, 4);
      groups_.push_back(group->GetStaticBox());
      panels_.push_back(panel);
    }
    std::vector<std::string> extra = model.Buttons();
    if (!extra.empty()) {
      wxStaticBoxSizer* group = new wxStaticBoxSizer(wxHORIZONTAL, this, wxString::FromUTF8(model.ButtonsCaption()));
      for (const std::string& label : extra) {
        wxButton* button = new wxButton(group->GetStaticBox(), wxID_ANY, wxString::FromUTF8(label));
        button->Bind(wxEVT_BUTTON, [this, label](wxCommandEvent&) { PressExtra(label); });
        buttons_[label] = [this, label] { PressExtra(label); };
        extraButtons_[label] = button;
        group->Add(button, 0, wxALL, 4);
      }
      side->Add(group, 0, wxEXPAND | wxALL, 4);
    }
    side->AddStretchSpacer();
    side->Add(MakeButtons(model.hasCancel), 0, wxALIGN_RIGHT);
    columns->Add(side, 0, wxEXPAND | wxALL, 6);
    SetSizerAndFit(columns);
    Refill();
    timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
      if (picker_.OnTimer()) {
        for (PreviewPanel* panel : panels_) panel->Refresh(false);
      }
    });
    timer_.Start(EditPreviewTickMs);
  }

  bool ScriptChoose(const std::string& name) override {
    if (!picker_.Choose(name)) return false;
    Refill();
    return true;
  }
  bool ScriptDoubleClick() override {
    const int32_t active = picker_.Sheet()->activePage;
    if (active < 0) return false;
    picker_.Sheet()->pages[active].OnDblclkList();
    FollowOkRequest();
    return true;
  }
  void ScriptState() const override {
    VyrEditDialogView::ScriptState();
    for (const auto& [label, button] : extraButtons_) {
      printf("button %s%s\n", label.c_str(), button->IsEnabled() ? "" : " (disabled)");
    }
    const CDlgSelectSheet& sheet = *picker_.Sheet();
    for (int32_t page : sheet.shown) {
      const CDlgSelectPage& tab = sheet.pages[page];
      printf("tab%s %s| %d lines | %s\n", page == sheet.activePage ? "*" : "", tab.caption.c_str(),
             static_cast<int>(tab.lines.size()), tab.LineText(tab.selection).c_str());
    }
    for (const SelectPreview& preview : picker_.previews) printf("preview %s\n", preview.caption.c_str());
    fflush(stdout);
  }

 protected:
  void OnEscapeKey() override {
    if (picker_.escapeButton.empty()) {
      Cancel();
    } else {
      PressExtra(picker_.escapeButton);
    }
  }
  void OnCloseBox() override {
    if (!picker_.closeButton.empty()) {
      PressExtra(picker_.closeButton);
    } else if (picker_.closeConfirms) {
      Confirm();
    } else {
      Cancel();
    }
  }

 private:
  // A button beyond OK and Cancel, when the selection allows it.
  void PressExtra(const std::string& label) {
    if (!picker_.ButtonEnabled(label)) return;
    picker_.OnButton(label);
    Refill();
    FollowOkRequest();
  }

  // The model's lists, selections, tab and texts into the controls.
  void Refill() {
    syncing_ = true;
    const CDlgSelectSheet& sheet = *picker_.Sheet();
    for (size_t i = 0; i < lists_.size(); ++i) {
      const CDlgSelectPage& page = sheet.pages[sheet.shown[i]];
      wxArrayString lines;
      for (size_t line = 0; line < page.lines.size(); ++line) lines.Add(wxString::FromUTF8(page.LineText(line)));
      if (lists_[i]->GetStrings() != lines) lists_[i]->Set(lines);
      if (page.selection >= 0) {
        lists_[i]->SetSelection(page.selection);
      } else {
        lists_[i]->SetSelection(wxNOT_FOUND);
      }
      if (sheet.shown[i] == sheet.activePage && notebook_->GetSelection() != static_cast<int>(i)) {
        notebook_->ChangeSelection(i);
      }
    }
    for (size_t i = 0; i < boxes_.size(); ++i) boxes_[i]->ChangeValue(wxString::FromUTF8(picker_.fields[i].value));
    for (size_t i = 0; i < groups_.size(); ++i) {
      groups_[i]->SetLabel(wxString::FromUTF8(picker_.previews[i].caption));
      panels_[i]->Refresh(false);
    }
    for (const auto& [label, button] : extraButtons_) button->Enable(picker_.ButtonEnabled(label));
    syncing_ = false;
  }

  CDlgSelect& picker_;
  wxNotebook* notebook_ = nullptr;
  std::vector<wxListBox*> lists_;
  std::vector<wxTextCtrl*> boxes_;
  std::vector<wxStaticBox*> groups_;
  std::vector<PreviewPanel*> panels_;
  std::map<std::string, wxButton*> extraButtons_;
  wxTimer timer_;
  bool syncing_ = false;
};

class CDlgSelectTextView : public VyrEditDialogView {
 public:
  CDlgSelectTextView(wxWindow* parent, CDlgSelectText& model) : VyrEditDialogView(parent, model), text_(model) {
    wxBoxSizer* outer = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* raw = new wxStaticBoxSizer(wxVERTICAL, this, "Raw Text");
    for (int line = 0; line < SelectTextLineCount; ++line) {
      wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
      const std::string label = "Line " + std::to_string(line + 1) + ":";
      wxTextCtrl* box = AddField(raw->GetStaticBox(), row, label, false);
      box->SetMinSize(wxSize(360, -1));
      box->ChangeValue(wxString::FromUTF8(model.lines[line]));
      box->Enable(model.LineEnabled(line));
      lengths_[line] = new wxTextCtrl(raw->GetStaticBox(), wxID_ANY, wxString::FromUTF8(model.lengths[line]),
                                      wxDefaultPosition, wxSize(50, -1), wxTE_READONLY);
      row->Add(lengths_[line], 0, wxALL, 2);
      box->Bind(wxEVT_TEXT, [this, line, box](wxCommandEvent&) {
        text_.OnChangeSelectString(line, box->GetValue().utf8_str().data());
        lengths_[line]->ChangeValue(wxString::FromUTF8(text_.lengths[line]));
      });
      raw->Add(row, 0, wxEXPAND);
    }
    outer->Add(raw, 0, wxEXPAND | wxALL, 6);
    wxStaticBoxSizer* notes = new wxStaticBoxSizer(wxVERTICAL, this, "Notes");
    notes->Add(new wxStaticText(notes->GetStaticBox(), wxID_ANY,
                                "Placeholders count at the longest text they stand for:\n"
                                "%MEMBER_LEADER% counts 7 characters, the longest party member name."),
               0, wxALL, 4);
    outer->Add(notes, 0, wxEXPAND | wxALL, 6);
    outer->Add(MakeButtons(true), 0, wxALIGN_RIGHT | wxALL, 4);
    SetSizerAndFit(outer);
  }

 private:
  CDlgSelectText& text_;
  wxTextCtrl* lengths_[SelectTextLineCount] = {};
};

class CDlgEditUniqueIDView : public VyrEditDialogView {
 public:
  CDlgEditUniqueIDView(wxWindow* parent, CDlgEditUniqueID& model) : VyrEditDialogView(parent, model), id_(model) {
    wxBoxSizer* outer = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* suggested = new wxStaticBoxSizer(wxVERTICAL, this, "Suggested Unique ID");
    wxTextCtrl* offered = AddField(suggested->GetStaticBox(), suggested, "Suggested:", true);
    offered->ChangeValue(wxString::FromUTF8(model.suggestion));
    offered->SetMinSize(wxSize(300, -1));
    outer->Add(suggested, 0, wxEXPAND | wxALL, 6);
    wxStaticBoxSizer* use = new wxStaticBoxSizer(wxVERTICAL, this, "Unique ID to use");
    wxTextCtrl* box = AddField(use->GetStaticBox(), use, "Unique ID:", false);
    box->ChangeValue(wxString::FromUTF8(model.idToUse));
    box->SetMinSize(wxSize(300, -1));
    box->Bind(wxEVT_TEXT, [this, box](wxCommandEvent&) { id_.idToUse = box->GetValue().utf8_str().data(); });
    outer->Add(use, 0, wxEXPAND | wxALL, 6);
    outer->Add(MakeButtons(false), 0, wxALIGN_RIGHT | wxALL, 4);
    SetSizerAndFit(outer);
  }

 private:
  CDlgEditUniqueID& id_;
};

template <typename Model, typename View>
VyrEditViewFactory Factory() {
  return [](wxWindow* parent, EditDialogModel& model) -> VyrEditDialogView* {
    return new View(parent, dynamic_cast<Model&>(model));
  };
}

}  // namespace

const std::map<std::string, VyrEditViewFactory>& VyrEditDialogViews() {
  static const std::map<std::string, VyrEditViewFactory> views = {
      {"CDlgSelectObject", Factory<CDlgSelect, CDlgSelectView>()},
      {"CDlgSelectBitmap", Factory<CDlgSelect, CDlgSelectView>()},
      {"CDlgSelectAction", Factory<CDlgSelect, CDlgSelectView>()},
      {"CDlgSelectMethod", Factory<CDlgSelect, CDlgSelectView>()},
      {"CDlgSelectSound", Factory<CDlgSelect, CDlgSelectView>()},
      {"CDlgSelectWallset", Factory<CDlgSelect, CDlgSelectView>()},
      {"CDlgSelectCharacter", Factory<CDlgSelect, CDlgSelectView>()},
      {"CDlgSelectText", Factory<CDlgSelectText, CDlgSelectTextView>()},
      {"CDlgEditUniqueID", Factory<CDlgEditUniqueID, CDlgEditUniqueIDView>()},
      {"CDlgEdit", VyrEditMakeTileContentsView},
      {"CDlgEditItemFloorTrigger", VyrEditMakeFloorTriggerView},
      {"CDlgEditItemFloor", VyrEditMakeItemTableView},
      {"CDlgEditItemFloorPit", VyrEditMakeItemTableView},
      {"CDlgEditItemFloorDamage", VyrEditMakeItemTableView},
      {"CDlgEditItemFloorLight", VyrEditMakeItemTableView},
      {"CDlgEditItemFloorMonGen", VyrEditMakeItemTableView},
      {"CDlgEditItemFloorMonsterAttractor", VyrEditMakeItemTableView},
      {"CDlgEditItemFloorSecret", VyrEditMakeItemTableView},
      {"CDlgEditItemFloorShopCounter", VyrEditMakeItemTableView},
      {"CDlgEditItemFloorSound", VyrEditMakeItemTableView},
      {"CDlgEditItemFloorTeleporter", VyrEditMakeItemTableView},
      {"CDlgEditItemFloorText", VyrEditMakeItemTableView},
      {"CDlgEditItemFloorWallset", VyrEditMakeItemTableView},
      {"CDlgEditItemDoor", VyrEditMakeItemTableView},
      {"CDlgEditItemMonster", VyrEditMakeItemTableView},
      {"CDlgEditItemStandard", VyrEditMakeItemTableView},
      {"CDlgEditItemStandardScroll", VyrEditMakeItemTableView},
      {"CDlgEditItemStandardChest", VyrEditMakeItemTableView},
      {"CDlgSelectItem", VyrEditMakeSelectItemView},
      {"CDlgSelectLocation", VyrEditMakeSelectLocationView},
      {"CDlgEditCharacters", Factory<CDlgSelect, CDlgSelectView>()},
      {"CDlgEditLevelRandom", VyrEditMakeLevelRandomView},
      {"CDlgLevelSelect", VyrEditMakeLevelSelectView},
      {"CDlgNewObjects", Factory<CDlgSelect, CDlgSelectView>()},
      {"CDlgFormSample",
       [](wxWindow* parent, EditDialogModel& model) {
         return VyrEditMakeFormView(parent, dynamic_cast<EditFormDialog&>(model));
       }},
      {"CDlgEditItemWall", VyrEditMakeWallView},
      {"CDlgEditItemWallRelay", VyrEditMakeWallRelayView},
      {"CDlgEditItemWallCounter", VyrEditMakeWallCounterView},
      {"CDlgEditItemWallMirror", VyrEditMakeWallMirrorView},
      {"CDlgEditItemWallShop", VyrEditMakeItemTableView},
      {"CDlgEditItemWallShopCurrency", VyrEditMakeItemTableView},
      {"CDlgEditItemWallShopFront", VyrEditMakeItemTableView},
      {"CDlgEditItemWallShopStock", VyrEditMakeItemTableView},
      {"CDlgEditItemWallAction", VyrEditMakeItemTableView},
      {"CDlgEditItemWallShooter", VyrEditMakeItemTableView},
      {"CDlgEditItemWallSound", VyrEditMakeItemTableView},
      {"CDlgEditItemWallSpeech", VyrEditMakeItemTableView},
      {"CDlgEditItemWallText", VyrEditMakeItemTableView},
      {"CDlgEditItemWallWallset", VyrEditMakeItemTableView},
  };
  return views;
}
