// The commands that make or change a dungeon text as the editor does (new,
// resave, random) open it as the editor's Open does and write it as its
// Save does.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/VyrData.h"
#include "module/VyrModule.h"
#include "support/utilMemory.h"
#include "tools/vyrtool/VyrToolCommand.h"
#include "tools/vyrtool/VyrToolFindings.h"

// A dungeon text opened against an installation, with the findings of both.
struct VyrToolEditorDungeon {
  VyrToolFindings findings;
  utilTrackedPtr<VyrData> data;
  utilTrackedPtr<VyrModule> module;
  std::string text;  // the text opened; empty for a new dungeon
};

// Checks the two files before any work: in a dungeon text that exists, out
// a file that can be written and neither in nor a file of the installation
// in folder. Answers VyrToolDone when all pass, else the exit code once it
// has said why.
int VyrToolCheckTextFiles(const VyrToolCommand& command, const std::string& in, const std::string& out,
                          const std::string& folder);

// Seeds the generator, loads the text into the module as the editor's Open
// does and gives every item without identifier one. False once it has said
// why it could not.
bool VyrToolLoadText(const VyrToolCommand& command, VyrModule& module, const std::string& text, uint32_t seed);

// Loads the installation in folder (from --data) with the findings
// callbacks and makes an empty module over it, as the editor starts. False
// once it has said why it could not.
bool VyrToolOpenInstallation(const VyrToolCommand& command, VyrToolEditorDungeon& dungeon, const std::string& folder);

// Opens the installation, seeds the generator, loads the text and gives
// every item without identifier one; the findings are kept for
// VyrToolWriteDungeon. False once it has said why it could not, also when
// the text has critical errors unless they are allowed.
bool VyrToolOpenAsEditor(const VyrToolCommand& command, VyrToolEditorDungeon& dungeon, const std::string& folder,
                         const std::string& text, uint32_t seed, bool allowCriticals = false);

// Reads back, as the editor opens it and against the installation in
// folder loaded afresh, the text the writer makes of the dungeon (without
// exclusions) from a file beside out, removed again. VyrToolDone when it
// has no more critical errors than the dungeon read; else the exit code
// once it has said how many it has and the first.
int VyrToolCheckWrittenAgain(const VyrToolCommand& command, VyrToolEditorDungeon& dungeon, const std::string& folder,
                             const std::string& out, uint32_t seed);

// Writes the dungeon to out as the editor's text writer does, without the
// excluded items, and only then prints the findings and their counts: a
// run that fails prints its error alone. VyrToolDone, or the exit code
// once it has said why not.
int VyrToolWriteDungeon(const VyrToolCommand& command, VyrToolEditorDungeon& dungeon, const std::string& out,
                        std::vector<int16_t> exclusions = {});
