/*
 * Builds a dialog from the fields on the model's page, next to a preview that the model draws.
 * Number fields become edit boxes whose text goes straight into the field, and button fields
 * become buttons that run the field's handler. Either way the preview is marked for repainting,
 * and Paint then has the model draw it afresh.
 */
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "editor/app/VyrEditWxPixmap.h"
#include "editor/core/media/EditPixmap.h"
#include "editor/core/moduledialogs/VyrEditDlgEditLevelRandom.h"
#include "editor/dialogs/VyrEditDigitsBox.h"
#include "editor/dialogs/VyrEditModuleViews.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditLevelRandomView")

namespace {

constexpr int previewSide = 256;

class LevelRandomView : public VyrEditDialogView {
 public:
  LevelRandomView(wxWindow* parent, CDlgEditLevelRandom& model) : VyrEditDialogView(parent, model), random_(model) {
    wxBoxSizer* columns = new wxBoxSizer(wxHORIZONTAL);
    wxBoxSizer* boxes = new wxBoxSizer(wxVERTICAL);
    EditFormPage& own = random_.own;
    // The boxes of one group share a box under its caption.
    wxStaticBoxSizer* group = nullptr;
    for (size_t n = 0; n < own.fields.size(); ++n) {
      EditField& field = own.fields[n];
      if (field.group.empty()) {
        group = nullptr;
      } else if (group == nullptr || group->GetStaticBox()->GetLabel() != wxString::FromUTF8(field.group)) {
        // Only neighbouring fields share a box. Fields with the groups X, X, none, X give two
        // boxes captioned X, with the ungrouped field between them.
        group = new wxStaticBoxSizer(wxVERTICAL, this, wxString::FromUTF8(field.group));
        boxes->Add(group, 0, wxEXPAND | wxALL, 3);
      }
      if (field.kind == EditFieldKind::Number) {
        wxWindow* parent = group != nullptr ? static_cast<wxWindow*>(group->GetStaticBox()) : this;
        wxTextCtrl* box = AddField(parent, group != nullptr ? static_cast<wxSizer*>(group) : boxes, field.label, false);
        box->ChangeValue(wxString::FromUTF8(field.text));
        // A minus sign is let through only where the field need not be positive.
        if (field.digitsOnly) VyrEditTakeDigitsOnly(*box, !field.positive);
        // preview_ is still null during this loop, so the handler must not run yet: ChangeValue
        // sends no event, and the binding comes after it. The index n is captured and looked up
        // again on each edit.
        box->Bind(wxEVT_TEXT, [this, n, box](wxCommandEvent&) {
          random_.own.fields[n].text = box->GetValue().utf8_string();
          preview_->Refresh(false);
        });
      } else if (field.kind == EditFieldKind::Button) {
        wxButton* button = new wxButton(this, wxID_ANY, wxString::FromUTF8(field.label));
        button->Bind(wxEVT_BUTTON, [this, n](wxCommandEvent&) { Press(n); });
        buttons_[field.label] = [this, n] { Press(n); };
        boxes->Add(button, 0, wxALL, 4);
      }
    }
    boxes->AddStretchSpacer();
    boxes->Add(MakeButtons(true), 0, wxALIGN_RIGHT);
    columns->Add(boxes, 0, wxEXPAND | wxALL, 6);
    wxStaticBoxSizer* frame = new wxStaticBoxSizer(wxVERTICAL, this, "Preview");
    preview_ = new wxPanel(frame->GetStaticBox(), wxID_ANY, wxDefaultPosition, wxSize(previewSide, previewSide));
    preview_->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { Paint(); });
    frame->Add(preview_, 0, wxALL, 4);
    columns->Add(frame, 0, wxALL, 6);
    SetSizerAndFit(columns);
  }

 private:
  void Press(size_t field) {
    VYR_TRACE(random_.own.fields[field].label);
    // A field may have no handler, and calling an empty std::function throws.
    if (random_.own.fields[field].changed) random_.own.fields[field].changed();
    // Only queues a repaint. The background is not erased first, as Paint covers the whole panel,
    // which avoids flicker.
    preview_->Refresh(false);
  }

  void Paint() {
    // Made before the early return: a paint handler needs its wxPaintDC even when it draws
    // nothing, or on Windows the area stays invalid and paint events keep coming.
    wxPaintDC dc(preview_);
    const wxSize size = preview_->GetClientSize();
    EditPixmap picture;
    if (!picture.Make(size.x, size.y)) return;
    random_.DrawPreview(picture);
    dc.DrawBitmap(wxBitmap(EditPixmapImage(picture)), 0, 0);
  }

  CDlgEditLevelRandom& random_;
  wxPanel* preview_ = nullptr;
};

}  // namespace

// Throws std::bad_cast when the model is not a CDlgEditLevelRandom.
VyrEditDialogView* VyrEditMakeLevelRandomView(wxWindow* parent, EditDialogModel& model) {
  return new LevelRandomView(parent, dynamic_cast<CDlgEditLevelRandom&>(model));
}
