/*
 * Gathers a run's paths in separate lists through chained calls, then checks them together before
 * the run does its work. Check compares outputs with inputs, tries both, and lets CheckSavedGame
 * add a module and its log, which calls for a second comparison. Last, it either lists the files
 * and ends the process or marks the run's file as the one at work.
 */
#include "tools/vyrtool/VyrToolRunFiles.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "data/VyrDataInit.h"
#include "game/shell/ShellFileAtWork.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"
#include "tools/vyrtool/VyrToolFiles.h"
#include "tools/vyrtool/VyrToolSavedGame.h"
#include "tools/vyrtool/VyrToolShell.h"

VYR_TRACE_MODULE("VyrToolRunFiles")

namespace {

void Append(std::vector<std::string>& to, const std::vector<std::string>& paths) {
  to.insert(to.end(), paths.begin(), paths.end());
}

// The run's own file, the outermost file at work from the last Check on.
std::string runFile;
// Outlives the VyrToolRunFiles that set it, which may be a temporary gone once Check returns.
// Declared after runFile, so at exit it is destroyed before the string it was made from.
std::optional<FileAtWork> runFileAtWork;

void List(const char* kind, const std::vector<std::string>& paths) {
  for (const std::string& path : paths) printf("%s %s\n", kind, VyrToolFullPath(path).c_str());
}

}  // namespace

VyrToolRunFiles::VyrToolRunFiles(const VyrToolCommand& command) : command_(command) {}

VyrToolRunFiles& VyrToolRunFiles::Input(const std::string& path) {
  if (!path.empty()) inputs_.push_back(path);
  return *this;
}

VyrToolRunFiles& VyrToolRunFiles::Installation(const std::string& folder) {
  // Replaces rather than adds, so a second call drops the first folder's files. Apart compares
  // them with the outputs, but Check does not try them.
  installation_ = VyrToolWithInstallation({}, folder);
  return *this;
}

VyrToolRunFiles& VyrToolRunFiles::Output(const std::string& path) {
  if (!path.empty()) outputs_.push_back(path);
  return *this;
}

VyrToolRunFiles& VyrToolRunFiles::Tree(const std::string& folder, const std::vector<std::string>& files) {
  trees_.push_back({folder, files});
  return *this;
}

VyrToolRunFiles& VyrToolRunFiles::DungeonLoad(const std::string& dungeon, bool test) {
  Append(loadOutputs_, VyrToolDungeonOutputs(dungeon, test));
  return *this;
}

VyrToolRunFiles& VyrToolRunFiles::SavedGame(const std::string& save) {
  Input(save);
  save_ = save;
  gameLoadsSave_ = true;
  return *this;
}

VyrToolRunFiles& VyrToolRunFiles::MaybeSavedGame(const std::string& file) {
  Input(file);
  save_ = file;
  gameLoadsSave_ = false;
  return *this;
}

std::vector<std::string> VyrToolRunFiles::Written() const {
  VYR_TRACE(command_.name);
  std::vector<std::string> outputs = loadOutputs_;
  Append(outputs, outputs_);
  for (const OutputTree& tree : trees_) {
    for (const std::string& file : tree.files) outputs.push_back(InitPath(tree.folder.c_str(), file.c_str()));
  }
  return outputs;
}

int VyrToolRunFiles::Apart() const {
  VYR_TRACE(command_.name);
  std::vector<std::string> outputs = Written();
  Append(outputs, apart_);
  std::vector<std::string> inputs = inputs_;
  Append(inputs, installation_);
  return VyrToolOutputsApart(command_, outputs, inputs);
}

bool VyrToolRunFiles::TryInputs(const std::vector<std::string>& inputs) const {
  VYR_TRACE(command_.name);
  for (const std::string& input : inputs) {
    if (!VyrToolInputFile(command_, input)) return false;
  }
  return true;
}

int VyrToolRunFiles::CheckSavedGame() {
  VYR_TRACE(command_.name, save_);
  // A file given by MaybeSavedGame that is a text, or no saved game, needs no module and ends
  // here. One given by SavedGame skips these tests, so its module is looked for in any case.
  if (save_.empty() || (!gameLoadsSave_ && (IsFileText(save_.c_str()) || !IsSavedGameFile(save_.c_str())))) {
    return VyrToolDone;
  }
  if (!VyrToolSavedGameModule(command_, save_, &module_)) return VyrToolFailed;
  inputs_.push_back(module_);
  // The game compiles a text module as a test game, which writes its log
  // but no compiled module; a run that loads it itself writes none.
  const std::vector<std::string> logs = VyrToolDungeonOutputs(module_, true);
  Append(gameLoadsSave_ ? loadOutputs_ : apart_, logs);
  // The lists have grown by the module and its log, so the comparison runs again: an output that
  // names the module can be caught only now.
  const int apart = Apart();
  if (apart != VyrToolDone) return apart;
  if (!TryInputs({module_}) || (gameLoadsSave_ && !VyrToolOutputFiles(command_, logs))) return VyrToolFailed;
  return VyrToolDone;
}

int VyrToolRunFiles::Check() {
  VYR_TRACE(command_.name);
  const int apart = Apart();
  if (apart != VyrToolDone) return apart;
  if (!TryInputs(inputs_) || !VyrToolOutputFiles(command_, loadOutputs_) || !VyrToolOutputFiles(command_, outputs_)) {
    return VyrToolFailed;
  }
  for (const OutputTree& tree : trees_) {
    if (!VyrToolOutputTree(command_, tree.folder, tree.files)) return VyrToolFailed;
  }
  // Comes after the inputs are tried, as it looks into the save to tell its kind, and before the
  // listing, as it may add to the lists printed there.
  const int saved = CheckSavedGame();
  if (saved != VyrToolDone) return saved;
  if (getenv("VYRTOOL_LIST_FILES") != nullptr) ListAndEnd();
  const std::vector<std::string> written = inputs_.empty() ? Written() : std::vector<std::string>();
  // The old mark goes before runFile changes, since it was made from that string's characters.
  runFileAtWork.reset();
  runFile = !inputs_.empty() ? inputs_.front() : !written.empty() ? written.front() : "";
  runFileAtWork.emplace(runFile.c_str());
  return VyrToolDone;
}

void VyrToolRunFiles::ListAndEnd() const {
  VYR_TRACE(command_.name);
  printf("command %s\n", command_.name);
  List("input", inputs_);
  List("input", installation_);
  List("output", Written());
  List("apart", apart_);
  // Nothing of the run's work may follow.
  const bool listed = fflush(stdout) == 0 && ferror(stdout) == 0;
  // _exit runs no destructors and flushes no stdio buffers, hence the flush before it, whose
  // failure becomes the exit code.
  _exit(listed ? VyrToolDone : VyrToolFailed);
}
