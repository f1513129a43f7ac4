// What the commands of vyrtool share about the files they are given: the
// checks made before any work starts, the words for what is wrong with a
// file, and the loading of an installation. A check that fails has printed
// its one line on standard error, "vyrtool COMMAND: FILE: what is wrong".
// A command tells its files to VyrToolRunFiles, which runs the checks of
// inputs and outputs below on them all, in one place.
#pragma once

#include <string>
#include <vector>

#include "tools/vyrtool/VyrToolCommand.h"

class VyrData;
class VyrModule;

// The words of an allocation that failed, on the line of the file the run
// was working on.
inline constexpr const char* VyrToolOutOfMemory = "out of memory";

// "cannot be written", and the system's reason when one is known ("cannot
// be written: File too large"): the given error number, or that of the last
// safe file opened, which every output is written through.
std::string VyrToolCannotBeWritten(int error);
std::string VyrToolCannotBeWritten();

// Prints the line and returns the exit code of a failed run.
int VyrToolError(const VyrToolCommand& command, const std::string& file, const std::string& what);
// The text with every control character shown as an escape (\n, \r, \t,
// \xNN), as a message line shows a path or argument, so that one with a
// line end in its name still keeps the message to one line.
std::string VyrToolVisible(const std::string& text);

// A file to read: a regular file that opens. Anything else (a folder, a
// FIFO, a device, a socket, or a link to one) is refused before it is
// opened, so that no run waits on it or reads it for ever.
bool VyrToolInputFile(const VyrToolCommand& command, const std::string& path);
// A folder to read: it exists and is a folder.
bool VyrToolInputFolder(const VyrToolCommand& command, const std::string& path);
// A file to write: no folder, device or FIFO stands in its place, nor a
// symbolic link to nothing (a link is written through to its target), its
// folder exists and takes the file (tried the way the file will be
// written), so that a run does not fail after its work for want of it.
bool VyrToolOutputFile(const VyrToolCommand& command, const std::string& path);
// VyrToolOutputFile for each path, up to the first it refuses.
bool VyrToolOutputFiles(const VyrToolCommand& command, const std::vector<std::string>& paths);
// A folder to write into: a folder that takes new files, or a name that
// can become one.
bool VyrToolOutputFolder(const VyrToolCommand& command, const std::string& path);
// The files under folder (paths relative to it, each in a folder of its
// own) a run will write: the folder, each folder on the way and each file
// is tried as above, so that a run that cannot write one writes none.
bool VyrToolOutputTree(const VyrToolCommand& command, const std::string& folder,
                       const std::vector<std::string>& files);

// Wrong usage when an output is the same file as one of the inputs, by
// whatever path (another name, a hard or symbolic link): the run would
// lose the input. An output that is not there yet is none. So too when two
// outputs are one file (or, not there yet, one path): one would be lost
// under the other. VyrToolDone, or VyrToolWrongUsage once it has named
// both; nothing is read before.
// The outputs are kept: a file a dungeon text names that is one of them
// ends the run the same way as the compile comes to read it, before any
// output is written.
int VyrToolOutputsApart(const VyrToolCommand& command, const std::vector<std::string>& outputs,
                        const std::vector<std::string>& inputs);
// The inputs with the files added that loading the installation in folder
// reads.
std::vector<std::string> VyrToolWithInstallation(std::vector<std::string> inputs, const std::string& folder);
// The path from the root, as the current folder makes it.
std::string VyrToolFullPath(const std::string& path);

// The game's media raise a terminal error through a callback, and the load
// that raised it goes on, then fails or not. The first such error is kept
// here, and the load (or the command, for one raised after its loads)
// gives it as the run's one failure line, naming the file, in place of
// words of its own.
void VyrToolKeepTerminalError(const std::string& line);
// The kept error, now forgotten; empty when none was kept.
std::string VyrToolTakeTerminalError();
// Prints the kept error as the line of file and forgets it; false, with
// nothing printed, when none was kept.
bool VyrToolReportTerminalError(const VyrToolCommand& command, const std::string& file);

// Why a bundle file does not load, in words ("checksum does not match");
// empty when it loads.
std::string VyrToolBundleProblem(const std::string& path);

// Loads the installation in folder the way the game does, stopping at the
// first file that fails; false when one does, after naming it. dataOption:
// the folder came from --data (or its default), which the message suggests.
bool VyrToolLoadInstallation(const VyrToolCommand& command, VyrData& data, const std::string& folder,
                             bool dataOption);
// Whether folder holds an installation at all, whose files that are there
// are regular files; if not, says so.
bool VyrToolHasInstallation(const VyrToolCommand& command, const std::string& folder, bool dataOption);
// Only whether folder holds an installation: something stands at its first
// file's name; if not, says so.
bool VyrToolInstallationThere(const VyrToolCommand& command, const std::string& folder, bool dataOption);
// Prints the error of a text with critical errors and returns the exit code
// of a failed run. A text that starts with a byte-order mark, which the
// compile reads as part of its first line and its message quotes unseen,
// gets a line of its own naming the mark first.
int VyrToolCriticalErrors(const VyrToolCommand& command, const std::string& text, const std::string& what);
// Only that line, when the text starts with the mark.
void VyrToolNoteByteOrderMark(const VyrToolCommand& command, const std::string& text);
// True when the text compiled without critical errors; else false after
// the line that gives their count and, when known, the first of them.
bool VyrToolCompiledClean(const VyrToolCommand& command, const VyrModule& module, const std::string& text,
                          const std::string& firstCritical = "");
// Loads a dungeon text (which must compile without critical errors), a
// compiled module or a saved game (over its module, as VyrToolSavedGame.h
// tells) into the module, or says why not and returns false. savedGame (may
// be null) tells which kind of file it was.
bool VyrToolLoadDungeon(const VyrToolCommand& command, VyrModule& module, const char* file,
                        bool* savedGame);
// What is wrong with the file of a failed installation step, in words: the
// media's kept terminal error (now forgotten), else what is wrong with the
// bundle or its records.
std::string VyrToolInstallationStepProblem(const std::string& folder, const char* file, int result);
// Names the file of a failed installation step and says what is wrong with it.
void VyrToolInstallationStepError(const VyrToolCommand& command, const std::string& folder,
                                  const char* file, int result);
