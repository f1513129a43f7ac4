// What a host keeps of the bytes the catalogue hands it for a sound or a
// bitmap made on first use: its own tracked copy in the record (categories
// 8 and 5), replacing what the record kept before. The catalogue frees the
// copies with the record.
#pragma once

#include <cstdint>

struct BitmapDefinition;
struct SoundDefinition;

void VyrDataKeepSoundBytes(SoundDefinition* sound, int32_t size, const uint8_t* bytes);
// Packed bytes (LZARI) or plain ones; the record holds only one kind.
void VyrDataKeepBitmapBytes(BitmapDefinition* bitmap, int32_t size, const uint8_t* bytes, bool packed);
