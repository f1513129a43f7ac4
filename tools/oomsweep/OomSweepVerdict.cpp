#include "tools/oomsweep/OomSweepVerdict.h"

#include <sys/wait.h>

#include <cstring>
#include <sstream>

#include "support/utilFile.h"
#include "support/utilTrace.h"
#include "tools/oomsweep/OomSweepPlan.h"

VYR_TRACE_MODULE("OomSweepVerdict")

namespace fs = std::filesystem;

namespace {

constexpr const char* Temporary = ".vyrtmp-";

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The first lines of a text, for a failure's message.
std::string Head(const std::vector<std::string>& lines, size_t count) {
  std::string head;
  for (size_t i = 0; i < lines.size() && i < count; ++i) head += (i > 0 ? "\n" : "") + lines[i];
  return head;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

int ExitCode(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

// vyrtool's line for memory that ran out: "vyrtool COMMAND: out of memory"
// or "vyrtool COMMAND: FILE: out of memory", FILE without a colon.
bool ToldToolOutOfMemory(const std::string& line) {
  const std::string start = "vyrtool ";
  const std::string end = ": out of memory";
  if (line.rfind(start, 0) != 0 || !EndsWith(line, end)) return false;
  const std::string middle = line.substr(start.size(), line.size() - start.size() - end.size());
  const size_t command = middle.find_first_not_of("abcdefghijklmnopqrstuvwxyz-");
  if (command == std::string::npos) return true;
  return middle.compare(command, 2, ": ") == 0 && command + 2 < middle.size() &&
         middle.find(':', command + 2) == std::string::npos;
}

// The game's terminal error 3: its heading and the path alone, and the
// box's last words where it comes before the screen can show it.
bool ToldGameOutOfMemory(const std::vector<std::string>& told, const fs::path& folder) {
  if (told.size() < 3 || told[0] != "Vyrhold - Terminal Error" ||
      told[1] != "Critical Error - Terminating Program" || !told[2].empty()) {
    return false;
  }
  const std::string path = told.size() > 3 ? told[3] : "";
  std::string rest;
  for (size_t i = 4; i < told.size(); ++i) rest += told[i];
  const bool named = path.empty() || fs::exists(folder / path) || EndsWith(path, ".VYR") || EndsWith(path, ".rec") ||
                     (path.size() > 4 && path.compare(path.size() - 4, 3, ".SV") == 0);
  return named && (rest.empty() || rest == "Attempting to terminate now.");
}

std::string ReadText(const fs::path& path) {
  std::string text;
  FileReadAllText(path.c_str(), &text);
  return text;
}

// Why a file the failed run has differs from what it may be, or nothing.
std::string FileFault(OomProgram program, const std::string& path, const OomFile& file, const OomRunEnd& run,
                      const OomRunEnd& unfailed) {
  // As the run without the failure left it: vyrtool only its compile log.
  const auto written = unfailed.files.find(path);
  const bool asWritten = written != unfailed.files.end() && written->second.digest == file.digest;
  if (asWritten && (program == OomProgram::Game || OomIsLog(path))) return "";
  if (program == OomProgram::Game && OomIsLog(path)) {
    // Cut short as the compile went: empty, or the first lines alone.
    const std::string cut = OomLogText(run.folder / path);
    if (cut.empty() || OomLogText(unfailed.folder / path).rfind(cut, 0) == 0) return "";
  }
  if (program == OomProgram::Game && EndsWith(path, ".rec")) {
    // A recording that started is kept, cut short: it holds its whole head.
    const std::string whole = ReadText(unfailed.folder / path);
    const std::string cut = ReadText(run.folder / path);
    const size_t head = OomRecordingHeadLength(whole);
    if (head > 0 && cut.size() >= head && cut.compare(0, head, whole, 0, head) == 0) return "";
  }
  return path + " was changed by a run that failed";
}

}  // namespace

std::vector<std::string> OomTold(const std::string& err) {
  std::vector<std::string> told;
  for (const std::string& line : Lines(err)) {
    if (!IsOomHookLine(line)) told.push_back(line);
  }
  return told;
}

size_t OomRecordingHeadLength(const std::string& recording) {
  if (recording.empty()) return 0;
  const size_t path = static_cast<unsigned char>(recording[0]);
  const size_t sizeAt = 1 + path;
  if (recording.size() < sizeAt + 4) return 0;
  size_t saved = 0;
  for (size_t i = 0; i < 4; ++i) saved = saved * 256 + static_cast<unsigned char>(recording[sizeAt + i]);
  const size_t head = sizeAt + 4 + saved + 4;
  return recording.size() >= head ? head : 0;
}

std::string OomEnding(int status) {
  // 124: timeout ended a run that did not end.
  if (WIFEXITED(status) && WEXITSTATUS(status) == 124) return "exit 124, ended as it waited for ever";
  if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) {
    return "ended by signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")";
  }
  return "status " + std::to_string(status);
}

std::string JudgeOomRun(OomProgram program, const OomRunEnd& run, const OomRunEnd& unfailed,
                        const OomFolderFiles& start) {
  VYR_TRACE(run.folder.string());
  const std::vector<std::string> told = OomTold(run.err);
  if (run.err.find("Sanitizer") != std::string::npos || run.err.find("runtime error") != std::string::npos) {
    return Head(told, 20);
  }
  if (run.status == unfailed.status && run.out == unfailed.out && told == OomTold(unfailed.err) &&
      OomSameFiles(run.files, unfailed.files)) {
    return "";
  }
  bool failed = false;
  for (const std::string& line : Lines(run.err)) {
    failed = failed || (line.rfind("VYR_FAIL_ALLOCATION: allocation ", 0) == 0 && EndsWith(line, " failed"));
  }
  if (!failed) return "no allocation failed, yet the run differs (" + OomEnding(run.status) + "): " + Head(told, 5);
  if (ExitCode(run.status) != 1) {
    return OomEnding(run.status) + ", not as without the failure nor out of memory: " + Head(told, 5);
  }
  if (program == OomProgram::Tool) {
    if (told.size() != 1 || !ToldToolOutOfMemory(told[0])) return "not told as out of memory: " + Head(told, 5);
    // What the run printed before is at most the start of what it prints.
    if (unfailed.out.rfind(run.out, 0) != 0) return "it printed what the run without the failure does not";
  } else if (!ToldGameOutOfMemory(told, run.folder)) {
    return "not told as terminal error 3: " + Head(told, 8);
  }
  for (const auto& [path, file] : run.files) {
    if (fs::path(path).filename().string().rfind(Temporary, 0) == 0) return "a temporary file is left: " + path;
  }
  for (const auto& [path, file] : run.files) {
    const auto was = start.find(path);
    if (was != start.end() && was->second.digest == file.digest) continue;
    const std::string fault = FileFault(program, path, file, run, unfailed);
    if (!fault.empty()) return fault;
  }
  for (const auto& [path, file] : start) {
    if (run.files.count(path) == 0) return path + " was removed by a run that failed";
  }
  return "";
}
