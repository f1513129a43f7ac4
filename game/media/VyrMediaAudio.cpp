/*
 * Passes each call on to the matching JkFMod function and hands its result back unchanged. The
 * object holds no sound state, only the window pointer, so two instances would drive the same
 * sound layer. Constructing and destroying it neither starts nor stops that layer: the owner calls
 * Create before using sounds and Destroy when done.
 */
#include "game/media/VyrMediaAudio.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrMediaAudio")

VyrMediaAudio::VyrMediaAudio(PlatformWindow* window) : window(window) { VYR_TRACE(window); }

// Does not call Destroy, so the sound layer is left as it is when the object goes.
VyrMediaAudio::~VyrMediaAudio() { VYR_TRACE(); }

bool VyrMediaAudio::Create(std::string& error) {
  VYR_TRACE();
  return JkFModCreate(error);
}

bool VyrMediaAudio::Destroy() {
  VYR_TRACE();
  return JkFModDestroy();
}

void VyrMediaAudio::Update(uint32_t frameClock) {
  VYR_TRACE(frameClock);
  JkFModUpdate(frameClock);
}

int VyrMediaAudio::LoadSoundFromFile(JkFModSound** out, const char* path) {
  VYR_TRACE(out, path);
  return JkFModLoadSoundFromFile(out, path);
}

int VyrMediaAudio::LoadSoundFromMemory(JkFModSound** out, uint32_t length, const void* bytes) {
  VYR_TRACE(out, length, bytes);
  return JkFModLoadSoundFromMemory(out, length, bytes);
}

void VyrMediaAudio::DeleteSound(JkFModSound** sound) {
  VYR_TRACE(sound);
  JkFModDeleteSound(sound);
}

void VyrMediaAudio::SoundPlay(JkFModSound* sound) {
  VYR_TRACE(sound);
  JkFModSoundPlay(sound);
}

void VyrMediaAudio::SoundPlayFromStart(JkFModSound* sound) {
  VYR_TRACE(sound);
  JkFModSoundPlayFromStart(sound);
}

void VyrMediaAudio::SoundPlayLooping(JkFModSound* sound) {
  VYR_TRACE(sound);
  JkFModSoundPlayLooping(sound);
}

void VyrMediaAudio::SoundStop(JkFModSound* sound) {
  VYR_TRACE(sound);
  JkFModSoundStop(sound);
}

bool VyrMediaAudio::SoundPlaying(JkFModSound* sound) {
  VYR_TRACE(sound);
  return JkFModSoundPlaying(sound);
}

float VyrMediaAudio::SoundGetVolume(JkFModSound* sound) {
  VYR_TRACE(sound);
  return JkFModSoundGetVolume(sound);
}

uint32_t VyrMediaAudio::SoundGetCurrentPosition(JkFModSound* sound) {
  VYR_TRACE(sound);
  return JkFModSoundGetCurrentPosition(sound);
}

void VyrMediaAudio::SoundSetCurrentPosition(JkFModSound* sound, uint32_t position) {
  VYR_TRACE(sound, position);
  JkFModSoundSetCurrentPosition(sound, position);
}

void VyrMediaAudio::SoundSetVolume(JkFModSound* sound, double volume) {
  VYR_TRACE(sound, volume);
  // Only narrowed to float; no scaling or clamping happens here, unlike the pan below.
  JkFModSoundSetVolume(sound, static_cast<float>(volume));
}

void VyrMediaAudio::SoundSetPan(JkFModSound* sound, double pan) {
  VYR_TRACE(sound, pan);
  // Scaled in double, then narrowed: a pan of 1.0 is passed on as 0.75, and -1.0 as -0.75.
  JkFModSoundSetPan(sound, static_cast<float>(pan * VyrMediaAudioPanScale));
}
