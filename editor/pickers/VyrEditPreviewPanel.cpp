/*
 * Composes each paint off screen, grey first and the fitted bitmap over it, then copies the
 * finished picture to the window in one draw.
 */
#include "editor/pickers/VyrEditPreviewPanel.h"

#include <wx/dcclient.h>

#include "editor/app/VyrEditWxPixmap.h"
#include "editor/core/media/VyrEditBlit.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditPreviewPanel")

namespace {

// The grey behind previews.
constexpr uint32_t previewPaper = 0x404040;

}  // namespace

VyrEditPreviewPanel::VyrEditPreviewPanel(wxWindow* parent, const PlatformRect& frame, Bitmap bitmap,
                                         const uint32_t& tick)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(frame.right, frame.bottom)),
      frame_(frame),
      bitmap_(std::move(bitmap)),
      tick_(tick) {
  Bind(wxEVT_PAINT, [this](wxPaintEvent&) { Paint(); });
}

void VyrEditPreviewPanel::Paint() {
  // Made before the early return, since wxWidgets wants a paint DC in every paint handler.
  wxPaintDC dc(this);
  EditPixmap picture;
  if (!picture.Make(frame_.right, frame_.bottom)) return;
  picture.Fill(previewPaper);
  BitmapDefinition* bitmap = bitmap_();
  if (bitmap != nullptr) DrawBitmapToFit(&picture, bitmap, frame_, tick_);
  dc.DrawBitmap(wxBitmap(EditPixmapImage(picture)), 0, 0);
}
