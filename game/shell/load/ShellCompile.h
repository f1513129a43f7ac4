// The game's compile of a dungeon text, one home for the game's start-up
// and the tools that want the compile alone: the load of the dungeon file,
// the compiled module's name and its write.
#pragma once

#include <string>

#include "game/shell/load/ShellCompileLog.h"

// The extension of a compiled module's file.
inline constexpr char CompiledModuleExtension[] = "VYR";
// The compiled module of a dungeon text: its path with "VYR" in place of
// the last three characters.
std::string CompiledModulePath(const char* textPath);

struct ShellCompileResult {
  CompileLogSummary log;
  // The compiled module's write result: 0 written, -1 nothing to write
  // (critical errors), else the module's error.
  int saved = -1;
  // The system's error number when the write failed (a portrait the host
  // could not make, or the file's write), 0 when none is known.
  int saveError = 0;
};

// The game's load of its dungeon file, for start-up and the tools alike: LD
// loads the file DungeonFilePath names into a new GameModule over the
// installation in GameData (made by InitInit and loaded); a dungeon text is
// compiled, its log beside it and the colour columns in the portraits. After
// a compile outside a test game DungeonFilePath names the compiled module,
// written when there were no critical errors; a write that fails is told in
// the log and the results, and the game goes on. A load that fails is the
// game's terminal error, and so is a compiled module file that is read-only
// (the hall of fame is written into it).
ShellCompileResult LoadDungeonFile();
// What the last LoadDungeonFile gave.
ShellCompileResult LastDungeonFileLoad();
// Makes the text the dungeon and loads it so: the compile alone, which
// without critical errors writes the compiled module beside the text
// (FILE.VYR).
ShellCompileResult CompileDungeonText(const char* path);
