// The registry of the dialogs' views, and the views of Select Text and of
// Select New Unique ID.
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
#include "editor/core/forms/EditForm.h"
#include "editor/core/media/VyrEditBlit.h"
#include "editor/core/moduledialogs/VyrEditDlgEditUniqueID.h"
#include "editor/core/pickers/VyrEditDlgSelect.h"
#include "editor/core/pickers/VyrEditDlgSelectText.h"
#include "editor/dialogs/VyrEditDialogView.h"
#include "editor/dialogs/VyrEditFormView.h"
#include "editor/dialogs/VyrEditItemViews.h"
#include "editor/dialogs/VyrEditModuleViews.h"
#include "editor/pickers/VyrEditDlgSelectLocationView.h"
#include "editor/pickers/VyrEditManagerView.h"
#include "editor/pickers/VyrEditSelectView.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditPickerViews")

namespace {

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
      {"CDlgEditItemFloorTrigger", VyrEditMakePageOwnerView},
      {"CDlgEditItemFloor", VyrEditMakePageOwnerView},
      {"CDlgEditItemFloorPit", VyrEditMakePageOwnerView},
      {"CDlgEditItemFloorDamage", VyrEditMakePageOwnerView},
      {"CDlgEditItemFloorLight", VyrEditMakePageOwnerView},
      {"CDlgEditItemFloorMonGen", VyrEditMakePageOwnerView},
      {"CDlgEditItemFloorMonsterAttractor", VyrEditMakePageOwnerView},
      {"CDlgEditItemFloorSecret", VyrEditMakePageOwnerView},
      {"CDlgEditItemFloorShopCounter", VyrEditMakePageOwnerView},
      {"CDlgEditItemFloorSound", VyrEditMakePageOwnerView},
      {"CDlgEditItemFloorTeleporter", VyrEditMakePageOwnerView},
      {"CDlgEditItemFloorText", VyrEditMakePageOwnerView},
      {"CDlgEditItemFloorWallset", VyrEditMakePageOwnerView},
      {"CDlgEditItemDoor", VyrEditMakePageOwnerView},
      {"CDlgEditItemMonster", VyrEditMakePageOwnerView},
      {"CDlgEditItemStandard", VyrEditMakePageOwnerView},
      {"CDlgEditItemStandardScroll", VyrEditMakePageOwnerView},
      {"CDlgEditItemStandardChest", VyrEditMakePageOwnerView},
      {"CDlgSelectItem", VyrEditMakeSelectItemView},
      {"CDlgSelectLocation", VyrEditMakeSelectLocationView},
      {"CDlgEditCharacters", Factory<CDlgSelect, CDlgSelectView>()},
      {"CDlgEditLevelRandom", VyrEditMakeLevelRandomView},
      {"CDlgLevelSelect", VyrEditMakeLevelSelectView},
      {"CDlgNewObjects", Factory<CDlgSelect, CDlgSelectView>()},
      {"CDlgNewBitmaps", VyrEditMakeManagerView},
      {"CDlgNewSounds", VyrEditMakeManagerView},
      {"CDlgNewMethods", VyrEditMakeManagerView},
      {"CDlgNewSpells", VyrEditMakeManagerView},
      {"CDlgNewWallsets", VyrEditMakeManagerView},
      {"CDlgFormSample",
       [](wxWindow* parent, EditDialogModel& model) {
         return VyrEditMakeFormView(parent, dynamic_cast<EditFormDialog&>(model));
       }},
      {"CDlgEditItemWall", VyrEditMakePageOwnerView},
      {"CDlgEditItemWallRelay", VyrEditMakePageOwnerView},
      {"CDlgEditItemWallCounter", VyrEditMakePageOwnerView},
      {"CDlgEditItemWallMirror", VyrEditMakePageOwnerView},
      {"CDlgEditItemWallShop", VyrEditMakePageOwnerView},
      {"CDlgEditItemWallShopCurrency", VyrEditMakePageOwnerView},
      {"CDlgEditItemWallShopFront", VyrEditMakePageOwnerView},
      {"CDlgEditItemWallShopStock", VyrEditMakePageOwnerView},
      {"CDlgEditItemWallAction", VyrEditMakePageOwnerView},
      {"CDlgEditItemWallShooter", VyrEditMakePageOwnerView},
      {"CDlgEditItemWallSound", VyrEditMakePageOwnerView},
      {"CDlgEditItemWallSpeech", VyrEditMakePageOwnerView},
      {"CDlgEditItemWallText", VyrEditMakePageOwnerView},
      {"CDlgEditItemWallWallset", VyrEditMakePageOwnerView},
  };
  return views;
}
