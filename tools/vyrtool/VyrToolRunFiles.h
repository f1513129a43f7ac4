// The files of one run, told in one place before its work: what it reads
// (the files it is given, the installation's, a saved game's module) and
// what it writes (its outputs, every file of a tree it writes, the compile
// log and compiled module the game's load of a dungeon text writes). Check
// runs every check on them, in one order, so that a command or an output
// cannot pass one by: outputs apart from the inputs and from each other
// (wrong usage, naming both, before anything is read), then each input,
// then each output, as VyrToolFiles.h tells; then the same for what a
// saved game adds, once it is known to be one.
//
// With VYRTOOL_LIST_FILES set (a test hook), a run whose files pass lists
// them on standard output and ends there, exit 0, before its work: "command
// NAME", then "input PATH", "output PATH" (written) and "apart PATH" (kept
// apart as an output, though this run writes none there), each path from
// the root. Every command checks its files here, those with none too.
#pragma once

#include <string>
#include <vector>

#include "tools/vyrtool/VyrToolCommand.h"

class VyrToolRunFiles {
 public:
  explicit VyrToolRunFiles(const VyrToolCommand& command);

  // A file the run reads; an empty path is none.
  VyrToolRunFiles& Input(const std::string& path);
  // The files of the installation in folder: inputs, which its load tries.
  VyrToolRunFiles& Installation(const std::string& folder);
  // A file the run writes; an empty path is none.
  VyrToolRunFiles& Output(const std::string& path);
  // The files under folder (paths relative to it) the run writes, and the
  // folders on their way.
  VyrToolRunFiles& Tree(const std::string& folder, const std::vector<std::string>& files);
  // The files the game's load of the dungeon writes beside it: a text's
  // compile log and, but in a test game, its compiled module. They come
  // first among the outputs, as the load writes them first.
  VyrToolRunFiles& DungeonLoad(const std::string& dungeon, bool test);
  // A saved game the game loads over its module (VyrToolSavedGame.h),
  // which Check finds once the save passed: the module is an input, and a
  // text module's compile log an output of the load, written as a test
  // game writes it.
  VyrToolRunFiles& SavedGame(const std::string& save);
  // A dungeon file the run loads itself, which may be a saved game: then
  // its module is an input too, and a text module's compile log, which
  // this run does not write, is kept apart as an output.
  VyrToolRunFiles& MaybeSavedGame(const std::string& file);

  // VyrToolDone when every check passed; else the exit code, once the line
  // has said what is wrong. Passed, the run's file is the outermost file at
  // work (ShellFileAtWork.h), which the line of memory that runs out names
  // when no load or save says which: the first input, else the first output.
  int Check();
  // The module of the saved game, once Check found it; empty before.
  const std::string& SavedGameModule() const { return module_; }

 private:
  struct OutputTree {
    std::string folder;
    std::vector<std::string> files;
  };

  // The outputs written, in the order the run writes them.
  std::vector<std::string> Written() const;
  // VyrToolOutputsApart over every output and input known so far.
  int Apart() const;
  bool TryInputs(const std::vector<std::string>& inputs) const;
  // Finds the module of the saved game and checks what it adds.
  int CheckSavedGame();
  void ListAndEnd() const;

  const VyrToolCommand& command_;
  std::vector<std::string> inputs_;
  std::vector<std::string> installation_;
  std::vector<std::string> loadOutputs_;
  std::vector<std::string> outputs_;
  std::vector<OutputTree> trees_;
  std::vector<std::string> apart_;
  std::string save_;
  bool gameLoadsSave_ = false;
  std::string module_;
};
