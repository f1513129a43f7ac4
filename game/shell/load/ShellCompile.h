// A dungeon text compiled as the game compiles it when it loads one, for
// the tools that want the compile alone: one call that names the dungeon,
// loads it and writes the compiled module.
#pragma once

#include <string>

#include "game/shell/load/ShellCompileLog.h"

// The extension of a compiled module's file.
inline constexpr char CompiledModuleExtension[] = "VYR";
// The compiled module of a dungeon text: its path with "VYR" in place of
// the last three characters.
std::string CompiledModulePath(const char* textPath);

// After a compile (the dungeon file is a text, not a test game): names the
// compiled file in DungeonFilePath and, without critical errors, writes it;
// the module's write result, -1 when nothing was to be written. A compiled
// module file that is read-only is terminal error 13.
int SaveCompiledModule();

struct ShellCompileResult {
  CompileLogSummary log;
  // The compiled module's write result: 0 written, -1 nothing to write
  // (critical errors), else the module's error.
  int saved = -1;
};

// Makes the text the dungeon, loads it into a new GameModule over the
// installation in GameData (made by InitInit and loaded) as the loader
// does, the log beside the text and the colour columns in the portraits,
// and without critical errors writes the compiled module beside it
// (FILE.VYR). A load that fails is the game's terminal error.
ShellCompileResult CompileDungeonText(const char* path);
