/*
 * Gives the catalogue its host functions and runs the lifetime of the catalogue and the media
 * object. Data takes one of two paths: sounds and bitmaps handed over as bytes are only stored in
 * their records, while tiles from memory and bitmaps from a file are decoded at once. Decoding and
 * deletion go through the shared context, which CallbackInit must fill first. A size that differs
 * from the record's is reported to the user but does not make a load fail.
 */
#include "editor/core/media/VyrEditCallback.h"

#include "data/convert/VyrConvertText.h"
#include "data/VyrData.h"
#include "data/VyrDataKeptBytes.h"
#include "editor/core/checks/EditErrorLog.h"
#include "editor/core/EditPrompt.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/media/VyrEditMedia.h"
#include "support/utilFile.h"
#include "support/utilFormat.h"
#include "support/utilMemory.h"

VYR_TRACE_MODULE("VyrEditCallback")

namespace {

const char* const textCannotFindFile = "Can't find file: %s";

struct CallbackContext {
  VyrEditMedia* media;
  VyrData* data;
};
// Both are null until CallbackInit, so callbacks that use the media object test it and otherwise
// fail or do nothing.
CallbackContext context = {nullptr, nullptr};

// The catalogue a callback works for: the converter's, or the one CallbackInit made.
const VyrData* CatalogueOf(const VyrConvertText* converter) {
  return converter != nullptr ? converter->data : context.data;
}

// The record's untyped slot is itself passed on as a typed one, so the media object can write the
// new pointer straight into the record.
EditPixmap** HostImage(void** handle) { return reinterpret_cast<EditPixmap**>(handle); }
JkFModSound** HostSound(void** handle) { return reinterpret_cast<JkFModSound**>(handle); }

}  // namespace

int VyrEditCallback::LoadSoundFromFile(VyrConvertText* converter, SoundDefinition* sound, const char* path) {
  VYR_TRACE(converter, sound, path);
  // Bytes kept from an earlier load go first, even when no media object exists and the load then
  // fails.
  VYR_FREE(sound->keptBytes, VyrCategorySoundBytes);
  sound->keptSize = 0;
  if (context.media == nullptr) return JkFModErrorSound;
  context.media->DeleteSound(HostSound(&sound->handles[0]));
  return context.media->LoadSoundFromFile(HostSound(&sound->handles[0]), path, sound->bufferCount);
}

int VyrEditCallback::LoadSoundFromMemory(VyrConvertText* converter, SoundDefinition* sound, int32_t size,
                                         const uint8_t* bytes) {
  VYR_TRACE(converter, sound, size, bytes);
  // Nothing is decoded here, so 0 does not mean that the bytes hold a playable sound.
  VyrDataKeepSoundBytes(sound, size, bytes);
  return 0;
}

int VyrEditCallback::LoadTileFromFile(VyrConvertText* converter, TileDefinition* tile, const char* path) {
  VYR_TRACE(converter, tile, path);
  return 0;
}

int VyrEditCallback::LoadTileFromMemory(VyrConvertText* converter, TileDefinition* tile, int32_t size,
                                        const uint8_t* bytes) {
  VYR_TRACE(converter, tile, size, bytes);
  if (context.media == nullptr) return EditImageBad;
  EditPixmap** image = HostImage(&tile->handle);
  // The old image must go before the load, which overwrites the slot without deleting what it
  // held.
  context.media->DeleteTile(image);
  int32_t width = 0;
  int32_t height = 0;
  const int result =
      context.media->LoadTileFromMemory(image, size > 0 ? static_cast<uint32_t>(size) : 0, bytes, &width, &height);
  // A failed decode gives 0 x 0, so it also brings up this message unless the record's size is 0 x
  // 0. A decoded image of the wrong size is kept and its result is still returned.
  if (width != tile->width || height != tile->height) {
    DisplayError(utilFormat(TileSizeMismatchText, EditUniqueIDText(CatalogueOf(converter), tile->uniqueId), tile->width,
                            tile->height, width, height));
  }
  return result;
}

int VyrEditCallback::LoadTileFromBitmap(VyrConvertText* converter, TileDefinition* tile, BitmapDefinition* bitmap,
                                        int width, int height) {
  VYR_TRACE(converter, tile, bitmap, width, height);
  // The tile ends up with no image; the bitmap and the size given are not used.
  DeleteTile(&tile->handle);
  return 0;
}

