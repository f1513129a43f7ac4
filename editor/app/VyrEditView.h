// The map view's window: the right-hand pane that shows the current level,
// its arrows and the highlight circle, and passes the mouse and the keys to
// the map view's core. Scrolled in map pixels.
#pragma once

#include <wx/bitmap.h>
#include <wx/scrolwin.h>

#include <cstdint>

#include "editor/core/map/EditMapModel.h"

class CVyrEditApp;
class CDlgFind;
class CDlgVerify;
class VyrModule;

class CVyrEditView : public wxScrolledCanvas, public EditMapModel {
 public:
  CVyrEditView(wxWindow* parent, CVyrEditApp* app);
  ~CVyrEditView() override;

  // Opens the entry of the recent-file list that the command stands for.
  void OnFileRecent(int32_t command);
  // The map pixel under a point of the window, and back.
  wxPoint MapPoint(const wxPoint& client) const { return CalcUnscrolledPosition(client); }
  wxPoint ClientPoint(const wxPoint& map) const { return CalcScrolledPosition(map); }
  // Keys the view has answered, for the test hook.
  int32_t keysSeen = 0;
  // The verify dialog while one is open; null otherwise.
  CDlgVerify* VerifyDialog() const { return verify_; }
  // The Find dialog, made afresh on the module, and destroyed; null while
  // none is open.
  void OpenFind(VyrModule& module);
  void CloseFind();
  CDlgFind* FindDialog() const { return find_; }

 protected:
  void UpdateTitle() override;
  void AddToRecentFiles(const std::string& file) override;
  void MapChanged() override;
  void RepaintMap() override;
  void MapTileChanged(int32_t x, int32_t y) override;
  void TilePaneChanged() override;
  void RepaintTilePane() override;
  void SetBusy(bool busy) override;
  void CloseVerify() override;
  void ShowVerify(const EditVerifyList& findings) override;

 private:
  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnMotion(wxMouseEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnContextMenu(wxContextMenuEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  void OnMouseWheel(wxMouseEvent& event);

  // The texts shown in place of a map, centred on the window.
  void DrawMessage(wxDC& dc, const std::vector<EditViewLine>& lines);
  void DrawHighlightCircle(wxDC& dc);
  void DrawArrows(wxDC& dc);

  CVyrEditApp* app_;
  // The level picture as the window draws it.
  wxBitmap mapCache_;
  CDlgVerify* verify_ = nullptr;
  CDlgFind* find_ = nullptr;
};
