/*
 * Keeps a table of virtual sound channels and has SDL_mixer render them. A load decodes a sound
 * into a JkFModSample held by a handle; a play copies its settings into a free slot of
 * audio.channels, and RenderChannel starts the mixer channel of the same index. Positions and
 * endings come from audio.now, which JkFModUpdate sets, so a sound counts as playing even when the
 * mixer could not start it. Slots are reused, so a handle's channel is checked by sound id before
 * use.
 */
#include "platform/JkFMod.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/PlatformSystem.h"
#include "platform/PlatformSystemCall.h"
#include "support/utilFormat.h"
#include "support/utilMemory.h"

VYR_TRACE_MODULE("JkFMod")

struct JkFModSample {
  Mix_Chunk* chunk;
  uint32_t id;  // never reused, so a channel can tell a new sound at the same address
  uint32_t frames;
  bool looping;
};

// Looping is copied from the sample at the start, so a later change to the sample leaves a running
// channel as it is.
struct JkFModChannel {
  JkFModSample* sample;  // null: free
  uint32_t soundId;
  bool looping;
  uint32_t startClock;
  uint32_t startPosition;
  float volume;
  float pan;
  // What the mixer renders when the channel starts inside the sound: a chunk
  // over the rest of the sound, or for a loop over a rotated copy of it.
  Mix_Chunk* partial;
  unsigned char* rotated;
};

