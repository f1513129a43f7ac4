#include "editor/pickers/VyrEditDlgSelectLocationView.h"

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "editor/app/VyrEditWxPixmap.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/pickers/VyrEditDlgSelectLocation.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgSelectLocationView")

namespace {

// The frame's size in dialog units, and the most pixels it takes so that
// the dialog fits a screen 768 pixels high.
constexpr int frameUnits = 318;
constexpr int frameMostPixels = 580;

wxSize FrameSize(wxWindow* parent) {
  const wxSize units = parent->ConvertDialogToPixels(wxSize(frameUnits, frameUnits));
  return wxSize(std::min(units.GetWidth(), frameMostPixels), std::min(units.GetHeight(), frameMostPixels));
}

// The frame: the shown level as the map view draws it, the selection
// outlined. A click picks a tile, a double click ends the dialog as OK, the
// arrows move the selection.
class LevelPicture : public wxPanel {
 public:
  LevelPicture(wxWindow* parent, CDlgSelectLocation& model, std::function<void()> changed,
               std::function<void()> doubleClicked)
      : wxPanel(parent, wxID_ANY, wxDefaultPosition, FrameSize(parent), wxWANTS_CHARS),
        model_(model),
        changed_(std::move(changed)) {
    SetMinSize(GetSize());
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    UpdateLevelView();
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) { Paint(); });
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
      SetFocus();
      if (model_.OnLButtonDown(event.GetX(), event.GetY())) changed_();
      event.Skip();
    });
    Bind(wxEVT_LEFT_DCLICK, [doubleClicked](wxMouseEvent&) { doubleClicked(); });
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

  // The shown level drawn again for the frame.
  void UpdateLevelView() {
    const wxSize size = GetClientSize();
    model_.UpdateLevelView(size.GetWidth(), size.GetHeight());
    Refresh();
  }

 private:
  void Paint() {
    wxPaintDC dc(this);
    model_.PaintFrame(frame_);
    if (frame_.Width() > 0 && frame_.Height() > 0) dc.DrawBitmap(wxBitmap(EditPixmapImage(frame_)), 0, 0);
  }

  CDlgSelectLocation& model_;
  std::function<void()> changed_;
  EditPixmap frame_;
};

class SelectLocationView : public VyrEditDialogView {
 public:
  SelectLocationView(wxWindow* parent, CDlgSelectLocation& model)
      : VyrEditDialogView(parent, model), location_(model) {
    wxBoxSizer* outer = new wxBoxSizer(wxVERTICAL);
    picture_ = new LevelPicture(this, model, [this] { ShowModel(); }, [this] { DoubleClicked(); });
    Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent&) { DoubleClicked(); });
    outer->Add(picture_, 0, wxALL, 6);
    // The picture, then Change Level beside OK and Cancel: the dialog shows
    // nothing else.
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    for (EditField& field : model.page.fields) {
      if (field.kind != EditFieldKind::Button) continue;
      wxButton* button = new wxButton(this, wxID_ANY, VyrEditWx(field.label));
      auto pressed = [this, &field] {
        if (field.changed) field.changed();
        picture_->UpdateLevelView();
        ShowModel();
      };
      button->Bind(wxEVT_BUTTON, [pressed](wxCommandEvent&) { pressed(); });
      buttons_[field.label] = pressed;
      row->Add(button, 0, wxALL, 4);
    }
    row->AddStretchSpacer();
    row->Add(MakeButtons(true), 0, wxALL, 4);
    outer->Add(row, 0, wxEXPAND);
    SetSizerAndFit(outer);
    ShowModel();
    picture_->SetFocus();
  }

  // "Tile = COLUMN ROW": a press of the mouse on the centre of that inner
  // tile of the shown level in the picture.
  bool ScriptSet(const std::string& label, const std::string& value) override {
    int column = 0;
    int row = 0;
    if (label != "Tile" || sscanf(value.c_str(), "%d %d", &column, &row) != 2) return false;
    Mouse(wxEVT_LEFT_DOWN, column, row);
    return location_.level == location_.shownLevel && location_.x == column + LevelBorder &&
           location_.y == row + LevelBorder;
  }

  // The second press of a double click on the selected tile.
  bool ScriptDoubleClick() override {
    Mouse(wxEVT_LEFT_DCLICK, location_.x - LevelBorder, location_.y - LevelBorder);
    return true;
  }

  void ScriptState() const override {
    VyrEditDialogView::ScriptState();
    printf("location %d %d %d shown %d\n", location_.x, location_.y, location_.level, location_.shownLevel);
    printf("picture %d x %d tile %d\n", location_.pictureWidth, location_.pictureHeight, location_.tileSize);
    fflush(stdout);
  }

 private:
  void DoubleClicked() {
    location_.OnLButtonDblClk();
    FollowOkRequest();
  }

  // A mouse event on the picture at the centre of the inner tile.
  void Mouse(wxEventType type, int column, int row) {
    int32_t frameX = 0;
    int32_t frameY = 0;
    location_.TileCentre(column, row, &frameX, &frameY);
    wxMouseEvent event(type);
    event.SetPosition(wxPoint(frameX, frameY));
    event.SetEventObject(picture_);
    picture_->GetEventHandler()->ProcessEvent(event);
  }

  void ShowModel() { picture_->Refresh(); }

  CDlgSelectLocation& location_;
  LevelPicture* picture_ = nullptr;
};

}  // namespace

VyrEditDialogView* VyrEditMakeSelectLocationView(wxWindow* parent, EditDialogModel& model) {
  VYR_TRACE(model.ViewName());
  return new SelectLocationView(parent, dynamic_cast<CDlgSelectLocation&>(model));
}
