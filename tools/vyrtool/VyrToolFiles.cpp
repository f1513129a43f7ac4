#include "tools/vyrtool/VyrToolFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>

#include "data/VyrDataInit.h"
#include "module/VyrModule.h"
#include "support/utilAllocationFailure.h"
#include "support/utilB.h"
#include "support/utilFile.h"
#include "support/utilFixedLine.h"
#include "support/utilMemory.h"
#include "support/utilSafeFile.h"
#include "support/utilTrace.h"
#include "game/shell/ShellFileAtWork.h"
#include "game/shell/ShellStartup.h"
#include "tools/vyrtool/VyrToolSavedGame.h"

VYR_TRACE_MODULE("VyrToolFiles")

namespace {

// File is a regular file; Special anything else but a folder (a FIFO, a
// device, a socket), which a run never opens.
enum class PathKind { Missing, File, Folder, Special, Unreadable };

// The load result of a file of the wrong type or an unsupported version.
constexpr int WrongFileType = 8;

PathKind KindOf(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return errno == ENOENT || errno == ENOTDIR ? PathKind::Missing : PathKind::Unreadable;
  if (S_ISDIR(status.st_mode)) return PathKind::Folder;
  return S_ISREG(status.st_mode) ? PathKind::File : PathKind::Special;
}

// What a path that is neither a regular file nor a folder names, in words.
std::string SpecialKind(const std::string& path) {
  switch (FileKindOf(path.c_str())) {
    case FileKind::Fifo:
      return "a FIFO";
    case FileKind::Socket:
      return "a socket";
    case FileKind::Device:
      return "a device";
    case FileKind::Missing:
    case FileKind::LinkToNothing:
      return "gone";
    default:
      return "neither file nor folder";
  }
}

// The folder a path names a file in; "." for a bare name.
std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The first leading part of the path (the whole at the latest) that is a
// loop of symbolic links, which no open follows to its end; empty when the
// path leads into none.
std::string LinkLoopIn(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) == 0 || errno != ELOOP) return "";
  for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    const std::string part = path.substr(0, slash);
    if (stat(part.c_str(), &status) != 0 && errno == ELOOP) return part;
  }
  return path;
}

bool InLinkLoop(const std::string& path) { return !LinkLoopIn(path).empty(); }

constexpr const char* linkLoop = "a loop of symbolic links";

// Words for a symbolic link whose target is not there; empty when the path
// is none.
std::string LinkToNothing(const std::string& path) {
  char pointsAt[PATH_MAX] = {};
  if (KindOf(path) != PathKind::Missing || readlink(path.c_str(), pointsAt, sizeof pointsAt - 1) <= 0) return "";
  return "a symbolic link to \"" + std::string(pointsAt) + "\", which does not exist";
}

// Words for a file that could not be opened.
std::string CannotOpen(const std::string& path) {
  if (InLinkLoop(path)) return linkLoop;
  switch (KindOf(path)) {
    case PathKind::Missing:
      return "no such file";
    case PathKind::Folder:
      return "not a file (a folder)";
    case PathKind::Special:
      return "not a regular file (" + SpecialKind(path) + ")";
    default:
      return "cannot be read";
  }
}

bool StartsWithByteOrderMark(const std::string& path) {
  static const unsigned char mark[] = {0xEF, 0xBB, 0xBF};
  unsigned char start[sizeof mark] = {};
  FILE* file = fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  const size_t got = fread(start, 1, sizeof start, file);
  fclose(file);
  return got == sizeof mark && memcmp(start, mark, sizeof mark) == 0;
}

// Whether a file can be written at path the way every file is written,
// through a temporary file beside it; nothing is left behind.
bool Writable(const std::string& path) {
  VYR_TRACE(path);
  utilSafeFile probe;
  return probe.Open(path.c_str());
}

// The name a probe of a folder writes beside; never kept.
constexpr const char* probeName = ".vyrtool-probe";

// Words for a file in an existing folder that cannot be written. The
// folder named is the one the write makes its temporary in: that of the
// file a link leads to, not the link's own.
std::string WhyNotWritable(const std::string& path) {
  if (access(path.c_str(), F_OK) != 0 && errno == ENAMETOOLONG) return "its name is longer than the file system takes";
  if (access(path.c_str(), F_OK) == 0 && access(path.c_str(), W_OK) != 0) return "the file is read-only";
  std::string target;
  return "no file can be made in \"" + FolderOf(utilWriteTarget(path, &target) ? target : path) + "\"";
}

