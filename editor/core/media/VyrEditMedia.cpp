/*
 * Opens the audio and PNG libraries for as long as the object lives and makes pictures and sounds
 * from bytes. Both image loaders run through MakeImage and DecodeImage, which turn PNG into BMP
 * and BMP into an EditPixmap. Sounds are handed on to the JkFMod functions. Deleting a picture
 * also drops its scaled icon from the cache.
 */
#include "editor/core/media/VyrEditMedia.h"

#include <string>

#include "editor/core/forms/EditDialogTexts.h"
#include "editor/core/EditPrompt.h"
#include "platform/JkPNG.h"
#include "support/utilBitmap.h"
#include "support/utilMemory.h"

VYR_TRACE_MODULE("VyrEditMedia")

namespace {

void ShowLibraryError(const std::string& error) {
  EditCurrentPrompt().Message(EditCaptionEditor, error, EditPromptIcon::Error, EditPromptButtons::Ok);
}

// The image's pixels in a new picture, or null when the bytes are no image
// the editor can hold.
EditPixmap* DecodeImage(uint32_t length, const uint8_t* bytes) {
  VYR_TRACE(length, bytes);
  if (bytes == nullptr) return nullptr;
  // A PNG image becomes a BMP image; the editor draws no alpha.
  unsigned char* decoded = nullptr;
  uint32_t decodedSize = 0;
  const void* image = bytes;
  uint32_t imageLength = length;
  // The converted BMP replaces the input from here on. If the conversion gives no bytes, image is
  // null and the result is no picture. The alpha plane is freed unused.
  if (JkPNGIsPNG(bytes, length)) {
    unsigned char* alpha = nullptr;
    JkPNGToBMP(bytes, length, &decoded, &decodedSize, &alpha);
    VYR_FREE(alpha, PlatformCategoryImage);
    image = decoded;
    imageLength = decodedSize;
  }
  utilBitmapDIB* dib = image != nullptr ? utilBitmapDIBReadBitmapInfo(image, imageLength) : nullptr;
  EditPixmap* pixmap = nullptr;
  // The size in the image's header is checked before a picture is allocated for it.
  if (dib != nullptr && EditPixmapFits(utilBitmapDIBGetWidth(dib), utilBitmapDIBGetHeight(dib))) {
    pixmap = VYR_NEW(EditPixmap);
    // The pixels are written from the address of the first row, so Make must have succeeded first;
    // the || keeps that order.
    if (!pixmap->Make(utilBitmapDIBGetWidth(dib), utilBitmapDIBGetHeight(dib)) ||
        !utilBitmapDIBToPixels(dib, pixmap->Row(0))) {
      // The null result for a failure depends on VYR_DELETE clearing the pointer, as pixmap is
      // returned below.
      VYR_DELETE(pixmap);
    }
  }
  utilBitmapDIBDelete(&dib);
  VYR_FREE(decoded, PlatformCategoryImage);
  return pixmap;
}

// Writes over *out without deleting it, so the caller must delete an old image first. A failure
// leaves null and 0 x 0.
int MakeImage(EditPixmap** out, uint32_t length, const uint8_t* bytes, int32_t* width, int32_t* height) {
  *out = DecodeImage(length, bytes);
  *width = *out != nullptr ? (*out)->Width() : 0;
  *height = *out != nullptr ? (*out)->Height() : 0;
  return *out != nullptr ? EditImageOk : EditImageBad;
}

}  // namespace

VyrEditMedia::VyrEditMedia() {
  VYR_TRACE();
  std::string error;
  audioOpen_ = JkFModCreate(error);
  // A library that does not open is reported, but construction goes on, so the other can still be
  // used.
  if (!audioOpen_) ShowLibraryError(error);
  // Emptied so that the second message cannot carry the first one's text.
  error.clear();
  pngOpen_ = JkPNGCreate(error);
  if (!pngOpen_) ShowLibraryError(error);
}

VyrEditMedia::~VyrEditMedia() {
  VYR_TRACE();
  // Closed in the reverse order of opening, and only those that did open.
  if (pngOpen_) JkPNGDestroy();
  if (audioOpen_) JkFModDestroy();
}

int VyrEditMedia::LoadSoundFromFile(JkFModSound** out, const char* path, uint8_t mode) {
  VYR_TRACE(out, path, mode);
  return JkFModLoadSoundFromFile(out, path);
}

int VyrEditMedia::LoadSoundFromMemory(JkFModSound** out, uint32_t length, const uint8_t* bytes, uint8_t mode) {
  VYR_TRACE(out, length, bytes, mode);
  return JkFModLoadSoundFromMemory(out, length, bytes);
}

// Loads nothing: *out is left as it was and the size comes back as 0 x 0.
int VyrEditMedia::LoadTileFromFile(EditPixmap** out, const char* path, int32_t* width, int32_t* height) {
  VYR_TRACE(out, path);
  *width = 0;
  *height = 0;
  return 0;
}

int VyrEditMedia::LoadTileFromMemory(EditPixmap** out, uint32_t length, const uint8_t* bytes, int32_t* width,
                                     int32_t* height) {
  VYR_TRACE(out, length, bytes);
  return MakeImage(out, length, bytes, width, height);
}

int VyrEditMedia::LoadBitmapFromMemory(EditPixmap** out, uint32_t length, const uint8_t* bytes, int32_t* width,
                                       int32_t* height) {
  VYR_TRACE(out, length, bytes);
  return MakeImage(out, length, bytes, width, height);
}

void VyrEditMedia::DeleteSound(JkFModSound** sound) {
  VYR_TRACE(sound);
  JkFModDeleteSound(sound);
}

void VyrEditMedia::DeleteTile(EditPixmap** image) {
  VYR_TRACE(image);
  if (*image == nullptr) return;
  // The cache finds icons by the picture's address. A new picture could be given the same address,
  // and ScaledIcon would then return the old picture's icon.
  icons_.Forget(*image);
  VYR_DELETE(*image);
}

// Nothing: only portraits saved into a compiled module or saved game ask for it, and the editor writes neither.
int VyrEditMedia::SurfaceSaveAsBMP(void* surface, std::vector<uint8_t>& bytes) {
  VYR_TRACE(surface);
  bytes.clear();
  return 0;
}

void VyrEditMedia::SoundPlay(JkFModSound* sound) {
  VYR_TRACE(sound);
  // Set on each play, so settings left on the sound from before do not carry over.
  JkFModSoundSetVolume(sound, 1.0f);
  JkFModSoundSetPan(sound, 0.0f);
  JkFModSoundPlay(sound);
}

void VyrEditMedia::SoundStop(JkFModSound* sound) {
  VYR_TRACE(sound);
  JkFModSoundStop(sound);
}

void VyrEditMedia::SoundUpdate(uint32_t clock) {
  VYR_TRACE(clock);
  JkFModUpdate(clock);
}
