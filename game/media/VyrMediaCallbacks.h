// The game's media callbacks of the catalogue (numbers 4 to 13 of
// VyrDataCallbacks): sounds and bitmaps given as bytes are kept and realised
// on first use; tiles are made at once and must have the record's size.
#pragma once

#include <cstdint>
#include <vector>

#include "data/VyrDataCallbacks.h"

namespace Vyr {

int LoadSoundFromFile(VyrConvertText* converter, SoundDefinition* sound, const char* path);
int LoadSoundFromMemory(VyrConvertText* converter, SoundDefinition* sound, int32_t size,
                        const uint8_t* bytes);
int LoadTileFromFile(VyrConvertText* converter, TileDefinition* tile, const char* path);
int LoadTileFromMemory(VyrConvertText* converter, TileDefinition* tile, int32_t size,
                       const uint8_t* bytes);
int LoadTileFromBitmap(VyrConvertText* converter, TileDefinition* tile, BitmapDefinition* bitmap,
                       int width, int height);
int LoadBitmapFromFile(VyrConvertText* converter, BitmapDefinition* bitmap, const char* path);
int LoadBitmapFromMemory(VyrConvertText* converter, BitmapDefinition* bitmap, int32_t size,
                         const uint8_t* bytes, bool packed);
// The image of a surface as a BMP file's bytes, made from its pixels.
int SaveAsBMP(void* image, std::vector<uint8_t>& bytes);
void DeleteSound(void** sound);
void DeleteTile(void** tile);

}  // namespace Vyr

// The thirteen callbacks of the game: the compile log's three as given,
// the media ones above.
VyrDataCallbacks MediaCallbacks(VyrOpenErrorLogCallback openErrorLog,
                                VyrMakeErrorLogCallback makeErrorLog,
                                VyrCloseErrorLogCallback closeErrorLog);
