// Tiles: surfaces made from BMP and PNG images, blank or copied from another
// surface, cut into cells.
#include <cstring>

#include "data/VyrDataRecords.h"
#include "game/media/VyrMediaGraphics.h"
#include "platform/JkPNG.h"
#include "support/utilBitmap.h"
#include "support/utilFile.h"
#include "support/utilMemory.h"

VYR_TRACE_MODULE("VyrMediaGraphicsTiles")

namespace {

constexpr uint8_t halfTransparentAlpha = 128;

MediaSurface* NewRecord() {
  VYR_TRACE();
  MediaSurface* record = nullptr;
  VYR_MALLOC(record, sizeof(MediaSurface), PlatformCategoryImage);
  if (record != nullptr) memset(record, 0, sizeof(MediaSurface));
  return record;
}

size_t PlaneSize(const MediaSurface* record) {
  return static_cast<size_t>(record->width) * static_cast<size_t>(record->height);
}

// A new tile object of the size in the record; MediaTileNoMemory leaves it 0 x 0.
int MakeTile(MediaSurface* record, int32_t width, int32_t height) {
  VYR_TRACE(record, width, height);
  record->tile = VYR_NEW(PlatformSurface);
  if (!record->tile->Create(width, height)) return MediaTileNoMemory;
  record->width = width;
  record->height = height;
  return MediaTileOk;
}

// With the half-transparent option: no plane gives one of 128, a plane is halved.
void MakeHalfTransparent(MediaSurface* record) {
  VYR_TRACE(record);
  const size_t size = PlaneSize(record);
  if (record->alpha == nullptr) {
    VYR_MALLOC(record->alpha, size, PlatformCategoryImage);
    if (record->alpha != nullptr) memset(record->alpha, halfTransparentAlpha, size);
    return;
  }
  for (size_t i = 0; i < size; ++i) record->alpha[i] >>= 1;
}

// A blank tile of the size cut into cells, keyed on the colour; null when
// its record cannot be had.
MediaSurface* BlankTile(int32_t width, int32_t height, int32_t cellWidth, int32_t cellHeight,
                        bool halfTransparent, uint32_t colourKey) {
  VYR_TRACE(width, height, cellWidth, cellHeight, halfTransparent);
  MediaSurface* record = NewRecord();
  if (record == nullptr) return nullptr;
  MakeTile(record, width, height);
  PlatformSurface* tile = record->tile;
  tile->cellWidth = cellWidth;
  tile->cellHeight = cellHeight;
  // A cell side of 0 gives no cells rather than a division by zero.
  tile->cellCount =
      cellWidth > 0 && cellHeight > 0 ? record->width * record->height / cellWidth / cellHeight : 0;
  tile->colourKey = colourKey;
  if (halfTransparent) MakeHalfTransparent(record);
  record->ignoreAlpha = record->alpha == nullptr ? 1 : 0;
  return record;
}

}  // namespace

int VyrMediaGraphics::LoadTileFromFile(MediaSurface** out, const char* path, int32_t* width,
                                       int32_t* height, bool halfTransparent, bool swatch) {
  VYR_TRACE(out, path, halfTransparent, swatch);
  uint8_t* bytes = nullptr;
  uint32_t size = 0;
  // Only a regular file: a portrait or colour set that is a FIFO hung the game.
  if (!FileReadAllRegular(path, &bytes, &size, VyrCategoryBitmapBytes)) return MediaTileCannotOpen;
  const int result = LoadTileFromMemory(out, size, bytes, width, height, halfTransparent, swatch);
  VYR_FREE(bytes, VyrCategoryBitmapBytes);
  return result;
}

