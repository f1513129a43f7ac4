/*
 * Joins the scrolled map window to the EditMapModel it also inherits from. Mouse events are turned
 * from window points into map pixels and passed to the model; the model calls back through the
 * overrides here when the map, one tile, the tile pane or the title must be redrawn. The level
 * picture is kept as a bitmap in mapCache_, while the circle and the arrows are drawn over it at
 * each paint and so never need to be erased from it. The Verify and Find windows are owned here,
 * at most one of each.
 */
#include "editor/app/VyrEditView.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/menu.h>
#include <wx/utils.h>

#include "editor/app/VyrEditApp.h"
#include "editor/app/VyrEditDlgVerify.h"
#include "editor/app/VyrEditIds.h"
#include "editor/app/VyrEditMainFrame.h"
#include "editor/app/VyrEditScript.h"
#include "editor/app/VyrEditTileView.h"
#include "editor/app/VyrEditWxPainter.h"
#include "editor/app/VyrEditWxPixmap.h"
#include "editor/core/app/VyrEditCommands.h"
#include "editor/core/map/VyrEditArrows.h"
#include "editor/core/map/VyrEditMapGeometry.h"
#include "editor/core/media/EditPalette.h"
#include "editor/dialogs/VyrEditDlgFind.h"
#include "editor/resources/VyrEditMenus.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditView")

namespace {

// The window scrolls in steps of this many map pixels.
constexpr int mapScrollStep = 8;
// The two keys that go a level down and up: the one that carries = and +, and minus.
constexpr int keyLevelDown = '=';
constexpr int keyLevelUp = '-';
// Where a menu asked for from the keyboard opens, from the view's corner.
constexpr int keyboardMenuOffset = 5;
const char* const positionGap = "    ";
// The highlight circle's arcs of 45 degrees, counter-clockwise from east,
// alternately yellow and red.
constexpr int arcDegrees = 45;
constexpr int arcCount = 8;

wxPen PalettePen(int32_t index) {
  const EditPaletteEntry& entry = EditPalette(index);
  return wxPen(EditWxColour(entry.colour), entry.width);
}

wxBrush PaletteBrush(int32_t index) { return wxBrush(EditWxColour(EditPaletteColour(index))); }

wxPoint Point(const EditPoint& point) { return wxPoint(point.x, point.y); }

const VyrEditWxPainter& Painter() { return wxGetApp().TextPainter(); }

}  // namespace

CVyrEditView::CVyrEditView(wxWindow* parent, CVyrEditApp* app)
    : wxScrolledCanvas(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL | wxWANTS_CHARS),
      EditMapModel(app->settings),
      app_(app) {
  VYR_TRACE();
  // From here on other code can reach the view through the application; the destructor clears the
  // pointer again.
  app_->mapView = this;
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetScrollRate(mapScrollStep, mapScrollStep);
  // The keys scroll the tile pane, not the map.
  DisableKeyboardScrolling();
  Bind(wxEVT_PAINT, &CVyrEditView::OnPaint, this);
  Bind(wxEVT_SIZE, &CVyrEditView::OnSize, this);
  Bind(wxEVT_MOTION, &CVyrEditView::OnMotion, this);
  Bind(wxEVT_LEFT_DOWN, &CVyrEditView::OnLeftDown, this);
  Bind(wxEVT_LEFT_UP, &CVyrEditView::OnLeftUp, this);
  Bind(wxEVT_CONTEXT_MENU, &CVyrEditView::OnContextMenu, this);
  Bind(wxEVT_KEY_DOWN, &CVyrEditView::OnKeyDown, this);
  Bind(wxEVT_MOUSEWHEEL, &CVyrEditView::OnMouseWheel, this);
  // The frame is told which pane is active; the tile pane's focus handler reports the opposite.
  Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
    if (app_->mainFrame != nullptr) app_->mainFrame->SetMapViewActive(true);
    event.Skip();
  });
}

// The dialogs go first, as they hold pointers to this view. The settings are copied while the
// model base still exists, and the constructor hands them to the next view's model.
CVyrEditView::~CVyrEditView() {
  VYR_TRACE();
  CloseVerify();
  CloseFind();
  // The application keeps the switches and the scale for the next run.
  app_->settings = Settings();
  app_->mapView = nullptr;
}