// A character as a message line shows it: a control character as an
// escape, as the line told when memory runs out shows it too.
std::string Shown(unsigned char c) {
  char shown[4];
  return std::string(shown, utilShownCharacter(c, shown));
}

// A quote opens at the start or after a blank or bracket, and closes where
// the message's own words go on (at the end, a blank or punctuation), so
// that a quote mark inside the quoted text does not end it.
bool OpensQuote(const std::string& message, size_t at) {
  return at == 0 || message[at - 1] == ' ' || message[at - 1] == '(';
}
bool ClosesQuote(const std::string& message, size_t at) {
  return at + 1 == message.size() || std::string(" .,;:)!?").find(message[at + 1]) != std::string::npos;
}

// The compile's message in one line: its own line ends become blanks, other
// control characters show as escapes, and what it quotes of the text is cut
// to a short start: a text whose lines end in CR alone is a single line to
// the reader, which the message would otherwise quote whole.
std::string MessageLine(const std::string& message) {
  VYR_TRACE(message);
  constexpr size_t longestQuote = 40;
  std::string line;
  bool quoting = false;
  size_t quoted = 0;
  for (size_t at = 0; at < message.size(); ++at) {
    const unsigned char c = static_cast<unsigned char>(message[at]);
    if (c == '"' && (quoting ? ClosesQuote(message, at) : OpensQuote(message, at))) {
      if (quoting && quoted > longestQuote) line += "...";
      quoting = !quoting;
      quoted = 0;
      line += '"';
    } else if (quoting) {
      if (++quoted <= longestQuote) line += Shown(c);
    } else if (c == '\n') {
      line += ' ';
    } else {
      line += Shown(c);
    }
  }
  if (quoting && quoted > longestQuote) line += "...";
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

long FileSize(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 ? static_cast<long>(status.st_size) : -1;
}

// The first terminal error the media raised that no line has given yet.
std::string keptTerminalError;

// The command and outputs last checked apart from their inputs, as given
// and as full paths (a command may enter a folder after): the files a
// dungeon text names are inputs too, known only as the compile reads them.
const VyrToolCommand* checkedCommand = nullptr;
std::vector<std::string> checkedOutputs;
std::vector<std::string> checkedFullOutputs;

std::string FullPath(const std::string& path) {
  if (path.empty() || path[0] == '/') return path;
  char here[PATH_MAX];
  return getcwd(here, sizeof here) != nullptr ? std::string(here) + "/" + path : path;
}

// Nothing stands at the path, not even a link.
bool NothingAt(const std::string& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) != 0;
}

// Where a new file of that path would be made: its folder's real path and
// its name; the path made full when its folder is not there.
std::string NewFileAt(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  char folder[PATH_MAX];
  if (realpath(FolderOf(path).c_str(), folder) == nullptr) return FullPath(path);
  return std::string(folder) + "/" + (slash == std::string::npos ? path : path.substr(slash + 1));
}

// The file a path names, the same by whatever names and links: its device
// and number; empty when nothing is there.
std::string FileThere(const std::string& path) {
  struct stat status {};
  if (path.empty() || stat(path.c_str(), &status) != 0) return "";
  return std::to_string(status.st_dev) + ":" + std::to_string(status.st_ino);
}

// What makes two outputs one file: the file there, or, where nothing stands
// yet, the new file that would be made; empty for neither (a link to
// nothing, which the output's own check names).
std::string OutputIdentity(const std::string& path) {
  const std::string there = FileThere(path);
  if (!there.empty() || path.empty() || !NothingAt(path)) return there;
  return "new " + NewFileAt(path);
}

