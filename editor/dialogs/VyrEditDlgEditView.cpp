/*
 * Shows a tile's rows in a list beside buttons made from the model's page. Selecting a row informs
 * the model; pressing a button or activating a row runs a model handler through Run, after which
 * ShowModel refills the list and the button states. The list and the model thus stay in step, with
 * syncing_ keeping a refill from being taken for a user's choice.
 */
#include <wx/button.h>
#include <wx/sizer.h>

#include <utility>
#include <vector>

#include "editor/core/itemdialogs/VyrEditDlgEdit.h"
#include "editor/dialogs/VyrEditItemRowList.h"
#include "editor/dialogs/VyrEditItemViews.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditView")

namespace {

// Tile Contents: the tile's rows and the buttons that change them. Every
// change is the model's at once, so the close box ends as OK does, and
// Escape runs Edit.
class TileContentsView : public VyrEditDialogView {
 public:
  TileContentsView(wxWindow* parent, CDlgEdit& model) : VyrEditDialogView(parent, model), tile_(model) {
    wxBoxSizer* columns = new wxBoxSizer(wxHORIZONTAL);
    list_ = new VyrEditItemRowList(this);
    list_->onSelect = [this](int32_t row) {
      if (syncing_) return;
      tile_.OnItemchangedEditList(row);
      ShowButtons();
    };
    // The activated row is not passed on, as OnButtonEdit takes none.
    list_->onActivate = [this](int32_t) { Run([this] { tile_.OnButtonEdit(); }); };
    columns->Add(list_, 1, wxEXPAND | wxALL, 6);

    // The model's buttons down the side, as its page lists them.
    wxBoxSizer* side = new wxBoxSizer(wxVERTICAL);
    // The buttons keep the address of their field, so the page's fields must not be added to or
    // replaced while the view is open.
    for (EditField& field : model.page.fields) {
      if (field.kind == EditFieldKind::Button) AddButton(side, field);
    }
    side->AddStretchSpacer();
    wxButton* ok = new wxButton(this, wxID_OK, "OK");
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Confirm(); });
    buttons_["OK"] = [this] { Confirm(); };
    side->Add(ok, 0, wxEXPAND | wxALL, 4);
    columns->Add(side, 0, wxEXPAND | wxALL, 6);
    SetSizerAndFit(columns);
    ShowModel();
  }

  // The row of the item reference.
  bool ScriptChoose(const std::string& reference) override {
    const int32_t row = VyrEditFindItemRow(tile_.rows, reference);
    if (row < 0) return false;
    // The model takes the selection first; ShowModel then reads it back to mark the row and set
    // the buttons.
    tile_.OnItemchangedEditList(row);
    ShowModel();
    return true;
  }

  void ScriptState() const override {
    VyrEditDialogView::ScriptState();
    list_->PrintSettings();
    VyrEditPrintItemRows(tile_.rows, Selected());
  }

 protected:
  // Goes through the same check as a click, so Escape does nothing while Edit is disabled. The
  // page must have a button labelled "Edit": for a missing key, operator[] would insert an empty
  // function, and calling that throws.
  void OnEscapeKey() override { buttons_["Edit"](); }
  void OnCloseBox() override { Confirm(); }

 private:
  void AddButton(wxSizer* sizer, EditField& field) {
    wxButton* button = new wxButton(this, wxID_ANY, VyrEditWx(field.label));
    auto pressed = [this, &field] {
      // A disabled button sends no clicks, but scripts and Escape call this directly, so the
      // field's state is tested here too.
      if (field.enabled && field.changed) Run(field.changed);
    };
    button->Bind(wxEVT_BUTTON, [pressed](wxCommandEvent&) { pressed(); });
    buttons_[field.label] = pressed;
    sizer->Add(button, 0, wxEXPAND | wxALL, 4);
    pageButtons_.push_back({button, &field});
  }

  void Run(const std::function<void()>& handler) {
    handler();
    ShowModel();
  }

  void ShowModel() {
    // ShowRows may report a selection through onSelect; the flag makes that callback return early.
    syncing_ = true;
    list_->ShowRows(tile_.rows, Selected());
    syncing_ = false;
    ShowButtons();
  }

  // With editEnabled off no row counts as selected: a currentRow of 2 still gives -1.
  int32_t Selected() const { return tile_.editEnabled ? tile_.currentRow : -1; }

  void ShowButtons() {
    // Comes before the loop, which reads the enabled flags as this call leaves them.
    tile_.bindings.Show();
    for (const auto& [button, field] : pageButtons_) button->Enable(field->enabled);
  }

  CDlgEdit& tile_;
  VyrEditItemRowList* list_ = nullptr;
  std::vector<std::pair<wxButton*, const EditField*>> pageButtons_;
  bool syncing_ = false;
};

}  // namespace

VyrEditDialogView* VyrEditMakeTileContentsView(wxWindow* parent, EditDialogModel& model) {
  VYR_TRACE(model.ViewName());
  return new TileContentsView(parent, dynamic_cast<CDlgEdit&>(model));
}
