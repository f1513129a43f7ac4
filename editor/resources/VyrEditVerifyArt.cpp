/*
 * Paints two small icons in memory, so no image files have to be loaded. Each drawing function
 * returns a finished bitmap on white, and the list adds the error before the warning, which fixes
 * their indexes.
 */
#include "editor/resources/VyrEditVerifyArt.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditVerifyArt")

namespace {

constexpr int side = 16;

wxBitmap ErrorImage() {
  wxBitmap bitmap(side, side, 24);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  dc.SetPen(wxPen(wxColour(128, 0, 0)));
  dc.SetBrush(wxBrush(wxColour(220, 30, 30)));
  // Centre 8 and radius 7 keep the disc one pixel inside the 16 pixel square.
  dc.DrawCircle(side / 2, side / 2, side / 2 - 1);
  dc.SetPen(wxPen(*wxWHITE, 2));
  dc.DrawLine(5, 5, 11, 11);
  dc.DrawLine(11, 5, 5, 11);
  // The bitmap has to leave the device context before other code may use it.
  dc.SelectObject(wxNullBitmap);
  return bitmap;
}

wxBitmap WarningImage() {
  wxBitmap bitmap(side, side, 24);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  const wxPoint triangle[] = {wxPoint(8, 1), wxPoint(15, 14), wxPoint(1, 14)};
  dc.SetPen(wxPen(wxColour(110, 90, 0)));
  dc.SetBrush(wxBrush(wxColour(250, 210, 20)));
  dc.DrawPolygon(3, triangle);
  dc.SetPen(*wxBLACK_PEN);
  dc.SetBrush(*wxBLACK_BRUSH);
  dc.DrawRectangle(7, 5, 2, 5);
  dc.DrawRectangle(7, 11, 2, 2);
  dc.SelectObject(wxNullBitmap);
  return bitmap;
}

}  // namespace

wxImageList* VyrEditVerifyImages() {
  VYR_TRACE();
  wxImageList* images = new wxImageList(side, side, true, 2);
  // Add makes a mask from white, so each pure white pixel turns transparent.
  images->Add(ErrorImage(), *wxWHITE);
  images->Add(WarningImage(), *wxWHITE);
  return images;
}
