/*
 * Turns the bytes kept in a bitmap or sound record into a picture or a sound when it is first
 * needed, then frees them. Both restores reach the audio and decoders through the media object in
 * EditCommonContext; while there is none they return early and the bytes stay for a later call. A
 * filled first surface, or bytes already gone, ends a repeated call at once, so callers restore
 * without checking first.
 */
#include "editor/core/media/VyrEditRestore.h"

#include "data/VyrData.h"
#include "editor/core/EditPrompt.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/media/VyrEditMedia.h"
#include "support/utilFormat.h"
#include "support/utilMemBlock.h"
#include "support/utilMemory.h"

VYR_TRACE_MODULE("VyrEditRestore")

namespace {

const char* const textSoundFailed = "Failed to load sound\n\nVyr directory must not be write protected";

void FreeKeptBytes(BitmapDefinition* bitmap) {
  VYR_FREE(bitmap->packedBytes, VyrCategoryBitmapBytes);
  bitmap->packedSize = 0;
  VYR_FREE(bitmap->plainBytes, VyrCategoryBitmapBytes);
  bitmap->plainSize = 0;
}

}  // namespace

void VyrEditCommon::RestoreBitmap(BitmapDefinition* bitmap) {
  VYR_TRACE(bitmap);
  VyrEditMedia* media = EditCommonContext.media;
  if (media == nullptr || bitmap == nullptr || bitmap->surfaces[0] != nullptr) return;
  if (bitmap->packedBytes == nullptr && bitmap->plainBytes == nullptr) return;
  // Declared out here because image may point into this block, which has to live until the picture
  // is decoded.
  utilMemBlock unpacked;
  const uint8_t* image = bitmap->plainBytes;
  uint32_t length = bitmap->plainSize > 0 ? static_cast<uint32_t>(bitmap->plainSize) : 0;
  if (bitmap->packedBytes != nullptr) {
    // Bytes that do not unpack leave nothing to decode.
    unpacked.CreateFromMemory(bitmap->packedBytes, bitmap->packedSize > 0 ? static_cast<uint32_t>(bitmap->packedSize) : 0);
    unpacked.Expand();
    image = unpacked.GetStart();
    length = unpacked.GetLength();
  }
  int32_t width = 0;
  int32_t height = 0;
  EditPixmap** out = reinterpret_cast<EditPixmap**>(&bitmap->surfaces[0]);
  // A picture of another size is kept and the record's own size stays as it was; the difference is
  // just reported. A failed decode says nothing.
  if (media->LoadBitmapFromMemory(out, length, image, &width, &height) == EditImageOk &&
      (width != bitmap->widths[0] || height != bitmap->heights[0])) {
    DisplayError(utilFormat(BitmapSizeMismatchText, EditUniqueIDText(bitmap->uniqueId), bitmap->widths[0],
                            bitmap->heights[0], width, height));
  }
  FreeKeptBytes(bitmap);
}

void VyrEditCommon::RestoreSound(SoundDefinition* sound) {
  VYR_TRACE(sound);
  VyrEditMedia* media = EditCommonContext.media;
  if (media == nullptr || sound == nullptr || sound->keptBytes == nullptr) return;
  JkFModSound** handle = reinterpret_cast<JkFModSound**>(&sound->handles[0]);
  // Releases what the slot still holds before the load writes a new pointer there.
  media->DeleteSound(handle);
  const int result = media->LoadSoundFromMemory(handle, sound->keptSize > 0 ? static_cast<uint32_t>(sound->keptSize) : 0,
                                                sound->keptBytes, sound->bufferCount);
  VYR_FREE(sound->keptBytes, VyrCategorySoundBytes);
  sound->keptSize = 0;
  if (result != JkFModOk) DisplayError(textSoundFailed);
}

BitmapDefinition* EditFirstFrame(BitmapDefinition* bitmap) {
  VYR_TRACE(bitmap);
  // One step only: a first frame that is itself an animation is returned as it is.
  if (bitmap != nullptr && bitmap->animation != 0) {
    BitmapDefinition* first = EditBitmapRecord(bitmap->frames[0]);
    if (first != nullptr) bitmap = first;
  }
  VyrEditCommon::RestoreBitmap(bitmap);
  return bitmap;
}
