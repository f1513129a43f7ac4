/*
 * Connects the data catalogue's records to the audio and graphics back ends. MediaCallbacks hands
 * out a table of the functions here; each one that needs a back end asks the host for it when
 * called and copes with there being none. Sounds from a file are loaded into their buffers and
 * tiles are built straight away, while sounds and bitmaps from memory are stored in their records
 * as bytes. Loading replaces what the record held before, so old surfaces, sounds and kept bytes
 * are released on the way.
 */
#include "game/media/VyrMediaCallbacks.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "data/convert/VyrConvertText.h"
#include "data/VyrData.h"
#include "data/VyrDataKeptBytes.h"
#include "game/media/MediaHost.h"
#include "game/media/VyrMediaAudio.h"
#include "game/media/VyrMediaBitmaps.h"
#include "game/media/VyrMediaGraphics.h"
#include "module/GameTerminalErrors.h"
#include "support/utilFile.h"
#include "support/utilFormat.h"
#include "support/utilMemory.h"
#include "support/utilText.h"

VYR_TRACE_MODULE("VyrMediaCallbacks")

namespace {

const char* const swatchId = "TILE_SWATCH";
const char* const textFileDimensions =
    "Dimensions invalid for file:\n%s\nGiven %i,%i\nShould be %i,%i?";

// The unique-ID text of a record; empty for none.
const char* UniqueIDText(int16_t uniqueId) {
  // Covers a call before any data is loaded, the -1 of a record without an ID, and an index past
  // the table, so callers can pass the result straight to strcmp or a format.
  const VyrData* data = HostData();
  if (data == nullptr || uniqueId < 0 || uniqueId >= data->uniqueIds.count) return "";
  const char* text = data->uniqueIds.texts[uniqueId];
  return utilTextOrEmpty(text);
}

// Only the tile named exactly so, not a record without a name, fills the
// colour table.
bool IsSwatch(const TileDefinition* tile) {
  return tile->uniqueId != -1 && strcmp(UniqueIDText(tile->uniqueId), swatchId) == 0;
}

// Needs both the record's flag and the game setting. The setting is read when the tile is made,
// not when it is drawn.
bool TileHalfTransparent(const TileDefinition* tile) {
  return tile->transparent != 0 && HostSettings().transparency;
}

// A tile's image must have the size its record gives.
void CheckTileSize(const TileDefinition* tile, int32_t width, int32_t height, const char* format,
                   const char* name) {
  VYR_TRACE(tile, width, height, name);
  if (width == tile->width && height == tile->height) return;
  // The record's size comes before the image's, so "Given" shows the record and "Should be" the
  // image. Any format passed in must take one string and then four integers in this order.
  HostTerminalError(TerminalDimensions,
                    utilFormat(format, name, tile->width, tile->height, width, height).c_str());
}

// The tile's surface handed to the graphics back end, any old one released.
MediaSurface** FreshTileSurface(VyrMediaGraphics& graphics, TileDefinition* tile) {
  // Views the record's handle as a surface pointer, so the back end writes the new surface
  // directly into the record.
  auto** surface = reinterpret_cast<MediaSurface**>(&tile->handle);
  // The old surface has to go first, because the load overwrites the pointer that leads to it.
  graphics.DeleteTile(surface);
  return surface;
}

}  // namespace

int Vyr::LoadSoundFromFile(VyrConvertText* converter, SoundDefinition* sound, const char* path) {
  VYR_TRACE(converter, sound, path);
  // The file takes the place of bytes kept earlier. They are dropped even without an audio back
  // end, and the size is cleared with them so that the two agree.
  VYR_FREE(sound->keptBytes, VyrCategorySoundBytes);
  sound->keptSize = 0;
  VyrMediaAudio* audio = HostAudio();
  // Having no audio counts as success.
  if (audio == nullptr) return 0;
  int result = 0;
  // Keeps the loop within the record's handles whatever bufferCount says; a count of 0 or less
  // loads nothing and returns 0.
  const int count = std::min<int>(sound->bufferCount, SoundHandleCount);
  for (int buffer = 0; buffer < count; ++buffer) {
    auto** handle = reinterpret_cast<JkFModSound**>(&sound->handles[buffer]);
    // Each buffer gets its own load of the same file, after its previous sound is deleted.
    audio->DeleteSound(handle);
    result = audio->LoadSoundFromFile(handle, path);
  }
  return result;
}