// Asked before the compile reads a file the text names: one of the outputs
// is wrong usage, which ends the run at once, before anything is written
// (a compile log under way is removed, as when a signal ends the run).
bool NamedFileApart(const char* path) {
  VYR_TRACE(path);
  if (checkedCommand == nullptr) return true;
  for (size_t i = 0; i < checkedOutputs.size(); ++i) {
    if (!FileIsSameFile(checkedFullOutputs[i].c_str(), path)) continue;
    VyrToolUsageError(*checkedCommand, checkedOutputs[i] + ": the output is the same file as the input " + path);
    fflush(stdout);
    fflush(stderr);
    utilSafeFileRemoveTemporaries();
    _exit(VyrToolWrongUsage);
  }
  return true;
}

}  // namespace

void VyrToolKeepTerminalError(const std::string& line) {
  VYR_TRACE(line);
  if (keptTerminalError.empty()) keptTerminalError = line;
}

std::string VyrToolTakeTerminalError() {
  VYR_TRACE();
  std::string line;
  line.swap(keptTerminalError);
  return line;
}

bool VyrToolReportTerminalError(const VyrToolCommand& command, const std::string& file) {
  VYR_TRACE(command.name, file);
  const std::string line = VyrToolTakeTerminalError();
  if (line.empty()) return false;
  VyrToolError(command, file, line);
  return true;
}

std::string VyrToolCannotBeWritten(int error) {
  VYR_TRACE(error);
  return error != 0 ? std::string("cannot be written: ") + strerror(error) : "cannot be written";
}

std::string VyrToolCannotBeWritten() { return VyrToolCannotBeWritten(utilSafeFileLastError()); }

int VyrToolError(const VyrToolCommand& command, const std::string& file, const std::string& what) {
  VYR_TRACE(command.name, file, what);
  if (file.empty()) {
    fprintf(stderr, "vyrtool %s: %s\n", command.name, VyrToolVisible(what).c_str());
  } else {
    fprintf(stderr, "vyrtool %s: %s: %s\n", command.name, VyrToolVisible(file).c_str(),
            VyrToolVisible(what).c_str());
  }
  return VyrToolFailed;
}

std::string VyrToolVisible(const std::string& text) {
  VYR_TRACE(text);
  std::string shown;
  for (const char c : text) shown += Shown(static_cast<unsigned char>(c));
  return shown;
}

bool VyrToolInputFile(const VyrToolCommand& command, const std::string& path) {
  VYR_TRACE(command.name, path);
  FILE* file = KindOf(path) == PathKind::File ? fopen(path.c_str(), "rb") : nullptr;
  if (file != nullptr) {
    fclose(file);
    return true;
  }
  VyrToolError(command, path, CannotOpen(path));
  return false;
}

bool VyrToolInputFolder(const VyrToolCommand& command, const std::string& path) {
  VYR_TRACE(command.name, path);
  const std::string loop = LinkLoopIn(path);
  if (!loop.empty()) {
    VyrToolError(command, loop, linkLoop);
    return false;
  }
  switch (KindOf(path)) {
    case PathKind::Folder:
      return true;
    case PathKind::Missing:
      VyrToolError(command, path, "no such folder");
      return false;
    default:
      VyrToolError(command, path, "not a folder");
      return false;
  }
}

bool VyrToolOutputFile(const VyrToolCommand& command, const std::string& path) {
  VYR_TRACE(command.name, path);
  // The file is replaced by a rename: a device or a FIFO in its place
  // would be replaced, not written to.
  switch (KindOf(path)) {
    case PathKind::Folder:
      VyrToolError(command, path, "cannot be written: a folder of that name is in the way");
      return false;
    case PathKind::Special:
      VyrToolError(command, path, "cannot be written: not a regular file (" + SpecialKind(path) + ")");
      return false;
    default:
      break;
  }
  if (InLinkLoop(path)) {
    VyrToolError(command, path, std::string("cannot be written: ") + linkLoop);
    return false;
  }
  // A link is written through to its target, which must be there.
  const std::string toNothing = LinkToNothing(path);
  if (!toNothing.empty()) {
    VyrToolError(command, path, "cannot be written: " + toNothing);
    return false;
  }
  const std::string folder = FolderOf(path);
  if (KindOf(folder) != PathKind::Folder) {
    VyrToolError(command, path, "cannot be written: no folder \"" + folder + "\"");
    return false;
  }
  if (!Writable(path)) {
    VyrToolError(command, path, "cannot be written: " + WhyNotWritable(path));
    return false;
  }
  return true;
}