namespace {

struct AudioState {
  bool open = false;
  // The first update gives the channels started before it their clock.
  bool clockKnown = false;
  uint32_t now = 0;
  uint32_t frameBytes = 0;
  // Not reset by JkFModCreate, so a handle that outlives a reopened device cannot match a new
  // sound's channel.
  uint32_t nextSoundId = 1;
  uint32_t playCount = 0;  // kept for diagnostics
  JkFModChannel channels[JkFModChannelCount] = {};
};

AudioState audio;

// The slot's index is also its SDL_mixer channel number, so the reference must be to an element of
// audio.channels, not to a copy.
int ChannelIndex(const JkFModChannel& channel) {
  return static_cast<int>(&channel - audio.channels);
}

// Where the channel is at the current clock; a loop wraps.
uint64_t ChannelPosition(const JkFModChannel& channel) {
  // Unsigned subtraction stays right when the millisecond clock wraps. The product needs 64 bits,
  // as 32 would overflow after about 97 seconds. For example, 500 ms after a start at frame 1000
  // the position is 1000 + 22050 = 23050.
  const uint32_t elapsed = audio.now - channel.startClock;
  uint64_t position = channel.startPosition + static_cast<uint64_t>(elapsed) * JkFModRate / 1000;
  if (channel.looping && channel.sample->frames > 0) position %= channel.sample->frames;
  return position;
}

bool ChannelEnded(const JkFModChannel& channel) {
  return channel.sample->frames == 0 ||
         (!channel.looping && ChannelPosition(channel) >= channel.sample->frames);
}

// Halting comes first because the mixer thread may still be reading the samples. A chunk from
// Mix_QuickLoad_RAW does not own its samples, so freeing partial leaves the sample's data intact
// and rotated is freed by itself.
void StopRendering(JkFModChannel& channel) {
  Mix_HaltChannel(ChannelIndex(channel));
  if (channel.partial != nullptr) Mix_FreeChunk(channel.partial);
  channel.partial = nullptr;
  if (channel.rotated != nullptr) VYR_FREE(channel.rotated, JkFModCategory);
}

void FreeChannel(JkFModChannel& channel) {
  StopRendering(channel);
  channel = JkFModChannel{};
}

int MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void ApplyPan(const JkFModChannel& channel) {
  const float pan = std::clamp(channel.pan, -1.0f, 1.0f);
  // Mix_SetPanning takes 0 to 255 for each side: pan 0.5 gives left 0.5, rounded to 128, and right
  // 255.
  const float left = std::min(1.0f, 1.0f - pan);
  const float right = std::min(1.0f, 1.0f + pan);
  Mix_SetPanning(ChannelIndex(channel), static_cast<Uint8>(std::lround(left * 255)),
                 static_cast<Uint8>(std::lround(right * 255)));
}

// The chunk that sounds like the channel from its current position on.
Mix_Chunk* ChunkFromPosition(JkFModChannel& channel, uint32_t position) {
  Mix_Chunk* whole = channel.sample->chunk;
  if (position == 0) return whole;
  // The position must be below the sample's frame count, or the remaining length would underflow.
  // RenderChannel ensures this by returning early for ended channels, and ChannelPosition by
  // wrapping loops.
  const uint32_t offset = position * audio.frameBytes;
  if (!channel.looping) {
    channel.partial = Mix_QuickLoad_RAW(whole->abuf + offset, whole->alen - offset);
    return channel.partial;
  }
  // Each pass of a loop must cover the whole sound, so the skipped beginning is put after the
  // rest: with 10 frames and position 4 the copy holds frames 4 to 9, then 0 to 3.
  VYR_MALLOC(channel.rotated, whole->alen, JkFModCategory);
  if (channel.rotated == nullptr) return nullptr;
  memcpy(channel.rotated, whole->abuf + offset, whole->alen - offset);
  memcpy(channel.rotated + (whole->alen - offset), whole->abuf, offset);
  channel.partial = Mix_QuickLoad_RAW(channel.rotated, whole->alen);
  return channel.partial;
}

// Makes the mixer play what the channel says, from where it is now.
void RenderChannel(JkFModChannel& channel) {
  VYR_TRACE(ChannelIndex(channel));
  StopRendering(channel);
  if (ChannelEnded(channel)) return;
  Mix_Chunk* chunk = ChunkFromPosition(channel, static_cast<uint32_t>(ChannelPosition(channel)));
  // On failure here or in Mix_PlayChannel the slot stays taken and its position runs on with the
  // clock, unheard.
  if (chunk == nullptr) return;
  // Silent until the pan is set, so no buffer is mixed in between.
  const int index = ChannelIndex(channel);
  Mix_Volume(index, 0);
  if (Mix_PlayChannel(index, chunk, channel.looping ? -1 : 0) < 0) return;
  ApplyPan(channel);
  Mix_Volume(index, MixerVolume(channel.volume));
}

// The lowest free channel, started; null when all are busy.
JkFModChannel* StartChannel(JkFModSample* sample, uint32_t position, float volume, float pan) {
  VYR_TRACE(sample, position, volume, pan);
  ++audio.playCount;
  for (JkFModChannel& channel : audio.channels) {
    if (channel.sample != nullptr) continue;
    channel.sample = sample;
    channel.soundId = sample->id;
    channel.looping = sample->looping;
    channel.startClock = audio.now;
    channel.startPosition = position;
    channel.volume = volume;
    channel.pan = pan;
    RenderChannel(channel);
    return &channel;
  }
  return nullptr;
}

// The handle is zeroed, so its volume is 0 and JkFModSoundPlay is silent until a volume is set.
JkFModSound* NewHandle() {
  VYR_TRACE();
  JkFModSound* handle = nullptr;
  VYR_MALLOC(handle, sizeof(JkFModSound), JkFModCategory);
  if (handle != nullptr) memset(handle, 0, sizeof(JkFModSound));
  return handle;
}

// Takes the decoded chunk into the handle.
int AttachChunk(JkFModSound* handle, Mix_Chunk* chunk) {
  VYR_TRACE(handle, chunk);
  if (chunk == nullptr) return JkFModErrorSound;
  JkFModSample* sample = nullptr;
  VYR_MALLOC(sample, sizeof(JkFModSample), JkFModCategory);
  if (sample == nullptr) {
    // The chunk belongs to this function from the call on, so a failure must free it; the handle
    // stays with the caller, without a sound.
    Mix_FreeChunk(chunk);
    return JkFModErrorSound;
  }
  sample->chunk = chunk;
  sample->id = audio.nextSoundId++;
  sample->frames = chunk->alen / audio.frameBytes;
  sample->looping = false;
  handle->sound = sample;
  return JkFModOk;
}

// The handle is made before decoding can fail, so the caller may have one to delete even after an
// error. The source is closed here when no device is open, otherwise by Mix_LoadWAV_RW through its
// second argument.
int LoadSound(JkFModSound** out, SDL_RWops* source) {
  VYR_TRACE(out, source);
  *out = NewHandle();
  if (!audio.open) {
    if (source != nullptr) SDL_RWclose(source);
    return JkFModOk;
  }
  if (source == nullptr) return JkFModErrorSound;
  Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 1);
  if (*out == nullptr) {
    if (chunk != nullptr) Mix_FreeChunk(chunk);
    return JkFModErrorSound;
  }
  return AttachChunk(*out, chunk);
}

