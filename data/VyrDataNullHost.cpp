/*
 * Supplies the callback table with functions that do no decoding and report success wherever there
 * is nothing to check. Loaders that take a path test only that the file exists and return 1 when
 * it does not; those that take memory accept whatever they are given. Tiles get a fresh surface at
 * each load, while sounds get handles only from a file load or a direct call of MakeSoundHandles.
 * The delete callbacks cast back to the structs allocated here, so handles from elsewhere must not
 * reach them.
 */
#include "data/VyrDataNullHost.h"

#include "data/convert/VyrConvertText.h"
#include "data/VyrDataRecords.h"
#include "support/utilFile.h"
#include "support/utilMemory.h"

VYR_TRACE_MODULE("VyrDataNullHost")

const VyrDataCallbacks& VyrDataNullHost::Callbacks() {
  // The entries are matched by position, so their order must follow the members of
  // VyrDataCallbacks.
  static const VyrDataCallbacks callbacks = {
      OpenErrorLog,        MakeErrorLog,         CloseErrorLog,      LoadSoundFromFile,
      LoadSoundFromMemory, LoadTileFromFile,     LoadTileFromMemory, LoadTileFromBitmap,
      LoadBitmapFromFile,  LoadBitmapFromMemory, SaveAsBMP,          DeleteSound,
      DeleteTile,
  };
  return callbacks;
}

void* VyrDataNullHost::MakeSurface(int width, int height) {
  VYR_TRACE(width, height);
  return VYR_NEW(VyrDataNullSurface, VyrDataNullSurface{width, height});
}

void VyrDataNullHost::GiveTileSurface(TileDefinition* tile) {
  VYR_TRACE(tile);
  // The old surface is released before its pointer is overwritten, so a tile loaded twice holds
  // one surface.
  if (tile->handle != nullptr) DeleteTile(&tile->handle);
  tile->handle = MakeSurface(tile->width, tile->height);
}

void VyrDataNullHost::MakeSoundHandles(SoundDefinition* sound, int32_t size) {
  VYR_TRACE(sound, size);
  // The cap keeps the loop inside handles; a count of zero or less makes none.
  int count = sound->bufferCount < SoundHandleCount ? sound->bufferCount : SoundHandleCount;
  for (int i = 0; i < count; ++i) {
    // Filled slots are left alone, so a second call adds only missing handles and the others keep
    // the size first recorded.
    if (sound->handles[i] == nullptr)
      sound->handles[i] = VYR_NEW(VyrDataNullSound, VyrDataNullSound{size});
  }
}

void VyrDataNullHost::OpenErrorLog(const char* argument) {
  VYR_TRACE(argument);
}

void VyrDataNullHost::MakeErrorLog(int32_t severity, int32_t line, int32_t item, const char* text) {
  VYR_TRACE(severity, line, item, text);
}

void VyrDataNullHost::CloseErrorLog(int32_t warnings, int32_t criticals) {
  VYR_TRACE(warnings, criticals);
}

int VyrDataNullHost::LoadSoundFromFile(VyrConvertText* converter, SoundDefinition* sound,
                                       const char* path) {
  VYR_TRACE(converter, sound, path);
  if (!FileExists(path)) return 1;
  MakeSoundHandles(sound, static_cast<int32_t>(FileSize(path)));
  return 0;
}

int VyrDataNullHost::LoadSoundFromMemory(VyrConvertText* converter, SoundDefinition* sound,
                                         int32_t size, const uint8_t* bytes) {
  VYR_TRACE(converter, sound, size, bytes);
  return 0;
}

int VyrDataNullHost::LoadTileFromFile(VyrConvertText* converter, TileDefinition* tile,
                                      const char* path) {
  VYR_TRACE(converter, tile, path);
  if (!FileExists(path)) return 1;
  GiveTileSurface(tile);
  return 0;
}

int VyrDataNullHost::LoadTileFromMemory(VyrConvertText* converter, TileDefinition* tile,
                                        int32_t size, const uint8_t* bytes) {
  VYR_TRACE(converter, tile, size, bytes);
  GiveTileSurface(tile);
  return 0;
}

int VyrDataNullHost::LoadTileFromBitmap(VyrConvertText* converter, TileDefinition* tile,
                                        BitmapDefinition* bitmap, int width, int height) {
  VYR_TRACE(converter, tile, bitmap, width, height);
  GiveTileSurface(tile);
  return 0;
}

int VyrDataNullHost::LoadBitmapFromFile(VyrConvertText* converter, BitmapDefinition* bitmap,
                                        const char* path) {
  VYR_TRACE(converter, bitmap, path);
  if (FileExists(path)) return 0;
  // The converter is optional; without one, a missing file shows only in the result 1.
  if (converter != nullptr) converter->ErrorCantOpenFile(path);
  return 1;
}

int VyrDataNullHost::LoadBitmapFromMemory(VyrConvertText* converter, BitmapDefinition* bitmap,
                                          int32_t size, const uint8_t* bytes, bool packed) {
  VYR_TRACE(converter, bitmap, size, bytes, packed);
  return 0;
}

// No pixels, no image: a portrait is saved empty.
int VyrDataNullHost::SaveAsBMP(void* image, std::vector<uint8_t>& bytes) {
  VYR_TRACE(image);
  bytes.clear();
  return 0;
}

void VyrDataNullHost::DeleteSound(void** sound) {
  VYR_TRACE(sound);
  // The slot is read at once, so sound must not be null. Clearing it afterwards lets
  // MakeSoundHandles fill it again.
  auto* handle = static_cast<VyrDataNullSound*>(*sound);
  VYR_DELETE(handle);
  *sound = nullptr;
}

void VyrDataNullHost::DeleteTile(void** tile) {
  VYR_TRACE(tile);
  // The cast restores the type MakeSurface allocated, which a void pointer cannot supply to the
  // delete.
  auto* handle = static_cast<VyrDataNullSurface*>(*tile);
  VYR_DELETE(handle);
  *tile = nullptr;
}
