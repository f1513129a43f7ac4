#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

#include <cstdio>

#include "editor/app/VyrEditWxPixmap.h"
#include "editor/core/VyrEditDlgLevelSelect.h"
#include "editor/dialogs/VyrEditItemViews.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgLevelSelectView")

namespace {

// The toolkit's icon list stacks its thumbnails in one column: room for two
// of them and their labels, and a scroll bar.
const wxSize listSize(250, 490);

// Select Level: one thumbnail a level, the current one selected; a double
// click chooses as OK does.
class LevelSelectView : public VyrEditDialogView {
 public:
  LevelSelectView(wxWindow* parent, CDlgLevelSelect& model) : VyrEditDialogView(parent, model), select_(model) {
    wxBoxSizer* outer = new wxBoxSizer(wxVERTICAL);
    list_ = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, listSize, wxLC_ICON | wxLC_SINGLE_SEL);
    wxImageList* images = new wxImageList(EditThumbnailSide, EditThumbnailSide, true, 1);
    // Black is the thumbnails' transparent colour.
    for (const auto& thumbnail : model.thumbnails.images) images->Add(wxBitmap(EditPixmapImage(*thumbnail)), *wxBLACK);
    list_->AssignImageList(images, wxIMAGE_LIST_NORMAL);
    for (size_t row = 0; row < model.rows.size(); ++row) {
      list_->InsertItem(static_cast<long>(row), wxString::FromUTF8(model.rows[row]), static_cast<int>(row));
    }
    ShowSelection();
    list_->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& event) {
      select_.OnItemchangedLevelList(static_cast<int32_t>(event.GetIndex()));
    });
    list_->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { ScriptDoubleClick(); });
    outer->Add(list_, 1, wxEXPAND | wxALL, 6);
    outer->Add(MakeButtons(true), 0, wxALIGN_RIGHT | wxALL, 4);
    SetSizerAndFit(outer);
    list_->SetFocus();
  }

  // "Level: N" or N.
  bool ScriptChoose(const std::string& level) override {
    for (size_t row = 0; row < select_.rows.size(); ++row) {
      if (select_.rows[row] != level && std::to_string(row) != level) continue;
      select_.OnItemchangedLevelList(static_cast<int32_t>(row));
      ShowSelection();
      return true;
    }
    return false;
  }

  bool ScriptDoubleClick() override {
    select_.OnDblclkLevelList();
    FollowOkRequest();
    return true;
  }

  void ScriptState() const override {
    VyrEditDialogView::ScriptState();
    printf("tile size %d\n", select_.tileSize);
    for (size_t row = 0; row < select_.rows.size(); ++row) {
      printf("row%s %s\n", static_cast<int32_t>(row) == select_.currentLevel ? "*" : "", select_.rows[row].c_str());
    }
    fflush(stdout);
  }

 private:
  void ShowSelection() {
    const long row = select_.currentLevel;
    if (row < 0 || row >= list_->GetItemCount()) return;
    const long both = wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED;
    list_->SetItemState(row, both, both);
    list_->EnsureVisible(row);
  }

  CDlgLevelSelect& select_;
  wxListCtrl* list_ = nullptr;
};

}  // namespace

VyrEditDialogView* VyrEditMakeLevelSelectView(wxWindow* parent, EditDialogModel& model) {
  VYR_TRACE(model.ViewName());
  return new LevelSelectView(parent, dynamic_cast<CDlgLevelSelect&>(model));
}