// The handle's channel, when it still plays the handle's sound.
JkFModChannel* PlayingChannel(JkFModSound* sound) {
  return JkFModSoundPlaying(sound) ? sound->channel : nullptr;
}

}  // namespace

bool JkFModCreate(std::string& error) {
  VYR_TRACE();
  if (audio.open) JkFModDestroy();
  audio.clockKnown = false;
  audio.now = 0;
  audio.playCount = 0;
  if (PlatformHeadlessRequested()) setenv("SDL_AUDIODRIVER", "dummy", 1);
  int result = PlatformSystemCall(SDL_InitSubSystem, SDL_INIT_AUDIO);
  if (result == 0) {
    // Allowing no format changes makes SDL convert to this one, which frameBytes and the position
    // arithmetic depend on.
    result = PlatformSystemCall(Mix_OpenAudioDevice, JkFModRate, AUDIO_S16SYS, 2,
                                JkFModBufferFrames, nullptr, 0);
    if (result != 0) PlatformSystemCall(SDL_QuitSubSystem, SDL_INIT_AUDIO);
  }
  if (result != 0) {
    error = utilFormat("Failed to initialise FMod (%d) %s\n", result, SDL_GetError());
    return false;
  }
  Mix_AllocateChannels(JkFModChannelCount);
  audio.frameBytes = 2 * sizeof(Sint16);
  audio.open = true;
  return true;
}

bool JkFModDestroy() {
  VYR_TRACE();
  if (audio.open) {
    for (JkFModChannel& channel : audio.channels) {
      if (channel.sample != nullptr) FreeChannel(channel);
    }
    PlatformSystemCall(Mix_CloseAudio);
    PlatformSystemCall(SDL_QuitSubSystem, SDL_INIT_AUDIO);
  }
  audio.open = false;
  return true;
}

void JkFModUpdate(uint32_t clock) {
  VYR_TRACE(clock);
  if (!audio.open) return;
  if (!audio.clockKnown) {
    // These channels started at clock 0. If the first clock were 60000, they would jump 2646000
    // frames ahead and short sounds would end at once; restarting them at this clock keeps them at
    // their start position.
    for (JkFModChannel& channel : audio.channels) channel.startClock = clock;
    audio.clockKnown = true;
  }
  audio.now = clock;
  for (JkFModChannel& channel : audio.channels) {
    if (channel.sample != nullptr && ChannelEnded(channel)) FreeChannel(channel);
  }
}

int JkFModLoadSoundFromFile(JkFModSound** out, const char* path) {
  VYR_TRACE(out, path);
  return LoadSound(out, audio.open ? SDL_RWFromFile(path, "rb") : nullptr);
}

int JkFModLoadSoundFromMemory(JkFModSound** out, uint32_t length, const void* bytes) {
  VYR_TRACE(out, length, bytes);
  // SDL_RWFromConstMem takes its size as an int. It does not copy the bytes, but decoding finishes
  // inside LoadSound, so they are needed only during this call.
  const bool readable = audio.open && bytes != nullptr && length > 0 && length <= INT_MAX;
  return LoadSound(out, readable ? SDL_RWFromConstMem(bytes, static_cast<int>(length)) : nullptr);
}

void JkFModDeleteSound(JkFModSound** sound) {
  VYR_TRACE(sound);
  if (*sound == nullptr) return;
  JkFModSample* sample = (*sound)->sound;
  if (sample != nullptr) {
    // Earlier plays that the handle no longer points at are stopped too, before the data their
    // chunks refer to is freed.
    for (JkFModChannel& channel : audio.channels) {
      if (channel.sample == sample) FreeChannel(channel);
    }
    Mix_FreeChunk(sample->chunk);
    VYR_FREE(sample, JkFModCategory);
  }
  VYR_FREE(*sound, JkFModCategory);
}

