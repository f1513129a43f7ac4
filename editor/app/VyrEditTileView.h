// The tile pane: the left-hand pane that shows the picture of what lies on
// the tile under the mouse, scrolled with the arrow keys.
#pragma once

#include <wx/bitmap.h>
#include <wx/scrolwin.h>

class CVyrEditApp;
class EditMapModel;

class CTileView : public wxScrolledCanvas {
 public:
  CTileView(wxWindow* parent, CVyrEditApp* app);
  ~CTileView() override;

  // The map view made the picture again.
  void PictureChanged(const EditMapModel& view);
  // Scrolls the picture for an arrow, page, Home or End key; false for any
  // other key or when the picture cannot move that way.
  bool ScrollByKey(int key);

 private:
  void OnPaint(wxPaintEvent& event);

  CVyrEditApp* app_;
  wxBitmap picture_;
};
