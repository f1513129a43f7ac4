// A frame that draws a bitmap shrunk to fit it, at a tick that advances
// animations: the previews of the pickers and of the form dialogs.
#pragma once

#include <wx/panel.h>

#include <cstdint>
#include <functional>

#include "platform/PlatformSurface.h"

struct BitmapDefinition;

class VyrEditPreviewPanel : public wxPanel {
 public:
  // The bitmap (none: an empty frame) is asked for at every paint; the
  // tick is the owner's counter, read then too.
  using Bitmap = std::function<BitmapDefinition*()>;
  VyrEditPreviewPanel(wxWindow* parent, const PlatformRect& frame, Bitmap bitmap, const uint32_t& tick);

 private:
  void Paint();
  PlatformRect frame_;
  Bitmap bitmap_;
  const uint32_t& tick_;
};
