// Sound effects and music over SDL_mixer. A handle plays on one of 4000
// virtual channels whose playing state and position (sample frames at the
// device rate) follow only the clock given to JkFModUpdate, never the mixer
// thread: the same calls at the same clocks give the same answers on any
// machine, so saved positions and recordings repeat. The mixer only renders
// what the virtual channels say.
//
// Pan law (balance): pan p from -1 (left) to +1 (right) keeps the side it
// leans to at full level and lowers the other linearly: left gain
// min(1, 1 - p), right gain min(1, 1 + p). The centre plays both at full.
//
// While no device is open nothing is played: loads still make a handle and
// succeed, deleting frees it, and every query answers 0 or false.
#pragma once

#include <cstdint>
#include <string>

constexpr int JkFModChannelCount = 4000;
// Fixed device format, whatever the sound card offers: 16-bit stereo.
constexpr int JkFModRate = 44100;
constexpr int JkFModBufferFrames = 1024;

// Results of the loads.
constexpr int JkFModOk = 0;
constexpr int JkFModErrorSound = 1;  // the bytes or file are not a sound the mixer reads

// Tracked-memory category of handles and decoded sounds.
constexpr signed char JkFModCategory = 9;

struct JkFModSample;   // a decoded sound
struct JkFModChannel;  // a virtual channel

struct JkFModSound {
  JkFModSample* sound;     // null when made with no device open or when loading failed
  JkFModChannel* channel;  // the channel last started, or null
  float volume;            // 0 to 1
  float pan;               // -1 to +1
  uint32_t position;       // sample frames
};

// Opens the audio device; false with the reason in error.
bool JkFModCreate(std::string& error);
bool JkFModDestroy();
// The frame clock in milliseconds; once a frame. Channels that have played
// to their end stop here.
void JkFModUpdate(uint32_t clock);

int JkFModLoadSoundFromFile(JkFModSound** out, const char* path);
int JkFModLoadSoundFromMemory(JkFModSound** out, uint32_t length, const void* bytes);
// Stops every channel playing the sound, frees it and clears the pointer.
void JkFModDeleteSound(JkFModSound** sound);

// Plays from the stored position with the stored volume and pan.
void JkFModSoundPlay(JkFModSound* sound);
// Plays from the start with the stored volume and pan.
void JkFModSoundPlayFromStart(JkFModSound* sound);
// The sound loops from now on; plays from the start at full volume, centred.
void JkFModSoundPlayLooping(JkFModSound* sound);
// Stops the channel if playing; the sound no longer loops.
void JkFModSoundStop(JkFModSound* sound);
void JkFModSoundSetVolume(JkFModSound* sound, float volume);
void JkFModSoundSetPan(JkFModSound* sound, float pan);
// The stored volume while playing, else 0.
float JkFModSoundGetVolume(JkFModSound* sound);
// Moves a playing channel only when position differs from the stored one.
void JkFModSoundSetCurrentPosition(JkFModSound* sound, uint32_t position);
// The channel's position while playing, else 0; stored in the handle.
uint32_t JkFModSoundGetCurrentPosition(JkFModSound* sound);
// True while the handle's channel plays the handle's sound; forgets the
// channel otherwise.
bool JkFModSoundPlaying(JkFModSound* sound);

// The tracked memory blocks a handle holds: itself and its decoded sound.
int JkFModTrackedBlocks(const JkFModSound* sound);

// Sample frames of the sound, 0 for none.
uint32_t JkFModSoundLength(const JkFModSound* sound);
