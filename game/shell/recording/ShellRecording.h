// Recording and playback of games. A recording holds the module path, the
// saved game of its start and the random state, then every input event and
// frame with its time (RecordingFile.h). Playback loads that saved game,
// sets the random state and feeds the events through the handlers live play
// uses, with the frame clock advanced by the recorded times.
#pragma once

#include <cstdint>
#include <string>

#include "game/world/WorldHost.h"

class utilTemporaryFile;

// The colour of the messages of recording and playback: the system's.
constexpr int32_t RecordingMessageColour = MessageColourSystem;

extern bool PlaybackActive;  // events come from the recording, not the user
extern bool PlaybackPaused;  // and Esc has halted them

// The saved game on its way into or out of a recording.
inline constexpr const char* RecordingTempFile = "$VyrRecordingTemp.sav";
// Claims RecordingTempFile for temporary, which then owns the saved game
// written there: a run that ends before the game is loaded from it, by a
// terminal error too, leaves none. One a run before left is removed first.
// False when it cannot be claimed.
bool ClaimRecordingTempFile(utilTemporaryFile* temporary);

// The event writers: each does nothing while no recording runs.
// A frame: the first step of every frame.
void RecordFrame();
// A key the game accepts, before it is dispatched.
void RecordKey(uint32_t key);
// The Ctrl key went up.
void RecordCtrlRelease();
// The pointer's stored position, in the game area.
void RecordMouseMove();
void RecordLButtonDown();
void RecordRButtonDown();
void RecordLButtonUp();

// Ctrl+R in the dungeon: ends a running recording, else starts one.
void HotKeyRecord();
// Opens "VyrRecording_NAME_NNNN.rec" and writes its head; the game goes on
// from its saved game loaded back, as a playback starts. Nothing starts when
// no name is free, the module path is longer than 255 bytes, or the saved
// game cannot be written or read back. A start that fails, by a terminal
// error too, leaves neither the recording's file nor the temporary saved
// game, and a terminal error on the way names the recording.
void RecordStart();
// Closes a running recording with message 502; nothing when none runs.
void RecordEnd();
// The recording's name part: the path after its last '/' or '\', up to its
// first full stop.
std::string RecordingBaseName(const char* path);

// Before the module loads: the "PLAYBACK" recording, when one is set, names
// the module and leaves its saved game in RecordingTempFile, which a
// terminal error before its load removes. A file that cannot be read, or
// whose head is damaged, is terminal error 15.
void PlaybackInit();
// Loads RecordingTempFile as a saved game, deletes it and clears the
// module's loaded-from-a-save mark: what the playback's loading state does.
// A terminal error in the load names the recording, not the temporary.
void PlaybackLoadSavedGame();
// The player confirmed the ready screen: the random state is set, the
// recorded events begin and the game enters the dungeon.
void PlaybackStart();
// Performs the next recorded event; the end of the file ends the playback.
void Playback();
// Ends playback (message 503); the game goes on under the player, its clock
// going on from the played-back time.
void PlaybackFinish();
// At shutdown: a running recording or playback file is closed quietly.
void CloseRecordingFiles();
// A running recording is closed, without a message.
void CloseRecordingFile();
// The playback's file is let go, without a message.
void ClosePlaybackFile();

// Shared by the start of a recording and of a playback, so that both go on
// from equal timing: the frame clock starts at 0, the step timing afresh.
void StartRecordedTiming();
