// Whether a run with an allocation failing ended as it must: as the run
// without the failure ends, or as out of memory (exit 1: vyrtool's one line
// naming its command and maybe a file, the game's terminal error 3, whose
// words are a path alone), without a sanitizer's report or a temporary
// file; vyrtool changing no file but its compile log, the game none but
// those the run without the failure writes (its compile log, written as
// the compile goes, may be cut short, and so may a recording that has
// started, past its head), and neither removing a file that was there.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/oomsweep/OomSweepFolder.h"

enum class OomProgram { Tool, Game };

// What a run left: how it ended, what it printed, its folder.
struct OomRunEnd {
  int status;  // as wait gives it
  std::string out;
  std::string err;
  std::filesystem::path folder;
  OomFolderFiles files;
};

// Its standard error without the hook's own lines.
std::vector<std::string> OomTold(const std::string& err);

// What is wrong with the run, or nothing. start: the files of the folder it
// started from; unfailed: the run without the failure.
std::string JudgeOomRun(OomProgram program, const OomRunEnd& run, const OomRunEnd& unfailed,
                        const OomFolderFiles& start);

// The bytes of a recording's head: the module path's length (one byte) and
// the path, the saved game's length (four bytes, most significant first)
// and the saved game, the random state (four bytes); 0 when the file is
// shorter than its head says.
size_t OomRecordingHeadLength(const std::string& recording);

// How a process ended, in words: "exit 3", "ended by signal 11 (...)".
std::string OomEnding(int status);
