#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cstdio>

#include "editor/core/VyrEditCommon.h"
#include "editor/core/pickers/VyrEditDlgSelectLocation.h"
#include "editor/pickers/VyrEditDlgSelectLocationView.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgSelectLocationView")

namespace {

// The picture's colours: walls, open floor, the selected tile's frame.
const wxColour wallColour(64, 64, 64);
const wxColour floorColour(208, 200, 176);
const wxColour selectionColour(220, 32, 32);
// The picture's largest side in pixels; tiles shrink to fit it.
constexpr int pictureSide = 420;

// The shown level's inner tiles, walls dark; the selection framed when it
// lies on the shown level. A click picks a tile, the arrows move it.
class LevelPicture : public wxPanel {
 public:
  LevelPicture(wxWindow* parent, CDlgSelectLocation& model, std::function<void()> changed)
      : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(pictureSide, pictureSide), wxWANTS_CHARS),
        model_(model),
        changed_(std::move(changed)) {
    FitLevel();
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) { Paint(); });
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
      SetFocus();
      const int side = TileSide();
      if (side > 0 && model_.OnTileClicked(event.GetX() / side, event.GetY() / side)) changed_();
    });
    Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
      const int code = event.GetKeyCode();
      const int dx = code == WXK_LEFT ? -1 : code == WXK_RIGHT ? 1 : 0;
      const int dy = code == WXK_UP ? -1 : code == WXK_DOWN ? 1 : 0;
      if (dx == 0 && dy == 0) {
        event.Skip();
      } else if (model_.OnArrowKey(dx, dy)) {
        changed_();
      }
    });
  }

  // The picture as large as the shown level's inner tiles.
  void FitLevel() {
    const LevelRecord* record = EditLevelRecord(model_.shownLevel);
    const int side = TileSide();
    if (record == nullptr || side == 0) return;
    SetMinSize(wxSize((record->width - 2 * LevelBorder) * side, (record->height - 2 * LevelBorder) * side));
  }

 private:
  int TileSide() const {
    const LevelRecord* record = EditLevelRecord(model_.shownLevel);
    if (record == nullptr) return 0;
    const int inner = std::max(record->width, record->height) - 2 * LevelBorder;
    return inner > 0 ? std::max(1, pictureSide / inner) : 0;
  }

  void Paint() {
    wxPaintDC dc(this);
    dc.SetBackground(GetBackgroundColour());
    dc.Clear();
    const LevelRecord* record = EditLevelRecord(model_.shownLevel);
    const int side = TileSide();
    if (record == nullptr || side == 0) return;
    dc.SetPen(*wxTRANSPARENT_PEN);
    for (int y = LevelBorder; y < record->height - LevelBorder; ++y) {
      for (int x = LevelBorder; x < record->width - LevelBorder; ++x) {
        dc.SetBrush(wxBrush(record->solid[y * record->width + x] != 0 ? wallColour : floorColour));
        dc.DrawRectangle((x - LevelBorder) * side, (y - LevelBorder) * side, side, side);
      }
    }
    if (model_.level != model_.shownLevel) return;
    dc.SetPen(wxPen(selectionColour, 2));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle((model_.x - LevelBorder) * side, (model_.y - LevelBorder) * side, side, side);
  }

  CDlgSelectLocation& model_;
  std::function<void()> changed_;
};

class SelectLocationView : public VyrEditDialogView {
 public:
  SelectLocationView(wxWindow* parent, CDlgSelectLocation& model)
      : VyrEditDialogView(parent, model), location_(model) {
    wxBoxSizer* outer = new wxBoxSizer(wxVERTICAL);
    picture_ = new LevelPicture(this, model, [this] { ShowModel(); });
    outer->Add(picture_, 0, wxALL, 6);
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    where_ = new wxStaticText(this, wxID_ANY, "", wxDefaultPosition, wxSize(240, -1));
    row->Add(where_, 1, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    wxButton* change = new wxButton(this, wxID_ANY, "Change Level");
    auto changeLevel = [this] {
      location_.OnSelectLocationLevel();
      picture_->FitLevel();
      Fit();
      ShowModel();
    };
    change->Bind(wxEVT_BUTTON, [changeLevel](wxCommandEvent&) { changeLevel(); });
    buttons_["Change Level"] = changeLevel;
    row->Add(change, 0, wxALL, 4);
    outer->Add(row, 0, wxEXPAND);
    outer->Add(MakeButtons(true), 0, wxALIGN_RIGHT | wxALL, 4);
    SetSizerAndFit(outer);
    ShowModel();
    picture_->SetFocus();
  }

  // "Tile = COLUMN ROW": a click on the inner tile of the shown level.
  bool ScriptSet(const std::string& label, const std::string& value) override {
    int column = 0;
    int row = 0;
    if (label != "Tile" || sscanf(value.c_str(), "%d %d", &column, &row) != 2) return false;
    if (!location_.OnTileClicked(column, row)) return false;
    ShowModel();
    return true;
  }

  void ScriptState() const override {
    VyrEditDialogView::ScriptState();
    printf("location %d %d %d shown %d\n", location_.x, location_.y, location_.level, location_.shownLevel);
    fflush(stdout);
  }

 private:
  void ShowModel() {
    char text[64];
    snprintf(text, sizeof(text), "Level %d, tile %d, %d", location_.level, location_.x - LevelBorder,
             location_.y - LevelBorder);
    where_->SetLabel(text);
    picture_->Refresh();
  }

  CDlgSelectLocation& location_;
  LevelPicture* picture_ = nullptr;
  wxStaticText* where_ = nullptr;
};

}  // namespace

VyrEditDialogView* VyrEditMakeSelectLocationView(wxWindow* parent, EditDialogModel& model) {
  VYR_TRACE(model.ViewName());
  return new SelectLocationView(parent, dynamic_cast<CDlgSelectLocation&>(model));
}