bool VyrToolOutputFolder(const VyrToolCommand& command, const std::string& given) {
  VYR_TRACE(command.name, given);
  // A trailing slash names the folder itself.
  std::string path = given;
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  const std::string toNothing = LinkToNothing(path);
  switch (KindOf(path)) {
    case PathKind::Folder:
      if (Writable(path + "/" + probeName)) return true;
      VyrToolError(command, path, "cannot be written: no file can be made in it");
      return false;
    case PathKind::Missing:
      // A folder is not made through a link: mkdir finds the name taken.
      if (!toNothing.empty()) {
        VyrToolError(command, path, "cannot be made: " + toNothing);
        return false;
      }
      if (KindOf(FolderOf(path)) != PathKind::Folder) {
        VyrToolError(command, path, "cannot be made: no folder \"" + FolderOf(path) + "\"");
        return false;
      }
      if (Writable(path)) return true;
      VyrToolError(command, path, "cannot be made: nothing can be made in \"" + FolderOf(path) + "\"");
      return false;
    default:
      break;
  }
  const std::string loop = LinkLoopIn(path);
  if (!loop.empty()) {
    VyrToolError(command, loop, std::string("cannot be written: ") + linkLoop);
  } else {
    VyrToolError(command, path, "not a folder");
  }
  return false;
}

bool VyrToolOutputTree(const VyrToolCommand& command, const std::string& folder,
                       const std::vector<std::string>& files) {
  VYR_TRACE(command.name, folder, static_cast<int>(files.size()));
  if (!VyrToolOutputFolder(command, folder)) return false;
  std::set<std::string> tried;
  for (const std::string& file : files) {
    // A folder still to be made holds nothing in the way; one that is
    // there must take what goes into it.
    bool there = KindOf(folder) == PathKind::Folder;
    for (size_t slash = file.find('/'); there && slash != std::string::npos; slash = file.find('/', slash + 1)) {
      const std::string inner = InitPath(folder.c_str(), file.substr(0, slash).c_str());
      if (tried.insert(inner).second && !VyrToolOutputFolder(command, inner)) return false;
      there = KindOf(inner) == PathKind::Folder;
    }
    if (there && !VyrToolOutputFile(command, InitPath(folder.c_str(), file.c_str()))) return false;
  }
  return true;
}

bool VyrToolOutputFiles(const VyrToolCommand& command, const std::vector<std::string>& paths) {
  VYR_TRACE(command.name, static_cast<int>(paths.size()));
  for (const std::string& path : paths) {
    if (!VyrToolOutputFile(command, path)) return false;
  }
  return true;
}

int VyrToolOutputsApart(const VyrToolCommand& command, const std::vector<std::string>& outputs,
                        const std::vector<std::string>& inputs) {
  VYR_TRACE(command.name, static_cast<int>(outputs.size()), static_cast<int>(inputs.size()));
  checkedCommand = &command;
  checkedOutputs = outputs;
  checkedFullOutputs.clear();
  for (const std::string& output : outputs) checkedFullOutputs.push_back(FullPath(output));
  SetResourceFileCheck(NamedFileApart);
  // Two outputs that are one file: the later write would replace the
  // earlier, and the run would report both written. Each file is looked
  // at once, so that a tree of hundreds of files costs no more than their
  // number.
  std::map<std::string, size_t> outputAt;
  for (size_t later = 0; later < outputs.size(); ++later) {
    const std::string identity = OutputIdentity(outputs[later]);
    if (identity.empty()) continue;
    const auto earlier = outputAt.emplace(identity, later);
    if (earlier.second) continue;
    return VyrToolUsageError(command, outputs[later] + ": the output is the same file as the output " +
                                          outputs[earlier.first->second]);
  }
  std::map<std::string, size_t> inputAt;
  for (size_t input = 0; input < inputs.size(); ++input) {
    const std::string there = FileThere(inputs[input]);
    if (!there.empty()) inputAt.emplace(there, input);
  }
  for (const std::string& output : outputs) {
    const auto input = inputAt.find(FileThere(output));
    if (input != inputAt.end()) {
      return VyrToolUsageError(command, output + ": the output is the same file as the input " + inputs[input->second]);
    }
  }
  return VyrToolDone;
}

