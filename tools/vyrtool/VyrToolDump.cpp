// vyrtool dump FILE [--data DIR] [--seed N]: loads a dungeon text, compiled
// module or saved game and prints every record the compiled files store, in
// a stable text, so that two files can be compared with diff. It loads
// through the game's media callbacks, so images must fit their records.
#include <cstdio>
#include <cstring>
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
  const char* file = nullptr;
  std::string folder = ".";
  uint32_t seed = 0;
  bool seeded = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--data" && i + 1 < arguments.size()) {
      folder = arguments[++i];
    } else if (argument == "--seed" && i + 1 < arguments.size()) {
      if (!VyrToolParseSeed(arguments[++i], &seed)) return VyrToolUsageError(dumpCommand);
      seeded = true;
    } else if (file == nullptr && argument.rfind("--", 0) != 0) {
      file = argument.c_str();
    } else {
      return VyrToolUsageError(dumpCommand);
    }
  }
  if (file == nullptr) return VyrToolUsageError(dumpCommand);
  if (seeded) RandSetSeed(seed);
  if (!VyrToolInputFile(dumpCommand, file)) return VyrToolFailed;

  VyrToolMedia media(dumpCommand, false);
  utilTrackedPtr<VyrData> data(VYR_NEW(VyrData, VyrToolMedia::Callbacks()));
  media.data = data.get();
  if (!VyrToolLoadInstallation(dumpCommand, *data, folder, true) || media.TerminalErrors() > 0) {
    return VyrToolFailed;
  }
  utilTrackedPtr<VyrModule> module(VYR_NEW(VyrModule, data.get(), uint8_t{1}));
  media.module = module.get();
  if (!VyrToolLoadDungeon(dumpCommand, *module, file, nullptr) || media.TerminalErrors() > 0) {
    return VyrToolFailed;
  }
  const std::string dump = DumpModule(*module);
  fwrite(dump.data(), 1, dump.size(), stdout);
  return VyrToolDone;
}

}  // namespace
