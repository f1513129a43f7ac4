// The game's graphics back end: the screen, the working surfaces, the colour
// table, tiles made from BMP and PNG images, and the software blits and
// scaler over the platform's surfaces. Every blit, rotation and resampler
// clips its reads and writes to both surfaces; an empty rectangle draws
// nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/media/MediaSurface.h"

class PlatformScreen;
class PlatformWindow;

constexpr int ColourTableSize = 18;

// Results of the tile loads.
constexpr int MediaTileOk = 0;
constexpr int MediaTileCannotOpen = 1;  // the file cannot be read; nothing is made
constexpr int MediaTileBadImage = 2;    // no BMP or PNG image could be decoded: the tile is 0 x 0
constexpr int MediaTileNoMemory = 3;    // the pixels could not be had: the tile is 0 x 0

class VyrMediaGraphics {
 public:
  explicit VyrMediaGraphics(PlatformWindow* window);
  virtual ~VyrMediaGraphics();
  VyrMediaGraphics(const VyrMediaGraphics&) = delete;
  VyrMediaGraphics& operator=(const VyrMediaGraphics&) = delete;

  // Opens the screen in the mode (-1 where none is configured) and makes the
  // working surfaces; false with the reason in error.
  bool Create(std::string& error, int32_t width, int32_t height, int32_t bitsPerPixel,
              bool fullScreen, bool gameArea640x400);
  bool Destroy();

  // --- Screen (VyrMediaGraphics.cpp) ---
  // The best full-screen mode offered; false (after the error box and a quit
  // request) when no mode of 16, 24 or 32 bits is at least 640 x 400.
  bool GetOptimalScreenMode(int32_t* width, int32_t* height, int32_t* depth);
  bool StartFullScreen(int32_t bestWidth, int32_t bestHeight, int32_t bestDepth);
  bool StartWindowedScreen();
  void ScreenFlip(MediaSurface* surface);
  void ScreenFadeToBlack();
  // The screen between Create and Destroy (tests offer it their modes).
  PlatformScreen* Screen() const { return screen_; }
  // Makes the screen without opening it, so tests can choose its modes first.
  bool CreateScreen(std::string& error);

  // --- Tiles (VyrMediaGraphicsTiles.cpp) ---
  int LoadTileFromFile(MediaSurface** out, const char* path, int32_t* width, int32_t* height,
                       bool halfTransparent, bool swatch);
  int LoadTileFromMemory(MediaSurface** out, uint32_t length, const void* bytes, int32_t* width,
                         int32_t* height, bool halfTransparent, bool swatch);
  // A blank tile.
  int LoadTileFromBitmap(MediaSurface** out, int32_t width, int32_t height, int32_t cellWidth,
                         int32_t cellHeight, bool halfTransparent);
  // A tile copied from a rectangle of a surface, its alpha with it.
  int LoadTileFromBitmap(MediaSurface** out, MediaSurface* source, int32_t width, int32_t height,
                         int32_t cellWidth, int32_t cellHeight, bool halfTransparent,
                         const MediaRect& rect);
  // Only measures the image; 0 and 0 when it cannot be read.
  int LoadBitmapFromMemory(MediaSurface* record, uint32_t length, const void* bytes, int32_t* width,
                           int32_t* height);
  void DeleteTile(MediaSurface** tile);