std::string VyrToolFullPath(const std::string& path) { return FullPath(path); }

std::vector<std::string> VyrToolWithInstallation(std::vector<std::string> inputs, const std::string& folder) {
  VYR_TRACE(folder);
  for (const InitStep& step : InitSteps) inputs.push_back(InitPath(folder.c_str(), step.file));
  return inputs;
}

namespace {

// How a bundle that did not load is damaged, in words: its file looked at
// again, field by field. "damaged" alone when that look meets another
// failure than damage (the file gone meanwhile): the failure met first is
// the one told.
std::string DamageOf(const std::string& path) {
  VYR_TRACE(path);
  if (FileSize(path) == 0) return "empty file";
  unsigned char* payload = nullptr;
  uint32_t size = 0;
  const int read = utilB::LM(&payload, &size, path.c_str());
  bool blocksHold = false;
  if (read == utilBLoaded) {
    utilB bundle;
    blocksHold = bundle.ReadPayload(payload, size) == utilBLoaded;
  }
  utilFree(payload, 0);
  switch (read) {
    case utilBLoaded:
      // Blocks that hold together in a file a step refused: the catalogue
      // refused what they hold.
      return blocksHold ? "damaged: its records do not hold together" : "damaged: its blocks do not hold together";
    case utilBCorrupt:
      return "checksum does not match: damaged, cut short or not a bundle";
    default:
      return "damaged";
  }
}

}  // namespace

std::string VyrToolBundleProblem(const std::string& path) {
  VYR_TRACE(path);
  // A folder opens for reading, but reads as nothing.
  if (KindOf(path) == PathKind::Folder) return CannotOpen(path);
  utilB bundle;
  switch (bundle.Create(path.c_str())) {
    case utilBLoaded:
      return "";
    case utilBCannotOpen:
      return CannotOpen(path);
    case utilBOutOfMemory:
      return VyrToolOutOfMemory;
    default:
      return DamageOf(path);
  }
}

bool VyrToolHasInstallation(const VyrToolCommand& command, const std::string& folder, bool dataOption) {
  VYR_TRACE(command.name, folder, dataOption);
  for (const InitStep& step : InitSteps) {
    const std::string path = InitPath(folder.c_str(), step.file);
    const PathKind kind = KindOf(path);
    if (kind != PathKind::Special && kind != PathKind::Folder) continue;
    VyrToolError(command, path, CannotOpen(path));
    return false;
  }
  return VyrToolInstallationThere(command, folder, dataOption);
}

bool VyrToolInstallationThere(const VyrToolCommand& command, const std::string& folder, bool dataOption) {
  VYR_TRACE(command.name, folder, dataOption);
  // A loop of links in the place of the folder or of its Data folder is
  // named as one; a file of it that is one is named as it is read.
  const std::string loop = LinkLoopIn(InitPath(folder.c_str(), "Data"));
  if (!loop.empty()) {
    VyrToolError(command, loop, linkLoop);
    return false;
  }
  if (KindOf(InitPath(folder.c_str(), InitFileInit)) != PathKind::Missing) return true;
  VyrToolError(command, "", "no installation in \"" + folder + "\": no " + InitFileInit +
                                (dataOption ? "; use --data DIR" : ""));
  return false;
}

std::string VyrToolInstallationStepProblem(const std::string& folder, const char* file, int result) {
  VYR_TRACE(folder, file, result);
  const std::string kept = VyrToolTakeTerminalError();
  if (!kept.empty()) return kept;
  // The step's own result says which failure it met: a second load of the
  // file told what that load met, and called a damaged file out of memory
  // and the reverse. It looks again only for the words of the damage.
  const std::string path = InitPath(folder.c_str(), file);
  std::string what;
  switch (result) {
    case utilBCannotOpen:
      what = CannotOpen(path);
      break;
    case utilBOutOfMemory:
      what = VyrToolOutOfMemory;
      break;
    default:
      what = DamageOf(path);
      break;
  }
  return what + " (result " + std::to_string(result) + ")";
}

void VyrToolInstallationStepError(const VyrToolCommand& command, const std::string& folder,
                                  const char* file, int result) {
  VYR_TRACE(command.name, folder, file, result);
  VyrToolError(command, InitPath(folder.c_str(), file), VyrToolInstallationStepProblem(folder, file, result));
}

