/*
 * Shows the tile picture on a black ground and scrolls it by key. The map view pushes each new
 * picture through PictureChanged, and its key handler calls ScrollByKey, so the pane can move
 * while the map has the focus. The pane enters itself in the application object when made and
 * clears that pointer when destroyed, which is why users of the pointer test it for null. Painting
 * reads the map view's state afresh each time.
 */
#include "editor/app/VyrEditTileView.h"

#include <wx/dcclient.h>

#include <algorithm>

#include "editor/app/VyrEditApp.h"
#include "editor/app/VyrEditMainFrame.h"
#include "editor/app/VyrEditView.h"
#include "editor/app/VyrEditWxPixmap.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditTileView")

namespace {

// The keys move the picture by this many pixels, the pane's scroll step.
constexpr int keyStep = 16;

}  // namespace

CTileView::CTileView(wxWindow* parent, CVyrEditApp* app)
    : wxScrolledCanvas(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL), app_(app) {
  VYR_TRACE();
  app_->tileView = this;
  // OnPaint covers the whole area itself, so the system need not erase the background first, which
  // would flicker.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  // One scroll unit is one pixel, so ScrollByKey can compare the view start directly with sizes in
  // pixels.
  SetScrollRate(1, 1);
  Bind(wxEVT_PAINT, &CTileView::OnPaint, this);
  Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    Refresh();
    event.Skip();
  });
  Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
    if (app_->mainFrame != nullptr) app_->mainFrame->SetMapViewActive(false);
    event.Skip();
  });
}

CTileView::~CTileView() { app_->tileView = nullptr; }

void CTileView::PictureChanged(const EditMapModel& view) {
  // A picture without width or height becomes an invalid bitmap, which OnPaint tests for before
  // drawing.
  picture_ = view.tilePictureWidth > 0 && view.tilePictureHeight > 0
                 ? wxBitmap(EditPixmapImage(view.tilePicture,
                                            PlatformRect{0, 0, view.tilePictureWidth, view.tilePictureHeight}))
                 : wxBitmap();
  SetVirtualSize(view.tilePictureWidth, view.tilePictureHeight);
  Refresh();
}

bool CTileView::ScrollByKey(int key) {
  VYR_TRACE(key);
  const wxSize client = GetClientSize();
  const wxSize picture = GetVirtualSize();
  const wxPoint start = GetViewStart();
  wxPoint to = start;
  switch (key) {
    case WXK_UP:
      if (start.y > 0) to.y -= keyStep;
      break;
    case WXK_DOWN:
      if (start.y < picture.y - client.y) to.y += keyStep;
      break;
    case WXK_LEFT:
      if (start.x > 0) to.x -= keyStep;
      break;
    case WXK_RIGHT:
      if (start.x < picture.x - client.x) to.x += keyStep;
      break;
    case WXK_PAGEUP:
      if (start.y > 0) to.y -= client.y;
      break;
    case WXK_PAGEDOWN:
      // With a picture 500 high in a pane 200 high, a page down from 250 asks for 450, and the
      // clamp below makes it 300.
      if (start.y < picture.y - client.y) to.y += client.y;
      break;
    case WXK_HOME:
      to = wxPoint(0, 0);
      break;
    case WXK_END:
      to.y = picture.y - client.y;
      break;
    default:
      return false;
  }
  // The scroll range keeps the position inside the picture.
  to.x = std::max(0, std::min(to.x, picture.x - client.x));
  to.y = std::max(0, std::min(to.y, picture.y - client.y));
  // Tested after the clamp, so Home at the top left or End at the bottom also reports that nothing
  // moved.
  if (to == start) return false;
  Scroll(to);
  Refresh();
  return true;
}

void CTileView::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  DoPrepareDC(dc);
  const wxSize client = GetClientSize();
  const wxSize picture = GetVirtualSize();
  dc.SetPen(*wxBLACK_PEN);
  dc.SetBrush(*wxBLACK_BRUSH);
  // Starts one pixel outside and is two larger, so the black reaches every edge of the pane or the
  // picture, whichever is larger.
  dc.DrawRectangle(-1, -1, std::max(client.x, picture.x) + 2, std::max(client.y, picture.y) + 2);
  const CVyrEditView* view = app_->mapView;
  if (view != nullptr && view->module != nullptr && view->tileShow && picture_.IsOk()) dc.DrawBitmap(picture_, 0, 0);
}
