// Recording and playback of games. Stand-ins: nothing is recorded or played
// back yet.
#pragma once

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
