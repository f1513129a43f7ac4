// How the editor's renderers write text: they measure and draw through a
// painter, so that the core needs no font machinery. The editor's window
// shell supplies one over its own 15-pixel font; the built-in painter here
// has fixed metrics, for vyrtool and the tests.
#pragma once

#include <cstdint>

class EditPixmap;

class EditTextPainter {
 public:
  virtual ~EditTextPainter() = default;
  // The size of the text's box in pixels.
  virtual void Measure(const char* text, int32_t* width, int32_t* height) const = 0;
  // Fills the text's box at (x, y) with the paper colour and writes the
  // text in the ink colour over it.
  virtual void Draw(EditPixmap& target, int32_t x, int32_t y, const char* text, uint32_t ink,
                    uint32_t paper) const = 0;
};

// Every character a cell of 6 x 12 pixels; the printable ASCII characters
// have glyphs, any other character shows as '?'.
class EditFixedTextPainter : public EditTextPainter {
 public:
  static constexpr int32_t cellWidth = 6;
  static constexpr int32_t cellHeight = 12;

  void Measure(const char* text, int32_t* width, int32_t* height) const override;
  void Draw(EditPixmap& target, int32_t x, int32_t y, const char* text, uint32_t ink,
            uint32_t paper) const override;
};

// The one built-in painter.
const EditTextPainter& EditBuiltInTextPainter();