bool VyrToolLoadInstallation(const VyrToolCommand& command, VyrData& data, const std::string& folder,
                             bool dataOption) {
  VYR_TRACE(command.name, folder, dataOption);
  if (!VyrToolHasInstallation(command, folder, dataOption)) return false;
  for (int step = 0; step < InitStepCount; ++step) {
    const utilAllocationStep swept("installation");
    const InstallationFileAtWork loading(folder.c_str(), step);
    const int result = InitSteps[step].run(data, folder.c_str());
    // A terminal error of the media fails the step whatever its result.
    if (VyrToolReportTerminalError(command, loading.Path())) return false;
    if (result != 0) {
      VyrToolInstallationStepError(command, folder, InitSteps[step].file, result);
      return false;
    }
  }
  return true;
}

void VyrToolNoteByteOrderMark(const VyrToolCommand& command, const std::string& text) {
  VYR_TRACE(command.name, text);
  if (!StartsWithByteOrderMark(text)) return;
  VyrToolError(command, text,
               "starts with a byte-order mark (bytes EF BB BF), which a dungeon text does not have: "
               "the compile reads it as part of the first line; save the text without it");
}

int VyrToolCriticalErrors(const VyrToolCommand& command, const std::string& text, const std::string& what) {
  VYR_TRACE(command.name, text);
  VyrToolNoteByteOrderMark(command, text);
  return VyrToolError(command, text, what);
}

bool VyrToolCompiledClean(const VyrToolCommand& command, const VyrModule& module, const std::string& text,
                          const std::string& firstCritical) {
  VYR_TRACE(module.compileCriticals, firstCritical);
  if (module.compileCriticals == 0) return true;
  std::string what = std::to_string(module.compileCriticals) + " critical errors";
  if (!firstCritical.empty()) what += ", the first: " + MessageLine(firstCritical);
  VyrToolCriticalErrors(command, text, what);
  return false;
}

namespace {

// What a load result means for a file of the kind named, in words.
std::string LoadProblem(const std::string& kind, int result) {
  return (result == WrongFileType ? "not a " + kind + " of a version this system reads"
                                  : "damaged " + kind + ": its blocks do not hold together") +
         " (result " + std::to_string(result) + ")";
}

// Loads a dungeon text (which must compile without critical errors) or a
// compiled module, or says why not.
bool LoadModuleFile(const VyrToolCommand& command, VyrModule& module, const std::string& file) {
  VYR_TRACE(command.name, file);
  const FileAtWork atWork(file.c_str());
  if (IsFileText(file.c_str())) {
    module.LoadModule(file.c_str());
    return !VyrToolReportTerminalError(command, file) && VyrToolCompiledClean(command, module, file);
  }
  const std::string problem = VyrToolBundleProblem(file);
  if (!problem.empty()) {
    VyrToolError(command, file, problem);
    return false;
  }
  const int result = module.LoadModule(file.c_str());
  // The media's terminal error tells more than the result it led to.
  if (VyrToolReportTerminalError(command, file)) return false;
  if (result == utilBLoaded) return true;
  VyrToolError(command, file, LoadProblem("compiled module", result));
  return false;
}

}  // namespace

bool VyrToolLoadDungeon(const VyrToolCommand& command, VyrModule& module, const char* file,
                        bool* savedGame) {
  VYR_TRACE(command.name, file);
  if (savedGame != nullptr) *savedGame = false;
  if (IsFileText(file) || !IsSavedGameFile(file)) return LoadModuleFile(command, module, file);
  if (savedGame != nullptr) *savedGame = true;
  std::string home;
  if (!VyrToolSavedGameModule(command, file, &home) || !VyrToolInputFile(command, home) ||
      !LoadModuleFile(command, module, home) || !VyrToolSaveOfModule(command, module, home, file)) {
    return false;
  }
  const FileAtWork atWork(file);
  const int result = module.LoadSavedGame(file);
  if (VyrToolReportTerminalError(command, file)) return false;
  if (result == utilBLoaded) return true;
  VyrToolError(command, file, LoadProblem("saved game", result));
  return false;
}
