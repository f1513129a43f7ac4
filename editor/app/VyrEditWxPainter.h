// The map view's font for the core's renderers: a 15-pixel serif face
// measured and drawn by the window toolkit.
#pragma once

#include <wx/font.h>

#include "editor/core/media/EditTextPainter.h"

class VyrEditWxPainter : public EditTextPainter {
 public:
  VyrEditWxPainter();
  void Measure(const char* text, int32_t* width, int32_t* height) const override;
  void Draw(EditPixmap& target, int32_t x, int32_t y, const char* text, uint32_t ink,
            uint32_t paper) const override;
  const wxFont& Font() const { return font_; }

 private:
  wxFont font_;
};
