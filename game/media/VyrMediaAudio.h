// The game's audio back end: forwards to the platform's sound layer, which
// plays deterministically by the frame clock (see platform/JkFMod.h).
#pragma once

#include <cstdint>
#include <string>

#include "platform/JkFMod.h"

class PlatformWindow;

// Pans are scaled by this, so a channel never sits wholly on one side.
constexpr double VyrMediaAudioPanScale = 0.75;

class VyrMediaAudio {
 public:
  explicit VyrMediaAudio(PlatformWindow* window);
  virtual ~VyrMediaAudio();
  VyrMediaAudio(const VyrMediaAudio&) = delete;
  VyrMediaAudio& operator=(const VyrMediaAudio&) = delete;

  bool Create(std::string& error);
  bool Destroy();
  // Once a frame, with the frame clock.
  void Update(uint32_t frameClock);

  int LoadSoundFromFile(JkFModSound** out, const char* path);
  int LoadSoundFromMemory(JkFModSound** out, uint32_t length, const void* bytes);
  void DeleteSound(JkFModSound** sound);

  void SoundPlay(JkFModSound* sound);
  void SoundPlayFromStart(JkFModSound* sound);
  void SoundPlayLooping(JkFModSound* sound);
  void SoundStop(JkFModSound* sound);
  bool SoundPlaying(JkFModSound* sound);
  float SoundGetVolume(JkFModSound* sound);
  uint32_t SoundGetCurrentPosition(JkFModSound* sound);
  void SoundSetCurrentPosition(JkFModSound* sound, uint32_t position);
  void SoundSetVolume(JkFModSound* sound, double volume);
  void SoundSetPan(JkFModSound* sound, double pan);

  PlatformWindow* window;  // kept for the owner; nothing here reads it
};