  // --- Surfaces (VyrMediaGraphicsSurfaces.cpp) ---
  // Every surface is plain memory; the memory option is kept for callers.
  void SurfaceCreate(MediaSurface** out, int32_t width, int32_t height, bool videoMemory = false);
  void SurfaceDestroy(MediaSurface** surface);
  // Software surfaces need no locking.
  void SurfaceLock(MediaSurface*) {}
  void SurfaceUnLock(MediaSurface*) {}
  void SurfaceFill(MediaSurface* surface, int colourIndex);
  void SurfaceFillBlack(MediaSurface* surface);
  void SurfaceFillRect(MediaSurface* surface, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                       int colourIndex);
  void SurfaceHLine(MediaSurface* surface, int32_t x1, int32_t x2, int32_t y, int colourIndex);
  void SurfaceHLineRaw(MediaSurface* surface, int32_t x1, int32_t x2, int32_t y, uint32_t value);
  void SurfaceVLineRaw(MediaSurface* surface, int32_t y1, int32_t y2, int32_t x, uint32_t value);
  uint32_t GetPixel(MediaSurface* surface, int32_t x, int32_t y);
  void SetColourKey(MediaSurface* surface, int colourIndex);
  uint32_t GetTransCol() const { return ColourTable[0]; }
  bool GetIgnoreAlpha(const MediaSurface* surface) const { return surface->ignoreAlpha != 0; }
  void SetIgnoreAlpha(MediaSurface* surface, bool ignore) { surface->ignoreAlpha = ignore ? 1 : 0; }
  bool IsFinalSurface(const MediaSurface* surface) const;
  bool SurfaceSaveAsBMP(MediaSurface* surface, const char* path);
  // ColourTable[index]; black for an index outside the table.
  uint32_t Colour(int colourIndex) const;

  // --- Blits (VyrMediaBlit.cpp) ---
  void DrawBlk(MediaSurface* source, MediaSurface* destination, int32_t x, int32_t y,
               const MediaRect& rect, bool force = false);
  void DrawBlkHFlip(MediaSurface* source, MediaSurface* destination, int32_t x, int32_t y,
                    const MediaRect& rect, bool force = false);
  void DrawBlkVFlip(MediaSurface* source, MediaSurface* destination, int32_t x, int32_t y,
                    const MediaRect& rect);
  void DrawTrans(MediaSurface* source, MediaSurface* destination, int32_t x, int32_t y,
                 const MediaRect& rect, bool force = false);
  void DrawTransHFlip(MediaSurface* source, MediaSurface* destination, int32_t x, int32_t y,
                      const MediaRect& rect, bool force = false);
  void DrawTransVFlip(MediaSurface* source, MediaSurface* destination, int32_t x, int32_t y,
                      const MediaRect& rect);
  void DrawTransAlpha(MediaSurface* source, MediaSurface* destination, int32_t x, int32_t y,
                      const MediaRect& rect, int16_t alpha, bool force = false);
  void DrawTransShadow(MediaSurface* source, MediaSurface* destination, int32_t x, int32_t y,
                       const MediaRect& rect, int16_t shadow);
  void CopyAlphaChannelNormal(MediaSurface* source, MediaSurface* destination, int32_t x, int32_t y,
                              const MediaRect& rect);
  void CopyAlphaChannelHFlip(MediaSurface* source, MediaSurface* destination, int32_t x, int32_t y,
                             const MediaRect& rect);
  void CopyAlphaChannelVFlip(MediaSurface* source, MediaSurface* destination, int32_t x, int32_t y,
                             const MediaRect& rect);
  void DrawTransRotate90(MediaSurface* source, MediaSurface* destination, int32_t x, int32_t y,
                         const MediaRect& rect);
  void DrawTransRotate180(MediaSurface* source, MediaSurface* destination, int32_t x, int32_t y,
                          const MediaRect& rect);
  void DrawTransRotate270(MediaSurface* source, MediaSurface* destination, int32_t x, int32_t y,
                          const MediaRect& rect);
  void ProgFade(MediaSurface* source, MediaSurface* destination, int32_t x, int32_t y,
                const MediaRect& rect, int32_t level);
  void ProgLight(MediaSurface* source, MediaSurface* destination, int32_t x, int32_t y,
                 const MediaRect& rect, int32_t level);

