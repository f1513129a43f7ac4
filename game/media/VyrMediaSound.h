// Positional sound: which sound of a playlist plays, on which buffer, how
// loud and how far left or right of the party; and the module's two sound
// queues, the delayed one (a tick at a time) and the playing one (sounds
// that follow the party while they play, and sounds that repeat).
#pragma once

#include <cstdint>

struct SoundDefinition;
struct PlayingQueueNode;

enum SoundReach : uint8_t {
  SoundReachEverywhere = 0,  // full volume anywhere
  SoundReachLevel = 1,       // full volume on the party's level only
  SoundReachPositional = 2,  // by distance and direction from the party
};

// The sound itself, or the pick of a playlist; null for none.
SoundDefinition* GetTrueSound(SoundDefinition* sound);
void MakeSoundXYZ(SoundDefinition* sound, double x, double y, uint8_t level, bool queue,
                  bool repeat, uint8_t reach, int8_t* buffer, bool music);
// Target volume and pan of a sound at x, y, level; with music the volume
// moves a step of 0.01 from the one given towards it.
void CalculateSoundVolume(uint8_t reach, bool music, bool stop, double x, double y, uint8_t level,
                          double* volume, double* pan);
void MakeLoudestSound(SoundDefinition* sound, double volume, double pan, int8_t* buffer,
                      bool music);
// A buffer not playing, else the quietest not louder than volume; -1 none.
int8_t GetFreeSoundBuffer(SoundDefinition* sound, double volume);
void SetSoundVolumeAndPan(SoundDefinition* sound, double volume, double pan, int8_t buffer,
                          bool music);
void MakeSoundLeft(SoundDefinition* sound);
void MakeSoundRight(SoundDefinition* sound);
void MakeSoundAhead(SoundDefinition* sound);
void MakeSoundBehind(SoundDefinition* sound);
void MakeSoundCentre(SoundDefinition* sound);
bool IsSoundPlaying(SoundDefinition* sound, int8_t buffer, bool queued);
// Buffer -1 stops every buffer. Queued only marks the playing-queue node to
// fade out; otherwise the buffer stops and the sound leaves the queue.
void MakeSoundStop(SoundDefinition* sound, int8_t buffer, bool queued);

void AddToSoundQueue(SoundDefinition* sound, uint8_t x, uint8_t y, uint8_t level, int16_t delay);
// Once a simulation tick.
void EmptySoundQueue();
void AddToPlayingQueue(SoundDefinition* sound, SoundDefinition* pick, uint8_t x, uint8_t y,
                       uint8_t level, double volume, double pan, bool repeat, uint8_t reach,
                       int8_t buffer, bool music);
// Once a frame in the states of play.
void UpdatePlayingQueue();
// On leaving and on entering again the states of play.
void PausePlayingQueue();
void ContinuePlayingQueue();
void DeleteFromPlayingQueue(SoundDefinition* sound, int8_t buffer);
PlayingQueueNode* FindInPlayingQueue(SoundDefinition* sound, int8_t buffer);
// Makes the sound's buffers from its kept bytes, once.
void RestoreSound(SoundDefinition* sound);
