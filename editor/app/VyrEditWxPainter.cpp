/*
 * Measures and draws text for the core's pixel pictures with the toolkit's font. Draw measures
 * first, renders into a bitmap of just that size, and copies the result into the target.
 */
#include "editor/app/VyrEditWxPainter.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "editor/app/VyrEditWxPixmap.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditWxPainter")

namespace {

constexpr int fontHeight = 15;
const char* const faceName = "Times New Roman";

}  // namespace

VyrEditWxPainter::VyrEditWxPainter()
    : font_(wxFontInfo(wxSize(0, fontHeight)).FaceName(faceName).Family(wxFONTFAMILY_SWISS)) {}

void VyrEditWxPainter::Measure(const char* text, int32_t* width, int32_t* height) const {
  // A memory DC needs a bitmap selected before it can measure; one pixel is enough, as nothing is
  // drawn.
  wxBitmap scratch(1, 1, 24);
  wxMemoryDC dc(scratch);
  dc.SetFont(font_);
  wxCoord w = 0;
  wxCoord h = 0;
  dc.GetTextExtent(wxString::FromUTF8(text), &w, &h);
  *width = w;
  *height = h;
}

void VyrEditWxPainter::Draw(EditPixmap& target, int32_t x, int32_t y, const char* text, uint32_t ink,
                            uint32_t paper) const {
  VYR_TRACE(x, y, text);
  int32_t width = 0;
  int32_t height = 0;
  Measure(text, &width, &height);
  // Empty text has no width, and a bitmap cannot be made with a zero side.
  if (width <= 0 || height <= 0) return;
  wxBitmap box(width, height, 24);
  {
    // The block releases the bitmap before it is converted to an image.
    wxMemoryDC dc(box);
    dc.SetBackground(wxBrush(EditWxColour(paper)));
    dc.Clear();
    dc.SetFont(font_);
    dc.SetTextForeground(EditWxColour(ink));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.DrawText(wxString::FromUTF8(text), 0, 0);
  }
  EditPixmapPut(target, x, y, box.ConvertToImage());
}
