// Playing the catalogue's sounds from the editor's dialogs: a sound, or one
// member of a playlist drawn from the shared random sequence.
#pragma once

struct SoundDefinition;

namespace VyrEditCommon {

// Makes and plays the sound at full volume, centred; a playlist plays one
// member drawn with RandLinear. Nothing for null, an empty playlist (which
// draws nothing) or a member that is none.
void SoundPlay(SoundDefinition* sound);
// Stops the sound, or every member of a playlist.
void SoundStop(SoundDefinition* sound);
// Lets the audio finish the sounds that have played to their end.
void SoundUpdate();

}  // namespace VyrEditCommon
