/*
 * Replaces the bytes a sound or bitmap record holds with a tracked copy, so the caller's buffer
 * need not outlive the call. The size is set from whether the copy was made: null bytes, a size of
 * zero or less, or a failed allocation leave a null copy with size 0.
 */
#include "data/VyrDataKeptBytes.h"

#include <cstring>

#include "data/VyrDataRecords.h"
#include "support/utilMemory.h"

VYR_TRACE_MODULE("VyrDataKeptBytes")

namespace {

// A tracked copy of the bytes, or null for none.
uint8_t* Copy(const uint8_t* bytes, int32_t size, utilMemoryCategory category) {
  if (bytes == nullptr || size <= 0) return nullptr;
  uint8_t* copy = nullptr;
  VYR_MALLOC(copy, static_cast<size_t>(size), category);
  if (copy != nullptr) memcpy(copy, bytes, static_cast<size_t>(size));
  return copy;
}

}  // namespace

void VyrDataKeepSoundBytes(SoundDefinition* sound, int32_t size, const uint8_t* bytes) {
  VYR_TRACE(sound, size, bytes);
  // The old copy goes before the new one is made, so bytes must not point into it.
  VYR_FREE(sound->keptBytes, VyrCategorySoundBytes);
  sound->keptBytes = Copy(bytes, size, VyrCategorySoundBytes);
  sound->keptSize = sound->keptBytes != nullptr ? size : 0;
}

void VyrDataKeepBitmapBytes(BitmapDefinition* bitmap, int32_t size, const uint8_t* bytes, bool packed) {
  VYR_TRACE(bitmap, size, bytes, packed);
  VYR_FREE(bitmap->packedBytes, VyrCategoryBitmapBytes);
  bitmap->packedSize = 0;
  VYR_FREE(bitmap->plainBytes, VyrCategoryBitmapBytes);
  bitmap->plainSize = 0;
  uint8_t* copy = Copy(bytes, size, VyrCategoryBitmapBytes);
  // Size and pointer change together, so a failed copy never leaves a length without bytes.
  const int32_t kept = copy != nullptr ? size : 0;
  if (packed) {
    bitmap->packedBytes = copy;
    bitmap->packedSize = kept;
  } else {
    bitmap->plainBytes = copy;
    bitmap->plainSize = kept;
  }
}
