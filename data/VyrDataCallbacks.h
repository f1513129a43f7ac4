// The thirteen host functions through which the shared code reaches the
// compile log, the screen and the sound device. The program hands them to the
// catalogue's constructor in this fixed order; nothing below the host touches
// media or log files itself.
#pragma once

#include <cstdint>
#include <vector>

#include "support/VyrErrorLog.h"

class VyrConvertText;
struct SoundDefinition;
struct TileDefinition;
struct BitmapDefinition;

struct VyrDataCallbacks {
  // The compile log (severities: VyrErrorLogSeverity).
  VyrOpenErrorLogCallback OpenErrorLog;
  VyrMakeErrorLogCallback MakeErrorLog;
  VyrCloseErrorLogCallback CloseErrorLog;
  // The load functions answer 0 on success.
  int (*LoadSoundFromFile)(VyrConvertText* converter, SoundDefinition* sound, const char* path);
  // The host keeps what it needs of the bytes; they are freed after the call.
  int (*LoadSoundFromMemory)(VyrConvertText* converter, SoundDefinition* sound, int32_t size,
                             const uint8_t* bytes);
  // The tile loads set the tile's handle.
  int (*LoadTileFromFile)(VyrConvertText* converter, TileDefinition* tile, const char* path);
  int (*LoadTileFromMemory)(VyrConvertText* converter, TileDefinition* tile, int32_t size,
                            const uint8_t* bytes);
  int (*LoadTileFromBitmap)(VyrConvertText* converter, TileDefinition* tile,
                            BitmapDefinition* bitmap, int width, int height);
  int (*LoadBitmapFromFile)(VyrConvertText* converter, BitmapDefinition* bitmap, const char* path);
  // The host keeps its own copy of the bytes in the record (packed or plain).
  int (*LoadBitmapFromMemory)(VyrConvertText* converter, BitmapDefinition* bitmap, int32_t size,
                              const uint8_t* bytes, bool packed);
  // The image as the bytes of a 24-bit BMP file, made in memory: 0 with
  // the bytes, or the system's error number of why they cannot be made,
  // which fails the save that asked. A host that makes no image gives no
  // bytes and 0. Not a file written for the caller to read back: a write
  // that failed or was cut short there was read back as the image.
  int (*SaveAsBMP)(void* image, std::vector<uint8_t>& bytes);
  // Each releases the one handle it is pointed at.
  void (*DeleteSound)(void** sound);
  void (*DeleteTile)(void** tile);
};

// What a host reports of a bitmap whose image is not the size its record
// gives: the unique ID, the record's width and height, then the image's.
// The bitmap loads end it with a new line; the editor's restored pictures
// do not.
constexpr const char* BitmapSizeMismatchText =
    "Bitmap size mismatch for \"%s\". Given %i,%i. Expecting %i,%i.";
// The same of a tile: the unique ID, the record's size, then the image's.
constexpr const char* TileSizeMismatchText = "Dimensions invalid for tile:\n%s\nGiven %i,%i\nShould be %i,%i?";