// Each call takes another channel, so repeated plays overlap and later calls on the handle reach
// just the newest.
void JkFModSoundPlay(JkFModSound* sound) {
  VYR_TRACE(sound);
  if (!audio.open || sound == nullptr || sound->sound == nullptr) return;
  sound->channel = StartChannel(sound->sound, sound->position, sound->volume, sound->pan);
}

void JkFModSoundPlayFromStart(JkFModSound* sound) {
  VYR_TRACE(sound);
  if (!audio.open || sound == nullptr || sound->sound == nullptr) return;
  sound->channel = StartChannel(sound->sound, 0, sound->volume, sound->pan);
}

void JkFModSoundPlayLooping(JkFModSound* sound) {
  VYR_TRACE(sound);
  if (!audio.open || sound == nullptr || sound->sound == nullptr) return;
  // Set before StartChannel, which copies it. It stays set until JkFModSoundStop, so a
  // JkFModSoundPlay in between loops too.
  sound->sound->looping = true;
  sound->channel = StartChannel(sound->sound, 0, 1.0f, 0.0f);
}

void JkFModSoundStop(JkFModSound* sound) {
  VYR_TRACE(sound);
  if (sound == nullptr) return;
  if (JkFModChannel* channel = PlayingChannel(sound)) FreeChannel(*channel);
  sound->channel = nullptr;
  if (sound->sound != nullptr) sound->sound->looping = false;
}

void JkFModSoundSetVolume(JkFModSound* sound, float volume) {
  VYR_TRACE(sound, volume);
  if (sound == nullptr) return;
  if (JkFModChannel* channel = PlayingChannel(sound)) {
    channel->volume = volume;
    Mix_Volume(ChannelIndex(*channel), MixerVolume(volume));
  }
  sound->volume = volume;
}

void JkFModSoundSetPan(JkFModSound* sound, float pan) {
  VYR_TRACE(sound, pan);
  if (sound == nullptr) return;
  if (JkFModChannel* channel = PlayingChannel(sound)) {
    channel->pan = pan;
    ApplyPan(*channel);
  }
  sound->pan = pan;
}

float JkFModSoundGetVolume(JkFModSound* sound) {
  VYR_TRACE(sound);
  return PlayingChannel(sound) != nullptr ? sound->volume : 0.0f;
}

void JkFModSoundSetCurrentPosition(JkFModSound* sound, uint32_t position) {
  VYR_TRACE(sound, position);
  if (sound == nullptr) return;
  JkFModChannel* channel = PlayingChannel(sound);
  if (channel != nullptr && position != sound->position) {
    // SDL_mixer cannot seek within a chunk, so the channel is given a new origin at the current
    // clock and rendered again from there.
    channel->startClock = audio.now;
    channel->startPosition = position;
    RenderChannel(*channel);
  }
  sound->position = position;
}

uint32_t JkFModSoundGetCurrentPosition(JkFModSound* sound) {
  VYR_TRACE(sound);
  if (sound == nullptr) return 0;
  JkFModChannel* channel = PlayingChannel(sound);
  // When nothing plays this stores 0, so a following JkFModSoundPlay starts from the beginning.
  sound->position = channel != nullptr ? static_cast<uint32_t>(ChannelPosition(*channel)) : 0;
  return sound->position;
}

bool JkFModSoundPlaying(JkFModSound* sound) {
  VYR_TRACE(sound);
  if (sound == nullptr) return false;
  const JkFModChannel* channel = sound->channel;
  // The slot may since have been freed or given to another sound, so a non-null pointer alone
  // proves nothing.
  if (!audio.open || channel == nullptr || sound->sound == nullptr || channel->sample == nullptr ||
      channel->soundId != sound->sound->id) {
    sound->channel = nullptr;
    return false;
  }
  return true;
}

int JkFModTrackedBlocks(const JkFModSound* sound) {
  if (sound == nullptr) return 0;
  return sound->sound != nullptr ? 2 : 1;
}

uint32_t JkFModSoundLength(const JkFModSound* sound) {
  VYR_TRACE(sound);
  return sound != nullptr && sound->sound != nullptr ? sound->sound->frames : 0;
}