void CVyrEditView::OnFileRecent(int32_t command) {
  VYR_TRACE(command);
  // Asked before anything is loaded; a refusal leaves the current module as it is.
  if (!CheckForUnsavedChanges()) return;
  // The list position is the distance from the first recent-file command, so that command itself
  // stands for entry 0.
  const wxString file = app_->GetMRUString(command - EditCmdFileRecentFirst);
  if (!file.empty()) LoadFile(file.utf8_string());
}

void CVyrEditView::UpdateTitle() {
  if (app_->mainFrame != nullptr) app_->mainFrame->UpdateTitle();
}

void CVyrEditView::AddToRecentFiles(const std::string& file) {
  app_->recentFiles.AddFileToHistory(wxString::FromUTF8(file));
  if (app_->mainFrame != nullptr) app_->mainFrame->ShowRecentFiles();
}

// Rebuilds the whole cached picture and the scroll range. With no map to show, the cache becomes
// invalid, which sends OnPaint to the message texts, and the zero size leaves nothing to scroll.
void CVyrEditView::MapChanged() {
  VYR_TRACE();
  if (MapShown() && mapWidth > 0 && mapHeight > 0) {
    mapCache_ = wxBitmap(EditPixmapImage(mapBitmap));
    SetVirtualSize(mapWidth, mapHeight);
  } else {
    mapCache_ = wxBitmap();
    SetVirtualSize(0, 0);
  }
  Refresh();
}

void CVyrEditView::RepaintMap() { Refresh(); }

// Copies just one tile from the model's picture into the cache, sparing the full conversion of
// MapChanged, which remains the fallback when there is no valid cache or the tile lies outside the
// picture.
void CVyrEditView::MapTileChanged(int32_t x, int32_t y) {
  const EditPoint centre = EditTileCentre(x, y, tileSize);
  // The far edges are the near ones plus tileSize, so an odd size loses no pixel: 15 runs from
  // centre - 7 up to, but not including, centre + 8.
  const PlatformRect tile{centre.x - tileSize / 2, centre.y - tileSize / 2, centre.x - tileSize / 2 + tileSize,
                          centre.y - tileSize / 2 + tileSize};
  const wxImage part = EditPixmapImage(mapBitmap, tile);
  if (!mapCache_.IsOk() || !part.IsOk()) return MapChanged();
  {
    // The block ends the DC's hold on the bitmap before the cache is used for painting again.
    wxMemoryDC dc(mapCache_);
    dc.DrawBitmap(wxBitmap(part), tile.left, tile.top);
  }
  // The tile is in map pixels, but the area to refresh is in window points, so the scroll position
  // is taken off.
  RefreshRect(wxRect(ClientPoint(wxPoint(tile.left, tile.top)), wxSize(tileSize, tileSize)));
}

void CVyrEditView::TilePaneChanged() {
  if (app_->tileView != nullptr) app_->tileView->PictureChanged(*this);
}

void CVyrEditView::RepaintTilePane() {
  if (app_->tileView != nullptr) app_->tileView->Refresh();
}

void CVyrEditView::SetBusy(bool busy) {
  if (busy) {
    // The toolkit counts nested busy cursors, so each true must be matched by one false.
    wxBeginBusyCursor();
  } else {
    wxEndBusyCursor();
  }
}

void CVyrEditView::CloseVerify() {
  if (verify_ == nullptr) return;
  verify_->Destroy();
  // Cleared so that VerifyDialog reports none open and a second close does nothing.
  verify_ = nullptr;
}

void CVyrEditView::ShowVerify(const EditVerifyList& findings) {
  VYR_TRACE();
  CloseVerify();
  verify_ = new CDlgVerify(this, this);
  verify_->Populate(findings);
  verify_->Show();
}

void CVyrEditView::OpenFind(VyrModule& module) {
  VYR_TRACE();
  // The old dialog was filled from the module given then, so it is replaced rather than reused.
  CloseFind();
  find_ = new CDlgFind(this, this);
  find_->Populate(module);
  find_->Show();
}

void CVyrEditView::CloseFind() {
  if (find_ == nullptr) return;
  find_->Destroy();
  find_ = nullptr;
}

