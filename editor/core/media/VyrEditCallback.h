// The editor's side of the catalogue's thirteen host functions, and the
// start and end of the catalogue and of the editor's media object. Sounds
// and bitmaps given as bytes are kept in their records and made on first
// use (VyrEditRestore.h); a host image is an EditPixmap, a host sound a
// JkFModSound. The callbacks reach the media object and the catalogue
// through the process-wide pointers CallbackInit sets.
#pragma once

#include <cstdint>
#include <vector>

#include "data/VyrDataCallbacks.h"

class VyrData;
class VyrEditMedia;

namespace VyrEditCallback {

int LoadSoundFromFile(VyrConvertText* converter, SoundDefinition* sound, const char* path);
int LoadSoundFromMemory(VyrConvertText* converter, SoundDefinition* sound, int32_t size, const uint8_t* bytes);
int LoadTileFromFile(VyrConvertText* converter, TileDefinition* tile, const char* path);
int LoadTileFromMemory(VyrConvertText* converter, TileDefinition* tile, int32_t size, const uint8_t* bytes);
int LoadTileFromBitmap(VyrConvertText* converter, TileDefinition* tile, BitmapDefinition* bitmap, int width,
                       int height);
// Reads the whole file into the record's plain bytes and makes its image:
// 0 made, 1 when the file cannot be read or holds no image.
int LoadBitmapFromFile(VyrConvertText* converter, BitmapDefinition* bitmap, const char* path);
int LoadBitmapFromMemory(VyrConvertText* converter, BitmapDefinition* bitmap, int32_t size, const uint8_t* bytes,
                         bool packed);
// Makes no image: 0 and no bytes (VyrEditMedia::SurfaceSaveAsBMP).
int SaveAsBMP(void* image, std::vector<uint8_t>& bytes);
void DeleteSound(void** sound);
void DeleteTile(void** tile);

}  // namespace VyrEditCallback

// The thirteen in the catalogue's order, the compile log's three first.
VyrDataCallbacks EditCallbacks();

// Starts the log empty, makes the media object and a catalogue over the
// editor's callbacks (loading nothing), keeps both and hands them out.
void CallbackInit(VyrData** data, VyrEditMedia** media);
// Empties the log, deletes the catalogue and then the media object.
void CallbackDeInit();
