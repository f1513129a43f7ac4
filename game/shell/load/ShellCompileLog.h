// The game's compile-log callbacks of the catalogue (numbers 1 to 3 of
// VyrDataCallbacks): the log beside the dungeon text, and the compile
// results that the results screen shows. Item messages are placed in the
// module being compiled, GameModule.
#pragma once

#include <cstdint>

namespace Vyr {

// Opens the log; a null path opens nothing.
void OpenErrorLog(const char* path);
// Writes one line; nothing while no log is open.
void MakeErrorLog(int32_t severity, int32_t line, int32_t item, const char* text);
// Writes the summary and closes the log, and builds ResultsText, with or
// without a log.
void CloseErrorLog(int32_t warnings, int32_t criticals);

}  // namespace Vyr

// What the last compile's log held when it closed.
struct CompileLogSummary {
  int32_t warnings = 0;
  int32_t criticals = 0;
  bool written = false;  // the log was written whole
  int error = 0;         // the system's error number when it was not
};
CompileLogSummary LastCompileLog();
// The module the last compile made could not be written at modulePath
// (error: the system's error number, 0 when none is known): the log, when
// the game wrote one in place, adds the file and why after its closing, and
// the results give the same words in place of the success words.
void TellCompiledModuleNotWritten(const char* modulePath, int error);

// A terminal error ends the compile under way: its log stays as far as it
// got, without a summary.
void AbandonCompileLog();

// Stamps this text instead of the local time (tests); null: the clock.
void SetCompileLogTime(const char* fixedTime);
// Staged, the log of the next compiles is written beside its place and put
// there only by PlaceCompileLog (the tools, whose runs change nothing before
// their work is done); in place, as the game writes it, otherwise.
void SetCompileLogStaged(bool staged);
// Puts the last compile's staged log in place; true when it was, or when
// there is none; false for one that could not be written whole or placed.
// Its error number, when not: CompileLogPlaceError.
bool PlaceCompileLog();
int CompileLogPlaceError();
// The last compile's log is staged and could not be written whole: the
// tool's run fails, and the load writes nothing after it.
bool CompileLogStagedFailed();