int VyrEditCallback::LoadBitmapFromFile(VyrConvertText* converter, BitmapDefinition* bitmap, const char* path) {
  VYR_TRACE(converter, bitmap, path);
  uint8_t* bytes = nullptr;
  uint32_t size = 0;
  // Read before anything is freed, so a file that cannot be read leaves the record as it was.
  if (!FileReadAllRegular(path, &bytes, &size, VyrCategoryBitmapBytes)) {
    DisplayError(utilFormat(textCannotFindFile, path));
    return EditImageBad;
  }
  VYR_FREE(bitmap->packedBytes, VyrCategoryBitmapBytes);
  bitmap->packedSize = 0;
  VYR_FREE(bitmap->plainBytes, VyrCategoryBitmapBytes);
  // The record now owns the bytes, which were allocated under the same memory category it frees
  // them with. They stay with it even if no image can be made from them.
  bitmap->plainBytes = bytes;
  bitmap->plainSize = static_cast<int32_t>(size);
  if (context.media == nullptr) return EditImageBad;
  EditPixmap** image = HostImage(&bitmap->surfaces[0]);
  context.media->DeleteTile(image);
  int32_t width = 0;
  int32_t height = 0;
  const int result = context.media->LoadBitmapFromMemory(image, size, bytes, &width, &height);
  if (result != EditImageOk) return result;
  // In the editor the colour-keyed byte says whether the record's size was given.
  if (bitmap->colourKeyed == 0) {
    // The casts lose nothing, as DecodeImage refuses sides over 8192.
    bitmap->widths[0] = static_cast<int16_t>(width);
    bitmap->heights[0] = static_cast<int16_t>(height);
  } else if (width != bitmap->widths[0] || height != bitmap->heights[0]) {
    DisplayError(utilFormat(BitmapSizeMismatchText, EditUniqueIDText(CatalogueOf(converter), bitmap->uniqueId),
                            bitmap->widths[0], bitmap->heights[0], width, height) +
                 "\n");
  }
  return EditImageOk;
}

int VyrEditCallback::LoadBitmapFromMemory(VyrConvertText* converter, BitmapDefinition* bitmap, int32_t size,
                                          const uint8_t* bytes, bool packed) {
  VYR_TRACE(converter, bitmap, size, bytes, packed);
  VyrDataKeepBitmapBytes(bitmap, size, bytes, packed);
  return 0;
}

int VyrEditCallback::SaveAsBMP(void* image, std::vector<uint8_t>& bytes) {
  VYR_TRACE(image);
  // Cleared here as well, so the caller gets no old bytes when there is no media object.
  bytes.clear();
  return context.media != nullptr ? context.media->SurfaceSaveAsBMP(image, bytes) : 0;
}

void VyrEditCallback::DeleteSound(void** sound) {
  VYR_TRACE(sound);
  if (context.media != nullptr) context.media->DeleteSound(HostSound(sound));
}

void VyrEditCallback::DeleteTile(void** tile) {
  VYR_TRACE(tile);
  if (context.media != nullptr) context.media->DeleteTile(HostImage(tile));
}

VyrDataCallbacks EditCallbacks() {
  VYR_TRACE();
  // The order is the only link between a function and its role. Some share a signature, such as
  // DeleteSound and DeleteTile, so swapping them would still compile.
  return VyrDataCallbacks{EditOpenErrorLog,
                          EditMakeErrorLog,
                          EditCloseErrorLog,
                          VyrEditCallback::LoadSoundFromFile,
                          VyrEditCallback::LoadSoundFromMemory,
                          VyrEditCallback::LoadTileFromFile,
                          VyrEditCallback::LoadTileFromMemory,
                          VyrEditCallback::LoadTileFromBitmap,
                          VyrEditCallback::LoadBitmapFromFile,
                          VyrEditCallback::LoadBitmapFromMemory,
                          VyrEditCallback::SaveAsBMP,
                          VyrEditCallback::DeleteSound,
                          VyrEditCallback::DeleteTile};
}

void CallbackInit(VyrData** data, VyrEditMedia** media) {
  VYR_TRACE(data, media);
  EditClearErrorLog();
  // The media object is in place before the catalogue exists, so a callback the catalogue makes
  // can find it. The pointers are overwritten without deleting, so call CallbackDeInit before
  // starting again.
  context.media = VYR_NEW(VyrEditMedia);
  context.data = VYR_NEW(VyrData, EditCallbacks());
  *data = context.data;
  *media = context.media;
}

void CallbackDeInit() {
  VYR_TRACE();
  EditClearErrorLog();
  // The catalogue goes first because deleting an image or sound through the callbacks needs
  // context.media; without it they do nothing.
  VYR_DELETE(context.data);
  VYR_DELETE(context.media);
}
