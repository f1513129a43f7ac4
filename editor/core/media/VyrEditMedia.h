// The editor's media back end: images become EditPixmaps (BMP through the
// support library's bitmap helpers, PNG through the platform), sounds
// become sounds of the platform's audio, decoded from memory. The editor
// draws on its own pictures and never on the game's surfaces, so saving a
// surface does nothing here. One object lives from CallbackInit to
// CallbackDeInit.
#pragma once

#include <cstdint>
#include <vector>

#include "editor/core/media/EditIconCache.h"
#include "editor/core/media/EditPixmap.h"
#include "platform/JkFMod.h"

// Results of the image loads.
constexpr int EditImageOk = 0;
constexpr int EditImageBad = 1;  // the bytes are no image, or one too large

class VyrEditMedia {
 public:
  // Opens the audio device and the PNG decoder; each that fails is named
  // in a message box, and the editor goes on without it.
  VyrEditMedia();
  virtual ~VyrEditMedia();
  VyrEditMedia(const VyrEditMedia&) = delete;
  VyrEditMedia& operator=(const VyrEditMedia&) = delete;

  // The sound loads answer the audio's result (JkFModOk on success); the
  // mode is not used.
  int LoadSoundFromFile(JkFModSound** out, const char* path, uint8_t mode);
  int LoadSoundFromMemory(JkFModSound** out, uint32_t length, const uint8_t* bytes, uint8_t mode);
  // Tiles from files make nothing.
  int LoadTileFromFile(EditPixmap** out, const char* path, int32_t* width, int32_t* height);
  // A BMP (with or without its file header) or PNG image in memory as a new
  // picture, its size in width and height. Bytes that are no image give no
  // picture, size 0 x 0 and EditImageBad. The tile form does the same; the
  // caller compares the size with the one it expects.
  int LoadTileFromMemory(EditPixmap** out, uint32_t length, const uint8_t* bytes, int32_t* width,
                         int32_t* height);
  int LoadBitmapFromMemory(EditPixmap** out, uint32_t length, const uint8_t* bytes, int32_t* width,
                           int32_t* height);
  // Each frees what it is pointed at and clears the pointer.
  void DeleteSound(JkFModSound** sound);
  void DeleteTile(EditPixmap** image);
  // Makes no image: 0 and no bytes.
  int SurfaceSaveAsBMP(void* surface, std::vector<uint8_t>& bytes);

  // Plays at full volume, centred.
  void SoundPlay(JkFModSound* sound);
  void SoundStop(JkFModSound* sound);
  // The editor's millisecond clock, for the audio's channels.
  void SoundUpdate(uint32_t clock);

  bool AudioOpen() const { return audioOpen_; }
  // Scaled icons made from this media's pictures.
  EditIconCache& Icons() { return icons_; }

 private:
  bool audioOpen_ = false;
  bool pngOpen_ = false;
  EditIconCache icons_;
};
