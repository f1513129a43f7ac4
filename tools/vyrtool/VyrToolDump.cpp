// vyrtool dump FILE [--data DIR] [--seed N]: loads a dungeon text, compiled
// module or saved game and prints every record the compiled files store, in
// a stable text, so that two files can be compared with diff. It loads
// through the game's media callbacks, so images must fit their records.
#include <cstdio>
#include <string>

#include "data/VyrData.h"
#include "module/VyrModule.h"
#include "module/save/VyrModuleDump.h"
#include "support/utilMaths.h"
#include "support/utilMemory.h"
#include "support/utilTrace.h"
#include "tools/vyrtool/VyrToolCommand.h"
#include "tools/vyrtool/VyrToolFiles.h"
#include "tools/vyrtool/VyrToolMedia.h"
#include "tools/vyrtool/VyrToolOptions.h"
#include "tools/vyrtool/VyrToolRunFiles.h"
#include "tools/vyrtool/VyrToolSavedGame.h"

VYR_TRACE_MODULE("VyrToolDump")

namespace {

int RunDump(const VyrToolArguments& arguments);

const VyrToolCommand dumpCommand(
    "dump", "FILE [--data DIR] [--seed N]",
    "prints what a dungeon text, compiled module or saved game stores, as stable text, "
    "against the installation in DIR (default: here); exit 1 when a text has critical errors",
    RunDump);

int RunDump(const VyrToolArguments& arguments) {
  VYR_TRACE();
  std::string file;
  std::string folder = ".";
  uint32_t seed = 0;
  VyrToolOptions options(dumpCommand);
  const int read = options.Word("FILE", VyrToolPath(&file)).Data(&folder).Seed(&seed).Read(arguments);
  if (read != VyrToolDone) return read;
  if (options.Given("--seed")) RandSetSeed(seed);
  const int checked = VyrToolRunFiles(dumpCommand).MaybeSavedGame(file).Installation(folder).Check();
  if (checked != VyrToolDone) return checked;

  VyrToolMedia media(dumpCommand, false);
  utilTrackedPtr<VyrData> data(VYR_NEW(VyrData, VyrToolMedia::Callbacks()));
  media.data = data.get();
  if (!VyrToolLoadInstallation(dumpCommand, *data, folder, true) || media.TerminalErrors() > 0) {
    return VyrToolFailed;
  }
  utilTrackedPtr<VyrModule> module(VYR_NEW(VyrModule, data.get(), uint8_t{1}));
  media.module = module.get();
  if (!VyrToolLoadDungeon(dumpCommand, *module, file.c_str(), nullptr) || media.TerminalErrors() > 0) {
    return VyrToolFailed;
  }
  VyrToolPrint(DumpModule(*module));
  return VyrToolDone;
}

}  // namespace