int VyrMediaGraphics::LoadTileFromMemory(MediaSurface** out, uint32_t length, const void* bytes,
                                         int32_t* width, int32_t* height, bool halfTransparent,
                                         bool swatch) {
  VYR_TRACE(out, length, bytes, halfTransparent, swatch);
  *width = 0;
  *height = 0;
  // The caller has the record only once whole, not from the start: the
  // terminal error of memory that ran out on the way drew with a tile that
  // had no pixels yet.
  *out = nullptr;
  MediaSurface* record = NewRecord();
  if (record == nullptr) return MediaTileNoMemory;

  // A PNG image becomes a BMP image and perhaps an alpha plane.
  unsigned char* decoded = nullptr;
  uint32_t decodedSize = 0;
  const void* image = bytes;
  uint32_t imageLength = length;
  if (JkPNGIsPNG(bytes, length)) {
    JkPNGToBMP(bytes, length, &decoded, &decodedSize, &record->alpha);
    image = decoded;
    imageLength = decodedSize;
  }
  utilBitmapDIB* dib = image != nullptr ? utilBitmapDIBReadBitmapInfo(image, imageLength) : nullptr;
  int result = MediaTileBadImage;
  if (dib != nullptr) {
    result = MakeTile(record, utilBitmapDIBGetWidth(dib), utilBitmapDIBGetHeight(dib));
    if (result == MediaTileOk && PlaneSize(record) > 0)
      utilBitmapDIBToPixels(dib, record->tile->Row(0));
    utilBitmapDIBDelete(&dib);
  }
  VYR_FREE(decoded, PlatformCategoryImage);
  if (result != MediaTileOk) {
    // An undecodable image still gives a tile, 0 x 0, that size checks report.
    VYR_FREE(record->alpha, PlatformCategoryImage);
    if (record->tile == nullptr) MakeTile(record, 0, 0);
  }
  *width = record->width;
  *height = record->height;

  if (halfTransparent) MakeHalfTransparent(record);
  record->ignoreAlpha = record->alpha == nullptr ? 1 : 0;
  if (swatch) {
    // The swatch's top row gives the colour table; entries it lacks keep theirs.
    for (int i = 0; i < ColourTableSize; ++i) {
      if (record->tile->Inside(i, 0)) ColourTable[i] = record->tile->GetPixel(i, 0);
    }
    for (MediaSurface* working :
         {ShadeScratch, BackBuffer, Scratch1, ViewSurface, Scratch2, ScaleScratch}) {
      if (working != nullptr) SetColourKey(working, 0);
    }
  }
  record->tile->colourKey = ColourTable[0];
  *out = record;
  return result;
}

int VyrMediaGraphics::LoadTileFromBitmap(MediaSurface** out, int32_t width, int32_t height,
                                         int32_t cellWidth, int32_t cellHeight,
                                         bool halfTransparent) {
  VYR_TRACE(out, width, height, cellWidth, cellHeight, halfTransparent);
  *out = BlankTile(width, height, cellWidth, cellHeight, halfTransparent, ColourTable[0]);
  return *out != nullptr ? MediaTileOk : MediaTileNoMemory;
}

int VyrMediaGraphics::LoadTileFromBitmap(MediaSurface** out, MediaSurface* source, int32_t width,
                                         int32_t height, int32_t cellWidth, int32_t cellHeight,
                                         bool halfTransparent, const MediaRect& rect) {
  VYR_TRACE(out, source, width, height, cellWidth, cellHeight, halfTransparent);
  // Whole before the caller has it, its copy and plane included.
  *out = nullptr;
  MediaSurface* record =
      BlankTile(width, height, cellWidth, cellHeight, halfTransparent, ColourTable[0]);
  if (record == nullptr) return MediaTileNoMemory;
  // The copy brings the source's own plane when it is live, none otherwise.
  VYR_FREE(record->alpha, PlatformCategoryImage);
  DrawBlk(source, record, 0, 0, rect, true);
  record->ignoreAlpha = record->alpha == nullptr ? 1 : 0;
  *out = record;
  return MediaTileOk;
}

int VyrMediaGraphics::LoadBitmapFromMemory(MediaSurface* record, uint32_t length, const void* bytes,
                                           int32_t* width, int32_t* height) {
  VYR_TRACE(record, length, bytes);
  *width = 0;
  *height = 0;
  if (JkPNGIsPNG(bytes, length)) {
    JkPNGGetDimensions(bytes, length, width, height);
    return 0;
  }
  utilBitmapDIB* dib = bytes != nullptr ? utilBitmapDIBReadBitmapInfo(bytes, length) : nullptr;
  if (dib != nullptr) {
    *width = utilBitmapDIBGetWidth(dib);
    *height = utilBitmapDIBGetHeight(dib);
    utilBitmapDIBDelete(&dib);
  }
  return 0;
}

void VyrMediaGraphics::DeleteTile(MediaSurface** tile) {
  VYR_TRACE(tile);
  if (*tile == nullptr) return;
  VYR_DELETE((*tile)->tile);
  VYR_FREE((*tile)->alpha, PlatformCategoryImage);
  VYR_FREE(*tile, PlatformCategoryImage);
}
