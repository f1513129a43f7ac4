// Recording and playback of games. Stand-ins: nothing is recorded or played
// back yet.
#pragma once

#include <cstdint>

extern bool PlaybackActive;  // a recording is being played back
extern bool PlaybackPaused;  // and is paused

// A frame event, when a recording is being written.
void RecordFrame();
// Before the module loads: a recording to be played names the module to load.
void PlaybackInit();
// Closes a running recording.
void RecordEnd();
// Performs the next recorded event; its time becomes the frame clock.
void Playback();
// Ends playback; the game goes on as normal play.
void PlaybackFinish();
// Ctrl+R in the dungeon: starts or ends a recording.
void HotKeyRecord();
// Return on the playback-ready screen: the recorded events begin.
void PlaybackStart();
// The input events, when a recording is being written.
void RecordKey(uint32_t key);
void RecordMouseMove(int32_t x, int32_t y);
void RecordLButtonDown(int32_t x, int32_t y);
void RecordRButtonDown(int32_t x, int32_t y);
void RecordLButtonUp(int32_t x, int32_t y);
