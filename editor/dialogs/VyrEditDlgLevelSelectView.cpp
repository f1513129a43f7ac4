/*
 * Shows the levels as clickable thumbnails in a scrolling grid. Each cell is made once in the
 * constructor; a click or a script's choice goes through Choose, which tells the model and then
 * has ShowSelection recolour the cells and scroll to the current one. A double click also lets the
 * model ask for OK, which the base then follows.
 */
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cstdio>

#include "editor/app/VyrEditWxPixmap.h"
#include "editor/core/moduledialogs/VyrEditDlgLevelSelect.h"
#include "editor/dialogs/VyrEditItemViews.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgLevelSelectView")

namespace {

// The thumbnails stand in rows of up to four, two rows in sight; each cell
// holds the picture and its label.
constexpr int thumbnailsAcross = 4;
constexpr int rowsInSight = 2;
constexpr int cellGap = 4;
constexpr int labelRoom = 24;
// Four gaps of 4 add 16 pixels to the picture: one on each side of it inside the cell, and one on
// each side of the cell in the grid.
constexpr int cellWidth = EditThumbnailSide + 4 * cellGap;
// The label's bottom gap comes out of labelRoom, which leaves 20 pixels for its text.
constexpr int cellHeight = EditThumbnailSide + labelRoom + 4 * cellGap;
constexpr int thumbnailScrollStep = 16;

// At least 1, even without levels, because GridSize divides by it; 9 levels give 4.
int Across(size_t levels) { return std::clamp(static_cast<int>(levels), 1, thumbnailsAcross); }

wxSize GridSize(size_t levels) {
  const int across = Across(levels);
  // Rounds up to whole rows, then caps them: 5 levels need (5 + 3) / 4 = 2 rows, while 9 need 3,
  // of which two are in sight and the rest is scrolled to.
  const int down = std::min((static_cast<int>(std::max<size_t>(levels, 1)) + across - 1) / across, rowsInSight);
  return wxSize(across * cellWidth + VyrEditScrollBarRoom, down * cellHeight);
}

// Select Level: one thumbnail a level, in rows, the current one
// highlighted; a click chooses, a double click chooses as OK does.
class LevelSelectView : public VyrEditDialogView {
 public:
  LevelSelectView(wxWindow* parent, CDlgLevelSelect& model) : VyrEditDialogView(parent, model), select_(model) {
    wxBoxSizer* outer = new wxBoxSizer(wxVERTICAL);
    grid_ = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, GridSize(model.rows.size()),
                                 wxVSCROLL | wxBORDER_SUNKEN);
    grid_->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    // A step of 0 turns sideways scrolling off.
    grid_->SetScrollRate(0, thumbnailScrollStep);
    wxGridSizer* cells = new wxGridSizer(Across(model.rows.size()), 0, 0);
    for (size_t row = 0; row < model.rows.size(); ++row) cells->Add(MakeCell(row), 0, wxALL, cellGap);
    grid_->SetSizer(cells);
    // Sets the scrollable area from the sizer, so that rows beyond the visible ones can be
    // reached.
    grid_->FitInside();
    outer->Add(grid_, 1, wxEXPAND | wxALL, 6);
    outer->Add(MakeButtons(true), 0, wxALIGN_RIGHT | wxALL, 4);
    SetSizerAndFit(outer);
    // Comes after the layout, since it reads the cells' positions.
    ShowSelection();
  }

  // "Level: N" or N.
  bool ScriptChoose(const std::string& level) override {
    for (size_t row = 0; row < select_.rows.size(); ++row) {
      // Level numbers start at 0 here, as the rows do.
      if (select_.rows[row] != level && std::to_string(row) != level) continue;
      Choose(static_cast<int32_t>(row));
      return true;
    }
    return false;
  }

  bool ScriptDoubleClick() override {
    // The model may only record a wish for OK; FollowOkRequest then confirms, and the dialog stays
    // open if OnOK refuses.
    select_.OnDblclkLevelList();
    FollowOkRequest();
    return true;
  }

  void ScriptState() const override {
    VyrEditDialogView::ScriptState();
    printf("tile size %d\n", select_.tileSize);
    for (size_t row = 0; row < select_.rows.size(); ++row) {
      // Relative to the visible part of the grid, so the numbers change as it scrolls.
      const wxPoint at = cells_[row]->GetPosition();
      printf("row%s %s at %d %d\n", static_cast<int32_t>(row) == select_.currentLevel ? "*" : "",
             select_.rows[row].c_str(), at.x, at.y);
    }
    fflush(stdout);
  }

