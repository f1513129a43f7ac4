// Catalogue images and sounds are made on first use: the records keep the
// bytes the catalogue gave (VyrEditCallback.h) until something draws or
// plays them.
#pragma once

struct BitmapDefinition;
struct SoundDefinition;

namespace VyrEditCommon {

// Makes the bitmap's image from its kept bytes (LZARI-packed or plain) and
// frees them, whether they held an image or not; a size other than the
// record's is reported. Nothing for null, an image made already or a record
// without bytes.
void RestoreBitmap(BitmapDefinition* bitmap);
// Makes the sound's first handle from its kept bytes and frees them, so
// that a sound that fails (reported) is not tried again.
void RestoreSound(SoundDefinition* sound);

}  // namespace VyrEditCommon

// What draws a bitmap record: the record of an animation's first frame (the
// animation itself when that frame is none), made; null for null.
BitmapDefinition* EditFirstFrame(BitmapDefinition* bitmap);
