// A host for tests and tools that keeps no pixels and no sound: tiles and
// sounds get small handles recording their sizes, bitmaps keep no bytes,
// and compile messages go nowhere.
#pragma once

#include <cstdint>
#include <vector>

#include "data/VyrDataCallbacks.h"

// The null host's handles.
struct VyrDataNullSurface {
  int32_t width;
  int32_t height;
};
struct VyrDataNullSound {
  int32_t size;
};

class VyrDataNullHost {
 public:
  static const VyrDataCallbacks& Callbacks();

  // A surface handle that DeleteTile releases.
  static void* MakeSurface(int width, int height);
  // Gives the tile a surface of its size, releasing any it had.
  static void GiveTileSurface(TileDefinition* tile);
  // Gives each of the sound's buffers a handle that DeleteSound releases.
  static void MakeSoundHandles(SoundDefinition* sound, int32_t size);

  static void OpenErrorLog(const char* argument);
  static void MakeErrorLog(int32_t severity, int32_t line, int32_t item, const char* text);
  static void CloseErrorLog(int32_t warnings, int32_t criticals);
  static int LoadSoundFromFile(VyrConvertText* converter, SoundDefinition* sound, const char* path);
  static int LoadSoundFromMemory(VyrConvertText* converter, SoundDefinition* sound, int32_t size,
                                 const uint8_t* bytes);
  static int LoadTileFromFile(VyrConvertText* converter, TileDefinition* tile, const char* path);
  static int LoadTileFromMemory(VyrConvertText* converter, TileDefinition* tile, int32_t size,
                                const uint8_t* bytes);
  static int LoadTileFromBitmap(VyrConvertText* converter, TileDefinition* tile,
                                BitmapDefinition* bitmap, int width, int height);
  static int LoadBitmapFromFile(VyrConvertText* converter, BitmapDefinition* bitmap,
                                const char* path);
  static int LoadBitmapFromMemory(VyrConvertText* converter, BitmapDefinition* bitmap, int32_t size,
                                  const uint8_t* bytes, bool packed);
  static int SaveAsBMP(void* image, std::vector<uint8_t>& bytes);
  static void DeleteSound(void** sound);
  static void DeleteTile(void** tile);
};
