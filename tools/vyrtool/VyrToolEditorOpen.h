// The commands that change a dungeon text as the editor does (resave,
// random) open it as the editor's Open does.
#pragma once

#include <cstdint>
#include <string>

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
};

// Checks the two files before any work: in a dungeon text that exists, out
// a file that can be written. Answers VyrToolDone when both pass, else the
// exit code once it has said why.
int VyrToolCheckTextFiles(const VyrToolCommand& command, const std::string& in, const std::string& out);

// Seeds the generator, loads the text into the module as the editor's Open
// does and gives every item without identifier one. False once it has said
// why it could not.
bool VyrToolLoadText(const VyrToolCommand& command, VyrModule& module, const std::string& text, uint32_t seed);

// Loads the installation in folder (from --data), seeds the generator and
// loads the text, prints the findings and their counts and gives every
// item without identifier one. False once it has said why it could not,
// also when the text has critical errors unless they are allowed.
bool VyrToolOpenAsEditor(const VyrToolCommand& command, VyrToolEditorDungeon& dungeon, const std::string& folder,
                         const std::string& text, uint32_t seed, bool allowCriticals = false);
