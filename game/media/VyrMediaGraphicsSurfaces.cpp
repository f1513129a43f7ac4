// Plain surfaces and the primitives every surface offers.
#include <cstring>

#include "game/media/VyrMediaGraphics.h"
#include "support/utilMemory.h"

VYR_TRACE_MODULE("VyrMediaGraphicsSurfaces")

namespace {

// The whole surface in one colour and opaque; the plane is then ignored.
void FillWhole(MediaSurface* surface, uint32_t value) {
  // The pixel fill leaves the plane as it was, so the plane is set to 255 as well. Later code that
  // clears ignoreAlpha then finds an opaque surface and not old alpha values. Final surfaces carry
  // no plane, hence the null test.
  VYR_TRACE(surface, value);
  surface->Pixels()->Fill(value);
  if (surface->alpha != nullptr) {
    memset(surface->alpha, 255,
           static_cast<size_t>(surface->width) * static_cast<size_t>(surface->height));
  }
  surface->ignoreAlpha = 1;
}

}  // namespace

// videoMemory goes to the trace alone and changes nothing in the result.
void VyrMediaGraphics::SurfaceCreate(MediaSurface** out, int32_t width, int32_t height,
                                     bool videoMemory) {
  VYR_TRACE(out, width, height, videoMemory);
  // The three final surfaces are known by the address of the member, not by its value. Creating
  // one through a local pointer and assigning it afterwards would give it an alpha plane.
  const bool final = out == &BackBuffer || out == &ViewSurface || out == &GameAreaSurface;
  // The caller has the record only once whole: the terminal error of
  // memory that ran out on the way draws with what is in reach.
  *out = nullptr;
  MediaSurface* record = nullptr;
  VYR_MALLOC(record, sizeof(MediaSurface), PlatformCategoryImage);
  if (record == nullptr) return;
  // Zeroing settles the failure cases in advance: alpha stays null for a final surface, and the
  // size stays 0 x 0 when the pixels cannot be created. The caller then still receives a record,
  // with a planeSize of 0.
  memset(record, 0, sizeof(MediaSurface));
  record->surface = VYR_NEW(PlatformSurface);
  if (record->surface->Create(width, height)) {
    record->width = width;
    record->height = height;
  }
  record->ignoreAlpha = 1;
  const size_t planeSize = static_cast<size_t>(record->width) * static_cast<size_t>(record->height);
  if (!final) {
    VYR_MALLOC(record->alpha, planeSize, PlatformCategoryImage);
    if (record->alpha != nullptr) memset(record->alpha, 255, planeSize);
  }
  *out = record;
}

void VyrMediaGraphics::SurfaceDestroy(MediaSurface** surface) {
  VYR_TRACE(surface);
  if (*surface == nullptr) return;
  // The plane and the pixel object go first, because the record holds the only pointers used here
  // to reach them.
  VYR_FREE((*surface)->alpha, PlatformCategoryImage);
  VYR_DELETE((*surface)->surface);
  VYR_FREE(*surface, PlatformCategoryImage);
}

// An index outside the table gives 0, the same value SurfaceFillBlack uses, so callers need no
// range check of their own.
uint32_t VyrMediaGraphics::Colour(int colourIndex) const {
  return colourIndex >= 0 && colourIndex < ColourTableSize ? ColourTable[colourIndex] : 0;
}

void VyrMediaGraphics::SurfaceFill(MediaSurface* surface, int colourIndex) {
  VYR_TRACE(surface, colourIndex);
  FillWhole(surface, Colour(colourIndex));
}

void VyrMediaGraphics::SurfaceFillBlack(MediaSurface* surface) {
  VYR_TRACE(surface);
  FillWhole(surface, 0);
}

// Unlike SurfaceFill, this changes pixels only: the alpha plane and ignoreAlpha keep their state.
void VyrMediaGraphics::SurfaceFillRect(MediaSurface* surface, int32_t x1, int32_t y1, int32_t x2,
                                       int32_t y2, int colourIndex) {
  VYR_TRACE(surface, x1, y1, x2, y2, colourIndex);
  surface->Pixels()->FillRect(x1, y1, x2, y2, Colour(colourIndex));
}

void VyrMediaGraphics::SurfaceHLine(MediaSurface* surface, int32_t x1, int32_t x2, int32_t y,
                                    int colourIndex) {
  VYR_TRACE(surface, x1, x2, y, colourIndex);
  surface->Pixels()->HLine(x1, x2, y, Colour(colourIndex));
}

// Takes a finished pixel value where SurfaceHLine takes an index into ColourTable.
void VyrMediaGraphics::SurfaceHLineRaw(MediaSurface* surface, int32_t x1, int32_t x2, int32_t y,
                                       uint32_t value) {
  VYR_TRACE(surface, x1, x2, y, value);
  surface->Pixels()->HLine(x1, x2, y, value);
}

void VyrMediaGraphics::SurfaceVLineRaw(MediaSurface* surface, int32_t y1, int32_t y2, int32_t x,
                                       uint32_t value) {
  VYR_TRACE(surface, y1, y2, x, value);
  surface->Pixels()->VLine(y1, y2, x, value);
}

uint32_t VyrMediaGraphics::GetPixel(MediaSurface* surface, int32_t x, int32_t y) {
  VYR_TRACE(surface, x, y);
  return surface->Pixels()->GetPixel(x, y);
}

void VyrMediaGraphics::SetColourKey(MediaSurface* surface, int colourIndex) {
  VYR_TRACE(surface, colourIndex);
  // The key is stored as a colour value, not as an index. It does not follow later changes to
  // ColourTable, which is why loading a swatch sets the keys of the working surfaces again.
  surface->Pixels()->colourKey = Colour(colourIndex);
}

bool VyrMediaGraphics::IsFinalSurface(const MediaSurface* surface) const {
  // A member not yet created is null too, so without this test a null argument could count as
  // final.
  return surface != nullptr &&
         (surface == BackBuffer || surface == ViewSurface || surface == GameAreaSurface);
}

bool VyrMediaGraphics::SurfaceSaveAsBMP(MediaSurface* surface, const char* path) {
  VYR_TRACE(surface, path);
  return surface->Pixels()->SaveAsBMP(path);
}