void CVyrEditView::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  const wxSize client = GetClientSize();
  dc.SetPen(PalettePen(EditPenBlack));
  dc.SetBrush(PaletteBrush(EditBrushBlack));
  dc.SetFont(Painter().Font());
  const std::vector<EditViewLine> lines = ViewMessage();
  // A message takes the place of the map. It is drawn before DoPrepareDC, in window coordinates,
  // so it stays centred whatever the scroll position.
  if (!lines.empty() || !mapCache_.IsOk()) {
    dc.DrawRectangle(0, 0, client.x, client.y);
    DrawMessage(dc, lines);
    return;
  }
  // From here on the DC takes map pixels, so the bitmap goes to (0, 0) and the circle and arrows
  // use map coordinates.
  DoPrepareDC(dc);
  // What the map leaves of the window, right of it and below it.
  const wxPoint corner = MapPoint(wxPoint(0, 0));
  const int right = corner.x + client.x;
  const int bottom = corner.y + client.y;
  // With a map 400 wide, a window 500 wide and the corner at 100, right is 600 and the strip from
  // 400 to 600 is blackened. Only the uncovered strips are filled, so the map does not flicker.
  if (right > mapWidth) dc.DrawRectangle(mapWidth, corner.y, right - mapWidth, client.y);
  if (bottom > mapHeight) dc.DrawRectangle(corner.x, mapHeight, client.x, bottom - mapHeight);
  dc.DrawBitmap(mapCache_, 0, 0);
  DrawHighlightCircle(dc);
  DrawArrows(dc);
}

void CVyrEditView::DrawMessage(wxDC& dc, const std::vector<EditViewLine>& lines) {
  const wxSize client = GetClientSize();
  const wxCoord lineHeight = dc.GetTextExtent("W").GetHeight();
  dc.SetTextForeground(*wxWHITE);
  dc.SetTextBackground(*wxBLACK);
  dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
  for (const EditViewLine& line : lines) {
    const wxSize size = dc.GetTextExtent(line.text);
    // Each line is centred by its own width; k counts line heights from the middle, so 0 sits on
    // the centre and 1 just below it.
    dc.DrawText(line.text, (client.x - size.x) / 2, (client.y - size.y) / 2 + line.k * lineHeight);
  }
}

void CVyrEditView::DrawHighlightCircle(wxDC& dc) {
  if (!highlightCircle.shown) return;
  const PlatformRect square = EditHighlightSquare(highlightCircle.x, highlightCircle.y, tileSize);
  const wxRect box(square.left, square.top, square.right - square.left, square.bottom - square.top);
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.SetPen(PalettePen(EditPenOutline));
  // The outline goes down first, so the coloured arcs drawn on the same box lie over it.
  dc.DrawEllipse(box);
  for (int arc = 0; arc < arcCount; ++arc) {
    dc.SetPen(PalettePen(arc % 2 == 0 ? EditPenShop : EditPenActivate));
    dc.DrawEllipticArc(box.x, box.y, box.width, box.height, arc * arcDegrees, (arc + 1) * arcDegrees);
  }
}

void CVyrEditView::DrawArrows(wxDC& dc) {
  for (const ArrowNode* arrow = arrows; arrow != nullptr; arrow = arrow->next) {
    // An arrow within one level is drawn as a line with a head; one that leads to another level
    // becomes a boxed text label.
    if (arrow->levelDifference == 0) {
      const EditArrowLines lines = EditArrowGeometry(*arrow, tileSize);
      if (!lines.drawn) continue;
      // Two passes over the same lines: the outline pen first, then the arrow's own pen on top.
      // The other order would hide the arrow's colour.
      for (int32_t pen : {static_cast<int32_t>(EditPenOutline), arrow->pen}) {
        dc.SetPen(PalettePen(pen));
        dc.DrawLine(Point(lines.from), Point(lines.to));
        dc.DrawLine(Point(lines.to), Point(lines.headLeft));
        dc.DrawLine(Point(lines.to), Point(lines.headRight));
      }
      continue;
    }
    const wxString text = wxString::FromUTF8(EditArrowLabel(*arrow, currentLevel));
    const wxSize size = dc.GetTextExtent(text);
    // The place depends on the measured text, so the label must be measured with the font OnPaint
    // has set.
    const EditLabelPlace place = EditArrowLabelPlace(*arrow, tileSize, size.x, size.y);
    const wxRect box(place.box.left, place.box.top, place.box.right - place.box.left,
                     place.box.bottom - place.box.top);
    dc.SetBrush(PaletteBrush(EditBrushBlack));
    for (int32_t pen : {static_cast<int32_t>(EditPenOutline), arrow->pen}) {
      dc.SetPen(PalettePen(pen));
      dc.DrawRectangle(box);
    }
    dc.SetTextForeground(*wxBLACK);
    dc.SetTextBackground(*wxWHITE);
    dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
    dc.DrawText(text, place.text.x, place.text.y);
  }
}

