/*
 * Copies part of the X root window into an image over a display connection of its own, cutting the
 * rectangle to the screen before it asks the server for pixels.
 */
#include "editor/app/VyrEditScreenGrab.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>

#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditScreenGrab")

wxImage GrabScreen(const wxRect& area) {
  VYR_TRACE(area.x, area.y, area.width, area.height);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return wxImage();
  const int screen = DefaultScreen(display);
  const int left = std::max(area.x, 0);
  const int top = std::max(area.y, 0);
  // An x of -10 and a width of 100 give a right edge of 89, so 90 columns are left from 0; zero or
  // less means nothing to read.
  const int width = std::min(area.GetRight() + 1, DisplayWidth(display, screen)) - left;
  const int height = std::min(area.GetBottom() + 1, DisplayHeight(display, screen)) - top;
  wxImage picture;
  XImage* pixels = width > 0 && height > 0 ? XGetImage(display, RootWindow(display, screen), left, top,
                                                       static_cast<unsigned>(width), static_cast<unsigned>(height),
                                                       AllPlanes, ZPixmap)
                                           : nullptr;
  if (pixels != nullptr) {
    picture.Create(width, height, false);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // With masks 0xff0000, 0xff00 and 0xff, a pixel of 0x336699 gives 0x33, 0x66 and 0x99.
        const unsigned long pixel = XGetPixel(pixels, x, y);
        picture.SetRGB(x, y, static_cast<unsigned char>((pixel & pixels->red_mask) >> 16),
                       static_cast<unsigned char>((pixel & pixels->green_mask) >> 8),
                       static_cast<unsigned char>(pixel & pixels->blue_mask));
      }
    }
    XDestroyImage(pixels);
  }
  XCloseDisplay(display);
  return picture;
}