  // --- Scaling (VyrMediaScale.cpp) ---
  void ScaleBitmap(MediaSurface* source, MediaSurface* destination, int32_t sourceX,
                   int32_t sourceY, int32_t sourceWidth, int32_t sourceHeight, int32_t destinationX,
                   int32_t destinationY, int32_t destinationWidth, int32_t destinationHeight,
                   int32_t leftShade, int32_t rightShade, uint32_t shadeColour, bool lowResolution,
                   bool antiAlias);
  // The resamplers: pixels come from pixelSource, alpha from the source record.
  void ScaleBitmapNormal(MediaSurface* source, MediaSurface* pixelSource, MediaSurface* destination,
                         int32_t sourceX, int32_t sourceY, double horizontalScale,
                         double verticalScale, int32_t destinationX, int32_t destinationY,
                         int32_t destinationWidth, int32_t destinationHeight);
  void ScaleBitmapNormalA(MediaSurface* source, MediaSurface* pixelSource,
                          MediaSurface* destination, int32_t sourceX, int32_t sourceY,
                          double horizontalScale, double verticalScale, int32_t destinationX,
                          int32_t destinationY, int32_t destinationWidth,
                          int32_t destinationHeight);
  void ScaleBitmapLowRes(MediaSurface* source, MediaSurface* pixelSource, MediaSurface* destination,
                         int32_t sourceX, int32_t sourceY, double horizontalScale,
                         double verticalScale, int32_t destinationX, int32_t destinationY,
                         int32_t destinationWidth, int32_t destinationHeight);
  void ScaleBitmapLowResA(MediaSurface* source, MediaSurface* pixelSource,
                          MediaSurface* destination, int32_t sourceX, int32_t sourceY,
                          double horizontalScale, double verticalScale, int32_t destinationX,
                          int32_t destinationY, int32_t destinationWidth,
                          int32_t destinationHeight);
  void ScaleBitmapAntiAlias(MediaSurface* source, MediaSurface* pixelSource,
                            MediaSurface* destination, int32_t sourceX, int32_t sourceY,
                            double horizontalScale, double verticalScale, int32_t destinationX,
                            int32_t destinationY, int32_t destinationWidth,
                            int32_t destinationHeight);
  void ScaleBitmapAntiAliasA(MediaSurface* source, MediaSurface* pixelSource,
                             MediaSurface* destination, int32_t sourceX, int32_t sourceY,
                             double horizontalScale, double verticalScale, int32_t destinationX,
                             int32_t destinationY, int32_t destinationWidth,
                             int32_t destinationHeight);
  // Reduces a rectangle to 2 x 2 blocks of their average colour, in place.
  void ConvertBitmapToLowResolution(MediaSurface* record, int32_t x, int32_t y, int32_t width,
                                    int32_t height);

  PlatformWindow* window;
  // The screen mode; -1 where none was configured.
  int32_t screenWidth = -1;
  int32_t screenHeight = -1;
  int32_t screenDepth = -1;
  MediaSurface* BackBuffer = nullptr;  // final: the frame ScreenFlip presents
  MediaSurface* Scratch1 = nullptr;
  MediaSurface* ViewSurface = nullptr;  // final: 448 x 272, the first-person view
  MediaSurface* Scratch2 = nullptr;
  MediaSurface* ScaleScratch = nullptr;
  MediaSurface* GameAreaSurface = nullptr;  // final
  // Entry 0 is the transparent colour; filled from the swatch tile.
  uint32_t ColourTable[ColourTableSize] = {};
  MediaSurface* ShadeScratch = nullptr;  // 1600 x 1200, where shaded copies are built

  // Builds on ShadeScratch the shaded copy of the rectangle that ScaleBitmap
  // reads: of the rows given, or of all when null. Nearest-pixel scaling
  // shades as it reads instead; tests hold it to this copy's pixels.
  void ShadeSource(MediaSurface* source, const MediaRect& rect, int32_t leftShade,
                   int32_t rightShade, uint32_t shadeColour, const std::vector<int32_t>* rows);

 private:
  PlatformScreen* screen_ = nullptr;
};