 private:
  wxPanel* MakeCell(size_t row) {
    wxPanel* cell = new wxPanel(grid_);
    wxBitmap picture;
    // There may be fewer images than rows; such a cell keeps an empty picture, and the fixed size
    // below keeps it in line with the others.
    if (row < select_.thumbnails.images.size()) {
      picture = wxBitmap(EditPixmapImage(*select_.thumbnails.images[row]));
      // Black is the thumbnails' transparent colour.
      picture.SetMask(new wxMask(picture, *wxBLACK));
    }
    wxStaticBitmap* image = new wxStaticBitmap(cell, wxID_ANY, picture, wxDefaultPosition,
                                               wxSize(EditThumbnailSide, EditThumbnailSide));
    wxStaticText* label = new wxStaticText(cell, wxID_ANY, wxString::FromUTF8(select_.rows[row]));
    wxBoxSizer* inside = new wxBoxSizer(wxVERTICAL);
    inside->Add(image, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, cellGap);
    inside->Add(label, 0, wxBOTTOM | wxALIGN_CENTER_HORIZONTAL, cellGap);
    cell->SetSizer(inside);
    const int32_t level = static_cast<int32_t>(row);
    // Mouse events do not travel up to the parent window, so a click on the picture or label would
    // be lost if only the cell listened.
    for (wxWindow* part : {static_cast<wxWindow*>(cell), static_cast<wxWindow*>(image), static_cast<wxWindow*>(label)}) {
      part->Bind(wxEVT_LEFT_DOWN, [this, level](wxMouseEvent&) { Choose(level); });
      part->Bind(wxEVT_LEFT_DCLICK, [this, level](wxMouseEvent&) {
        Choose(level);
        ScriptDoubleClick();
      });
    }
    // Cells are added in row order, so an index into cells_ or labels_ is also the level's number.
    cells_.push_back(cell);
    labels_.push_back(label);
    return cell;
  }

  void Choose(int32_t row) {
    select_.OnItemchangedLevelList(row);
    ShowSelection();
  }

  // The current level's cell in the highlight colours, and in sight.
  void ShowSelection() {
    const wxColour window = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    const wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    const wxColour mark = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    const wxColour markText = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
    for (size_t row = 0; row < cells_.size(); ++row) {
      const bool chosen = static_cast<int32_t>(row) == select_.currentLevel;
      cells_[row]->SetBackgroundColour(chosen ? mark : window);
      labels_[row]->SetForegroundColour(chosen ? markText : text);
      cells_[row]->Refresh();
    }
    const int32_t row = select_.currentLevel;
    // With no valid current level all cells are left plain and the grid stays where it is.
    if (row < 0 || row >= static_cast<int32_t>(cells_.size())) return;
    int unitX = 0;
    int unitY = 0;
    grid_->GetScrollPixelsPerUnit(&unitX, &unitY);
    // A child's position is relative to the visible part; this turns it into one within the whole
    // grid, to compare with the view's start. That start counts scroll units: 3 units of 16 are 48
    // pixels.
    const wxPoint at = grid_->CalcUnscrolledPosition(cells_[static_cast<size_t>(row)]->GetPosition());
    const wxPoint start = grid_->GetViewStart();
    const int visible = grid_->GetClientSize().y;
    // Scrolls only when the cell is cut off at the top or bottom, so choosing one in full view
    // does not move the grid. The division rounds down: a cell at 200 scrolls to unit 12, pixel
    // 192, and its top stays visible. The -1 leaves the sideways position alone.
    if (unitY > 0 && (at.y < start.y * unitY || at.y + cellHeight > start.y * unitY + visible)) {
      grid_->Scroll(-1, at.y / unitY);
    }
  }

  CDlgLevelSelect& select_;
  wxScrolledWindow* grid_ = nullptr;
  std::vector<wxPanel*> cells_;
  std::vector<wxStaticText*> labels_;
};

}  // namespace

// Throws std::bad_cast when the model is not a CDlgLevelSelect.
VyrEditDialogView* VyrEditMakeLevelSelectView(wxWindow* parent, EditDialogModel& model) {
  VYR_TRACE(model.ViewName());
  return new LevelSelectView(parent, dynamic_cast<CDlgLevelSelect&>(model));
}