int Vyr::LoadSoundFromMemory(VyrConvertText* converter, SoundDefinition* sound, int32_t size,
                             const uint8_t* bytes) {
  VYR_TRACE(converter, sound, size, bytes);
  // No back end is touched here: the bytes are handed over for keeping, and decoding is left for
  // later.
  VyrDataKeepSoundBytes(sound, size, bytes);
  return 0;
}

int Vyr::LoadTileFromFile(VyrConvertText* converter, TileDefinition* tile, const char* path) {
  VYR_TRACE(converter, tile, path);
  VyrMediaGraphics* graphics = HostGraphics();
  // Returns before FreshTileSurface, so the tile keeps the surface it had.
  if (graphics == nullptr) return MediaTileNoMemory;
  int32_t width = 0, height = 0;
  const int result = graphics->LoadTileFromFile(FreshTileSurface(*graphics, tile), path, &width,
                                                &height, TileHalfTransparent(tile), IsSwatch(tile));
  // Checked whatever the result: a load that leaves the size at 0 x 0 is reported too, unless the
  // record itself says 0 x 0.
  CheckTileSize(tile, width, height, textFileDimensions, path);
  return result;
}

int Vyr::LoadTileFromMemory(VyrConvertText* converter, TileDefinition* tile, int32_t size,
                            const uint8_t* bytes) {
  VYR_TRACE(converter, tile, size, bytes);
  VyrMediaGraphics* graphics = HostGraphics();
  if (graphics == nullptr) return MediaTileNoMemory;
  int32_t width = 0, height = 0;
  // A negative size becomes 0; cast directly, -1 would turn into 4294967295 bytes.
  const int result = graphics->LoadTileFromMemory(
      FreshTileSurface(*graphics, tile), static_cast<uint32_t>(std::max(size, 0)), bytes, &width,
      &height, TileHalfTransparent(tile), IsSwatch(tile));
  // There is no path to name here, so the message identifies the tile by its unique ID.
  CheckTileSize(tile, width, height, TileSizeMismatchText, UniqueIDText(tile->uniqueId));
  return result;
}

// Makes a tile from the bitmap's first slot. The sizes used are those in the tile and bitmap
// records, not the width and height arguments.
int Vyr::LoadTileFromBitmap(VyrConvertText* converter, TileDefinition* tile,
                            BitmapDefinition* bitmap, int width, int height) {
  VYR_TRACE(converter, tile, bitmap, width, height);
  VyrMediaGraphics* graphics = HostGraphics();
  if (graphics == nullptr) return 0;
  // The bitmap may so far be held just as bytes, so this must come before slot 0 is asked for its
  // surface.
  RestoreBitmap(bitmap, bitmap->slotCount);
  MediaSurface** surface = FreshTileSurface(*graphics, tile);
  MediaSurface* source = SlotSurface(bitmap, 0);
  const bool half = BitmapHalfTransparent(bitmap);
  // Without a surface in slot 0 the tile becomes a blank one of the record's size.
  if (source == nullptr) {
    graphics->LoadTileFromBitmap(surface, tile->width, tile->height, tile->width, tile->height,
                                 half);
    return 0;
  }
  // Takes the whole of slot 0 as the source rectangle.
  graphics->LoadTileFromBitmap(surface, source, tile->width, tile->height, tile->width,
                               tile->height, half,
                               MediaRect{0, 0, bitmap->widths[0], bitmap->heights[0]});
  return 0;
}