void CVyrEditView::OnSize(wxSizeEvent& event) {
  Refresh();
  event.Skip();
}

void CVyrEditView::OnMotion(wxMouseEvent& event) {
  const wxPoint map = MapPoint(event.GetPosition());
  OnMouseMove(map.x, map.y);
  event.Skip();
}

void CVyrEditView::OnLeftDown(wxMouseEvent& event) {
  VYR_TRACE();
  // Takes the focus so that the following keys reach OnKeyDown and the frame marks the map as the
  // active pane.
  SetFocus();
  OnLButtonDown();
  event.Skip();
}

void CVyrEditView::OnLeftUp(wxMouseEvent& event) {
  OnLButtonUp();
  event.Skip();
}

void CVyrEditView::OnContextMenu(wxContextMenuEvent& event) {
  VYR_TRACE();
  // Done before the test below, so a drag ends even when no tile is under the mouse and no menu
  // opens.
  dragging = false;
  if (!TileHovered()) return;
  wxPoint at = event.GetPosition();
  // The toolkit gives the default position when the menu was asked for by key rather than by
  // mouse.
  if (at == wxDefaultPosition) at = ClientToScreen(wxPoint(keyboardMenuOffset, keyboardMenuOffset));
  wxMenu* menu = VyrEditMakeContextMenu();
  const std::vector<std::string> entries = QuickEditEntries();
  if (!entries.empty()) {
    menu->AppendSeparator();
    menu->Append(WxId(EditCmdQuickEditTitle), "Quick Edit");
    for (size_t n = 0; n < entries.size(); ++n) {
      // The toolkit shows only key names after a tab, so the tile position
      // follows the item after blanks.
      wxString text = wxString::FromUTF8(entries[n]);
      text.Replace("\t", positionGap);
      // The entry's place in the list is coded in the command: the third entry gets
      // EditCmdQuickEditFirst + 2.
      menu->Append(WxId(EditCmdQuickEditFirst + static_cast<int32_t>(n)), text);
    }
  }
  // The frame owns the menu, so its commands take the frame's routes.
  CMainFrame* frame = app_->mainFrame;
  // A script that does not show native dialogs is handed the menu instead, as a real popup would
  // wait for a user.
  if (app_->script != nullptr && !app_->script->ShowsNativeDialogs()) {
    app_->script->ShowMenu(*frame, *menu);
  } else {
    frame->PopupMenu(menu, frame->ScreenToClient(at));
  }
  // Both ways are finished with the menu on return; PopupMenu comes back only once it is closed.
  delete menu;
}

void CVyrEditView::OnKeyDown(wxKeyEvent& event) {
  VYR_TRACE(event.GetKeyCode());
  // Counted before the key is acted on, and also when no map is shown.
  ++keysSeen;
  if (MapShown() && app_->tileView != nullptr) {
    const int key = event.GetKeyCode();
    if (key == keyLevelDown) {
      app_->mainFrame->RunCommand(EditCmdLevelsDown);
    } else if (key == keyLevelUp) {
      app_->mainFrame->RunCommand(EditCmdLevelsUp);
    } else {
      app_->tileView->ScrollByKey(key);
    }
  }
  event.Skip();
}

void CVyrEditView::OnMouseWheel(wxMouseEvent& event) {
  // A sideways wheel or touchpad scrolls the way the window's own handling does.
  if (event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL) {
    event.Skip();
    return;
  }
  const wxPoint start = GetViewStart();
  // The view start is in steps of 8 pixels. A usual notch of 120 gives 15 steps, or 120 pixels;
  // turning away from the user is positive and so moves the view up.
  Scroll(start.x, start.y - event.GetWheelRotation() / mapScrollStep);
  Refresh();
  // Then the scroll view's own wheel handling, which scrolls by its lines.
  event.Skip();
}