int Vyr::LoadBitmapFromFile(VyrConvertText* converter, BitmapDefinition* bitmap, const char* path) {
  VYR_TRACE(converter, bitmap, path);
  uint8_t* bytes = nullptr;
  uint32_t size = 0;
  // Reads into locals first, so a failed read leaves the record's present bytes intact.
  if (!FileReadAllRegular(path, &bytes, &size, VyrCategoryBitmapBytes)) {
    if (converter != nullptr) converter->ErrorCantOpenFile(path);
    HostTerminalError(TerminalCannotOpen, path);
    return 0;
  }
  // A bitmap may hold packed or plain bytes from before; both are released, as the new file
  // becomes its plain bytes.
  VYR_FREE(bitmap->packedBytes, VyrCategoryBitmapBytes);
  bitmap->packedSize = 0;
  VYR_FREE(bitmap->plainBytes, VyrCategoryBitmapBytes);
  // The record now owns the buffer. It was read under the same memory category that VYR_FREE is
  // given for this field.
  bitmap->plainBytes = bytes;
  bitmap->plainSize = static_cast<int32_t>(size);
  int32_t width = 0, height = 0;
  VyrMediaGraphics* graphics = HostGraphics();
  // This call just measures the image; no surface is made from it here.
  const int result = graphics != nullptr
                         ? graphics->LoadBitmapFromMemory(nullptr, size, bytes, &width, &height)
                         : 0;
  // Unlike a tile's wrong size, this is written to the converter's log and not raised as a
  // terminal error; without a converter nothing is reported.
  if ((width != bitmap->widths[0] || height != bitmap->heights[0]) && converter != nullptr) {
    const std::string line = utilFormat(BitmapSizeMismatchText, UniqueIDText(bitmap->uniqueId),
                                        bitmap->widths[0], bitmap->heights[0], width, height);
    converter->WriteToErrorLogCritical((line + "\n").c_str());
  }
  return result;
}

int Vyr::LoadBitmapFromMemory(VyrConvertText* converter, BitmapDefinition* bitmap, int32_t size,
                              const uint8_t* bytes, bool packed) {
  VYR_TRACE(converter, bitmap, size, bytes, packed);
  VyrDataKeepBitmapBytes(bitmap, size, bytes, packed);
  return 0;
}

int Vyr::SaveAsBMP(void* image, std::vector<uint8_t>& bytes) {
  VYR_TRACE(image);
  const auto* surface = static_cast<const MediaSurface*>(image);
  const PlatformSurface* pixels = surface != nullptr ? surface->Pixels() : nullptr;
  if (pixels == nullptr) return EINVAL;
  bytes = pixels->EncodeBMP();
  // None only for a picture too large for a BMP file.
  return bytes.empty() ? EFBIG : 0;
}

void Vyr::DeleteSound(void** sound) {
  VYR_TRACE(sound);
  VyrMediaAudio* audio = HostAudio();
  if (audio != nullptr) audio->DeleteSound(reinterpret_cast<JkFModSound**>(sound));
}

void Vyr::DeleteTile(void** tile) {
  VYR_TRACE(tile);
  VyrMediaGraphics* graphics = HostGraphics();
  if (graphics != nullptr) graphics->DeleteTile(reinterpret_cast<MediaSurface**>(tile));
}

VyrDataCallbacks MediaCallbacks(VyrOpenErrorLogCallback openErrorLog,
                                VyrMakeErrorLogCallback makeErrorLog,
                                VyrCloseErrorLogCallback closeErrorLog) {
  VYR_TRACE();
  // The members are filled by position, so the order must match VyrDataCallbacks. DeleteSound and
  // DeleteTile have the same signature, so swapping them would still compile.
  return VyrDataCallbacks{openErrorLog,
                          makeErrorLog,
                          closeErrorLog,
                          Vyr::LoadSoundFromFile,
                          Vyr::LoadSoundFromMemory,
                          Vyr::LoadTileFromFile,
                          Vyr::LoadTileFromMemory,
                          Vyr::LoadTileFromBitmap,
                          Vyr::LoadBitmapFromFile,
                          Vyr::LoadBitmapFromMemory,
                          Vyr::SaveAsBMP,
                          Vyr::DeleteSound,
                          Vyr::DeleteTile};
}
